using System;
using System.Collections.Generic;
using System.Globalization;
using Object = VornaEngine.Object;

// The owned items: kind 1 (equipment) is unique, every other kind stacks.
public class PlayerInventory
{
    readonly GameDataManager player;

    public PlayerInventory(GameDataManager player)
    {
        this.player = player;
    }

    internal static bool IsUnique(ItemDataTable template)
    {
        return template.category == ItemDataTable.EquipmentKind;
    }

    InvItemData FirstOfTemplate(ItemDataTable template)
    {
        foreach (InvItemData item in player.items)
            if (item != null && item.record == template)
                return item;
        return null;
    }

    public int AddItems(ItemDataTable template, int count, int grade, bool flag)
    {
        if (count <= 0 || !DataTableBase.IsPresent(template))
            return 0;
        if (IsUnique(template))
        {
            for (int i = 0; i < count; i++)
                AddItemInstance(InvItemData.CreateCopy(template, 1, grade), true);
            return count;
        }
        InvItemData stack = FirstOfTemplate(template);
        if (stack != null)
            stack.count += count;
        else
            AddItemInstance(InvItemData.CreateCopy(template, count, grade), true);
        return count;
    }

    public bool AddItemInstance(InvItemData item, bool flag)
    {
        if (string.IsNullOrEmpty(item.uid))
            item.uid = (InvItemData.nextUid++).ToString(CultureInfo.InvariantCulture);
        if (DataTableBase.IsPresent(item.record) && IsUnique(item.record))
            GameDataManager.StartTask(GameDataTexts.EquipmentWord, item.level + 1, 0);
        item.isNew = flag;
        player.items.Add(item);
        return true;
    }

    public bool AddItemStacked(InvItemData item, bool flag)
    {
        if (IsUnique(item.record))
            return AddItemInstance(item, true);
        InvItemData stack = FirstOfTemplate(item.record);
        if (stack != null)
        {
            stack.count += item.count;
            return true;
        }
        return item.count > 0 && AddItemInstance(item, flag);
    }

    static bool HasTemplateId(InvItemData item, int id)
    {
        return item != null && DataTableBase.IsPresent(item.record) && item.record.GetId() == id;
    }

    public bool HasItem(int templateId)
    {
        foreach (InvItemData item in player.items)
            if (HasTemplateId(item, templateId))
                return true;
        return false;
    }

    public int CountItems(int templateId)
    {
        int sum = 0;
        foreach (InvItemData item in player.items)
            if (HasTemplateId(item, templateId))
                sum += item.count;
        return sum;
    }

    public InvItemData FindItem(string uid)
    {
        if (string.IsNullOrEmpty(uid))
            return null;
        foreach (InvItemData item in player.items)
            if (item != null && item.uid == uid)
                return item;
        return null;
    }

    public IEnumerable<InvItemData> ItemsWithTemplateId(int id)
    {
        foreach (InvItemData item in player.items)
            if (HasTemplateId(item, id))
                yield return item;
    }

    public IEnumerable<InvItemData> ItemsOfTemplate(ItemDataTable template)
    {
        foreach (InvItemData item in player.items)
            if (item != null && item.record == template)
                yield return item;
    }

    public bool RemoveItem(InvItemData item)
    {
        if (!player.items.Remove(item))
            return false;
        Object.Destroy(item);
        return true;
    }

    public int ConsumeItem(InvItemData item, int amount, bool force)
    {
        if (amount <= 0 || item == null || !DataTableBase.IsPresent(item.record) || IsUnique(item.record))
            return 0;
        if (!force && item.count < amount)
            return 0;
        int taken = Math.Min(amount, item.count);
        item.count -= taken;
        if (item.count <= 0)
            RemoveItem(item);
        return taken;
    }

    public int ConsumeItemsOfKind(ItemDataTable template, int amount, bool force)
    {
        if (amount <= 0 || !DataTableBase.IsPresent(template) || IsUnique(template))
            return 0;
        if (!force)
        {
            int held = 0;
            for (int i = player.items.Count - 1; i >= 0 && held < amount; i--)
                if (player.items[i] != null && player.items[i].record == template)
                    held += player.items[i].count;
            if (held < amount)
                return 0;
        }
        int left = amount;
        for (int i = player.items.Count - 1; i >= 0 && left > 0; i--)
        {
            InvItemData item = player.items[i];
            if (item == null || item.record != template)
                continue;
            int taken = Math.Max(0, Math.Min(left, item.count));
            item.count -= taken;
            left -= taken;
            if (item.count <= 0)
                RemoveItem(item);
        }
        return amount - left;
    }
}
