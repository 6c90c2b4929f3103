using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The versus screen with its gauge values recorded as they are painted.
public class RecordingVersus : GUIVersusStateHandler
{
    public readonly List<string> Painted = new List<string>();

    protected override void PaintGaugeValue(Rect r, string text)
    {
        Painted.Add((gaugeImage != null ? gaugeImage.name : "label") + " " + text + " at " + r.x.ToString(CultureInfo.InvariantCulture));
    }
}
