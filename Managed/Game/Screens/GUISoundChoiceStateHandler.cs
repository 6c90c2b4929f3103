using VornaEngine;

// Asks whether to play with sound; the answer switches music and sound together, is stored, and
// the title follows.
public class GUISoundChoiceStateHandler : GUIStateHandler
{
    public const string PageName = "SoundChoice";
    public const string QuestionWidgetName = "Question";
    public const string YesWidgetName = "Yes";

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnEnter(object arg)
    {
        GameAssets.MusicEnabled = false;
        GameAssets.SoundEnabled = false;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!GUIBackdrop.Is(panel, PageName))
            return false;
        bool yes = widget.name == YesWidgetName;
        if (!yes && widget.name != GUIBackdrop.NoWidgetName)
            return false;
        GameAssets.MusicEnabled = yes;
        GameAssets.SoundEnabled = yes;
        GUISoundSettings.Store();
        GUIStateHandler next = GetComponent<GUITitleStateHandler>();
        GUIStartupRootStateHandler root = GUIStartupRootStateHandler.GetInstance();
        if (root == null)
            return true;
        if (yes)
            root.PlayMusic(true);
        root.SetChild(next, null);
        return true;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!GUIBackdrop.Is(panel, PageName))
            return false;
        if (widget.name == QuestionWidgetName)
            ScreenDrawing.Label(widget.rect, GameRoot.GetText(15, 69), GUIManager.labelStyle, Color.white);
        return true;
    }
}
