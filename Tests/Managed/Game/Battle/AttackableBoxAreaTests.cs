using VornaEngine;
using VornaTest;

[TestFixture]
public class AttackableBoxAreaTests
{
    static readonly Vector3 Crate = new Vector3(1, 1, 1);
    static readonly Vector3 Box = new Vector3(0.5f, 1, 2);
    static readonly Vector3 NoBox = Vector3.zero;
    static readonly Vector3 Sector = new Vector3(89, 30, 4);

    // The attacker stands at from, in the box's frame, facing +z in its own frame towards rel.
    static bool In(Vector3 local, Vector3 rel, Vector3 box, Vector3 sector)
    {
        return AttackableBox.AreaTest(local, Crate, rel, 0.5f, 2, box, sector);
    }

    [Test]
    public void TheAttackBoxAndTheSectorReachTheCrateByItsSize()
    {
        object[][] cases =
        {
            new object[] { new Vector3(0, 0, -2), new Vector3(0, 0, 2), Box, Vector3.zero, true, "ahead within the box" },
            new object[] { new Vector3(0, 0, -4), new Vector3(0, 0, 4), Box, Vector3.zero, false, "beyond the box" },
            // The box ends 2 ahead; the reach of 0.5 and half the crate add 1.
            new object[] { new Vector3(0, 0, -3), new Vector3(0, 0, 3), Box, Vector3.zero, true, "box end plus reach and half the crate" },
            new object[] { new Vector3(0, 0, -3.1f), new Vector3(0, 0, 3.1f), Box, Vector3.zero, false, "just past that" },
            new object[] { new Vector3(0, 0, -4), new Vector3(0, 0, 4), NoBox, Sector, true, "in the sector's range" },
            new object[] { new Vector3(0, 0, -5.1f), new Vector3(0, 0, 5.1f), NoBox, Sector, false, "past range, reach and half the crate" },
            new object[] { new Vector3(0, 0, 3), new Vector3(0, 0, -3), NoBox, Sector, false, "behind" },
            new object[] { new Vector3(0, 0, 3), new Vector3(0, 0, -3), NoBox, new Vector3(89, 180, 4), true, "behind, no bearing limit" },
            new object[] { new Vector3(-3, 0, -3), new Vector3(3, 0, 3), NoBox, Sector, false, "45 degrees off a 30-degree sector" },
        };
        foreach (object[] c in cases)
            Assert.AreEqual((bool)c[4], In((Vector3)c[0], (Vector3)c[1], (Vector3)c[2], (Vector3)c[3]), (string)c[5]);
    }

    [Test]
    public void ABoxAsWideAsItIsLongMeasuresTheSameFromEverySide()
    {
        Vector3 wide = new Vector3(4, 1, 1);
        // Seen along x the crate reaches 2 towards the attacker; along z only 0.5.
        Assert.IsTrue(AttackableBox.AreaTest(new Vector3(-4, 0, 0), wide, new Vector3(0, 0, 4), 0.5f, 2, NoBox, new Vector3(89, 30, 2)), "long side towards the attacker");
        Assert.IsFalse(AttackableBox.AreaTest(new Vector3(0, 0, -4), wide, new Vector3(0, 0, 4), 0.5f, 2, NoBox, new Vector3(89, 30, 2)), "short side towards the attacker");
    }

    [Test]
    public void AnAttackerRightAboveTheCentreUsesHalfTheDepthAndWidth()
    {
        // d = 0: radii 0.5 × depth (toward) and 0.5 × width (across).
        Vector3 deep = new Vector3(1, 1, 3);
        Assert.IsTrue(AttackableBox.AreaTest(Vector3.zero, deep, new Vector3(0, 0, 3.9f), 0.5f, 2, NoBox, new Vector3(89, 30, 2)), "within range + reach + half the depth");
        Assert.IsFalse(AttackableBox.AreaTest(Vector3.zero, deep, new Vector3(0, 0, 4.1f), 0.5f, 2, NoBox, new Vector3(89, 30, 2)), "beyond");
    }

    [Test]
    public void TheElevationLimitBelowEightyNineBoundsTheHeight()
    {
        Vector3 high = new Vector3(0, 4, 3);
        Vector3 local = new Vector3(0, 0, -3);
        Assert.IsTrue(In(local, high, NoBox, new Vector3(89, 30, 4)), "no elevation limit");
        Assert.IsFalse(In(local, high, NoBox, new Vector3(10, 30, 4)), "ten degrees");
        Assert.IsTrue(In(local, high, NoBox, new Vector3(60, 30, 4)), "sixty degrees");
    }

    [Test]
    public void PickWeightedWalksTheEntriesInOrder()
    {
        WeightedEffect first = new WeightedEffect { weight = 1 };
        WeightedEffect second = new WeightedEffect { weight = 3 };
        WeightedEffect[] table = { first, second };
        int total = -1;
        for (int r = 0; r < 4; r++)
        {
            int roll = r;
            WeightedEffect pick = WeightedEffectTable.PickWeighted(table, (lo, hi) => { total = hi; return roll; });
            Assert.IsTrue(ReferenceEquals(r == 0 ? first : second, pick), "roll " + r);
        }
        Assert.AreEqual(4, total, "drawn below the sum of the weights");
        WeightedEffect[] none = { new WeightedEffect(), new WeightedEffect() };
        Assert.IsNull(WeightedEffectTable.PickWeighted(none, (lo, hi) => { Assert.Fail("no draw without weight"); return 0; }), "all weights 0");
        Assert.IsNull(WeightedEffectTable.PickWeighted(null, (lo, hi) => 0), "no table");
    }
}
