using VornaEngine;

// The arithmetic of the battle set-up: where the member slots go for the party's size, and the
// bonus lists of the party and of allies fighting beside it.
public static class PartySetupMath
{
    public const int AllyLevelBonusIndex = 0;
    public const int AllyBonusIndexA = 1;
    public const int AllyBonusIndexB = 37;
    public const int AllyFixedBonus = 400;

    // Slot j of m placed units among n slots that span first..last, centred on their midpoint.
    public static float SlotCoordinate(float first, float last, int n, int m, int j)
    {
        float step = (last - first) / (n - 1);
        return first + step * (n - m) / (m + 1) * (j + 1) + step * j;
    }

    public static Vector3 SlotPosition(Vector3 first, Vector3 last, int n, int m, int j)
    {
        return new Vector3(SlotCoordinate(first.x, last.x, n, m, j), SlotCoordinate(first.y, last.y, n, m, j),
                           SlotCoordinate(first.z, last.z, n, m, j));
    }

    // The party's bonuses for the player value level: none at or below 0.
    public static AttribBonusData[] PartyBonuses(int level)
    {
        return GameDataManager.CreateStoreBonuses(level) ?? new AttribBonusData[0];
    }

    // An ally beside the party: 20 per level the stage lies above it (at most 20 levels), and two fixed bonuses.
    public static AttribBonusData[] AllyBonuses(int stageLevel, int characterLevel)
    {
        int above = Mathf.Clamp(stageLevel - characterLevel, 0, 20);
        return new[] { Bonus(AllyLevelBonusIndex, 20 * above), Bonus(AllyBonusIndexA, AllyFixedBonus), Bonus(AllyBonusIndexB, AllyFixedBonus) };
    }

    static AttribBonusData Bonus(int index, int amount)
    {
        AttribBonusData b = new AttribBonusData();
        b.index = index;
        b.amount = amount;
        return b;
    }
}
