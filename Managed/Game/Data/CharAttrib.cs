using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The player's copy of one character: its record, level, bonuses and five equipment slots.
public class CharAttrib : ILoadableResource, ISaveRecord
{
    public const int SlotCount = 5;
    public const int MaxExp = 999999;

    public static readonly int[] slotKinds = { 1, 2, 3, 4, 5 };
    public static long nextUid = 10000;
    public static int[] levelExp = BuildLevelExp();

    // Looks a character record up by id; the game data points it at its character table.
    public static Func<int, DataTable> FindRecord = id => null;

    public DataTable record;
    public string uid = "";
    public CharPrimaryAttrib primary = new CharPrimaryAttrib();
    public UnitAttrib unitBonus = new UnitAttrib();
    public InvItemData[] equipment = new InvItemData[SlotCount];
    public int quality;
    public int rank;
    public int level;
    // Counts the extra actions of this battle; the extra indicator shows while it is below 5.
    public int extraCounter;
    // Item definitions whose first picture stands for the character in battle, the first one
    // before its own portrait; none: its own.
    public int[] specialPortraits;
    public int exp;

    static int[] BuildLevelExp()
    {
        int[] table = new int[61];
        for (int level = 1; level < table.Length; level++)
            table[level] = 50 * level * (level + 1);
        return table;
    }

    public static CharAttrib CreateSnapshot(DataTable record, int rank)
    {
        CharAttrib c = new CharAttrib();
        c.record = record;
        c.quality = record != null ? record.value2 : 0;
        c.rank = rank;
        c.level = record != null ? record.baseLevel : 0;
        return c;
    }

    public static CharAttrib Read(SaveDeserializer reader)
    {
        CharAttrib c = new CharAttrib();
        c.Load(reader);
        return c;
    }

    public void Load(SaveDeserializer reader)
    {
        int id = reader.ReadInt();
        record = FindRecord(id);
        uid = reader.ReadLong().ToString(CultureInfo.InvariantCulture);
        quality = reader.ReadInt(0, int.MaxValue);
        rank = reader.ReadInt(0, int.MaxValue);
        // Levelling stops at the level table's last level, and experience at MaxExp.
        level = reader.ReadIntAtMost(0, Math.Max(1, levelExp.Length - 1));
        exp = reader.ReadIntAtMost(0, MaxExp);
        primary = reader.ReadRecord<CharPrimaryAttrib>(CharPrimaryAttrib.Read) ?? new CharPrimaryAttrib();
        unitBonus = reader.ReadRecord<UnitAttrib>(UnitAttrib.Read) ?? new UnitAttrib();
        equipment = reader.ReadRecordArray<InvItemData>(InvItemData.ReadNew, SlotCount);
        if (!DataTableBase.IsPresent(record))
            throw new SaveFormatError(string.Format(CultureInfo.InvariantCulture, RecordTexts.UnknownCharacter, id));
    }

    public virtual void Save(SaveSerializer writer)
    {
        writer.WriteInt(record != null ? record.GetId() : 0);
        writer.WriteLong(RecordUid.ToNumber(ref uid, ref nextUid, RecordTexts.BadUid, record != null ? record.GetId() : 0));
        writer.WriteInt(quality);
        writer.WriteInt(rank);
        writer.WriteInt(level);
        writer.WriteInt(exp);
        writer.WriteRecord(primary == null || primary.IsZero() ? null : primary);
        writer.WriteRecord(unitBonus == null || unitBonus.IsZero() ? null : unitBonus);
        if (equipment == null || HasNoEquipment())
            writer.WriteRecord(null);
        else
            writer.WriteRecordList<InvItemData>(equipment);
    }

    void ISaveRecord.Serialize(SaveSerializer writer)
    {
        Save(writer);
    }

    public CharAttrib Clone()
    {
        return (CharAttrib)MemberwiseClone();
    }

    static bool IsItemPresent(InvItemData item)
    {
        return item != null && DataTableBase.IsPresent(item.record);
    }

    InvItemData Slot(int i)
    {
        return equipment != null && i < equipment.Length ? equipment[i] : null;
    }

    public void ComputePrimary(CharPrimaryAttrib total)
    {
        int d = level - record.baseLevel;
        for (int i = 0; i < 4; i++)
        {
            int v = Get(record.basePrimary, i) + Get(primary, i);
            if (d > 0)
                v += d * Get(record.primaryGrowth, i);
            total.Set(i, v);
        }
    }

