using System.Collections.Generic;
using VornaEngine;

// The player record screen with its labels recorded as "widget=text".
public class RecordingPlayerRecord : GUIPlayerRecordStateHandler
{
    public readonly Dictionary<string, string> Labels = new Dictionary<string, string>();
    public readonly Dictionary<string, GUIStyle> Styles = new Dictionary<string, GUIStyle>();
    public string Current;

    protected override void PaintLabel(Rect r, string text, GUIStyle style)
    {
        Labels[Current] = text;
        Styles[Current] = style;
    }

    public string Drawn(string widget)
    {
        Current = widget;
        Labels.Remove(widget);
        if (!OnDrawElement(GUIManagerRig.Panel(ProfilePanelName, 0, 0, 960, 640), 0,
                           GUIManagerRig.Widget(widget, GUIWidgetKind.Custom, 0, 0, 200, 20, 1)))
            return null;
        string text;
        return Labels.TryGetValue(widget, out text) ? text : null;
    }
}
