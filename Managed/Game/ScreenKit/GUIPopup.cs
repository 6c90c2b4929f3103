using System;
using System.Collections.Generic;
using VornaEngine;

// Builds the message pop-up requests of the whole front end; and the list filter pop-up: a modal
// overlay that filters and sorts a list of items, characters and supporters and hands the result
// to its opener.
public class GUIPopup : GUIStateHandler
{
    public const string OverlayName = "ListFilter";
    public const string BackdropGroupName = "ListFilterBackdrop";
    public const string PanelName = "ListFilter";
    public const string OrderToggleWidgetName = "OrderToggle";
    public const string OrderHeaderWidgetName = "OrderHeader";
    public const string OrderListWidgetName = "OrderList";
    public const string CharactersWidgetName = "Characters";
    public const string SupportersWidgetName = "Supporters";
    public const string ApplyWidgetName = "Apply";
    public const string CloseWidgetName = GUIBackdrop.CloseWidgetName;
    // Widget names: the prefix followed by the toggle's position.
    public const string SubTypePrefix = "Sub";
    public const string GroupAPrefix = "GroupA";
    public const string GroupBPrefix = "GroupB";
    public const string GroupCPrefix = "GroupC";
    public const string GradePrefix = "Grade";
    public const string StarPrefix = "Star";

    // The five fixed tables.
    public static readonly int[] SubTypeValues = { 1, 2, 3, 4, 5 };
    public static readonly int[] SubTypeTexts = { 0, 1, 2, 3, 4 };
    public static readonly int[] GradeTexts = { 0, 1, 2, 3, 4 };
    public static readonly int[] OrderHeaderTexts = { 10, 11, 12, 13, 14, 15 };
    public static readonly int[] OrderListTexts = { 20, 21, 22, 23, 24, 25 };
    static readonly int[] GroupACategories = { 2, 3, 4 };
    static readonly int[] GroupBCategories = { 5, 8, 19 };
    static readonly int[] GroupCCategories = { 10, 11, 12 };
    static readonly IComparer<ItemCharSupporterInfo>[] Orders =
    {
        new InfoComparerKind(), new InfoComparerMarked(), new InfoComparerLevelDesc(), new InfoComparerLevelAsc(),
        new InfoComparerCountDesc(), new InfoComparerCountAsc(),
    };

    public static GUIPopup Instance;

    public List<ItemCharSupporterInfo> sourceList;
    public List<ItemCharSupporterInfo> resultList;
    public bool[] subTypeFlags = new bool[9];
    public bool[] groupAFlags = new bool[3];
    public bool[] groupBFlags = new bool[3];
    public bool[] groupCFlags = new bool[3];
    public bool[] gradeFlags = new bool[5];
    public bool[] starFlags = new bool[5];
    public Action<List<ItemCharSupporterInfo>> callback;
    public bool showCharacters;
    public bool showSupporters;
    public int listKey;
    public bool orderListOpen;
    public int orderIndex;
    public int mode;

    public static GUIPopup GetInstance()
    {
        return Instance;
    }

    // The timeout is kept only with the timeout flag; otherwise the request never closes by itself.
    public static PopupRequest NewRequest(IPopupListener listener, string tag, string text, int flags, int firstButton, int secondButton,
                                          float timeout, int picture)
    {
        PopupRequest request = new PopupRequest();
        request.listener = listener;
        request.tag = tag;
        request.text = text;
        request.flags = flags;
        request.firstButton = firstButton;
        request.secondButton = secondButton;
        request.timeout = (flags & PopupRequest.TimeoutFlag) != 0 ? timeout : -1f;
        request.picture = picture;
        return request;
    }

    void Awake()
    {
        if (!SceneSingleton.Claim(ref Instance, this))
            return;
        sourceList = new List<ItemCharSupporterInfo>();
        resultList = new List<ItemCharSupporterInfo>();
    }

    void OnDestroy()
    {
        SceneSingleton.Release(ref Instance, this);
    }

    public override string GetPageName()
    {
        return OverlayName;
    }

