using System;
using System.Collections.Generic;
using VornaEngine;

// What the inventory screen asks about one entry: who holds it, whether it is in use, and whether
// it may go into the slot the screen was opened for.
public class InventoryEntryRules
{
    readonly GUIInventoryStateHandler screen;

    public InventoryEntryRules(GUIInventoryStateHandler screen)
    {
        this.screen = screen;
    }

    // ---- questions about one entry

    // Held by a team character or the chosen supporter.
    public static bool IsItemHeld(GameDataManager data, InvItemData item)
    {
        if (data == null || item == null)
            return false;
        foreach (string uid in data.teamMembers)
        {
            CharAttrib c = data.FindCharacter(uid);
            if (c != null && c.IsEquipped(item))
                return true;
        }
        SupporterAttrib s = data.FindSupporter(data.teamSupporter);
        return s != null && s.HasItem(item);
    }

    // The name index of the first team member, in team order, holding the item, else of the
    // chosen supporter when it holds it; -1 when nobody does.
    public static int HolderNameIndex(GameDataManager data, InvItemData item)
    {
        if (data == null || item == null)
            return -1;
        foreach (string uid in data.teamMembers)
        {
            CharAttrib c = data.FindCharacter(uid);
            if (c != null && c.IsEquipped(item))
                return NameIndexOf(c.record);
        }
        SupporterAttrib s = data.FindSupporter(data.teamSupporter);
        if (s != null && s.HasItem(item))
            return NameIndexOf(s.record);
        return -1;
    }

    static int NameIndexOf(DataTableBase record)
    {
        return DataTableBase.IsPresent(record) ? record.value4 : -1;
    }

    static int NameIndexOf(ItemCharSupporterInfo info)
    {
        if (info == null)
            return -1;
        if (info.hasCharacter && info.character != null)
            return NameIndexOf(info.character.record);
        if (info.hasSupporter && info.supporter != null)
            return NameIndexOf(info.supporter.record);
        return -1;
    }

    public bool IsInUse(ItemCharSupporterInfo info)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null || info == null)
            return false;
        if (info.hasItem)
            return info.item != null && (IsItemHeld(data, info.item) || data.markedIds.Contains(info.item.record.GetId()));
        if (info.hasCharacter)
            return info.character != null && data.IsInTeam(info.character.uid);
        if (info.hasSupporter)
            return info.supporter != null && data.IsTeamSupporter(info.supporter.uid);
        return false;
    }

    public int GetHolderNameIndex(ItemCharSupporterInfo info)
    {
        if (info == null || !info.hasItem)
            return -1;
        return HolderNameIndex(GameDataManager.Instance, info.item);
    }

    internal static int IndexOf(string[] names, string name)
    {
        return name == null ? -1 : Array.IndexOf(names, name);
    }

    public bool CanAssign(ItemCharSupporterInfo info, ItemCharSupporterInfo slotTarget, string slot, bool ignoreLevel)
    {
        GameDataManager data = GameDataManager.Instance;
        if (info == null || data == null || slot == null)
            return false;
        bool characterSlot = IndexOf(GUIInventoryStateHandler.CharacterSlotNames, slot) >= 0;
        bool supporterSlot = slot == GUIInventoryStateHandler.SupporterSlotName;
        bool itemSlot = IndexOf(GUIInventoryStateHandler.BattleItemSlotNames, slot) >= 0 || slot == GUIInventoryStateHandler.GearButtonName;
        if (info.hasCharacter)
            return characterSlot && CanJoin(info, slotTarget, data);
        if (info.hasSupporter)
            return supporterSlot && CanJoin(info, slotTarget, data);
        if (!info.hasItem || !itemSlot || info.item == null)
            return false;
        CharAttrib holder = slotTarget != null && slotTarget.hasCharacter ? slotTarget.character : null;
        if (holder != null)
        {
            if (IsInUse(info) && !holder.IsEquipped(info.item))
                return false;
            if (holder.CanEquip(info.item, ignoreLevel))
                return true;
        }
        int index = Math.Max(0, IndexOf(GUIInventoryStateHandler.BattleItemSlotNames, slot));
        int current = index < data.markedIds.Count ? data.markedIds[index] : 0;
        int id = info.item.record.GetId();
        return info.item.record.category == 2 && (id == current || !data.markedIds.Contains(id));
    }

    // The same unit may take its own place; no two of one name stand in the team.
    bool CanJoin(ItemCharSupporterInfo info, ItemCharSupporterInfo slotTarget, GameDataManager data)
    {
        int name = NameIndexOf(info);
        if (slotTarget != null && !slotTarget.IsEmpty() && NameIndexOf(slotTarget) == name)
            return true;
        if (IsInUse(info))
            return false;
        foreach (string uid in data.teamMembers)
        {
            CharAttrib c = data.FindCharacter(uid);
            if (c != null && NameIndexOf(c.record) == name)
                return false;
        }
        SupporterAttrib s = data.FindSupporter(data.teamSupporter);
        return s == null || NameIndexOf(s.record) != name;
    }

    public int FindFreeCharacterEntry(int tableId)
    {
        GameDataManager data = GameDataManager.Instance;
        for (int i = screen.entries.Count - 1; i >= 0; --i)
        {
            InventoryEntry e = screen.entries[i];
            if (e.hasCharacter && e.character != null && e.GetId() == tableId && (data == null || !data.IsInTeam(e.character.uid)))
                return i;
        }
        return -1;
    }
}
