using System;
using System.Collections.Generic;

// Splits texts into display lines: each non-empty text is unescaped, its two break sequences
// become the separator, and it is cut at the separator.
public static class TextLineSplitter
{
    public const string FirstBreak = "<br>";
    public const string SecondBreak = "\r\n";
    public const string Separator = "\n";

    public static List<string> Split(IEnumerable<string> texts)
    {
        List<string> lines = new List<string>();
        if (texts == null)
            return lines;
        foreach (string text in texts)
        {
            if (string.IsNullOrEmpty(text))
                continue;
            string plain = Uri.UnescapeDataString(text).Replace(FirstBreak, Separator).Replace(SecondBreak, Separator);
            lines.AddRange(plain.Split(Separator[0]));
        }
        return lines;
    }
}
