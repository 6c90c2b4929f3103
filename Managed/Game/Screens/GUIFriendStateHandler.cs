using System;
using System.Collections.Generic;
using VornaEngine;

// The player's friends in tabs: 0 the friend list, 1 requests received, 2 a player search by
// name, 3 a shop paid in friend points. Everything comes from the game server; offline nothing is
// asked and the lists stay empty.
public class GUIFriendStateHandler : GUIListeningStateHandler, IPopupListener
{
    public const string PageName = "FriendPage";
    public const string SearchBarPanel = "FriendSearchBar";
    public const string ListPanelName = "FriendList";
    public const string TabsPanel = "FriendTabs";
    public const string SearchCaption = "SearchCaption";
    public const string SearchFrame = "SearchFrame";
    public const string TextBox = "TextBox";
    public const string ListFrame = "ListFrame";
    public const string SearchButton = "SearchButton";
    // Shown while no server fills the lists.
    public const string OfflineWidget = "Offline";
    // Online, the line that says why the list of the friends, requests or search tab is empty.
    public static readonly string[] EmptyWidgets = { "EmptyFriends", "EmptyRequests", "EmptySearch" };
    public const string RemoveButton = "RemoveButton";
    public const string AddButton = "AddButton";
    public const string AcceptButton = "AcceptButton";
    public const string RefuseButton = "RefuseButton";
    public const string TabFriends = "TabFriends";
    public const string TabRequests = "TabRequests";
    public const string TabSearch = "TabSearch";
    public const string TabShop = "TabShop";
    public const string InfoLabel = "InfoLabel";
    public const string CountLabel = "CountLabel";
    public const string TagSearchError = "TagSearchError";
    public const string TagFriendError = "TagFriendError";
    public const string TagFriendDone = "TagFriendDone";
    public const string TagShopBuy = "TagShopBuy";
    public const string ShopPanelName = "FriendShop";
    public const string CellFrame = "CellFrame";
    public const string BuyButton = "BuyButton";
    public const string CellTapArea = "CellTapArea";
    public const string ContentsButton = "ContentsButton";
    public const string CellName = "CellName";
    public const string CellNote = "CellNote";
    public const string CellStats = "CellStats";
    public const string FriendShopKind = "friend";
    public const string KindItem = LocalServiceTexts.ItemWord;
    public const string KindCharacter = LocalServiceTexts.CharacterWord;
    public const string KindSupporter = LocalServiceTexts.SupporterWord;
    public const string LineSeparator = "\n";
    public const int ShopCategory = 1;
    public const int BadgeTexture = 20;
    public const string CountSeparator = "/";
    // The text that stands for no id.
    public const string NoValueText = GameMediator.EmptySlot;
    // The keys of the three parts of a team reply.
    public const string PlayersKey = ReplyParts.Players;
    public const string CharactersKey = ReplyParts.PlayerCharacters;
    public const string ItemsKey = ReplyParts.PlayerItems;
    public const int SearchTab = 2;
    // The nickname's rule (section 16), which a search for no name is told.
    const int NicknameRuleText = 84;
    public const int ShopTab = 3;
    public const int MaxSockets = 3;

