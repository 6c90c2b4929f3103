using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using VornaEngine;
using VornaTest;

// What the GUI manager shows as it stands, in design space: the widgets a person can press (the
// overlays' alone while one is modal), the texts drawn in a frame, and a fingerprint of it all.
internal static class PageWidgets
{
    // A pressable widget: "panel/widget" and the part of it its panels leave visible; chosen when
    // it is a switch that is on.
    internal struct Pressable
    {
        public string name;
        public Rect rect;
        public bool bar, tab, chosen;
    }

    // A text drawn in a frame: the style's box, the laid-out text's box, the part the clip kept,
    // its colour, its font's size on the screen in pixels and the widget under it.
    internal struct Text
    {
        public Rect box, placed, kept;
        public Color color;
        public float size;
        public string text, widget;
    }

    // The panels every menu page shares: explored on home alone.
    static readonly string[] Bars = { "MenuBar", "CurrencyBarPanel" };

    static bool Pressed(GUIWidgetKind kind)
    {
        return kind == GUIWidgetKind.Button || kind == GUIWidgetKind.RadioButton || kind == GUIWidgetKind.ListItem
            || kind == GUIWidgetKind.Toggle || kind == GUIWidgetKind.CustomButton;
    }

    static Rect Intersect(Rect a, Rect b)
    {
        float x = Math.Max(a.x, b.x), y = Math.Max(a.y, b.y);
        float right = Math.Min(a.xMax, b.xMax), bottom = Math.Min(a.yMax, b.yMax);
        return new Rect(x, y, Math.Max(right - x, 0), Math.Max(bottom - y, 0));
    }

    // The panels drawn now with their design-space rectangles, clipped by their parents.
    delegate void PanelVisit(GUIPanel panel, Rect shown, Vector2 origin, bool bar);

    static void Walk(GUIPanel[] list, Vector2 origin, Rect clip, bool bar, PanelVisit visit)
    {
        if (list == null)
            return;
        foreach (GUIPanel panel in list)
        {
            if (panel == null || !panel.visible)
                continue;
            Rect r = new Rect(origin.x + panel.rect.x, origin.y + panel.rect.y, panel.rect.width, panel.rect.height);
            Rect shown = Intersect(r, clip);
            bool inBar = bar || Array.IndexOf(Bars, panel.name) >= 0;
            if (panel.children != null)
                Walk(panel.children.panels, new Vector2(r.x, r.y), shown, inBar, visit);
            visit(panel, shown, new Vector2(r.x, r.y), inBar);
        }
    }

