using System.Collections.Generic;
using VornaEngine;

// The buttons a script draws itself in its OnGUI (outside the GUI manager's panels), noted while
// noting is on: each with its name and the rectangle it takes on the screen (pixels, y down),
// through the groups it is drawn in and the GUI matrix, in the frame's repaint. A tool that
// presses what a person sees reads those of the last frame drawn, as it reads the panels' widgets.
public static class DrawnButtons
{
    public struct Entry
    {
        public string name;
        public Rect rect;
    }

    public static bool noting;

    static readonly List<Entry> drawn = new List<Entry>();
    static int frame = -1;

    // GUI.Button, noted under the name.
    public static bool Button(string name, Rect position, string text, GUIStyle style)
    {
        Note(name, position);
        return GUI.Button(position, text, style);
    }

    // A rectangle of the current group that takes a press, noted in a repaint.
    public static void Note(string name, Rect position)
    {
        Event e = Event.current;
        if (!noting || e == null || e.type != EventType.Repaint)
            return;
        if (Time.renderedFrameCount != frame)
        {
            frame = Time.renderedFrameCount;
            drawn.Clear();
        }
        Vector2 a = GUIUtility.GUIToScreenPoint(new Vector2(position.xMin, position.yMin));
        Vector2 b = GUIUtility.GUIToScreenPoint(new Vector2(position.xMax, position.yMax));
        Vector3 p = GUI.matrix.MultiplyPoint(new Vector3(a.x, a.y, 0)), q = GUI.matrix.MultiplyPoint(new Vector3(b.x, b.y, 0));
        drawn.Add(new Entry { name = name, rect = Rect.MinMaxRect(p.x, p.y, q.x, q.y) });
    }

    // The buttons of the last frame drawn; none when the frame before this one drew none.
    public static List<Entry> Shown()
    {
        return frame >= Time.renderedFrameCount - 1 ? new List<Entry>(drawn) : new List<Entry>();
    }
}