    public GUIPanel searchBar;
    public GUIPanel listPanel;
    public GUIWidget searchCaption;
    public GUIWidget searchFrame;
    public GUIWidget searchBox;
    public GUIWidget listFrame;
    public GUIWidget searchButton;
    public GUIWidget removeButton;
    public GUIWidget addButton;
    public GUIWidget acceptButton;
    public GUIWidget refuseButton;
    public GUIWidget offlineWidget;
    public GUIWidget[] emptyWidgets = new GUIWidget[3];
    public List<PlayerEntry> friends = new List<PlayerEntry>();
    public List<PlayerEntry> requests = new List<PlayerEntry>();
    public List<PlayerEntry> searchResults = new List<PlayerEntry>();
    public List<PlayerEntry> shownEntries;
    public string searchText = "";
    public List<GameItemmallData.Data> shopProducts;
    public List<GameItemmallEggPoolData.Data> packageContents;
    public List<GUIShangChengStateHandler.ItemmallSlot> shopSlots = new List<GUIShangChengStateHandler.ItemmallSlot>();
    public GUIPanel shopPanel;
    public Texture2D[] shopIcons;
    public BuyItemMallItemCommand pendingPurchase;
    public int currentTab;
    public float searchBarHeight = 40.0f;
    public int cellSpacing = 458;
    public int selectedCell = -1;
    // Shows package contents and received objects; when unset, the reward pop-up of the menu.
    public static IRewardDisplay rewardDisplay;
    bool subscribed;
    GameMediator relayed;

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnInit()
    {
        friends = new List<PlayerEntry>();
        requests = new List<PlayerEntry>();
        searchResults = new List<PlayerEntry>();
        currentTab = 0;
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
        {
            searchBar = manager.FindPanel(SearchBarPanel);
            listPanel = manager.FindPanel(ListPanelName);
            searchCaption = manager.FindWidget(searchBar, SearchCaption);
            searchFrame = manager.FindWidget(searchBar, SearchFrame);
            searchBox = manager.FindWidget(searchBar, TextBox);
            listFrame = manager.FindWidget(searchBar, ListFrame);
            searchButton = manager.FindWidget(searchBar, SearchButton);
            removeButton = manager.FindWidget(listPanel, RemoveButton);
            addButton = manager.FindWidget(listPanel, AddButton);
            acceptButton = manager.FindWidget(listPanel, AcceptButton);
            refuseButton = manager.FindWidget(listPanel, RefuseButton);
            offlineWidget = manager.FindWidget(searchBar, OfflineWidget);
            for (int i = 0; i < EmptyWidgets.Length; i++)
                emptyWidgets[i] = manager.FindWidget(searchBar, EmptyWidgets[i]);
        }
        // The first tab has no search bar: the list takes its place.
        MoveListArea(-searchBarHeight);
        shopSlots = new List<GUIShangChengStateHandler.ItemmallSlot>();
        shopPanel = manager != null ? manager.FindPanel(ShopPanelName) : null;
        GUIWidget icons = manager != null ? manager.FindWidget(shopPanel, PlayerRows.EntryIcon) : null;
        shopIcons = icons != null ? icons.textures : null;
        RequestShopProducts();
        RequestPackageContents();
        RequestShopExtra();
    }

    public override void OnEnter(object arg)
    {
        Subscribe(true);
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.SetUseGUILayout(true);
        RequestFriends();
        ShowTab(currentTab, true);
    }

    public override void OnLeave()
    {
        base.OnLeave();
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.SetUseGUILayout(false);
    }

    // ---- requests

    public void RequestFriends()
    {
        FriendCommands.Send(FriendCommands.LoadFriends());
    }

    public void RequestFriendRequests()
    {
        FriendCommands.Send(FriendCommands.LoadFriendRequests());
    }

    public void SearchPlayer(string name)
    {
        FriendCommands.Send(FriendCommands.SearchPlayer(NoValueText, name));
    }

    public void SendFriendRequest(string playerId)
    {
        FriendCommands.Send(FriendCommands.SendFriendRequest(playerId));
    }

    public void AnswerFriendRequest(string playerId, bool accept)
    {
        FriendCommands.Send(FriendCommands.AnswerFriendRequest(playerId, accept));
    }

    public void RemoveFriend(string playerId)
    {
        FriendCommands.Send(FriendCommands.RemoveFriend(playerId));
    }

    public void RequestShopProducts()
    {
        FriendCommands.Send(new LoadItemMallCommand { category = ShopCategory });
    }

    // The box groups are the contents of the packages.
    public void RequestPackageContents()
    {
        FriendCommands.Send(new LoadItemMallBoxGroupsCommand());
    }

    public void RequestShopExtra()
    {
        FriendCommands.Send(new LoadItemMallEggPoolCommand { category = ShopCategory });
    }

    // Handlers are taken off whatever the mode is now, and added only in server mode.
    protected override void Subscribe(bool on)
    {
        if (subscribed)
        {
            if (relayed != null)
            {
                relayed.Relay52 -= OnFriendsLoaded;
                relayed.Relay53 -= OnRequestsLoaded;
                relayed.Relay56 -= OnSearchDone;
                relayed.Relay54 -= OnRequestSent;
                relayed.Relay55 -= OnRequestAnswered;
                relayed.Relay57 -= OnFriendRemoved;
                relayed.Relay21 -= OnShopProductsLoaded;
                relayed.Relay23 -= OnPackageContentsLoaded;
                relayed.Relay24 -= OnPurchaseDone;
            }
            relayed = null;
            subscribed = false;
        }
        if (!on || !GameAssets.UseServer)
            return;
        relayed = GameMediator.Instance;
        if (relayed != null)
        {
            relayed.Relay52 += OnFriendsLoaded;
            relayed.Relay53 += OnRequestsLoaded;
            relayed.Relay56 += OnSearchDone;
            relayed.Relay54 += OnRequestSent;
            relayed.Relay55 += OnRequestAnswered;
            relayed.Relay57 += OnFriendRemoved;
            relayed.Relay21 += OnShopProductsLoaded;
            relayed.Relay23 += OnPackageContentsLoaded;
            relayed.Relay24 += OnPurchaseDone;
        }
        subscribed = true;
    }

