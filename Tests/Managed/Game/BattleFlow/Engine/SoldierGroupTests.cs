using System.Collections.Generic;
using VornaEngine;
using VornaTest;
using Random = VornaEngine.Random;

[TestFixture]
public class SoldierGroupTests
{
    class AttackCase
    {
        public string Name;
        public int Seed = 1;
        public int Low = 100, High = 100, Critical;
        public int Defence = 50;
        public int[] TargetBonus;
        public int[] OwnBonus;
        public int TargetTroops = 100000;
        public int OwnTroops = -1;
        public int Expected;
    }

    static int[] Table(int[] pairs)
    {
        int[] t = new int[44];
        for (int i = 0; i < pairs.Length; i += 2)
            t[pairs[i]] = pairs[i + 1];
        return t;
    }

    [Test]
    public void AttacksRollTheirDamageFromTheSharedGenerator()
    {
        AttackCase[] cases =
        {
            new AttackCase { Name = "plain", Expected = 195 },
            new AttackCase { Name = "critical on seed 6", Seed = 6, Expected = 0x2000186 },
            new AttackCase { Name = "defence above twice the roll", Defence = 1000, Expected = 1 },
            new AttackCase { Name = "reduction 100", TargetBonus = new[] { 33, 100 }, Expected = 1 },
            new AttackCase { Name = "reduction 20", TargetBonus = new[] { 33, 20 }, Expected = 156 },
            new AttackCase { Name = "a half rounds to even", Defence = 7, OwnTroops = 500, TargetBonus = new[] { 33, 50 }, Expected = 96 },
            new AttackCase { Name = "attack bonus 100", OwnBonus = new[] { 30, 100 }, Expected = 390 },
            new AttackCase { Name = "attack bonus -200", OwnBonus = new[] { 30, -200 }, Expected = 1 },
            new AttackCase { Name = "high below low uses low", Low = 100, High = 10, Expected = 195 },
            new AttackCase { Name = "half troops", OwnTroops = 500, Expected = 150 },
            new AttackCase { Name = "critical above 80 stays a chance", Seed = 1, Critical = 500, Expected = 0x2000186 },
            new AttackCase { Name = "lethal", TargetTroops = 195, Expected = 195 | 0x8000000 },
        };
        foreach (AttackCase c in cases)
        {
            SoldierGroup a = Squads.Make("A", Squads.Stats(1000, c.Low, c.High, 0, c.Critical, 100));
            SoldierGroup t = Squads.Make("T", Squads.Stats(c.TargetTroops, 0, 0, c.Defence, 0, 100), true);
            if (c.OwnBonus != null)
                a.SetBonusTable(Table(c.OwnBonus));
            if (c.TargetBonus != null)
                t.SetBonusTable(Table(c.TargetBonus));
            // The bonus table makes the stats stale; fixed stats come back as the battle set-up gives them.
            a.SetStats(Squads.Stats(1000, c.Low, c.High, 0, c.Critical, 100));
            t.SetStats(Squads.Stats(c.TargetTroops, 0, 0, c.Defence, 0, 100));
            if (c.OwnTroops >= 0)
                a.Troops = c.OwnTroops;
            Random.seed = c.Seed;
            int extra;
            int result = a.Attack(t, out extra);
            Assert.AreEqual(c.Expected, result, c.Name);
            Assert.AreEqual(0, extra, c.Name + ": the attacker's part");
            Assert.AreEqual(System.Math.Max(c.TargetTroops - (result & 0xFFFFFF), 0), t.Troops, c.Name + ": target troops");
            Assert.AreEqual((result & SoldierGroup.DestroyedFlag) != 0, t.Defeated, c.Name + ": defeated");
            Squads.Destroy(a, t);
        }
    }

    [Test]
    public void TheCriticalRollFollowsTheFloatRollAndRandomSeedOneMissesAtZero()
    {
        // Seed 6 draws a critical at the minimum chance 1, so the integer roll is 0 there.
        SoldierGroup a = Squads.Make("A", Squads.Stats(1000, 100, 100, 0, 0, 100));
        SoldierGroup t = Squads.Make("T", Squads.Stats(100000, 0, 0, 50, 0, 100), true);
        Random.seed = 6;
        Random.Range(100.0f, 100.0f);
        int roll = Random.Range(0, 100);
        Assert.AreEqual(0, roll, "the draw order: one float word, then the integer");
        int extra;
        Random.seed = 6;
        Assert.AreEqual(0x2000186, a.Attack(t, out extra));
        Squads.Destroy(a, t);
    }