    static int Get(CharPrimaryAttrib p, int i)
    {
        return p != null ? p.Get(i) : 0;
    }

    CharPrimaryAttrib TotalPrimary(CharPrimaryAttrib extra)
    {
        CharPrimaryAttrib p = new CharPrimaryAttrib();
        ComputePrimary(p);
        if (extra != null)
            for (int i = 0; i < 4; i++)
                p.Set(i, p.Get(i) + extra.Get(i));
        return p;
    }

    static UnitAttrib OrZero(UnitAttrib a)
    {
        return a ?? new UnitAttrib();
    }

    public void FillUnitAttrib(UnitAttrib target, CharPrimaryAttrib extra)
    {
        if (record.usesPrimary)
            UnitAttrib.ComputeFromPrimary(target, TotalPrimary(extra), OrZero(record.statTemplate), level, rank);
        else
            UnitAttrib.ComputeAtLevel(target, OrZero(record.statTemplate), OrZero(record.statGrowth),
                level - record.baseLevel, rank, OrZero(unitBonus));
    }

    public void FillStatsFromPrimary(IPrimaryStatsTarget target, CharPrimaryAttrib extra)
    {
        target.FillFromPrimary(TotalPrimary(extra), OrZero(record.statTemplate), level, rank);
    }

    public void AddEquipmentBonuses(int[] bonus)
    {
        for (int i = 0; i < SlotCount; i++)
        {
            InvItemData item = Slot(i);
            if (IsItemPresent(item))
                item.ComputeStats(bonus, true);
        }
    }

    public void AddBondBonuses(int[] bonus, SupporterAttrib supporter, List<CharAttrib> party)
    {
        if (record.bonds == null)
            return;
        SupporterAttrib[] supporters = supporter != null ? new[] { supporter } : null;
        foreach (CharBondData bond in record.bonds)
        {
            if (bond != null && IsBondActive(bond, party, supporters))
                AttribBonusData.AddAll(bond.bonuses, bonus, record);
        }
    }

    public bool IsBondActive(CharBondData bond, IEnumerable<CharAttrib> characters, IEnumerable<SupporterAttrib> supporters)
    {
        bool a = bond.partnerKindA == 0;
        bool b = bond.partnerKindB == 0;
        bool c = bond.itemKind == 0;
        if (!(a && b))
        {
            if (characters != null)
            {
                foreach (CharAttrib x in characters)
                {
                    if (x == null || ReferenceEquals(x, this) || !DataTableBase.IsPresent(x.record))
                        continue;
                    a |= x.record.kind == bond.partnerKindA;
                    b |= x.record.kind == bond.partnerKindB;
                }
            }
            if (supporters != null)
            {
                foreach (SupporterAttrib s in supporters)
                {
                    if (s == null || !DataTableBase.IsPresent(s.record))
                        continue;
                    a |= s.GetKind() == bond.partnerKindA;
                    b |= s.GetKind() == bond.partnerKindB;
                }
            }
        }
        if (!c)
        {
            for (int i = 0; i < SlotCount && !c; i++)
            {
                InvItemData item = Slot(i);
                c = IsItemPresent(item) && item.record.itemKind == bond.itemKind;
            }
        }
        return a && b && c;
    }

    public void RebuildWith(UnitAttrib result, SupporterAttrib supporter, AttribBonusData[] extraBonuses, List<CharAttrib> party)
    {
        UnitAttrib baseAttrib = new UnitAttrib();
        FillUnitAttrib(baseAttrib, supporter != null ? supporter.GetPrimaryBonus() : null);
        int[] bonus = new int[AttribBonusData.BonusSlots];
        AddEquipmentBonuses(bonus);
        AttribBonusData.AddAll(extraBonuses, bonus, this);
        if (supporter != null)
            supporter.AddBonuses(bonus);
        if (party != null)
            AddBondBonuses(bonus, supporter, party);
        UnitAttrib.ApplyModifiers(result, baseAttrib, bonus, WeaponClass(), 0);
    }

    int WeaponClass()
    {
        InvItemData weapon = Slot(0);
        if (weapon != null && DataTableBase.IsPresent(weapon.record))
            return DataTable.KindToIndex(weapon.record.weaponKind);
        if (record.defaultWeapon != null)
            return DataTable.KindToIndex(record.defaultWeapon.WeaponKind);
        return 1;
    }