    // ---- replies

    public void OnFriendsLoaded(bool ok, Dictionary<string, GameConnectionData> reply)
    {
        friends.Clear();
        if (ok)
            BuildPlayerEntries(friends, reply);
        ShowTab(currentTab, true);
    }

    public void OnRequestsLoaded(bool ok, Dictionary<string, GameConnectionData> reply)
    {
        requests.Clear();
        if (ok)
            BuildPlayerEntries(requests, reply);
        ShowTab(currentTab, true);
    }

    public void OnSearchDone(bool ok, string code, Dictionary<string, GameConnectionData> reply)
    {
        searchResults.Clear();
        if (ok)
            BuildPlayerEntries(searchResults, reply);
        else
            Message(TagSearchError, code == ServerErrorCodes.ServerCodeC ? 137 : 132, 66, 0);
        ShowTab(currentTab, true);
    }

    public void OnRequestSent(bool ok, string code, string playerId)
    {
        if (ok)
        {
            RemoveFirst(searchResults, playerId);
            Message(TagFriendDone, 142);
            ShowTab(currentTab, true);
        }
        else
            Message(TagFriendError, RequestErrorLine(code));
    }

    // The error line of a refused friend request, shared with the add-friend screen.
    public static int RequestErrorLine(string code)
    {
        switch (code)
        {
            case ServerErrorCodes.ServerCodeD:
            case ServerErrorCodes.ServerCodeE:
                return 137;
            case ServerErrorCodes.ServerCodeF:
                return 139;
            case ServerErrorCodes.ServerCodeG:
                return 141;
            default:
                return 132;
        }
    }

    public void OnRequestAnswered(bool ok, string code, string playerId, int answer)
    {
        if (ok)
        {
            PlayerEntry entry = RemoveFirst(requests, playerId);
            if (answer == 1)
            {
                if (entry != null)
                    friends.Add(entry);
                Message(TagFriendDone, 140);
            }
            else
                Message(TagFriendDone, 145);
            ShowTab(currentTab, true);
        }
        else
            Message(TagFriendError, code == ServerErrorCodes.ServerCodeE ? 138 : 132);
    }

    public void OnFriendRemoved(bool ok, string code, string playerId)
    {
        if (ok)
        {
            RemoveFirst(friends, playerId);
            Message(TagFriendDone, 144);
            ShowTab(currentTab, true);
        }
        else
            Message(TagFriendError, code == ServerErrorCodes.ServerCodeC ? 143 : 132);
    }

    static PlayerEntry RemoveFirst(List<PlayerEntry> list, string id)
    {
        int i = list.FindIndex(e => e != null && e.id == id);
        if (i < 0)
            return null;
        PlayerEntry entry = list[i];
        list.RemoveAt(i);
        return entry;
    }

    // A message line of section 16 on the pop-up queue, without listener.
    public static void Message(string tag, int line, int flags = 1, int firstButton = 1)
    {
        Post(null, tag, ScreenTexts.Text(16, line), flags, firstButton, 0);
    }

