using System.Collections.Generic;
using VornaEngine;

// The player-gauges panel with its drawing recorded.
public class RecordingPlayerGauges : GUIPlayerGaugesStateHandler
{
    public readonly List<string> Drawn = new List<string>();

    protected override void PaintTexture(Rect r, Texture picture)
    {
        Drawn.Add("texture " + r.width.ToString(System.Globalization.CultureInfo.InvariantCulture));
    }

    protected override void PaintLabel(Rect r, string text, GUIStyle style)
    {
        Drawn.Add("label " + text);
    }
}
