using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The upgrade screen: page 0 spends the two currencies on the next level of an item or character;
// page 1 opens, fills and empties an item's three slots, each action with its price and chance.
// Online every action goes to the server through the session mediator and the result comes back
// through its events; offline the game data is changed here, saved, and the same result shown.
public class GUIUpgradeStateHandler : GUIListeningStateHandler, IPopupListener
{
    public const string PageName = "Upgrade";
    public const string CardPanelName = "UpgradeCard";
    public const string CardPanelBName = "UpgradeCardB";
    public const string UpgradePanelName = "UpgradePage";
    public const string EffectPanelName = "UpgradeEffect";
    public const string SlotPanelName = "UpgradeSlots";
    public const string InsertWidgetName = "Insert";
    public const string OpenWidgetName = "Open";
    public const string RemoveWidgetName = "Remove";
    public const string RowTab1WidgetName = "RowTab1";
    public const string RowTab2WidgetName = "RowTab2";
    public const string RowTab3WidgetName = "RowTab3";
    public const string UpgradeWidgetName = "UpgradeButton";
    public const string PickWidgetName = "Pick";
    public const string CancelChoiceWidgetName = "CancelChoice";
    public const string Cost1WidgetName = "Cost1";
    public const string Cost2WidgetName = "Cost2";
    public const string StatAWidgetName = "StatA";
    public const string StatBWidgetName = "StatB";
    public const string StatIconAWidgetName = "StatIconA";
    public const string StatIconBWidgetName = "StatIconB";
    public static readonly string[] SilentWidgetNames = { "StatArrowA", "StatArrowB", "CostFrame" };
    public const string EffectWidgetName = "Effect";
    public static readonly string[] SlotIconWidgetNames = { "SlotIcon1", "SlotIcon2", "SlotIcon3" };
    public const string StarsWidgetName = "Stars";
    public const string InfoWidgetName = "Info";

    // The collection keys of the list screen and the page keys it answers with.
    public const string CharacterListKey = "Characters";
    public const string ItemListKey = "Items";
    public const string UpgradePageKey = "UpgradePage";
    public const string SlotPageKey = "SlotPage";
    public const string NumberFontName = "UpgradeNumbers";

    public const string MaximumTag = "UpgradeMaximum";
    public const string NoEntryTag = "UpgradeNoEntry";
    public const string NoChoiceTag = "UpgradeNoChoice";
    public const string ConfirmTag = "UpgradeRemoveConfirm";
    public const string ResultTag = "UpgradeResult";
    public const string ErrorTag = "ServerError";
    public const string Placeholder = "--";
    public const string SlotReportWord = "SlotsFilled";
    public const string PercentSuffix = "%";

    public const int SlotCount = 3;
    public const int secondCostFromLevel = 6;
    public const float StatValueOffset = 120f;
    public const float StarStep = 19f;
    public const int StarCount = 5;

    // Per slot row r, entries 9r + k: 0 opening currency (0 first, 1 second), 1 price, 2 chance in
    // percent; 3-5 the same for inserting; 6 removing currency, 7 price, 8 a value shown with it.
    public static readonly int[] slotTable = {
        0, 5000, 100, 0, 2000, 80, 1, 5, 0,
        0, 20000, 70, 0, 5000, 70, 1, 10, 0,
        1, 20, 50, 0, 10000, 60, 1, 15, 0,
    };

    // The roll a chance is compared with (success when chance >= roll); tests fix it.
    public static Func<int> Roll = () => VornaEngine.Random.Range(0, 100);

    // The screen that picks the item for a slot; it answers with a MaterialSelection.
    public static Func<GameObject, GUIStateHandler> FindMaterialScreen = owner => GetOrAddHandler<GUIMaterialSelectStateHandler>(owner);

