using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The item mall: the catalogue in eighteen tabs, purchases with their price checks and result
// messages, egg draws, boxes, store offers and the tier upgrade, and the mall's own drawing.
public class GUIShangChengStateHandler : GUIStateHandler, IPopupListener, IPurchaseListener
{
    public const string PageName = "ItemMall";

    public const string TabBarGroupName = "MallTabs";
    public const string ListGroupName = "MallList";
    public const string SubCategoryGroupName = "MallCategories";
    public const string TierGroupName = "MallTier";
    public const string StorePageGroupName = "MallStorePage";
    public const string PackPageGroupName = "MallPackPage";
    public const string NoticeGroupName = "MallNotice";
    public const string HeaderGroupName = "MallHeader";
    public const string SecondHeaderGroupName = "MallHeader2";

    public const string TitleWidgetName = "Title";
    public const string IconWidgetName = "Icon";
    public const string DescriptionWidgetName = "Description";
    public const string HotWidgetName = "Hot";
    public const string TenWidgetName = "Ten";
    public const string RowFrameWidgetName = "Frame";
    public const string BuyWidgetName = "Buy";
    public const string PriceWidgetName = "Price";
    public const string InfoWidgetName = "Info";
    public const string HighlightWidgetName = "Highlight";
    public const string NoticeWidgetName = "Notice";
    public const string TierChoiceWidgetName = "TierChoice";
    public const string TierBuyWidgetName = "TierBuy";
    public const string TierDaysWidgetName = "TierDays";
    public const string TierInfoWidgetName = "TierInfo";
    public const string TierOptionPrefix = "TierOption";
    public const string LinkWidgetName = "Link";
    public const string BigPictureWidgetName = "BigPicture";
    public const string BigFrameWidgetName = "BigFrame";
    public const string BigBadgeWidgetName = "BigBadge";
    public const string BigBuyWidgetName = "BigBuy";
    public const string GridPictureButtonWidgetName = "GridPictureButton";
    public const string GridPictureWidgetName = "GridPicture";
    public const string GridBadgeWidgetName = "GridBadge";
    public const string GridBuyWidgetName = "GridBuy";
    public const string StoreHiddenWidgetName = "StoreHidden";
    public const string BackWidgetName = "Back";
    public const string SecondWidgetName = "Second";
    public const string HeaderButtonWidgetName = "Button";
    public const string CategoryPrefix = "Category";

    // Tab bar buttons, in the order of TabButtonTabs.
    public static readonly string[] TabButtonNames = {
        "TabCharacters", "TabSupporters", "TabSpecial", "TabItems", "TabConsumables", "TabPacks", "TabLimited", "TabStore", "TabExtra",
        "TabTier" };
    public static readonly int[] TabButtonTabs = { 0, 1, 15, 2, 11, 12, 16, 14, 17, 13 };
    // Item category of tabs 3 to 10.
    public static readonly int[] TabCategories = { 13, 5, 2, 1, 7, 15, 9, 11 };

    public const string KindItem = LocalServiceTexts.ItemWord;
    public const string KindCharacter = LocalServiceTexts.CharacterWord;
    public const string KindSupporter = LocalServiceTexts.SupporterWord;
    public const string KindPack = "pack";
    public const string KindStore = "store";
    public const string KindSpecial = "special";

    public const string ItemKey = "MallItems";
    public const string PackKey = GUIMenuRootStateHandler.ShopCategory1;
    public const string StoreKey = GUIMenuRootStateHandler.ShopCategory2;
    // The weekly bonus page's way to membership opens the tier page.
    public const string TierKey = GUIWeeklyBonusStateHandler.ShopCategory3;
    public static readonly string[] TierChoiceKeys = { "MallTier0", "MallTier1", "MallTier2" };
    public static readonly string[] TierInfoKeys = { "TierInfo0", "TierInfo1", "TierInfo2" };

    public const string BuyTag = "MallBuy";
    public const string ResultTag = "MallResult";
    public const string WaitTag = "MallWait";
    public const string StoreRequestTag = "MallStoreRequest";
    public const string LineSeparator = "\n";
    public const string CountPrefix = " x";
    public const string NoObjectKey = LocalServiceTexts.InitialIdentifier;
    // The purchase refusals that have a line of their own, in the order of their lines (61, 147,
    // 149): nothing to give (not available), sold out, not enough currency.
    public const string ErrorNotEnough = LocalServiceTexts.NotEnough;
    public const string ErrorNothingToGrant = LocalServiceTexts.NothingToGrant;
    public const string ErrorSoldOut = "E_SOLDOUT";
    public static string LinkAddress = GameAssets.BaseTextC + "mall";

    public const int TextSection = 16;
    public const int StoreFailedLine = 131;
    public const int NameSection = 0;
    public const int HighlightStep = 120;

    public const string PriceFormat = "{0} {1}";
    // A sale price: a light red that stands out from the dark rows.
    public static readonly Color SaleColour = new Color(1f, 0.47f, 0.47f, 1f);
    public const string PriceJoin = " + ";
    public const string FreeWord = "nothing";
    public const string ThisWord = "this";
    public const string EmptyTabText = "Nothing on offer here now.";
    public const string BuyQuestionFormat = "Buy {0} for {1}?";
    const string UnknownStoreProduct = "GUIShangChengStateHandler: no offer for the store product {0}";
    const string RefusedStoreProduct = "GUIShangChengStateHandler: the store product {0} was not bought through this screen";
    const string NoTierOffer = "GUIShangChengStateHandler: no offer for the next tier";

    public class ItemmallSlot
    {
        public GameItemmallData.Data data;
        public ItemCharSupporterInfo info;
        public Texture2D icon;
        public bool onSale;
    }

