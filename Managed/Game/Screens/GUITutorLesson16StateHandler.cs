using System;
using VornaEngine;

// The first menu lesson: from home's stage-map button through the chapter list to the stage
// screen's start button, with a message before each.
public class GUITutorLesson16StateHandler : GUILessonStateHandler
{
    public const string ScreenName = "Lesson16";
    public const int Lesson = 16;
    public static readonly int[] MessageTexts = { 0, 1, 2 };

    public string homeGroupName = GUIHomeStateHandler.MainGroupName;
    public string[] mapButtonNames = { GUIHomeStateHandler.StagesWidgetName };
    public GUIPanel homeGroup, chapterGroup, stageGroup;
    public GUIWidget[] mapButtons;
    public GUIWidget chapterEntry, startButton;

    public override string GetPageName()
    {
        return ScreenName;
    }

    public override void OnInit()
    {
        homeGroup = FindGroup(homeGroupName);
        mapButtons = new GUIWidget[mapButtonNames.Length];
        for (int i = 0; i < mapButtons.Length; ++i)
            mapButtons[i] = FindTarget(homeGroup, mapButtonNames[i]);
        chapterGroup = FindGroup(GUIChapterStateHandler.ChapterGroupName);
        chapterEntry = FindTarget(chapterGroup, GUIChapterStateHandler.ChapterWidgetName);
        stageGroup = FindGroup(GUIStageSelectStateHandler.ScreenName);
        startButton = FindTarget(stageGroup, GUIStageSelectStateHandler.StartWidgetName);
    }

    public override void OnEnter(object arg)
    {
        SetStepA(0);
    }

    public override bool OnItemSelected(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!IsTarget(panel, widget, chapterGroup, chapterEntry))
            return true;
        pendingStepB = stepB + 1;
        return false;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (IsTarget(panel, widget, stageGroup, startButton))
        {
            FinishTutorLesson(Lesson);
            pendingStepB = stepB + 1;
            return false;
        }
        foreach (GUIWidget button in mapButtons)
        {
            if (IsTarget(panel, widget, homeGroup, button))
            {
                pendingStepB = stepB + 1;
                return false;
            }
        }
        return true;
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
                    DrawMessageStep(widget, MessageTexts[0], DesignRect(homeGroup, mapButtons.Length > 0 ? mapButtons[0] : null));
                    break;
                case 2:
                    DrawMessageStep(widget, MessageTexts[1], DesignRect(chapterGroup, chapterEntry));
                    break;
                case 4:
                    DrawMessageStep(widget, MessageTexts[2], DesignRect(stageGroup, startButton));
                    break;
                case 1:
                    if (mapButtons.Length > 0 && mapButtons[0] != null)
                        DrawHighlightStep(homeGroup, widget, mapButtons[0].rect);
                    break;
                case 3:
                    if (chapterEntry != null)
                        DrawHighlightStep(chapterGroup, widget, Grown(chapterEntry.rect, -8, -8, 5, 5));
                    break;
                case 5:
                    if (startButton != null)
                        DrawHighlightStep(stageGroup, widget, Grown(startButton.rect, -4, -6, 3, 5));
                    break;
            }
        }
        return FinishPass();
    }
}
