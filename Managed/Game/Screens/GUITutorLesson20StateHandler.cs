using VornaEngine;

// The team lesson: from the team button to a free team slot and the character list, where the
// lesson's character is picked, then back home and on to the stages. Counts as seen once started.
public class GUITutorLesson20StateHandler : GUILessonStateHandler
{
    public const string ScreenName = "Lesson20";
    public const int Lesson = 20;
    public const int FirstText = 9, SecondText = 10, PlacedText = 12, LastText = 14;

    // Groups and widgets by name; the menu scene may point them elsewhere.
    public string groupAName = GUIMenuBarStateHandler.GroupName, targetAName = GUIMenuBarStateHandler.NavigationWidgetPrefix + "1";
    public string groupBName = GUIFormationStateHandler.SlotPanelName, targetBName = GUIFormationStateHandler.SlotWidgetPrefix + "1";
    public string groupCName = GUIInventoryStateHandler.TabPanelName, targetCName = GUIInventoryStateHandler.TabWidgetNames[0];
    public string listTargetName = GUIInventoryStateHandler.FrameWidgetName;
    public string targetDName = GUIMenuBarStateHandler.HomeWidgetName;
    public string groupDName = GUIHomeStateHandler.MainGroupName, targetEName = GUIHomeStateHandler.StagesWidgetName;

    public GUIPanel groupA, groupB, groupC, groupD, listGroup;
    public GUIWidget targetA, targetB, targetC, targetD, targetE, listTarget;
    public bool waitingClick;

    public override string GetPageName()
    {
        return ScreenName;
    }

    public override void OnInit()
    {
        groupA = FindGroup(groupAName);
        targetA = FindTarget(groupA, targetAName);
        targetD = FindTarget(groupA, targetDName);
        groupB = FindGroup(groupBName);
        targetB = FindTarget(groupB, targetBName);
        groupC = FindGroup(groupCName);
        targetC = FindTarget(groupC, targetCName);
        listGroup = FindGroup(GUIInventoryStateHandler.ListPanelName);
        listTarget = FindTarget(listGroup, listTargetName);
        groupD = FindGroup(groupDName);
        targetE = FindTarget(groupD, targetEName);
    }

    public override void OnEnter(object arg)
    {
        SetStepA(0);
        GUITutorStateHandler tutor = GUITutorStateHandler.GetInstance();
        if (tutor != null)
            tutor.FinishLesson(Lesson, false);
    }

    // A lesson that ran once is not repeated; it stays until the controller ends it.
    public override void OnLeave()
    {
    }

    // Switching the lesson off or on again lets the next list entry click through.
    void OnEnable()
    {
        waitingClick = false;
    }

    void OnDisable()
    {
        waitingClick = false;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (IsTarget(panel, widget, groupD, targetE))
        {
            FinishTutorLesson(Lesson);
            return false;
        }
        if (IsTarget(panel, widget, groupA, targetA) || IsTarget(panel, widget, groupB, targetB)
            || IsTarget(panel, widget, groupC, targetC) || IsTarget(panel, widget, groupA, targetD))
        {
            pendingStepB = stepB + 1;
            return false;
        }
        if (panel != null && listGroup != null && panel.name == listGroup.name)
        {
            if (!GameAssets.OnlineMode)
            {
                pendingStepB = stepB + 1;
                return false;
            }
            if (waitingClick)
                return true;
            waitingClick = true;
            return false;
        }
        return true;
    }

    GUIInventoryStateHandler CharacterList()
    {
        return GetComponent<GUIInventoryStateHandler>();
    }

    // Steps 5 and 6: the list scrolled to the lesson character's row, its entry blinking; a list
    // without that character ends the lesson.
    void DrawListEntry(GUIWidget lesson)
    {
        GUIInventoryStateHandler list = CharacterList();
        int position = list != null && list.entries != null ? list.FindFreeCharacterEntry(GUITutorStateHandler.LessonCharacter) : -1;
        if (position < 0)
        {
            FinishTutorLesson(Lesson);
            return;
        }
        int rowIndex = position / 2;
        if (stepB == 5)
        {
            list.ScrollToRow(rowIndex);
            SetStepB(6);
        }
        if (listTarget == null || listGroup == null)
            return;
        float stepY = listGroup.scroll != null ? listGroup.scroll.stepY : 0;
        Rect r = listTarget.rect;
        r.x += position % 2 * list.columnWidth;
        r.y += rowIndex * stepY;
        DrawHighlightStep(listGroup, lesson, r);
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (widget == null)
            return false;
        if (stepA == 0)
        {
            switch (stepB)
            {
                case 0:
                case 4:
                case 7:
                case 9:
                    DrawMessageStep(widget, stepB == 0 ? FirstText : stepB == 4 ? SecondText : stepB == 7 ? PlacedText : LastText);
                    break;
                case 1:
                    if (targetA != null)
                        DrawHighlightStep(groupA, widget, targetA.rect, Grown(targetA.rect, 0, 0, 0, -1));
                    break;
                case 2:
                    if (targetB != null)
                        DrawHighlightStep(groupB, widget, targetB.rect);
                    break;
                case 3:
                    if (targetC != null)
                        DrawHighlightStep(groupC, widget, targetC.rect);
                    break;
                case 5:
                case 6:
                    DrawListEntry(widget);
                    break;
                case 8:
                    if (targetD != null)
                        DrawHighlightStep(groupA, widget, targetD.rect);
                    break;
                case 10:
                    if (targetE != null)
                        DrawHighlightStep(groupD, widget, Grown(targetE.rect, 0, -2, -6, -5));
                    break;
            }
        }
        return FinishPass();
    }
}