    public IInfoCardDrawer infoCard;
    public List<GameItemmallData.Data> catalogue;
    public List<GameItemmallEggPoolData.Data> eggPools;
    public List<GameItemmallEggPoolData.Data> boxGroups;
    public List<ItemmallSlot> slots;
    public GUIPanel listGroup;
    public GUIPanel subCategoryGroup;
    public GUIPanel tierGroup;
    public GUIPanel storePageGroup;
    public GUIPanel packPageGroup;
    public GUIWidget tierChoiceWidget;
    public GUIWidget tierBuyWidget;
    public GUIWidget tierDaysWidget;
    public Texture2D[] iconTextures;
    public BuyItemMallItemCommand pendingBuy;
    public GUINotice notice;
    public bool waitPopupShown;
    public ItemmallSlot pendingNoticeSlot;
    public int currentTab;
    public int tierChoice;
    public int onlyRow = -1;
    public bool subscribed;
    public int offeredCategories;
    // Between OnEnter and OnLeave: the mall's groups are on screen.
    public bool entered;
    // The catalogue was refused before the mall was entered: the error shows on entry.
    public bool catalogueRefused;
    // Screens of the menu the mall leads to; missing ones are left alone.
    public GUIStateHandler tierInfoScreen;
    public GUIStateHandler backScreen;
    // The store product that the store stand-in reported bought through this screen.
    string confirmedStoreProductId;

    void OnDestroy()
    {
        SubscribeEvents(false);
        SubscribeCatalogue(false);
    }

    public override string GetPageName()
    {
        return PageName;
    }

    // ---- catalogue and tabs

    public override void OnInit()
    {
        infoCard = InfoCardPainter.FindOn<IInfoCardDrawer>(gameObject);
        slots = new List<ItemmallSlot>();
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
        {
            listGroup = manager.FindPanel(ListGroupName);
            subCategoryGroup = manager.FindPanel(SubCategoryGroupName);
            tierGroup = manager.FindPanel(TierGroupName);
            storePageGroup = manager.FindPanel(StorePageGroupName);
            packPageGroup = manager.FindPanel(PackPageGroupName);
            GUIWidget icon = manager.FindWidget(listGroup, IconWidgetName);
            iconTextures = icon != null ? icon.textures : null;
            tierChoiceWidget = manager.FindWidget(tierGroup, TierChoiceWidgetName);
            tierBuyWidget = manager.FindWidget(tierGroup, TierBuyWidgetName);
            tierDaysWidget = manager.FindWidget(tierGroup, TierDaysWidgetName);
        }
        currentTab = 0;
        tierChoice = 0;
        notice = GUINotice.GetInstance();
        // The catalogue's replies may come while another page is up: they are kept for the entry.
        SubscribeCatalogue(true);
        RequestCatalogue();
        RequestEggPools();
        RequestBoxGroups();
        GUIWidget hidden = manager != null ? manager.FindWidget(storePageGroup, StoreHiddenWidgetName) : null;
        if (hidden != null)
            hidden.visible = false;
    }

    public override void OnEnter(object arg)
    {
        entered = true;
        SubscribeEvents(true);
        if (catalogueRefused)
        {
            catalogueRefused = false;
            ShowCatalogueError();
        }
        string key = arg is ScreenKeyParam ? ((ScreenKeyParam)arg).key : arg is GUIScreenArg ? ((GUIScreenArg)arg).name : null;
        switch (key)
        {
            case ItemKey:
                SelectTabButton(3);
                currentTab = 2;
                break;
            case PackKey:
                SelectTabButton(5);
                currentTab = 12;
                break;
            case StoreKey:
                SelectTabButton(7);
                currentTab = 14;
                break;
            case TierKey:
                SelectTabButton(9);
                currentTab = 13;
                break;
            default:
                int choice = key != null ? Array.IndexOf(TierChoiceKeys, key) : -1;
                if (choice >= 0)
                {
                    SelectTabButton(9);
                    tierChoice = choice;
                    currentTab = 13;
                }
                break;
        }
        ShowTab(currentTab);
    }

    public override void OnLeave()
    {
        entered = false;
        SubscribeEvents(false);
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.SetUseGUILayout(false);
    }

