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
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null)
            return;
        targetGroup = manager.FindPanel(GUIStageSelectStateHandler.ScreenName);
        target = manager.FindWidget(targetGroup, GUIStageSelectStateHandler.StartWidgetName);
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
        if (panel == null || widget == null || targetGroup == null || target == null
            || panel.name != targetGroup.name || widget.name != target.name)
            return true;
        pendingStepB = stepB + 1;
        GUITutorStateHandler tutor = GUITutorStateHandler.GetInstance();
        if (tutor != null)
            tutor.FinishLesson(Lesson, true);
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
                        DrawMessageBox(widget, widget.Texture(PortraitTexture), MessageText);
                        TickStepB();
                    }
                    break;
                case 1:
                    if (targetGroup != null && target != null)
                    {
                        GUIManager manager = GUIManager.GetInstance();
                        GUI.BeginGroup(targetGroup.rect);
                        if (manager != null)
                            manager.DrawPanelWidgets(targetGroup);
                        Rect r = target.rect;
                        DrawBlinkingHighlight(new Rect(r.x - 4, r.y - 6, r.width + 3, r.height + 5), widget.Texture(HighlightTexture));
                        GUI.EndGroup();
                    }
                    break;
            }
        }
        if (tapContinuesA || tapContinuesB)
            DrawContinueButton(screenRect);
        ApplyPendingSteps();
        return true;
    }
}
