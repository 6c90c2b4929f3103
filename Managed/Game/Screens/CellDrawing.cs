using VornaEngine;

// Drawing steps shared by the list cells of the owned-entry screens.
public static class CellDrawing
{
    public static void DrawTexture(Rect r, Texture2D t)
    {
        if (t != null)
            GUI.DrawTexture(r, t);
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
}
