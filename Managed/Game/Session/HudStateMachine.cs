using System;
using VornaEngine;

// The battle's state machine: the intro while the set-up routine runs, the running battle and its
// end phase, and what each state shows of the controls; the pause menu, its dialogs and the
// result keep their own steps.
public class HudStateMachine
{
    readonly GameHUD hud;

    public HudStateMachine(GameHUD hud)
    {
        this.hud = hud;
    }

    // Before the first state: the panels, dialogs, hints and counters the battle shows later are
    // hidden, the finish behaviour waits and the confirm label's text is kept for its questions.
    public void HideAtWake()
    {
        foreach (GameObject p in hud.hiddenPanels)
            HudControls.Show(p, false);
        if (hud.confirmLabel != null)
        {
            hud.savedConfirmText = hud.confirmLabel.text ?? "";
            hud.confirmLabel.text = "";
        }
        if (hud.finishBehaviour != null)
            hud.finishBehaviour.enabled = false;
        if (hud.supporterCooldownText != null)
            hud.supporterCooldownText.enabled = false;
        if (hud.skillCooldownText != null)
            hud.skillCooldownText.enabled = false;
        foreach (Transform slot in hud.memberSlots)
            HudControls.Show(slot, false);
        foreach (HUDItemSlot slot in hud.itemSlots)
            if (slot != null)
                HudControls.Show(slot.icon, false);
        HudControls.Show(hud.comboDisplay, false);
        HudControls.Show(hud.killDisplay, false);
        HudControls.Show(hud.continuePanel, false);
        HudControls.ShowOwn(hud.idleButton, false);
        HudControls.ShowOwn(hud.reviveItemButton, false);
        HudControls.ShowOwn(hud.reviveItemCountText, false);
        HudControls.ShowOwn(hud.hintA, false);
        HudControls.ShowOwn(hud.hintB, false);
        HudControls.ShowOwn(hud.firstHint, false);
    }

    public void StepState()
    {
        switch (hud.state)
        {
            case 1:
                StepIntro();
                break;
            case 2:
                StepRunning();
                break;
            case 3:
                hud.PauseMenu.StepPaused();
                break;
            case 4:
                hud.PauseMenu.StepConfirm();
                break;
            case 9:
            case 11:
                hud.Results.StepResult(hud.state == 9);
                break;
        }
    }

    void StepIntro()
    {
        if (hud.subStep == 0)
        {
            if (hud.setupRoutine == null || !hud.setupRoutine.MoveNext())
            {
                hud.setupRoutine = null;
                hud.subStep = 1;
                if (hud.countdown != null)
                    hud.countdown.Begin(hud);
            }
        }
        else if (hud.subStep == 1 && Time.realtimeSinceStartup - hud.stateEnteredAt > GameHUD.IntroSeconds)
        {
            SetState(2);
            if (hud.stageObject != null)
                hud.stageObject.enabled = hud.stageObjectWasEnabled;
            if (hud.selectedUnit != null && hud.selectedUnit.tracker != null)
                hud.selectedUnit.tracker.enabled = true;
        }
    }

    void StepRunning()
    {
        hud.PauseMenu.CheckPartyFallen();
        if (hud.state != 2)
            return;
        StepEndPhase();
        if (hud.state != 2)
            return;
        if (HudControls.Tapped(hud.nextMember))
            hud.CycleMember(1);
        else if (HudControls.Tapped(hud.previousMember))
            hud.CycleMember(-1);
        if (Input.GetKeyDown(GameHUD.EscapeKey))
        {
            SetState(3);
            Time.timeScale = 0;
            return;
        }
        if (HudControls.Tapped(hud.zoomButton))
        {
            hud.SetZoom((hud.zoomLevel + 1) % 2, true);
            hud.PlaySound(hud.clickSound);
        }
    }

    // Slow motion until two seconds of scaled time after the stage end, normal speed until three,
    // then the victory.
    public void StepEndPhase()
    {
        if (hud.endPhase == 1)
        {
            if (hud.secondAccumulator < 2.0f)
                Time.timeScale = Math.Max(0.3f, 0.5f);
            else
            {
                hud.endPhase = 2;
                Time.timeScale = 1;
            }
        }
        else if (hud.endPhase == 2 && hud.secondAccumulator >= 3.0f)
        {
            SetState(9);
            Time.timeScale = 0;
        }
    }

