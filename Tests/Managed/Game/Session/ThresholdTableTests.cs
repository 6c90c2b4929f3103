using VornaTest;

[TestFixture]
public class ThresholdTableTests
{
    static ThresholdEntry Entry(int threshold, string animation)
    {
        ThresholdEntry e = new ThresholdEntry();
        e.Threshold = threshold;
        e.FirstAnimation = animation;
        return e;
    }

    [Test]
    public void TheFirstEntryWithinTheDistanceBelowTheMaximumIsChosen()
    {
        ThresholdEntry[] entries = { Entry(8, "Down"), Entry(4, "Stagger"), Entry(0, "Flinch") };
        object[][] cases =
        {
            new object[] { 1, "Down" },
            new object[] { 2, "Down" },
            new object[] { 3, "Stagger" },
            new object[] { 6, "Stagger" },
            new object[] { 7, "Flinch" },
            new object[] { 10, "Flinch" },
        };
        foreach (object[] c in cases)
            Assert.AreEqual((string)c[1], ThresholdTable.Select(entries, 10, (int)c[0]).FirstAnimation, "value " + c[0]);
        Assert.IsNull(ThresholdTable.Select(entries, 10, 11), "beyond the maximum none fits");
        Assert.IsNull(ThresholdTable.Select(entries, int.MinValue, 5), "no overflow below the smallest maximum");
    }

    [Test]
    public void ZeroOrLessGivesTheFirstEntryWhateverItsThreshold()
    {
        ThresholdEntry[] entries = { Entry(50, "Down"), Entry(0, "Flinch") };
        Assert.AreEqual("Down", ThresholdTable.Select(entries, 1, 0).FirstAnimation);
        Assert.AreEqual("Down", ThresholdTable.Select(entries, 1, -3).FirstAnimation);
        Assert.IsNull(ThresholdTable.Select(new ThresholdEntry[0], 1, 0));
        Assert.IsNull(ThresholdTable.Select(null, 1, 0));
    }

    [Test]
    public void AnEntryStartsWithItsDefaultsAndCopiesMemberWise()
    {
        ThresholdEntry e = new ThresholdEntry();
        Assert.AreEqual(1, e.Threshold);
        Assert.AreEqual(0.3f, e.MinTime);
        Assert.IsFalse(string.IsNullOrEmpty(e.FirstAnimation));
        e.Priority = 3;
        e.KnockDown = true;
        ThresholdEntry copy = e.Copy();
        Assert.IsTrue(copy != e);
        Assert.AreEqual(3, copy.Priority);
        Assert.IsTrue(copy.KnockDown);
        copy.Priority = 4;
        Assert.AreEqual(3, e.Priority);
    }
}
