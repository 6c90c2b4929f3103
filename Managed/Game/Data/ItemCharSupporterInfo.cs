using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// One entry of a list the screens show: an owned item, a character or a supporter, with the
// answers the screens ask of all three alike.
public class ItemCharSupporterInfo
{
    public const int KindItem = 0;
    public const int KindCharacter = 1;
    public const int KindSupporter = 2;

    // Display modes of a statistic line: the value, the value with a percent sign, the second label.
    public const int ShowValue = 0;
    public const int ShowPercent = 1;
    public const int ShowText = 2;

    // Whether the game data's extra table holds an amount above 0 for an item definition id.
    public static Func<int, bool> HasExtraAmount = id =>
    {
        ExtraAmountTable table = GameDataManager.Instance != null ? GameDataManager.Instance.extraObject as ExtraAmountTable : null;
        return table != null && table.Lookup(id);
    };

    public InvItemData item;
    public CharAttrib character;
    public SupporterAttrib supporter;
    public CharPrimaryAttrib primary;
    public int[] stats;
    public bool hasItem;
    public bool hasCharacter;
    public bool hasSupporter;

    public void InitWithItem(InvItemData i)
    {
        item = i;
        hasItem = true;
        stats = new int[AttribBonusData.BonusSlots];
        if (i != null)
            i.ComputeStats(stats, DataTableBase.IsPresent(i.record) && i.record.category == ItemDataTable.EquipmentKind);
    }

    public void InitWithCharacter(CharAttrib c)
    {
        character = c;
        hasCharacter = true;
        primary = new CharPrimaryAttrib();
    }

    public void InitWithSupporter(SupporterAttrib s)
    {
        supporter = s;
        hasSupporter = true;
    }

    public InvItemData GetItem() { return item; }
    public CharAttrib GetCharacter() { return character; }
    public SupporterAttrib GetSupporter() { return supporter; }

    public void Clear()
    {
        hasItem = hasCharacter = hasSupporter = false;
        item = null;
        character = null;
        supporter = null;
        primary = null;
    }

    public bool IsEmpty()
    {
        return !hasItem && !hasCharacter && !hasSupporter;
    }

    public static bool IsSet(ItemCharSupporterInfo entry)
    {
        return entry != null && !entry.IsEmpty();
    }

    ItemDataTable ItemDefinition { get { return item.record; } }
    DataTable CharacterDefinition { get { return character.record; } }
    SupporterDataTable SupporterDefinition { get { return supporter.Definition; } }

    int ItemKind { get { return ItemDefinition.category; } }

    public int GetId()
    {
        if (hasItem) return ItemDefinition.GetId();
        if (hasCharacter) return CharacterDefinition.GetId();
        if (hasSupporter) return SupporterDefinition.GetId();
        return 0;
    }

    public int GetKind()
    {
        if (hasCharacter) return KindCharacter;
        if (hasSupporter) return KindSupporter;
        return KindItem;
    }

    public string GetKindText(TextTable texts)
    {
        if (hasItem) return Text(texts, 11, ItemDefinition.nameIndex);
        if (hasCharacter) return Text(texts, 7, CharacterDefinition.value4);
        if (hasSupporter) return Text(texts, 7, SupporterDefinition.value4);
        return "";
    }

    public int GetPictureIndex()
    {
        if (hasItem) return ItemDefinition.nameIndex;
        if (hasCharacter) return CharacterDefinition.kind;
        if (hasSupporter) return SupporterDefinition.GetModel();
        return 0;
    }

    public Texture2D GetTableEntry()
    {
        if (hasItem) return ItemDefinition.GetEntry();
        if (hasCharacter) return CharacterDefinition.GetResource0();
        if (hasSupporter) return SupporterDefinition.GetResource0();
        return null;
    }

    public ItemDataTable[] GetItemPayload()
    {
        return hasItem && item.GetSlotCount() > 0 ? item.slots : null;
    }

