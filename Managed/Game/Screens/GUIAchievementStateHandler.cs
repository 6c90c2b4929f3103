using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The player's achievements in two modes: the quest list with progress, rewards and claims, and
// the collection grid of every character and supporter, owned or not, filtered and sorted.
// Offline the quests come from the local reply source with the saved progress, ownership from
// the game data's records, and claims from the game service.
public class GUIAchievementStateHandler : GUIListeningStateHandler
{
    public const string PageName = "AchievementPage";
    public const string TabBarName = "AchievementTabBar";
    public const string CollectionPanelName = "CollectionPanel";
    public const string GridPanelName = "CollectionGridPanel";
    public const string QuestPanelName = "QuestListPanel";
    // The weekly bonus screen's quests tab bears the same name.
    public const string QuestsTab = GUIWeeklyBonusStateHandler.QuestsTab;
    public const string CollectionTab = "CollectionTab";
    public const string SpareTab = "SpareTab";
    // The weekly bonus tabs of tracks 0, 2, 3 and 4.
    public static readonly string[] BonusTabs = { "RecordsTab1", "RecordsTab2", "RecordsTab3", "RecordsTab4" };
    public static readonly string[] FilterTabs = { "FilterAllTab", "FilterCharactersTab", "FilterSupportersTab", "FilterItemsTab" };
    public const string ClaimButton = "ClaimButton";
    public const string PointsLabel = "PointsLabel";
    public const string GridThumb = "GridScrollThumb";
    public const string GridCells = "EntryIcon";
    public const string RewardTag = "TagRewardNotice";
    public const string ErrorTag = "TagSearchError";
    public const string PointsSeparator = ": ";
    public const string PercentSuffix = "%";
    public const string LineSeparator = "\n";
    public const string NoServerLoad = "GUIAchievementStateHandler: the game server has no achievement list request";
    public const int BadgeBit = 0x10;
    public const int Columns = 10;
    public const int MinimumRows = 4;
    public const float CellPitch = 80f;
    public const float ThumbTrack = 360f;
    // Text-table-0 names of the six amounts: A in the quest rows' order (points, counter 2,
    // counter 1, counter 3, experience, extra), B in the claim message's order (points, extra,
    // counter 2, counter 1, counter 3, experience). The scene may give its own, as the line format.
    public int[] rewardKindTextsA = { 13, 9, 8, 4, 7, 14 };
    public int[] rewardKindTextsB = { 13, 14, 9, 8, 4, 7 };
    // A reward label line: the name, then the value.
    public string rewardLineFormat = "{0} {1}\n";

    public List<CollectionEntry> collection;
    public List<CollectionEntry> collectionView;
    public List<QuestRow> questRows;
    public GUIPanel tabBarPanel;
    public GUIPanel questPanel;
    public CollectionEntry selectedEntry;
    public int sortMode;
    public int mode;
    public int filter;
    public Vector3 gridScroll;
    public float gridMaxScroll;
    public Color savedTextColor;
    bool subscribed;

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnInit()
    {
        collection = new List<CollectionEntry>();
        collectionView = new List<CollectionEntry>();
        questRows = new List<QuestRow>();
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
        {
            tabBarPanel = manager.FindPanel(TabBarName);
            questPanel = manager.FindPanel(QuestPanelName);
        }
        mode = filter = sortMode = 0;
    }

