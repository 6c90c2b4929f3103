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
    internal string confirmedStoreProductId;
    [NonSerialized] MallTabs tabs;
    [NonSerialized] MallOfferRows offerRows;
    [NonSerialized] MallPurchases purchases;
    [NonSerialized] MallDraws draws;
    [NonSerialized] MallTiers tiers;

    // The screen's jobs, each working on the screen's fields.
    public MallTabs Tabs { get { return tabs ?? (tabs = new MallTabs(this)); } }
    public MallOfferRows OfferRows { get { return offerRows ?? (offerRows = new MallOfferRows(this)); } }
    public MallPurchases Purchases { get { return purchases ?? (purchases = new MallPurchases(this)); } }
    public MallDraws Draws { get { return draws ?? (draws = new MallDraws(this)); } }
    public MallTiers Tiers { get { return tiers ?? (tiers = new MallTiers(this)); } }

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

    internal void SelectTabButton(int button)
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

    internal static void Enqueue(GameRequestCommand command)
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

    internal static void PostDialog(IPopupListener listener, string tag, string text, int picture)
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Push(GUIPopup.NewRequest(listener, tag, text, 1, 1, 0, 1.0f, picture));
    }

    internal static void SwitchRoot(GUIStateHandler screen, object param)
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (root != null && screen != null)
            root.SetChild(screen, param);
    }

    // ---- tabs and the slot list

    public void ShowTab(int tab) { Tabs.ShowTab(tab); }

    public bool IsEmptyTab() { return Tabs.IsEmptyTab(); }

    public static ItemCharSupporterInfo BuildInfo(string kind, int id, int grade, int count)
    {
        return MallTabs.BuildInfo(kind, id, grade, count);
    }

    public Texture2D FindIcon(string iconName) { return Tabs.FindIcon(iconName); }

    public static GameItemmallData.Data FindByStoreProductId(string storeProductId, List<GameItemmallData.Data> list)
    {
        if (storeProductId == null || list == null)
            return null;
        return list.Find(d => d != null && d.PackId == storeProductId);
    }

    public int FindSlotIndexByObjectId(int id) { return Tabs.FindSlotIndexByObjectId(id); }

    public void ScrollToRow(int index) { Tabs.ScrollToRow(index); }

    public void SetSingleRow(int index)
    {
        onlyRow = index;
    }

    public static int HighlightPosition(int tab) { return MallTabs.HighlightPosition(tab); }

    // ---- tiers

    public static int PlayerTier() { return MallTiers.PlayerTier(); }

    public static DateTime TierExpiry(GameDataManager data) { return MembershipTier.Expiry(data); }

    public static void SetTierExpiry(GameDataManager data, DateTime expiry) { MembershipTier.SetExpiry(data, expiry); }

    public static void RaiseMaximum(int newTier, bool announce) { MallTiers.RaiseMaximum(newTier, announce); }

    public static string[] TierStoreIds() { return MallTiers.TierStoreIds(); }

    public static bool BuyNextTier(List<GameItemmallData.Data> list, GUIStateHandler screen) { return MallTiers.BuyNextTier(list); }

    public static int TierDaysLeft(GameDataManager data) { return MallTiers.TierDaysLeft(data); }

    // ---- purchases

    public void BuySlot(object target, bool confirmed) { Purchases.BuySlot(target, confirmed); }

    void Update()
    {
        UpdateWaitPopup();
    }

    public void UpdateWaitPopup() { Purchases.UpdateWaitPopup(); }

    public bool OnPopupButton(string tag, int button) { return Purchases.OnPopupButton(tag, button); }

    public static string PriceWords(int amount, string currency) { return MallPurchases.PriceWords(amount, currency); }

    public static string BuyQuestion(ItemmallSlot slot) { return MallPurchases.BuyQuestion(slot); }

    public static string OwnedName(ItemCharSupporterInfo info) { return MallPurchases.OwnedName(info); }

    public void OnBuyResult(bool ok, string code, GameBuyItemmallData result) { Purchases.OnBuyResult(ok, code, result); }

    public void BuyThroughNotice(ItemmallSlot slot) { Purchases.BuyThroughNotice(slot); }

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
    public void OnPurchaseNotice2() { Purchases.OnPurchaseNotice2(); }

    public void OnPurchaseNotice3()
    {
    }

    // Only the purchase the store stand-in just confirmed to this screen is granted, and only
    // offline (online the server grants it).
    public void OnStorePurchase(string storeProductId) { Purchases.OnStorePurchase(storeProductId); }

    public virtual void GrantLocally(PurchaseNoticeRecord record) { Purchases.GrantLocally(record); }

    public static void OnGrantResult(bool ok, GameItemmallData.Data record, int bonus, bool first)
    {
        MallPurchases.OnGrantResult(ok, record, bonus, first);
    }

    // ---- egg draws and contents

    public ItemmallSlot FindEggSlot(string productId) { return Draws.FindEggSlot(productId); }

    public void StartEggDraw(string productId) { Draws.StartEggDraw(productId); }

    public void ShowEggResult(string productId, string itemKey, string characterKey, string supporterKey, int count)
    {
        Draws.ShowEggResult(productId, itemKey, characterKey, supporterKey, count);
    }

    public List<CountedItemCharSupporterInfo> BuildEggPoolContents(GameItemmallData.Data record)
    {
        return Draws.BuildEggPoolContents(record);
    }

    public List<CountedItemCharSupporterInfo> BuildBoxContents(GameItemmallData.Data record) { return Draws.BuildBoxContents(record); }

    public void ShowEggPoolContents(ItemmallSlot slot) { Draws.ShowEggPoolContents(slot); }

    public void ShowBoxContents(ItemmallSlot slot) { Draws.ShowBoxContents(slot); }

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
            return OfferRows.DrawRow(panel, row, widget);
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
                return Tiers.DrawTier(panel, row, widget);
            case StorePageGroupName:
                return OfferRows.DrawOfferPage(widget, true);
            case PackPageGroupName:
                return OfferRows.DrawOfferPage(widget, false);
            default:
                return false;
        }
    }

    public static string RowTitle(ItemmallSlot slot) { return MallOfferRows.RowTitle(slot); }

    public static int DrawPrice(Rect r, GUIWidget widget, ItemmallSlot slot) { return MallOfferRows.DrawPrice(r, widget, slot); }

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
                int n = MallTabs.CategoryButton(widget);
                if (n == 0)
                    return false;
                ShowTab(2 + n);
                return true;
            }
            case TierGroupName:
                return Tiers.TierClicked(widget);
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
}