using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// One item the player owns: its definition, grade, count, level, experience and slot definitions.
public class InvItemData : ScriptableObject, ISaveRecord
{
    public ItemDataTable record;
    public string uid = "";
    public ItemDataTable[] slots;
    public int count = 1;
    public int grade;
    public int copiedValue1;
    public int copiedValue2;
    public bool isNew;
    public int experience;
    public int level;

    public static long nextUid = 20000;

    // Resolves a definition id; the game data's item set unless pointed elsewhere.
    public static Func<int, ItemDataTable> FindRecord =
        id => GameDataSets.Items != null ? GameDataSets.Items.LocateEntry(id) : null;

    static InvItemData Make()
    {
        return (InvItemData)CreateInstance(typeof(InvItemData));
    }

    public static InvItemData CreateCopy(ItemDataTable definition, int count, int grade)
    {
        InvItemData item = Make();
        item.record = definition;
        item.name = definition.name;
        item.count = count;
        item.grade = definition.category == ItemDataTable.FixedGradeKind ? definition.baseGrade : ValidGrade(grade, definition.GetId());
        item.copiedValue1 = definition.copiedValue;
        item.copiedValue2 = definition.sortValue;
        item.isNew = true;
        item.experience = 0;
        item.level = 0;
        return item;
    }

    // A copy that shares the slots array.
    public InvItemData Clone()
    {
        InvItemData copy = Make();
        copy.name = name;
        copy.record = record;
        copy.uid = uid;
        copy.slots = slots;
        copy.count = count;
        copy.grade = grade;
        copy.copiedValue1 = copiedValue1;
        copy.copiedValue2 = copiedValue2;
        copy.isNew = isNew;
        copy.experience = experience;
        copy.level = level;
        return copy;
    }

    public int GetSlotCount()
    {
        return slots != null ? slots.Length : 0;
    }

    public int FindFreeSlot()
    {
        if (slots == null)
            return -1;
        for (int i = 0; i < slots.Length; i++)
            if (!DataTableBase.IsPresent(slots[i]))
                return i;
        return -1;
    }

    // Adds the item's statistics: level bonuses by sub-kind, scaled by the grade multiplier in
    // twentieths (product first, then one truncating division); slot definitions add unscaled.
    public void ComputeStats(int[] stats, bool includeSlots)
    {
        if (!DataTableBase.IsPresent(record))
            return;
        int m = UnitAttrib.GradeFactors[grade];
        int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
        if (record.bonuses != null)
        {
            foreach (AttribBonusData pair in record.bonuses)
            {
                if (!AttribBonusData.Accepts(pair, stats, record))
                    continue;
                int v = pair.amount;
                switch (pair.index)
                {
                    case 0: a += v; break;
                    case 4: b += v; break;
                    case 6: c += v; break;
                    case 8: f += v; break;
                    case 40: g += v; break;
                    case 42: d += v; break;
                    case 43: e += v; break;
                    default: stats[pair.index] += v; break;
                }
            }
        }
        int l = level;
        if (record.category == ItemDataTable.EquipmentKind && l != 0)
        {
            switch (record.slotKind)
            {
                case 1: d += 3 * l; e += 3 * l; break;
                case 2: f += l; stats[18] += l / 10; break;
                case 3: f += l; a += 2 * l; break;
                case 4: f += l; stats[22] += Math.Min(l / 10, 10); break;
                case 5: c += 2 * l; f += l; break;
                case 7: g += l / 3; break;
                case 8: a += 3 * l; b += 10 * l; break;
            }
        }
        stats[0] += a * m / 20;
        stats[4] += b * m / 20;
        stats[6] += c * m / 20;
        stats[8] += f * m / 20;
        stats[40] += g * m / 20;
        stats[42] += d * m / 20;
        stats[43] += e * m / 20;
        if (includeSlots && slots != null)
            foreach (ItemDataTable slot in slots)
                if (DataTableBase.IsPresent(slot))
                    AttribBonusData.AddAll(slot.bonuses, stats, slot);
    }

