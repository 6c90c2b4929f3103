using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// What the stage screen shows of a stage besides its record and cost: its name, the line of its
// reward names and the preview entry of its first reward.
public static class StageDetails
{
    public const string RewardSeparator = ", ";

    public static string Name(StageDataTable stage)
    {
        return DataTableBase.IsPresent(stage) ? GameRoot.GetText(9, stage.nameText) : "";
    }

    // A reward's name in text section 7 by its definition's name text; gold, gems and experience
    // by their amount and their reward label of section 0; other currencies have none.
    public static string RewardName(RewardSlot slot)
    {
        if (slot == null)
            return null;
        int label = slot.Currency == CurrencyKind.Currency1 ? 142 : slot.Currency == CurrencyKind.Currency2 ? 143 : slot.Currency == CurrencyKind.Experience ? 141 : 0;
        if (slot.Currency != CurrencyKind.None)
            return label > 0 && slot.value > 0 ? slot.value.ToString(CultureInfo.InvariantCulture) + " " + GameRoot.GetText(0, label) : null;
        if (DataTableBase.IsPresent(slot.item))
            return GameRoot.GetText(7, slot.item.nameIndex);
        if (DataTableBase.IsPresent(slot.unit))
            return GameRoot.GetText(7, slot.unit.value4);
        return null;
    }

    public static string RewardLine(StageDataTable stage)
    {
        List<string> names = new List<string>();
        if (DataTableBase.IsPresent(stage) && stage.rewards != null)
            foreach (RewardSlot slot in stage.rewards)
            {
                string name = RewardName(slot);
                // A reward several entries pay alike (a tower's floors) is named once.
                if (name != null && !names.Contains(name))
                    names.Add(name);
            }
        if (names.Count == 0)
            return GameRoot.GetText(15, 13);
        return GameRoot.GetText(15, 12) + string.Join(RewardSeparator, names.ToArray());
    }

    // The stage's first reward as a list entry: an item copy (with the reward's count unless it is
    // equipment), or a character or supporter at level 1; null for none or a currency.
    public static ItemCharSupporterInfo Preview(StageDataTable stage)
    {
        RewardSlot slot = DataTableBase.IsPresent(stage) && stage.rewards != null && stage.rewards.Length > 0 ? stage.rewards[0] : null;
        if (slot == null || slot.Currency != CurrencyKind.None)
            return null;
        ItemCharSupporterInfo entry = new ItemCharSupporterInfo();
        if (DataTableBase.IsPresent(slot.item))
        {
            bool single = slot.item.category == ItemDataTable.EquipmentKind;
            entry.InitWithItem(InvItemData.CreateCopy(slot.item, single ? 1 : System.Math.Max(slot.value, 1), 0));
        }
        else if (slot.unit is DataTable && DataTableBase.IsPresent(slot.unit))
        {
            CharAttrib c = CharAttrib.CreateSnapshot((DataTable)slot.unit, 0);
            c.level = 1;
            entry.InitWithCharacter(c);
        }
        else if (slot.unit is SupporterDataTable && DataTableBase.IsPresent(slot.unit))
            entry.InitWithSupporter(SupporterAttrib.CreateSnapshot((SupporterDataTable)slot.unit, 1));
        else
            return null;
        return entry;
    }

    // The item copy a preview made is the screen's own.
    public static void Release(ItemCharSupporterInfo entry)
    {
        if (entry != null && entry.hasItem && entry.item != null)
            Object.Destroy(entry.item);
    }

    // Highest numeric sort text first; a text that is no number sorts last; ties keep their order.
    public static void SortSide(List<StageSideEntry> entries)
    {
        List<KeyValuePair<int, StageSideEntry>> keyed = new List<KeyValuePair<int, StageSideEntry>>();
        for (int i = 0; i < entries.Count; ++i)
            keyed.Add(new KeyValuePair<int, StageSideEntry>(i, entries[i]));
        keyed.Sort((a, b) =>
        {
            int order = SortValue(b.Value).CompareTo(SortValue(a.Value));
            return order != 0 ? order : a.Key.CompareTo(b.Key);
        });
        entries.Clear();
        foreach (KeyValuePair<int, StageSideEntry> k in keyed)
            entries.Add(k.Value);
    }

    static double SortValue(StageSideEntry entry)
    {
        double value;
        if (entry != null && double.TryParse(entry.sortText, NumberStyles.Float, CultureInfo.InvariantCulture, out value)
            && !double.IsNaN(value))
            return value;
        return double.NegativeInfinity;
    }
}