    public GUIPanel cardGroup;
    public GUIPanel cardGroupB;
    public GUIPanel upgradeGroup;
    public GUIPanel effectGroup;
    public GUIPanel slotGroup;
    public GUIWidget insertButton;
    public GUIWidget openButton;
    public GUIWidget removeButton;
    public GUIWidget rowTab2;
    public GUIWidget rowTab3;
    public ItemCharSupporterInfo entry;
    public string cost1Text = Placeholder;
    public string cost2Text = Placeholder;
    // Found through the menu root's fonts when it holds a glyph font of that name, else set in the scene.
    public GUIDrawUtil numberFont;
    public InvItemData insertItem;
    public AudioSource sound;
    public AnimationCurve slideCurve;
    public int page;
    public int statA;
    public int statB;
    public int statAGain;
    public int statBGain;
    public int selectedRow;
    public float effectStart = -100f;
    // Without a card screen on the object the entry is drawn straight through this renderer.
    public GUICardRenderer cardRenderer;
    public TextTables texts;

    IInfoCardDrawer cardView;
    GameMediator.Relay18Handler upgradeHandler;
    GameMediator.Relay20Handler slotHandler;
    ItemDataTable describedRecord;
    int describedLevel;
    string describedLine;

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnInit()
    {
        cardView = InfoCardPainter.FindOn<IInfoCardDrawer>(gameObject);
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        GUIDrawUtil font = root != null ? (object)root.FindFont(NumberFontName) as GUIDrawUtil : null;
        if (font != null)
            numberFont = font;
        FindGroups();
        page = 0;
        slideCurve = new AnimationCurve(new Keyframe(0f, -400f), new Keyframe(0.5f, 100f), new Keyframe(2.0f, 100f));
    }

    void FindGroups()
    {
        GUIManager m = GUIManager.GetInstance();
        if (m == null)
            return;
        cardGroup = m.FindPanel(CardPanelName);
        cardGroupB = m.FindPanel(CardPanelBName);
        upgradeGroup = m.FindPanel(UpgradePanelName);
        effectGroup = m.FindPanel(EffectPanelName);
        slotGroup = m.FindPanel(SlotPanelName);
        insertButton = m.FindWidget(slotGroup, InsertWidgetName);
        openButton = m.FindWidget(slotGroup, OpenWidgetName);
        removeButton = m.FindWidget(slotGroup, RemoveWidgetName);
        rowTab2 = m.FindWidget(slotGroup, RowTab2WidgetName);
        rowTab3 = m.FindWidget(slotGroup, RowTab3WidgetName);
    }

    public override void OnEnter(object arg)
    {
        if (upgradeGroup == null)
            FindGroups();
        if (sound == null)
            sound = gameObject.AddComponent<AudioSource>();
        Subscribe(true);
        GUIStateHandler cardScreen = cardView as GUIStateHandler;
        if (cardScreen != null && cardScreen != this)
            cardScreen.OnEnter(arg);
        entry = null;
        insertItem = null;
        UpgradeEntryParam p = arg as UpgradeEntryParam;
        if (p != null)
        {
            if (p.pageKey == SlotPageKey)
                page = 1;
            else if (p.pageKey == UpgradePageKey)
                page = 0;
            entry = p.entry;
            if (p.chosen != null && p.chosen.hasItem)
                insertItem = p.chosen.item;
        }
        MaterialSelection answer = arg as MaterialSelection;
        if (answer != null)
        {
            entry = answer.target;
            if (answer.singlePickMode)
            {
                page = 1;
                if (answer.chosen != null && answer.chosen.Count > 0 && answer.chosen[0] != null && answer.chosen[0].hasItem)
                    insertItem = answer.chosen[0].item;
            }
        }
        SetPage(page);
    }

    public override void OnLeave()
    {
        base.OnLeave();
        if (sound != null)
            Destroy(sound);
        sound = null;
    }

    protected override void Subscribe(bool on)
    {
        GameMediator mediator = GameMediator.Instance;
        if (mediator == null)
            return;
        if (upgradeHandler == null)
        {
            upgradeHandler = (ok, value, reached) => OnUpgradeResult(ok);
            slotHandler = (ok, action, success) => OnSlotResult(ok, action, success);
        }
        mediator.Relay18 -= upgradeHandler;
        mediator.Relay20 -= slotHandler;
        if (on)
        {
            mediator.Relay18 += upgradeHandler;
            mediator.Relay20 += slotHandler;
        }
    }

