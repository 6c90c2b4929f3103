using System.Collections.Generic;
using VornaEngine;

// Turns collected shards into units: every shard kind of the game data makes an item, a
// character or a supporter; with enough shards the target is created or an owned copy raised by
// one grade. Two tabs: characters and supporters (every kind), items (kinds with owned shards).
public class GUIShardUpgradeStateHandler : GUIStateHandler
{
    public const string PageName = "ShardUpgrade";
    public const string TabPanelName = "ShardTabs";
    public const string UnitTab = "ShardTabUnits";
    public const string ItemTab = "ShardTabItems";
    public const string BackWidget = "BackButton";
    public const string TabMarker = "ShardTabMarker";
    public const string ListPanelName = "ShardList";
    public const string NamePlate = "ShardName";
    public const string Card = "ShardCard";
    public const string UpgradeButton = "ShardUpgradeButton";
    public const string Counter = "ShardCounter";
    public const string DetailsButton = "ShardDetails";
    public const string UpgradeTag = "TagShardUpgrade";
    // The shards owned of those an upgrade takes, with their word.
    public const string CounterPattern = "Shards {0}/{1}";
    public const float TabStep = 171.0f;
    // Shard item types by what they make; a target item of the fixed type costs by its own grade.
    public const int ItemType = 21;
    public const int ItemTypeB = 24;
    public const int CharacterType = 22;
    public const int SupporterType = 23;
    public const int FixedGradeTargetType = 19;
    public const string UnknownTypeLog = "Shard upgrade: unknown item type of shard ";
    public const string MissingTargetLog = "Shard upgrade: no target for shard ";
    public const string UngrantableLog = "Shard upgrade: the target cannot be granted, no shards used: shard ";

    static readonly ShardUpgradeEntryComparer Order = new ShardUpgradeEntryComparer();

    public List<ShardUpgradeEntry> baseEntries;
    public List<ShardUpgradeEntry> entries;
    public GUITeamStateHandler team;
    public GUIPanel listPanel;
    public int mode;
    public int focusRow;

    public override void OnInit()
    {
        baseEntries = new List<ShardUpgradeEntry>();
        entries = new List<ShardUpgradeEntry>();
        team = GetComponent<GUITeamStateHandler>();
        listPanel = FindPanel(ListPanelName);
        BuildBaseEntries();
        mode = 0;
    }

    static GUIPanel FindPanel(string name)
    {
        GUIManager manager = GUIManager.GetInstance();
        return manager != null ? manager.FindPanel(name) : null;
    }

    void BuildBaseEntries()
    {
        GameDataManager data = GameDataManager.Instance;
        ShardTable table = data != null ? data.shardTable : null;
        if (table == null || table.entries == null)
            return;
        foreach (ShardEntry s in table.entries)
        {
            if (s == null || s.disabled)
                continue;
            ShardUpgradeEntry e = new ShardUpgradeEntry();
            e.source = s;
            e.info = new ItemCharSupporterInfo();
            baseEntries.Add(e);
            Fill(e.info, data, s);
        }
    }

    // The target as the kind makes it; an unknown type or a missing target leaves the info empty.
    static void Fill(ItemCharSupporterInfo info, GameDataManager data, ShardEntry s)
    {
        switch (s.ItemType())
        {
            case ItemType:
            case ItemTypeB:
                InvItemData item = data.GetShardItem(s.shardId);
                if (item != null)
                    info.InitWithItem(item);
                break;
            case CharacterType:
                CharAttrib character = data.GetShardCharacter(s.shardId);
                if (character != null)
                    info.InitWithCharacter(character);
                break;
            case SupporterType:
                SupporterAttrib supporter = data.GetShardSupporter(s.shardId);
                if (supporter != null)
                    info.InitWithSupporter(supporter);
                break;
            default:
                Debug.LogError(UnknownTypeLog + s.shardId);
                return;
        }
        if (info.IsEmpty())
            Debug.LogError(MissingTargetLog + s.shardId);
    }

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnEnter(object arg)
    {
        if (team != null)
            team.OnEnter(arg);
        RefreshList(mode, true);
    }

    public override void OnLeave()
    {
    }

    public void UpdateEntry(ShardUpgradeEntry e)
    {
        if (e == null || e.source == null)
            return;
        GameDataManager data = GameDataManager.Instance;
        e.ownedShards = data != null ? data.CountItems(e.source.shardId) : 0;
        ItemDataTable target = e.source.TargetItem();
        if (target != null && target.itemKind == FixedGradeTargetType)
            e.level = target.baseGrade;
        else if (e.isOwnedCopy)
            e.level = e.info.GetLevel();
        else
            e.level = 0;
        int[] costs = GameDataManager.ShardCostTable;
        // A grade the cost table does not reach cannot be bought.
        e.required = costs != null && e.level >= 0 && e.level < costs.Length ? costs[e.level] : 0;
        e.canUpgrade = e.required > 0 && e.ownedShards >= e.required;
    }

