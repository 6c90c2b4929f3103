// A squad's six combat values: maximum troops, attack bounds, defence, critical chance and speed.
[System.Serializable]
public class GroupStats
{
    public int maxTroops;
    public int attackLow;
    public int attackHigh;
    public int defence;
    public int critical;
    public int speed;

    public void Reset()
    {
        maxTroops = 1;
        attackLow = 0;
        attackHigh = 0;
        defence = 0;
        critical = 0;
        speed = 0;
    }

    public void CopyFrom(GroupStats other)
    {
        maxTroops = other.maxTroops;
        attackLow = other.attackLow;
        attackHigh = other.attackHigh;
        defence = other.defence;
        critical = other.critical;
        speed = other.speed;
    }

    public void ComputeBase(CharPrimaryAttrib primary, int level, int grade)
    {
        int m = UnitAttrib.GradeFactors[grade];
        int p1 = primary.Attrib0, p2 = primary.Attrib1, p3 = primary.Attrib2, p4 = primary.Attrib3;
        maxTroops = (p4 * 50 + p2 * 10) * m / 20 + 1000;
        attackLow = (p1 * 4 + p3 * 2 + p4 * 10) * m / 20;
        attackHigh = attackLow;
        defence = (p2 * 2 + p4 * 3) * m / 20;
        critical = (p3 * 25 * m / 20) / (level + 100);
        speed = p3 * 2 * m / 20 + 100;
    }

    public void ApplyBonuses(GroupStats source, int[] b)
    {
        maxTroops = ApplyBonus(source.maxTroops, b[4], b[5], 1);
        attackLow = ApplyBonus(source.attackLow, b[6] + b[42], b[7], 0);
        attackHigh = ApplyBonus(source.attackHigh, b[6] + b[43], b[7], 0);
        defence = ApplyBonus(source.defence, b[8], b[9], 0);
        critical = ApplyBonus(source.critical, b[18], b[19], 0);
        speed = ApplyBonus(source.speed, b[24], b[25], 0);
    }

    public static int ApplyBonus(int value, int flat, int percent, int minimum)
    {
        int v = value + flat;
        if (v < minimum)
            v = minimum;
        v = v * (percent + 100) / 100;
        if (v < minimum)
            v = minimum;
        return v;
    }
}
