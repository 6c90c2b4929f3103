using VornaEngine;
using VornaTest;

[TestFixture]
public class UnitAreaTests
{
    static readonly Vector3 Box = new Vector3(1, 1, 3);
    static readonly Vector3 Sector = new Vector3(89, 30, 4);
    static readonly Vector3 NoArea = Vector3.zero;

    static bool In(Vector3 local, Vector3 box, Vector3 sector)
    {
        return Unit.AreaTest(local, 0.5f, 2, 0.5f, 2, box, sector);
    }

    [Test]
    public void TheBoxReachesAheadAndTheSectorFarther()
    {
        object[][] cases =
        {
            new object[] { new Vector3(0, 0, 2.5f), Box, NoArea, true, "ahead, box alone" },
            new object[] { new Vector3(0, 0, 4.5f), Box, NoArea, false, "beyond the box" },
            new object[] { new Vector3(0, 0, 4.5f), NoArea, Sector, true, "beyond the box, in the sector" },
            new object[] { new Vector3(0, 0, 4.5f), Box, Sector, true, "beyond the box, both" },
            new object[] { new Vector3(0, 0, -2), Box, Sector, false, "behind" },
            new object[] { new Vector3(0, 0, -2), Box, new Vector3(89, 180, 4), true, "behind, no angle limit" },
            new object[] { new Vector3(0, 0, 5.1f), Box, Sector, false, "out of range" },
            new object[] { new Vector3(0, 3.5f, 2), Box, NoArea, false, "above the box" },
        };
        foreach (object[] c in cases)
            Assert.AreEqual((bool)c[3], In((Vector3)c[0], (Vector3)c[1], (Vector3)c[2]), (string)c[4]);
    }

    [Test]
    public void AnElevationLimitBelowEightyNineBoundsTheHeight()
    {
        Vector3 high = new Vector3(0, 3, 3.5f);
        Assert.IsTrue(In(high, NoArea, new Vector3(89, 30, 4)), "no height limit");
        Assert.IsFalse(In(high, NoArea, new Vector3(10, 30, 4)), "ten degrees");
        Assert.IsTrue(In(high, NoArea, new Vector3(45, 30, 4)), "forty-five degrees");
    }
}
