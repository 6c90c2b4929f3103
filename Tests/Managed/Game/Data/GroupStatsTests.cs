using System;
using VornaTest;

[TestFixture]
public class GroupStatsTests
{
    static int GradeOfFactor(int factor)
    {
        int grade = Array.IndexOf(UnitAttrib.GradeFactors, factor);
        Assert.IsTrue(grade >= 0, "no grade has the factor " + factor);
        return grade;
    }

    static CharPrimaryAttrib Primary(int p1, int p2, int p3, int p4)
    {
        return new CharPrimaryAttrib { Attrib0 = p1, Attrib1 = p2, Attrib2 = p3, Attrib3 = p4 };
    }

    static int[] Values(GroupStats s)
    {
        return new[] { s.maxTroops, s.attackLow, s.attackHigh, s.defence, s.critical, s.speed };
    }

    static GroupStats Make(params int[] v)
    {
        return new GroupStats { maxTroops = v[0], attackLow = v[1], attackHigh = v[2], defence = v[3], critical = v[4], speed = v[5] };
    }

    [Test]
    public void ANewRecordIsZeroAndResetLeavesOneTroop()
    {
        GroupStats s = new GroupStats();
        Assert.AreEqual(new[] { 0, 0, 0, 0, 0, 0 }, Values(s));
        s.CopyFrom(Make(5, 6, 7, 8, 9, 10));
        Assert.AreEqual(new[] { 5, 6, 7, 8, 9, 10 }, Values(s));
        s.Reset();
        Assert.AreEqual(new[] { 1, 0, 0, 0, 0, 0 }, Values(s));
    }

    [Test]
    public void BaseValuesFormEachProductBeforeDividing()
    {
        var cases = new[] {
            new { Name = "all zero", P = Primary(0, 0, 0, 0), Level = 1, Factor = 20, Expected = new[] { 1000, 0, 0, 0, 0, 100 } },
            new { Name = "factor 20", P = Primary(10, 20, 30, 40), Level = 20, Factor = 20, Expected = new[] { 3200, 500, 500, 160, 6, 160 } },
            new { Name = "factor 30", P = Primary(10, 20, 30, 40), Level = 20, Factor = 30, Expected = new[] { 4300, 750, 750, 240, 9, 190 } },
            // 10 x 30 / 20 = 15, not 10 x (30 / 20) = 10; 2 x 30 / 20 = 3, not 2.
            new { Name = "small values", P = Primary(0, 1, 1, 0), Level = 0, Factor = 30, Expected = new[] { 1015, 3, 3, 3, 0, 103 } },
            new { Name = "critical over the level", P = Primary(0, 0, 40, 0), Level = 0, Factor = 20, Expected = new[] { 1000, 80, 80, 0, 10, 180 } },
        };
        foreach (var c in cases)
        {
            GroupStats s = new GroupStats();
            s.ComputeBase(c.P, c.Level, GradeOfFactor(c.Factor));
            Assert.AreEqual(c.Expected, Values(s), c.Name);
        }
    }

    [Test]
    public void OneBonusIsFlatThenPercentAndNeverBelowItsMinimum()
    {
        var cases = new[] {
            new { Value = 100, Flat = 10, Percent = 50, Min = 0, Expected = 165 },
            new { Value = 7, Flat = 0, Percent = 50, Min = 0, Expected = 10 },
            new { Value = 100, Flat = -150, Percent = 0, Min = 1, Expected = 1 },
            new { Value = 100, Flat = -150, Percent = 100, Min = 1, Expected = 2 },
            new { Value = 100, Flat = 0, Percent = -100, Min = 0, Expected = 0 },
            new { Value = 100, Flat = 0, Percent = -150, Min = 1, Expected = 1 },
            new { Value = 0, Flat = 0, Percent = 0, Min = 1, Expected = 1 },
        };
        foreach (var c in cases)
            Assert.AreEqual(c.Expected, GroupStats.ApplyBonus(c.Value, c.Flat, c.Percent, c.Min),
                            string.Format("{0} {1:+0;-0} {2}% min {3}", c.Value, c.Flat, c.Percent, c.Min));
    }

    [Test]
    public void TheBonusTableAdjustsEachValueFromItsOwnEntries()
    {
        int[] b = new int[44];
        b[4] = 50; b[5] = 10;
        b[6] = 10; b[7] = 100; b[42] = 5; b[43] = 20;
        b[8] = -200; b[9] = 50;
        b[18] = 1;
        b[25] = -50;
        b[30] = 500; b[33] = 500; b[20] = 99; b[22] = 99;
        GroupStats base100 = Make(100, 100, 100, 100, 100, 100);
        GroupStats s = new GroupStats();
        s.ApplyBonuses(base100, b);
        Assert.AreEqual(new[] { 165, 230, 260, 0, 101, 50 }, Values(s));
        Assert.AreEqual(new[] { 100, 100, 100, 100, 100, 100 }, Values(base100), "the base is left alone");
    }

    [Test]
    public void AnEmptyTableKeepsTheBaseAndTroopsStayAtLeastOne()
    {
        GroupStats s = new GroupStats();
        s.ApplyBonuses(Make(0, 3, 9, 4, 5, 6), new int[44]);
        Assert.AreEqual(new[] { 1, 3, 9, 4, 5, 6 }, Values(s));
    }
}
