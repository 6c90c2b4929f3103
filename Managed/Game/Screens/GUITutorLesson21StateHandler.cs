using VornaEngine;

// The item lesson: over the home screen (switched to until it is current), two buttons to the
// item list, where the lesson's item kind is selected and its entry blinks; then a last message.
public class GUITutorLesson21StateHandler : GUILessonStateHandler
{
    public const string ScreenName = "Lesson21";
    public const int Lesson = 21;
    public const int FirstText = 15, LastText = 16;

    public string groupAName = GUIHomeStateHandler.MainGroupName, targetAName = GUIHomeStateHandler.TeamWidgetName;
    public string groupBName = GUIInventoryStateHandler.TabPanelName, targetBName = GUIInventoryStateHandler.TabWidgetNames[2];
    public string listTargetName = GUIInventoryStateHandler.FrameWidgetName;

    public GUIPanel groupA, groupB, listGroup;
    public GUIWidget targetA, targetB, listTarget;
    // The list position of the lesson's item once selected; -1 while the list lacks it.
    public int itemPosition = -1;

    public override string GetPageName()
    {
        return ScreenName;
    }

    public override void OnInit()
    {
        groupA = FindGroup(groupAName);
        targetA = FindTarget(groupA, targetAName);
        groupB = FindGroup(groupBName);
        targetB = FindTarget(groupB, targetBName);
        listGroup = FindGroup(GUIInventoryStateHandler.ListPanelName);
        listTarget = FindTarget(listGroup, listTargetName);
    }

    public override void OnEnter(object arg)
    {
        SetStepA(0);
    }

    // A lesson that ran once is not repeated; it stays until the controller ends it.
    public override void OnLeave()
    {
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (IsTarget(panel, widget, groupA, targetA) || IsTarget(panel, widget, groupB, targetB)
            || IsTarget(panel, widget, listGroup, listTarget))
        {
            pendingStepB = stepB + 1;
            return false;
        }
        return true;
    }

    // The home screen must be the menu's current screen; true when it is.
    public bool ShowHome()
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (root == null)
            return false;
        if (root.child is GUIHomeStateHandler)
            return true;
        root.SetChild(root.GetComponent<GUIHomeStateHandler>(), null);
        return false;
    }

    // Selects the item kind in the list: the first tab that holds it; its position, or -1.
    public int SelectLessonItem()
    {
        GUIInventoryStateHandler list = GetComponent<GUIInventoryStateHandler>();
        if (list == null)
            return -1;
        for (int tab = 0; tab < GUIInventoryStateHandler.TabWidgetNames.Length; ++tab)
        {
            list.SelectTab(tab, true, false);
            for (int i = 0; list.entries != null && i < list.entries.Count; ++i)
            {
                InventoryEntry e = list.entries[i];
                if (e != null && e.hasItem && e.GetId() == GUITutorStateHandler.LessonItem)
                    return i;
            }
        }
        return -1;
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
                    if (ShowHome())
                    {
                        DrawMessageStep(widget, FirstText);
                    }
                    break;
                case 1:
                    if (targetA != null)
                        DrawHighlightStep(groupA, widget, targetA.rect);
                    break;
                case 2:
                    if (targetB != null)
                        DrawHighlightStep(groupB, widget, targetB.rect);
                    break;
                case 3:
                    itemPosition = SelectLessonItem();
                    SetStepB(4);
                    break;
                case 4:
                    DrawItemEntry(widget);
                    break;
                case 5:
                    DrawMessageStep(widget, LastText);
                    break;
                case 6:
                    FinishTutorLesson(Lesson);
                    break;
            }
        }
        return FinishPass();
    }

    void DrawItemEntry(GUIWidget lesson)
    {
        GUIInventoryStateHandler list = GetComponent<GUIInventoryStateHandler>();
        if (list == null || itemPosition < 0 || listTarget == null || listGroup == null)
            return;
        float stepY = listGroup.scroll != null ? listGroup.scroll.stepY : 0;
        Rect r = listTarget.rect;
        r.x += itemPosition % 2 * list.columnWidth;
        r.y += itemPosition / 2 * stepY;
        list.pressedIndex = itemPosition;
        try
        {
            DrawHighlightStep(listGroup, lesson, r);
        }
        finally
        {
            list.pressedIndex = -1;
        }
    }
}
