using VornaEngine;

// The lesson of the stage screen: a message over the stage screen (opened at the stage after the
// last one played), then its start button blinks until the player presses it.
public class GUITutorLesson18StateHandler : GUILessonStateHandler
{
    public const string ScreenName = "Lesson18";
    public const int Lesson = 18;
    public const int MessageText = 17;

    public GUIPanel targetGroup;
    public GUIWidget target;

    public override string GetPageName()
    {
        return ScreenName;
    }

    public override void OnInit()
    {
        targetGroup = FindGroup(GUIStageSelectStateHandler.ScreenName);
        target = FindTarget(targetGroup, GUIStageSelectStateHandler.StartWidgetName);
    }

    public override void OnEnter(object arg)
    {
        SetStepA(0);
    }

    // The stage screen must be the menu's current screen; true when it is.
    public bool ShowStageScreen()
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (root == null)
            return false;
        if (root.child is GUIStageSelectStateHandler)
            return true;
        root.SetChild(root.GetComponent<GUIStageSelectStateHandler>(), new ScreenKeyParam { key = GUIStageSelectStateHandler.NextStageKey });
        return false;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!IsTarget(panel, widget, targetGroup, target))
            return true;
        pendingStepB = stepB + 1;
        FinishTutorLesson(Lesson);
        return false;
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
                    if (ShowStageScreen())
                    {
                        DrawMessageStep(widget, MessageText, DesignRect(targetGroup, target));
                    }
                    break;
                case 1:
                    if (target != null)
                        DrawHighlightStep(targetGroup, widget, Grown(target.rect, -4, -6, 3, 5));
                    break;
            }
        }
        return FinishPass();
    }
}