    public int GetSortKey()
    {
        if (hasItem) return ItemDefinition.sortValue;
        if (hasCharacter) return CharacterDefinition.sortKey;
        if (hasSupporter) return SupporterDefinition.powerClass;
        return 0;
    }

    public int GetAffinity()
    {
        if (hasCharacter) return CharacterDefinition.value2;
        if (hasSupporter) return SupporterDefinition.GetAffinity();
        return 0;
    }

    public int GetCount()
    {
        if (hasItem) return ItemKind == ItemDataTable.EquipmentKind ? item.level + 1 : 0;
        if (hasCharacter) return character.level;
        return 0;
    }

    public int GetLevel()
    {
        if (hasItem) return item.grade;
        if (hasCharacter) return character.rank;
        if (hasSupporter) return supporter.grade;
        return 0;
    }

    public int GetRarity()
    {
        if (hasItem)
            return ItemKind == ItemDataTable.FixedGradeKind && GameAssets.TableSwitch1 ? 4 : ItemDefinition.baseGrade;
        if (hasCharacter) return CharacterDefinition.GetRarity();
        if (hasSupporter) return SupporterDefinition.GetMaxGrade();
        return 0;
    }

    public bool IsStackable()
    {
        if (hasItem) return ItemKind == ItemDataTable.EquipmentKind || ItemKind == ItemDataTable.FixedGradeKind;
        return hasCharacter || hasSupporter;
    }

    public bool IsUpgradable()
    {
        return IsStackable();
    }

    public bool IsNotEquipment()
    {
        return hasItem && ItemKind != ItemDataTable.EquipmentKind;
    }

    // A general text with the two-character suffix, and the number shown after it.
    public bool GetCountLabel(TextTable texts, out string label, out int number)
    {
        label = "";
        number = 0;
        if (hasItem)
        {
            bool equipment = ItemKind == ItemDataTable.EquipmentKind;
            label = (equipment ? Text(texts, 0, 18) : Text(texts, 15, 9)) + ListTexts.CountSuffix;
            number = equipment ? item.level + 1 : item.count;
            return true;
        }
        if (hasCharacter)
        {
            label = Text(texts, 0, 18) + ListTexts.CountSuffix;
            number = character.level;
            return true;
        }
        return false;
    }

    public static bool CanRaiseGrade(ItemCharSupporterInfo entry)
    {
        if (!IsSet(entry))
            return false;
        if (entry.hasItem)
        {
            int kind = entry.ItemKind;
            if (kind == ItemDataTable.FixedGradeKind)
                return GameAssets.TableSwitch1 && HasExtraAmount(entry.ItemDefinition.GetId());
            if (kind != ItemDataTable.EquipmentKind)
                return false;
        }
        return entry.GetLevel() < entry.GetRarity();
    }

    public static bool CanLevelUp(ItemCharSupporterInfo entry)
    {
        if (!IsSet(entry) || entry.hasSupporter)
            return false;
        if (entry.hasItem)
            return entry.ItemKind == ItemDataTable.EquipmentKind && entry.item.level + 1 < ItemDataTable.ExperienceTable.Length;
        return entry.character.level + 1 < CharAttrib.levelExp.Length;
    }

    public static bool IsEquipment(ItemCharSupporterInfo entry)
    {
        return entry != null && entry.hasItem && entry.ItemKind == ItemDataTable.EquipmentKind;
    }

    public static bool IsKind3Of(ItemCharSupporterInfo entry, int group)
    {
        return entry != null && entry.hasItem && entry.ItemKind == ItemDataTable.FixedGradeKind && entry.ItemDefinition.group == group;
    }

    public static void SortList(List<ItemCharSupporterInfo> list, IComparer<ItemCharSupporterInfo> comparer)
    {
        list.Sort(comparer);
    }

    // A table too short for the line reads as an empty text, as the sample's and a server's may be.
    static string Text(TextTable texts, int section, int index)
    {
        if (texts == null || texts.sections == null || section < 0 || section >= texts.sections.Length || texts.sections[section] == null)
            return "";
        string[] values = texts.sections[section].values;
        return values != null && index >= 0 && index < values.Length ? values[index] : "";
    }