    // Raises the level by at most one step; true when it rose.
    public bool AddExperience(int amount)
    {
        int[] table = ItemDataTable.ExperienceTable;
        experience += amount;
        if (level < 1)
            level = 1;
        if (level + 1 >= table.Length)
        {
            experience = Math.Min(experience, table[table.Length - 1]);
            return false;
        }
        if (experience >= table[level])
        {
            experience -= table[level];
            level++;
            return true;
        }
        return false;
    }

    public void Write(SaveSerializer writer)
    {
        writer.WriteInt(DataTableBase.IsPresent(record) ? record.GetId() : 0);
        writer.WriteLong(RecordUid.ToNumber(ref uid, ref nextUid, RecordTexts.BadItemUid, DataTableBase.IsPresent(record) ? record.GetId() : 0));
        writer.WriteInt(count);
        writer.WriteInt(grade);
        writer.WriteInt(copiedValue1);
        writer.WriteInt(copiedValue2);
        writer.WriteFlag(isNew);
        writer.WriteInt(experience);
        writer.WriteInt(level);
        List<int> ids = null;
        if (slots != null)
        {
            ids = new List<int>(slots.Length);
            foreach (ItemDataTable slot in slots)
                ids.Add(DataTableBase.IsPresent(slot) ? slot.GetId() : 0);
        }
        writer.WriteList(ids, null);
    }

    void ISaveRecord.Serialize(SaveSerializer writer)
    {
        Write(writer);
    }

    public static InvItemData ReadNew(SaveDeserializer reader)
    {
        InvItemData item = Make();
        item.Read(reader);
        return item;
    }

    // An id that resolves to no definition stops the load with an error naming it.
    public void Read(SaveDeserializer reader)
    {
        int id = reader.ReadInt();
        record = FindRecord(id);
        if (!DataTableBase.IsPresent(record))
            throw new SaveFormatError(string.Format(CultureInfo.InvariantCulture, RecordTexts.UnknownItem, id));
        name = record.name;
        uid = reader.ReadLong().ToString(CultureInfo.InvariantCulture);
        count = reader.ReadInt(0, int.MaxValue);
        grade = ReadGrade(reader, id);
        copiedValue1 = reader.ReadInt();
        copiedValue2 = reader.ReadInt();
        isNew = reader.ReadFlag();
        experience = reader.ReadInt(0, int.MaxValue);
        level = reader.ReadInt(0, int.MaxValue);
        List<int> ids = reader.ReadIntList();
        slots = null;
        if (ids == null)
            return;
        slots = new ItemDataTable[ids.Count];
        for (int i = 0; i < ids.Count; i++)
        {
            if (ids[i] == 0)
                continue;
            slots[i] = FindRecord(ids[i]);
            if (!DataTableBase.IsPresent(slots[i]))
                throw new SaveFormatError(string.Format(CultureInfo.InvariantCulture, RecordTexts.UnknownItemSlot, ids[i]));
        }
    }

    // A grade made from a reward count can lie past the multiplier table; stored as it is it would
    // fail every later statistics sum and the next load of the save file, so it is held to the table.
    public static int ValidGrade(int grade, int definitionId)
    {
        int top = UnitAttrib.GradeFactors.Length - 1;
        if (grade <= top)
            return grade;
        Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, RecordTexts.GradeHeld, definitionId, grade, top));
        return top;
    }

    // A grade outside the multiplier table would fail every later statistics sum.
    public static int ReadGrade(SaveDeserializer reader, int definitionId)
    {
        int grade = reader.ReadInt();
        if (grade < 0 || grade >= UnitAttrib.GradeFactors.Length)
            throw new SaveFormatError(string.Format(CultureInfo.InvariantCulture, RecordTexts.BadGrade, definitionId, grade));
        return grade;
    }

    public static int CompareById(InvItemData x, InvItemData y)
    {
        return x.record.GetId().CompareTo(y.record.GetId());
    }
}
