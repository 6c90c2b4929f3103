using System.Globalization;
using VornaEngine;

// What the player status panels share: the player's values and the way they draw.
public abstract class GUIStatusPanel : GUIStateHandler
{
    public const int UnknownNeed = 999999;

    // The menu root's glyph font of that name (its default one for a name it does not hold).
    public static GUIDrawUtil FindGlyphFont(string name)
    {
        GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
        return menu != null ? menu.FindFont(name) : null;
    }

    public static int Level(GameDataManager data)
    {
        return data.level < 1 ? 1 : data.level;
    }

    // The experience the player's level needs towards the next one.
    public static int Need(int level)
    {
        int[] table = CharAttrib.levelExp;
        return table != null && level < table.Length ? table[level] : UnknownNeed;
    }

    protected static string Number(int value)
    {
        return value.ToString(CultureInfo.InvariantCulture);
    }

    protected static Rect Shortened(Rect r, float share)
    {
        return new Rect(r.x, r.y, r.width * share, r.height);
    }

    protected virtual void PaintTexture(Rect r, Texture picture)
    {
        ScreenDrawing.DrawTexture(r, picture);
    }

    protected virtual void PaintLabel(Rect r, string text, GUIStyle style)
    {
        ScreenDrawing.Label(r, text, style);
    }

    protected virtual void PaintGlyphs(GUIDrawUtil font, Rect r, string text)
    {
        if (font != null)
            font.DrawText(r, text, 1.0f, 1.0f, 4);
    }
}
