using VornaEngine;
using VornaTest;

[TestFixture]
public class PartySetupMathTests
{
    static readonly Vector3 P0 = new Vector3(-80, 10, 0);
    static readonly Vector3 P2 = new Vector3(80, 10, 0);

    static float Share(Vector3 p)
    {
        return (p.x - P0.x) / (P2.x - P0.x);
    }

    [Test]
    public void PlacedSlotsCentreOnTheMidpoint()
    {
        object[][] cases =
        {
            new object[] { 5, 3, new[] { 0.125f, 0.5f, 0.875f }, "three of five" },
            new object[] { 3, 3, new[] { 0f, 0.5f, 1f }, "three of three stay" },
            new object[] { 3, 1, new[] { 0.5f }, "one in the middle" },
            new object[] { 5, 1, new[] { 0.5f }, "one of five in the middle" },
            new object[] { 4, 2, new[] { 2f / 9, 7f / 9 }, "two of four" },
        };
        foreach (object[] c in cases)
        {
            int n = (int)c[0], m = (int)c[1];
            float[] expected = (float[])c[2];
            for (int j = 0; j < m; j++)
            {
                Vector3 p = PartySetupMath.SlotPosition(P0, P2, n, m, j);
                Assert.IsTrue(System.Math.Abs(expected[j] - Share(p)) < 0.0001f, c[3] + ": slot " + j + " at " + Share(p));
                Assert.AreEqual(10f, p.y, c[3] + ": height kept");
            }
        }
        Assert.AreEqual(125f, PartySetupMath.SlotCoordinate(100, 300, 5, 3, 0), "a rectangle's x by the same rule");
    }

    [Test]
    public void BonusListsFollowLevelsAndStages()
    {
        Assert.AreEqual(0, PartySetupMath.PartyBonuses(0).Length, "no bonus at level 0");
        Assert.AreEqual(0, PartySetupMath.PartyBonuses(-3).Length, "nor below");
        AttribBonusData[] party = PartySetupMath.PartyBonuses(2);
        Assert.AreEqual(2, party.Length, "two entries");
        Assert.AreEqual(6, party[0].index);
        Assert.AreEqual(25, party[0].amount, "15 × 2 − 5");
        Assert.AreEqual(8, party[1].index);
        Assert.AreEqual(10, party[1].amount, "10 × 2 − 10");

        object[][] allies =
        {
            new object[] { 30, 25, 100, "five levels below the stage" },
            new object[] { 10, 25, 0, "above the stage" },
            new object[] { 60, 5, 400, "at most twenty levels" },
        };
        foreach (object[] c in allies)
        {
            AttribBonusData[] ally = PartySetupMath.AllyBonuses((int)c[0], (int)c[1]);
            Assert.AreEqual(3, ally.Length, (string)c[3]);
            Assert.AreEqual(0, ally[0].index, (string)c[3]);
            Assert.AreEqual((int)c[2], ally[0].amount, (string)c[3]);
            Assert.AreEqual(1, ally[1].index);
            Assert.AreEqual(400, ally[1].amount);
            Assert.AreEqual(37, ally[2].index);
            Assert.AreEqual(400, ally[2].amount);
        }
    }
}
