using System;
using System.Collections.Generic;
using System.Text;
using VornaTest;

[TestFixture]
public class TextTableTests
{
    static TextTable Parsed(string text)
    {
        TextTable table = new TextTable();
        Assert.IsTrue(table.ParseText(text), "the text parses");
        return table;
    }

    static void AssertSection(TextTable table, int index, string name, params string[] values)
    {
        TextSection section = table.GetSection(index);
        Assert.AreEqual(name, section.name);
        Assert.AreEqual(values, section.values, name);
    }

    [Test]
    public void SectionsHoldTheirValueLines()
    {
        TextTable table = Parsed("Name\n[A]\nx\n\n[B]\ny\n");
        Assert.AreEqual("Name", table.name);
        Assert.AreEqual(2, table.sections.Length);
        AssertSection(table, 0, "A", "x", "");
        AssertSection(table, 1, "B", "y");
        Assert.AreEqual("y", table.FindSection("B").GetValue(0));
    }

    [Test]
    public void LinesBeforeTheFirstHeaderAreIgnored()
    {
        TextTable table = Parsed("Name\r\nstray\r\n[A]\r\nv");
        Assert.AreEqual(1, table.sections.Length);
        AssertSection(table, 0, "A", "v");
    }

    [Test]
    public void TheEndMarkEndsTheTextAndTheByteOrderMarkIsSkipped()
    {
        AssertSection(Parsed("Name\n[A]\nkept\u001adropped\n[B]\n"), 0, "A", "kept");
        Assert.AreEqual(1, Parsed("Name\n[A]\nkept\u001a\n[B]").sections.Length);
        TextTable marked = Parsed("\ufeffName\n[A]\nv");
        Assert.AreEqual("Name", marked.name);
        AssertSection(marked, 0, "A", "v");
    }

    [Test]
    public void HeadersNameTheTextUpToTheLastClosingBracket()
    {
        TextTable table = Parsed("T\n[abc]\n[a]b]\n[abc\n[]\n[x]y\n]z");
        string[] names = Array.ConvertAll(table.sections, s => s.name);
        Assert.AreEqual(new[] { "abc", "a]b", "abc", "", "x" }, names);
        AssertSection(table, 4, "x", "]z");
        Assert.AreEqual(2, table.IndexOfSection("abc"));
        Assert.AreEqual(-1, table.IndexOfSection("ABC"));
        Assert.IsNull(table.FindSection("missing"));
    }

    [Test]
    public void ValueLinesAreUnescaped()
    {
        var cases = new[]
        {
            new { line = "\\[x]", value = "[x]" },
            new { line = "\\\\n", value = "\\n" },
            new { line = "\\n", value = "\n" },
            new { line = "a\\rb", value = "a\rb" },
            new { line = "end\\", value = "end\\" },
            new { line = "\\q", value = "q" },
        };
        foreach (var c in cases)
            AssertSection(Parsed("T\n[S]\n" + c.line), 0, "S", c.value);
    }

    [Test]
    public void OnlyAFinalEmptyLineIsDropped()
    {
        AssertSection(Parsed("T\n[S]\n\na\n\n\n"), 0, "S", "", "a", "");
        TextTable kept = new TextTable();
        Assert.IsTrue(kept.ParseLines(new[] { "T", "[S]", "a", "" }, false));
        AssertSection(kept, 0, "S", "a", "");
    }

    [Test]
    public void ATextWithoutAName()
    {
        TextTable table = Parsed("Old\n[S]\nv");
        foreach (string text in new[] { "", "\n[S]\nv", "\u001aName", "\ufeff" })
        {
            Assert.IsFalse(table.ParseText(text), text);
            Assert.AreEqual("Old", table.name);
            Assert.AreEqual(1, table.sections.Length);
        }
        Assert.IsFalse(table.ParseLines(null, true));
        Assert.IsFalse(new TextTable().Parse(), "no source");
    }

    [Test]
    public void LinesSplitAtEveryBreak()
    {
        var cases = new[]
        {
            new { text = "a\n", lines = new[] { "a" } },
            new { text = "a\n\n", lines = new[] { "a", "" } },
            new { text = "\r\n", lines = new[] { "" } },
            new { text = "a\rb\n\rc", lines = new[] { "a", "b", "", "c" } },
            new { text = "a\r\r\nb", lines = new[] { "a", "", "b" } },
            new { text = "a\u001a", lines = new[] { "a" } },
            new { text = "", lines = new string[0] },
        };
        foreach (var c in cases)
            Assert.AreEqual(c.lines, TextTables.SplitLines(c.text), c.text.Replace("\r", "\\r").Replace("\n", "\\n"));
    }

    [Test]
    public void EscapeIsTheInverseOfUnescape()
    {
        Assert.AreEqual("", TextTables.Escape(null));
        Assert.AreEqual("", TextTables.Escape(""));
        string plain = "no escapes [here]";
        Assert.IsTrue(ReferenceEquals(plain, TextTables.Escape(plain)), "returned unchanged");
        Assert.AreEqual("a\\nb\\r\\\\", TextTables.Escape("a\nb\r\\"));
        Random random = new Random(122);
        for (int i = 0; i < 2000; i++)
        {
            string s = RandomText(random, "ab\n\r\\[]nr \u001a\u00e9");
            Assert.AreEqual(s, TextTables.Unescape(TextTables.Escape(s)), Visible(s));
        }
    }

    [Test]
    public void TablesWrittenAsLinesReadBack()
    {
        Random random = new Random(1220);
        for (int round = 0; round < 300; round++)
        {
            TextTable table = new TextTable();
            table.name = "T" + RandomText(random, "ab[] ]");
            table.sections = new TextSection[random.Next(0, 4)];
            for (int s = 0; s < table.sections.Length; s++)
            {
                TextSection section = new TextSection();
                section.name = RandomText(random, "ab[]] ");
                section.values = new string[random.Next(0, 4)];
                for (int v = 0; v < section.values.Length; v++)
                    section.values[v] = RandomText(random, "ab\n\r\\[] nr");
                table.sections[s] = section;
            }
            TextTable back = new TextTable();
            Assert.IsTrue(back.ParseLines(table.ToLines(), false));
            Assert.AreEqual(table.name, back.name);
            Assert.AreEqual(table.sections.Length, back.sections.Length);
            for (int s = 0; s < table.sections.Length; s++)
            {
                Assert.AreEqual(table.sections[s].name, back.sections[s].name, Visible(table.sections[s].name));
                Assert.AreEqual(table.sections[s].values, back.sections[s].values, table.name);
            }
        }
    }

    // Any text parses or is refused; nothing else is raised.
    [Test]
    public void AnyTextParsesOrIsRefused()
    {
        Random random = new Random(4583);
        for (int round = 0; round < 3000; round++)
        {
            string text = RandomText(random, "ab[]\\\n\r\u001a\ufeff ") + RandomText(random, "[]\\\n\rx");
            TextTable table = new TextTable();
            if (table.ParseText(text))
            {
                Assert.IsTrue(table.name.Length > 0);
                Assert.IsNotNull(table.sections);
            }
        }
    }

    static string RandomText(Random random, string alphabet)
    {
        StringBuilder text = new StringBuilder();
        for (int n = random.Next(0, 7); n > 0; n--)
            text.Append(alphabet[random.Next(alphabet.Length)]);
        return text.ToString();
    }

    static string Visible(string s)
    {
        return s.Replace("\\", "\\\\").Replace("\n", "\\n").Replace("\r", "\\r");
    }
}
