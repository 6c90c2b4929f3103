using System;
using System.Collections.Generic;
using VornaTest;

[TestFixture]
public class InputMapTextTests
{
    static string Entry(string name, string engineName)
    {
        return name + GameDataConstants.InputPairSeparator + engineName + GameDataConstants.InputEntrySeparator;
    }

    [Test]
    public void EntriesAreReadUpToTheFirstMissingOrLeadingPairSeparator()
    {
        string pair = GameDataConstants.InputPairSeparator;
        var cases = new[]
        {
            new { text = "", expect = "" },
            new { text = Entry("Fire", "Jump") + Entry("Up", "Vertical"), expect = "Fire=Jump,Up=Vertical" },
            new { text = pair + "x" + Entry("Fire", "Jump"), expect = "" },
            new { text = Entry("Fire", "Jump") + pair + "y", expect = "Fire=Jump" },
            new { text = "Fire" + pair + "Jump", expect = "Fire=Jump" },
            new { text = Entry("Fire", "") + "no separator", expect = "Fire=" },
            new { text = Entry("Fire", "Jump") + "Up", expect = "Fire=Jump" },
        };
        foreach (var c in cases)
        {
            List<string> got = new List<string>();
            foreach (KeyValuePair<string, string> e in InputMapText.Parse(c.text))
                got.Add(e.Key + "=" + e.Value);
            Assert.AreEqual(c.expect, string.Join(",", got.ToArray()), c.text);
        }
    }

    [Test]
    public void ARepeatedNameIsAnErrorAndAFormattedMapReadsBack()
    {
        bool raised = false;
        try { InputMapText.Parse(Entry("Fire", "Jump") + Entry("Fire", "Cancel")); }
        catch (ArgumentException) { raised = true; }
        Assert.IsTrue(raised);
        Dictionary<string, string> map = new Dictionary<string, string> { { "A", "B" }, { "Fire 1", "" } };
        Dictionary<string, string> back = InputMapText.Parse(InputMapText.Format(map));
        Assert.AreEqual(2, back.Count);
        Assert.AreEqual("B", back["A"]);
        Assert.AreEqual("", back["Fire 1"]);
    }
}