    void SelectTabButton(int button)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.SelectWidget(manager.FindPanel(TabBarGroupName), TabButtonNames[button]);
    }

    public void SubscribeEvents(bool on)
    {
        if (!GameAssets.UseServer || on == subscribed)
            return;
        subscribed = on;
        GameMediator mediator = GameMediator.Instance;
        if (on)
        {
            if (mediator != null)
            {
                mediator.Relay24 += OnBuyResult;
                mediator.Relay26 += OnNoticeRequestDone;
            }
        }
        else
        {
            if (mediator != null)
            {
                mediator.Relay24 -= OnBuyResult;
                mediator.Relay26 -= OnNoticeRequestDone;
            }
        }
    }

    bool catalogueSubscribed;

    void SubscribeCatalogue(bool on)
    {
        if (on == catalogueSubscribed || (on && !GameAssets.UseServer))
            return;
        catalogueSubscribed = on;
        GameMediator relays = GameMediator.Instance;
        if (relays == null)
            return;
        if (on)
        {
            relays.Relay21 += OnCatalogue;
            relays.Relay22 += OnEggPools;
            relays.Relay23 += OnBoxGroups;
        }
        else
        {
            relays.Relay21 -= OnCatalogue;
            relays.Relay22 -= OnEggPools;
            relays.Relay23 -= OnBoxGroups;
        }
    }

    static LocalDataResponder LocalResponder()
    {
        GameService service = GameService.GetInstance();
        return service != null ? service.GetLocalResponder() : null;
    }

    static void Enqueue(GameRequestCommand command)
    {
        GameMediator mediator = GameMediator.Instance;
        if (mediator != null)
            mediator.EnqueueRequest(command);
    }

    // Online the command goes to the server; offline the local responder answers.
    static void Request(GameRequestCommand command, Action<LocalDataResponder> offline)
    {
        if (GameAssets.UseServer)
        {
            Enqueue(command);
            return;
        }
        LocalDataResponder responder = LocalResponder();
        if (responder != null)
            offline(responder);
    }

    public void RequestCatalogue()
    {
        Request(new LoadItemMallCommand(), r => r.StartRequest(OnCatalogue));
    }

    public void RequestEggPools()
    {
        Request(new LoadItemMallEggPoolCommand(), r => r.LoadEggPools(OnEggPools));
    }

    public void RequestBoxGroups()
    {
        Request(new LoadItemMallBoxGroupsCommand(), r => r.LoadBoxGroups(OnBoxGroups));
    }

    // A refused catalogue shows the reply error; the tabs keep what they had. A catalogue that
    // comes while another screen is up is kept for the next entry, so no mall group shows there.
    public void OnCatalogue(bool ok, GameItemmallData reply)
    {
        if (!ok || reply == null)
        {
            catalogueRefused = !entered;
            if (entered)
                ShowCatalogueError();
            return;
        }
        catalogueRefused = false;
        catalogue = reply.list;
        if (entered)
            ShowTab(currentTab);
    }

    static void ShowCatalogueError()
    {
        PostDialog(null, BuyTag, ScreenTexts.Text(TextSection, ServerErrorCodes.MessageLine(ServerErrorCodes.CodeA)), -1);
    }

    public void OnEggPools(bool ok, GameItemmallEggPoolData reply)
    {
        if (ok && reply != null)
            eggPools = reply.list;
    }

    public void OnBoxGroups(bool ok, GameItemmallBoxGroupData reply)
    {
        if (ok && reply != null)
            boxGroups = reply.list;
    }

    public static bool IsOnSale(GameItemmallData.Data d, DateTime now)
    {
        return d.SaleStart <= now && now <= d.SaleEnd;
    }

    public void ShowTab(int tab)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.ResetPanelScroll(listGroup);
        SetVisible(subCategoryGroup, false);
        SetVisible(tierGroup, false);
        SetVisible(storePageGroup, false);
        SetVisible(packPageGroup, false);
        SetVisible(listGroup, false);
        if (slots == null)
            slots = new List<ItemmallSlot>();
        slots.Clear();
        pendingNoticeSlot = null;
        if (tab == 13)
        {
            SetVisible(tierGroup, true);
            // The chosen option is lit, also when a key chose it.
            if (manager != null)
                manager.SelectWidget(tierGroup, TierOptionPrefix + tierChoice.ToString(CultureInfo.InvariantCulture));
            int tier = PlayerTier();
            if (tierBuyWidget != null)
                tierBuyWidget.visible = tier == tierChoice && tier >= 0 && tier <= 2;
            if (tierDaysWidget != null)
                tierDaysWidget.visible = tier > 0;
        }
        else if (tab == 17)
        {
            if (manager != null)
                manager.SetUseGUILayout(true);
        }
        else
        {
            SetVisible(listGroup, tab != 2 && tab != 12 && tab != 14);
            SetVisible(subCategoryGroup, tab == 2);
            SetVisible(storePageGroup, tab == 14);
            SetVisible(packPageGroup, tab == 12);
            BuildSlots();
            if (tab == 2)
                ShowOfferedCategories();
            for (int i = slots.Count - 1; i >= 0; --i)
            {
                if (!Keeps(tab, slots[i]))
                    slots.RemoveAt(i);
            }
            if (listGroup != null && listGroup.scroll != null)
                listGroup.scroll.itemCount = slots.Count;
        }
        currentTab = tab;
    }

    // Only the item categories that offer something are shown.
    void ShowOfferedCategories()
    {
        offeredCategories = 0;
        if (subCategoryGroup == null || subCategoryGroup.widgets == null)
            return;
        foreach (GUIWidget w in subCategoryGroup.widgets)
        {
            int n;
            if (w == null || !w.name.StartsWith(CategoryPrefix, StringComparison.Ordinal)
                || !int.TryParse(w.name.Substring(CategoryPrefix.Length), NumberStyles.None, CultureInfo.InvariantCulture, out n)
                || n < 1 || n > TabCategories.Length)
                continue;
            w.visible = slots.Exists(slot => Keeps(2 + n, slot));
            if (w.visible)
                offeredCategories++;
        }
    }

    // A tab that shows no offer says so: a list without rows, the items without a category that
    // offers one, the extra tab.
    public bool IsEmptyTab()
    {
        if (currentTab == 17)
            return true;
        if (currentTab == 2)
            return offeredCategories == 0;
        return listGroup != null && listGroup.visible && (slots == null || slots.Count == 0);
    }

    static void SetVisible(GUIPanel panel, bool on)
    {
        if (panel != null)
            panel.visible = on;
    }

    void BuildSlots()
    {
        if (catalogue == null)
            return;
        DateTime now = PlayerClock.Now;
        foreach (GameItemmallData.Data d in catalogue)
        {
            if (d == null)
                continue;
            bool onSale = IsOnSale(d, now);
            if (d.Limited > 0 && !onSale)
                continue;
            ItemmallSlot slot = new ItemmallSlot();
            slot.data = d;
            slot.icon = FindIcon(d.IconName);
            slot.onSale = onSale;
            if (d.GrantId > 0)
                slot.info = BuildInfo(d.GrantKind, d.GrantId, d.GrantGrade, d.GrantCount);
            slots.Add(slot);
        }
    }

    // What an offer, pool entry or box entry gives, for display; null for other kinds or a missing
    // table entry.
    public static ItemCharSupporterInfo BuildInfo(string kind, int id, int grade, int count)
    {
        return Fill(new ItemCharSupporterInfo(), kind, id, grade, count);
    }

    static T Fill<T>(T info, string kind, int id, int grade, int count) where T : ItemCharSupporterInfo
    {
        switch (kind)
        {
            case KindItem:
                ItemDataTable item = InvItemData.FindRecord(id);
                if (!DataTableBase.IsPresent(item))
                    return null;
                info.InitWithItem(InvItemData.CreateCopy(item, count, grade));
                return info;
            case KindCharacter:
                DataTable character = CharAttrib.FindRecord(id);
                if (!DataTableBase.IsPresent(character))
                    return null;
                info.InitWithCharacter(CharAttrib.CreateSnapshot(character, grade));
                return info;
            case KindSupporter:
                SupporterDataTable supporter = SupporterAttrib.FindRecord(id);
                if (!DataTableBase.IsPresent(supporter))
                    return null;
                info.InitWithSupporter(SupporterAttrib.CreateSnapshot(supporter, grade));
                return info;
            default:
                return null;
        }
    }

    static bool HasItem(ItemmallSlot s)
    {
        return s.info != null && s.info.hasItem && s.info.item != null && DataTableBase.IsPresent(s.info.item.record);
    }

    static bool Keeps(int tab, ItemmallSlot s)
    {
        GameItemmallData.Data d = s.data;
        bool isItem = d.GrantId > 0 && d.GrantKind == KindItem;
        switch (tab)
        {
            case 0:
                return d.GrantId > 0 && d.GrantKind == KindCharacter;
            case 1:
                return d.GrantId > 0 && d.GrantKind == KindSupporter;
            case 2:
                return isItem && !(HasItem(s) && s.info.item.record.category == 2);
            case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
                return isItem && HasItem(s) && s.info.item.record.itemKind == TabCategories[tab - 3];
            case 11:
                return isItem && (!HasItem(s) || s.info.item.record.category == 2 || s.info.item.record.category == 3);
            case 12:
                return d.GrantKind == KindPack && d.Amount1 > 0;
            case 14:
                return d.GrantKind == KindStore;
            case 15:
                return d.GrantKind == KindSpecial;
            case 16:
                return s.onSale;
            default:
                return true;
        }
    }

    public Texture2D FindIcon(string iconName)
    {
        if (iconName == null || iconTextures == null)
            return null;
        foreach (Texture2D t in iconTextures)
        {
            if (t != null && t.name == iconName)
                return t;
        }
        return null;
    }

    public static GameItemmallData.Data FindByStoreProductId(string storeProductId, List<GameItemmallData.Data> list)
    {
        if (storeProductId == null || list == null)
            return null;
        return list.Find(d => d != null && d.PackId == storeProductId);
    }

    public int FindSlotIndexByObjectId(int id)
    {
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
        if (manager == null || listGroup == null)
            return;
        manager.ResetPanelScroll(listGroup);
        manager.ScrollPanelBy(listGroup, 0, -index * listGroup.scroll.stepY);
    }

    public void SetSingleRow(int index)
    {
        onlyRow = index;
    }

    // ---- tiers

    public static int PlayerTier()
    {
        return MembershipTier.Level();
    }

    public static DateTime TierExpiry(GameDataManager data)
    {
        return MembershipTier.Expiry(data);
    }

    public static void SetTierExpiry(GameDataManager data, DateTime expiry)
    {
        MembershipTier.SetExpiry(data, expiry);
    }

    public static void RaiseMaximum(int newTier, bool announce)
    {
        if (MembershipTier.Raise(newTier) && announce)
            PostDialog(null, BuyTag, ScreenTexts.Text(TextSection, 13), 0);
    }

    public static string[] TierStoreIds()
    {
        return new[] { GameAssets.MembershipProduct1, GameAssets.MembershipProduct2, GameAssets.MembershipProduct3 };
    }

    public static bool BuyNextTier(List<GameItemmallData.Data> list, GUIStateHandler screen)
    {
        int tier = PlayerTier();
        string id = tier >= 0 && tier <= 2 ? TierStoreIds()[tier] : null;
        GameItemmallData.Data d = FindByStoreProductId(id, list);
        if (d == null)
        {
            Debug.Log(NoTierOffer);
            return false;
        }
        GameDataManager data = GameDataManager.Instance;
        if (data != null && data.GetCurrency(2) >= d.Price2)
        {
            data.SpendCurrency(2, d.Price2);
            RaiseMaximum(tier + 1, true);
            return true;
        }
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.ShowCurrency2Shortfall();
        return false;
    }

    // ---- purchases

    static void PostDialog(IPopupListener listener, string tag, string text, int picture)
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Push(GUIPopup.NewRequest(listener, tag, text, 1, 1, 0, 1.0f, picture));
    }

    public void BuySlot(object target, bool confirmed)
    {
        ItemmallSlot slot = target as ItemmallSlot;
        if (slot == null || slot.data == null)
            return;
        if (currentTab == 14)
        {
            if (GameAssets.PlatformStore)
                BuyThroughNotice(slot);
            return;
        }
        GameItemmallData.Data d = slot.data;
        bool sale = slot.onSale;
        GameDataManager data = GameDataManager.Instance;
        int a = data != null ? data.GetCurrency(1) : 0, b = data != null ? data.GetCurrency(2) : 0;
        GUIManager manager = GUIManager.GetInstance();
        if (d.Cost(1, sale) > a)
        {
            if (manager != null)
                manager.ShowCurrency1Shortfall();
            return;
        }
        if (d.Cost(2, sale) > b)
        {
            if (manager != null)
                manager.ShowCurrency2Shortfall();
            return;
        }
        if (pendingBuy == null)
            pendingBuy = new BuyItemMallItemCommand();
        pendingBuy.productId = d.Identifier;
        pendingBuy.onSale = sale ? 1 : 0;
        if (confirmed)
        {
            OnPopupButton(BuyTag, 1);
            return;
        }
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Push(GUIPopup.NewRequest(this, BuyTag, BuyQuestion(slot), 1, 1, 2, 1.0f, -1));
    }

    void Update()
    {
        UpdateWaitPopup();
    }

    // A button-less pop-up stays up while the notice waits for the store.
    public void UpdateWaitPopup()
    {
        if (notice == null)
            return;
        bool waiting = notice.IsWaiting();
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (waiting && !waitPopupShown)
        {
            waitPopupShown = true;
            if (queue != null)
                queue.Push(GUIPopup.NewRequest(null, WaitTag, ScreenTexts.Text(TextSection, 58), 1, 0, 0, 1.0f, -1));
        }
        else if (!waiting && waitPopupShown)
        {
            waitPopupShown = false;
            if (queue != null)
                queue.Dismiss(WaitTag);
        }
    }

    public bool OnPopupButton(string tag, int button)
    {
        switch (tag)
        {
            case BuyTag:
                if (button == 1 && pendingBuy != null)
                {
                    StartEggDraw(pendingBuy.productId);
                    if (GameAssets.UseServer)
                        Enqueue(pendingBuy);
                    else
                        BuyLocally(pendingBuy.productId, false);
                }
                return true;
            case PackKey:
                if (button == 1)
                    OpenTab(PackKey, 5, 12);
                return true;
            case StoreKey:
                if (button == 1)
                    OpenTab(StoreKey, 7, 14);
                return true;
            case StoreRequestTag:
                if (button == 1)
                    Enqueue(new CheckSessionCommand());
                else
                    pendingNoticeSlot = null;
                return true;
            default:
                return false;
        }
    }

    void BuyLocally(string productId, bool prepaid)
    {
        GameService service = GameService.GetInstance();
        if (service == null)
            return;
        if (prepaid)
            service.BuyPrepaidMallItem(productId, catalogue, eggPools, boxGroups, OnBuyResult);
        else
            service.BuyMallItem(productId, catalogue, eggPools, boxGroups, OnBuyResult);
    }

    void OpenTab(string key, int button, int tab)
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (root != null && root.child != this)
        {
            ScreenKeyParam param = new ScreenKeyParam();
            param.key = key;
            root.SetChild(this, param);
            return;
        }
        SelectTabButton(button);
        ShowTab(tab);
    }

    static int ErrorLine(string code)
    {
        switch (code)
        {
            case ErrorNothingToGrant:
                return 61;
            case ErrorSoldOut:
                return 147;
            case ErrorNotEnough:
                return 149;
            default:
                return 131;
        }
    }

    static string Line(string name, int number)
    {
        return ScreenTexts.Format(ScreenTexts.Text(TextSection, 51), name, number);
    }

    static void Add(ref string text, string line)
    {
        text = text == null ? line : text + LineSeparator + line;
    }

    public static string PriceWords(int amount, string currency)
    {
        return string.Format(CultureInfo.CurrentCulture, PriceFormat, amount, currency);
    }

    // The question before a purchase names the offer and what it costs now.
    public static string BuyQuestion(ItemmallSlot slot)
    {
        GameItemmallData.Data d = slot.data;
        int gold = d.Cost(1, slot.onSale), gems = d.Cost(2, slot.onSale);
        string price = gold > 0 && gems > 0 ? PriceWords(gold, CurrencyName(0)) + PriceJoin + PriceWords(gems, CurrencyName(1))
            : gold > 0 ? PriceWords(gold, CurrencyName(0)) : gems > 0 ? PriceWords(gems, CurrencyName(1)) : FreeWord;
        string title = RowTitle(slot);
        return string.Format(CultureInfo.CurrentCulture, BuyQuestionFormat, string.IsNullOrEmpty(title) ? ThisWord : title, price);
    }

    static string CurrencyName(int which)
    {
        return ScreenTexts.Text(NameSection, which == 0 ? 8 : which == 1 ? 9 : 12);
    }

    public static string OwnedName(ItemCharSupporterInfo info)
    {
        return info != null ? info.GetKindText(ScreenTexts.CurrentTable()) : "";
    }

    public void OnBuyResult(bool ok, string code, GameBuyItemmallData result)
    {
        GUIEggDrawStateHandler egg = GUIEggDrawStateHandler.GetInstance();
        GameBuyItemmallData.Data part = result != null ? result.data : null;
        if (!ok || part == null)
        {
            if (egg != null)
                egg.ShowResult(null, 1);
            PostDialog(null, BuyTag, ScreenTexts.Text(TextSection, ErrorLine(code)), -1);
            return;
        }
        string text = null;
        GameDataManager data = GameDataManager.Instance;
        if (data != null)
        {
            ItemCharSupporterInfo owned = OwnedInfo(data, part.ItemUid, NoObjectKey, NoObjectKey);
            if (owned != null && part.ItemUid != NoObjectKey)
                Add(ref text, Line(OwnedName(owned), part.GrantCount));
            owned = OwnedInfo(data, NoObjectKey, part.CharacterUid, NoObjectKey);
            if (owned != null && part.CharacterUid != NoObjectKey)
                Add(ref text, Line(OwnedName(owned), part.GrantCount));
            owned = OwnedInfo(data, NoObjectKey, NoObjectKey, part.SupporterUid);
            if (owned != null && part.SupporterUid != NoObjectKey)
                Add(ref text, Line(OwnedName(owned), part.GrantCount));
        }
        bool isEgg = false, isBox = false;
        GameItemmallData.Data bought = null;
        if (catalogue != null)
        {
            foreach (GameItemmallData.Data d in catalogue)
            {
                if (d == null || d.Identifier != part.ProductId)
                    continue;
                bought = d;
                isEgg = d.PoolId > 0;
                isBox = d.BundleId > 0;
                if (d.RefillCounter4 > 0)
                    Add(ref text, ScreenTexts.Text(TextSection, 52));
                if (d.RefillCounter5 > 0)
                    Add(ref text, ScreenTexts.Text(TextSection, 53));
                if (d.Amount1 > 0)
                    Add(ref text, Line(CurrencyName(0), d.Amount1));
                if (d.Amount2 > 0)
                    Add(ref text, Line(CurrencyName(1), d.Amount2));
                if (d.GrantC > 0)
                    Add(ref text, Line(CurrencyName(2), d.GrantC));
            }
        }
        if (isEgg)
        {
            ShowEggResult(part.ProductId, part.ItemUid, part.CharacterUid, part.SupporterUid, part.GrantCount);
            return;
        }
        if (isBox && bought != null)
        {
            text = null;
            List<CountedItemCharSupporterInfo> contents = BuildBoxContents(bought);
            if (contents != null)
            {
                foreach (CountedItemCharSupporterInfo entry in contents)
                    Add(ref text, Line(OwnedName(entry), entry.count));
            }
        }
        PostDialog(null, BuyTag, text ?? "", 0);
    }

    // The owned object of the first key that names one; null when none does or it is not owned.
    static ItemCharSupporterInfo OwnedInfo(GameDataManager data, string itemKey, string characterKey, string supporterKey)
    {
        ItemCharSupporterInfo info = new ItemCharSupporterInfo();
        if (itemKey != null && itemKey != NoObjectKey)
        {
            InvItemData item = data.FindItem(itemKey);
            if (item == null)
                return null;
            info.InitWithItem(item);
            return info;
        }
        if (characterKey != null && characterKey != NoObjectKey)
        {
            CharAttrib c = data.FindCharacter(characterKey);
            if (c == null)
                return null;
            info.InitWithCharacter(c);
            return info;
        }
        if (supporterKey != null && supporterKey != NoObjectKey)
        {
            SupporterAttrib s = data.FindSupporter(supporterKey);
            if (s == null)
                return null;
            info.InitWithSupporter(s);
            return info;
        }
        return null;
    }

    public void BuyThroughNotice(ItemmallSlot slot)
    {
        if (notice == null || slot == null)
            return;
        if (GameAssets.UseServer)
        {
            pendingNoticeSlot = slot;
            Enqueue(new CheckSessionCommand());
            return;
        }
        notice.Show(PurchaseNoticeRecord.FromProduct(slot.data), this);
    }

    public void OnNoticeRequestDone(bool ok, string text)
    {
        if (ok && pendingNoticeSlot != null)
            pendingNoticeSlot = null;
    }

    // The store stand-in reports a completed, paid purchase of the very product it was asked for.
    public void OnProductPurchased(PurchaseNoticeRecord record)
    {
        if (record == null)
            return;
        confirmedStoreProductId = record.productId;
        OnStorePurchase(record.productId);
    }

    // The store did not complete the purchase: told, and nothing is granted.
    public void OnPurchaseNotice2()
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Dismiss(WaitTag);
        PostDialog(null, ResultTag, ScreenTexts.Text(TextSection, StoreFailedLine), -1);
    }

    public void OnPurchaseNotice3()
    {
    }

    // Only the purchase the store stand-in just confirmed to this screen is granted, and only
    // offline (online the server grants it).
    public void OnStorePurchase(string storeProductId)
    {
        if (storeProductId == null || storeProductId != confirmedStoreProductId)
        {
            Debug.Log(string.Format(CultureInfo.InvariantCulture, RefusedStoreProduct, storeProductId));
            return;
        }
        confirmedStoreProductId = null;
        GameItemmallData.Data d = FindByStoreProductId(storeProductId, catalogue);
        if (d == null)
        {
            Debug.Log(string.Format(CultureInfo.InvariantCulture, UnknownStoreProduct, storeProductId));
            return;
        }
        if (d.GrantKind == KindStore || Array.IndexOf(TierStoreIds(), d.PackId) >= 0)
        {
            GrantLocally(PurchaseNoticeRecord.FromProduct(d));
            return;
        }
        if (GameAssets.UseServer)
            return;
        StartEggDraw(d.Identifier);
        BuyLocally(d.Identifier, true);
    }

    public virtual void GrantLocally(PurchaseNoticeRecord record)
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Dismiss(WaitTag);
        if (GameAssets.UseServer || record == null)
            return;
        int step = Array.IndexOf(TierStoreIds(), record.productId);
        if (step >= 0)
        {
            if (tierBuyWidget != null)
                tierBuyWidget.visible = false;
            RaiseMaximum(step + 1, true);
            return;
        }
        GameService service = GameService.GetInstance();
        if (service != null)
            service.ProcessRewards(record.productId, catalogue, OnGrantResult);
    }

    public static void OnGrantResult(bool ok, GameItemmallData.Data record, int bonus, bool first)
    {
        string text = "";
        if (!ok || record == null)
            text = ScreenTexts.Text(TextSection, 55);
        else
        {
            int factor = bonus > 0 ? 2 : 1;
            if (record.Amount2 > 0)
                text += Line(CurrencyName(1), record.Amount2 * factor) + LineSeparator;
            if (record.Amount1 > 0)
                text += Line(CurrencyName(0), record.Amount1 * factor) + LineSeparator;
            if (first || record.BonusOnce == 0)
            {
                ItemCharSupporterInfo bonusInfo = BuildInfo(record.BonusKind, record.BonusId, record.BonusGrade, record.BonusCount);
                if (bonusInfo != null)
                    text += Line(OwnedName(bonusInfo), record.BonusCount) + LineSeparator;
            }
        }
        PostDialog(null, ResultTag, text, -1);
    }

    // ---- egg draws and contents

    public ItemmallSlot FindEggSlot(string productId)
    {
        if (slots == null)
            return null;
        return slots.Find(s => s.data.Identifier == productId && s.data.PoolId > 0);
    }

    public void StartEggDraw(string productId)
    {
        ItemmallSlot s = FindEggSlot(productId);
        GUIEggDrawStateHandler egg = GUIEggDrawStateHandler.GetInstance();
        if (s == null || egg == null)
            return;
        List<ItemCharSupporterInfo> contents = AsInfos(BuildEggPoolContents(s.data));
        if (contents == null || contents.Count == 0)
            return;
        egg.ShowPool(s, contents, BuySlot);
    }

    public void ShowEggResult(string productId, string itemKey, string characterKey, string supporterKey, int count)
    {
        ItemmallSlot s = FindEggSlot(productId);
        GUIEggDrawStateHandler egg = GUIEggDrawStateHandler.GetInstance();
        if (s == null || egg == null)
            return;
        GameDataManager data = GameDataManager.Instance;
        ItemCharSupporterInfo info = data != null ? OwnedInfo(data, itemKey, characterKey, supporterKey) : null;
        egg.ShowResult(info ?? new ItemCharSupporterInfo(), count);
    }

    public List<CountedItemCharSupporterInfo> BuildEggPoolContents(GameItemmallData.Data record)
    {
        return Contents(eggPools, record != null ? record.PoolId : 0, false);
    }

    // A box whose groups did not arrive lists nothing.
    public List<CountedItemCharSupporterInfo> BuildBoxContents(GameItemmallData.Data record)
    {
        return Contents(boxGroups, record != null ? record.BundleId : 0, true);
    }

    static List<CountedItemCharSupporterInfo> Contents(List<GameItemmallEggPoolData.Data> entries, int group, bool counted)
    {
        if (entries == null)
            return null;
        List<CountedItemCharSupporterInfo> list = new List<CountedItemCharSupporterInfo>();
        foreach (GameItemmallEggPoolData.Data e in entries)
        {
            if (e == null || e.GroupId != group)
                continue;
            int count = counted ? e.GrantCount : 1;
            CountedItemCharSupporterInfo info = Fill(new CountedItemCharSupporterInfo(), e.GrantKind, e.GrantId, e.GrantGrade, count);
            if (info == null)
                continue;
            info.count = count;
            list.Add(info);
        }
        return list;
    }

    // The contents preview of an egg offer: the package screen's first request.
    public void ShowEggPoolContents(ItemmallSlot slot)
    {
        List<ItemCharSupporterInfo> list = AsInfos(BuildEggPoolContents(slot != null ? slot.data : null));
        if (list == null || list.Count == 0)
            return;
        PackageViewRequest request = new PackageViewRequest();
        request.mode = PageName;
        request.source = slot;
        request.contents = list;
        request.onResult = OnBuyResult;
        request.onConfirm = BuySlot;
        ShowContents(request);
    }

    // The contents preview of a box: the package screen's second request.
    public void ShowBoxContents(ItemmallSlot slot)
    {
        List<ItemCharSupporterInfo> list = AsInfos(BuildBoxContents(slot != null ? slot.data : null));
        if (list == null || list.Count == 0)
            return;
        PackageViewRequestAlt request = new PackageViewRequestAlt();
        request.mode = PageName;
        request.source = slot;
        request.contents = list;
        request.onResult = OnBuyResult;
        request.onConfirm = BuySlot;
        ShowContents(request);
    }

    static List<ItemCharSupporterInfo> AsInfos(List<CountedItemCharSupporterInfo> list)
    {
        return list != null ? list.ConvertAll(c => (ItemCharSupporterInfo)c) : null;
    }

    void ShowContents(object request)
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (root != null)
            root.SetChild(GetOrAddHandler<GUIPackageContentsStateHandler>(gameObject), request);
    }

    // ---- drawing and widget events

    static bool Is(GUIPanel panel, string name)
    {
        return panel != null && panel.name == name;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (panel == listGroup || Is(panel, ListGroupName))
            return DrawRow(panel, row, widget);
        switch (panel.name)
        {
            case TabBarGroupName:
                if (widget.name == HighlightWidgetName)
                {
                    Rect h = widget.rect;
                    h.x += HighlightStep * HighlightPosition(currentTab);
                    ScreenDrawing.DrawTexture(h, widget.Texture(0));
                }
                return true;
            case NoticeGroupName:
                if (widget.name != NoticeWidgetName)
                    return true;
                if (notice != null && notice.IsShowing())
                    notice.Draw(widget.rect, widget.Texture(1));
                else if (IsEmptyTab())
                {
                    ScreenDrawing.DrawTexture(widget.rect, widget.Texture(1));
                    ScreenDrawing.Label(widget.rect, EmptyTabText, GUIManager.labelStyle, Color.white);
                }
                return true;
            case TierGroupName:
                return DrawTier(panel, row, widget);
            case StorePageGroupName:
                return DrawOfferPage(widget, true);
            case PackPageGroupName:
                return DrawOfferPage(widget, false);
            default:
                return false;
        }
    }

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

    bool DrawRow(GUIPanel panel, int index, GUIWidget widget)
    {
        Rect r = widget.rect;
        if (panel.scroll != null)
        {
            r.x += index * panel.scroll.stepX;
            r.y += index * panel.scroll.stepY;
        }
        if (slots == null || index >= slots.Count || (onlyRow != -1 && onlyRow != index))
            return true;
        ItemmallSlot slot = slots[index];
        ItemCharSupporterInfo info = slot.info;
        GameItemmallData.Data d = slot.data;
        GUIManager manager = GUIManager.GetInstance();
        switch (widget.name)
        {
            case TitleWidgetName:
                ScreenDrawing.DrawTexture(r, widget.Texture(0));
                ScreenDrawing.Label(r, RowTitle(slot), GUIManager.labelStyle);
                return true;
            case IconWidgetName:
                // A card is drawn whole, larger than a row: the row shows the offer's picture, and
                // Info its card.
                if (info != null && info.GetTableEntry() != null)
                    ScreenDrawing.DrawTexture(r, info.GetTableEntry());
                else
                    ScreenDrawing.DrawTexture(r, slot.icon);
                return true;
            case DescriptionWidgetName:
                if (!string.IsNullOrEmpty(d.Description))
                    ScreenDrawing.Label(r, d.Description, GUIManager.labelStyle);
                return true;
            case HotWidgetName:
                if (currentTab == 14 && d.Hot > 0)
                    ScreenDrawing.DrawTexture(r, widget.Texture(0));
                return true;
            case TenWidgetName:
                if (currentTab == 11 && d.GrantCount == 10)
                    ScreenDrawing.DrawTexture(r, widget.Texture(0));
                return true;
            case RowFrameWidgetName:
                return false;
            case BuyWidgetName:
                ScreenDrawing.DrawTexture(r, widget.Texture(0));
                if (manager != null && manager.DrawInvisibleButton(r))
                    OnWidgetClicked(panel, index, widget);
                return true;
            case PriceWidgetName:
                DrawPrice(r, widget, slot);
                return true;
            case InfoWidgetName:
                if (info != null && manager != null && manager.buttonStyle != null)
                {
                    manager.buttonStyle.normal.background = widget.Texture(0);
                    manager.buttonStyle.active.background = widget.Texture(1);
                    if (GUI.Button(r, "", manager.buttonStyle))
                    {
                        manager.PlayClickSound();
                        GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
                        if (detail != null)
                            detail.Show(info, false);
                    }
                }
                return true;
            default:
                return false;
        }
    }

    public static string RowTitle(ItemmallSlot slot)
    {
        GameItemmallData.Data d = slot.data;
        if (!string.IsNullOrEmpty(d.Title))
            return d.Title;
        if (slot.info == null)
            return "";
        string title = OwnedName(slot.info);
        if (d.GrantCount > 1)
            title += CountPrefix + d.GrantCount.ToString(CultureInfo.CurrentCulture);
        return title;
    }

    // Returns the number drawn (or -1 for the price text, 0 for nothing) for the row's price.
    public static int DrawPrice(Rect r, GUIWidget widget, ItemmallSlot slot)
    {
        GameItemmallData.Data d = slot.data;
        if (!string.IsNullOrEmpty(d.PriceText))
        {
            ScreenDrawing.Label(new Rect(r.x + 35, r.y + 10, r.width, r.height), d.PriceText, GUIManager.headerStyle);
            return -1;
        }
        if (d.Cost(1, slot.onSale) > 0)
            return DrawAmount(r, widget.Texture(1), d.Cost(1, slot.onSale), slot.onSale && d.SalePrice1 > 0, CurrencyName(0));
        if (d.Cost(2, slot.onSale) > 0)
            return DrawAmount(r, widget.Texture(2), d.Cost(2, slot.onSale), slot.onSale && d.SalePrice2 > 0, CurrencyName(1));
        return 0;
    }

    // The amount with its currency's name beside its icon, so the price does not rest on a colour.
    static int DrawAmount(Rect r, Texture2D currencyIcon, int amount, bool sale, string currency)
    {
        if (currencyIcon != null)
            GUI.DrawTexture(new Rect(r.x + 20, r.y + 22, currencyIcon.width, currencyIcon.height), currencyIcon);
        r.x += 40;
        r.width -= 40;
        GUIStyle style = GUIManager.valueStyle;
        string text = PriceWords(amount, currency);
        if (sale && style != null)
            ScreenDrawing.Label(r, text, style, SaleColour);
        else
            ScreenDrawing.Label(r, text, style);
        return amount;
    }

    bool DrawTier(GUIPanel panel, int row, GUIWidget widget)
    {
        Rect r = widget.rect;
        if (widget == tierDaysWidget)
        {
            ScreenDrawing.DrawTexture(r, widget.Texture(0));
            GameDataManager data = GameDataManager.Instance;
            if (data != null)
                ScreenDrawing.Label(new Rect(r.x + 65, r.y - 10, r.width, r.height),
                                    TierDaysLeft(data).ToString(CultureInfo.CurrentCulture), GUIManager.valueStyle);
            return true;
        }
        if (widget == tierChoiceWidget)
        {
            ScreenDrawing.DrawTexture(r, widget.Texture(tierChoice));
            return true;
        }
        if (widget.name == LinkWidgetName)
        {
            DrawLink(panel, row, widget);
            return true;
        }
        return false;
    }

    // Whole days from the start of today to the expiry, cut, never rounded up.
    public static int TierDaysLeft(GameDataManager data)
    {
        DateTime expiry = TierExpiry(data);
        return expiry == DateTime.MinValue ? 0 : (int)(expiry - PlayerClock.Today).TotalDays;
    }

    static void DrawLink(GUIPanel panel, int row, GUIWidget widget)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null && manager.DrawButtonWidget(panel, row, widget))
            Application.OpenURL(LinkAddress);
    }

    // The store page (big offer slot 3) and the pack page (big offer slot 4) need five slots.
    static readonly int[] StoreGridSlots = { 4, 2, 1, 0 };
    static readonly int[] PackGridSlots = { 3, 2, 1, 0 };

    bool DrawOfferPage(GUIWidget widget, bool store)
    {
        if (slots == null || slots.Count != 5)
            return true;
        GUIManager manager = GUIManager.GetInstance();
        ItemmallSlot big = slots[store ? 3 : 4];
        bool hot = store && big.data.Hot > 0;
        Rect r = widget.rect;
        switch (widget.name)
        {
            case LinkWidgetName:
                if (store)
                    DrawLink(store ? storePageGroup : packPageGroup, 0, widget);
                return true;
            case BigPictureWidgetName:
            case BigBuyWidgetName:
                ScreenDrawing.DrawTexture(r, widget.Texture(store && widget.name == BigPictureWidgetName && !hot ? 1 : 0));
                if (manager != null && manager.DrawInvisibleButton(r))
                    BuySlot(big, false);
                return true;
            case BigFrameWidgetName:
            {
                Texture2D t = widget.Texture(store && !hot ? 1 : 0);
                if (t != null)
                    GUI.DrawTexture(new Rect(r.x, r.y, t.width, t.height), t);
                return true;
            }
            case BigBadgeWidgetName:
                if (hot)
                    ScreenDrawing.DrawTexture(r, widget.Texture(0));
                return true;
        }
        int[] cells = store ? StoreGridSlots : PackGridSlots;
        for (int k = 0; k < 4; ++k)
        {
            int c = k % 2, rr = k / 2;
            Rect cell = new Rect(r.x + c * 290, r.y + rr * 240, r.width, r.height);
            ItemmallSlot s = slots[cells[k]];
            switch (widget.name)
            {
                case GridPictureButtonWidgetName:
                case GridBuyWidgetName:
                    ScreenDrawing.DrawTexture(cell, widget.Texture(k));
                    if (manager != null && manager.DrawInvisibleButton(cell))
                        BuySlot(s, false);
                    break;
                case GridPictureWidgetName:
                    if (widget.textures != null && widget.textures.Length > k)
                        ScreenDrawing.DrawTexture(cell, widget.Texture(k));
                    break;
                case GridBadgeWidgetName:
                    if (store && s.data.Hot > 0)
                        ScreenDrawing.DrawTexture(cell, widget.Texture(0));
                    break;
            }
        }
        return true;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        switch (panel.name)
        {
            case TabBarGroupName:
            {
                int i = Array.IndexOf(TabButtonNames, widget.name);
                if (i < 0)
                    return false;
                ShowTab(TabButtonTabs[i]);
                return true;
            }
            case SubCategoryGroupName:
            {
                int n;
                if (!widget.name.StartsWith(CategoryPrefix, StringComparison.Ordinal)
                    || !int.TryParse(widget.name.Substring(CategoryPrefix.Length), NumberStyles.None, CultureInfo.InvariantCulture, out n)
                    || n < 1 || n > TabCategories.Length)
                    return false;
                ShowTab(2 + n);
                return true;
            }
            case TierGroupName:
                return TierClicked(widget);
            case HeaderGroupName:
                if (widget.name == BackWidgetName)
                {
                    SwitchRoot(backScreen, null);
                    return true;
                }
                return widget.name == SecondWidgetName;
            case SecondHeaderGroupName:
                return widget.name == HeaderButtonWidgetName;
            case ListGroupName:
                if (widget.name != BuyWidgetName)
                    return false;
                if (slots != null && row >= 0 && row < slots.Count)
                    BuySlot(slots[row], false);
                return true;
            case StorePageGroupName:
                return widget.name == StoreHiddenWidgetName;
            default:
                return false;
        }
    }

    bool TierClicked(GUIWidget widget)
    {
        if (widget.name.StartsWith(TierOptionPrefix, StringComparison.Ordinal))
        {
            int option = Array.IndexOf(new[] { "0", "1", "2" }, widget.name.Substring(TierOptionPrefix.Length));
            if (option < 0)
                return false;
            tierChoice = option;
            if (tierBuyWidget != null)
                tierBuyWidget.visible = PlayerTier() == option;
            return true;
        }
        if (widget.name == TierInfoWidgetName)
        {
            ScreenKeyParam param = new ScreenKeyParam();
            param.key = tierChoice >= 0 && tierChoice < TierInfoKeys.Length ? TierInfoKeys[tierChoice] : null;
            SwitchRoot(tierInfoScreen, param);
            return true;
        }
        if (widget == tierBuyWidget || widget.name == TierBuyWidgetName)
        {
            if (BuyNextTier(catalogue, this))
                ShowTab(currentTab);
            return true;
        }
        return false;
    }

    static void SwitchRoot(GUIStateHandler screen, object param)
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (root != null && screen != null)
            root.SetChild(screen, param);
    }
}
