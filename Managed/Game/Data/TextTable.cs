using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// One text table: the first line of its text names it, "[name]" lines open sections.
[Serializable]
public class TextTable
{
    public string name;
    public string label;
    public TextAsset source;
    public TextSection[] sections;

    public bool Parse()
    {
        if (source == null)
            return false;
        return ParseText(source.text);
    }

    public bool ParseText(string text)
    {
        return ParseLines(TextTables.SplitLines(text), true);
    }

    public bool ParseLines(string[] lines, bool dropFinalEmpty)
    {
        if (lines == null || lines.Length == 0 || string.IsNullOrEmpty(lines[0]))
            return false;
        List<TextSection> parsed = new List<TextSection>();
        TextSection current = null;
        List<string> values = null;
        int end = lines.Length;
        if (dropFinalEmpty && end > 1 && lines[end - 1].Length == 0)
            end--;
        for (int i = 1; i < end; i++)
        {
            string line = lines[i] ?? "";
            if (line.StartsWith("[", StringComparison.Ordinal))
            {
                if (current != null)
                    current.values = values.ToArray();
                int close = line.LastIndexOf(']');
                current = new TextSection();
                current.name = close > 0 ? line.Substring(1, close - 1) : line.Substring(1);
                values = new List<string>();
                parsed.Add(current);
            }
            else if (current != null)
            {
                values.Add(TextTables.Unescape(line));
            }
        }
        if (current != null)
            current.values = values.ToArray();
        name = lines[0];
        sections = parsed.ToArray();
        return true;
    }

    public string[] ToLines()
    {
        List<string> lines = new List<string>();
        lines.Add(name);
        if (sections != null)
        {
            foreach (TextSection section in sections)
            {
                lines.Add(string.Format(CultureInfo.InvariantCulture, GameTexts.SectionHeaderFormat, section.name));
                if (section.values == null)
                    continue;
                foreach (string value in section.values)
                {
                    string escaped = TextTables.Escape(value);
                    lines.Add(escaped.StartsWith("[", StringComparison.Ordinal) ? GameTexts.ValueLinePrefix + escaped : escaped);
                }
            }
        }
        return lines.ToArray();
    }

    public TextSection GetSection(int index)
    {
        return sections[index];
    }

    public TextSection FindSection(string sectionName)
    {
        int index = IndexOfSection(sectionName);
        return index >= 0 ? sections[index] : null;
    }

    public int IndexOfSection(string sectionName)
    {
        if (sections == null)
            return -1;
        for (int i = sections.Length - 1; i >= 0; i--)
        {
            if (string.Equals(sections[i].name, sectionName, StringComparison.Ordinal))
                return i;
        }
        return -1;
    }
}
