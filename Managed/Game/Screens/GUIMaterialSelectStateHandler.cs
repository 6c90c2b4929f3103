using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// Picks the materials for one owned entry from a one-row-per-candidate list and hands the choice
// back to the requesting screen as a MaterialSelection; it changes nothing in the game data.
public class GUIMaterialSelectStateHandler : GUIStateHandler
{
    public const string PageName = "SelectPage";
    public const string ListPanelName = "SelectListPanel";
    public const string HeaderPanelName = "SelectHeaderPanel";
    public const string HeaderWidgetName = "QuestDescLabel";
    public const string BackWidgetName = "AllyBackButton";
    public const string ClearWidgetName = "SelectClearButton";
    public const string StartWidgetName = "StartButton";
    public const string SortWidgetName = "SortButton";
    public const string IconWidgetName = "EntryIcon";
    public const string TapWidgetName = "CellTapArea";
    public const string SlotsWidgetName = "EntrySlots";
    public const string TypeWidgetName = "LeaderTypeMark";
    public const string GradeWidgetName = "EntryGrade";
    public const string StarsWidgetName = "EntryStars";
    public const string NameWidgetName = "CellName";
    public const string StatsWidgetName = "CellStats";
    public const string LevelWidgetName = "EntryLevel";
    public const string CaptionWidgetName = "SelectCaption";
    public const string CellWidgetName = "SelectCell";
    public const string PointsSeparator = ": ";
    public const string PercentSuffix = "%";
    public const string LineSeparator = "\n";
    public const string StatSuffix = " ";
    public const int StackSubkind = 19;

    // The screen the answer goes back to: the upgrade screen on the same object.
    public static Func<GameObject, GUIStateHandler> FindRequester = owner => GetOrAddHandler<GUIUpgradeStateHandler>(owner);

    public GUIPanel listPanel;
    public ItemCharSupporterInfo target;
    public List<SelectableInfo> candidates;
    public List<ItemCharSupporterInfo> chosen;
    public bool sameKindMode;
    public bool singlePickMode;
    public bool sortAscending = true;
    public int selectedCount;
    public int maxCount;
    // The copies a marked spare-copies row adds to selectedCount, and so to the answer.
    int spareShare;

    public override void OnInit()
    {
        GUIManager manager = GUIManager.GetInstance();
        listPanel = manager != null ? manager.FindPanel(ListPanelName) : null;
        candidates = new List<SelectableInfo>();
    }

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnEnter(object param)
    {
        Reset();
        MaterialSelection request = param as MaterialSelection;
        if (request != null)
        {
            target = request.target;
            chosen = request.chosen;
            sameKindMode = request.sameKindMode;
            singlePickMode = request.singlePickMode;
            maxCount = request.maxCount;
        }
        Rebuild();
    }

    public void Reset()
    {
        sameKindMode = singlePickMode = false;
        target = null;
        chosen = null;
        selectedCount = 0;
        spareShare = 0;
    }

