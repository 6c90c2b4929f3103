using System;
using System.Collections.Generic;
using VornaTest;

[TestFixture]
public class UnitAttribTests
{
    static int[] Slots(params int[] slotValuePairs)
    {
        int[] m = new int[44];
        for (int i = 0; i < slotValuePairs.Length; i += 2)
            m[slotValuePairs[i]] = slotValuePairs[i + 1];
        return m;
    }

    static UnitAttrib Attrib(int maxHp, int maxSp, int stat2, int attack, int defence, int critical, int stat6, int moveSpeed, int stat8)
    {
        UnitAttrib a = new UnitAttrib();
        a.MaxHp = maxHp;
        a.MaxSp = maxSp;
        a.Stat2 = stat2;
        a.Attack = attack;
        a.Defence = defence;
        a.Critical = critical;
        a.Stat6 = stat6;
        a.MoveSpeed = moveSpeed;
        a.Stat8 = stat8;
        return a;
    }

    static int[] Fields(UnitAttrib a)
    {
        return new[] { a.MaxHp, a.MaxSp, a.Stat2, a.Attack, a.Defence, a.Critical, a.Stat6, a.MoveSpeed, a.Stat8 };
    }

    static int GradeOfFactor(int factor)
    {
        int grade = Array.IndexOf(UnitAttrib.GradeFactors, factor);
        Assert.IsTrue(grade >= 0, "no grade has the factor " + factor);
        return grade;
    }

    [Test]
    public void ApplyModifierClampsBeforeAndAfterThePercentAndTruncatesTowardZero()
    {
        int[][] cases =
        {
            // value, flat, percent, minimum, expected
            new[] { 10, 0, 0, 1, 10 },
            new[] { 0, 0, 0, 1, 1 },
            new[] { 10, -20, 0, 0, 0 },
            new[] { 10, 5, 50, 0, 22 },
            new[] { 10, 0, -150, 0, 0 },
            new[] { -7, 0, 50, -100, -10 },
            new[] { -7, 0, -50, -100, -3 },
            new[] { -500, 0, 0, -100, -100 },
        };
        foreach (int[] c in cases)
            Assert.AreEqual(c[4], UnitAttrib.ApplyModifier(c[0], c[1], c[2], c[3]),
                "ApplyModifier(" + c[0] + ", " + c[1] + ", " + c[2] + ", " + c[3] + ")");
    }

    [Test]
    public void MaxHpNeverEndsBelowOneWhateverTheModifiers()
    {
        UnitAttrib result = new UnitAttrib();
        foreach (int[] m in new[] { Slots(0, -1000), Slots(1, -100), Slots(0, -60, 1, -50), Slots(1, -250) })
        {
            UnitAttrib.ApplyModifiers(result, Attrib(50, 0, 0, 0, 0, 0, 0, 0, 0), m, 0, 0);
            Assert.AreEqual(1, result.MaxHp, "flat " + m[0] + ", percent " + m[1]);
        }
        UnitAttrib.ApplyModifiers(result, Attrib(0, 0, 0, 0, 0, 0, 0, 0, 0), new int[44], 0, 0);
        Assert.AreEqual(1, result.MaxHp, "a zero base");
    }

    [Test]
    public void EachFieldTakesItsOwnSlotPair()
    {
        UnitAttrib b = Attrib(100, 200, 300, 40, 50, 6, 70, 80, 90);
        int[] m = Slots(0, 1, 1, 10, 2, 2, 3, 20, 4, 3, 5, 30, 6, 4, 7, 40, 8, 5, 9, 50,
                        18, 6, 19, 60, 20, 7, 21, 70, 22, 8, 23, 80, 24, 9, 25, 90);
        UnitAttrib result = new UnitAttrib();
        UnitAttrib.ApplyModifiers(result, b, m, 0, 0);
        Assert.AreEqual(new[] { 111, 242, 393, 61, 82, 19, 130, 158, 188 }, Fields(result));
        Assert.AreEqual(new[] { 100, 200, 300, 40, 50, 6, 70, 80, 90 }, Fields(b), "the base is left alone");
    }

    [Test]
    public void TheSpreadIsHalvedForTheDisplayAndSplitForTheHit()
    {
        UnitAttrib b = Attrib(10, 0, 0, 10, 0, 0, 0, 0, 0);
        int[] m = Slots(42, 3, 43, 8);
        UnitAttrib shown = new UnitAttrib();
        UnitAttrib.ApplyModifiers(shown, b, m, 0, 0);
        Assert.AreEqual(15, shown.Attack, "displayed attack +5 (11 / 2)");
        HitStats hit = new HitStats();
        HitStats.Compute(hit, b, m, 0, 0);
        Assert.AreEqual(13, hit.AttackLow);
        Assert.AreEqual(18, hit.AttackHigh);
    }

    [Test]
    public void KindsOneAndTwoAddTheirExtraSlotsAndAnyOtherKindBehavesLikeZero()
    {
        UnitAttrib b = Attrib(1, 0, 0, 100, 100, 0, 0, 0, 0);
        int[] m = Slots(10, 10, 11, 50, 12, 20, 13, 100, 14, 1, 15, 10, 16, 2, 17, 20);
        int[][] cases =
        {
            // attack kind, defence kind, attack, defence
            new[] { 0, 0, 100, 100 },
            new[] { 1, 1, 165, 111 },
            new[] { 2, 2, 240, 122 },
            new[] { 3, 3, 100, 100 },
            new[] { -1, 7, 100, 100 },
            new[] { 1, 2, 165, 122 },
        };
        foreach (int[] c in cases)
        {
            UnitAttrib shown = new UnitAttrib();
            UnitAttrib.ApplyModifiers(shown, b, m, c[0], c[1]);
            Assert.AreEqual(c[2], shown.Attack, "attack of kind " + c[0]);
            Assert.AreEqual(c[3], shown.Defence, "defence of kind " + c[1]);
            HitStats hit = new HitStats();
            HitStats.Compute(hit, b, m, c[0], c[1]);
            Assert.AreEqual(new[] { c[2], c[2], c[3] }, new[] { hit.AttackLow, hit.AttackHigh, hit.Defence }, "hit of kinds " + c[0] + ", " + c[1]);
        }
    }

