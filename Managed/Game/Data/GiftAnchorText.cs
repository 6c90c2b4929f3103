using System;
using System.Globalization;

// The gift anchors' date text: written in the invariant culture; the current culture's general
// format is still read, so older saves keep their anchors.
public static class GiftAnchorText
{
    public const string Format = "yyyy-MM-dd HH:mm:ss";

    public static string Write(DateTime value)
    {
        return value.ToString(Format, CultureInfo.InvariantCulture);
    }

    public static bool TryRead(string text, out DateTime value)
    {
        if (DateTime.TryParseExact(text, Format, CultureInfo.InvariantCulture, DateTimeStyles.None, out value))
            return true;
        return DateTime.TryParse(text, CultureInfo.CurrentCulture, DateTimeStyles.None, out value);
    }

    // The invariant text of an anchor written in another form; unreadable text is kept as it is.
    public static string Normalize(string text)
    {
        DateTime value;
        if (string.IsNullOrEmpty(text) || !TryRead(text, out value))
            return text;
        return Write(value);
    }
}
