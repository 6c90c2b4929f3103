using System.Globalization;
using VornaEngine;

// One prize of the lottery: what it gives (an item, character or supporter of a table id, or an
// amount of currency 1 or 2), its weight within its tier and the list entry that shows it.
public class LotteryPrize
{
    public const string MissingLog = "Lottery: the {0} {1} of a prize is not in the tables; the prize gives nothing";

    public string kind;
    // Null for the currencies and for an id the tables lack.
    public ItemCharSupporterInfo info;
    public int id;
    public int count;
    public int level;
    public int weight;

    public LotteryPrize(string kind, int id, int count, int level, int weight)
    {
        this.kind = kind;
        this.id = id;
        this.count = count;
        this.level = level;
        this.weight = weight;
        if (!IsObject(kind))
            return;
        info = GUIShangChengStateHandler.BuildInfo(kind, id, level, count);
        if (info == null)
            Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, MissingLog, kind, id));
    }

    public static bool IsObject(string kind)
    {
        return kind == LocalServiceTexts.ItemWord || kind == LocalServiceTexts.CharacterWord || kind == LocalServiceTexts.SupporterWord;
    }

    // An object prize whose id the tables lack gives nothing.
    public bool Grantable()
    {
        return info != null || !IsObject(kind);
    }
}