    static int TopGrade()
    {
        return GameDataManager.ShardCostTable != null ? GameDataManager.ShardCostTable.Length - 1 : -1;
    }

    public void RefreshList(int newMode, bool toStart)
    {
        mode = newMode;
        ReleasePreviews();
        entries.Clear();
        foreach (ShardUpgradeEntry e in baseEntries)
        {
            if (mode == 0 && (e.info.hasCharacter || e.info.hasSupporter))
            {
                UpdateEntry(e);
                entries.Add(e);
            }
            else if (mode == 1 && e.info.hasItem)
            {
                UpdateEntry(e);
                if (e.ownedShards >= 1)
                    entries.Add(e);
            }
        }
        int n = entries.Count;
        for (int i = 0; i < n; i++)
            AddOwnedCopies(entries[i]);
        if (entries.Count >= 2)
            entries.Sort(Order);
        GUIManager manager = GUIManager.GetInstance();
        if (listPanel != null && listPanel.scroll != null)
        {
            listPanel.scroll.itemCount = entries.Count;
            if (manager != null)
                manager.RefreshPanelScroll(listPanel, toStart);
        }
    }

    // The item previews are copies made for the list alone.
    void ReleasePreviews()
    {
        foreach (ShardUpgradeEntry e in entries)
            if (e.isOwnedCopy && e.info != null && e.info.item != null)
                Destroy(e.info.item);
    }

    // An info holding the one of the three that is given.
    static ItemCharSupporterInfo Holding(InvItemData item, CharAttrib character, SupporterAttrib supporter)
    {
        ItemCharSupporterInfo info = new ItemCharSupporterInfo();
        if (item != null)
            info.InitWithItem(item);
        else if (character != null)
            info.InitWithCharacter(character);
        else
            info.InitWithSupporter(supporter);
        return info;
    }

    // The owned units the kind's target names, of the current tab.
    IEnumerable<ItemCharSupporterInfo> OwnedTargets(GameDataManager data, ShardEntry s)
    {
        if (mode == 0)
        {
            foreach (CharAttrib c in data.characters)
                if (c != null && c.record != null && c.record.GetId() == s.targetUnitId)
                    yield return Holding(null, c, null);
            foreach (SupporterAttrib p in data.supporters)
                if (p != null && p.Definition != null && p.Definition.GetId() == s.targetUnitId)
                    yield return Holding(null, null, p);
        }
        else if (mode == 1)
        {
            ItemDataTable target = s.TargetItem();
            if (target != null)
                foreach (InvItemData item in data.ItemsOfTemplate(target))
                    yield return Holding(item, null, null);
        }
    }

    // A copy of the owned unit one grade up; the unit itself is not touched.
    static ItemCharSupporterInfo Preview(ItemCharSupporterInfo owned)
    {
        if (owned.hasItem)
        {
            InvItemData item = owned.item.Clone();
            item.grade++;
            return Holding(item, null, null);
        }
        if (owned.hasCharacter)
        {
            CharAttrib c = owned.character.Clone();
            c.rank++;
            return Holding(null, c, null);
        }
        SupporterAttrib s = owned.supporter.Clone();
        s.grade++;
        return Holding(null, null, s);
    }

