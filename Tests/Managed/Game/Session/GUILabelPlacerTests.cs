using System;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUILabelPlacerTests
{
    // Ten pixels a character, as a fixed-width font would measure.
    static float Measure(string s)
    {
        return s.Length * 10;
    }

    static string Fit(string text, float width, int lines)
    {
        return GUILabelPlacer.Fit(text, width, lines, Measure);
    }

    [Test]
    public void TheDesignSpaceFitsTheScreenCentredOnItsLongSide()
    {
        object[][] cases =
        {
            new object[] { 1280, 720, 1.125f, 100f, 0f },
            new object[] { 1136, 640, 1f, 88f, 0f },
            new object[] { 960, 640, 1f, 0f, 0f },
            new object[] { 1024, 768, 1024f / 960, 0f, (768 - 640 * (1024f / 960)) / 2 },
        };
        foreach (object[] c in cases)
        {
            float s;
            Vector2 offset;
            GUILabelPlacer.FitToScreen((int)c[0], (int)c[1], out s, out offset);
            string name = c[0] + "x" + c[1];
            Assert.IsTrue(Math.Abs(s - (float)c[2]) < 1e-5f, name + " scale " + s);
            Assert.IsTrue(Math.Abs(offset.x - (float)c[3]) < 1e-3f, name + " x " + offset.x);
            Assert.IsTrue(Math.Abs(offset.y - (float)c[4]) < 1e-3f, name + " y " + offset.y);
        }
    }

    [Test]
    public void WordsWrapAtSpacesWithinTheWidthAndTheLineCount()
    {
        Assert.AreEqual("one two\nthree", Fit("one two three", 80, 3));
        Assert.AreEqual("one two\n", Fit("one two three four", 80, 1), "a one-line reference drops the rest");
        Assert.AreEqual("one two\nthree\n", Fit("one two three four five six", 80, 2));
        Assert.AreEqual("short", Fit("short", 80, 1));
        Assert.AreEqual("", Fit("", 80, 1));
        Assert.AreEqual("", Fit(null, 80, 1));
    }

    [Test]
    public void LineBreaksOfTheTextCountOnceEach()
    {
        Assert.AreEqual("ab\ncd", Fit("ab\r\ncd", 200, 3), "carriage return and line feed");
        Assert.AreEqual("ab\ncd", Fit("ab\rcd", 200, 3));
        Assert.AreEqual("ab\n\ncd", Fit("ab\n\ncd", 200, 3), "an empty line is a line");
        Assert.AreEqual("ab\n", Fit("ab\r\ncd", 200, 1));
    }

    [Test]
    public void AWordWiderThanTheLabelBreaksWhereItOverflows()
    {
        Assert.AreEqual("abcde\nfghij\nkl", Fit("abcdefghijkl", 50, 5));
        Assert.AreEqual("ab\ncdefg\nhij", Fit("ab cdefghij", 50, 5));
        Assert.AreEqual("a\nb\nc", Fit("abc", 0, 5), "a label narrower than one character still moves on");
    }

    [Test]
    public void SpacesAtABreakAreNotCarriedIntoTheNextLine()
    {
        Assert.AreEqual("one  \ntwo", Fit("one    two", 50, 3));
    }
}
