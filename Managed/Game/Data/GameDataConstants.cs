// Values of the game data that are content rather than rules.
public static class GameDataConstants
{
    // The chance of chaining each step of an attack sequence, for every new set of AI parameters.
    public static readonly float[] ComboChances = { 0.5f, 0.35f, 0.2f, 0.1f };

    // Experience an item needs to leave each of its 60 levels.
    public static int[] BuildItemExperience()
    {
        int[] table = new int[60];
        for (int level = 0; level < table.Length; level++)
            table[level] = 100 + 40 * level * level;
        return table;
    }

    // Supporter power by power class.
    public static readonly int[] SupporterPower = { 100, 140, 190, 250, 320, 400 };

    public const int StatCount = 44;
    public const int GradeCount = 6;

    // Player-preferences keys of the input maps, their two-character separators, the device-model
    // marker that selects the default buttons, and those six buttons.
    public const string AxisMapKey = "InputMap.Axes";
    public const string ButtonMapKey = "InputMap.Buttons";
    public const string InputPairSeparator = "=>";
    public const string InputEntrySeparator = ";;";
    public const string DefaultButtonsModel = "iPad";
    public static readonly string[] DefaultButtons = { "Fire1", "Fire2", "Fire3", "Jump", "Submit", "Cancel" };
}
