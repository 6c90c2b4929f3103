using VornaEngine;

// The team level-up lesson after a battle: the level-up buttons (or, with the slots hidden, the
// exit buttons), those of slots 0 and 1 when they can be used, then the exit button that ends it.
public class GUITutorLesson17StateHandler : GUILessonStateHandler
{
    public const string ScreenName = "Lesson17";
    public const int SlotSelectedText = 3, SlotHiddenText = 13, LevelUpText = 6, SecondSlotText = 7;

    public GUIPanel firstGroup, secondGroup, slotGroup, finalGroup;
    public GUIWidget firstTarget, secondTarget, slotTarget, finalTarget;

    public override string GetPageName()
    {
        return ScreenName;
    }

    protected virtual int Lesson { get { return 17; } }

    protected virtual string FinalWidgetName { get { return GUITeamLevelUpStateHandler.NextWidget; } }

    public override void OnInit()
    {
        firstGroup = FindGroup(GUITeamLevelUpStateHandler.SlotPanelName);
        firstTarget = FindTarget(firstGroup, GUITeamLevelUpStateHandler.LevelUpWidget);
        secondGroup = FindGroup(GUITeamLevelUpStateHandler.ExitPanelName);
        secondTarget = FindTarget(secondGroup, GUITeamLevelUpStateHandler.RetryWidget);
        slotGroup = FindGroup(GUITeamLevelUpStateHandler.SlotPanelName);
        slotTarget = FindTarget(slotGroup, GUITeamLevelUpStateHandler.LevelUpWidget);
        finalGroup = FindGroup(GUITeamLevelUpStateHandler.ExitPanelName);
        finalTarget = FindTarget(finalGroup, FinalWidgetName);
    }

    public override void OnEnter(object arg)
    {
        SetStepA(0);
    }

    GUITeamLevelUpStateHandler SlotScreen()
    {
        GUITeamLevelUpStateHandler screen = GetComponent<GUITeamLevelUpStateHandler>();
        if (screen == null && GUIInGameRootStateHandler.GetInstance() != null)
            screen = GUIInGameRootStateHandler.GetInstance().GetComponent<GUITeamLevelUpStateHandler>();
        return screen;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (IsTarget(panel, widget, finalGroup, finalTarget))
        {
            FinishTutorLesson(Lesson);
            return false;
        }
        if (IsTarget(panel, widget, firstGroup, firstTarget) || IsTarget(panel, widget, secondGroup, secondTarget)
            || IsTarget(panel, widget, slotGroup, slotTarget))
        {
            pendingStepB = stepB + 1;
            return false;
        }
        return true;
    }

    // Slot 0 or 1 alone drawn and blinking, when it can be used; false when it cannot.
    bool DrawSlot(int slot, GUIWidget lesson)
    {
        GUITeamLevelUpStateHandler screen = SlotScreen();
        if (screen == null || slotTarget == null || !screen.IsSlotAffordable(slot))
            return false;
        screen.onlySlot = slot;
        try
        {
            Rect frame = Grown(slotTarget.rect, -2, -2, 4, 4);
            frame.x += slot * screen.columnStep;
            DrawHighlightStep(slotGroup, lesson, frame);
        }
        finally
        {
            screen.onlySlot = -1;
        }
        return true;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (widget == null)
            return false;
        if (stepA == 0)
        {
            bool firstShown = firstGroup != null && firstGroup.visible;
            switch (stepB)
            {
                case 0:
                case 1:
                    SetStepB(2);
                    break;
                case 2:
                case 4:
                case 6:
                    DrawMessageStep(widget, stepB == 2 ? (firstShown ? SlotSelectedText : SlotHiddenText) : stepB == 4 ? LevelUpText : SecondSlotText);
                    break;
                case 3:
                    if (firstShown && firstTarget != null)
                        DrawHighlightStep(firstGroup, widget, Grown(firstTarget.rect, -2, -2, 4, 4));
                    else
                        DrawHighlightStep(secondGroup, widget);
                    break;
                case 5:
                case 7:
                    if (!DrawSlot(stepB == 5 ? 0 : 1, widget))
                        SetStepB(stepB + 1);
                    break;
                case 8:
                    if (finalTarget != null)
                        DrawHighlightStep(finalGroup, widget, Grown(finalTarget.rect, -2, -2, 4, 4));
                    break;
            }
        }
        return FinishPass();
    }
}
