using VornaEngine;

// The battle's pause menu, its confirm dialog and the continue panel: what the party's fall offers,
// the pause and confirm states' steps and what each confirmed question does.
public class HudPauseMenu
{
    readonly GameHUD hud;

    public HudPauseMenu(GameHUD hud)
    {
        this.hud = hud;
    }

    public void CheckPartyFallen()
    {
        if (hud.selectedUnit == null || hud.selectedUnit.IsAlive || !hud.selectedUnit.IsDeathSettled() || hud.partyUnits == null)
            return;
        int first = -1;
        for (int i = 0; i < hud.partyUnits.Count; i++)
        {
            Unit u = hud.partyUnits[i];
            if (!HudParty.IsAlive(u))
                continue;
            if (first < 0)
            {
                first = i;
                hud.SelectMember(i);
            }
            u.SetInvulnerable(3.0f);
        }
        if (first >= 0)
            return;
        hud.modalDialogOpen = true;
        Time.timeScale = 0;
        hud.continueOffered = GameHUD.data != null && GameHUD.data.Premium >= GameHUD.ContinuePrice;
        hud.SetState(3);
        if (hud.continueOffered)
        {
            HudControls.SetText(hud.continuePriceText, HudControls.GetText(hud.reviveUsed ? HudTexts.ContinueOfferAgain : HudTexts.ContinueOffer));
            HudControls.Show(hud.continuePanel, true);
        }
        else
            hud.GiveUp();
    }

    public void StepPaused()
    {
        if (HudControls.Tapped(hud.resumeButton))
        {
            hud.SetState(2);
            Time.timeScale = 1;
            hud.PlaySound(hud.clickSound);
        }
        else if (HudControls.Tapped(hud.quitButton))
        {
            ShowConfirm(HudTexts.QuitQuestion, 1);
            hud.PlaySound(hud.clickSound);
        }
    }

    // The confirm dialog asking the given text; the sub-step says what is confirmed.
    public void ShowConfirm(int textIndex, int what)
    {
        hud.SetState(4);
        GUILabelPlacer.PlaceLabel(hud.confirmLabel, hud.savedConfirmText, HudControls.GetText(textIndex));
        HudControls.Enable(hud.confirmNoButton, true);
        hud.subStep = what;
    }

    public void StepConfirm()
    {
        if (HudControls.Tapped(hud.confirmYesButton))
            ConfirmYes();
        else if (HudControls.Tapped(hud.confirmNoButton) || Input.GetKeyDown(GameHUD.EscapeKey))
            ConfirmNo();
    }

    void ConfirmYes()
    {
        switch (hud.subStep)
        {
            case 1:
                hud.battleLeft = hud.endPhase == 0;
                hud.SetState(hud.endPhase != 0 ? 9 : 11);
                Time.timeScale = 0;
                break;
            case 2:
                Application.Quit();
                break;
            case 3:
            case 5:
                hud.ReturnToMenu();
                break;
            case 4:
                hud.RetryAfterError();
                break;
            case 6:
                if (GameHUD.data != null && GameHUD.data.Premium >= GameHUD.ContinuePrice)
                {
                    hud.ReviveParty();
                    GameHUD.data.SpendPremium(GameHUD.ContinuePrice);
                    GameHUD.data.Save();
                    hud.SetState(2);
                }
                else
                    hud.SetState(11);
                Time.timeScale = 1;
                break;
            case 7:
                hud.SetState(11);
                Time.timeScale = 1;
                break;
        }
    }

    void ConfirmNo()
    {
        switch (hud.subStep)
        {
            case 1:
                hud.SetState(3);
                break;
            case 2:
                hud.SetState(hud.returnState);
                Time.timeScale = hud.returnState == 2 ? 1 : 0;
                break;
            case 4:
                hud.ReturnToMenu();
                break;
            case 6:
            case 7:
                hud.SetState(11);
                Time.timeScale = 1;
                break;
        }
    }

    public void OnPauseButton(GuiButton b)
    {
        if (hud.state == 2 && b.IsDown())
        {
            hud.SetState(3);
            Time.timeScale = 0;
            hud.PlaySound(hud.clickSound);
        }
        else if (hud.state == 3 && b.IsDown())
        {
            hud.SetState(2);
            Time.timeScale = 1;
            hud.PlaySound(hud.clickSound);
        }
        HudControls.ApplyToggleLook(b);
    }

    public void OnGiveUpButton(GuiButton b)
    {
        if (!b.IsTap())
            return;
        hud.GiveUp();
        HudControls.Show(hud.continuePanel, false);
    }

    // The continue bought: the party revives and the battle goes on.
    public void ContinueWithRevive()
    {
        hud.ReviveParty();
        hud.modalDialogOpen = false;
        hud.SetState(2);
        Time.timeScale = 1;
    }
}