    public void SetPage(int p)
    {
        page = p;
        if (page == 0)
            ComputeUpgrade();
        Show(cardGroup, true);
        Show(cardGroupB, true);
        UpdateGroups();
    }

    static void Show(GUIPanel panel, bool on)
    {
        if (panel != null)
            panel.visible = on;
    }

    static void Show(GUIWidget widget, bool on)
    {
        if (widget != null)
            widget.visible = on;
    }

    static void Disable(GUIWidget widget, bool on)
    {
        if (widget != null)
            widget.locked = on;
    }

    void UpdateGroups()
    {
        Show(upgradeGroup, page == 0);
        Show(effectGroup, page == 0);
        Show(slotGroup, page == 1);
        if (page == 1)
            SelectRow(selectedRow);
    }

    InvItemData EntryItem
    {
        get { return entry != null && entry.hasItem ? entry.item : null; }
    }

    int SlotsOpen
    {
        get { return EntryItem != null ? EntryItem.GetSlotCount() : 0; }
    }

    bool IsFilled(int r)
    {
        InvItemData item = EntryItem;
        return item != null && r >= 0 && r < item.GetSlotCount() && DataTableBase.IsPresent(item.slots[r]);
    }

    // A row whose tab is disabled falls back to row 1 before the action buttons follow the row.
    public void SelectRow(int r)
    {
        if (r != selectedRow)
            insertItem = null;
        int open = SlotsOpen;
        Disable(rowTab2, open < 1);
        Disable(rowTab3, open < 2);
        if ((r == 1 && open < 1) || (r == 2 && open < 2) || r < 0 || r >= SlotCount)
        {
            r = 0;
            GUIManager m = GUIManager.GetInstance();
            if (m != null && slotGroup != null)
                m.SelectWidget(slotGroup, RowTab1WidgetName);
        }
        selectedRow = r;
        Show(insertButton, false);
        Show(openButton, false);
        Show(removeButton, false);
        if (r < open)
        {
            Show(removeButton, IsFilled(r));
            Show(insertButton, !IsFilled(r));
        }
        else
        {
            Show(openButton, true);
        }
    }

    // False for supporters, for an entry past its table's end and for an entry the table has no
    // price for.
    public static bool CanUpgrade(ItemCharSupporterInfo e)
    {
        if (e == null || (!e.hasItem && !e.hasCharacter))
            return false;
        int level = e.hasItem ? e.item.level : e.character.level;
        int[] table = e.hasItem ? ItemDataTable.ExperienceTable : CharAttrib.levelExp;
        return table != null && level >= 0 && level + 1 < table.Length;
    }

    // The level counter n is the shown level of an item (its stored level + 1, for every item
    // type) and a character's level; the item level cost table is the item experience table and
    // the character one the character experience table.
    public static bool GetUpgradeCost(ItemCharSupporterInfo e, out int cost1, out int cost2)
    {
        cost1 = cost2 = 0;
        if (!CanUpgrade(e))
            return false;
        int n = e.hasItem ? e.item.level + 1 : e.character.level;
        cost1 = e.hasItem ? ItemDataTable.ExperienceTable[n - 1] : CharAttrib.levelExp[n];
        cost2 = n < secondCostFromLevel ? 0 : 2 * (n - secondCostFromLevel + 1);
        return true;
    }

    void ComputeUpgrade()
    {
        cost1Text = Placeholder;
        cost2Text = Placeholder;
        statA = statB = statAGain = statBGain = 0;
        if (!ItemCharSupporterInfo.IsSet(entry) || (!entry.hasItem && !entry.hasCharacter))
            return;
        if (entry.hasItem && DataTableBase.IsPresent(entry.item.record))
        {
            int[] now = ItemStats(entry.item, 0);
            int[] next = ItemStats(entry.item, 1);
            statA = now[6] + now[42];
            statB = now[6] + now[43];
            statAGain = next[6] + next[42] - statA;
            statBGain = next[6] + next[43] - statB;
        }
        else if (entry.hasCharacter && DataTableBase.IsPresent(entry.character.record))
        {
            CharPrimaryAttrib p = new CharPrimaryAttrib();
            entry.character.ComputePrimary(p);
            statA = p.Attrib0;
            statB = p.Attrib1;
            CharPrimaryAttrib growth = entry.character.record.primaryGrowth;
            statAGain = growth != null ? growth.Attrib0 : 0;
            statBGain = growth != null ? growth.Attrib1 : 0;
        }
        int c1, c2;
        if (GetUpgradeCost(entry, out c1, out c2))
        {
            cost1Text = c1.ToString(CultureInfo.InvariantCulture);
            cost2Text = c2.ToString(CultureInfo.InvariantCulture);
        }
    }

