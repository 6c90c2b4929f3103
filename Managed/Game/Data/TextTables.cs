using System;
using System.Collections.Generic;
using System.Text;
using VornaEngine;

// The game's text tables, on the root object; every shown text is looked up here.
public class TextTables : MonoBehaviour
{
    public TextTable[] tables;
    public int currentIndex;
    public bool loadOnDemand;
    bool loaded;

    const string Escapable = "\n\r\\";
    const string EscapeLetters = "nr\\";
    const string LineBreaks = "\r\n\u001a";
    const char EndOfText = '\u001a';
    const char ByteOrderMark = '\ufeff';

    void LoadOnDemand()
    {
        if (loadOnDemand && !loaded)
            Load();
    }

    public TextTable GetCurrentTable()
    {
        LoadOnDemand();
        return tables[currentIndex];
    }

    public TextTable CurrentTable
    {
        get { return GetCurrentTable(); }
    }

    public TextTable GetTable(int index)
    {
        LoadOnDemand();
        return tables[index];
    }

    public TextTable FindTable(string tableName)
    {
        int index = IndexOfTable(tableName);
        return index >= 0 ? tables[index] : null;
    }

    public int IndexOfTable(string tableName)
    {
        LoadOnDemand();
        if (tables == null)
            return -1;
        for (int i = tables.Length - 1; i >= 0; i--)
        {
            if (tables[i] != null && string.Equals(tables[i].name, tableName, StringComparison.Ordinal))
                return i;
        }
        return -1;
    }

    public TextSection FindSection(string tableName, string sectionName)
    {
        TextTable table = FindTable(tableName);
        return table != null ? table.FindSection(sectionName) : null;
    }

    public TextSection FindSection(string sectionName)
    {
        return GetCurrentTable().FindSection(sectionName);
    }

    public void Load()
    {
        if (tables != null)
        {
            foreach (TextTable table in tables)
            {
                if (table != null && table.source != null)
                    table.Parse();
            }
        }
        loaded = true;
    }

    public void AddTable(TextTable table)
    {
        if (table == null)
            return;
        int count = tables != null ? tables.Length : 0;
        TextTable[] grown = new TextTable[count + 1];
        if (count > 0)
            Array.Copy(tables, grown, count);
        grown[count] = table;
        tables = grown;
    }

    public static string Escape(string value)
    {
        if (string.IsNullOrEmpty(value))
            return "";
        if (value.IndexOfAny(Escapable.ToCharArray()) < 0)
            return value;
        StringBuilder escaped = new StringBuilder(value.Length + 8);
        foreach (char c in value)
        {
            int index = Escapable.IndexOf(c);
            if (index >= 0)
                escaped.Append('\\').Append(EscapeLetters[index]);
            else
                escaped.Append(c);
        }
        return escaped.ToString();
    }

    // A backslash before n, r or a backslash stands for the escaped character, before any other
    // character for that character; a final lone backslash stays.
    public static string Unescape(string value)
    {
        if (string.IsNullOrEmpty(value))
            return "";
        if (value.IndexOf('\\') < 0)
            return value;
        StringBuilder plain = new StringBuilder(value.Length);
        for (int i = 0; i < value.Length; i++)
        {
            char c = value[i];
            if (c != '\\' || i == value.Length - 1)
            {
                plain.Append(c);
                continue;
            }
            char letter = value[++i];
            int index = EscapeLetters.IndexOf(letter);
            plain.Append(index >= 0 ? Escapable[index] : letter);
        }
        return plain.ToString();
    }

    // Lines end at CR, LF or CR LF; U+001A ends the text; a final break adds no empty line.
    public static string[] SplitLines(string text)
    {
        List<string> lines = new List<string>();
        if (string.IsNullOrEmpty(text))
            return lines.ToArray();
        int start = text.Length > 0 && text[0] == ByteOrderMark ? 1 : 0;
        int end = text.IndexOf(EndOfText, start);
        if (end < 0)
            end = text.Length;
        int lineStart = start;
        int i = start;
        while (i < end)
        {
            char c = text[i];
            if (LineBreaks.IndexOf(c) < 0)
            {
                i++;
                continue;
            }
            lines.Add(text.Substring(lineStart, i - lineStart));
            i += c == '\r' && i + 1 < end && text[i + 1] == '\n' ? 2 : 1;
            lineStart = i;
        }
        if (lineStart < end)
            lines.Add(text.Substring(lineStart, end - lineStart));
        return lines.ToArray();
    }
}
