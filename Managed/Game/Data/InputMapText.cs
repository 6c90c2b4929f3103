using System;
using System.Collections.Generic;
using System.Text;

// The stored form of an input map: name, pair separator, engine name, entry separator, per entry.
public static class InputMapText
{
    // A repeated name raises an argument error.
    public static Dictionary<string, string> Parse(string text)
    {
        Dictionary<string, string> map = new Dictionary<string, string>();
        string pair = GameDataConstants.InputPairSeparator, entry = GameDataConstants.InputEntrySeparator;
        int p = 0;
        while (p < text.Length)
        {
            int at = text.IndexOf(pair, p, StringComparison.Ordinal);
            if (at <= p)
                break;
            int valueStart = at + pair.Length;
            int end = text.IndexOf(entry, valueStart, StringComparison.Ordinal);
            map.Add(text.Substring(p, at - p), text.Substring(valueStart, (end < 0 ? text.Length : end) - valueStart));
            if (end < 0)
                break;
            p = end + entry.Length;
        }
        return map;
    }

    public static string Format(Dictionary<string, string> map)
    {
        StringBuilder b = new StringBuilder();
        foreach (KeyValuePair<string, string> e in map)
            b.Append(e.Key).Append(GameDataConstants.InputPairSeparator).Append(e.Value).Append(GameDataConstants.InputEntrySeparator);
        return b.ToString();
    }
}
