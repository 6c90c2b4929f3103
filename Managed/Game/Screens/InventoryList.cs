using System;
using System.Collections.Generic;
using VornaEngine;

// The inventory screen's list: the entries of a tab, as the screen's mode and filters let them
// in, in their order, and the list's rows.
public class InventoryList
{
    readonly GUIInventoryStateHandler screen;

    public InventoryList(GUIInventoryStateHandler screen)
    {
        this.screen = screen;
    }

    // ---- the list

    public void SelectTab(int newTab, bool scrollToStart, bool resetArgs)
    {
        if (resetArgs)
            screen.ResetArgs();
        if (newTab < 0 || newTab >= GUIInventoryStateHandler.TabWidgetNames.Length)
            return;
        if (screen.entries == null)
            screen.entries = new List<InventoryEntry>();
        screen.entries.Clear();
        Fill(newTab);
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null && screen.tabPanel != null)
            manager.SelectWidget(screen.tabPanel, GUIInventoryStateHandler.TabWidgetNames[newTab]);
        for (int i = screen.entries.Count - 1; i >= 0; --i)
        {
            InventoryEntry e = screen.entries[i];
            ComputeFlags(e);
            if (Rejected(e))
                screen.entries.RemoveAt(i);
        }
        if (screen.entries.Count > 1)
            screen.entries.Sort(CompareEntries);
        SetRowCount();
        if (manager != null && screen.listPanel != null)
            manager.RefreshPanelScroll(screen.listPanel, scrollToStart);
        screen.tab = newTab;
        GUIPopup popup = GUIPopup.GetInstance();
        if (popup != null)
            popup.listKey = 0;
    }

    internal void SetRowCount()
    {
        if (screen.listPanel == null || screen.listPanel.scroll == null)
            return;
        screen.listPanel.scroll.itemCount = 0;
        if (screen.entries.Count > 0)
            screen.listPanel.scroll.itemCount = (int)Math.Ceiling(screen.entries.Count / 2.0);
    }

    void Fill(int which)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            return;
        InventoryListMode mode = (InventoryListMode)screen.listMode;
        if (which == 0)
        {
            if (mode == InventoryListMode.All || mode == InventoryListMode.CharactersOnly)
                foreach (CharAttrib c in data.characters)
                    if (c != null)
                    {
                        InventoryEntry e = new InventoryEntry();
                        e.InitWithCharacter(c);
                        screen.entries.Add(e);
                    }
            if (mode == InventoryListMode.All || mode == InventoryListMode.SupportersOnly)
                foreach (SupporterAttrib s in data.supporters)
                    if (s != null)
                    {
                        InventoryEntry e = new InventoryEntry();
                        e.InitWithSupporter(s);
                        screen.entries.Add(e);
                    }
            return;
        }
        foreach (InvItemData item in data.items)
        {
            if (item == null || !DataTableBase.IsPresent(item.record))
                continue;
            int kind = item.record.category, sub = item.record.slotKind;
            bool listed;
            switch (which)
            {
                case 1: listed = kind == 1 && (sub == 1 || sub == 7); break;
                case 4: listed = kind == 1 && (sub == 2 || sub == 3 || sub == 4); break;
                case 2: listed = (kind >= 3 && kind <= 6) || sub == 5 || sub == 8; break;
                default: listed = kind == 2; break;
            }
            if (!listed)
                continue;
            if (which != 3 && !(mode == InventoryListMode.All || (mode == InventoryListMode.OfSubkind && sub == screen.subkindFilter)))
                continue;
            InventoryEntry e = new InventoryEntry();
            e.InitWithItem(item);
            screen.entries.Add(e);
        }
    }

    void ComputeFlags(InventoryEntry e)
    {
        e.inUse = screen.IsInUse(e);
        e.holderNameIndex = screen.GetHolderNameIndex(e);
        bool browsing = !screen.assignMode && !screen.materialOnly;
        e.canGrow = browsing && ItemCharSupporterInfo.CanLevelUp(e);
        e.isGear = browsing && ItemCharSupporterInfo.IsEquipment(e);
        e.canDiscard = browsing && !e.inUse && (e.hasCharacter || e.hasSupporter || ItemCharSupporterInfo.IsEquipment(e));
        e.canAssign = screen.assignMode && screen.CanAssign(e, screen.target, screen.slotName, false);
        e.isAssigned = screen.assignMode && e.inUse;
        e.isMaterial = screen.materialOnly && e.hasItem && e.item != null && e.item.record.category == ItemDataTable.FixedGradeKind
            && e.item.record.group == screen.materialKind;
        e.canOpen = !GameAssets.UseServer && e.hasItem && e.item != null && e.item.record.slotKind == GUIInventoryStateHandler.PackSubkind;
    }

    bool Rejected(InventoryEntry e)
    {
        if (screen.growOnly && !e.canGrow && !e.isGear)
            return true;
        if (screen.gearOnly && !e.isGear && !e.canGrow)
            return true;
        if (screen.materialOnly && !e.isMaterial)
            return true;
        return screen.assignMode && !screen.CanAssign(e, screen.target, screen.slotName, true);
    }

    public static int CompareEntries(ItemCharSupporterInfo x, ItemCharSupporterInfo y)
    {
        int c = 0;
        if (x.IsUpgradable() && y.IsUpgradable())
            c = y.GetSortKey().CompareTo(x.GetSortKey());
        if (c == 0 && x.IsStackable() && y.IsStackable())
            c = y.GetLevel().CompareTo(x.GetLevel());
        if (c == 0)
            c = x.GetId().CompareTo(y.GetId());
        return c;
    }

    public void ScrollToRow(int n)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null || screen.listPanel == null)
            return;
        manager.ResetPanelScroll(screen.listPanel);
        manager.ScrollPanelBy(screen.listPanel, 0, -n * (screen.listPanel.scroll != null ? screen.listPanel.scroll.stepY : 0));
    }
}
