using System.Collections.Generic;
using VornaEngine;

// The player-info panel with its drawing recorded.
public class RecordingPlayerInfo : GUIPlayerInfoStateHandler
{
    public readonly List<string> Drawn = new List<string>();

    protected override void PaintTexture(Rect r, Texture picture)
    {
        Drawn.Add("bar " + r.width.ToString(System.Globalization.CultureInfo.InvariantCulture));
    }

    protected override void PaintLabel(Rect r, string text, GUIStyle style)
    {
        Drawn.Add("label " + text + " " + (style != null ? style.normal.textColor.ToString() : ""));
    }

    protected override void PaintGlyphs(GUIDrawUtil font, Rect r, string text)
    {
        Drawn.Add((font == levelFont ? "level " : "percent ") + text);
    }
}
