using System;
using System.Collections.Generic;
using VornaEngine;

// Everything the player owns in five tabs and a two-column list; one entry at a time goes into a
// formation slot, comes out of it, is equipped, discarded or handed to the upgrade screen. The
// opening arguments (a ListEntryParam) say which slot is being filled or what is being picked.
public class GUIInventoryStateHandler : GUIStateHandler, IPopupListener
{
    public const string PageName = "Inventory";
    public const string TabPanelName = "InventoryTabs";
    public const string ListPanelName = "InventoryList";
    public const string SortWidgetName = "Sort";
    public const string OwnedCounterWidgetName = "OwnedCount";
    public const string SecondCounterWidgetName = "RewardCount";
    public static readonly string[] TabWidgetNames = { "TabUnits", "TabWeapons", "TabOthers", "TabBattleItems", "TabArmor" };

    public const string FrameWidgetName = "CellFrame";
    public const string BackgroundWidgetName = "CellBack";
    public const string InUseWidgetName = "InUse";
    public const string HolderWidgetName = "Holder";
    public const string IconWidgetName = "Icon";
    public const string SocketsWidgetName = "Sockets";
    public const string KindWidgetName = "KindText";
    public const string StarsWidgetName = "Stars";
    public const string GradeWidgetName = "Grade";
    public const string LevelWidgetName = "LevelText";
    public const string StatsWidgetName = "Stats";
    public const string GrowWidgetName = "Grow";
    public const string WorkWidgetName = "Work";
    public const string OpenWidgetName = "Open";
    public const string AssignWidgetName = "Assign";
    public const string UnassignWidgetName = "Unassign";
    public const string DiscardWidgetName = "Discard";

    // The formation screen's slot and button names: member slots 0..2 hold characters, 3 the supporter.
    public const string MemberSlotName = "Member";
    public static readonly string[] CharacterSlotNames = { MemberSlotName + "0", MemberSlotName + "1", MemberSlotName + "2" };
    public const string SupporterSlotName = MemberSlotName + "3";
    public static readonly string[] BattleItemSlotNames = { "BattleItem1", "BattleItem2", "BattleItem3" };
    public const string GearButtonName = "Gear";

    // The modes callers open the screen with.
    public const string CharacterSlotMode = "CharacterSlot";
    public const string SupporterSlotMode = "SupporterSlot";
    public const string Gear1Mode = "Gear1";
    public const string Gear3Mode = "Gear3";
    public const string Gear2Mode = "Gear2";
    public const string Gear4Mode = "Gear4";
    public const string Gear7Mode = "Gear7";
    public const string Other5Mode = "Other5";
    public const string Other8Mode = "Other8";
    public const string Other19Mode = "Other19";
    public const string BattleItemSlotMode = "BattleItemSlot";

    public const string ItemDiscardTag = "DiscardItem";
    public const string CharacterDiscardTag = "DiscardCharacter";
    public const string SupporterDiscardTag = "DiscardSupporter";

    public const int PackSubkind = 29;
    public const int NameSection = 7;

    // What a slot mode opens: the tab, the list's mode and the subkind filter (-1 keeps the filter as it is).
    struct SlotMode
    {
        public readonly int tab;
        public readonly InventoryListMode list;
        public readonly int subkind;

        public SlotMode(int tab, InventoryListMode list, int subkind)
        {
            this.tab = tab;
            this.list = list;
            this.subkind = subkind;
        }
    }

