using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The competition result screen with its drawing recorded and its cards pressed by the test.
public class RecordingCompetitionResult : GUICompetitionResultStateHandler
{
    public readonly List<string> Drawn = new List<string>();
    public string pressedAt;
    public string typed;

    static string At(Rect r)
    {
        return r.x.ToString(CultureInfo.InvariantCulture) + "," + r.y.ToString(CultureInfo.InvariantCulture);
    }

    protected override bool PressButton(Rect r) { return At(r) == pressedAt; }
    protected override string EditField(Rect r, string text) { return typed ?? text; }

    protected override void PaintTexture(Rect r, Texture picture)
    {
        Drawn.Add((picture != null ? picture.name : "none") + "@" + At(r));
    }

    protected override void PaintLabel(Rect r, string text, GUIStyle style)
    {
        Drawn.Add("label " + text + "@" + At(r));
    }

    public string Draw(GUIPanel panel, int row, GUIWidget widget)
    {
        Drawn.Clear();
        bool taken = OnDrawElement(panel, row, widget);
        return (taken ? "" : "not taken ") + string.Join("|", Drawn.ToArray());
    }
}
