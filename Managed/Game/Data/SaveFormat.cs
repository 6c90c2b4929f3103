using System;

// The constants of the save notation.
public static class SaveFormat
{
    // 2000-01-01 00:00:00 in the device's local time.
    public static readonly DateTime Epoch = new DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind.Local);
    public static readonly char[] TokenTerminators = GameTexts.SaveTokenTerminators.ToCharArray();
    public static readonly string WordDelimiters = GameTexts.SaveWordDelimiters;
    public static readonly string EscapedChars = GameTexts.SaveEscapedChars;
    public static readonly string EscapeLetters = GameTexts.SaveEscapeLetters;
    public static readonly string TrueWord = GameTexts.SaveTrueWord;
    public static readonly string FalseWord = GameTexts.SaveFalseWord;
    public static readonly string NullWord = GameTexts.SaveNullWord;

    public const long TicksPerSecond = 10000000L;
}
