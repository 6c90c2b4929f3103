using VornaEngine;

// The glow colours of item levels and the battle effects' grade colours.
public class ItemColors : MonoBehaviour
{
    public string text = "ItemColors";

    public static readonly Color[] LevelColors =
    {
        new Color(0.5f, 0.5f, 0.5f, 1f), new Color(0f, 1f, 0f, 1f), new Color(0f, 0f, 1f, 1f), new Color(1f, 0f, 0f, 1f),
        new Color(1f, 0f, 1f, 1f), new Color(0f, 1f, 1f, 1f), new Color(1f, 0.9215686f, 0.0156863f, 1f), new Color(1f, 1f, 1f, 1f),
    };

    public static readonly Color[] GradeColors =
    {
        new Color(0.75f, 0.75f, 0.75f, 1f), new Color(0f, 0.5f, 0f, 1f), new Color(0f, 0f, 0.75f, 1f),
        new Color(0.9f, 0.9f, 0f, 1f), new Color(0f, 1f, 1f, 1f), new Color(1f, 0f, 1f, 1f),
    };
}
