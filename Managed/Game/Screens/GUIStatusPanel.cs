using System;
using System.Globalization;
using VornaEngine;

// What the player status panels share: the player's values and the way they draw.
public abstract class GUIStatusPanel : GUIStateHandler
{
    public const int UnknownNeed = 999999;

    // The glyph font of a name: a scene object of that name carrying one.
    public static Func<string, GUIDrawUtil> FindGlyphFont = name =>
    {
        GameObject found = GameObject.Find(name);
        return found != null ? found.GetComponent<GUIDrawUtil>() : null;
    };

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
        if (picture != null)
            GUI.DrawTexture(r, picture);
    }

    protected virtual void PaintLabel(Rect r, string text, GUIStyle style)
    {
        if (style != null)
            GUI.Label(r, text, style);
        else
            GUI.Label(r, text);
    }

    protected virtual void PaintGlyphs(GUIDrawUtil font, Rect r, string text)
    {
        if (font != null)
            font.DrawText(r, text, 1.0f, 1.0f, 4);
    }
}
