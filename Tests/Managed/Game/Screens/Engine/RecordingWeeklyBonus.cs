using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The weekly bonus screen with its drawing recorded and its day cells pressed by the test.
public class RecordingWeeklyBonus : GUIWeeklyBonusStateHandler
{
    public readonly List<string> Drawn = new List<string>();
    public int pressedDay = -1;
    public ItemCharSupporterInfo detailShown;
    int cellsAsked;

    static string At(Rect r)
    {
        return r.x.ToString(CultureInfo.InvariantCulture) + "," + r.y.ToString(CultureInfo.InvariantCulture);
    }

    protected override bool PressButton(Rect r)
    {
        return ++cellsAsked == pressedDay;
    }

    protected override void ShowDetail(ItemCharSupporterInfo info)
    {
        detailShown = info;
    }

    protected override void PaintButton(GUIPanel panel, int row, GUIWidget widget)
    {
        Drawn.Add("button " + widget.name);
    }

    protected override void BeginGroup(Rect r) { Drawn.Add("group " + At(r)); }
    protected override void EndGroup() { }

    protected override void PaintTexture(Rect r, Texture picture)
    {
        Drawn.Add("texture " + (picture != null ? picture.name : "none") + " " + At(r));
    }

    protected override void PaintGlyphs(Rect r, string text)
    {
        Drawn.Add("glyphs " + text);
    }

    protected override void PaintLabel(Rect r, string text, GUIStyle style, bool black)
    {
        Drawn.Add("label " + text + " " + At(r));
    }

    public string Draw(GUIPanel panel, GUIWidget widget)
    {
        Drawn.Clear();
        cellsAsked = 0;
        bool taken = OnDrawElement(panel, 0, widget);
        return (taken ? "" : "not taken ") + string.Join("|", Drawn.ToArray());
    }
}
