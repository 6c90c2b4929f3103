using VornaEngine;

// The two drawing steps every part of a result screen shares: a picture that may be missing and a
// style that may be unset.
public static class ResultDrawing
{
    public static void Image(Rect r, Texture t)
    {
        if (t != null)
            GUI.DrawTexture(r, t);
    }

    public static GUIStyle Style(GUIStyle s)
    {
        return s ?? GUIStyle.none;
    }
}
