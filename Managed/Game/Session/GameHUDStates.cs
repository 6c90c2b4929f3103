using System;
using VornaEngine;

// The battle's state machine: the intro, the running battle and its end phase, pause, the
// confirm dialog and the result, and what each state shows.
public partial class GameHUD
{
    void StepState()
    {
        switch (state)
        {
            case 1:
                StepIntro();
                break;
            case 2:
                StepRunning();
                break;
            case 3:
                StepPaused();
                break;
            case 4:
                StepConfirm();
                break;
            case 9:
            case 11:
                StepResult(state == 9);
                break;
        }
    }

    void StepIntro()
    {
        if (subStep == 0)
        {
            if (setupRoutine == null || !setupRoutine.MoveNext())
            {
                setupRoutine = null;
                subStep = 1;
                if (countdown != null)
                    countdown.Begin(this);
            }
        }
        else if (subStep == 1 && Time.realtimeSinceStartup - stateEnteredAt > IntroSeconds)
        {
            SetState(2);
            if (stageObject != null)
                stageObject.enabled = stageObjectWasEnabled;
            if (selectedUnit != null && selectedUnit.tracker != null)
                selectedUnit.tracker.enabled = true;
        }
    }

    void StepRunning()
    {
        CheckPartyFallen();
        if (state != 2)
            return;
        StepEndPhase();
        if (state != 2)
            return;
        if (Tapped(nextMember))
            CycleMember(1);
        else if (Tapped(previousMember))
            CycleMember(-1);
        if (Input.GetKeyDown(EscapeKey))
        {
            SetState(3);
            Time.timeScale = 0;
            return;
        }
        if (Tapped(zoomButton))
        {
            SetZoom((zoomLevel + 1) % 2, true);
            PlaySound(clickSound);
        }
    }

    // Slow motion until two seconds of scaled time after the stage end, normal speed until three,
    // then the victory.
    public void StepEndPhase()
    {
        if (endPhase == 1)
        {
            if (secondAccumulator < 2.0f)
                Time.timeScale = Math.Max(0.3f, 0.5f);
            else
            {
                endPhase = 2;
                Time.timeScale = 1;
            }
        }
        else if (endPhase == 2 && secondAccumulator >= 3.0f)
        {
            SetState(9);
            Time.timeScale = 0;
        }
    }

    void CheckPartyFallen()
    {
        if (selectedUnit == null || selectedUnit.IsAlive || !selectedUnit.IsDeathSettled() || partyUnits == null)
            return;
        int first = -1;
        for (int i = 0; i < partyUnits.Count; i++)
        {
            Unit u = partyUnits[i];
            if (!HudParty.IsAlive(u))
                continue;
            if (first < 0)
            {
                first = i;
                SelectMember(i);
            }
            u.SetInvulnerable(3.0f);
        }
        if (first >= 0)
            return;
        modalDialogOpen = true;
        Time.timeScale = 0;
        continueOffered = data != null && data.Premium >= ContinuePrice;
        SetState(3);
        if (continueOffered)
        {
            SetText(continuePriceText, GetText(reviveUsed ? HudTexts.ContinueOfferAgain : HudTexts.ContinueOffer));
            Show(continuePanel, true);
        }
        else
            GiveUp();
    }

    void StepPaused()
    {
        if (Tapped(resumeButton))
        {
            SetState(2);
            Time.timeScale = 1;
            PlaySound(clickSound);
        }
        else if (Tapped(quitButton))
        {
            ShowConfirm(HudTexts.QuitQuestion, 1);
            PlaySound(clickSound);
        }
    }

    // The confirm dialog asking the given text; the sub-step says what is confirmed.
    public void ShowConfirm(int textIndex, int what)
    {
        SetState(4);
        GUILabelPlacer.PlaceLabel(confirmLabel, savedConfirmText, GetText(textIndex));
        Enable(confirmNoButton, true);
        subStep = what;
    }

    void StepConfirm()
    {
        if (Tapped(confirmYesButton))
            ConfirmYes();
        else if (Tapped(confirmNoButton) || Input.GetKeyDown(EscapeKey))
            ConfirmNo();
    }

    void ConfirmYes()
    {
        switch (subStep)
        {
            case 1:
                battleLeft = endPhase == 0;
                SetState(endPhase != 0 ? 9 : 11);
                Time.timeScale = 0;
                break;
            case 2:
                Application.Quit();
                break;
            case 3:
            case 5:
                ReturnToMenu();
                break;
            case 4:
                RetryAfterError();
                break;
            case 6:
                if (data != null && data.Premium >= ContinuePrice)
                {
                    ReviveParty();
                    data.SpendPremium(ContinuePrice);
                    data.Save();
                    SetState(2);
                }
                else
                    SetState(11);
                Time.timeScale = 1;
                break;
            case 7:
                SetState(11);
                Time.timeScale = 1;
                break;
        }
    }

    void ConfirmNo()
    {
        switch (subStep)
        {
            case 1:
                SetState(3);
                break;
            case 2:
                SetState(returnState);
                Time.timeScale = returnState == 2 ? 1 : 0;
                break;
            case 4:
                ReturnToMenu();
                break;
            case 6:
            case 7:
                SetState(11);
                Time.timeScale = 1;
                break;
        }
    }

