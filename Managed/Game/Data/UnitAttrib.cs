using System;

// A combatant's nine derived attributes (also the save order) and the integer rules that build them.
[Serializable]
public class UnitAttrib : ISaveRecord
{
    public int MaxHp;
    public int MaxSp;
    public int Stat2;
    public int Attack;
    public int Defence;
    public int Critical;
    public int Stat6;
    public int MoveSpeed;
    public int Stat8;

    internal const int AttackKindSlots = 10;
    internal const int DefenceKindSlots = 14;

    public static readonly bool[] KindFlags;
    public static readonly int[] GradeFactors;
    public static readonly int[] TierFactors;

    static UnitAttrib()
    {
        KindFlags = new bool[BattleConstants.ModifierSlots];
        foreach (int slot in BattleConstants.PercentSlots)
            KindFlags[slot] = true;
        GradeFactors = (int[])BattleConstants.GradeFactors.Clone();
        TierFactors = (int[])BattleConstants.TierFactors.Clone();
    }

    // Writes the nine fields in order through the save writer's integer write.
    public void Write(Action<int> writeInt)
    {
        writeInt(MaxHp);
        writeInt(MaxSp);
        writeInt(Stat2);
        writeInt(Attack);
        writeInt(Defence);
        writeInt(Critical);
        writeInt(Stat6);
        writeInt(MoveSpeed);
        writeInt(Stat8);
    }

    // Reads a new record in the order Write wrote it, through the save reader's integer read.
    public static UnitAttrib ReadNew(Func<int> readInt)
    {
        UnitAttrib a = new UnitAttrib();
        a.MaxHp = readInt();
        a.MaxSp = readInt();
        a.Stat2 = readInt();
        a.Attack = readInt();
        a.Defence = readInt();
        a.Critical = readInt();
        a.Stat6 = readInt();
        a.MoveSpeed = readInt();
        a.Stat8 = readInt();
        return a;
    }

    void ISaveRecord.Serialize(SaveSerializer writer)
    {
        Write(writer.WriteInt);
    }

    public static UnitAttrib Read(SaveDeserializer reader)
    {
        return ReadNew(reader.ReadInt);
    }

    public void Reset()
    {
        MaxHp = 1;
        MaxSp = 0;
        Stat2 = 0;
        Attack = 0;
        Defence = 0;
        Critical = 0;
        Stat6 = 0;
        MoveSpeed = 0;
        Stat8 = 0;
    }

    public void CopyFrom(UnitAttrib other)
    {
        MaxHp = other.MaxHp;
        MaxSp = other.MaxSp;
        Stat2 = other.Stat2;
        Attack = other.Attack;
        Defence = other.Defence;
        Critical = other.Critical;
        Stat6 = other.Stat6;
        MoveSpeed = other.MoveSpeed;
        Stat8 = other.Stat8;
    }

    public bool IsZero()
    {
        return MaxHp == 0 && MaxSp == 0 && Stat2 == 0 && Attack == 0 && Defence == 0 && Critical == 0
            && Stat6 == 0 && MoveSpeed == 0 && Stat8 == 0;
    }

    public static int ApplyModifier(int value, int flat, int percent, int minimum)
    {
        int v = Math.Max(value + flat, minimum);
        v = v * (percent + 100) / 100;
        return Math.Max(v, minimum);
    }

    // Kind 1 adds the flat/percent pair at firstSlot, kind 2 the pair after it; other kinds add nothing.
    internal static void AddKindSlots(int[] m, int kind, int firstSlot, ref int flat, ref int percent)
    {
        if (kind != 1 && kind != 2)
            return;
        int slot = firstSlot + (kind - 1) * 2;
        flat += m[slot];
        percent += m[slot + 1];
    }

    public static void ApplyModifiers(UnitAttrib result, UnitAttrib b, int[] m, int attackKind, int defenceKind)
    {
        result.MaxHp = ApplyModifier(b.MaxHp, m[0], m[1], 1);
        result.MaxSp = ApplyModifier(b.MaxSp, m[2], m[3], 0);
        result.Stat2 = ApplyModifier(b.Stat2, m[4], m[5], 0);
        int attackFlat = m[6] + (m[42] + m[43]) / 2;
        int attackPercent = m[7];
        AddKindSlots(m, attackKind, AttackKindSlots, ref attackFlat, ref attackPercent);
        result.Attack = ApplyModifier(b.Attack, attackFlat, attackPercent, 0);
        int defenceFlat = m[8];
        int defencePercent = m[9];
        AddKindSlots(m, defenceKind, DefenceKindSlots, ref defenceFlat, ref defencePercent);
        result.Defence = ApplyModifier(b.Defence, defenceFlat, defencePercent, 0);
        result.Critical = ApplyModifier(b.Critical, m[18], m[19], 0);
        result.Stat6 = ApplyModifier(b.Stat6, m[20], m[21], 0);
        result.MoveSpeed = ApplyModifier(b.MoveSpeed, m[22], m[23], 0);
        result.Stat8 = ApplyModifier(b.Stat8, m[24], m[25], 0);
    }

    public static void ComputeAtLevel(UnitAttrib result, UnitAttrib a, UnitAttrib b, int level, int grade, UnitAttrib c)
    {
        int k = GradeFactors[grade];
        int L = level;
        result.MaxHp = k * (a.MaxHp + b.MaxHp * L) / 20 + c.MaxHp;
        result.MaxSp = a.MaxSp + L * b.MaxSp + c.MaxSp;
        result.Stat2 = k * (a.Stat2 + b.Stat2 * L) / 20 + c.Stat2;
        result.Attack = k * (a.Attack + b.Attack * L / 10) / 20 + c.Attack;
        result.Defence = k * (a.Defence + b.Defence * L / 10) / 20 + c.Defence;
        result.Critical = a.Critical;
        result.Stat6 = a.Stat6;
        result.MoveSpeed = a.MoveSpeed;
        result.Stat8 = a.Stat8 + b.Stat8 * L / 10 + c.Stat8;
    }

    public static void ComputeFromPrimary(UnitAttrib result, CharPrimaryAttrib p, UnitAttrib a, int level, int grade)
    {
        int k = GradeFactors[grade];
        int p0 = p.Get(0), p1 = p.Get(1), p2 = p.Get(2), p3 = p.Get(3);
        result.MaxHp = a.MaxHp + k * p1 * 25 / 20;
        result.MaxSp = a.MaxSp;
        result.Stat2 = a.Stat2 + k * (p3 * 50 + p1 * 10) / 20;
        result.Attack = a.Attack + k * p0 * 4 / 20;
        result.Defence = a.Defence + k * p1 * 4 / 20;
        result.Critical = a.Critical + (k * p2 * 20 / 20) / 100;
        result.Stat6 = a.Stat6;
        result.MoveSpeed = a.MoveSpeed;
        result.Stat8 = a.Stat8 + k * p2 * 2 / 20;
    }
}