    static readonly Dictionary<string, SlotMode> s_Modes = new Dictionary<string, SlotMode>
    {
        { CharacterSlotMode, new SlotMode(0, InventoryListMode.CharactersOnly, -1) },
        { SupporterSlotMode, new SlotMode(0, InventoryListMode.SupportersOnly, -1) },
        { Gear1Mode, new SlotMode(1, InventoryListMode.OfSubkind, 1) },
        { Gear3Mode, new SlotMode(4, InventoryListMode.OfSubkind, 3) },
        { Gear2Mode, new SlotMode(4, InventoryListMode.OfSubkind, 2) },
        { Gear4Mode, new SlotMode(4, InventoryListMode.OfSubkind, 4) },
        { Gear7Mode, new SlotMode(1, InventoryListMode.OfSubkind, 7) },
        { Other5Mode, new SlotMode(2, InventoryListMode.OfSubkind, 5) },
        { Other8Mode, new SlotMode(2, InventoryListMode.OfSubkind, 8) },
        { Other19Mode, new SlotMode(2, InventoryListMode.OfSubkind, 19) },
        { BattleItemSlotMode, new SlotMode(3, InventoryListMode.All, -1) },
    };

    // The team formation screen the slot-filling actions return to: the one on the same object.
    public static Func<GameObject, GUIStateHandler> FindFormation = owner => owner != null ? owner.GetComponent<GUIFormationStateHandler>() : null;

    public GUIPanel tabPanel;
    public GUIPanel listPanel;
    public List<InventoryEntry> entries;
    public InventoryEntry pendingDiscard;
    public ItemCharSupporterInfo target;
    public string slotName;
    public int tab;
    public int listMode;
    public int subkindFilter;
    public Color savedTextColor;
    public int columnWidth = 457;
    public bool growOnly;
    public bool gearOnly;
    public bool materialOnly;
    public int materialKind;
    public bool assignMode;
    public int pressedIndex = -1;
    bool subscribed;

    // The jobs of the inventory screen, each made on first use: a copy gets its own.
    [NonSerialized] InventoryList entryList;
    [NonSerialized] InventoryEntryRules rules;

    public InventoryList EntryList { get { return entryList ?? (entryList = new InventoryList(this)); } }
    public InventoryEntryRules Rules { get { return rules ?? (rules = new InventoryEntryRules(this)); } }

    public override void OnInit()
    {
        entries = new List<InventoryEntry>();
        GUIManager manager = GUIManager.GetInstance();
        tabPanel = manager != null ? manager.FindPanel(TabPanelName) : null;
        listPanel = manager != null ? manager.FindPanel(ListPanelName) : null;
        tab = 0;
    }

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnEnter(object param)
    {
        Subscribe(true);
        ListEntryParam args = param as ListEntryParam;
        if (args != null)
        {
            target = args.entry as ItemCharSupporterInfo;
            slotName = args.origin;
            growOnly = args.pickForUpgrade;
            gearOnly = args.pickForInsert;
            materialOnly = args.pickForChoice;
            materialKind = args.category;
            assignMode = args.browse;
            SlotMode mode;
            if (args.key != null && s_Modes.TryGetValue(args.key, out mode))
            {
                tab = mode.tab;
                listMode = (int)mode.list;
                if (mode.subkind >= 0)
                    subkindFilter = mode.subkind;
            }
        }
        SelectTab(tab, true, false);
    }

    public override void OnLeave()
    {
        Subscribe(false);
        ResetArgs();
        if (entries != null)
            entries.Clear();
    }

    public void ResetArgs()
    {
        target = null;
        slotName = null;
        listMode = (int)InventoryListMode.All;
        growOnly = gearOnly = materialOnly = false;
        assignMode = false;
        materialKind = 0;
    }

    // ---- drawing

    public const string StatSuffix = "%";
    public static readonly Vector2[] StatOffsets = { new Vector2(0, 0), new Vector2(160, 0), new Vector2(0, 30), new Vector2(160, 30) };

    void DrawBlack(Rect r, string text, GUIStyle style)
    {
        if (style == null)
            return;
        savedTextColor = style.normal.textColor;
        style.normal.textColor = Color.black;
        try
        {
            GUI.Label(r, text, style);
        }
        finally
        {
            style.normal.textColor = savedTextColor;
        }
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (panel == tabPanel)
            return DrawTabWidget(widget);
        if (panel != listPanel)
            return false;
        Rect rowRect = widget.rect;
        if (panel.scroll != null)
        {
            rowRect.x += row * panel.scroll.stepX;
            rowRect.y += row * panel.scroll.stepY;
        }
        for (int column = 0; column < 2; column++)
        {
            int index = row * 2 + column;
            if (index < 0 || index >= entries.Count)
                continue;
            Rect cell = rowRect;
            cell.x += columnWidth * column;
            DrawCell(panel, row, widget, entries[index], index, cell);
        }
        return true;
    }

