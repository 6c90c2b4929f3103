using VornaEngine;

// Values of the battle numbers that are the game's own data rather than rules.
static class BattleConstants
{
    public const int ModifierSlots = 44;

    // Multipliers in twentieths for grades 0-5 (20 leaves a value unchanged).
    public static readonly int[] GradeFactors = { 20, 22, 24, 27, 30, 34 };

    // Multipliers in twentieths of an item's slot-40 bonus for tiers 0-5.
    public static readonly int[] TierFactors = { 20, 21, 23, 25, 28, 32 };

    // Modifier slots the item description shows as a percentage.
    public static readonly int[] PercentSlots =
    {
        1, 3, 5, 7, 9, 11, 13, 15, 17, 18, 19, 21, 23, 25, 27, 29, 30, 31, 32, 33, 34, 35, 36, 37
    };

    public const string DeathMessage = "OnCharacterDied";

    // Name of the model object below a unit's transform.
    public const string ModelChildName = "Model";
}
