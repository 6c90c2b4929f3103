using VornaEngine;

// Keys every overlay shares, and the backdrop drawn over the whole screen. The backdrop widget sits
// alone in its panel, its rectangle equal to the panel's, so the group it reopens is the panel's.
public static class GUIBackdrop
{
    public const string WidgetName = "Backdrop";
    public const string TextWidgetName = "Text";
    public const string CloseWidgetName = "Close";
    public const string NoWidgetName = "No";

    public static void Draw(GUIWidget widget)
    {
        GUI.EndGroup();
        Matrix4x4 saved = GUI.matrix;
        GUI.matrix = Matrix4x4.identity;
        Texture2D t = widget.Texture(0);
        if (t != null)
            GUI.DrawTexture(new Rect(0, 0, Screen.width, Screen.height), t);
        GUI.matrix = saved;
        GUI.BeginGroup(widget.rect);
    }

    public static bool Is(GUIPanel panel, string name)
    {
        return panel != null && panel.name == name;
    }
}
