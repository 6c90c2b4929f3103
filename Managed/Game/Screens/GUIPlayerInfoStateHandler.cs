using VornaEngine;

// The player's name, level and experience towards the next level, as a percentage and a bar.
public class GUIPlayerInfoStateHandler : GUIStatusPanel
{
    public const string PageName = "PlayerInfo";
    public const string PanelName = "PlayerInfoPanel";
    public const string NameLabel = "PlayerNameLabel";
    public const string PercentLabel = "ExpPercentLabel";
    public const string LevelLabel = "LevelLabel";
    public const string BarWidget = "ExpBar";
    public const string LevelFontName = "LevelDigits";
    public const string PercentFontName = "PercentDigits";
    public const string PercentSuffix = "%";

    public GUIDrawUtil levelFont;
    public GUIDrawUtil percentFont;

    public override void OnInit()
    {
        levelFont = FindGlyphFont(LevelFontName);
        percentFont = FindGlyphFont(PercentFontName);
    }

    public override string GetPageName()
    {
        return PageName;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        GameDataManager data = GameDataManager.Instance;
        if (panel == null || widget == null || panel.name != PanelName || data == null)
            return false;
        Rect r = widget.rect;
        int level = Level(data);
        int need = Need(level);
        int gathered = data.experience;
        switch (widget.name)
        {
            case NameLabel:
            {
                GUIStyle style = GUIManager.Style1;
                if (style == null)
                {
                    PaintLabel(r, data.profileText, null);
                    return true;
                }
                Color saved = style.normal.textColor;
                style.normal.textColor = Color.white;
                PaintLabel(r, data.profileText, style);
                style.normal.textColor = saved;
                return true;
            }
            case PercentLabel:
            {
                long percent = need > 0 ? (long)gathered * 100 / need : 100;
                if (percent > 100)
                    percent = 100;
                if (percent < 0)
                    percent = 0;
                PaintGlyphs(percentFont, r, Number((int)percent) + PercentSuffix);
                return true;
            }
            case LevelLabel:
                PaintGlyphs(levelFont, r, Number(level));
                return true;
            case BarWidget:
            {
                int shown = gathered < need ? gathered : need;
                PaintTexture(Shortened(r, need > 0 ? (float)shown / need : 1f), widget.Texture(0));
                return true;
            }
            default:
                return false;
        }
    }
}