    public static void Post(IPopupListener listener, string tag, string text, int flags, int firstButton, int secondButton)
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Push(GUIPopup.NewRequest(listener, tag, text, flags, firstButton, secondButton, 1.0f, -1));
    }

    // ---- tabs

    void MoveListArea(float dy)
    {
        if (listPanel != null)
        {
            listPanel.rect.y += dy;
            listPanel.rect.height -= dy;
        }
        if (listFrame != null)
        {
            listFrame.rect.y += dy;
            listFrame.rect.height -= dy;
        }
    }

    static void SetVisible(GUIWidget widget, bool on)
    {
        if (widget != null)
            widget.visible = on;
    }

    public virtual void ShowTab(int tab, bool resetScroll)
    {
        bool search = tab == SearchTab;
        shopSlots.Clear();
        if (shopPanel != null)
            shopPanel.visible = tab == ShopTab;
        if (listPanel != null)
            listPanel.visible = tab != ShopTab;
        SetVisible(searchCaption, search);
        SetVisible(searchFrame, search);
        SetVisible(searchBox, search);
        SetVisible(searchButton, search);
        SetVisible(offlineWidget, !GameAssets.UseServer);
        // Offline a search finds no one, so there is nothing to press it for.
        if (searchButton != null)
            searchButton.locked = !GameAssets.UseServer;
        SetVisible(addButton, search);
        SetVisible(removeButton, tab == 0);
        SetVisible(acceptButton, tab == 1);
        SetVisible(refuseButton, tab == 1);
        if (search && currentTab != SearchTab)
            MoveListArea(searchBarHeight);
        else if (!search && currentTab == SearchTab)
            MoveListArea(-searchBarHeight);
        switch (tab)
        {
            case 0:
                shownEntries = friends;
                break;
            case 1:
                shownEntries = requests;
                break;
            case SearchTab:
                shownEntries = searchResults;
                break;
            case ShopTab:
                shownEntries = null;
                BuildShopCells();
                break;
        }
        currentTab = tab;
        if (listPanel != null && listPanel.scroll != null)
            listPanel.scroll.itemCount = shownEntries != null ? shownEntries.Count : 0;
        bool empty = GameAssets.UseServer && (shownEntries == null || shownEntries.Count == 0);
        for (int i = 0; i < emptyWidgets.Length; i++)
            SetVisible(emptyWidgets[i], empty && tab == (i == 2 ? SearchTab : i));
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.RefreshPanelScroll(listPanel, resetScroll);
        if (shopPanel != null && shopPanel.scroll != null)
            shopPanel.scroll.itemCount = (shopSlots.Count + 1) / 2;
    }

    // ---- clicks and drawing

    PlayerEntry ShownAt(int row)
    {
        return shownEntries != null && row >= 0 && row < shownEntries.Count ? shownEntries[row] : null;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        switch (panel.name)
        {
            case SearchBarPanel:
                if (widget.name != SearchButton)
                    return false;
                // A search with no name typed is told what a name is.
                if (!string.IsNullOrEmpty(searchText))
                    SearchPlayer(searchText);
                else
                    Message(TagSearchError, NicknameRuleText);
                return true;
            case ListPanelName:
                return ClickRow(ShownAt(row), widget.name);
            case TabsPanel:
                return ClickTab(widget.name);
            case ShopPanelName:
                return ClickShop(widget.name);
            default:
                return false;
        }
    }

    bool ClickRow(PlayerEntry entry, string name)
    {
        switch (name)
        {
            case RemoveButton:
                if (entry != null)
                    RemoveFriend(entry.id);
                return true;
            case AddButton:
                if (entry != null)
                    SendFriendRequest(entry.id);
                return true;
            case AcceptButton:
            case RefuseButton:
                if (entry != null)
                    AnswerFriendRequest(entry.id, name == AcceptButton);
                return true;
            default:
                return false;
        }
    }

    bool ClickTab(string name)
    {
        switch (name)
        {
            case TabFriends:
                if (friends.Count == 0)
                    RequestFriends();
                ShowTab(0, true);
                return true;
            case TabRequests:
                if (requests.Count == 0)
                    RequestFriendRequests();
                ShowTab(1, true);
                return true;
            case TabSearch:
                ShowTab(SearchTab, true);
                return true;
            case TabShop:
                ShowTab(ShopTab, true);
                return true;
            default:
                return false;
        }
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        switch (panel.name)
        {
            case SearchBarPanel:
                if (widget.name != TextBox)
                    return false;
                Color saved = GUI.color;
                GUI.color = Color.black;
                searchText = GUI.TextField(widget.rect, searchText ?? "");
                GUI.color = saved;
                return true;
            case TabsPanel:
                if (widget.name == InfoLabel)
                    ScreenDrawing.Label(widget.rect, Number(FriendPoints()), GUIManager.Style4);
                else if (widget.name == CountLabel)
                    ScreenDrawing.Label(widget.rect, CountText(Number(friends.Count)), GUIManager.Style4);
                else
                    return false;
                return true;
            case ListPanelName:
                return PlayerRows.DrawRowWidget(widget, PlayerRows.RowRect(panel, row, widget), ShownAt(row));
            case ShopPanelName:
                DrawShopRow(panel, row, widget);
                return true;
            default:
                return false;
        }
    }

    static int FriendPoints()
    {
        GameDataManager data = GameDataManager.Instance;
        return data != null ? data.friendPoints : 0;
    }

    // The friend count, the separator and the player's friend capacity.
    public static string CountText(string count)
    {
        GameDataManager data = GameDataManager.Instance;
        int level = data != null ? data.level : 0;
        return count + CountSeparator + Number(20 + 5 * level);
    }

    static string Number(int value)
    {
        return value.ToString(System.Globalization.CultureInfo.InvariantCulture);
    }

    // ---- the friend-point shop

    public void OnShopProductsLoaded(bool ok, GameItemmallData data)
    {
        if (!ok || data == null)
            return;
        shopProducts = data.list;
        ShowTab(currentTab, true);
    }

    public void OnPackageContentsLoaded(bool ok, GameItemmallBoxGroupData data)
    {
        if (ok && data != null)
            packageContents = data.list;
    }

    // The products of the friend shop's kind; a limited one only within its sale time.
    void BuildShopCells()
    {
        if (shopProducts == null)
            return;
        DateTime now = DateTime.Now;
        foreach (GameItemmallData.Data p in shopProducts)
        {
            if (p == null || FriendShopProduct.Kind(p) != FriendShopKind)
                continue;
            bool active = now >= FriendShopProduct.Start(p) && now <= FriendShopProduct.End(p);
            if (FriendShopProduct.LimitedFlag(p) > 0 && !active)
                continue;
            GUIShangChengStateHandler.ItemmallSlot cell = new GUIShangChengStateHandler.ItemmallSlot();
            cell.data = p;
            cell.icon = FindIcon(FriendShopProduct.IconName(p));
            cell.onSale = active;
            shopSlots.Add(cell);
        }
    }

    public Texture2D FindIcon(string name)
    {
        if (name == null || shopIcons == null)
            return null;
        return Array.Find(shopIcons, t => t != null && t.name == name);
    }

    public GUIShangChengStateHandler.ItemmallSlot FindCell(string productId)
    {
        return shopSlots.Find(c => c.data != null && FriendShopProduct.Id(c.data) == productId && FriendShopProduct.GroupId(c.data) >= 1);
    }

    // What a package holds, in the order of the contents reply; rows of unknown objects add nothing.
    public List<ItemCharSupporterInfo> CollectContents(GameItemmallData.Data product)
    {
        if (packageContents == null || product == null)
            return null;
        GameDataManager data = GameDataManager.Instance;
        List<ItemCharSupporterInfo> list = new List<ItemCharSupporterInfo>();
        foreach (GameItemmallEggPoolData.Data row in packageContents)
        {
            if (row == null || row.GroupId != FriendShopProduct.GroupId(product) || data == null)
                continue;
            ItemCharSupporterInfo info = new ItemCharSupporterInfo();
            switch (row.GrantKind)
            {
                case KindItem:
                    ItemDataTable item = data.itemTables != null ? data.itemTables.LocateEntry(row.GrantId) : null;
                    if (!DataTableBase.IsPresent(item))
                        continue;
                    info.InitWithItem(InvItemData.CreateCopy(item, 1, row.GrantGrade));
                    break;
                case KindCharacter:
                    DataTable character = data.characterTables != null ? data.characterTables.LocateEntry(row.GrantId) : null;
                    if (!DataTableBase.IsPresent(character))
                        continue;
                    info.InitWithCharacter(CharAttrib.CreateSnapshot(character, row.GrantGrade));
                    break;
                case KindSupporter:
                    SupporterDataTable supporter = data.supporterTables != null ? data.supporterTables.LocateEntry(row.GrantId) : null;
                    if (!DataTableBase.IsPresent(supporter))
                        continue;
                    info.InitWithSupporter(SupporterAttrib.CreateSnapshot(supporter, row.GrantGrade));
                    break;
                default:
                    continue;
            }
            list.Add(info);
        }
        return list;
    }

    // Unaffordable: a message and nothing else. Otherwise a new purchase, asked first unless confirmed.
    public void BeginPurchase(object package, bool confirmed)
    {
        GUIShangChengStateHandler.ItemmallSlot cell = package as GUIShangChengStateHandler.ItemmallSlot;
        if (cell == null || cell.data == null)
            return;
        GameDataManager data = GameDataManager.Instance;
        if (data == null || data.friendPoints < FriendShopProduct.Price(cell.data))
        {
            Message(TagShopBuy, 149);
            return;
        }
        pendingPurchase = new BuyItemMallItemCommand { productId = FriendShopProduct.Id(cell.data), onSale = 0 };
        if (confirmed)
            OnPopupButton(TagShopBuy, 1);
        else
            Post(this, TagShopBuy, ScreenTexts.PurchaseQuestion(FriendShopProduct.Price(cell.data), ScreenTexts.FriendPointsName), 1, 1, 2);
    }

    public bool OnPopupButton(string tag, int button)
    {
        if (tag != TagShopBuy)
            return false;
        if (button == 1 && pendingPurchase != null)
        {
            BuyItemMallItemCommand purchase = pendingPurchase;
            pendingPurchase = null;
            ShowPackageOpening(purchase.productId);
            FriendCommands.Send(purchase);
        }
        return true;
    }

    static IRewardDisplay RewardDisplay()
    {
        return rewardDisplay ?? GUIRewardPopup.GetInstance();
    }

    public void ShowPackageOpening(string productId)
    {
        GUIShangChengStateHandler.ItemmallSlot cell = FindCell(productId);
        if (cell != null && RewardDisplay() != null)
            RewardDisplay().ShowList(cell, CollectContents(cell.data), BeginPurchase);
    }

    static bool IsId(string id)
    {
        return !string.IsNullOrEmpty(id) && id != NoValueText;
    }

    public void OnPurchaseDone(bool ok, string code, GameBuyItemmallData reply)
    {
        GameBuyItemmallData.Data result = reply != null ? reply.data : null;
        if (!ok || result == null)
        {
            if (RewardDisplay() != null)
                RewardDisplay().ShowEntry(null, 1);
            Message(TagShopBuy, PurchaseErrorLine(code));
            return;
        }
        GameDataManager data = GameDataManager.Instance;
        List<string> lines = new List<string>();
        InvItemData item = IsId(result.ItemUid) && data != null ? data.items.Find(i => i != null && i.uid == result.ItemUid) : null;
        CharAttrib character = IsId(result.CharacterUid) && data != null ? data.characters.Find(c => c != null && c.uid == result.CharacterUid) : null;
        SupporterAttrib supporter = IsId(result.SupporterUid) && data != null ? data.supporters.Find(c => c != null && c.uid == result.SupporterUid) : null;
        if (item != null && DataTableBase.IsPresent(item.record))
            lines.Add(CountLine(ScreenTexts.Text(11, item.record.nameIndex), result.GrantCount));
        if (character != null && DataTableBase.IsPresent(character.record))
            lines.Add(CountLine(ScreenTexts.Text(7, character.record.value4), result.GrantCount));
        if (supporter != null && DataTableBase.IsPresent(supporter.Definition))
            lines.Add(CountLine(ScreenTexts.Text(7, supporter.Definition.value4), result.GrantCount));
        GameItemmallData.Data product = shopProducts != null ? shopProducts.Find(p => p != null && FriendShopProduct.Id(p) == result.ProductId) : null;
        if (product != null)
        {
            if (FriendShopProduct.BonusA(product) > 0)
                lines.Add(ScreenTexts.Text(16, 52));
            if (FriendShopProduct.BonusB(product) > 0)
                lines.Add(ScreenTexts.Text(16, 53));
            if (FriendShopProduct.BonusC(product) > 0)
                lines.Add(CountLine(ScreenTexts.Text(0, 8), FriendShopProduct.BonusC(product)));
            if (FriendShopProduct.BonusD(product) > 0)
                lines.Add(CountLine(ScreenTexts.Text(0, 9), FriendShopProduct.BonusD(product)));
            if (FriendShopProduct.BonusE(product) > 0)
                lines.Add(CountLine(ScreenTexts.Text(0, 12), FriendShopProduct.BonusE(product)));
            if (FriendShopProduct.GroupId(product) > 0)
            {
                ShowReward(result.ProductId, result.ItemUid, result.CharacterUid, result.SupporterUid, result.GrantCount);
                return;
            }
            if (FriendShopProduct.ExtraFlag(product) > 0)
                return;
        }
        Post(null, TagShopBuy, string.Join(LineSeparator, lines.ToArray()), 1, 1, 0);
    }

    public static int PurchaseErrorLine(string code)
    {
        switch (code)
        {
            case ServerErrorCodes.ServerCodeG:
                return 61;
            case ServerErrorCodes.ServerCodeH:
                return 147;
            case ServerErrorCodes.ServerCodeI:
                return 149;
            default:
                return 131;
        }
    }

    static string CountLine(string name, int number)
    {
        return GUIHomeStateHandler.FormatText(ScreenTexts.Text(16, 51), name, number);
    }

    // The object received from a package, the first of item, character and supporter that is set.
    public void ShowReward(string productId, string itemId, string characterId, string supporterId, int count)
    {
        if (FindCell(productId) == null)
            return;
        GameDataManager data = GameDataManager.Instance;
        ItemCharSupporterInfo info = null;
        if (IsId(itemId) || IsId(characterId) || IsId(supporterId))
            info = new ItemCharSupporterInfo();
        if (IsId(itemId))
            info.InitWithItem(data != null ? data.items.Find(i => i != null && i.uid == itemId) : null);
        else if (IsId(characterId))
            info.InitWithCharacter(data != null ? data.characters.Find(c => c != null && c.uid == characterId) : null);
        else if (IsId(supporterId))
            info.InitWithSupporter(data != null ? data.supporters.Find(c => c != null && c.uid == supporterId) : null);
        if (RewardDisplay() != null)
            RewardDisplay().ShowEntry(info, count);
    }

    // A package opened for viewing in the package contents screen, which comes back here.
    public void ShowContents(GUIShangChengStateHandler.ItemmallSlot cell)
    {
        List<ItemCharSupporterInfo> contents = cell != null ? CollectContents(cell.data) : null;
        GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
        if (contents == null || contents.Count == 0 || menu == null)
            return;
        PackageViewRequest request = new PackageViewRequest();
        request.mode = PageName;
        request.source = cell;
        request.contents = contents;
        request.onResult = OnPurchaseDone;
        request.onConfirm = BeginPurchase;
        menu.SetChild(GetOrAddHandler<GUIPackageContentsStateHandler>(gameObject), request);
    }

    GUIShangChengStateHandler.ItemmallSlot CellAt(int index)
    {
        return index >= 0 && index < shopSlots.Count ? shopSlots[index] : null;
    }

    bool ClickShop(string name)
    {
        GUIShangChengStateHandler.ItemmallSlot cell = CellAt(selectedCell);
        switch (name)
        {
            case BuyButton:
                if (selectedCell != -1)
                {
                    BeginPurchase(cell, false);
                    selectedCell = -1;
                }
                return true;
            case ContentsButton:
                if (selectedCell != -1)
                {
                    if (cell != null && FriendShopProduct.GroupId(cell.data) > 0)
                        ShowContents(cell);
                    selectedCell = -1;
                }
                return true;
            default:
                return false;
        }
    }

    // Two cells a row, the second moved right by the cell spacing.
    void DrawShopRow(GUIPanel panel, int row, GUIWidget widget)
    {
        Rect rowRect = PlayerRows.RowRect(panel, row, widget);
        GUIManager manager = GUIManager.GetInstance();
        for (int i = 0; i < 2; i++)
        {
            int index = i + 2 * row;
            GUIShangChengStateHandler.ItemmallSlot cell = CellAt(index);
            if (cell == null || cell.data == null)
                continue;
            Rect r = rowRect;
            r.x += i * cellSpacing;
            switch (widget.name)
            {
                case CellFrame:
                    if (manager != null)
                        manager.DrawFramedBox(r, widget.Texture(1));
                    break;
                case BuyButton:
                case ContentsButton:
                    if (manager == null)
                        break;
                    GUIStyle style = manager.GetButtonStyle();
                    style.normal.background = widget.Texture(0);
                    style.active.background = widget.Texture(1);
                    if (GUI.Button(r, "", style))
                    {
                        selectedCell = index;
                        manager.NotifyWidgetClicked(panel, row, widget);
                    }
                    break;
                case PlayerRows.EntryIcon:
                    ScreenDrawing.DrawTexture(r, widget.Texture(0));
                    ScreenDrawing.DrawTexture(PlayerRows.IconRect(r), cell.icon);
                    if (cell.onSale)
                        ScreenDrawing.DrawTexture(new Rect(r.x + 48, r.y, 34, 34), widget.Texture(BadgeTexture));
                    break;
                case CellTapArea:
                    if (manager != null && manager.DrawInvisibleButton(r))
                        ShowContents(cell);
                    break;
                case CellName:
                    ShopLabel(r, FriendShopProduct.Name(cell.data), false);
                    break;
                case CellNote:
                    ShopLabel(r, FriendShopProduct.Note(cell.data), true);
                    break;
                case CellStats:
                    ShopLabel(r, FriendShopProduct.StatsText(cell.data), false);
                    break;
            }
        }
    }

    static void ShopLabel(Rect r, string text, bool red)
    {
        if (text == null)
            return;
        GUIStyle style = GUIManager.Style1;
        if (style == null || !red)
        {
            ScreenDrawing.Label(r, text, style);
            return;
        }
        ScreenDrawing.Label(r, text, style, Color.red);
    }

    // ---- the team reply

    // One entry per character row of each player row, in order; rows of unknown characters and
    // items are skipped, and an item goes only onto the character that holds it.
    public static void BuildPlayerEntries(List<PlayerEntry> list, Dictionary<string, GameConnectionData> reply)
    {
        if (list == null || reply == null)
            return;
        GamePlayerEntryListData players = Part<GamePlayerEntryListData>(reply, PlayersKey);
        GamePlayerLinkListData characters = Part<GamePlayerLinkListData>(reply, CharactersKey);
        GamePlayerStatsListData items = Part<GamePlayerStatsListData>(reply, ItemsKey);
        if (players == null || players.list == null || characters == null || characters.list == null)
            return;
        GameDataManager data = GameDataManager.Instance;
        foreach (GamePlayerEntryListData.Data p in players.list)
        {
            if (p == null)
                continue;
            foreach (GamePlayerLinkListData.Data c in characters.list)
            {
                if (c == null || c.OwnerId != p.AccountId)
                    continue;
                PlayerEntry e = BuildEntry(data, p, c, items);
                if (e != null)
                    list.Add(e);
            }
        }
    }

    static T Part<T>(Dictionary<string, GameConnectionData> reply, string key) where T : GameConnectionData
    {
        GameConnectionData part;
        return reply.TryGetValue(key, out part) ? part as T : null;
    }

    static PlayerEntry BuildEntry(GameDataManager data, GamePlayerEntryListData.Data p, GamePlayerLinkListData.Data c,
                                  GamePlayerStatsListData items)
    {
        DataTable template = data != null && data.characterTables != null ? data.characterTables.LocateEntry(c.TemplateId) : null;
        if (!DataTableBase.IsPresent(template))
            return null;
        PlayerEntry e = new PlayerEntry();
        e.id = p.AccountId;
        e.name = p.Name;
        e.title = ScreenTexts.Text(13, p.TitleNumber);
        e.valueC = p.Cleared;
        e.allyFlag = p.AllyFlag;
        e.valueE = p.Level;
        CharAttrib character = CharAttrib.CreateSnapshot(template, c.Grade);
        character.level = c.Level;
        character.uid = c.Uid;
        if (items != null && items.list != null)
        {
            foreach (GamePlayerStatsListData.Data row in items.list)
            {
                if (row == null || row.CharacterUid != c.Uid)
                    continue;
                InvItemData item = BuildItem(data, row);
                InvItemData displaced;
                if (item != null)
                    character.CanUse(item, -1, out displaced, true, false);
            }
        }
        ItemCharSupporterInfo info = new ItemCharSupporterInfo();
        info.InitWithCharacter(character);
        UnitAttrib stats = new UnitAttrib();
        character.RebuildWith(stats, null, null, null);
        e.statA = stats.MaxHp;
        e.statB = stats.MaxSp;
        e.leader = info;
        return e;
    }

    static ItemDataTable ItemTemplate(GameDataManager data, int id)
    {
        return id != 0 && data != null && data.itemTables != null ? data.itemTables.LocateEntry(id) : null;
    }

    static InvItemData BuildItem(GameDataManager data, GamePlayerStatsListData.Data row)
    {
        ItemDataTable template = ItemTemplate(data, row.TemplateId);
        if (!DataTableBase.IsPresent(template))
            return null;
        InvItemData item = InvItemData.CreateCopy(template, 1, row.Grade);
        item.experience = row.Experience;
        item.uid = row.Uid;
        int sockets = Math.Max(0, Math.Min(MaxSockets, row.Sockets));
        int[] keys = { row.Socket1, row.Socket2, row.Socket3 };
        item.slots = new ItemDataTable[sockets];
        for (int k = 0; k < sockets; k++)
            item.slots[k] = ItemTemplate(data, keys[k]);
        return item;
    }
}