    void AddOwnedCopies(ShardUpgradeEntry of)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            return;
        int top = TopGrade();
        foreach (ItemCharSupporterInfo owned in OwnedTargets(data, of.source))
        {
            if (owned.GetLevel() >= top)
                continue;
            ShardUpgradeEntry e = new ShardUpgradeEntry();
            e.source = of.source;
            e.isOwnedCopy = true;
            e.ownedInfo = owned;
            e.info = Preview(owned);
            entries.Add(e);
            UpdateEntry(e);
        }
    }

    static string GrantKind(ItemCharSupporterInfo info)
    {
        if (info.hasItem) return LocalServiceTexts.ItemWord;
        if (info.hasCharacter) return LocalServiceTexts.CharacterWord;
        if (info.hasSupporter) return LocalServiceTexts.SupporterWord;
        return null;
    }

    static void Raise(ItemCharSupporterInfo owned)
    {
        if (owned.hasItem)
            owned.item.grade++;
        else if (owned.hasCharacter)
            owned.character.rank++;
        else if (owned.hasSupporter)
            owned.supporter.grade++;
    }

    // Nothing is used unless the upgrade can be paid and its result granted.
    public void Upgrade(ShardUpgradeEntry e)
    {
        GameDataManager data = GameDataManager.Instance;
        if (e == null || e.source == null || e.info == null || data == null)
            return;
        int shardId = e.source.shardId;
        if (e.required <= 0 || data.CountItems(shardId) < e.required || GameAssets.UseServer)
            return;
        string kind = GrantKind(e.info);
        int targetId = e.info.hasItem ? e.source.targetItemId : e.source.targetUnitId;
        bool grantable = e.isOwnedCopy ? e.ownedInfo != null : kind != null && GameService.CanGrant(kind, targetId);
        if (!grantable)
        {
            Debug.LogWarning(UngrantableLog + shardId);
            return;
        }
        if (data.ConsumeItemsOfKind(e.source.Shard(), e.required, false) < e.required)
            return;
        string prefix = ScreenTexts.Format(ScreenTexts.Text(16, 154), e.level + 1);
        int ownedLevel = 0;
        if (e.isOwnedCopy)
        {
            ownedLevel = e.ownedInfo.GetLevel();
            Raise(e.ownedInfo);
        }
        else
            GameService.GetInstance().GrantByKind(kind, targetId, e.level, 1);
        string name = e.info.GetKindText(ScreenTexts.CurrentTable());
        data.Save();
        string text = e.isOwnedCopy
            ? ScreenTexts.Format(ScreenTexts.Text(16, 136), ownedLevel, name, ownedLevel + 1)
            : ScreenTexts.Format(ScreenTexts.Text(16, 51), prefix + name, 1);
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Push(GUIPopup.NewRequest(null, UpgradeTag, text, 1, 1, 0, 1.0f, -1));
        RefreshList(mode, true);
    }

    public int FindEntry(int shardId)
    {
        for (int i = 0; i < entries.Count; i++)
            if (entries[i].ShardId == shardId && entries[i].canUpgrade)
                return i;
        return -1;
    }

    // Opens the item tab with the first upgradable entry of the shard first in the list.
    public int ShowItemEntry(int shardId)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.SelectWidget(FindPanel(TabPanelName), ItemTab);
        RefreshList(1, true);
        int idx = FindEntry(shardId);
        if (idx != -1 && manager != null && listPanel != null)
        {
            manager.RefreshPanelScroll(listPanel, true);
            manager.ScrollPanelBy(listPanel, -idx * listPanel.scroll.stepX, 0);
        }
        return idx;
    }

    public void SetFocusRow(int row)
    {
        focusRow = row;
    }

    // The highest grade of an owned item of the template not above maxLevel; -1 without one.
    public int HighestOwnedItemLevel(ItemDataTable template, int maxLevel)
    {
        GameDataManager data = GameDataManager.Instance;
        int best = -1;
        if (data == null || template == null)
            return best;
        foreach (InvItemData item in data.ItemsOfTemplate(template))
            if (item.grade <= maxLevel && item.grade > best)
                best = item.grade;
        return best;
    }

    void OpenStartScreen()
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (root != null)
            root.SetChild(root.firstScreen, null);
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (panel.name == TabPanelName)
        {
            switch (widget.name)
            {
                case UnitTab:
                    RefreshList(0, true);
                    return true;
                case ItemTab:
                    RefreshList(1, true);
                    return true;
                case BackWidget:
                    OpenStartScreen();
                    return true;
            }
            return false;
        }
        if (panel.name != ListPanelName || widget.name != UpgradeButton)
            return false;
        if (row >= 0 && row < entries.Count)
            Upgrade(entries[row]);
        return true;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (panel.name == TabPanelName)
        {
            if (widget.name == TabMarker)
            {
                Rect r = widget.rect;
                ScreenDrawing.DrawTexture(new Rect(r.x + mode * TabStep, r.y, r.width, r.height), widget.Texture(0));
            }
            return true;
        }
        if (panel.name != ListPanelName)
            return false;
        if (row < 0 || row >= entries.Count || (focusRow > 0 && row != focusRow))
            return true;
        DrawRow(panel, row, widget, entries[row]);
        return true;
    }

    void DrawRow(GUIPanel panel, int row, GUIWidget widget, ShardUpgradeEntry e)
    {
        Rect r = PlayerRows.RowRect(panel, row, widget);
        switch (widget.name)
        {
            case NamePlate:
                ScreenDrawing.DrawTexture(r, widget.Texture(0));
                ScreenDrawing.Label(r, e.info.GetKindText(ScreenTexts.CurrentTable()), GUIManager.Style4);
                break;
            case Card:
                if (team != null)
                    team.DrawInfoCard(r, e.info, true, true, false);
                break;
            case UpgradeButton:
                if (!e.canUpgrade)
                {
                    ScreenDrawing.DrawTexture(r, widget.Texture(1));
                    break;
                }
                ScreenDrawing.DrawTexture(r, widget.Texture(0));
                GUIManager manager = GUIManager.GetInstance();
                if (manager != null && manager.DrawInvisibleButton(r))
                    manager.NotifyWidgetClicked(panel, row, widget);
                break;
            case Counter:
                ScreenDrawing.Label(r, ScreenTexts.Format(CounterPattern, e.ownedShards, e.required), GUIManager.Style8);
                break;
            case DetailsButton:
                if (ItemCharSupporterInfo.IsSet(e.info) && ScreenDrawing.TwoStateButton(r, widget))
                    ShowDetails(e.info);
                break;
        }
    }

    static void ShowDetails(ItemCharSupporterInfo info)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.PlayClickSound();
        GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
        if (detail != null)
            detail.Show(info, false);
    }
}
