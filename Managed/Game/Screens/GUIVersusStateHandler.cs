using System;
using System.Collections.Generic;
using VornaEngine;

// The versus opponents: three tabs of opponents the server sends page by page, the challenge's
// costs and checks, and the challenge itself. Offline the screen sends nothing and says so.
public class GUIVersusStateHandler : GUIStateHandler, IPopupListener
{
    public const string ScreenName = "Versus";
    public const string ListGroupName = "VersusList";
    public const string MainGroupName = "VersusMain";
    public const string BackWidgetName = "Back";
    public const string PageWidgetName = "NextPage";
    public static readonly string[] TabWidgetNames = { "Tab0", "Tab1", "Tab2" };
    public const string ChallengeWidgetName = "Challenge";
    public const string OfflineWidgetName = "Offline";
    public const string NoTicketsTag = "VersusNoTickets";
    public const string ErrorTag = "VersusError";
    public const string StartTag = "VersusStart";
    public const string BattleLevel = "VersusBattle";
    public const string BattleMode = "VersusBattle";
    // The menu root opens this screen again after the battle by this key.
    public const string ReturnKey = GUIMenuRootStateHandler.MenuKeyE;
    public const int PageSize = 5;

    public class TabPage
    {
        public int page;
        public int limit;
    }

    public GUIPanel listGroup, mainGroup;
    public GUIWidget pageButton, offlineWidget;
    public int[] teamStatus = new int[3];
    public TabPage[] tabPages;
    public GameVersusTargetData.Data selected;
    public List<GameVersusCharStatusData.Data> statusList;
    public List<GameVersusTargetData.Data> currentList;
    public List<GameVersusTargetData.Data>[] tabLists = new List<GameVersusTargetData.Data>[3];
    public int currentTab;
    public int statusTotal;
    // The item mall and the home screen; the menu scene sets them.
    public GUIStateHandler shopScreen, homeScreen;
    bool subscribed;
    GameMediator mediator;

    static readonly Dictionary<int, int> ErrorTexts = new Dictionary<int, int> {
        { -1, 75 }, { -2, 83 }, { -3, 76 }, { -4, 77 }, { -42, 78 }, { -43, 80 }, { -44, 79 }, { -45, 81 } };

    public override string GetPageName()
    {
        return ScreenName;
    }

