using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// A font of the letters "A" to "Z" (index by code from 65), each 10 x 16 pixels except "I" (4 wide);
// "Q" has no glyph.
[TestFixture]
public class GUIDrawUtilTests
{
    static GUIDrawUtil Font()
    {
        GUIDrawUtil f = new GameObject("Glyph Font").AddComponent<GUIDrawUtil>();
        f.firstChar = 'A';
        f.glyphs = new Texture[26];
        for (int i = 0; i < 26; ++i)
            f.glyphs[i] = i == 'Q' - 'A' ? null : new Texture2D(i == 'I' - 'A' ? 4 : 10, 16);
        f.spacing = 1.5f;
        f.spaceWidth = 6;
        f.lineHeight = 20;
        return f;
    }

    static void AreEqual(Rect expected, Rect actual, string what)
    {
        Assert.IsTrue(Mathf.Abs(expected.x - actual.x) < 1e-4f && Mathf.Abs(expected.y - actual.y) < 1e-4f &&
                      Mathf.Abs(expected.width - actual.width) < 1e-4f && Mathf.Abs(expected.height - actual.height) < 1e-4f,
                      what + ": " + actual + " instead of " + expected);
    }

    [Test]
    public void GlyphsExistOnlyInsideTheArrayAndWhereSet()
    {
        GUIDrawUtil f = Font();
        Assert.IsTrue(f.HasGlyph('A') && f.HasGlyph('Z') && f.HasGlyph('I'));
        Assert.IsFalse(f.HasGlyph('Q'), "a missing glyph");
        Assert.IsFalse(f.HasGlyph('@'), "below the first");
        Assert.IsFalse(f.HasGlyph('['), "past the last");
        Assert.IsFalse(f.HasGlyph('\uffff'));
        f.glyphs = null;
        Assert.IsFalse(f.HasGlyph('A'), "no glyphs at all");
        Object.Destroy(f.gameObject);
    }

    [Test]
    public void TextGoesOnTheSlotsInTheAskedDirectionsAndTheRestAreSwitchedOff()
    {
        GUIDrawUtil f = Font();
        List<GUITexture> slots = new List<GUITexture>();
        for (int i = 0; i < 5; ++i)
            slots.Add(new GameObject("Slot " + i).AddComponent<GUITexture>());
        // (text, reverseSlots, fromEnd) -> glyph per slot, "-" for a disabled slot
        object[][] cases =
        {
            new object[] { "BD", true, true, "D B - - -" },
            new object[] { "BD", false, false, "B D - - -" },
            new object[] { "BD", false, true, "- - - B D" },
            new object[] { "BD", true, false, "- - - D B" },
            new object[] { "B1QD", false, false, "B D - - -" },
            new object[] { "ABCDEFG", false, false, "A B C D E" },
            new object[] { "ABCDEFG", false, true, "C D E F G" },
            new object[] { "", false, false, "- - - - -" },
        };
        foreach (object[] c in cases)
        {
            f.ShowTextOnTextures(slots, (bool)c[1], (string)c[0], (bool)c[2]);
            List<string> shown = new List<string>();
            foreach (GUITexture slot in slots)
                shown.Add(slot.enabled ? ((char)('A' + System.Array.IndexOf(f.glyphs, slot.texture))).ToString() : "-");
            Assert.AreEqual((string)c[3], string.Join(" ", shown.ToArray()), c[0] + " " + c[1] + " " + c[2]);
        }
        foreach (GUITexture slot in slots)
            Object.Destroy(slot.gameObject);
        Object.Destroy(f.gameObject);
    }