    static void WalkShown(PanelVisit visit)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null)
            return;
        Rect design = new Rect(0, 0, manager.designWidth, manager.designHeight);
        if (manager.modal && manager.overlays != null)
        {
            foreach (GUIOverlay overlay in manager.overlays)
                if (overlay != null && overlay.active && overlay.content != null)
                    Walk(overlay.content.panels, Vector2.zero, design, false, visit);
        }
        else
            Walk(manager.panels, Vector2.zero, design, false, visit);
    }

    // Widgets of repeated panels count in their first row, when there is one. With custom, also
    // the widgets their screens draw (some take a touch of their own, as a rolling text does).
    internal static List<Pressable> Pressables(bool custom = false)
    {
        List<Pressable> found = new List<Pressable>();
        WalkShown((panel, shown, origin, bar) =>
        {
            if (panel.widgets == null || (panel.repeated && (panel.scroll == null || panel.scroll.itemCount <= 0)))
                return;
            for (int i = 0; i < panel.widgets.Length; i++)
            {
                GUIWidget w = panel.widgets[i];
                if (w == null || !w.visible || w.locked || !(Pressed(w.kind) || (custom && w.kind == GUIWidgetKind.Custom)))
                    continue;
                if (w.kind == GUIWidgetKind.RadioButton && panel.selection == i)
                    continue;
                Rect r = Intersect(new Rect(origin.x + w.rect.x, origin.y + w.rect.y, w.rect.width, w.rect.height), shown);
                if (r.width >= 4 && r.height >= 4)
                    found.Add(new Pressable { name = panel.name + "/" + w.name, rect = r, bar = bar, tab = w.kind == GUIWidgetKind.RadioButton,
                                             chosen = w.kind == GUIWidgetKind.Toggle && w.@checked });
            }
        });
        return found;
    }

    // The lit tabs shown: each panel's selected radio button. A tab is a radio button.
    internal static List<Pressable> LitTabs()
    {
        List<Pressable> lit = new List<Pressable>();
        WalkShown((panel, shown, origin, bar) =>
        {
            if (bar || panel.widgets == null || panel.selection < 0 || panel.selection >= panel.widgets.Length)
                return;
            GUIWidget w = panel.widgets[panel.selection];
            if (w != null && w.visible && w.kind == GUIWidgetKind.RadioButton)
                lit.Add(new Pressable { name = panel.name + "/" + w.name, rect = Intersect(new Rect(origin.x + w.rect.x, origin.y + w.rect.y, w.rect.width, w.rect.height), shown) });
        });
        return lit;
    }

    // The deepest shown widget under a design point, "panel/widget", or the panel, or "".
    internal static string At(Vector2 p)
    {
        string under = "";
        WalkShown((panel, shown, origin, bar) =>
        {
            if (!shown.Contains(p))
                return;
            string hit = panel.name;
            if (panel.widgets != null)
                foreach (GUIWidget w in panel.widgets)
                    if (w != null && w.visible && new Rect(origin.x + w.rect.x, origin.y + w.rect.y, w.rect.width, w.rect.height).Contains(p))
                        hit = panel.name + "/" + w.name;
            if (under == "" || hit.Contains("/") || !under.Contains("/"))
                under = hit;
        });
        return under;
    }

    // The texts drawn in the next frame.
    internal static IEnumerator DrawnTexts(List<Text> into)
    {
        VornaTestHooks.RecordTexts(true);
        yield return null;
        string record = VornaTestHooks.TakeDrawnTexts();
        VornaTestHooks.RecordTexts(false);
        into.AddRange(Parse(record));
    }

    // The texts of one recorded frame.
    internal static List<Text> Parse(string record)
    {
        List<Text> texts = new List<Text>();
        foreach (string line in record.Split('\n'))
        {
            if (line.Length == 0)
                continue;
            string[] parts = line.Split(new[] { ' ' }, 18);
            float[] v = new float[17];
            for (int i = 0; i < 17; i++)
                v[i] = float.Parse(parts[i], CultureInfo.InvariantCulture);
            Text t = new Text
            {
                box = new Rect(v[0], v[1], v[2], v[3]), placed = new Rect(v[4], v[5], v[6], v[7]), kept = new Rect(v[8], v[9], v[10], v[11]),
                color = new Color(v[12], v[13], v[14], v[15]), size = v[16], text = parts.Length > 17 ? parts[17] : "",
            };
            t.widget = At(new Vector2(t.box.x + t.box.width / 2, t.box.y + t.box.height / 2));
            texts.Add(t);
        }
        return texts;
    }

    // Why a text does not fit: wider or taller than its box, or cut by its panels; null when it fits.
    internal static string Misfit(Text t)
    {
        const float Slack = 1;
        if (t.placed.width > t.box.width + Slack || t.placed.height > t.box.height + Slack)
            return string.Format(CultureInfo.InvariantCulture, "is {0:0} x {1:0} in a box of {2:0} x {3:0}",
                                 t.placed.width, t.placed.height, t.box.width, t.box.height);
        if (t.kept.width < t.placed.width - Slack || t.kept.height < t.placed.height - Slack)
            return string.Format(CultureInfo.InvariantCulture, "is cut to {0:0} x {1:0} of {2:0} x {3:0} by its panel",
                                 t.kept.width, t.kept.height, t.placed.width, t.placed.height);
        return null;
    }

    // A line of the texts file the drive's text check reads: widget, box, colour, size, text.
    internal static string Line(Text t)
    {
        return string.Format(CultureInfo.InvariantCulture, "{0}\t{1} {2} {3} {4}\t{5} {6} {7} {8}\t{9}\t{10}", t.widget,
                             t.box.x, t.box.y, t.box.width, t.box.height, t.color.r, t.color.g, t.color.b, t.color.a, t.size, t.text);
    }

    // Pages, overlays, panels and widgets as they are shown, without the texts.
    internal static string Layout()
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null)
            return "no GUI manager";
        StringBuilder b = new StringBuilder();
        b.Append(manager.GetInstanceID()).Append(SampleDrive.ActivePages()).Append(manager.modal ? " modal" : "");
        if (manager.overlays != null)
            foreach (GUIOverlay o in manager.overlays)
                if (o != null && o.active)
                    b.Append(" +").Append(o.name);
        WalkShown((panel, shown, origin, bar) =>
        {
            b.Append('\n').Append(panel.name).Append(' ').Append(shown.ToString()).Append(" sel ").Append(panel.selection);
            if (panel.scroll != null)
                b.Append(" items ").Append(panel.scroll.itemCount).Append(" at ").Append(panel.scroll.offsetX).Append(',').Append(panel.scroll.offsetY);
            if (panel.widgets != null)
                foreach (GUIWidget w in panel.widgets)
                    if (w != null && w.visible)
                        b.Append(" | ").Append(w.name).Append(w.@checked ? "+" : "").Append(w.locked ? "#" : "").Append(' ').Append(w.rect.x).Append(',').Append(w.rect.y);
        });
        return b.ToString();
    }
}