    static int[] ItemStats(InvItemData item, int levelsMore)
    {
        int[] s = new int[GameDataConstants.StatCount];
        InvItemData copy = item.Clone();
        copy.level = item.level + levelsMore;
        copy.ComputeStats(s, true);
        DestroyImmediate(copy);
        return s;
    }

    static bool Parse(string text, out int value)
    {
        return int.TryParse(text, NumberStyles.Integer, CultureInfo.InvariantCulture, out value);
    }

    bool CheckFunds(GameDataManager data)
    {
        int c1, c2;
        if (!Parse(cost1Text, out c1))
            return false;
        if (c1 > data.GetCurrency(CurrencyKind.Currency1))
        {
            Shortfall(1);
            return false;
        }
        if (!Parse(cost2Text, out c2))
            return false;
        if (c2 > data.GetCurrency(CurrencyKind.Currency2))
        {
            Shortfall(2);
            return false;
        }
        return true;
    }

    static void Shortfall(int kind)
    {
        GUIManager m = GUIManager.GetInstance();
        if (m == null)
            return;
        if (kind == 1)
            m.ShowCurrency1Shortfall();
        else
            m.ShowCurrency2Shortfall();
    }

    public void Upgrade()
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null || !ItemCharSupporterInfo.IsSet(entry) || (!entry.hasItem && !entry.hasCharacter))
            return;
        if (!CanUpgrade(entry))
        {
            string what = Text(0, entry.hasItem ? 32 : 20);
            Toast(MaximumTag, Format(Text(16, 71), what), PopupRequest.TimeoutFlag);
            return;
        }
        if (!CheckFunds(data))
            return;
        int cost1, cost2;
        if (!Parse(cost1Text, out cost1) || !Parse(cost2Text, out cost2))
            return;
        if (GameAssets.UseServer)
        {
            GameMediator mediator = GameMediator.Instance;
            if (mediator == null)
                return;
            EnhanceUnitCommand command = new EnhanceUnitCommand();
            command.InitParams();
            command.targetKind = entry.hasItem ? 1 : 2;
            command.targetId = entry.hasItem ? entry.item.uid : entry.character.uid;
            command.cost1 = cost1;
            command.cost2 = cost2;
            mediator.EnqueueRequest(command);
            return;
        }
        data.AddCurrency(CurrencyKind.Currency1, -cost1);
        data.AddCurrency(CurrencyKind.Currency2, -cost2);
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (entry.hasItem)
        {
            int old = entry.item.level;
            entry.item.level = old + 1;
            PlayUpgradeSound(root != null ? root.itemUpgradeSound : null);
            GameDataManager.StartTask(GameDataTexts.EquipmentWord, old + 2, 0);
        }
        else
        {
            entry.character.level += 1;
            PlayUpgradeSound(root != null ? root.characterUpgradeSound : null);
            GameDataManager.StartTask(GameDataTexts.CharacterLevelWord, entry.character.level, 0);
        }
        data.Save();
        OnUpgradeResult(true);
    }

    void PlayUpgradeSound(AudioClip clip)
    {
        if (GameAssets.SoundEnabled && sound != null && clip != null)
            sound.PlayOneShot(clip);
    }

    // The currency and price of a slot action (k: 0 open, 3 insert, 6 remove) in row r.
    static void SlotPrice(int r, int k, out int c1, out int c2)
    {
        int kind = slotTable[9 * r + k], price = slotTable[9 * r + k + 1];
        c1 = kind == 0 ? price : 0;
        c2 = kind == 1 ? price : 0;
    }

    static int SlotChance(int r, int k)
    {
        return slotTable[9 * r + k + 2];
    }

    // -1 or -2 for a shortage of the first or second currency, 0 when both suffice.
    static int Shortage(GameDataManager data, int c1, int c2)
    {
        if (c1 > data.GetCurrency(CurrencyKind.Currency1))
            return -1;
        if (c2 > data.GetCurrency(CurrencyKind.Currency2))
            return -2;
        return 0;
    }

    // The price of the action; a shortage opens its overlay and answers false.
    bool Affordable(GameDataManager data, int r, int k, out int c1, out int c2)
    {
        SlotPrice(r, k, out c1, out c2);
        int shortage = Shortage(data, c1, c2);
        if (shortage != 0)
            ShowFailure(shortage);
        return shortage == 0;
    }

    // The price is paid whatever the roll; success when the chance is at least the roll.
    bool RollAndSpend(GameDataManager data, int r, int k, int c1, int c2)
    {
        int roll = Roll();
        Spend(data, c1, c2);
        return SlotChance(r, k) >= roll;
    }

    void Spend(GameDataManager data, int c1, int c2)
    {
        data.SpendCurrency(CurrencyKind.Currency1, c1);
        data.SpendCurrency(CurrencyKind.Currency2, c2);
    }

    void SendSlotCommand(int action, int r, int c1, int c2, string second)
    {
        GameMediator mediator = GameMediator.Instance;
        if (mediator == null)
            return;
        EquipUnitItemCommand command = new EquipUnitItemCommand();
        command.action = action;
        command.socketIndex = r;
        command.cost1 = c1;
        command.cost2 = c2;
        command.itemId = EntryItem.uid;
        command.gemId = second;
        mediator.EnqueueRequest(command);
    }

    public void OpenSlot()
    {
        GameDataManager data = GameDataManager.Instance;
        int r = selectedRow;
        if (EntryItem == null)
        {
            Notice(NoEntryTag, Format(Text(15, 0), Text(15, 39)));
            return;
        }
        if (data == null || SlotsOpen >= SlotCount)
            return;
        int c1, c2;
        if (!Affordable(data, r, 0, out c1, out c2))
            return;
        if (GameAssets.UseServer)
        {
            SendSlotCommand(0, r, c1, c2, Placeholder);
            return;
        }
        if (SlotsOpen != r)
            return;
        bool success = RollAndSpend(data, r, 0, c1, c2);
        if (success)
        {
            InvItemData item = EntryItem;
            ItemDataTable[] grown = new ItemDataTable[item.GetSlotCount() + 1];
            if (item.slots != null)
                Array.Copy(item.slots, grown, item.slots.Length);
            item.slots = grown;
        }
        data.Save();
        OnSlotResult(true, 0, success ? 1 : 0);
    }

    public void InsertIntoSlot()
    {
        GameDataManager data = GameDataManager.Instance;
        int r = selectedRow;
        if (EntryItem == null || data == null)
            return;
        if (insertItem == null || !DataTableBase.IsPresent(insertItem.record))
        {
            ShowFailure(-3);
            return;
        }
        int c1, c2;
        if (!Affordable(data, r, 3, out c1, out c2))
            return;
        if (GameAssets.UseServer)
        {
            SendSlotCommand(1, r, c1, c2, insertItem.uid);
            return;
        }
        // A filled slot is emptied first, so inserting never drops what it holds.
        if (r >= SlotsOpen || IsFilled(r))
            return;
        bool success = RollAndSpend(data, r, 3, c1, c2);
        if (success)
        {
            ItemDataTable template = LocateItem(data, insertItem.record.GetId());
            EntryItem.slots[r] = template;
            data.ConsumeItemsOfKind(template, 1, false);
            int filled = 0;
            for (int i = 0; i < SlotsOpen; ++i)
                if (IsFilled(i))
                    ++filled;
            GameDataManager.StartTask(SlotReportWord, filled, 0);
        }
        data.Save();
        OnSlotResult(true, 1, success ? 1 : 0);
    }

    static ItemDataTable LocateItem(GameDataManager data, int id)
    {
        ItemTableSet set = data.itemTables != null ? data.itemTables : GameDataSets.Items;
        return set != null ? set.LocateEntry(id) : null;
    }

    public void AskRemoveFromSlot()
    {
        GameDataManager data = GameDataManager.Instance;
        int r = selectedRow;
        if (data == null || !IsFilled(r))
            return;
        int c1, c2;
        SlotPrice(r, 6, out c1, out c2);
        int shortage = Shortage(data, c1, c2);
        if (shortage != 0)
        {
            Shortfall(-shortage);
            return;
        }
        GUIPopupQueue.Post(GUIPopup.NewRequest(this, ConfirmTag, Text(16, 89), 0x01, 1, 2, 0f, -1));
    }

    public bool OnPopupButton(string tag, int button)
    {
        if ((tag == GUIMenuRootStateHandler.ShopCategory1 || tag == GUIMenuRootStateHandler.ShopCategory2) && button == 1)
            GUIShopShortcut.Open(tag);
        else if (tag == ConfirmTag && button == 1)
            RemoveFromSlot();
        return true;
    }

    void RemoveFromSlot()
    {
        GameDataManager data = GameDataManager.Instance;
        int r = selectedRow;
        if (data == null || EntryItem == null)
            return;
        int c1, c2;
        SlotPrice(r, 6, out c1, out c2);
        if (GameAssets.UseServer)
        {
            SendSlotCommand(2, r, c1, c2, Placeholder);
            return;
        }
        if (r >= SlotsOpen)
            return;
        Spend(data, c1, c2);
        ItemDataTable content = EntryItem.slots[r];
        if (DataTableBase.IsPresent(content))
            data.AddItems(content, 1, content.copiedValue, true);
        EntryItem.slots[r] = null;
        insertItem = null;
        data.Save();
        OnSlotResult(true, 2, 1);
    }

    public void ShowFailure(int code)
    {
        switch (code)
        {
            case -1:
                Shortfall(1);
                break;
            case -2:
                Shortfall(2);
                break;
            case -3:
                Toast(NoChoiceTag, Text(16, 88), 0x42);
                break;
        }
    }

    public void OnUpgradeResult(bool ok)
    {
        if (!ok)
        {
            Notice(ErrorTag, Text(16, 132));
            return;
        }
        effectStart = Time.realtimeSinceStartup;
        SetPage(page);
    }

    public void OnSlotResult(bool ok, int action, int success)
    {
        if (!ok)
        {
            Notice(ErrorTag, Text(16, 132));
            return;
        }
        Notice(ResultTag, Format(Text(16, success > 0 ? 91 : 90), ActionName(action)));
        SetPage(page);
    }

    static string ActionName(int action)
    {
        switch (action)
        {
            case 0: return Text(15, 43);
            case 1: return Text(15, 39);
            case 2: return Text(15, 44);
            default: return "";
        }
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (widget == null)
            return false;
        if (widget.name == CancelChoiceWidgetName)
        {
            insertItem = null;
            SetPage(page);
            return true;
        }
        if (panel == upgradeGroup && panel != null)
        {
            switch (widget.name)
            {
                case UpgradeWidgetName:
                    Upgrade();
                    return true;
                case PickWidgetName:
                    ListEntryParam p = GUIUpgradeMenuStateHandler.PickForUpgrade(entry != null && entry.hasCharacter ? CharacterListKey : ItemListKey);
                    CollectionListRoute.Open(gameObject, p);
                    return true;
            }
            return false;
        }
        if (panel == slotGroup && panel != null)
        {
            switch (widget.name)
            {
                case RowTab1WidgetName: SelectRow(0); return true;
                case RowTab2WidgetName: SelectRow(1); return true;
                case RowTab3WidgetName: SelectRow(2); return true;
                case RemoveWidgetName: AskRemoveFromSlot(); return true;
                case InsertWidgetName: InsertIntoSlot(); return true;
                case OpenWidgetName: OpenSlot(); return true;
                case PickWidgetName:
                    ListEntryParam p = new ListEntryParam();
                    p.key = ItemListKey;
                    p.pickForInsert = true;
                    CollectionListRoute.Open(gameObject, p);
                    return false;
            }
        }
        return false;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (panel == cardGroup || panel == cardGroupB)
        {
            InfoCardPainter.Draw(cardView, cardRenderer, Texts, widget.rect, entry, panel == cardGroupB);
            return true;
        }
        if (panel == upgradeGroup)
            return DrawUpgradeWidget(widget);
        if (panel == effectGroup)
        {
            if (widget.name != EffectWidgetName)
                return false;
            float t = Time.realtimeSinceStartup - effectStart;
            Texture2D picture = widget.Texture(0);
            if (t >= 0f && t < 2.0f && picture != null && slideCurve != null)
                GUI.DrawTexture(new Rect(widget.rect.x, slideCurve.Evaluate(t), widget.rect.width, widget.rect.height), picture);
            return true;
        }
        if (panel == slotGroup)
            return DrawSlotWidget(widget);
        return false;
    }

    TextTables Texts
    {
        get { return texts != null ? texts : GameRoot.GetInstance(null); }
    }

    bool DrawUpgradeWidget(GUIWidget w)
    {
        Rect r = w.rect;
        switch (w.name)
        {
            case Cost1WidgetName:
                PaintLabel(r, cost1Text, Style(GUIManager.valueStyle));
                return true;
            case Cost2WidgetName:
                // The price that is charged, the same value the funds check reads.
                PaintLabel(r, cost2Text, Style(GUIManager.valueStyle));
                return true;
            case StatAWidgetName:
                DrawStat(r, statA, statAGain);
                return true;
            case StatBWidgetName:
                DrawStat(r, statB, statBGain);
                return true;
            case StatIconAWidgetName:
            case StatIconBWidgetName:
                Texture2D icon = w.Texture(entry != null && entry.hasItem ? 1 : 0);
                if (icon != null)
                    GUI.DrawTexture(r, icon);
                return true;
        }
        return Array.IndexOf(SilentWidgetNames, w.name) >= 0;
    }

    void DrawStat(Rect r, int now, int gain)
    {
        PaintDigits(r, now.ToString(CultureInfo.InvariantCulture));
        PaintDigits(new Rect(r.x + StatValueOffset, r.y, r.width, r.height), (now + gain).ToString(CultureInfo.InvariantCulture));
    }

    // The drawing primitives of the texts; a test screen records them instead.
    protected virtual void PaintLabel(Rect rect, string text, GUIStyle style)
    {
        GUI.Label(rect, text, style);
    }

    protected virtual void PaintDigits(Rect rect, string text)
    {
        if (numberFont != null)
            numberFont.DrawText(rect, text, 1.0f, 1.0f, 4);
    }

    static GUIStyle Style(GUIStyle style)
    {
        return style != null ? style : GUI.skin.label;
    }

    bool DrawSlotWidget(GUIWidget w)
    {
        Rect r = w.rect;
        int icon = Array.IndexOf(SlotIconWidgetNames, w.name);
        if (icon >= 0)
        {
            Texture2D t = w.Texture(icon >= SlotsOpen ? 0 : IsFilled(icon) ? 2 : 1);
            if (t != null)
                GUI.DrawTexture(r, t);
            return true;
        }
        if (w.name == StarsWidgetName)
        {
            int lit = IsFilled(selectedRow) ? Math.Min(EntryItem.slots[selectedRow].copiedValue + 1, StarCount) : 0;
            for (int i = 0; i < StarCount; ++i)
            {
                Texture2D t = w.Texture(i < lit ? 1 : 0);
                if (t != null)
                    GUI.DrawTexture(new Rect(r.x + i * StarStep, r.y, r.width, r.height), t);
            }
            return true;
        }
        if (w.name == InfoWidgetName)
        {
            DrawSlotInfo(w);
            return true;
        }
        return false;
    }

    void DrawSlotInfo(GUIWidget w)
    {
        Rect r = w.rect;
        int row = selectedRow;
        bool filled = IsFilled(row);
        bool empty = !filled && EntryItem != null && row < SlotsOpen;
        int k = filled ? 6 : empty ? 3 : 0;
        int action = filled ? 44 : empty ? 39 : 43;
        int kind = slotTable[9 * row + k], price = slotTable[9 * row + k + 1], value = slotTable[9 * row + k + 2];
        GUIStyle style = Style(GUIManager.listStyle);
        Color saved = style.normal.textColor;
        style.normal.textColor = Color.white;
        try
        {
            string text = Format(Text(15, 42), Text(15, action), price, Text(0, kind == 0 ? 8 : 9)) + "\n" + Format(Text(15, 41), value);
            PaintLabel(r, text, style);
            if (!filled && !empty)
                return;
            Rect frame = new Rect(r.x - 2, r.y + r.height + 15, 92, 94);
            Rect nameBox = new Rect(frame.xMax + 10, frame.y, 150, 100);
            Rect line = new Rect(nameBox.x, nameBox.y + 40, nameBox.width, nameBox.height);
            ItemDataTable shown = filled ? EntryItem.slots[row] : insertItem != null && DataTableBase.IsPresent(insertItem.record) ? insertItem.record : null;
            if (filled)
            {
                Texture2D back = w.Texture(1);
                if (back != null)
                    GUI.DrawTexture(frame, back);
            }
            else
            {
                GUIManager m = GUIManager.GetInstance();
                if (m != null)
                {
                    GUIStyle button = m.GetButtonStyle();
                    button.normal.background = w.Texture(1);
                    button.active.background = w.Texture(2) != null ? w.Texture(2) : w.Texture(1);
                    if (GUI.Button(frame, GUIContent.none, button))
                        ChooseInsertItem();
                }
            }
            if (shown == null)
            {
                PaintLabel(nameBox, Text(15, 46), style);
                return;
            }
            Texture2D picture = shown.GetEntry();
            if (picture != null)
                GUI.DrawTexture(frame, picture);
            PaintLabel(nameBox, Text(11, shown.nameIndex), style);
            PaintLabel(line, DescriptionLine(shown, filled ? shown.copiedValue : insertItem.level), style);
        }
        finally
        {
            style.normal.textColor = saved;
        }
    }

    // Asks the material selection for one item fitting the entry's slots; the choice comes back
    // through OnEnter, the one already chosen is offered marked.
    public void ChooseInsertItem()
    {
        if (EntryItem == null)
            return;
        MaterialSelection request = new MaterialSelection();
        request.target = entry;
        request.singlePickMode = true;
        if (insertItem != null)
        {
            ItemCharSupporterInfo current = new ItemCharSupporterInfo();
            current.InitWithItem(insertItem);
            request.chosen = new List<ItemCharSupporterInfo> { current };
        }
        CollectionListRoute.OpenFromRoot(FindMaterialScreen != null ? FindMaterialScreen(gameObject) : null, request);
    }

    // The first statistic line of an item of that kind with count 1 at that level, kept while the
    // kind stays the same.
    string DescriptionLine(ItemDataTable record, int level)
    {
        if (record == describedRecord && level == describedLevel && describedLine != null)
            return describedLine;
        InvItemData probe = InvItemData.CreateCopy(record, 1, 0);
        probe.level = level;
        ItemCharSupporterInfo info = new ItemCharSupporterInfo();
        info.InitWithItem(probe);
        string label, second;
        int value, mode;
        TextTables tables = Texts;
        string line = "";
        if (tables != null && info.BuildDescription(tables.GetCurrentTable(), 0, out label, out second, out value, out mode, false))
        {
            string number = value.ToString(CultureInfo.InvariantCulture);
            line = mode == ItemCharSupporterInfo.ShowValue ? label + number
                 : mode == ItemCharSupporterInfo.ShowPercent ? label + number + PercentSuffix
                 : label;
        }
        DestroyImmediate(probe);
        describedRecord = record;
        describedLevel = level;
        describedLine = line;
        return line;
    }

    static string Text(int section, int index)
    {
        return GameRoot.GetText(section, index);
    }

    // A broken format text shows as it stands.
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

    static void Notice(string tag, string text)
    {
        GUIPopupQueue.Post(GUIPopup.NewRequest(null, tag, text, 0x01, 1, 0, 0f, -1));
    }

    static void Toast(string tag, string text, int flags)
    {
        GUIPopupQueue.Post(GUIPopup.NewRequest(null, tag, text, flags, 0, 0, 1.0f, -1));
    }
}