    public override void OnEnter(object arg)
    {
        Subscribe(true);
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null && tabBarPanel != null)
            manager.SelectWidget(tabBarPanel, QuestsTab);
        LoadData();
        ShowMode(mode);
    }

    public override void OnLeave()
    {
        base.OnLeave();
        collection.Clear();
        collectionView.Clear();
        questRows.Clear();
    }

    protected override void Subscribe(bool on)
    {
        if (!GameAssets.UseServer || subscribed == on)
            return;
        GameMediator mediator = GameMediator.Instance;
        if (mediator == null)
            return;
        if (on)
            mediator.Relay50 += OnRewardClaimed;
        else
            mediator.Relay50 -= OnRewardClaimed;
        subscribed = on;
    }

    public void LoadData()
    {
        if (GameAssets.UseServer)
        {
            Debug.Log(NoServerLoad);
            return;
        }
        GameService service = GameService.GetInstance();
        LocalDataResponder responder = service != null ? service.GetLocalResponder() : null;
        if (responder != null)
            responder.LoadQuestTables(OnAchievementData);
    }

    public void OnAchievementData(bool ok, Dictionary<string, GameConnectionData> reply)
    {
        if (!ok)
            return;
        GameDataManager data = GameDataManager.Instance;
        if (data != null)
            data.noticeFlags &= ~BadgeBit;
        collection.Clear();
        if (data != null)
            BuildCollection(data);
        questRows.Clear();
        GameConnectionData part = null;
        GameQuestDefinitionData quests = reply != null && reply.TryGetValue(LocalServiceTexts.QuestDefinitionKey, out part)
            ? part as GameQuestDefinitionData : null;
        if (quests != null && quests.list != null)
        {
            foreach (GameQuestDefinitionData.Data d in quests.list)
            {
                if (d == null)
                    continue;
                AchievementQuestInfo q = AchievementQuestInfo.FromDefinition(d);
                if (!GameAssets.UseServer && data != null)
                {
                    AchievementQuest saved = data.GetQuestRecord(q.id);
                    q.progress = saved.value1;
                    q.state = saved.value2;
                }
                questRows.Add(new QuestRow { quest = q, reward = RewardOf(q, data) });
            }
        }
        ShowMode(mode);
    }

    // Offline the ownership records answer, and a missing one is created at a count of 0.
    void BuildCollection(GameDataManager data)
    {
        if (data.characterTables != null && data.characterTables.entries != null)
        {
            foreach (DataTable template in data.characterTables.entries)
            {
                if (!DataTableBase.IsPresent(template))
                    continue;
                CollectionEntry e = new CollectionEntry();
                e.InitWithCharacter(CharAttrib.CreateSnapshot(template, template.defaultGrade));
                e.owned = data.GetOwnershipRecord(1, template.GetId()).value >= 1;
                collection.Add(e);
            }
        }
        if (data.supporterTables != null && data.supporterTables.entries != null)
        {
            foreach (SupporterDataTable template in data.supporterTables.entries)
            {
                if (!DataTableBase.IsPresent(template))
                    continue;
                CollectionEntry e = new CollectionEntry();
                e.InitWithSupporter(SupporterAttrib.CreateSnapshot(template, template.GetBaseGrade()));
                e.owned = data.GetOwnershipRecord(2, template.GetId()).value >= 1;
                collection.Add(e);
            }
        }
    }

    static ItemCharSupporterInfo RewardOf(AchievementQuestInfo q, GameDataManager data)
    {
        if (data == null || q.rewardKind == AchievementQuestInfo.KindNone)
            return null;
        ItemCharSupporterInfo info = new ItemCharSupporterInfo();
        switch (q.rewardKind)
        {
            case LocalServiceTexts.ItemWord:
            {
                ItemDataTable entry = data.itemTables != null ? data.itemTables.LocateEntry(q.rewardId) : null;
                if (!DataTableBase.IsPresent(entry))
                    return null;
                info.InitWithItem(InvItemData.CreateCopy(entry, q.rewardCount, q.rewardLevel));
                return info;
            }
            case LocalServiceTexts.CharacterWord:
            {
                DataTable entry = data.characterTables != null ? data.characterTables.LocateEntry(q.rewardId) : null;
                if (!DataTableBase.IsPresent(entry))
                    return null;
                info.InitWithCharacter(CharAttrib.CreateSnapshot(entry, q.rewardLevel));
                return info;
            }
            case LocalServiceTexts.SupporterWord:
            {
                SupporterDataTable entry = data.supporterTables != null ? data.supporterTables.LocateEntry(q.rewardId) : null;
                if (!DataTableBase.IsPresent(entry))
                    return null;
                info.InitWithSupporter(SupporterAttrib.CreateSnapshot(entry, q.rewardLevel));
                return info;
            }
        }
        return null;
    }

    public void ShowMode(int m)
    {
        mode = m;
        if (questPanel != null)
            questPanel.visible = m == 0;
        // The collection's filters and grid would otherwise show, and answer, under the quests.
        GUIManager manager = GUIManager.GetInstance();
        foreach (string name in new[] { CollectionPanelName, GridPanelName })
        {
            GUIPanel shown = manager != null ? manager.FindPanel(name) : null;
            if (shown != null)
                shown.visible = m == 1;
        }
        if (m == 0)
        {
            if (questPanel != null && questPanel.scroll != null)
                questPanel.scroll.itemCount = questRows.Count;
            questRows.Sort(new QuestRowComparer());
        }
        else if (m == 1)
            ShowCollection(filter);
    }

    public void ShowCollection(int f)
    {
        collectionView.Clear();
        filter = f;
        foreach (CollectionEntry e in collection)
        {
            if (f == 0 || (f == 1 && e.GetKind() == ItemCharSupporterInfo.KindCharacter)
                || (f == 2 && e.GetKind() == ItemCharSupporterInfo.KindSupporter)
                || (f == 3 && e.GetKind() == ItemCharSupporterInfo.KindItem && !e.IsEmpty()))
                collectionView.Add(e);
        }
        SortCollection(collectionView, sortMode);
    }

    public void SortCollection(List<CollectionEntry> list, int s)
    {
        sortMode = s;
        InfoComparer order = s == 0 ? new CollectionKindComparer() : s == 1 ? (InfoComparer)new CollectionLevelComparer()
            : s == 2 ? new CollectionSortKeyComparer() : null;
        if (order != null)
            list.Sort((a, b) => order.Compare(a, b));
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        switch (panel.name)
        {
            case TabBarName:
                if (widget.name == QuestsTab)
                    ShowMode(0);
                else if (widget.name == CollectionTab)
                    ShowMode(1);
                else if (Array.IndexOf(BonusTabs, widget.name) >= 0)
                {
                    GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
                    if (root != null)
                        root.SetChild(GetOrAddHandler<GUIWeeklyBonusStateHandler>(gameObject), new GUIScreenArg(widget.name));
                }
                else if (widget.name != SpareTab)
                    return false;
                return true;
            case CollectionPanelName:
            {
                int f = Array.IndexOf(FilterTabs, widget.name);
                if (f < 0)
                    return false;
                ShowCollection(f);
                return true;
            }
            case QuestPanelName:
                if (widget.name != ClaimButton)
                    return false;
                if (row >= 0 && row < questRows.Count)
                    Claim(questRows[row]);
                return true;
        }
        return false;
    }

    void Claim(QuestRow row)
    {
        if (GameAssets.UseServer)
        {
            GameMediator mediator = GameMediator.Instance;
            if (mediator != null)
                mediator.EnqueueRequest(new ClaimQuestRewardCommand { questId = row.quest.id });
            return;
        }
        GameService service = GameService.GetInstance();
        if (service != null && row.quest.definition != null)
            service.ClaimQuestReward(row.quest.definition, OnRewardClaimed);
    }

    // Offline the game service has raised the points already; the server's reply does not.
    public void OnRewardClaimed(bool ok, string code, int questId, GameAchievementQuestRewardData reply)
    {
        if (!ok)
        {
            int line = code == ServerErrorCodes.CodeD ? 122 : code == ServerErrorCodes.CodeE ? 61 : 121;
            GUIPopupQueue.Post(GUIPopup.NewRequest(null, ErrorTag, ScreenTexts.Text(16, line), 2, 0, 0, 1.0f, -1));
            return;
        }
        QuestRow row = questRows.Find(r => r.quest.id == questId);
        if (row == null)
            return;
        AchievementQuestInfo q = row.quest;
        string format = ScreenTexts.Text(16, 124) + LineSeparator;
        string text = ScreenTexts.Text(16, 123) + LineSeparator;
        GameDataManager data = GameDataManager.Instance;
        if (q.rewardPoints >= 1 && GameAssets.UseServer && data != null)
            data.questPoints += q.rewardPoints;
        if (row.reward != null)
            text += GUIHomeStateHandler.FormatText(format, row.reward.GetKindText(ScreenTexts.CurrentTable()), q.rewardCount);
        int[] amounts = { q.rewardPoints, q.rewardExtra, q.rewardCounter2, q.rewardCounter1, q.rewardCounter3, q.rewardExperience };
        for (int i = 0; i < amounts.Length; i++)
            if (amounts[i] >= 1)
                text += GUIHomeStateHandler.FormatText(format, ScreenTexts.Text(0, KindText(rewardKindTextsB, i)), amounts[i]);
        q.state = 1;
        GUIPopupQueue.Post(GUIPopup.NewRequest(null, RewardTag, text, 1, 1, 0, 1.0f, 2));
        ShowMode(mode);
    }

    // The entry of amount i; a table too short for it names nothing (-1).
    static int KindText(int[] table, int i)
    {
        return table != null && i < table.Length ? table[i] : -1;
    }

    // The six amounts in the row's order, then the reward object by category and name.
    public string RewardText(QuestRow row)
    {
        AchievementQuestInfo q = row.quest;
        int[] amounts = { q.rewardPoints, q.rewardCounter2, q.rewardCounter1, q.rewardCounter3, q.rewardExperience, q.rewardExtra };
        string text = "";
        for (int i = 0; i < amounts.Length; i++)
            if (amounts[i] > 0)
                text += GUIHomeStateHandler.FormatText(rewardLineFormat, ScreenTexts.Text(0, KindText(rewardKindTextsA, i)), amounts[i]);
        if (row.reward != null)
        {
            string category;
            switch (row.reward.GetKind())
            {
                case ItemCharSupporterInfo.KindCharacter: category = ScreenTexts.Text(0, 20); break;
                case ItemCharSupporterInfo.KindSupporter: category = ScreenTexts.Text(0, 70); break;
                default: category = ScreenTexts.Text(3, row.reward.item != null && row.reward.item.record != null ? row.reward.item.record.category : 0); break;
            }
            text += GUIHomeStateHandler.FormatText(rewardLineFormat, category, row.reward.GetKindText(ScreenTexts.CurrentTable()));
        }
        return text;
    }

    public static int GridRows(int entries)
    {
        return Math.Max(MinimumRows, (entries + Columns - 1) / Columns);
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        Rect r = widget.rect;
        if (panel.name == TabBarName && widget.name == PointsLabel)
        {
            GameDataManager data = GameDataManager.Instance;
            int points = data != null ? data.questPoints : 0;
            BlackLabel(r, ScreenTexts.Text(0, 13) + PointsSeparator + points.ToString(CultureInfo.InvariantCulture));
            return true;
        }
        if (mode == 1)
        {
            if (panel.name == CollectionPanelName && widget.name == GridThumb)
            {
                if (gridMaxScroll > 0.001f)
                {
                    Texture2D thumb = widget.Texture(0);
                    float h = thumb != null ? thumb.height : 0f;
                    r.y += (int)Math.Max(0f, gridScroll.y / gridMaxScroll * ThumbTrack - h);
                }
                PaintTexture(r, widget.Texture(0));
                return true;
            }
            if (panel.name == GridPanelName && widget.name == GridCells)
            {
                DrawGrid(panel, widget);
                return true;
            }
            return false;
        }
        if (mode != 0 || panel != questPanel && panel.name != QuestPanelName)
            return false;
        if (row < 0 || row >= questRows.Count)
            return false;
        if (panel.scroll != null)
        {
            r.x += row * panel.scroll.stepX;
            r.y += row * panel.scroll.stepY;
        }
        QuestRow shown = questRows[row];
        AchievementQuestInfo q = shown.quest;
        switch (widget.name)
        {
            case "QuestIcon":
                PaintTexture(r, widget.Texture(0));
                if (shown.reward != null)
                    PaintTexture(r, shown.reward.GetTableEntry());
                else
                {
                    PaintTexture(r, widget.Texture(1));
                    if (q.IsClaimed())
                        PaintTexture(new Rect(r.x, r.y + 20, r.width, r.height), widget.Texture(2));
                }
                return true;
            case "QuestProgressBar":
                BeginGroup(new Rect(r.x, r.y, r.width * GUIGauge.Ratio(q.progress, q.target), r.height));
                PaintTexture(new Rect(0, 0, r.width, r.height), widget.Texture(1));
                EndGroup();
                return true;
            case "QuestPercentLabel":
                BlackLabel(r, ((int)(GUIGauge.Ratio(q.progress, q.target) * 100)).ToString(CultureInfo.InvariantCulture) + PercentSuffix);
                return true;
            case "QuestTitleLabel":
                BlackLabel(r, q.title);
                return true;
            case "QuestDescLabel":
                BlackLabel(r, q.description);
                return true;
            case "QuestRewardLabel":
                BlackLabel(r, RewardText(shown));
                return true;
            case ClaimButton:
                if (q.IsClaimable() && PressClaim(new Rect(r.x, r.y, r.width, r.height), widget))
                {
                    GUIManager manager = GUIManager.GetInstance();
                    if (manager != null)
                        manager.NotifyWidgetClicked(panel, row, widget);
                }
                return true;
        }
        return false;
    }

    void DrawGrid(GUIPanel panel, GUIWidget widget)
    {
        Rect r = widget.rect;
        int n = collectionView.Count;
        int rows = GridRows(n);
        gridMaxScroll = rows * CellPitch - panel.rect.height;
        float offset = 0f;
        if (panel.scroll != null)
        {
            offset = Math.Min(Math.Max(panel.scroll.offsetY, 0f), Math.Max(gridMaxScroll, 0f));
            panel.scroll.offsetY = offset;
        }
        gridScroll = new Vector3(0, offset, 0);
        gridScroll = BeginScroll(r, gridScroll, new Rect(r.x, r.y, r.width, rows * CellPitch));
        GUIManager manager = GUIManager.GetInstance();
        for (int i = 0; i < rows; i++)
        {
            for (int j = 0; j < Columns; j++)
            {
                Rect cell = new Rect(r.x + CellPitch * j, r.y + CellPitch * i, 72, 70);
                Rect icon = new Rect(cell.x + 3, cell.y + 3, 62, 62);
                PaintTexture(cell, widget.Texture(1));
                int k = Columns * i + j;
                if (k >= n)
                    continue;
                CollectionEntry e = collectionView[k];
                PaintTexture(icon, e.GetTableEntry());
                if (!e.owned)
                    PaintTexture(icon, widget.Texture(3));
                if (e == selectedEntry)
                    PaintTexture(cell, widget.Texture(4));
                if (e.owned && (manager == null || !manager.IsDragging(panel)) && PressCell(cell))
                {
                    if (e == selectedEntry)
                        ShowDetail(e);
                    else
                        selectedEntry = e;
                }
            }
        }
        EndScroll();
    }

    void BlackLabel(Rect r, string text)
    {
        GUIStyle style = GUIManager.Style1;
        if (style == null)
        {
            PaintLabel(r, text, null);
            return;
        }
        savedTextColor = style.normal.textColor;
        style.normal.textColor = Color.black;
        PaintLabel(r, text, style);
        style.normal.textColor = savedTextColor;
    }

    protected virtual bool PressCell(Rect r)
    {
        return ScreenDrawing.InvisibleButton(r);
    }

    protected virtual bool PressClaim(Rect r, GUIWidget widget)
    {
        return ScreenDrawing.TwoStateButton(r, widget);
    }

    protected virtual void ShowDetail(ItemCharSupporterInfo info)
    {
        GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
        if (detail != null)
            detail.Show(info);
    }

    protected virtual Vector3 BeginScroll(Rect r, Vector3 position, Rect content)
    {
        Vector2 p = GUI.BeginScrollView(r, new Vector2(position.x, position.y), content, true, true);
        return new Vector3(p.x, p.y, 0);
    }

    protected virtual void EndScroll() { GUI.EndScrollView(); }
    protected virtual void BeginGroup(Rect r) { GUI.BeginGroup(r); }
    protected virtual void EndGroup() { GUI.EndGroup(); }

    protected virtual void PaintTexture(Rect r, Texture picture)
    {
        ScreenDrawing.DrawTexture(r, picture);
    }

    protected virtual void PaintLabel(Rect r, string text, GUIStyle style)
    {
        ScreenDrawing.Label(r, text, style);
    }
}