    public int ComputePower(UnitAttrib result, SupporterAttrib supporter, AttribBonusData[] extraBonuses, List<CharAttrib> party)
    {
        RebuildWith(result, supporter, extraBonuses, party);
        double sum = (double)0.15f * result.MaxHp + (double)1.25f * result.Attack + (double)1.25f * result.Defence;
        return (int)(1.0 * sum);
    }

    public bool AddExperience(int amount)
    {
        exp += amount;
        if (level < 1)
            level = 1;
        bool gained = false;
        while (true)
        {
            if (level + 1 >= levelExp.Length)
            {
                if (exp > MaxExp)
                    exp = MaxExp;
                break;
            }
            if (exp < levelExp[level])
                break;
            exp -= levelExp[level];
            level++;
            gained = true;
        }
        return gained;
    }

    public int CanUse(InvItemData item, int slot, out InvItemData displaced, bool equip, bool ignoreLevel)
    {
        displaced = null;
        if (item == null || !DataTableBase.IsPresent(item.record) || item.record.category != 1)
            return -1;
        ItemDataTable ir = item.record;
        if (!ignoreLevel && level < item.level)
            return -1;
        if (ir.slotKind == 1 && record.FindWeaponModel(ir.weaponKind) == null)
            return -1;
        if (ir.kind > 0 && ir.kind != record.kind)
            return -1;
        int first = slot >= 0 ? slot : 0;
        int last = slot >= 0 ? slot : SlotCount - 1;
        int found = -1;
        for (int i = first; i <= last && i < SlotCount; i++)
        {
            if (slotKinds[i] != ir.slotKind)
                continue;
            found = i;
            if (Slot(i) == null)
                break;
        }
        if (found < 0)
            return -1;
        displaced = equipment[found];
        if (equip)
            equipment[found] = item;
        return found;
    }

    public bool CanEquip(InvItemData item, bool ignoreLevel)
    {
        InvItemData displaced;
        return CanUse(item, -1, out displaced, false, ignoreLevel) >= 0;
    }

    public int Unequip(InvItemData item)
    {
        return Unequip(item, true);
    }

    public void UnequipAll()
    {
        for (int i = 0; i < SlotCount && equipment != null && i < equipment.Length; i++)
            equipment[i] = null;
    }

    public bool IsEquipped(InvItemData item)
    {
        return Unequip(item, false) >= 0;
    }

    int Unequip(InvItemData item, bool remove)
    {
        for (int i = 0; i < SlotCount; i++)
        {
            if (item != null && ReferenceEquals(Slot(i), item))
            {
                if (remove)
                    equipment[i] = null;
                return i;
            }
        }
        return -1;
    }

    public bool HasNoEquipment()
    {
        for (int i = 0; i < SlotCount; i++)
            if (IsItemPresent(Slot(i)))
                return false;
        return true;
    }

    public int GetWeaponKind()
    {
        InvItemData weapon = Slot(0);
        if (weapon != null && DataTableBase.IsPresent(weapon.record))
            return weapon.record.weaponKind;
        if (record != null && record.defaultWeapon != null)
            return record.defaultWeapon.WeaponKind;
        return 0;
    }

    // The record first, then the records of the equipped items.
    IEnumerable<ILoadableResource> Parts()
    {
        yield return record;
        for (int i = 0; i < SlotCount; i++)
        {
            InvItemData item = Slot(i);
            if (IsItemPresent(item))
                yield return item.record;
        }
    }

    IEnumerable<ILoadableResource> ItemsThenRecord()
    {
        List<ILoadableResource> parts = new List<ILoadableResource>(Parts());
        parts.Add(parts[0]);
        parts.RemoveAt(0);
        return parts;
    }

    public virtual IEnumerator LoadResources()
    {
        return LoadableGroup.Load(Parts());
    }

    public virtual void Release()
    {
        LoadableGroup.Each(ItemsThenRecord(), r => r.Release());
    }

    public virtual void Retain()
    {
        LoadableGroup.Each(Parts(), r => r.Retain());
    }

    public virtual bool IsLoaded()
    {
        return LoadableGroup.All(Parts(), r => r.IsLoaded());
    }

    public virtual bool IsFinished()
    {
        return LoadableGroup.All(Parts(), r => r.IsFinished());
    }

    public virtual bool IsLoading()
    {
        return LoadableGroup.Any(Parts(), r => r.IsLoading());
    }
}