    [Test]
    public void HitStatsCriticalTakesItsSlotsAndResetClearsAll()
    {
        HitStats hit = new HitStats();
        HitStats.Compute(hit, Attrib(1, 0, 0, 0, 0, 10, 0, 0, 0), Slots(18, 5, 19, 100), 1, 1);
        Assert.AreEqual(30, hit.Critical);
        HitStats copy = new HitStats();
        copy.CopyFrom(hit);
        Assert.AreEqual(30, copy.Critical);
        copy.Reset();
        Assert.AreEqual(new[] { 0, 0, 0, 0 }, new[] { copy.AttackLow, copy.AttackHigh, copy.Defence, copy.Critical });
    }

    [Test]
    public void ResetReadsOneHitPointAndIsNotZero()
    {
        UnitAttrib a = Attrib(9, 8, 7, 6, 5, 4, 3, 2, 1);
        a.Reset();
        Assert.AreEqual(new[] { 1, 0, 0, 0, 0, 0, 0, 0, 0 }, Fields(a));
        Assert.IsFalse(a.IsZero());
        Assert.IsTrue(new UnitAttrib().IsZero());
        UnitAttrib onlyLast = new UnitAttrib();
        onlyLast.Stat8 = -1;
        Assert.IsFalse(onlyLast.IsZero());
    }

    [Test]
    public void WriteThenReadNewGivesTheNineFieldsBackInOrder()
    {
        UnitAttrib a = Attrib(int.MaxValue, -1, 2, 3, 4, 5, 6, 7, int.MinValue);
        List<int> written = new List<int>();
        a.Write(written.Add);
        Assert.AreEqual(new[] { int.MaxValue, -1, 2, 3, 4, 5, 6, 7, int.MinValue }, written.ToArray(), "save order");
        IEnumerator<int> reader = written.GetEnumerator();
        UnitAttrib back = UnitAttrib.ReadNew(() => { reader.MoveNext(); return reader.Current; });
        Assert.AreEqual(Fields(a), Fields(back));
        Assert.IsFalse(reader.MoveNext(), "nine values read, no more");
        UnitAttrib copy = new UnitAttrib();
        copy.CopyFrom(back);
        Assert.AreEqual(Fields(a), Fields(copy));
    }

    [Test]
    public void ComputeAtLevelGrowsAsWrittenWithProductsBeforeDivisions()
    {
        int unchanged = GradeOfFactor(20);
        UnitAttrib a = Attrib(100, 50, 30, 10, 9, 5, 6, 7, 8);
        UnitAttrib b = Attrib(15, 4, 3, 7, 13, 99, 99, 99, 6);
        UnitAttrib c = Attrib(1, 2, 3, 0, 5, 6, 7, 8, 9);
        UnitAttrib result = new UnitAttrib();
        UnitAttrib.ComputeAtLevel(result, a, b, 3, unchanged, c);
        // MaxHp 100 + 45 + 1; MaxSp 50 + 12 + 2; Stat2 30 + 9 + 3; Attack 10 + 21 / 10; Defence 9 + 39 / 10 + 5;
        // Critical, Stat6, MoveSpeed copied; Stat8 8 + 18 / 10 + 9.
        Assert.AreEqual(new[] { 146, 64, 42, 12, 17, 5, 6, 7, 18 }, Fields(result));
    }

    [Test]
    public void ComputeFromPrimaryWithZeroPrimariesAndFactorTwentyKeepsTheBase()
    {
        int unchanged = GradeOfFactor(20);
        UnitAttrib a = Attrib(100, 50, 30, 10, 9, 5, 6, 7, 8);
        UnitAttrib result = new UnitAttrib();
        UnitAttrib.ComputeFromPrimary(result, new CharPrimaryAttrib(), a, 12, unchanged);
        Assert.AreEqual(Fields(a), Fields(result));
        CharPrimaryAttrib p = new CharPrimaryAttrib();
        p.Attrib0 = 3;
        p.Attrib1 = 2;
        p.Attrib2 = 7;
        p.Attrib3 = 1;
        UnitAttrib.ComputeFromPrimary(result, p, a, 12, unchanged);
        // MaxHp + 2 * 25; Stat2 + (50 + 20); Attack + 12; Defence + 8; Critical + 140 / 100; Stat8 + 14.
        Assert.AreEqual(new[] { 150, 50, 100, 22, 17, 6, 6, 7, 22 }, Fields(result));
    }

    [Test]
    public void TheStaticTablesCoverEverySlotAndGrade()
    {
        Assert.AreEqual(44, UnitAttrib.KindFlags.Length);
        Assert.AreEqual(6, UnitAttrib.GradeFactors.Length);
        Assert.AreEqual(6, UnitAttrib.TierFactors.Length);
        UnitAttrib result = new UnitAttrib();
        UnitAttrib a = Attrib(100, 0, 0, 100, 100, 0, 0, 0, 0);
        for (int grade = 0; grade < 6; grade++)
        {
            UnitAttrib.ComputeAtLevel(result, a, new UnitAttrib(), 0, grade, new UnitAttrib());
            Assert.IsTrue(result.MaxHp > 0, "grade " + grade);
        }
    }
}
