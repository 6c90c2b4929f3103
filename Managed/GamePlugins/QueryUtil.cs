using System;
using System.Collections;
using System.Text.RegularExpressions;
using VornaEngine;

public class QueryUtil : MonoBehaviour
{
    public static Hashtable ParseQuery(string text)
    {
        string query = text.Substring(text.IndexOf(LibraryTexts.QueryMarker, StringComparison.Ordinal) + 1);
        Hashtable table = new Hashtable();
        foreach (string piece in query.Split(LibraryTexts.PairSeparator))
        {
            string[] parts = piece.Split(LibraryTexts.ValueSeparator);
            if (parts.Length == 2)
                table.Add(parts[0], parts[1]);
        }
        return table;
    }

    public static bool MatchesPattern(string text)
    {
        return new Regex(LibraryTexts.AddressPattern, RegexOptions.IgnoreCase).IsMatch(text);
    }
}
