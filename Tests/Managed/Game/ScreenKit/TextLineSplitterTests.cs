using System.Collections.Generic;
using VornaTest;

[TestFixture]
public class TextLineSplitterTests
{
    [Test]
    public void TextsAreUnescapedAndCutAtTheirBreaks()
    {
        List<string> lines = TextLineSplitter.Split(new[] { "first%20line<br>second", "", null, "a\r\nb%0Ac", "%3Cbr%3Eafter", "100%" });
        Assert.AreEqual(new[] { "first line", "second", "a", "b", "c", "", "after", "100%" }, lines.ToArray());
        Assert.AreEqual(0, TextLineSplitter.Split(null).Count);
    }
}
