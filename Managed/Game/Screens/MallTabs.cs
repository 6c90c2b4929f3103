using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The item mall's tabs: which groups a tab shows, the slots it builds from the catalogue in
// catalogue order, the filter each tab keeps them by, and the slot list's rows and icons.
public class MallTabs
{
    readonly GUIShangChengStateHandler mall;

    public MallTabs(GUIShangChengStateHandler mall)
    {
        this.mall = mall;
    }

    public void ShowTab(int tab)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.ResetPanelScroll(mall.listGroup);
        SetVisible(mall.subCategoryGroup, false);
        SetVisible(mall.tierGroup, false);
        SetVisible(mall.storePageGroup, false);
        SetVisible(mall.packPageGroup, false);
        SetVisible(mall.listGroup, false);
        if (mall.slots == null)
            mall.slots = new List<GUIShangChengStateHandler.ItemmallSlot>();
        mall.slots.Clear();
        mall.pendingNoticeSlot = null;
        if (tab == 13)
        {
            SetVisible(mall.tierGroup, true);
            // The chosen option is lit, also when a key chose it.
            if (manager != null)
                manager.SelectWidget(mall.tierGroup, GUIShangChengStateHandler.TierOptionPrefix + mall.tierChoice.ToString(CultureInfo.InvariantCulture));
            int tier = MallTiers.PlayerTier();
            if (mall.tierBuyWidget != null)
                mall.tierBuyWidget.visible = tier == mall.tierChoice && tier >= 0 && tier <= 2;
            if (mall.tierDaysWidget != null)
                mall.tierDaysWidget.visible = tier > 0;
        }
        else if (tab == 17)
        {
            if (manager != null)
                manager.SetUseGUILayout(true);
        }
        else
        {
            SetVisible(mall.listGroup, tab != 2 && tab != 12 && tab != 14);
            SetVisible(mall.subCategoryGroup, tab == 2);
            SetVisible(mall.storePageGroup, tab == 14);
            SetVisible(mall.packPageGroup, tab == 12);
            BuildSlots();
            if (tab == 2)
                ShowOfferedCategories();
            List<GUIShangChengStateHandler.ItemmallSlot> slots = mall.slots;
            for (int i = slots.Count - 1; i >= 0; --i)
            {
                if (!Keeps(tab, slots[i]))
                    slots.RemoveAt(i);
            }
            if (mall.listGroup != null && mall.listGroup.scroll != null)
                mall.listGroup.scroll.itemCount = slots.Count;
        }
        mall.currentTab = tab;
    }

    // The item category a sub-category button's name gives (1 to 8), or 0 for another widget.
    public static int CategoryButton(GUIWidget w)
    {
        string prefix = GUIShangChengStateHandler.CategoryPrefix;
        int n;
        if (w == null || !w.name.StartsWith(prefix, StringComparison.Ordinal)
            || !int.TryParse(w.name.Substring(prefix.Length), NumberStyles.None, CultureInfo.InvariantCulture, out n)
            || n < 1 || n > GUIShangChengStateHandler.TabCategories.Length)
            return 0;
        return n;
    }

    // Only the item categories that offer something are shown.
    void ShowOfferedCategories()
    {
        mall.offeredCategories = 0;
        GUIPanel group = mall.subCategoryGroup;
        if (group == null || group.widgets == null)
            return;
        foreach (GUIWidget w in group.widgets)
        {
            int n = CategoryButton(w);
            if (n == 0)
                continue;
            w.visible = mall.slots.Exists(slot => Keeps(2 + n, slot));
            if (w.visible)
                mall.offeredCategories++;
        }
    }

    // A tab that shows no offer says so: a list without rows, the items without a category that
    // offers one, the extra tab.
    public bool IsEmptyTab()
    {
        if (mall.currentTab == 17)
            return true;
        if (mall.currentTab == 2)
            return mall.offeredCategories == 0;
        return mall.listGroup != null && mall.listGroup.visible && (mall.slots == null || mall.slots.Count == 0);
    }

    static void SetVisible(GUIPanel panel, bool on)
    {
        if (panel != null)
            panel.visible = on;
    }

    void BuildSlots()
    {
        if (mall.catalogue == null)
            return;
        DateTime now = PlayerClock.Now;
        foreach (GameItemmallData.Data d in mall.catalogue)
        {
            if (d == null)
                continue;
            bool onSale = GUIShangChengStateHandler.IsOnSale(d, now);
            if (d.Limited > 0 && !onSale)
                continue;
            GUIShangChengStateHandler.ItemmallSlot slot = new GUIShangChengStateHandler.ItemmallSlot();
            slot.data = d;
            slot.icon = FindIcon(d.IconName);
            slot.onSale = onSale;
            if (d.GrantId > 0)
                slot.info = BuildInfo(d.GrantKind, d.GrantId, d.GrantGrade, d.GrantCount);
            mall.slots.Add(slot);
        }
    }

    // What an offer, pool entry or box entry gives, for display; null for other kinds or a missing
    // table entry.
    public static ItemCharSupporterInfo BuildInfo(string kind, int id, int grade, int count)
    {
        return Fill(new ItemCharSupporterInfo(), kind, id, grade, count);
    }

    public static T Fill<T>(T info, string kind, int id, int grade, int count) where T : ItemCharSupporterInfo
    {
        switch (kind)
        {
            case GUIShangChengStateHandler.KindItem:
                ItemDataTable item = InvItemData.FindRecord(id);
                if (!DataTableBase.IsPresent(item))
                    return null;
                info.InitWithItem(InvItemData.CreateCopy(item, count, grade));
                return info;
            case GUIShangChengStateHandler.KindCharacter:
                DataTable character = CharAttrib.FindRecord(id);
                if (!DataTableBase.IsPresent(character))
                    return null;
                info.InitWithCharacter(CharAttrib.CreateSnapshot(character, grade));
                return info;
            case GUIShangChengStateHandler.KindSupporter:
                SupporterDataTable supporter = SupporterAttrib.FindRecord(id);
                if (!DataTableBase.IsPresent(supporter))
                    return null;
                info.InitWithSupporter(SupporterAttrib.CreateSnapshot(supporter, grade));
                return info;
            default:
                return null;
        }
    }

    static bool HasItem(GUIShangChengStateHandler.ItemmallSlot s)
    {
        return s.info != null && s.info.hasItem && s.info.item != null && DataTableBase.IsPresent(s.info.item.record);
    }

    static bool Keeps(int tab, GUIShangChengStateHandler.ItemmallSlot s)
    {
        GameItemmallData.Data d = s.data;
        bool isItem = d.GrantId > 0 && d.GrantKind == GUIShangChengStateHandler.KindItem;
        switch (tab)
        {
            case 0:
                return d.GrantId > 0 && d.GrantKind == GUIShangChengStateHandler.KindCharacter;
            case 1:
                return d.GrantId > 0 && d.GrantKind == GUIShangChengStateHandler.KindSupporter;
            case 2:
                return isItem && !(HasItem(s) && s.info.item.record.category == 2);
            case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
                return isItem && HasItem(s) && s.info.item.record.itemKind == GUIShangChengStateHandler.TabCategories[tab - 3];
            case 11:
                return isItem && (!HasItem(s) || s.info.item.record.category == 2 || s.info.item.record.category == 3);
            case 12:
                return d.GrantKind == GUIShangChengStateHandler.KindPack && d.Amount1 > 0;
            case 14:
                return d.GrantKind == GUIShangChengStateHandler.KindStore;
            case 15:
                return d.GrantKind == GUIShangChengStateHandler.KindSpecial;
            case 16:
                return s.onSale;
            default:
                return true;
        }
    }

    public Texture2D FindIcon(string iconName)
    {
        if (iconName == null || mall.iconTextures == null)
            return null;
        foreach (Texture2D t in mall.iconTextures)
        {
            if (t != null && t.name == iconName)
                return t;
        }
        return null;
    }

    public int FindSlotIndexByObjectId(int id)
    {
        List<GUIShangChengStateHandler.ItemmallSlot> slots = mall.slots;
        for (int i = slots.Count - 1; i >= 0; --i)
        {
            if (slots[i].data.GrantId == id)
                return i;
        }
        return -1;
    }

    public void ScrollToRow(int index)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null || mall.listGroup == null)
            return;
        manager.ResetPanelScroll(mall.listGroup);
        manager.ScrollPanelBy(mall.listGroup, 0, -index * mall.listGroup.scroll.stepY);
    }

    // The tab bar's highlight position of a tab.
    public static int HighlightPosition(int tab)
    {
        if (tab >= 2 && tab <= 10)
            return 2;
        switch (tab)
        {
            case 1: return 1;
            case 11: return 3;
            case 12: return 4;
            case 13: return 5;
            case 14: return 6;
            default: return 0;
        }
    }
}
