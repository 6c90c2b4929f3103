using System.Globalization;
using VornaEngine;

// A supporter the player owns: its definition (`record`), uid, two equipped items, affinity and
// grade. `primaryBonus` and `bonuses` are what a character it accompanies gains.
public class SupporterAttrib : ISaveRecord
{
    public const int SlotCount = 2;

    // Slot 0 takes equipment of sub-kind 7, slot 1 of sub-kind 8.
    public static readonly int[] SlotKinds = { 7, 8 };
    public static long nextUid = 30000;

    public DataTableBase record;
    public string uid = "";
    public InvItemData[] items = new InvItemData[SlotCount];
    public int affinity;
    public int grade;
    public CharPrimaryAttrib primaryBonus;
    public AttribBonusData[] bonuses;

    public static System.Func<int, SupporterDataTable> FindRecord =
        id => GameDataSets.Supporters != null ? GameDataSets.Supporters.LocateEntry(id) : null;

    public SupporterDataTable Definition
    {
        get { return record as SupporterDataTable; }
    }

    public CharPrimaryAttrib GetPrimaryBonus()
    {
        return primaryBonus;
    }

    public int GetKind()
    {
        return DataTableBase.IsPresent(record) ? record.kind : 0;
    }

    public void AddBonuses(int[] bonus)
    {
        AttribBonusData.AddAll(bonuses, bonus, this);
    }

    public static SupporterAttrib CreateSnapshot(SupporterDataTable definition, int grade)
    {
        SupporterAttrib s = new SupporterAttrib();
        s.record = definition;
        s.affinity = definition.GetAffinity();
        s.grade = grade;
        return s;
    }

    public SupporterLevelRecord GetLevelRecord()
    {
        SupporterDataTable d = Definition;
        return grade < d.GetMaxGrade() ? d.lowLevel : d.highLevel;
    }

    static T Part<T>(SupporterLevelRecord r, System.Func<SupporterLevelRecord, T> part) where T : class
    {
        return r != null ? part(r) : null;
    }

    public CharPrimaryAttrib GetPrimary() { return Part(GetLevelRecord(), r => r.primary); }
    public AttribBonusData[] GetAttributes() { return Part(GetLevelRecord(), r => r.attributes); }
    public AttribBonusData[] GetSecondList() { return Part(GetLevelRecord(), r => r.secondList); }
    public AttribBonusData[] GetThirdAttributes() { return Part(GetLevelRecord(), r => r.thirdAttributes); }
    public AttribBonusData[] GetFourthAttributes() { return Part(GetLevelRecord(), r => r.fourthAttributes); }
    public SupporterSkill[] GetSkillList() { return Part(GetLevelRecord(), r => r.skills); }

    // The level record's attributes, the power bonus on S[40] (one division by 400 after the
    // products; 24 in place of 20 for the game's bonus affinity), then the equipped items.
    public void AddStats(int[] stats)
    {
        AttribBonusData.AddAll(GetAttributes(), stats, this);
        SupporterDataTable d = Definition;
        int f = affinity != 0 && affinity == GameDataSets.BonusAffinity ? 24 : 20;
        stats[40] += GameDataConstants.SupporterPower[d.powerClass] * UnitAttrib.GradeFactors[grade] * f / 400;
        AddItems(stats);
    }

    public void AddSecondStats(int[] stats)
    {
        AttribBonusData.AddAll(GetThirdAttributes(), stats, this);
        AddItems(stats);
    }

    public void AddThirdStats(int[] stats)
    {
        AttribBonusData.AddAll(GetFourthAttributes(), stats, this);
    }

    void AddItems(int[] stats)
    {
        foreach (InvItemData item in items)
            if (item != null && DataTableBase.IsPresent(item.record))
                item.ComputeStats(stats, true);
    }

    // The slot used, or -1; an empty matching slot is preferred, else the last matching one is
    // replaced. A slot request above 1 raises the index error.
    public int TryEquip(InvItemData item, int slotRequest, out InvItemData replaced, bool apply)
    {
        replaced = null;
        ItemDataTable d = item != null ? item.record : null;
        if (!DataTableBase.IsPresent(d) || d.category != ItemDataTable.EquipmentKind)
            return -1;
        if (d.supporterRestriction > 0 && (!DataTableBase.IsPresent(record) || d.supporterRestriction != record.kind))
            return -1;
        int first = slotRequest < 0 ? 0 : slotRequest;
        int last = slotRequest < 0 ? SlotCount - 1 : slotRequest;
        int chosen = -1;
        for (int i = first; i <= last; i++)
        {
            if (SlotKinds[i] != d.slotKind)
                continue;
            chosen = i;
            if (items[i] == null)
                break;
        }
        if (chosen < 0)
            return -1;
        replaced = items[chosen];
        if (apply)
            items[chosen] = item;
        return chosen;
    }

    public bool CanEquip(InvItemData item)
    {
        InvItemData replaced;
        return TryEquip(item, -1, out replaced, false) >= 0;
    }

    public bool IsEmpty()
    {
        foreach (InvItemData item in items)
            if (item != null)
                return false;
        return true;
    }

    public void ResetSlots()
    {
        for (int i = 0; i < items.Length; i++)
            items[i] = null;
    }

    public int Unequip(InvItemData item)
    {
        for (int i = 0; i < items.Length; i++)
        {
            if (ReferenceEquals(items[i], item))
            {
                items[i] = null;
                return i;
            }
        }
        return -1;
    }

    public bool HasItem(InvItemData item)
    {
        foreach (InvItemData i in items)
            if (ReferenceEquals(i, item))
                return true;
        return false;
    }

    public SupporterAttrib Clone()
    {
        return (SupporterAttrib)MemberwiseClone();
    }

    public void Write(SaveSerializer writer)
    {
        writer.WriteInt(DataTableBase.IsPresent(record) ? record.GetId() : 0);
        writer.WriteLong(RecordUid.ToNumber(ref uid, ref nextUid, RecordTexts.BadSupporterUid, DataTableBase.IsPresent(record) ? record.GetId() : 0));
        writer.WriteInt(affinity);
        writer.WriteInt(grade);
        writer.WriteRecordList<InvItemData>(IsEmpty() ? null : items);
    }

    void ISaveRecord.Serialize(SaveSerializer writer)
    {
        Write(writer);
    }

    public static SupporterAttrib ReadNew(SaveDeserializer reader)
    {
        SupporterAttrib s = new SupporterAttrib();
        s.Read(reader);
        return s;
    }

    public void Read(SaveDeserializer reader)
    {
        int id = reader.ReadInt();
        record = FindRecord(id);
        if (!DataTableBase.IsPresent(record))
            throw new SaveFormatError(string.Format(CultureInfo.InvariantCulture, RecordTexts.UnknownSupporter, id));
        uid = reader.ReadLong().ToString(CultureInfo.InvariantCulture);
        affinity = reader.ReadInt();
        grade = InvItemData.ReadGrade(reader, id);
        items = reader.ReadRecordArray<InvItemData>(InvItemData.ReadNew, SlotCount) ?? new InvItemData[SlotCount];
    }
}
