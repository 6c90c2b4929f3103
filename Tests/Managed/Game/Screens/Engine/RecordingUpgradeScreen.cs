using System.Collections.Generic;
using VornaEngine;

// An upgrade screen that writes down the texts it would draw.
public class RecordingUpgradeScreen : GUIUpgradeStateHandler
{
    public readonly List<string> Labels = new List<string>();
    public readonly List<string> Digits = new List<string>();

    protected override void PaintLabel(Rect rect, string text, GUIStyle style) { Labels.Add(text); }
    protected override void PaintDigits(Rect rect, string text) { Digits.Add(text); }
}