    [Test]
    public void DefeatedSquadsNeitherAttackNorTakeDamageAndDrawNothing()
    {
        SoldierGroup a = Squads.Make("A", Squads.Stats(1000, 100, 100, 0, 0, 100));
        SoldierGroup t = Squads.Make("T", Squads.Stats(1000, 0, 0, 0, 0, 100), true);
        Random.seed = 1;
        float first = Random.value;
        t.Defeat(a);
        Assert.AreEqual(0, t.Troops);
        int extra;
        Random.seed = 1;
        Assert.AreEqual(0, a.Attack(t, out extra), "a defeated target");
        Assert.AreEqual(0, t.Attack(a, out extra), "a defeated attacker");
        Assert.AreEqual(first, Random.value, "no draw was made");
        t.TakeDamage(a, 10);
        Assert.AreEqual(0, t.Troops);
        Assert.AreEqual(1000, a.Troops);
        a.TakeDamage(t, 999);
        Assert.AreEqual(1, a.Troops);
        Assert.IsFalse(a.Defeated);
        a.TakeDamage(t, 1);
        Assert.IsTrue(a.Defeated);
        Squads.Destroy(a, t);
    }

    [Test]
    public void VisibleFiguresThinOutWithTheTroopShare()
    {
        var cases = new[] {
            new { Troops = 20, Expected = 9 }, new { Troops = 16, Expected = 9 },
            new { Troops = 15, Expected = 6 }, new { Troops = 10, Expected = 6 },
            new { Troops = 5, Expected = 5 }, new { Troops = 4, Expected = 4 },
            new { Troops = 1, Expected = 4 }, new { Troops = 0, Expected = 0 },
        };
        SoldierGroup g = Squads.Make("G", Squads.Stats(20, 0, 0, 0, 0, 0));
        foreach (var c in cases)
        {
            g.Troops = c.Troops;
            Assert.AreEqual(c.Expected, g.VisibleFigureCount, c.Troops + " of 20");
        }
        g.SetStats(Squads.Stats(1000, 0, 0, 0, 0, 0));
        int[] troops = { 1000, 750, 250, 200, 0 };
        int[] figures = { 9, 6, 5, 4, 0 };
        for (int i = 0; i < troops.Length; i++)
        {
            g.Troops = troops[i];
            Assert.AreEqual(figures[i], g.VisibleFigureCount, troops[i] + " of 1000");
        }
        Squads.Destroy(g);
    }

    [Test]
    public void FormationSlotsStandInThreeColumnsTwoUnitsApart()
    {
        Assert.AreEqual(new Vector3(0, 0, 0), SoldierGroup.SlotPosition(0, 0));
        Assert.AreEqual(new Vector3(-3.5f, 0, 0), SoldierGroup.SlotPosition(0, 1));
        Assert.AreEqual(new Vector3(3.5f, 0, -4), SoldierGroup.SlotPosition(2, 2));
    }

    [Test]
    public void InitiativeIsSpeedThenLeftThenSlotAndTargetsAreFarThenStrong()
    {
        SoldierGroup fastRight = Squads.Make("fr", Squads.Stats(100, 0, 0, 0, 0, 200), true, 2);
        SoldierGroup left1 = Squads.Make("l1", Squads.Stats(100, 0, 0, 0, 0, 100), false, 1);
        SoldierGroup left0 = Squads.Make("l0", Squads.Stats(100, 0, 0, 0, 0, 100), false, 0);
        SoldierGroup right0 = Squads.Make("r0", Squads.Stats(100, 0, 0, 0, 0, 100), true, 0);
        List<SoldierGroup> order = new List<SoldierGroup> { right0, left1, fastRight, left0 };
        order.Sort(SoldierGroup.CompareInitiative);
        Assert.AreEqual(new[] { "fr", "l0", "l1", "r0" }, order.ConvertAll(g => g.CommanderId).ToArray());

        SoldierGroup attacker = Squads.Make("a", Squads.Stats(100, 0, 0, 0, 0, 100), true, 0);
        SoldierGroup near = Squads.Make("n", Squads.Stats(100, 0, 0, 0, 0, 100), false, 0);
        SoldierGroup far = Squads.Make("f", Squads.Stats(100, 0, 0, 0, 0, 100), false, 2);
        SoldierGroup farStrong = Squads.Make("fs", Squads.Stats(200, 0, 0, 0, 0, 100), false, 2);
        Assert.IsTrue(attacker.CompareTargetPreference(far, near) > 0, "farther first");
        Assert.IsTrue(attacker.CompareTargetPreference(near, far) < 0);
        Assert.IsTrue(attacker.CompareTargetPreference(farStrong, far) > 0, "then more troops");
        Assert.AreEqual(0, attacker.CompareTargetPreference(far, far));
        Squads.Destroy(fastRight, left1, left0, right0, attacker, near, far, farStrong);
    }

    [Test]
    public void NewStatsClampTheTroopsOnlyInBattle()
    {
        SoldierGroup g = new GameObject("G").AddComponent<SoldierGroup>();
        Assert.AreEqual(1, g.Troops);
        Assert.AreEqual(1, g.Stats.maxTroops, "no character: the reset values");
        g.Troops = 5000;
        g.SetStats(Squads.Stats(100, 0, 0, 0, 0, 0));
        Assert.AreEqual(5000, g.Troops, "not in battle yet");
        g.StartBattle();
        Assert.AreEqual(100, g.Troops);
        g.SetStats(Squads.Stats(40, 0, 0, 0, 0, 0));
        Assert.AreEqual(40, g.Troops);
        Squads.Destroy(g);
    }
}
