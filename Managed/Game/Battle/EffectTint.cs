using VornaEngine;

// The four colours of an effect that an attach tints with one entry of the shared palette.
public class EffectTint : MonoBehaviour
{
    public Color ColorA = Color.white;
    public Color ColorB = Color.white;
    public Color ColorC = Color.white;
    public Color ColorD = Color.white;

    public static Color[] Palette
    {
        get { return ItemColors.LevelColors; }
    }

    // Each colour times the palette entry, twice; an index outside the palette changes nothing.
    public void ApplyPalette(int index)
    {
        Color[] palette = Palette;
        if (index < 0 || index >= palette.Length)
            return;
        Color p = palette[index];
        ColorA = ColorA * p * 2f;
        ColorB = ColorB * p * 2f;
        ColorC = ColorC * p * 2f;
        ColorD = ColorD * p * 2f;
    }
}