    static string Format(string format, params object[] values)
    {
        return string.Format(CultureInfo.CurrentCulture, format, values);
    }

    static int Mode(int stat)
    {
        bool[] flags = UnitAttrib.KindFlags;
        return stat >= 0 && stat < flags.Length && flags[stat] ? ShowPercent : ShowValue;
    }

    // Walks the candidate lines of the held object; the one whose number is the asked line answers.
    sealed class Lines
    {
        public readonly int wanted;
        public int next;
        public bool found;
        public string first = "", second = "";
        public int value, mode;

        public Lines(int wanted, int start)
        {
            this.wanted = wanted;
            next = start;
        }

        // True when this candidate is the wanted line; the caller then fills it.
        public bool Take()
        {
            return !found && next++ == wanted && (found = true);
        }

        public void Both(string text, int v, int m)
        {
            first = second = text;
            value = v;
            mode = m;
        }
    }

    // One statistic line (index 0-3) of the held object: the two labels, the value and how to show it.
    public bool BuildDescription(TextTable texts, int line, out string label, out string secondLabel, out int value, out int mode, bool compact)
    {
        label = secondLabel = "";
        value = mode = 0;
        if (line < 0 || line > 3)
            return false;
        Lines lines;
        bool answered;
        if (hasItem)
            answered = ItemLine(texts, line, compact, out lines);
        else if (hasCharacter)
            answered = CharacterLine(texts, line, out lines);
        else if (hasSupporter)
            answered = SupporterLine(texts, line, out lines);
        else
            return false;
        if (!answered)
            return false;
        label = lines.first;
        secondLabel = lines.second;
        value = lines.value;
        mode = lines.mode;
        return true;
    }

    bool ItemLine(TextTable texts, int n, bool compact, out Lines lines)
    {
        ItemDataTable d = ItemDefinition;
        AttribBonusData[] pairs = d.bonuses ?? new AttribBonusData[0];
        lines = new Lines(n, d.category == 2 ? pairs.Length : 0);
        switch (d.category)
        {
            case ItemDataTable.EquipmentKind:
                if (d.copiedValue > 0 && lines.Take())
                    lines.Both(Text(texts, 0, 104), d.copiedValue, ShowValue);
                bool merged = false;
                foreach (AttribBonusData p in pairs)
                {
                    if (p == null || (p.index == 2 && p.amount < 0) || p.index < 0 || p.index >= stats.Length || stats[p.index] <= 0)
                        continue;
                    if (p.index == 6 || p.index == 42 || p.index == 43)
                    {
                        bool first = !merged;
                        merged = true;
                        if (!lines.Take())
                            continue;
                        if (!first)
                            return false;
                        string sum = ((stats[6] + stats[42] + stats[43]) / 2).ToString(CultureInfo.InvariantCulture);
                        lines.first = Text(texts, 0, 53);
                        lines.second = compact ? sum : lines.first + sum;
                        lines.mode = ShowText;
                    }
                    else if (lines.Take())
                        lines.Both(Text(texts, 14, p.index), stats[p.index], Mode(p.index));
                }
                return lines.found;
            case ItemDataTable.FixedGradeKind:
                foreach (AttribBonusData p in pairs)
                {
                    if (p == null || (p.index == 2 && p.amount < 0))
                        continue;
                    if (lines.Take())
                        lines.Both(Text(texts, 14, p.index), p.amount, Mode(p.index));
                }
                if (lines.found)
                    return true;
                if (n != 2)
                    return false;
                string group = Text(texts, 4, d.group);
                if (compact)
                {
                    lines.first = Text(texts, 15, 51);
                    lines.second = group;
                }
                else
                {
                    string text = Format(Text(texts, 15, 47), group);
                    if (d.group2 != d.group)
                        text += ListTexts.GroupSeparator + Text(texts, 4, d.group2);
                    lines.first = lines.second = text;
                }
                lines.mode = ShowText;
                return true;
            case 5:
                if (n != 0)
                    return false;
                lines.Both(Text(texts, 15, 94), 0, ShowText);
                return true;
            case 2:
                foreach (ItemEffectEntry e in d.effects ?? new ItemEffectEntry[0])
                {
                    if (e == null)
                        continue;
                    string text = null;
                    if (e.flag) text = Format(Text(texts, 0, 97), e.value1, e.value2);
                    else if (e.value2 != 0) text = Format(Text(texts, 0, 96), e.value1, e.value2);
                    else if (e.value1 != 0) text = Format(Text(texts, 0, 95), e.value1, e.value2);
                    if (text != null && lines.Take())
                        lines.second = text;
                    text = null;
                    if (e.value4 != 0) text = Format(Text(texts, 0, 103), e.value3, e.value4);
                    else if (e.value3 != 0) text = Format(Text(texts, 0, 102), e.value3, e.value4);
                    if (text != null && lines.Take())
                        lines.second = text;
                    text = e.sign > 0 ? Text(texts, 0, 98) : e.sign < 0 ? Text(texts, 0, 99) : null;
                    if (text != null && lines.Take())
                        lines.second = text;
                }
                lines.mode = ShowText;
                return lines.found;
        }
        return false;
    }