    void StepResult(bool won)
    {
        if (subStep == 0)
        {
            int a = rewardA;
            int b = rewardB;
            int c = rewardC;
            if (won && data != null && data.CurrentStageId != 0)
            {
                int ba, bb, bc;
                data.GetStageBonus(!data.CurrentStageCleared, out ba, out bb, out bc);
                a += ba;
                b += bb;
                c += bc;
            }
            ClearRewardRecords();
            IHudResultScreen screen = resultScreen as IHudResultScreen;
            if (resultScreen != null && screen != null)
            {
                screen.Show(this, won, partyRecords, Supporter, a, b, c, OnResultShown);
                Results.Attach();
            }
            if (GameAssets.OnlineMode && data != null && data.CurrentStageId != 0)
            {
                FinishStageCommand command = new FinishStageCommand();
                command.InitParams();
                command.runId = data.RunId;
                command.stageId = data.CurrentStageId;
                command.rewardA = rewardA;
                command.rewardB = rewardB;
                command.rewardC = rewardC;
                command.finished = won ? 1 : (battleFinished ? 1 : 0);
                command.won = won ? 1 : 0;
                command.elapsedSeconds = won ? elapsedSeconds : 0;
                command.kills = kills;
                command.bestCombo = bestCombo;
                GameMediator mediator = GameMediator.Instance;
                if (mediator != null)
                    mediator.EnqueueRequest(command);
                resultRequestSent = true;
                subStep = 1;
            }
            else
                subStep = 2;
        }
        else if (subStep == 2)
        {
            SetState(won ? 10 : 12);
            // The rewards step of the result states.
            subStep = 2;
            PlayMusic(won ? victoryMusic : defeatMusic, true);
            PlaySound(won ? victorySound : defeatSound);
            if (!won)
                ClearRewardRecords();
            ClearUnits();
            if (finishBehaviour != null)
                finishBehaviour.enabled = true;
        }
    }

    public void SetState(int s)
    {
        state = s;
        stateEnteredAt = Time.realtimeSinceStartup;
        subStep = 0;
        if (pauseButton != null && (s == 2 || s == 3))
        {
            pauseButton.SetToggled(s == 3);
            ApplyToggleLook(pauseButton);
        }
        bool inBattle = s >= 1 && s <= 8;
        bool running = s == 2;
        if (s == 2 || s >= 9)
            continueOffered = false;
        // The pause menu, a confirm dialog and the continue panel cover the battle: its controls,
        // which do nothing there, are not drawn; paused, the pause button stays to resume.
        bool covered = s == 4 || (s == 3 && (!modalDialogOpen || continueOffered));
        bool controls = inBattle && !covered;
        ShowOwn(loadingPanel, s == 1);
        foreach (GameObject p in hiddenPanels)
            Show(p, false);
        // The result screen shown in states 9 and 11 stays up through their result states.
        if (s < 9)
            Show(resultScreen, false);
        Show(movePad, controls);
        Lock(movePad, !running);
        GuiButton[] battleButtons = { attackButton, skillButton, supporterButton, extraButton, zoomButton };
        foreach (GuiButton b in battleButtons)
        {
            Show(b, controls);
            Lock(b, !running);
        }
        foreach (GuiButton b in actionButtons)
        {
            Show(b, controls);
            Lock(b, !running);
        }
        ShowOwn(portrait, inBattle);
        ShowOwn(extraIndicator, inBattle);
        ShowOwn(itemPanelButton, controls);
        Lock(itemPanelButton, !running);
        foreach (GUIText t in counterTextsA)
            ShowOwn(t, inBattle);
        foreach (GUIText t in counterTextsB)
            ShowOwn(t, inBattle);
        ShowOwn(goldText, inBattle);
        bool pauseShown = inBattle && s != 4 && !continueOffered;
        ShowOwn(pauseGroup, pauseShown);
        ShowOwn(pauseButton, pauseShown);
        Lock(pauseButton, !(s >= 2 && s < 9 && !modalDialogOpen));
        foreach (HUDItemSlot slot in itemSlots)
        {
            if (slot == null)
                continue;
            // An empty slot's button does nothing: it is not drawn.
            ShowOwn(slot.button, controls && slot.itemId != 0);
            if (slot.itemId == 0)
                continue;
            ShowOwn(slot.icon, controls);
            ShowOwn(slot.countText, controls);
            ShowOwn(slot.cooldownText, controls);
            Lock(slot.button, !running);
        }
        int party = partyUnits != null ? partyUnits.Count : 0;
        for (int i = 0; i < party && i < memberSlots.Length; i++)
        {
            Show(memberSlots[i], controls && party >= 2);
            if (i < memberButtons.Length)
                Lock(memberButtons[i], !running);
        }
        int allies = allyUnits != null ? allyUnits.Count : 0;
        for (int i = 0; i < allies && allyButtonOffset + i < memberSlots.Length; i++)
        {
            Show(memberSlots[allyButtonOffset + i], controls);
            if (allyButtonOffset + i < memberButtons.Length)
                Lock(memberButtons[allyButtonOffset + i], true);
        }
        Show(battleControls, controls);
        bool pairB = data != null && data.CounterFlag;
        foreach (GUIText t in counterTextsA)
            Show(t, inBattle && !pairB);
        foreach (GUIText t in counterTextsB)
            Show(t, inBattle && pairB);
        Show(killDisplay, running && kills >= 1);
        Show(comboDisplay, running && combo >= 3 && Time.time - comboShownAt < 99999);
        ShowOwn(pausePanel, s == 3 || s == 4);
        ShowOwn(resumeButton, s == 3 && !modalDialogOpen);
        ShowOwn(quitButton, s == 3 && !modalDialogOpen);
        Show(confirmPanel, s == 4);
        ShowOwn(idleButton, running);
        Lock(idleButton, !running);
        ShowOwn(reviveItemCountText, running);
        ShowOwn(reviveItemButton, running);
        Lock(reviveItemButton, !running);
        if (s >= 9)
        {
            foreach (GameObject o in hiddenAfterBattle)
                Show(o, false);
            Show(openingPanel, false);
        }
    }
}