    bool DrawTabWidget(GUIWidget widget)
    {
        GameDataManager data = GameDataManager.Instance;
        switch (widget.name)
        {
            case OwnedCounterWidgetName:
                // What the shown tab lists, so the count matches the cards below it.
                int owned = entries != null ? entries.Count : 0;
                GUI.Label(widget.rect, ScreenTexts.Text(15, 21) + owned.ToString(System.Globalization.CultureInfo.InvariantCulture), GUIManager.Style1);
                return true;
            case SecondCounterWidgetName:
                int collected = data != null ? data.GetCollectCount() : 0;
                GUI.Label(widget.rect, ScreenTexts.Text(15, 22) + collected.ToString(System.Globalization.CultureInfo.InvariantCulture), GUIManager.Style1);
                return true;
        }
        return false;
    }

    public static bool Shows(InventoryEntry e, string button)
    {
        switch (button)
        {
            case GrowWidgetName: return e.canGrow;
            case WorkWidgetName: return e.isGear || e.isMaterial;
            case OpenWidgetName: return e.canOpen;
            case AssignWidgetName: return e.canAssign;
            case UnassignWidgetName: return e.isAssigned;
            case DiscardWidgetName: return e.canDiscard;
        }
        return false;
    }

    void DrawCell(GUIPanel panel, int row, GUIWidget widget, InventoryEntry e, int index, Rect cell)
    {
        GUIManager manager = GUIManager.GetInstance();
        TextTable texts = ScreenTexts.CurrentTable();
        switch (widget.name)
        {
            case FrameWidgetName:
                if (manager != null)
                    manager.DrawFramedBox(cell, widget.Texture(1));
                return;
            case BackgroundWidgetName:
                ScreenDrawing.DrawTexture(cell, widget.Texture(0));
                return;
            case InUseWidgetName:
                if (e.inUse)
                    ScreenDrawing.DrawTexture(cell, widget.Texture(0));
                return;
            case HolderWidgetName:
                if (e.holderNameIndex != -1)
                    DrawBlack(cell, ScreenTexts.Text(NameSection, e.holderNameIndex), GUIManager.Style4);
                return;
            case IconWidgetName:
                ScreenDrawing.DrawTexture(cell, widget.Texture(0));
                ScreenDrawing.DrawTexture(cell, e.GetTableEntry());
                if (ItemCharSupporterInfo.IsSet(e) && manager != null && manager.DrawInvisibleButton(cell))
                {
                    GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
                    if (detail != null)
                        detail.Show(e, false);
                }
                return;
            case SocketsWidgetName:
                ScreenDrawing.DrawSockets(cell, e.hasItem ? e.GetItemPayload() : null, widget);
                return;
            case KindWidgetName:
                if (texts != null)
                    DrawBlack(cell, e.GetKindText(texts), GUIManager.Style1);
                return;
            case StarsWidgetName:
                if (e.IsStackable())
                {
                    Texture2D star = widget.Texture(1);
                    float step = star != null ? star.width : 0;
                    for (int j = 0; j <= e.GetLevel(); j++)
                        ScreenDrawing.DrawTexture(new Rect(cell.x + j * step, cell.y, star != null ? star.width : 0, star != null ? star.height : 0), star);
                }
                return;
            case GradeWidgetName:
                if (e.IsUpgradable())
                    ScreenDrawing.DrawTexture(cell, widget.Texture(e.GetSortKey()));
                return;
            case LevelWidgetName:
                string caption;
                int number;
                if (texts != null && e.GetCountLabel(texts, out caption, out number))
                    DrawBlack(cell, caption + number.ToString(System.Globalization.CultureInfo.InvariantCulture), GUIManager.Style4);
                return;
            case StatsWidgetName:
                if (texts == null)
                    return;
                for (int n = 0; n < StatOffsets.Length; n++)
                {
                    string label, second;
                    int value, format;
                    if (!e.BuildDescription(texts, n, out label, out second, out value, out format, true) || string.IsNullOrEmpty(label))
                        continue;
                    string v = value.ToString(System.Globalization.CultureInfo.InvariantCulture);
                    string line = format == 0 ? label + v : format == 1 ? label + v + StatSuffix : format == 2 ? label : null;
                    if (line != null)
                        DrawBlack(new Rect(cell.x + StatOffsets[n].x, cell.y + StatOffsets[n].y, cell.width, cell.height), line, GUIManager.Style10);
                }
                return;
        }
        if (ActionOf(widget.name) == null || !Shows(e, widget.name) || manager == null)
            return;
        GUIStyle style = manager.buttonStyle;
        style.normal.background = widget.Texture(0);
        style.active.background = widget.Texture(1);
        if (GUI.Button(cell, GUIContent.none, style))
        {
            pressedIndex = index;
            manager.NotifyWidgetClicked(panel, row, widget);
        }
    }