    bool CharacterLine(TextTable texts, int n, out Lines lines)
    {
        lines = new Lines(n, 0);
        if (n > 1)
            return false;
        if (primary == null)
            primary = new CharPrimaryAttrib();
        character.ComputePrimary(primary);
        lines.Take();
        lines.Both(Text(texts, 0, 40 + n), primary.Get(n), ShowValue);
        return true;
    }

    bool SupporterLine(TextTable texts, int n, out Lines lines)
    {
        lines = new Lines(n, 0);
        SupporterLevelRecord r = supporter.GetLevelRecord();
        if (r == null)
            return false;
        for (int j = 0; j < 4 && r.primary != null; j++)
        {
            int v = r.primary.Get(j);
            if (v != 0 && lines.Take())
                lines.Both(Text(texts, 0, 40 + j), v, ShowValue);
        }
        foreach (AttribBonusData p in r.attributes ?? new AttribBonusData[0])
        {
            if (p == null || (p.index == 2 && p.amount < 0))
                continue;
            if (lines.Take())
                lines.Both(Text(texts, 14, p.index), p.amount, Mode(p.index));
        }
        if (r.skills != null && r.skills.Length > 0 && r.skills[0] != null)
        {
            SupporterSkill skill = r.skills[0];
            foreach (SupporterSkillEffect e in skill.effects ?? new SupporterSkillEffect[0])
            {
                string text = e != null ? SkillText(texts, skill, e) : null;
                if (text != null && lines.Take())
                {
                    lines.first = Text(texts, 15, 20);
                    lines.second = text;
                    lines.mode = ShowText;
                }
            }
        }
        return lines.found;
    }

    static string SkillText(TextTable texts, SupporterSkill skill, SupporterSkillEffect e)
    {
        int a = e.value1, b = e.value2;
        switch (e.kind)
        {
            case 14:
            case 15:
                if (e.flag != 0) return Format(Text(texts, 0, 97), a, b);
                if (b != 0) return Format(Text(texts, 0, 96), a, b);
                return Format(Text(texts, 0, 95), a, b);
            case 16:
            case 17:
            case 1:
            case 2:
                SkillEffectNumbers numbers = e.linked as SkillEffectNumbers;
                if (numbers == null)
                    return null;
                string text = Format(Text(texts, 2, numbers.formatIndex), numbers.value) + ListTexts.NoticeSeparator
                    + Format(Text(texts, 0, 101), (int)numbers.amount);
                if (skill.value > 0)
                    text += ListTexts.SkillNumberSeparator + Format(Text(texts, 15, 25), skill.value);
                return text;
            case 18:
            case 19:
                if (a < 0 && b > 0) return Text(texts, 0, 100);
                if (a > 0) return Text(texts, 0, 98);
                return Text(texts, 0, 99);
        }
        return null;
    }
}
