using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The versus opponents: three tabs of opponents the server sends page by page, the challenge's
// costs and checks, and the challenge itself. Offline the screen sends nothing and says so.
public class GUIVersusStateHandler : GUIListeningStateHandler, IPopupListener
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
    // The army battle scene, which replays the battle the server fought.
    public const string BattleLevel = "ArmyBattle";
    public const string BattleMode = "VersusBattle";
    // The menu root opens this screen again after the battle by this key.
    public const string ReturnKey = GUIMenuRootStateHandler.MenuKeyE;
    public const int PageSize = 5;
    // The list entries' widgets.
    public const string EntryFrameWidgetName = "EntryFrame";
    public const string PositionWidgetName = "Position";
    public const string LevelWidgetName = "Level";
    public const string NameWidgetName = "Name";
    public const string TitleWidgetName = "Title";
    public const string ScoreWidgetName = "Score";
    // The main group's drawn widgets.
    public const string PictureWidgetName = "Picture";
    public const string CountdownWidgetName = "Countdown";
    public const string StatusTotalWidgetName = "StatusTotal";
    public const string TeamSlotWidgetName = "TeamSlot";
    public const string GaugeWidgetName = "Gauge";
    public const string RewardWidgetName = "Reward";
    public const string TicketsWidgetName = "Tickets";
    public const string TicketGaugeWidgetName = "TicketGauge";
    public const string CostWidgetName = "Cost";
    // The caption over the cost label, shown with the challenge button.
    public const string CostCaptionWidgetName = "CostCaption";
    // The menu root's image set the gauge values are drawn with.
    public const string GaugeImageName = "VersusGauge";
    public const string LevelFormat = "Lv.{0}";
    // A row's wins with their caption (text table 15, "{0}" standing for the count).
    public const int WinsText = 102;
    public const string CountdownFormat = "{0:00}:{1:00}:{2:00}";
    public const string RewardFormat = "{0} {1}  {2} {3}  {4} {5}";
    public const string CostPartFormat = "{0} {1}";
    public const string FirstCostSeparator = ", ";
    public const string SecondCostSeparator = ", ";
    public const string TicketsFormat = "{0}/{1}";
    public const int TitleSection = 13;
    public const float TeamSlotStep = 80f;
    public const float Shear = -0.14f;

    public class TabPage
    {
        public int page;
        public int limit;
    }

    public GUIPanel listGroup, mainGroup;
    public GUIWidget pageButton, offlineWidget, challengeButton, costCaption;
    public GUIDrawUtil gaugeImage;
    public int[] teamStatus = new int[3];
    public TabPage[] tabPages;
    public GameVersusTargetData.Data selected;
    public List<GameVersusCharStatusData.Data> statusList;
    public List<GameVersusTargetData.Data> currentList;
    public List<GameVersusTargetData.Data>[] tabLists = new List<GameVersusTargetData.Data>[3];
    public int currentTab;
    public int statusTotal;
    public int selectedMember;
    // The card screen on this object; it draws the team members' pictures.
    public GUIStateHandler team;
    // The item mall and the home screen; the menu scene sets them (without a mall, the menu root's).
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
            challengeButton = manager.FindWidget(mainGroup, ChallengeWidgetName);
            costCaption = manager.FindWidget(mainGroup, CostCaptionWidgetName);
        }
        team = CardScreenLookup.Find(gameObject);
        gaugeImage = GUIStatusPanel.FindGlyphFont(GaugeImageName);
        tabPages = new[] { new TabPage { limit = -1 }, new TabPage { limit = 1 }, new TabPage { limit = 0 } };
        teamStatus = new int[3];
        RequestPage(0, 0);
    }

    public override void OnEnter(object arg)
    {
        if (team != null)
            team.OnEnter(arg);
        if (offlineWidget != null)
            offlineWidget.visible = !GameAssets.OnlineMode;
        // Offline there is no opponent to challenge.
        if (challengeButton != null)
            challengeButton.visible = GameAssets.OnlineMode;
        if (costCaption != null)
            costCaption.visible = GameAssets.OnlineMode;
        Subscribe(true);
        if (GameAssets.OnlineMode)
            Send(new LoadVersusCharStatusCommand());
        // The page the menu asked for when it was made came before the screen listened: it is asked again.
        RequestPage(currentTab, tabPages[currentTab].page);
        SelectTab(currentTab);
    }

    protected override void Subscribe(bool on)
    {
        if (subscribed)
        {
            if (mediator != null)
            {
                mediator.Relay31 -= OnTargets;
                mediator.Relay32 -= OnStatus;
                mediator.Relay33 -= OnChallengeReply;
            }
            mediator = null;
            subscribed = false;
        }
        if (!on || !GameAssets.OnlineMode)
            return;
        mediator = GameMediator.Instance;
        if (mediator != null)
        {
            mediator.Relay31 += OnTargets;
            mediator.Relay32 += OnStatus;
            mediator.Relay33 += OnChallengeReply;
        }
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
        Send(new FindVersusTargetCommand { tab = tab, firstRow = page * PageSize, rowCount = PageSize });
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
        // Offline no page of opponents comes, so there is none to turn to.
        if (pageButton != null)
            pageButton.locked = tab == 2 || !GameAssets.OnlineMode;
        if (listGroup != null && listGroup.scroll != null)
            listGroup.scroll.itemCount = currentList != null ? currentList.Count : 0;
        selected = currentList != null && currentList.Count > 0 ? currentList[0] : null;
        // The list shows the first row as the one selected (a row's code is its row times the
        // manager's row factor plus the widget's place: the row's frame is its first widget).
        if (listGroup != null)
            listGroup.selection = selected != null ? 0 : -1;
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
                    statusTotal += e.Status;
        GameDataManager data = GameDataManager.Instance;
        for (int j = 0; j < teamStatus.Length; ++j)
        {
            teamStatus[j] = 0;
            string uid = data != null && j < data.teamMembers.Count ? data.teamMembers[j] : null;
            if (string.IsNullOrEmpty(uid) || statusList == null)
                continue;
            foreach (GameVersusCharStatusData.Data e in statusList)
                if (e != null && e.Uid == uid)
                    teamStatus[j] = e.Status;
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
        if (target.ChallengeLimit >= 1 && target.ChallengesToday >= target.ChallengeLimit)
            return -42;
        if (target.DefencesToday >= target.DefenceLimit)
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
            Send(new LoadVersusTeamCommand { playerId = selected.PlayerId, tab = currentTab });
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
            // A balance short of its cost (-1 to -3, the server's own check of the page's) is told as the page tells it.
            ShowError(code == -46 || code == -45 || code == -44 || code == -42 || (code <= -1 && code >= -3) ? code : -99);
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
                root.SetChild(shopScreen != null ? shopScreen : root.shopScreen, new ScreenKeyParam { key = tag });
        }
        return true;
    }

    // ---- drawing

    static string F(string format, params object[] values)
    {
        return string.Format(CultureInfo.CurrentCulture, format, values);
    }

    // The cost label: each cost above 0 as its text and amount, in the order A, B, C.
    public static string CostLabel(GameDataManager data, GameVersusTargetData.Data target)
    {
        if (data == null || target == null)
            return "";
        int[] cost = Costs(data);
        int[] texts = { 4, 8, 7 };
        string label = "";
        int parts = 0;
        for (int i = 0; i < cost.Length; ++i)
        {
            if (cost[i] <= 0)
                continue;
            if (parts == 1)
                label += FirstCostSeparator;
            else if (parts == 2)
                label += SecondCostSeparator;
            label += F(CostPartFormat, GameRoot.GetText(0, texts[i]), cost[i]);
            ++parts;
        }
        return label;
    }

    // What a win against the target gives; zeros while none is selected.
    public static int[] RewardValues(GameDataManager data, GameVersusTargetData.Data target)
    {
        if (data == null || target == null)
            return new int[3];
        return new[] { 2 * (data.versusRank + 1) + 3 * (target.Title + 1) + target.RewardA,
                       10 * data.level + 15 * target.Level + target.RewardB,
                       5 * data.level + target.RewardC };
    }

    public static string RewardLabel(GameDataManager data, GameVersusTargetData.Data target)
    {
        int[] v = RewardValues(data, target);
        return F(RewardFormat, GameRoot.GetText(0, 4), v[0], GameRoot.GetText(0, 8), v[1], GameRoot.GetText(0, 7), v[2]);
    }

    public static string TicketsLabel(GameDataManager data)
    {
        return data == null ? "" : F(TicketsFormat, data.pointsB, TicketMaximum(data));
    }

    // The time until the next ticket; zero at the cap.
    public static TimeSpan TicketWait(GameDataManager data, DateTime now)
    {
        if (data == null || data.pointsB >= data.GetPointsBCap() || data.pointsBRate <= 0f)
            return TimeSpan.Zero;
        TimeSpan left = data.pointsBStamp.AddHours(1.0 / data.pointsBRate) - now;
        return left > TimeSpan.Zero ? left : TimeSpan.Zero;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        GameDataManager data = GameDataManager.Instance;
        if (panel == listGroup)
            return DrawEntry(panel, row, widget);
        if (panel != mainGroup || data == null)
            return false;
        Rect r = widget.rect;
        switch (widget.name)
        {
            case PictureWidgetName:
            {
                Matrix4x4 saved = GUI.matrix;
                Matrix4x4 shear = Matrix4x4.identity;
                shear[0, 1] = Shear;
                shear[0, 3] = -Shear * r.y;
                GUI.matrix = saved * shear;
                ScreenDrawing.DrawTexture(r, widget.Texture(0));
                GUI.matrix = saved;
                return true;
            }
            case CountdownWidgetName:
            {
                TimeSpan left = TicketWait(data, PlayerClock.Now);
                ScreenDrawing.Label(r, F(CountdownFormat, (int)left.TotalHours, left.Minutes, left.Seconds), GUIManager.labelStyle);
                return true;
            }
            case StatusTotalWidgetName:
                ScreenDrawing.Label(r, statusTotal.ToString(CultureInfo.CurrentCulture), GUIManager.labelStyle);
                return true;
            case TeamSlotWidgetName:
                DrawTeam(data, widget);
                return true;
            case GaugeWidgetName:
                for (int j = 0; j < teamStatus.Length; ++j)
                    PaintGaugeValue(new Rect(r.x + TeamSlotStep * j, r.y, r.width, r.height),
                                    teamStatus[j].ToString(CultureInfo.InvariantCulture));
                return true;
            case RewardWidgetName:
                ScreenDrawing.Label(r, RewardLabel(data, selected), GUIManager.labelStyle);
                return true;
            case TicketsWidgetName:
                ScreenDrawing.Label(r, TicketsLabel(data), GUIManager.labelStyle);
                return true;
            case TicketGaugeWidgetName:
            {
                float ratio = Mathf.Clamp01((float)data.pointsB / TicketMaximum(data));
                ScreenDrawing.DrawTexture(new Rect(r.x, r.y, r.width * ratio, r.height), widget.Texture(0));
                return true;
            }
            case CostWidgetName:
                ScreenDrawing.Label(r, CostLabel(data, selected), GUIManager.labelStyle);
                return true;
            default:
                return false;
        }
    }

    // In the gauge image's glyphs; as a plain label while the root has no image set.
    protected virtual void PaintGaugeValue(Rect r, string text)
    {
        if (gaugeImage != null)
            gaugeImage.DrawText(r, text, 1.0f, 1.0f, 4);
        else
            ScreenDrawing.Label(r, text, GUIManager.labelStyle);
    }

    bool DrawEntry(GUIPanel panel, int row, GUIWidget widget)
    {
        if (currentList == null || row < 0 || row >= currentList.Count)
            return false;
        GameVersusTargetData.Data e = currentList[row];
        Rect r = widget.rect;
        if (panel.scroll != null)
        {
            r.x += row * panel.scroll.stepX;
            r.y += row * panel.scroll.stepY;
        }
        switch (widget.name)
        {
            case EntryFrameWidgetName:
                if (e == selected)
                    ScreenDrawing.DrawTexture(r, widget.Texture(0));
                return true;
            case PositionWidgetName:
                ScreenDrawing.Label(r, (row + 1).ToString(CultureInfo.CurrentCulture), GUIManager.labelStyle);
                return true;
            case LevelWidgetName:
                ScreenDrawing.Label(r, F(LevelFormat, e.Level), GUIManager.labelStyle);
                return true;
            case NameWidgetName:
                ScreenDrawing.Label(r, e.Name, GUIManager.labelStyle);
                return true;
            case TitleWidgetName:
                ScreenDrawing.Label(r, GameRoot.GetText(TitleSection, e.Title), GUIManager.labelStyle);
                return true;
            case ScoreWidgetName:
                ScreenDrawing.Label(r, ScreenTexts.Format(ScreenTexts.Text(15, WinsText), e.Score), GUIManager.labelStyle);
                return true;
            default:
                return false;
        }
    }

    void DrawTeam(GameDataManager data, GUIWidget widget)
    {
        IInfoCardDrawer cards = team as IInfoCardDrawer;
        GUIManager manager = GUIManager.GetInstance();
        for (int j = 0; j < 4; ++j)
        {
            Rect r = widget.rect;
            r.x += TeamSlotStep * j;
            ScreenDrawing.DrawTexture(r, widget.Texture(0));
            ItemCharSupporterInfo member = GUIChapterStateHandler.TeamMember(data, j);
            if (member != null && cards != null)
                cards.DrawEntry(r, member, true);
            if (j == selectedMember)
                ScreenDrawing.DrawTexture(r, widget.Texture(1));
            if (manager != null && manager.DrawInvisibleButton(r))
            {
                selectedMember = j;
                GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
                if (detail != null && member != null)
                    detail.Show(member);
            }
        }
    }
}
