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

    // The purchase question (text 54 of table 16, "{0}" standing for the price) with the price in
    // the names of the currencies it is paid in (texts of table 0: 8 gold, 9 gems, 12 friend
    // points); nothing to pay is asked as 0 of the first.
    public const int GoldName = 8, GemsName = 9, FriendPointsName = 12;

    public static string PurchaseQuestion(params int[] amountsAndNames)
    {
        System.Text.StringBuilder price = new System.Text.StringBuilder();
        for (int i = 0; i + 1 < amountsAndNames.Length; i += 2)
        {
            if (amountsAndNames[i] <= 0)
                continue;
            if (price.Length > 0)
                price.Append(" + ");
            price.Append(amountsAndNames[i].ToString(CultureInfo.CurrentCulture)).Append(' ').Append(Text(0, amountsAndNames[i + 1]));
        }
        if (price.Length == 0 && amountsAndNames.Length >= 2)
            price.Append(0.ToString(CultureInfo.CurrentCulture)).Append(' ').Append(Text(0, amountsAndNames[1]));
        return Format(Text(16, 54), price.ToString());
    }
}