    [Test]
    public void ALineMeasuresItsGlyphsAndIsPlacedByTheAnchor()
    {
        GUIDrawUtil f = Font();
        Rect area = new Rect(100, 50, 200, 80);
        // "AB" at scale 2: 10 * 2 + 1.5 * 2 + 10 * 2 wide, 32 high.
        AreEqual(new Rect(100, 50, 43, 32), f.MeasureText(area, "AB", 2, 2, 0, false), "top-left");
        AreEqual(new Rect(178.5f, 74, 43, 32), f.MeasureText(area, "AB", 2, 2, 4, false), "centred both ways");
        AreEqual(new Rect(257, 98, 43, 32), f.MeasureText(area, "AB", 2, 2, 8, false), "bottom-right");
        AreEqual(new Rect(100, 50, 0, 0), f.MeasureText(area, "    ", 1, 1, 0, false), "spaces");
        AreEqual(new Rect(100, 50, 10, 16), f.MeasureText(area, "@[Q\u00e9A", 1, 1, 0, false), "unknown characters take no room");
        AreEqual(new Rect(100, 50, 27.5f, 16), f.MeasureText(area, "A A", 1, 1, 0, false), "a space advances");
        AreEqual(new Rect(100, 50, 10, 16), f.MeasureTextRange(area, "AAAA", 3, 99, 1, 1, 0, false), "a range cut to the string");
        // Only 10 wide: the measure stops once the cursor passes the width.
        AreEqual(new Rect(0, 0, 10, 16), f.MeasureText(new Rect(0, 0, 10, 16), "AAA", 1, 1, 0, true), "stopped at the width");
        AreEqual(new Rect(0, 0, 33, 16), f.MeasureText(new Rect(0, 0, 10, 16), "AAA", 1, 1, 0, false), "not stopped");
        Object.Destroy(f.gameObject);
    }

    [Test]
    public void LinesBreakAtTheLastSpaceAndALongWordStaysWhole()
    {
        GUIDrawUtil f = Font();
        int next;
        // Spacing rounds up to 2: "AB" is 22 pixels; the space 6.
        Assert.AreEqual(22, f.LayoutLine(40, "AB CD", 0, out next));
        Assert.AreEqual(2, next);
        Assert.AreEqual(3, f.SkipSpaces("AB CD", next));
        Assert.AreEqual(22, f.LayoutLine(40, "AB CD", 3, out next));
        Assert.AreEqual(5, next);
        Assert.AreEqual(52, f.LayoutLine(60, "AB CD", 0, out next), "the whole line fits");
        Assert.AreEqual(5, next);
        // A word wider than the line has no space to break at: it breaks after its last glyph
        // that fits, and the next line goes on with the rest of it.
        int width = f.LayoutLine(30, "ABCDEFGH XY", 0, out next);
        Assert.AreEqual(2, next);
        Assert.AreEqual(22, width);
        Rect wrapped = f.MeasureWrapped(new Rect(0, 0, 30, 100), "ABCDEFGH", 1, 1, 0);
        Assert.IsTrue(wrapped == new Rect(0, 0, 22, 80), "four lines of two: " + wrapped);
        Rect one = f.MeasureWrapped(new Rect(0, 0, 200, 100), "ABCDEFGHIJKLMNOP", 1, 1, 0);
        Assert.IsTrue(one == new Rect(0, 0, 184, 20), "a word that fits is one line: " + one);
        Object.Destroy(f.gameObject);
    }

    [Test]
    public void WrappedTextMeasuresItsLinesAndCentresWhenItFits()
    {
        GUIDrawUtil f = Font();
        Rect area = new Rect(10, 20, 50, 100);
        // "AB CD EF" at width 50: "AB CD" is 58, so three lines of "AB", "CD", "EF" (22 each).
        AreEqual(new Rect(10, 20, 22, 60), f.MeasureWrapped(area, "AB CD EF", 1, 1, 0), "top-left");
        AreEqual(new Rect(24, 40, 22, 60), f.MeasureWrapped(area, "AB CD EF", 1, 1, 4), "centred");
        AreEqual(new Rect(38, 60, 22, 60), f.MeasureWrapped(area, "AB CD EF", 1, 1, 8), "bottom-right");
        // Taller than the area: the lines stop once the height is reached, at the top.
        AreEqual(new Rect(24, 20, 22, 40), f.MeasureWrapped(new Rect(10, 20, 50, 30), "AB CD EF", 1, 1, 4), "cut");
        AreEqual(new Rect(10, 20, 0, 0), f.MeasureWrapped(area, "AB", 0, 1, 0), "no scale");
        // A line width of 0 takes one glyph per line and still ends.
        Rect narrow = f.MeasureWrapped(new Rect(0, 0, 0.5f, 1000), "ABC", 1, 1, 0);
        Assert.IsTrue(narrow.height > 0 && narrow.height <= 60, "narrow: " + narrow);
        Object.Destroy(f.gameObject);
    }
}
