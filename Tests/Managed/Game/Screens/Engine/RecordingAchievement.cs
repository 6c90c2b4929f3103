using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The achievement screen with its drawing recorded and its grid cells pressed by the test.
public class RecordingAchievement : GUIAchievementStateHandler
{
    public readonly List<string> Drawn = new List<string>();
    public int pressedCell = -1;
    public ItemCharSupporterInfo detailShown;

    static string At(Rect r)
    {
        return r.x.ToString(CultureInfo.InvariantCulture) + "," + r.y.ToString(CultureInfo.InvariantCulture) + " "
            + r.width.ToString(CultureInfo.InvariantCulture) + "x" + r.height.ToString(CultureInfo.InvariantCulture);
    }

    // Cells of a grid widget at (10, 20), 80 apart.
    protected override bool PressCell(Rect r)
    {
        return (int)((r.x - 10) / 80) + 10 * (int)((r.y - 20) / 80) == pressedCell;
    }
    protected override bool PressClaim(Rect r, GUIWidget widget) { Drawn.Add("claim button"); return false; }
    protected override void ShowDetail(ItemCharSupporterInfo info) { detailShown = info; }
    protected override Vector3 BeginScroll(Rect r, Vector3 position, Rect content) { Drawn.Add("scroll " + At(content)); return position; }
    protected override void EndScroll() { }
    protected override void BeginGroup(Rect r) { Drawn.Add("group " + At(r)); }
    protected override void EndGroup() { }

    protected override void PaintTexture(Rect r, Texture picture)
    {
        Drawn.Add("texture " + (picture != null ? picture.name : "none") + " " + At(r));
    }

    protected override void PaintLabel(Rect r, string text, GUIStyle style)
    {
        Drawn.Add("label " + text + (style != null && style.normal.textColor == Color.black ? " black" : ""));
    }

    public List<string> Draw(GUIPanel panel, int row, GUIWidget widget)
    {
        Drawn.Clear();
        if (!OnDrawElement(panel, row, widget))
            Drawn.Add("not taken");
        return new List<string>(Drawn);
    }
}