    public override void OnInit()
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
        {
            listGroup = manager.FindPanel(ListGroupName);
            mainGroup = manager.FindPanel(MainGroupName);
            pageButton = manager.FindWidget(mainGroup, PageWidgetName);
            offlineWidget = manager.FindWidget(mainGroup, OfflineWidgetName);
        }
        tabPages = new[] { new TabPage { limit = -1 }, new TabPage { limit = 1 }, new TabPage { limit = 0 } };
        teamStatus = new int[3];
        RequestPage(0, 0);
    }

    public override void OnEnter(object arg)
    {
        if (offlineWidget != null)
            offlineWidget.visible = !GameAssets.OnlineMode;
        Subscribe(true);
        if (GameAssets.OnlineMode)
            Send(new LoadVersusCharStatusCommand());
        SelectTab(currentTab);
    }

    public override void OnLeave()
    {
        Subscribe(false);
    }

    void OnDestroy()
    {
        Subscribe(false);
    }

    void Subscribe(bool on)
    {
        if (subscribed)
        {
            GameConnection.FindVersusTargetDone -= OnTargets;
            GameConnection.LoadVersusCharStatusDone -= OnStatus;
            if (mediator != null)
                mediator.Relay33 -= OnChallengeReply;
            mediator = null;
            subscribed = false;
        }
        if (!on || !GameAssets.OnlineMode)
            return;
        GameConnection.FindVersusTargetDone += OnTargets;
        GameConnection.LoadVersusCharStatusDone += OnStatus;
        mediator = GameMediator.Instance;
        if (mediator != null)
            mediator.Relay33 += OnChallengeReply;
        subscribed = true;
    }

    // Every request waits for the online mode: offline nothing reaches the mediator.
    static void Send(GameRequestCommand command)
    {
        GameMediator m = GameMediator.Instance;
        if (GameAssets.OnlineMode && m != null)
            m.EnqueueRequest(command);
    }

    public void RequestPage(int tab, int page)
    {
        Send(new FindVersusTargetCommand { a = tab, b = page * PageSize, c = PageSize });
    }

    public void OnTargets(bool ok, int tab, int total, int unused, GameVersusTargetData reply)
    {
        if (!ok)
            return;
        List<GameVersusTargetData.Data> list = reply != null ? reply.list : null;
        if (tab >= 0 && tab < tabLists.Length)
            tabLists[tab] = list;
        if (total > 0 && (list == null || list.Count == 0))
        {
            tabPages[currentTab].page = 0;
            RequestPage(currentTab, 0);
        }
        SelectTab(currentTab);
    }

    public void SelectTab(int tab)
    {
        if (tab < 0 || tab >= tabLists.Length)
            return;
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.ResetPanelScroll(listGroup);
        currentList = tabLists[tab];
        if (pageButton != null)
            pageButton.locked = tab == 2;
        if (listGroup != null && listGroup.scroll != null)
            listGroup.scroll.itemCount = currentList != null ? currentList.Count : 0;
        selected = currentList != null && currentList.Count > 0 ? currentList[0] : null;
        currentTab = tab;
    }

    public void OnStatus(bool ok, GameVersusCharStatusData reply)
    {
        if (!ok)
            return;
        statusList = reply != null ? reply.list : null;
        statusTotal = 0;
        if (statusList != null)
            foreach (GameVersusCharStatusData.Data e in statusList)
                if (e != null)
                    statusTotal += e.Cell1;
        GameDataManager data = GameDataManager.Instance;
        for (int j = 0; j < teamStatus.Length; ++j)
        {
            teamStatus[j] = 0;
            string uid = data != null && j < data.teamMembers.Count ? data.teamMembers[j] : null;
            if (string.IsNullOrEmpty(uid) || statusList == null)
                continue;
            foreach (GameVersusCharStatusData.Data e in statusList)
                if (e != null && e.Cell0 == uid)
                    teamStatus[j] = e.Cell1;
        }
    }

    public override bool OnItemSelected(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || panel != listGroup)
            return false;
        if (currentList != null && row >= 0 && row < currentList.Count)
            selected = currentList[row];
        return true;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || panel != mainGroup || widget == null)
            return false;
        int tab = Array.IndexOf(TabWidgetNames, widget.name);
        if (tab >= 0)
        {
            SelectTab(tab);
            RequestPage(tab, tabPages[tab].page);
            return true;
        }
        switch (widget.name)
        {
            case BackWidgetName:
                GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
                if (root != null)
                    root.SetChild(homeScreen, null);
                return true;
            case PageWidgetName:
                NextPage();
                return true;
            case ChallengeWidgetName:
                Challenge();
                return true;
            default:
                return false;
        }
    }

    public void NextPage()
    {
        TabPage p = tabPages[currentTab];
        if (p.limit != -1 && p.page >= p.limit)
            p.page = 0;
        else
            p.page++;
        RequestPage(currentTab, p.page);
    }

    public static int TicketMaximum(GameDataManager data)
    {
        return data.level / 5 + 3;
    }

    // Costs A, B and C of a challenge; A and B are capped by a share of their balances.
    public static int[] Costs(GameDataManager data)
    {
        int a = (int)Math.Min(50f * (data.versusRank + 1), 0.001f * data.versusBalanceA);
        int b = (int)Math.Min(50f * data.level, 0.01f * data.versusBalanceB);
        return new[] { a, b, 10 * data.level };
    }

    // 1 when the challenge may be sent, 0 for no tickets, else the error code; in check order.
    public static int Check(GameDataManager data, GameVersusTargetData.Data target)
    {
        int[] cost = Costs(data);
        if (data.versusBalanceA < cost[0])
            return -1;
        if (data.versusBalanceB < cost[1])
            return -2;
        if (data.versusBalanceC < cost[2])
            return -3;
        if (data.pointsB < 1)
            return 0;
        if (target.Cell6 >= 1 && target.Cell5 >= target.Cell6)
            return -42;
        if (target.Cell7 >= target.Cell8)
            return -44;
        return 1;
    }

    public void Challenge()
    {
        GameDataManager data = GameDataManager.Instance;
        if (selected == null || data == null)
            return;
        int check = Check(data, selected);
        if (check == 0)
            Push(this, NoTicketsTag, GameRoot.GetText(16, 77), 0x01, 1, 2);
        else if (check < 0)
            ShowError(check);
        else
            Send(new LoadVersusTeamCommand { playerId = selected.Cell0, a = currentTab });
    }

    public static void ShowError(int code)
    {
        int text;
        if (!ErrorTexts.TryGetValue(code, out text))
            text = 82;
        Push(null, ErrorTag, GameRoot.GetText(16, text), 0x02, 0, 0);
    }

    static void Push(IPopupListener listener, string tag, string text, int flags, int first, int second)
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Push(GUIPopup.NewRequest(listener, tag, text, flags, first, second, 1.0f, -1));
    }

    public void OnChallengeReply(bool ok, int code, Dictionary<string, GameConnectionData> parts)
    {
        if (!ok)
        {
            ShowError(code == -46 || code == -45 || code == -44 || code == -42 ? code : -99);
            return;
        }
        Push(null, StartTag, GameRoot.GetText(16, 11), 0x01, 0, 0);
        GUIMenuRootStateHandler.SetStartScreen(ReturnKey);
        GameDataManager data = GameDataManager.Instance;
        if (data != null)
            data.battleMode = BattleMode;
        if (GameAssets.UseLoadingScreen)
        {
            GUILoadingStateHandler.nextLevel = BattleLevel;
            GUILoadingStateHandler.additiveLevel = null;
            SceneRoute.LoadLevel(GUILoadingStateHandler.LoadingSceneName);
        }
        else
            SceneRoute.LoadLevel(BattleLevel);
    }

    public bool OnPopupButton(string tag, int button)
    {
        if (tag == NoTicketsTag && button == 1)
        {
            GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
            if (root != null)
                root.SetChild(shopScreen, new ScreenKeyParam { key = tag });
        }
        return true;
    }
}
