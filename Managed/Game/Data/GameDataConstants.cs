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
}