    public void Rebuild()
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null && listPanel != null)
            manager.ResetPanelScroll(listPanel);
        SetRowCount(0);
        if (candidates == null)
            candidates = new List<SelectableInfo>();
        candidates.Clear();
        if (ItemCharSupporterInfo.IsSet(target))
        {
            if (target.hasItem)
                BuildItemCandidates();
            else if (target.hasCharacter)
                BuildCharacterCandidates();
            else
                BuildSupporterCandidates();
        }
        GUIPopup popup = GUIPopup.GetInstance();
        if (popup != null)
            popup.listKey = 0;
    }

    void SetRowCount(int n)
    {
        if (listPanel != null && listPanel.scroll != null)
            listPanel.scroll.itemCount = n;
    }

    int Limit
    {
        get { return sameKindMode ? maxCount : GameAssets.MaterialLimit; }
    }

    bool StackMode
    {
        get { return sameKindMode && target != null && target.hasItem && target.item != null && target.item.record.slotKind == StackSubkind; }
    }

    static SelectableInfo Row(InvItemData item)
    {
        SelectableInfo r = new SelectableInfo();
        r.InitWithItem(item);
        return r;
    }

    public void BuildItemCandidates()
    {
        candidates.Clear();
        GameDataManager data = GameDataManager.Instance;
        InvItemData t = target.item;
        bool stack = StackMode;
        if (data != null && t != null)
        {
            foreach (InvItemData p in data.items)
            {
                if (p == null || !DataTableBase.IsPresent(p.record))
                    continue;
                if (stack && ReferenceEquals(p, t) && p.count >= 2)
                {
                    SelectableInfo spare = Row(p);
                    spare.copies = p.count - 1;
                    candidates.Add(spare);
                    continue;
                }
                if (ReferenceEquals(p, t) || p.uid == t.uid)
                    continue;
                if (singlePickMode)
                {
                    if (p.record.category == ItemDataTable.FixedGradeKind && p.record.group == t.record.slotKind)
                        candidates.Add(Row(p));
                    continue;
                }
                if (sameKindMode && (p.level != t.level || p.grade != t.grade))
                    continue;
                if (p.record.slotKind == t.record.slotKind && !GUIInventoryStateHandler.IsItemHeld(data, p))
                    candidates.Add(Row(p));
            }
        }
        SortCandidates();
        if (chosen != null)
        {
            foreach (SelectableInfo r in candidates)
            {
                if (r.copies >= 1)
                {
                    int share = 0;
                    foreach (ItemCharSupporterInfo c in chosen)
                        if (c != null && ReferenceEquals(c, r) || c != null && c.hasItem && ReferenceEquals(c.item, r.item))
                            share++;
                    share = Math.Min(share, Math.Min(r.copies, Math.Max(0, Limit - selectedCount)));
                    if (share > 0)
                    {
                        r.selected = true;
                        spareShare = share;
                        selectedCount += share;
                    }
                }
                else if (Contains(chosen, c => c.hasItem && ReferenceEquals(c.item, r.item)))
                    Mark(r);
            }
        }
        chosen = null;
        SetRowCount(candidates.Count);
    }

    void Mark(SelectableInfo r)
    {
        r.selected = true;
        selectedCount++;
    }

    static bool Contains(List<ItemCharSupporterInfo> list, Predicate<ItemCharSupporterInfo> match)
    {
        foreach (ItemCharSupporterInfo c in list)
            if (c != null && match(c))
                return true;
        return false;
    }

    bool SameKind(ItemCharSupporterInfo e)
    {
        return e.GetAffinity() == target.GetAffinity() && e.GetRarity() == target.GetRarity();
    }

    public void BuildCharacterCandidates()
    {
        candidates.Clear();
        GameDataManager data = GameDataManager.Instance;
        CharAttrib t = target.character;
        if (data != null && t != null)
        {
            foreach (CharAttrib c in data.characters)
            {
                if (c == null || ReferenceEquals(c, t) || c.uid == t.uid || data.IsInTeam(c.uid))
                    continue;
                SelectableInfo r = new SelectableInfo();
                r.InitWithCharacter(c);
                if (sameKindMode && !SameKind(r))
                    continue;
                candidates.Add(r);
            }
            if (!sameKindMode)
                AddSupporters(data, null);
        }
        SortCandidates();
        PreMarkUnits();
        SetRowCount(candidates.Count);
    }

    public void BuildSupporterCandidates()
    {
        candidates.Clear();
        GameDataManager data = GameDataManager.Instance;
        SupporterAttrib t = target.supporter;
        if (data != null && t != null)
            AddSupporters(data, t);
        SortCandidates();
        PreMarkUnits();
        SetRowCount(candidates.Count);
    }

    // Every supporter but the chosen one and the target; of the target's kind in same-kind mode.
    void AddSupporters(GameDataManager data, SupporterAttrib t)
    {
        foreach (SupporterAttrib s in data.supporters)
        {
            if (s == null || data.IsTeamSupporter(s.uid) || t != null && (ReferenceEquals(s, t) || s.uid == t.uid))
                continue;
            SelectableInfo r = new SelectableInfo();
            r.InitWithSupporter(s);
            if (t != null && sameKindMode && !SameKind(r))
                continue;
            candidates.Add(r);
        }
    }

    void PreMarkUnits()
    {
        if (chosen != null)
            foreach (SelectableInfo r in candidates)
            {
                bool marked = r.hasCharacter
                    ? Contains(chosen, c => c.hasCharacter && ReferenceEquals(c.character, r.character))
                    : Contains(chosen, c => c.hasSupporter && ReferenceEquals(c.supporter, r.supporter));
                if (marked)
                    Mark(r);
            }
        chosen = null;
    }

    public static int CompareAscending(ItemCharSupporterInfo x, ItemCharSupporterInfo y)
    {
        int c = 0;
        if (x.IsUpgradable() && y.IsUpgradable())
            c = x.GetSortKey().CompareTo(y.GetSortKey());
        if (c == 0 && x.IsStackable() && y.IsStackable())
            c = x.GetLevel().CompareTo(y.GetLevel());
        return c != 0 ? c : x.GetId().CompareTo(y.GetId());
    }

    public void SortCandidates()
    {
        if (candidates.Count < 2)
            return;
        if (sortAscending)
            candidates.Sort(CompareAscending);
        else
            candidates.Sort(GUIInventoryStateHandler.CompareEntries);
    }

    public void ClearSelection()
    {
        foreach (SelectableInfo r in candidates)
            r.selected = false;
        selectedCount = 0;
        spareShare = 0;
    }

    public override bool OnItemSelected(GUIPanel panel, int row, GUIWidget widget)
    {
        if (widget == null || widget.name != CellWidgetName)
            return false;
        if (row < 0 || row >= candidates.Count)
            return true;
        SelectableInfo r = candidates[row];
        if (r.selected)
        {
            r.selected = false;
            if (r.copies < 1)
                selectedCount--;
            else
            {
                selectedCount -= spareShare;
                spareShare = 0;
            }
            return true;
        }
        if (singlePickMode)
        {
            if (selectedCount > 0)
                ClearSelection();
            r.selected = true;
        }
        else
            r.selected = selectedCount < Limit;
        if (!r.selected)
            return true;
        if (r.copies < 1)
            selectedCount++;
        else
        {
            spareShare = Math.Min(r.copies, Math.Max(0, Limit - selectedCount));
            selectedCount += spareShare;
        }
        return true;
    }

    MaterialSelection Answer()
    {
        MaterialSelection a = new MaterialSelection();
        a.target = target;
        a.sameKindMode = sameKindMode;
        a.singlePickMode = singlePickMode;
        a.maxCount = maxCount;
        return a;
    }

    void SendBack(MaterialSelection answer)
    {
        CollectionListRoute.OpenFromRoot(FindRequester != null ? FindRequester(gameObject) : null, answer);
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (widget == null)
            return false;
        switch (widget.name)
        {
            case BackWidgetName:
                SendBack(Answer());
                return true;
            case ClearWidgetName:
                ClearSelection();
                return true;
            case StartWidgetName:
                MaterialSelection answer = Answer();
                List<ItemCharSupporterInfo> picked = new List<ItemCharSupporterInfo>();
                foreach (SelectableInfo r in candidates)
                {
                    if (!r.selected)
                        continue;
                    int times = r.copies < 1 ? 1 : spareShare;
                    for (int i = 0; i < times; i++)
                        picked.Add(r);
                }
                if (picked.Count > 0)
                    answer.chosen = picked;
                SendBack(answer);
                return true;
            case SortWidgetName:
                GUIPopup popup = GUIPopup.GetInstance();
                if (popup != null)
                    popup.Open(1, GetHashCode(), SortedListRefill.ToSortList(candidates), OnSortChosen);
                return true;
        }
        return false;
    }

    public void OnSortChosen(List<ItemCharSupporterInfo> list)
    {
        if (!SortedListRefill.Refill(candidates, list))
            return;
        SetRowCount(candidates.Count);
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null && listPanel != null)
            manager.RefreshPanelScroll(listPanel, true);
    }

    public string HeaderText()
    {
        if (singlePickMode)
            return Format(ScreenTexts.Text(15, 50), selectedCount, 1);
        if (sameKindMode)
            return Format(ScreenTexts.Text(15, 15), selectedCount, maxCount);
        return Format(ScreenTexts.Text(15, 14), selectedCount, GameAssets.MaterialLimit);
    }

    static string Format(string format, params object[] values)
    {
        try
        {
            return string.Format(CultureInfo.CurrentCulture, format, values);
        }
        catch (FormatException)
        {
            return format;
        }
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (panel.name == HeaderPanelName)
        {
            if (widget.name != HeaderWidgetName)
                return false;
            PaintLabel(widget.rect, HeaderText(), GUIManager.Style1);
            return true;
        }
        if (panel != listPanel)
            return false;
        if (row >= candidates.Count)
            return true;
        Rect r = widget.rect;
        if (panel.scroll != null)
        {
            r.x += row * panel.scroll.stepX;
            r.y += row * panel.scroll.stepY;
        }
        SelectableInfo e = candidates[row];
        GUIManager manager = GUIManager.GetInstance();
        switch (widget.name)
        {
            case IconWidgetName:
                PaintTexture(r, widget.Texture(0));
                PaintTexture(new Rect(r.x + 3, r.y + 3, 62, 62), e.GetTableEntry());
                return true;
            case CellWidgetName:
                if (manager != null)
                {
                    GUIStyle style = GUIManager.Style0;
                    style.normal.background = null;
                    style.active.background = null;
                    if (GUI.Button(new Rect(r.x - 823, r.y - 53, 908, 100), GUIContent.none, style))
                        manager.NotifyItemSelected(panel, row, widget);
                }
                PaintTexture(r, widget.Texture(1));
                if (e.selected)
                    PaintTexture(r, widget.Texture(2));
                return true;
            case StatsWidgetName:
                DrawStats(r, e);
                return true;
            case NameWidgetName:
                if (ScreenTexts.CurrentTable() != null)
                    PaintLabel(r, e.GetKindText(ScreenTexts.CurrentTable()), GUIManager.Style1);
                return true;
            case CaptionWidgetName:
                PaintLabel(r, ScreenTexts.Text(15, 2), GUIManager.Style4);
                return true;
            case LevelWidgetName:
                if (e.copies < 1)
                {
                    string caption;
                    int number;
                    if (ScreenTexts.CurrentTable() != null && e.GetCountLabel(ScreenTexts.CurrentTable(), out caption, out number))
                        PaintLabel(r, caption + number.ToString(CultureInfo.CurrentCulture), GUIManager.Style4);
                }
                else
                    PaintLabel(r, ScreenTexts.Text(15, 9) + PointsSeparator + e.copies.ToString(CultureInfo.CurrentCulture), GUIManager.Style4);
                return true;
            case GradeWidgetName:
                PaintTexture(r, widget.Texture(e.GetSortKey()));
                return true;
            case StarsWidgetName:
                if (e.IsStackable())
                {
                    Texture2D empty = widget.Texture(0);
                    float step = empty != null ? empty.width : 0;
                    for (int j = 0; j <= e.GetRarity(); j++)
                        PaintTexture(new Rect(r.x + j * step, r.y, r.width, r.height), widget.Texture(e.GetLevel() < j ? 0 : 1));
                }
                return true;
            case TypeWidgetName:
                if (!e.hasItem)
                    PaintTexture(r, widget.Texture(e.GetAffinity()));
                return true;
            case SlotsWidgetName:
                ScreenDrawing.DrawSockets(r, e.GetItemPayload(), widget);
                return true;
            case TapWidgetName:
                if (ItemCharSupporterInfo.IsSet(e) && manager != null && manager.DrawInvisibleButton(r))
                {
                    GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
                    if (detail != null)
                        detail.Show(e);
                }
                return true;
        }
        return false;
    }

    // Each line's caption with its value 30 below; the next line starts a widget width further
    // right, 20 more for items and supporters.
    void DrawStats(Rect r, SelectableInfo e)
    {
        TextTable texts = ScreenTexts.CurrentTable();
        if (texts == null)
            return;
        float x = r.x;
        for (int k = 0; k < 4; k++)
        {
            string caption, second;
            int value, format;
            if (!e.BuildDescription(texts, k, out caption, out second, out value, out format, false))
                continue;
            string number = value.ToString(CultureInfo.CurrentCulture);
            string shown = format == ItemCharSupporterInfo.ShowValue ? number
                         : format == ItemCharSupporterInfo.ShowPercent ? number + PercentSuffix
                         : (second ?? "").Replace(LineSeparator, StatSuffix);
            PaintLabel(new Rect(x, r.y, r.width, r.height), caption, GUIManager.Style4);
            PaintLabel(new Rect(x, r.y + 30, r.width, r.height), shown, GUIManager.Style4);
            x += r.width + (e.hasCharacter ? 0 : 20);
        }
    }

    // The drawing primitives of the rows and the header; a test screen records them instead.
    protected virtual void PaintLabel(Rect rect, string text, GUIStyle style)
    {
        ScreenDrawing.Label(rect, text, style);
    }

    protected virtual void PaintTexture(Rect rect, Texture texture)
    {
        ScreenDrawing.DrawTexture(rect, texture);
    }
}
