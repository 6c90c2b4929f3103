using VornaEngine;

// Every line of text section 21 rolling upwards over the whole screen, in a loop, until touched.
public class GUITextRollStateHandler : GUIStateHandler
{
    public const string OverlayName = "TextRoll";
    // The backdrop sits alone in a panel of its own, since it reopens the panel's group.
    public const string BackdropGroupName = "TextRollBackdrop";
    public const int Section = 21;
    public const float RollSeconds = 25f;
    public const float RollDistance = -1900f;
    public const float LineStep = 30f;

    public AnimationCurve rollCurve;
    public float rollTime;

    public override string GetPageName()
    {
        return OverlayName;
    }

    public override void OnInit()
    {
        float slope = RollDistance / RollSeconds;
        rollCurve = new AnimationCurve(new Keyframe(0f, 0f, 0f, slope), new Keyframe(RollSeconds, RollDistance, slope, 0f));
    }

    public void Show()
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.ShowOverlay(OverlayName);
        rollTime = 0f;
    }

    void Update()
    {
        rollTime += Time.deltaTime;
        if (rollTime >= RollSeconds)
            rollTime = 0f;
    }

    // The first line's offset at the current time.
    public float RollOffset()
    {
        if (rollCurve == null)
            OnInit();
        return rollCurve.Evaluate(rollTime);
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (GUIBackdrop.Is(panel, BackdropGroupName) && widget.name == GUIBackdrop.WidgetName)
        {
            GUIBackdrop.Draw(widget);
            return true;
        }
        if (!GUIBackdrop.Is(panel, OverlayName) || widget.name != GUIBackdrop.TextWidgetName)
            return false;
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null && manager.DrawInvisibleButton(widget.rect))
        {
            manager.ShowOverlay("");
            return true;
        }
        int n = LineCount();
        float top = RollOffset();
        for (int i = 0; i < n; ++i)
            GUI.Label(new Rect(widget.rect.x, top + LineStep * i, widget.rect.width, widget.rect.height), GameRoot.GetText(Section, i), GUIManager.labelStyle);
        return true;
    }

    static int LineCount()
    {
        TextTables tables = GameRoot.GetInstance(null);
        TextTable table = tables != null ? tables.GetCurrentTable() : null;
        if (table == null || table.sections == null || table.sections.Length <= Section || table.sections[Section].values == null)
            return 0;
        return table.sections[Section].values.Length;
    }
}