    public void SetState(int s)
    {
        hud.state = s;
        hud.stateEnteredAt = Time.realtimeSinceStartup;
        hud.subStep = 0;
        if (hud.pauseButton != null && (s == 2 || s == 3))
        {
            hud.pauseButton.SetToggled(s == 3);
            HudControls.ApplyToggleLook(hud.pauseButton);
        }
        bool inBattle = s >= 1 && s <= 8;
        bool running = s == 2;
        if (s == 2 || s >= 9)
            hud.continueOffered = false;
        // The pause menu, a confirm dialog and the continue panel cover the battle: its controls,
        // which do nothing there, are not drawn; paused, the pause button stays to resume.
        bool covered = s == 4 || (s == 3 && (!hud.modalDialogOpen || hud.continueOffered));
        bool controls = inBattle && !covered;
        HudControls.ShowOwn(hud.loadingPanel, s == 1);
        foreach (GameObject p in hud.hiddenPanels)
            HudControls.Show(p, false);
        // The result screen shown in states 9 and 11 stays up through their result states.
        if (s < 9)
            HudControls.Show(hud.resultScreen, false);
        HudControls.Show(hud.movePad, controls);
        HudControls.Lock(hud.movePad, !running);
        GuiButton[] battleButtons = { hud.attackButton, hud.skillButton, hud.supporterButton, hud.extraButton, hud.zoomButton };
        foreach (GuiButton b in battleButtons)
        {
            HudControls.Show(b, controls);
            HudControls.Lock(b, !running);
        }
        foreach (GuiButton b in hud.actionButtons)
        {
            HudControls.Show(b, controls);
            HudControls.Lock(b, !running);
        }
        HudControls.ShowOwn(hud.portrait, inBattle);
        HudControls.ShowOwn(hud.extraIndicator, inBattle);
        HudControls.ShowOwn(hud.itemPanelButton, controls);
        HudControls.Lock(hud.itemPanelButton, !running);
        foreach (GUIText t in hud.counterTextsA)
            HudControls.ShowOwn(t, inBattle);
        foreach (GUIText t in hud.counterTextsB)
            HudControls.ShowOwn(t, inBattle);
        HudControls.ShowOwn(hud.goldText, inBattle);
        bool pauseShown = inBattle && s != 4 && !hud.continueOffered;
        HudControls.ShowOwn(hud.pauseGroup, pauseShown);
        HudControls.ShowOwn(hud.pauseButton, pauseShown);
        HudControls.Lock(hud.pauseButton, !(s >= 2 && s < 9 && !hud.modalDialogOpen));
        foreach (HUDItemSlot slot in hud.itemSlots)
        {
            if (slot == null)
                continue;
            // An empty slot's button does nothing: it is not drawn.
            HudControls.ShowOwn(slot.button, controls && slot.itemId != 0);
            if (slot.itemId == 0)
                continue;
            HudControls.ShowOwn(slot.icon, controls);
            HudControls.ShowOwn(slot.countText, controls);
            HudControls.ShowOwn(slot.cooldownText, controls);
            HudControls.Lock(slot.button, !running);
        }
        int party = hud.partyUnits != null ? hud.partyUnits.Count : 0;
        for (int i = 0; i < party && i < hud.memberSlots.Length; i++)
        {
            HudControls.Show(hud.memberSlots[i], controls && party >= 2);
            if (i < hud.memberButtons.Length)
                HudControls.Lock(hud.memberButtons[i], !running);
        }
        int allies = hud.allyUnits != null ? hud.allyUnits.Count : 0;
        for (int i = 0; i < allies && hud.allyButtonOffset + i < hud.memberSlots.Length; i++)
        {
            HudControls.Show(hud.memberSlots[hud.allyButtonOffset + i], controls);
            if (hud.allyButtonOffset + i < hud.memberButtons.Length)
                HudControls.Lock(hud.memberButtons[hud.allyButtonOffset + i], true);
        }
        HudControls.Show(hud.battleControls, controls);
        bool pairB = GameHUD.data != null && GameHUD.data.CounterFlag;
        foreach (GUIText t in hud.counterTextsA)
            HudControls.Show(t, inBattle && !pairB);
        foreach (GUIText t in hud.counterTextsB)
            HudControls.Show(t, inBattle && pairB);
        HudControls.Show(hud.killDisplay, running && hud.kills >= 1);
        HudControls.Show(hud.comboDisplay, running && hud.combo >= 3 && Time.time - hud.comboShownAt < 99999);
        HudControls.ShowOwn(hud.pausePanel, s == 3 || s == 4);
        HudControls.ShowOwn(hud.resumeButton, s == 3 && !hud.modalDialogOpen);
        HudControls.ShowOwn(hud.quitButton, s == 3 && !hud.modalDialogOpen);
        HudControls.Show(hud.confirmPanel, s == 4);
        HudControls.ShowOwn(hud.idleButton, running);
        HudControls.Lock(hud.idleButton, !running);
        HudControls.ShowOwn(hud.reviveItemCountText, running);
        HudControls.ShowOwn(hud.reviveItemButton, running);
        HudControls.Lock(hud.reviveItemButton, !running);
        if (s >= 9)
        {
            foreach (GameObject o in hud.hiddenAfterBattle)
                HudControls.Show(o, false);
            HudControls.Show(hud.openingPanel, false);
        }
    }
}
