using System;
using System.Globalization;
using VornaEngine;

// Texts of the current table for screens that draw while the tables may still be missing:
// a missing table, section or index reads as an empty text.
public static class ScreenTexts
{
    public static TextTable CurrentTable()
    {
        TextTables root = GameRoot.GetInstance(null);
        return root != null ? root.CurrentTable : null;
    }

    public static string Text(int section, int index)
    {
        TextTable texts = CurrentTable();
        if (texts == null || texts.sections == null || section >= texts.sections.Length || texts.sections[section] == null)
            return "";
        string[] values = texts.sections[section].values;
        return values != null && index >= 0 && index < values.Length ? values[index] : "";
    }

    // A broken format text shows as it stands instead of failing the GUI pass.
    public static string Format(string format, params object[] values)
    {
        try
        {
            return string.Format(CultureInfo.CurrentCulture, format ?? "", values);
        }
        catch (FormatException)
        {
            return format;
        }
    }
}
