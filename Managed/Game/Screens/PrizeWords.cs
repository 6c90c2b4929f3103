using System.Collections.Generic;

// The words that name a prize and its amount ("Sword x1", "Gold x2000"), as the mall's result
// lines word them; a prize the tables lack keeps its kind's word.
public static class PrizeWords
{
    public const int LineText = 51;
    public const string LineSeparator = "\n";

    public static string Name(string kind, int id, int level, int amount)
    {
        switch (kind)
        {
            case LocalServiceTexts.Counter1Word:
                return ScreenTexts.Text(GUIShangChengStateHandler.NameSection, 8);
            case LocalServiceTexts.Counter2Word:
                return ScreenTexts.Text(GUIShangChengStateHandler.NameSection, 9);
            case LocalServiceTexts.Counter3Word:
                return ScreenTexts.Text(GUIShangChengStateHandler.NameSection, 4);
        }
        ItemCharSupporterInfo info = GUIShangChengStateHandler.BuildInfo(kind, id, level, amount);
        string name = info != null ? GUIShangChengStateHandler.OwnedName(info) : null;
        return string.IsNullOrEmpty(name) ? kind : name;
    }

    public static string Line(string name, int amount)
    {
        return ScreenTexts.Format(ScreenTexts.Text(GUIShangChengStateHandler.TextSection, LineText), name, amount);
    }

    public static string Line(string kind, int id, int level, int amount)
    {
        return Line(Name(kind, id, level, amount), amount);
    }

    // A heading, then one line a prize.
    public static string Lines(string heading, IEnumerable<string> lines)
    {
        List<string> all = new List<string>();
        if (!string.IsNullOrEmpty(heading))
            all.Add(heading);
        all.AddRange(lines);
        return string.Join(LineSeparator, all.ToArray());
    }
}
