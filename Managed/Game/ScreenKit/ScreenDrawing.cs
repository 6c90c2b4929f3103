using VornaEngine;

// Drawing steps shared by the game's screens.
public static class ScreenDrawing
{
    public static void DrawTexture(Rect r, Texture t)
    {
        if (t != null)
            GUI.DrawTexture(r, t);
    }

    // A label in the style, or in the default one without it.
    public static void Label(Rect r, string text, GUIStyle style)
    {
        if (style != null)
            GUI.Label(r, text, style);
        else
            GUI.Label(r, text);
    }

    // A label in a colour for this call only; the style keeps its own.
    public static void Label(Rect r, string text, GUIStyle style, Color color)
    {
        Color saved = style.normal.textColor;
        style.normal.textColor = color;
        GUI.Label(r, text, style);
        style.normal.textColor = saved;
    }

    // One socket a slot, side by side from r: the widget's first texture, the second over a filled one.
    public static void DrawSockets(Rect r, ItemDataTable[] sockets, GUIWidget widget)
    {
        if (sockets == null)
            return;
        for (int i = 0; i < sockets.Length; i++)
        {
            Rect s = new Rect(r.x + 24 * i, r.y, r.width, r.height);
            DrawTexture(s, widget.Texture(0));
            if (sockets[i] != null)
                DrawTexture(s, widget.Texture(1));
        }
    }

    // An invisible button of the GUI manager; false without one.
    public static bool InvisibleButton(Rect r)
    {
        GUIManager manager = GUIManager.GetInstance();
        return manager != null && manager.DrawInvisibleButton(r);
    }

    // A button in the GUI manager's button style with the widget's first two textures as its
    // normal and pressed backgrounds; false without a manager.
    public static bool TwoStateButton(Rect r, GUIWidget widget)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null || manager.buttonStyle == null)
            return false;
        manager.buttonStyle.normal.background = widget.Texture(0);
        manager.buttonStyle.active.background = widget.Texture(1);
        return GUI.Button(r, GUIContent.none, manager.buttonStyle);
    }
}