    // ---- clicks

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (panel == tabPanel)
        {
            int t = Array.IndexOf(TabWidgetNames, widget.name);
            if (t >= 0)
            {
                SelectTab(t, true, true);
                return true;
            }
            if (widget.name == SortWidgetName)
            {
                OpenSortList();
                return true;
            }
            return false;
        }
        if (panel != listPanel)
            return false;
        Action<InventoryEntry> action = ActionOf(widget.name);
        if (action == null)
            return false;
        if (pressedIndex != -1)
        {
            InventoryEntry e = pressedIndex >= 0 && pressedIndex < entries.Count ? entries[pressedIndex] : null;
            pressedIndex = -1;
            if (e != null)
                action(e);
        }
        return true;
    }

    Action<InventoryEntry> ActionOf(string name)
    {
        switch (name)
        {
            case GrowWidgetName: return OpenUpgradeForLevel;
            case WorkWidgetName: return OpenUpgradeWithEntry;
            case OpenWidgetName: return OpenPack;
            case AssignWidgetName: return Assign;
            case UnassignWidgetName: return Unassign;
            case DiscardWidgetName: return AskDiscard;
        }
        return null;
    }

    public static int SortKindOf(int t)
    {
        switch (t)
        {
            case 0: return 1;
            case 1: return 2;
            case 2: return 4;
            case 3: return 5;
            case 4: return 3;
        }
        return 0;
    }

    public void OpenSortList()
    {
        GUIPopup popup = GUIPopup.GetInstance();
        if (popup == null)
            return;
        popup.Open(SortKindOf(tab), GetHashCode() + tab, SortedListRefill.ToSortList(entries), OnSortListClosed);
    }

    public void OnSortListClosed(List<ItemCharSupporterInfo> list)
    {
        if (!SortedListRefill.Refill(entries, list))
            return;
        EntryList.SetRowCount();
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null && listPanel != null)
            manager.RefreshPanelScroll(listPanel, true);
    }

    // ---- actions

    public void Subscribe(bool on)
    {
        GameMediator mediator = GameMediator.Instance;
        if (!GameAssets.UseServer || mediator == null || on == subscribed)
            return;
        Delegate[] handlers = {
            new GameMediator.Relay3Handler(OnItemDiscarded),
            new GameMediator.Relay4Handler(OnCharacterDiscarded),
            new GameMediator.Relay5Handler(OnSupporterDiscarded),
        };
        string[] names = { "ItemDiscarded", "CharacterDiscarded", "SupporterDiscarded" };
        for (int i = 0; i < names.Length; i++)
        {
            if (on)
                mediator.Subscribe(names[i], handlers[i]);
            else
                mediator.Unsubscribe(names[i], handlers[i]);
        }
        subscribed = on;
    }

    public void OnItemDiscarded() { Discarded(); }
    public void OnCharacterDiscarded() { Discarded(); }
    public void OnSupporterDiscarded() { Discarded(); }

    void Discarded()
    {
        SaveLocal();
        SelectTab(tab, false, true);
    }

    static void SaveLocal()
    {
        GameDataManager data = GameDataManager.Instance;
        if (!GameAssets.UseServer && data != null)
            data.Save();
    }

    public void AskDiscard(InventoryEntry entry)
    {
        if (entry == null || entry.IsEmpty())
            return;
        string text, tag;
        if (entry.hasItem)
        {
            text = ScreenTexts.Text(16, 18) + ScreenTexts.Text(3, entry.item.record.category);
            tag = ItemDiscardTag;
        }
        else if (entry.hasCharacter)
        {
            text = ScreenTexts.Text(16, 18) + ScreenTexts.Text(0, 20);
            tag = CharacterDiscardTag;
        }
        else
        {
            text = ScreenTexts.Text(16, 18) + ScreenTexts.Text(0, 70);
            tag = SupporterDiscardTag;
        }
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Push(GUIPopup.NewRequest(this, tag, text, 1, 1, 2, 1.0f, -1));
        pendingDiscard = entry;
    }

    public bool OnPopupButton(string tag, int button)
    {
        return OnPopupResult(tag, button);
    }

    public bool OnPopupResult(string tag, int button)
    {
        if (tag != ItemDiscardTag && tag != CharacterDiscardTag && tag != SupporterDiscardTag)
            return false;
        if (button != 1 || pendingDiscard == null)
            return true;
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            return true;
        InventoryEntry e = pendingDiscard;
        if (tag == ItemDiscardTag && e.hasItem && e.item != null)
        {
            if (GameAssets.UseServer)
                Enqueue(DiscardItemCommand(e.item));
            else if (data.RemoveItem(e.item))
                OnItemDiscarded();
        }
        else if (tag == CharacterDiscardTag && e.hasCharacter && e.character != null)
        {
            if (GameAssets.UseServer)
                Enqueue(new AddCharacterCommand { characterId = e.character.uid, value = e.GetId() });
            else if (data.RemoveCharacter(e.character))
                OnCharacterDiscarded();
        }
        else if (tag == SupporterDiscardTag && e.hasSupporter && e.supporter != null)
        {
            if (GameAssets.UseServer)
                Enqueue(new AddSupporterCommand { supporterId = e.supporter.uid, value = e.GetId() });
            else if (data.RemoveSupporter(e.supporter))
                OnSupporterDiscarded();
        }
        return true;
    }

    static GameRequestCommand DiscardItemCommand(InvItemData item)
    {
        RemoveItemCommand c = new RemoveItemCommand();
        c.itemId = item.uid;
        c.count = item.record.GetId();
        return c;
    }

    // The requests keep the catalogue's names: discards are RemoveItem, AddCharacter and
    // AddSupporter, the team SetCharacterSlots, the supporter ClearSupporterSlots and the battle
    // items SaveFormation.
    static GameRequestCommand ChooseSupporterCommand(string id, int tableId)
    {
        return new ClearSupporterSlotsCommand { supporterId = id, value = tableId };
    }

    static GameRequestCommand SetTeamCommand(string[] ids, int[] tableIds)
    {
        SetCharacterSlotsCommand c = new SetCharacterSlotsCommand();
        c.ClearParams();
        for (int i = 0; i < c.texts.Length && i < ids.Length; i++)
        {
            c.texts[i] = ids[i];
            c.numbers[i] = tableIds[i];
        }
        return c;
    }

    static GameRequestCommand SetBattleItemsCommand(int[] ids)
    {
        SaveFormationCommand c = new SaveFormationCommand();
        c.ClearParams();
        for (int i = 0; i < c.numbers.Length && i < ids.Length; i++)
            c.numbers[i] = ids[i];
        return c;
    }

    static GameRequestCommand EquipCommand(ItemCharSupporterInfo holder, InvItemData item, bool equip)
    {
        ParamRequestCommand c = new ParamRequestCommand();
        c.InitParams();
        if (holder.hasCharacter)
            c.characterId = holder.character.uid;
        else
            c.supporterId = holder.supporter.uid;
        c.flag = equip;
        c.itemId = item.uid;
        c.count = item.record.GetId();
        return c;
    }

    static void Enqueue(GameRequestCommand command)
    {
        GameMediator mediator = GameMediator.Instance;
        if (mediator != null && command != null)
            mediator.EnqueueCommand(command);
    }

    public void OpenUpgradeForLevel(InventoryEntry entry)
    {
        GUIUpgradeStateHandler upgrade = GetComponent<GUIUpgradeStateHandler>();
        if (upgrade == null)
            return;
        UpgradeEntryParam p = new UpgradeEntryParam();
        p.pageKey = GUIUpgradeStateHandler.UpgradePageKey;
        p.entry = entry;
        CollectionListRoute.OpenFromRoot(upgrade, p);
    }

    public void OpenUpgradeWithEntry(InventoryEntry entry)
    {
        GUIUpgradeStateHandler upgrade = GetComponent<GUIUpgradeStateHandler>();
        if (upgrade == null || entry == null || !entry.hasItem || entry.item == null)
            return;
        UpgradeEntryParam p = new UpgradeEntryParam();
        p.pageKey = GUIUpgradeStateHandler.SlotPageKey;
        if (entry.item.record.category == ItemDataTable.FixedGradeKind)
        {
            p.entry = target;
            p.chosen = entry;
        }
        else
            p.entry = entry;
        CollectionListRoute.OpenFromRoot(upgrade, p);
    }

    // Only on the client's own data: with a server the client would choose its own reward. The
    // opening is saved at once, so a quit can neither lose nor repeat it.
    public void OpenPack(InventoryEntry entry)
    {
        GameDataManager data = GameDataManager.Instance;
        if (GameAssets.UseServer || data == null || entry == null || !entry.hasItem || entry.item == null)
            return;
        InvItemData pack = entry.item;
        if (pack.record.slotKind != PackSubkind || pack.count <= 0)
            return;
        StageRewardEntry reward = StageRewardEntry.PickWeighted(StageRewardEntry.FromSlots(pack.record.rewards));
        if (reward == null)
            return;
        int amount = reward.RollAmount();
        data.GrantReward(null, reward.slot, amount);
        StageRewardCard card = new StageRewardCard();
        GUIStageResultStateHandler.BuildRewardCard(reward, amount, card);
        GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
        if (detail != null && ItemCharSupporterInfo.IsSet(card.info))
            detail.Show(card.info, false);
        data.ConsumeItem(pack, 1, false);
        data.Save();
        SelectTab(tab, false, false);
    }

    public void Assign(InventoryEntry entry)
    {
        if (entry == null)
            return;
        if (entry.hasItem && entry.item != null)
        {
            int kind = entry.item.record.category;
            if (kind == 2)
                SetBattleItem(entry.item);
            else if (kind == ItemDataTable.EquipmentKind)
                EquipOnTarget(entry.item);
        }
        else if (entry.hasCharacter)
            PutInTeam(entry.character);
        else if (entry.hasSupporter)
            ChooseSupporter(entry.supporter);
    }

    public void Unassign(InventoryEntry entry)
    {
        GameDataManager data = GameDataManager.Instance;
        if (entry == null || data == null)
            return;
        if (entry.hasItem && entry.item != null)
        {
            int kind = entry.item.record.category;
            if (kind == ItemDataTable.EquipmentKind)
                UnequipFromTarget(entry.item);
            else if (kind == 2)
                SetBattleItem(null);
        }
        else if (entry.hasCharacter)
        {
            int real = 0;
            foreach (string uid in data.teamMembers)
                if (!string.IsNullOrEmpty(uid) && uid != ServerTexts.NoChange)
                    real++;
            if (real > 1)
                RemoveFromTeam();
        }
        else if (entry.hasSupporter)
            ReleaseSupporter();
    }

    void BackToFormation()
    {
        GUIStateHandler formation = FindFormation != null ? FindFormation(gameObject) : null;
        CollectionListRoute.OpenFromRoot(formation, null);
    }

    public void SetBattleItem(InvItemData item)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            return;
        int slot = Math.Max(0, InventoryEntryRules.IndexOf(BattleItemSlotNames, slotName));
        List<int> list = data.markedIds;
        if (item != null)
            while (list.Count < BattleItemSlotNames.Length)
                list.Add(0);
        int id = item != null ? item.record.GetId() : 0;
        if (GameAssets.UseServer)
        {
            int[] ids = new int[BattleItemSlotNames.Length];
            for (int i = 0; i < ids.Length; i++)
                ids[i] = i == slot ? id : i < list.Count ? list[i] : 0;
            Enqueue(SetBattleItemsCommand(ids));
            return;
        }
        if (slot < list.Count)
            list[slot] = id;
        data.Save();
        SelectTab(tab, false, false);
        BackToFormation();
    }

    public void EquipOnTarget(InvItemData item)
    {
        if (target == null || item == null || !(target.hasCharacter && target.character != null || target.hasSupporter && target.supporter != null))
            return;
        if (GameAssets.UseServer)
        {
            Enqueue(EquipCommand(target, item, true));
            return;
        }
        InvItemData previous;
        if (target.hasCharacter)
            target.character.CanUse(item, -1, out previous, true, false);
        else
            target.supporter.TryEquip(item, -1, out previous, true);
        GameDataManager.Instance.Save();
        SelectTab(tab, false, false);
        BackToFormation();
    }

    public void UnequipFromTarget(InvItemData item)
    {
        if (target == null || item == null || !(target.hasCharacter && target.character != null || target.hasSupporter && target.supporter != null))
            return;
        if (GameAssets.UseServer)
        {
            Enqueue(EquipCommand(target, item, false));
            return;
        }
        if (target.hasCharacter)
            target.character.Unequip(item);
        else
            target.supporter.Unequip(item);
        GameDataManager.Instance.Save();
        SelectTab(tab, false, false);
    }

    static int TableIdOf(GameDataManager data, string uid)
    {
        CharAttrib c = data.FindCharacter(uid);
        return c != null && DataTableBase.IsPresent(c.record) ? c.record.GetId() : 0;
    }

    public void PutInTeam(CharAttrib character)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null || character == null)
            return;
        List<string> team = data.teamMembers;
        int position;
        if (target == null)
            position = InventoryEntryRules.IndexOf(CharacterSlotNames, slotName);
        else
        {
            if (!target.hasCharacter || target.character == null || ReferenceEquals(target.character, character))
                return;
            position = team.IndexOf(target.character.uid);
        }
        if (GameAssets.UseServer)
        {
            string[] ids = { ServerTexts.NoChange, ServerTexts.NoChange, ServerTexts.NoChange };
            int n = 0;
            for (; n < team.Count && n < ids.Length; n++)
                ids[n] = n == position ? character.uid : team[n];
            if (position >= team.Count && position < ids.Length)
                ids[position] = character.uid;
            else if (position < 0 && n < ids.Length)
                ids[n] = character.uid;
            int[] tableIds = new int[ids.Length];
            for (int i = 0; i < ids.Length; i++)
                tableIds[i] = TableIdOf(data, ids[i]);
            Enqueue(SetTeamCommand(ids, tableIds));
            return;
        }
        if (target != null)
            target.character.UnequipAll();
        bool placed = false;
        if (position < 0)
        {
            if (team.Count < CharacterSlotNames.Length)
            {
                team.Add(character.uid);
                placed = true;
            }
        }
        else
        {
            while (team.Count <= position)
                team.Add(ServerTexts.NoChange);
            team[position] = character.uid;
            placed = true;
        }
        if (placed)
        {
            if (target == null)
                target = new ItemCharSupporterInfo();
            target.Clear();
            target.InitWithCharacter(character);
            data.Save();
        }
        SelectTab(tab, false, false);
        BackToFormation();
    }

    // The removed member's slot is left empty in both modes, so no other member changes slot.
    public void RemoveFromTeam()
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null || target == null || !target.hasCharacter || target.character == null)
            return;
        List<string> team = data.teamMembers;
        int at = team.IndexOf(target.character.uid);
        if (GameAssets.UseServer)
        {
            string[] ids = { ServerTexts.NoChange, ServerTexts.NoChange, ServerTexts.NoChange };
            for (int i = 0; i < team.Count && i < ids.Length; i++)
                ids[i] = i == at ? ServerTexts.NoChange : team[i];
            int[] tableIds = new int[ids.Length];
            for (int i = 0; i < ids.Length; i++)
                tableIds[i] = TableIdOf(data, ids[i]);
            Enqueue(SetTeamCommand(ids, tableIds));
            return;
        }
        if (at >= 0)
        {
            target.character.UnequipAll();
            team[at] = ServerTexts.NoChange;
            target = null;
            data.Save();
        }
        SelectTab(tab, false, false);
    }

    public void ChooseSupporter(SupporterAttrib supporter)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null || supporter == null)
            return;
        if (target != null && !(target.hasSupporter && target.supporter != null && !ReferenceEquals(target.supporter, supporter)))
            return;
        if (GameAssets.UseServer)
        {
            Enqueue(ChooseSupporterCommand(supporter.uid, DataTableBase.IsPresent(supporter.record) ? supporter.record.GetId() : 0));
            return;
        }
        if (target != null)
            target.supporter.ResetSlots();
        data.teamSupporter = supporter.uid;
        if (target == null)
            target = new ItemCharSupporterInfo();
        target.Clear();
        target.InitWithSupporter(supporter);
        data.Save();
        SelectTab(tab, false, false);
        BackToFormation();
    }

    public void ReleaseSupporter()
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null || target == null || !target.hasSupporter || target.supporter == null)
            return;
        if (GameAssets.UseServer)
        {
            Enqueue(ChooseSupporterCommand(ServerTexts.NoChange, 0));
            return;
        }
        data.teamSupporter = "";
        target.supporter.ResetSlots();
        target = null;
        data.Save();
        SelectTab(tab, false, false);
    }

    // ---- the list

    public void SelectTab(int newTab, bool scrollToStart, bool resetArgs) { EntryList.SelectTab(newTab, scrollToStart, resetArgs); }
    public static int CompareEntries(ItemCharSupporterInfo x, ItemCharSupporterInfo y) { return InventoryList.CompareEntries(x, y); }

    // ---- questions about one entry

    public static bool IsItemHeld(GameDataManager data, InvItemData item) { return InventoryEntryRules.IsItemHeld(data, item); }
    public static int HolderNameIndex(GameDataManager data, InvItemData item) { return InventoryEntryRules.HolderNameIndex(data, item); }
    public bool IsInUse(ItemCharSupporterInfo info) { return Rules.IsInUse(info); }
    public int GetHolderNameIndex(ItemCharSupporterInfo info) { return Rules.GetHolderNameIndex(info); }
    public bool CanAssign(ItemCharSupporterInfo info, ItemCharSupporterInfo slotTarget, string slot, bool ignoreLevel) { return Rules.CanAssign(info, slotTarget, slot, ignoreLevel); }
    public int FindFreeCharacterEntry(int tableId) { return Rules.FindFreeCharacterEntry(tableId); }
    public void ScrollToRow(int n) { EntryList.ScrollToRow(n); }
}