    // A new list key resets the filters and copies the list; the same key keeps both.
    public void Open(int openMode, int key, List<ItemCharSupporterInfo> list, Action<List<ItemCharSupporterInfo>> done)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
        {
            manager.ShowOverlay(GetPageName());
            manager.SetModal(true);
        }
        mode = openMode;
        orderListOpen = false;
        if (key != listKey)
        {
            listKey = key;
            ResetFilters();
            if (list != sourceList)
            {
                sourceList.Clear();
                if (list != null)
                    sourceList.AddRange(list);
            }
        }
        callback = done;
    }

    public void ResetFilters()
    {
        orderListOpen = false;
        orderIndex = 0;
        showCharacters = showSupporters = true;
        for (int i = 0; i <= 5; ++i)
            subTypeFlags[i] = true;
        foreach (bool[] flags in new[] { groupAFlags, groupBFlags, groupCFlags, gradeFlags, starFlags })
        {
            for (int i = 0; i < flags.Length; ++i)
                flags[i] = true;
        }
    }

    public void ApplyFilters()
    {
        resultList.Clear();
        foreach (ItemCharSupporterInfo entry in sourceList)
        {
            if (entry != null && Passes(entry))
                resultList.Add(entry);
        }
        if (orderIndex >= 0 && orderIndex < Orders.Length)
            ItemCharSupporterInfo.SortList(resultList, Orders[orderIndex]);
    }

    bool Passes(ItemCharSupporterInfo entry)
    {
        ItemDataTable item = entry.hasItem && entry.item != null ? entry.item.record : null;
        switch (mode)
        {
            case 1:
                if ((entry.hasCharacter && !showCharacters) || (entry.hasSupporter && !showSupporters))
                    return false;
                break;
            case 2:
                if (item == null || item.slotKind != 1)
                    return false;
                int sub = Array.IndexOf(SubTypeValues, item.sortValue2);
                if (sub < 0 || !subTypeFlags[sub])
                    return false;
                break;
            case 3:
                if (item == null || item.category != 1 || !InGroup(item, GroupACategories, groupAFlags))
                    return false;
                break;
            case 4:
                if (item == null || !InGroup(item, GroupBCategories, groupBFlags))
                    return false;
                break;
            case 5:
                if (item == null || !InGroup(item, GroupCCategories, groupCFlags))
                    return false;
                break;
        }
        // A grade or star level without a toggle of its own is not filtered.
        if (entry.IsUpgradable())
        {
            int g = entry.GetSortKey();
            if (g == 5)
                g = 4;
            if (g >= 0 && g < gradeFlags.Length && !gradeFlags[g])
                return false;
        }
        if (entry.IsStackable())
        {
            int s = entry.GetLevel();
            if (s >= 0 && s < starFlags.Length && !starFlags[s])
                return false;
        }
        return true;
    }

    // A category outside the group passes.
    static bool InGroup(ItemDataTable item, int[] categories, bool[] flags)
    {
        int at = Array.IndexOf(categories, item.slotKind);
        return at < 0 || flags[at];
    }

    // The toggle flags and the position a widget name stands for, or null.
    bool[] ToggleOf(string widgetName, out int position)
    {
        position = -1;
        string[] prefixes = { SubTypePrefix, GroupAPrefix, GroupBPrefix, GroupCPrefix, GradePrefix, StarPrefix };
        bool[][] flags = { subTypeFlags, groupAFlags, groupBFlags, groupCFlags, gradeFlags, starFlags };
        int[] counts = { 5, 3, 3, 3, 5, 5 };
        for (int i = 0; i < prefixes.Length; ++i)
        {
            if (widgetName == null || !widgetName.StartsWith(prefixes[i], StringComparison.Ordinal))
                continue;
            int p;
            if (int.TryParse(widgetName.Substring(prefixes[i].Length), System.Globalization.NumberStyles.None,
                             System.Globalization.CultureInfo.InvariantCulture, out p) && p < counts[i])
            {
                position = p;
                return flags[i];
            }
        }
        return null;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!GUIBackdrop.Is(panel, PanelName))
            return false;
        GUIManager manager = GUIManager.GetInstance();
        switch (widget.name)
        {
            case OrderToggleWidgetName:
            case OrderHeaderWidgetName:
                orderListOpen = !orderListOpen;
                return true;
            case CharactersWidgetName:
                showCharacters = !showCharacters;
                return true;
            case SupportersWidgetName:
                showSupporters = !showSupporters;
                return true;
            case ApplyWidgetName:
                ApplyFilters();
                if (callback != null)
                    callback(resultList);
                if (manager != null)
                    manager.SetModal(false);
                return true;
            case CloseWidgetName:
                if (manager != null)
                    manager.SetModal(false);
                return true;
        }
        int position;
        bool[] flags = ToggleOf(widget.name, out position);
        if (flags == null)
            return false;
        flags[position] = !flags[position];
        return true;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (GUIBackdrop.Is(panel, BackdropGroupName))
        {
            if (widget.name != GUIBackdrop.WidgetName)
                return false;
            GUIBackdrop.Draw(widget);
            return true;
        }
        if (!GUIBackdrop.Is(panel, PanelName))
            return false;
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null)
            return true;
        Rect r = widget.rect;
        switch (widget.name)
        {
            case ApplyWidgetName:
            case CloseWidgetName:
                if (orderListOpen)
                    Picture(r, widget.Texture(0));
                else
                    manager.DrawButtonWidget(panel, row, widget);
                return true;
            case OrderHeaderWidgetName:
                DrawHeader(manager, panel, row, widget);
                return true;
            case OrderListWidgetName:
                if (orderListOpen)
                    DrawOrderList(manager, widget);
                return true;
            case CharactersWidgetName:
                if (mode == 1)
                    DrawToggle(manager, panel, row, widget, showCharacters, GameRoot.GetText(0, 20), 60);
                return true;
            case SupportersWidgetName:
                if (mode == 1)
                    DrawToggle(manager, panel, row, widget, showSupporters, GameRoot.GetText(0, 70), 60);
                return true;
        }
        int position;
        bool[] flags = ToggleOf(widget.name, out position);
        if (flags == gradeFlags)
            DrawToggle(manager, panel, row, widget, flags[position], GameRoot.GetText(1, GradeTexts[position]), 60);
        else if (flags == starFlags)
            DrawStars(manager, panel, row, widget, position);
        else if (flags == subTypeFlags && mode == 2)
            DrawToggle(manager, panel, row, widget, flags[position], GameRoot.GetText(5, SubTypeTexts[position]), 60);
        else if (flags == groupAFlags && mode == 3)
            DrawToggle(manager, panel, row, widget, flags[position], GameRoot.GetText(4, GroupACategories[position]), 60);
        else if (flags == groupBFlags && mode == 4)
            DrawToggle(manager, panel, row, widget, flags[position], GameRoot.GetText(4, GroupBCategories[position]), 60);
        else if (flags == groupCFlags && mode == 5)
            DrawToggle(manager, panel, row, widget, flags[position], GameRoot.GetText(4, GroupCCategories[position]), 60);
        return true;
    }

    static void Picture(Rect r, Texture2D t)
    {
        if (t != null)
            GUI.DrawTexture(r, t);
    }

    void DrawHeader(GUIManager manager, GUIPanel panel, int row, GUIWidget widget)
    {
        GUIStyle style = GUIManager.headerStyle;
        Color saved = style.normal.textColor;
        style.normal.textColor = Color.black;
        Rect r = widget.rect;
        manager.DrawFramedBox(r, widget.Texture(0));
        Rect text = r;
        text.x += 10;
        int index = orderIndex >= 0 && orderIndex < OrderHeaderTexts.Length ? OrderHeaderTexts[orderIndex] : OrderHeaderTexts[0];
        GUI.Label(text, GameRoot.GetText(15, index), style);
        if (manager.DrawInvisibleButton(r))
            manager.NotifyWidgetClicked(panel, row, widget);
        style.normal.textColor = saved;
    }

    // While open, the order list takes every press: the other widgets draw without reacting.
    void DrawOrderList(GUIManager manager, GUIWidget widget)
    {
        GUIStyle style = GUIManager.listStyle;
        Color saved = style.normal.textColor;
        style.normal.textColor = Color.black;
        manager.DrawFramedBox(widget.rect, widget.Texture(1));
        Rect r = new Rect(widget.rect.x + 10, widget.rect.y + 10, widget.rect.width, 36);
        for (int i = 0; i < OrderListTexts.Length; ++i)
        {
            GUI.Label(r, GameRoot.GetText(15, OrderListTexts[i]), style);
            if (manager.DrawInvisibleButton(r))
            {
                orderIndex = i;
                orderListOpen = false;
            }
            r.y += 46;
        }
        style.normal.textColor = saved;
    }

    void DrawToggle(GUIManager manager, GUIPanel panel, int row, GUIWidget widget, bool on, string label, float extra)
    {
        Rect r = widget.rect;
        Picture(r, widget.Texture(0));
        if (on)
            Picture(r, widget.Texture(1));
        Rect text = r;
        text.x += 50;
        GUI.Label(text, label);
        Rect hit = r;
        hit.width += extra;
        if (!orderListOpen && manager.DrawInvisibleButton(hit))
            manager.NotifyWidgetClicked(panel, row, widget);
    }

    void DrawStars(GUIManager manager, GUIPanel panel, int row, GUIWidget widget, int position)
    {
        Rect r = widget.rect;
        Picture(r, widget.Texture(0));
        if (starFlags[position])
            Picture(r, widget.Texture(1));
        Rect star = r;
        star.x += 50;
        for (int i = 0; i <= position; ++i)
        {
            Picture(star, widget.Texture(2));
            star.x += 32;
        }
        Rect hit = r;
        hit.width += 32 * position + 50;
        if (!orderListOpen && manager.DrawInvisibleButton(hit))
            manager.NotifyWidgetClicked(panel, row, widget);
    }
}
