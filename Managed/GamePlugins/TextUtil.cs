using System;
using System.Globalization;
using System.Text.RegularExpressions;
using VornaEngine;

public class TextUtil : MonoBehaviour
{
    static MatchEvaluator evaluator;

    public static string ReplaceMatches(string text)
    {
        if (evaluator == null)
            evaluator = DecodeMatch;
        return new Regex(LibraryTexts.EscapePattern).Replace(text, evaluator);
    }

    public static string DecodeMatch(Match match)
    {
        int code = int.Parse(match.Groups[LibraryTexts.EscapeGroup].Value, NumberStyles.HexNumber, CultureInfo.InvariantCulture);
        return ((char)code).ToString();
    }

    public static long UnixTimeNow()
    {
        TimeSpan span = DateTime.UtcNow - new DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind.Utc);
        return (long)span.TotalSeconds;
    }
}
