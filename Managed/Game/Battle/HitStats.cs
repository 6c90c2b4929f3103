// The four numbers one hit is resolved with.
public class HitStats
{
    public int AttackLow;
    public int AttackHigh;
    public int Defence;
    public int Critical;

    public void Reset()
    {
        AttackLow = 0;
        AttackHigh = 0;
        Defence = 0;
        Critical = 0;
    }

    public void CopyFrom(HitStats other)
    {
        AttackLow = other.AttackLow;
        AttackHigh = other.AttackHigh;
        Defence = other.Defence;
        Critical = other.Critical;
    }

    // Unlike the displayed attack, the two spread slots go to the low and high ends unhalved.
    public static void Compute(HitStats result, UnitAttrib baseAttrib, int[] m, int attackKind, int defenceKind)
    {
        int attackFlat = m[6];
        int attackPercent = m[7];
        UnitAttrib.AddKindSlots(m, attackKind, UnitAttrib.AttackKindSlots, ref attackFlat, ref attackPercent);
        int defenceFlat = m[8];
        int defencePercent = m[9];
        UnitAttrib.AddKindSlots(m, defenceKind, UnitAttrib.DefenceKindSlots, ref defenceFlat, ref defencePercent);
        result.AttackLow = UnitAttrib.ApplyModifier(baseAttrib.Attack, attackFlat + m[42], attackPercent, 0);
        result.AttackHigh = UnitAttrib.ApplyModifier(baseAttrib.Attack, attackFlat + m[43], attackPercent, 0);
        result.Defence = UnitAttrib.ApplyModifier(baseAttrib.Defence, defenceFlat, defencePercent, 0);
        result.Critical = UnitAttrib.ApplyModifier(baseAttrib.Critical, m[18], m[19], 0);
    }
}
