using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.Text.RegularExpressions;
using VornaEngine;

// The result of an endless competition run: booked once at any end, the floor's reward granted,
// the score computed and, when the platform's score board takes it, submitted; retry, a paid
// continue, two ranking lists, friend requests, and a card lottery from floor 10 on.
public class GUICompetitionResultStateHandler : GUIListeningStateHandler, IPopupListener
{
    public const string PageName = "CompetitionResult";
    public const string ResultPanelName = "CompetitionResultPanel";
    public const string RewardPanelName = "CompetitionRewardList";
    public const string LotteryPanelName = "CardLotteryPanel";
    public const string MessagePanelName = "RankMessagePanel";
    public const string RankHeadPanelName = "RankHeadPanel";
    public const string RankRowsPanelName = "RankRowsPanel";
    public const string FriendPanelName = "FriendMessagePanel";
    public const string PlayerHeadPanelName = "PlayerHeadPanel";
    public const string PlayerRowsPanelName = "PlayerRowsPanel";
    public const string RetryWidget = "Retry";
    public const string ContinueWidget = "Continue";
    public const string LeaveWidget = GUIStageResultStateHandler.LeaveWidget;
    public const string RankWidget = "RankButton";
    public const string PlayerWidget = "PlayerButton";
    public const string CloseWidget = "Close";
    public const string SendWidget = "Send";
    public const string GridWidget = "CardGrid";
    public const string PlayCountWidget = "PlayCount";
    public const string ScoreWidget = "Score";
    public const string RewardWidget = "Reward";
    public const string FloorWidget = "Floor";
    public const string IconWidget = "Icon";
    public const string AmountWidget = "Amount";
    public const string CaptionWidget = "Caption";
    public const string FieldWidget = "Field";
    public const string IdWidget = "Id";
    public const string ValueWidget = "Value";
    public const string MedalWidget = "Medal";
    public const string NameWidget = "Name";
    public const string TitleWidget = "Title";
    public const string FriendWidget = "Friend";
    public const string ResubmitTag = "CompetitionResubmit";
    public const string ContinueTag = "CompetitionContinue";
    public const string PlayLimitTag = "CompetitionPlayLimit";
    public const string PlatformErrorTag = "CompetitionPlatformError";
    public const string FriendTag = "CompetitionFriend";
    public const string NameRequiredCode = "NAME_REQUIRED";
    public const string RetryCode = "RETRY";
    public const string ThirdCode = "REJECTED";
    public const string FloorAchievementKey = "CompetitionFloor";
    public const string PlayCountSuffix = " x";
    // The captions before the result's three counts and around a reward row's floor and amount
    // (text table 15; the row's two are formats of the number).
    public const int PlaysCaption = 82;
    public const int ScoreCaption = 83;
    public const int RewardCaption = 84;
    public const int FloorFormat = 96;
    public const int AmountFormat = 97;
    public const string ScoreMessageFormat = "{0},{1},{2},{3},{4}";
    // Characters a ranking name may not hold: controls and the separators of the score message.
    public const string NameFilterPattern = "[\\p{Cc},|<>\"\\\\]";
    public const int NameLength = 20;
    public const int PlayLimit = 5;
    public const int ContinueCost = 10;
    public const int ContinueValue = 20;
    public const int GridSize = 3;
    public const float CellStepX = 140f;
    public const float CellStepY = 120f;
    public const int RevealedPicture = 10;
    // The plate under a turned card's words, and its height.
    public const int PlatePicture = 11;
    public const float PlateHeight = 52f;
    public const string AmountPrefix = "x";
    public const float RevealDelay = 1.5f;

    // The platform bridge; tests give their own.
    public static Func<PlatformBridge> Bridge = () =>
    {
        PlatformBridgeHost host = PlatformBridgeHost.GetInstance();
        return host != null ? host.GetBridge() : null;
    };
    // The floors the run reached: the HUD's wave counter.
    public static Func<int> FloorsReached = () =>
    {
        GameHUD hud = GameHUD.Find();
        return hud != null && hud.counterB != null && hud.counterB.Length > 0 ? hud.counterB[0] : 0;
    };
    public static Func<int, int, int> RandomRange = (a, b) => VornaEngine.Random.Range(a, b);
    public static Func<float> RealTime = () => Time.realtimeSinceStartup;

    public GUITeamStateHandler team;
    public IStageResultSource hud;
    public StageRewardCard rewardCard;
    public GUIDrawUtil font;
    public GUIPanel resultPanel;
    public GUIPanel rewardPanel;
    public GUIPanel lotteryPanel;
    public GUIPanel messagePanel;
    public GUIPanel rankHeadPanel, rankRowsPanel;
    public GUIPanel friendPanel;
    public GUIPanel playerHeadPanel, playerRowsPanel;
    public GUIWidget retryButton, continueButton, leaveButton;
    public GUIWidget lotteryCloseButton;
    public GUIWidget rankButton, playerButton;
    public Texture2D[] cardTextures;
    public List<CardLotteryPrize> prizes;
    public bool[] revealed;
    public CardLotteryPrize[] slots;
    public List<RankInfo> rankList;
    public List<RankInfo> playerList;
    public string friendMessage = "";
    public RankInfo friendTarget;
    public string scoreMessage = "";
    public string rankMessage = "";
    public Regex nameFilter = new Regex(NameFilterPattern);
    public bool finished;
    public bool won;
    public int picksAllowed, picksDone;
    public int score;
    public int continueValue;
    bool subscribed;

    public static List<CardLotteryPrize> PrizeTable()
    {
        string item = LocalServiceTexts.ItemWord, gold = LocalServiceTexts.Counter1Word;
        return new List<CardLotteryPrize>
        {
            new CardLotteryPrize(item, 4031, 5, 0, 10, 1),
            new CardLotteryPrize(item, 4037, 5, 0, 10, 2),
            new CardLotteryPrize(item, 4036, 1, 0, 10, 3),
            new CardLotteryPrize(item, 4231, 1, 0, 1, 4),
            new CardLotteryPrize(item, 4236, 1, 0, 10, 5),
            new CardLotteryPrize(gold, 0, 1000, 0, 20, 6),
            new CardLotteryPrize(gold, 0, 5000, 0, 20, 7),
            new CardLotteryPrize(item, 4235, 1, 0, 5, 8),
            new CardLotteryPrize(item, 4235, 3, 0, 1, 9),
        };
    }

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnInit()
    {
        team = GetOrAddHandler<GUITeamStateHandler>(gameObject);
        hud = GUIStageResultStateHandler.ResultSource != null ? GUIStageResultStateHandler.ResultSource() : null;
        GUIInGameRootStateHandler root = GUIInGameRootStateHandler.GetInstance();
        font = root != null ? root.font : null;
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
        {
            resultPanel = manager.FindPanel(ResultPanelName);
            retryButton = manager.FindWidget(resultPanel, RetryWidget);
            continueButton = manager.FindWidget(resultPanel, ContinueWidget);
            leaveButton = manager.FindWidget(resultPanel, LeaveWidget);
            rankButton = manager.FindWidget(resultPanel, RankWidget);
            playerButton = manager.FindWidget(resultPanel, PlayerWidget);
            rewardPanel = manager.FindPanel(RewardPanelName);
            lotteryPanel = manager.FindPanel(LotteryPanelName);
            rankHeadPanel = manager.FindPanel(RankHeadPanelName);
            rankRowsPanel = manager.FindPanel(RankRowsPanelName);
            friendPanel = manager.FindPanel(FriendPanelName);
            playerHeadPanel = manager.FindPanel(PlayerHeadPanelName);
            playerRowsPanel = manager.FindPanel(PlayerRowsPanelName);
            messagePanel = manager.FindPanel(MessagePanelName);
            lotteryCloseButton = manager.FindWidget(lotteryPanel, CloseWidget);
            GUIWidget grid = manager.FindWidget(lotteryPanel, GridWidget);
            cardTextures = grid != null ? grid.textures : null;
        }
        slots = new CardLotteryPrize[GridSize * GridSize];
        revealed = new bool[GridSize * GridSize];
        prizes = PrizeTable();
    }

    public override void OnEnter(object arg)
    {
        if (team != null)
            team.OnEnter(arg);
        RefreshRewardList();
        // While the floors are played the battle is not covered: the result comes at its end.
        ShowResultPanels(finished && !Visible(lotteryPanel));
        SetVisible(messagePanel, false);
        SetVisible(rankHeadPanel, false);
        SetVisible(rankRowsPanel, false);
        SetVisible(friendPanel, false);
        SetVisible(playerHeadPanel, false);
        SetVisible(playerRowsPanel, false);
        if (rankButton != null)
            rankButton.visible = GameAssets.PlatformFeatures;
        if (playerButton != null)
            playerButton.visible = GameAssets.PlatformFeatures;
        Subscribe(true);
    }

    protected override void Subscribe(bool on)
    {
        if (subscribed == on)
            return;
        if (on)
        {
            PlatformBridge.RankingList1Received += OnRankingReceived;
            PlatformBridge.RankingList2Received += OnPlayerListReceived;
            PlatformBridge.StatusReceived += OnPlatformResult;
            PlatformBridge.FriendRequestDone += OnFriendRequestDone;
        }
        else
        {
            PlatformBridge.RankingList1Received -= OnRankingReceived;
            PlatformBridge.RankingList2Received -= OnPlayerListReceived;
            PlatformBridge.StatusReceived -= OnPlatformResult;
            PlatformBridge.FriendRequestDone -= OnFriendRequestDone;
        }
        subscribed = on;
    }

    // The result and its reward list; Continue only after a run that fell short of the last floor.
    void ShowResultPanels(bool on)
    {
        SetVisible(resultPanel, on);
        SetVisible(rewardPanel, on);
        if (continueButton != null)
            continueButton.visible = on && !won;
    }

    static void SetVisible(GUIPanel panel, bool on)
    {
        if (panel != null)
            panel.visible = on;
    }

    static bool Visible(GUIPanel panel)
    {
        return panel != null && panel.visible;
    }

    static StageDataTable Stage()
    {
        return GUIStageResultStateHandler.CurrentStage != null ? GUIStageResultStateHandler.CurrentStage() : null;
    }

    static List<StageRewardEntry> Rewards(StageDataTable stage)
    {
        return StageRewardEntry.FromSlots(stage != null ? stage.rewards : null);
    }

    void Update()
    {
        Step();
    }

    public void Step()
    {
        if (finished || hud == null)
            return;
        int state = hud.EndState;
        if (state < 9 || state > 12)
            return;
        finished = true;
        won = state == 9 || state == 10;
        ShowResultPanels(true);
        ShowResult();
        // The card lottery, when the run opened it, covers the level alone until it is closed.
        if (Visible(lotteryPanel))
            ShowResultPanels(false);
    }

    // The score: double-precision products with 0.1 in single precision, then single precision.
    public static int Score(int elapsed, int floors)
    {
        double value = (36000 - elapsed) * (1 + (floors - 1) * (double)0.1f) - 30000;
        return (int)Math.Max(0f, (float)value);
    }

    public void ShowResult()
    {
        GameDataManager data = GameDataManager.Instance;
        StageDataTable stage = Stage();
        if (data == null || stage == null)
            return;
        PrepareLottery();
        int elapsed = hud != null ? hud.ElapsedSeconds : 0, resultA = hud != null ? hud.ResultA : 0, resultB = hud != null ? hud.ResultB : 0;
        data.RecordStageResult(stage.stageId, true, true, elapsed, resultA, resultB, false);
        int f = FloorsReached != null ? FloorsReached() : 0;
        List<StageRewardEntry> rewards = Rewards(stage);
        if (f > 0 && rewards.Count >= f)
        {
            StageRewardEntry entry = rewards[f - 1];
            rewardCard = new StageRewardCard();
            GUIStageResultStateHandler.BuildRewardCard(entry, entry.minimum, rewardCard);
            data.GrantReward(null, entry.slot, entry.minimum);
            data.bestFloor = Math.Max(data.bestFloor, f);
            data.competitionPlays++;
            data.lastCompetitionTime = DateTime.Now;
        }
        GameService service = GameService.GetInstance();
        if (service != null)
        {
            service.StartTask(GUIStageResultStateHandler.ClearAchievementKey, resultB, 0);
            service.StartTask(FloorAchievementKey, f, 1);
        }
        data.UpdateStatistic(2, resultA);
        score = Score(elapsed, f);
        data.UpdateStatistic(3, score);
        scoreMessage = string.Format(CultureInfo.InvariantCulture, ScoreMessageFormat, data.currency1, data.currency2, elapsed, f,
                                     HashUtil.HexDigestOfText((elapsed + f).ToString(CultureInfo.InvariantCulture)));
        PlatformBridge bridge = Bridge != null ? Bridge() : null;
        if (bridge != null && bridge.IsReady())
            bridge.SubmitScore(score, scoreMessage, null);
        data.Save();
    }

    public void RefreshRewardList()
    {
        if (rewardPanel != null && rewardPanel.scroll != null)
            rewardPanel.scroll.itemCount = Stage() != null ? Rewards(Stage()).Count : 0;
    }

    public void UpdateLocks()
    {
        bool locked = Visible(lotteryPanel) || Visible(rankHeadPanel) || Visible(friendPanel) || Visible(playerHeadPanel)
            || Visible(playerRowsPanel) || Visible(messagePanel);
        foreach (GUIWidget w in new[] { retryButton, continueButton, leaveButton, rankButton, playerButton })
            if (w != null)
                w.locked = locked;
        if (rewardPanel != null && rewardPanel.scroll != null)
            rewardPanel.scroll.locked = locked;
    }

    public void OnRetry(int value)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data != null && data.competitionPlays >= PlayLimit)
        {
            GUIPopupQueue.Post(GUIPopup.NewRequest(null, PlayLimitTag, ScreenTexts.Text(16, 28), 1, 1, 0, 1.0f, -1));
            return;
        }
        PlatformBridge bridge = Bridge != null ? Bridge() : null;
        if (!GameAssets.PlatformFeatures || bridge == null || !bridge.HasContinueOffer())
        {
            StartRun(value);
            return;
        }
        continueValue = value;
        GUIPopupQueue.Post(GUIPopup.NewRequest(this, ContinueTag, ScreenTexts.Text(16, 162), 1, 1, 2, 1.0f, -1));
    }

    public void StartRun(int value)
    {
        GameDataManager data = GameDataManager.Instance;
        StageDataTable stage = Stage();
        if (data == null || stage == null)
            return;
        if (value > 0)
        {
            data.SpendCurrency(CurrencyKind.Currency2, ContinueCost);
            data.Save();
        }
        data.runStartValue = value;
        SceneRoute.LoadStage(stage.mainLevel, stage.additiveLevel);
        Time.timeScale = 1f;
    }

    public bool OnPopupButton(string tag, int button)
    {
        PlatformBridge bridge = Bridge != null ? Bridge() : null;
        if (tag == ResubmitTag && button == 1 && bridge != null)
            bridge.SubmitScore(score, scoreMessage, null);
        else if (tag == ContinueTag)
        {
            if (button == 1 && bridge != null)
                bridge.RunContinueOffer();
            StartRun(continueValue);
        }
        return true;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return true;
        string name = widget.name;
        GUIManager manager = GUIManager.GetInstance();
        PlatformBridge bridge = Bridge != null ? Bridge() : null;
        switch (panel.name)
        {
            case ResultPanelName:
                if (name == RetryWidget)
                    OnRetry(0);
                else if (name == ContinueWidget)
                {
                    GameDataManager data = GameDataManager.Instance;
                    if (data != null && data.currency2 >= ContinueCost)
                        OnRetry(ContinueValue);
                    else if (manager != null)
                        manager.ShowCurrency2Shortfall();
                }
                else if (name == LeaveWidget)
                {
                    GUIMenuRootStateHandler.SetStartScreen("");
                    GUITeamLevelUpStateHandler.ReturnToMenu();
                }
                else if (name == PlayerWidget)
                    OpenPlayerList();
                else if (name == RankWidget)
                    OpenRanking();
                break;
            case LotteryPanelName:
                if (name == CloseWidget)
                {
                    SetVisible(lotteryPanel, false);
                    ShowResultPanels(finished);
                    UpdateLocks();
                }
                break;
            case RankHeadPanelName:
                if (name == CloseWidget)
                {
                    SetVisible(rankHeadPanel, false);
                    SetVisible(rankRowsPanel, false);
                    UpdateLocks();
                }
                break;
            case FriendPanelName:
                if (name == SendWidget && bridge != null && friendTarget != null)
                    bridge.SendFriendRequest(friendTarget.playerId, friendMessage);
                if (name == SendWidget || name == CloseWidget)
                {
                    if (manager != null)
                        manager.SetUseGUILayout(false);
                    SetVisible(friendPanel, false);
                    UpdateLocks();
                }
                break;
            case PlayerHeadPanelName:
                if (name == CloseWidget)
                {
                    SetVisible(playerHeadPanel, false);
                    SetVisible(playerRowsPanel, false);
                    UpdateLocks();
                }
                break;
            case MessagePanelName:
                if (name == SendWidget && !string.IsNullOrEmpty(rankMessage))
                {
                    if (manager != null)
                        manager.SetUseGUILayout(false);
                    if (bridge != null)
                        bridge.SubmitScore(score, scoreMessage, rankMessage);
                    SetVisible(messagePanel, false);
                    UpdateLocks();
                }
                break;
        }
        return true;
    }

    public void OnPlatformResult(bool ok, string code)
    {
        if (ok)
            return;
        if (code == NameRequiredCode)
        {
            GUIManager manager = GUIManager.GetInstance();
            if (manager != null)
                manager.SetUseGUILayout(true);
            SetVisible(messagePanel, true);
            UpdateLocks();
        }
        else if (code == RetryCode)
            GUIPopupQueue.Post(GUIPopup.NewRequest(this, ResubmitTag, ScreenTexts.Text(16, 175), 1, 1, 2, 1.0f, -1));
        else
            GUIPopupQueue.Post(GUIPopup.NewRequest(null, PlatformErrorTag, ScreenTexts.Text(16, code == ThirdCode ? 165 : 164), 1, 1, 0, 1.0f, -1));
    }

    // ---- the card lottery

    // One pick per ten floors, never more than there are cards.
    public void PrepareLottery()
    {
        int f = FloorsReached != null ? FloorsReached() : 0;
        SetVisible(lotteryPanel, f >= 10);
        if (lotteryCloseButton != null)
            lotteryCloseButton.visible = false;
        UpdateLocks();
        picksAllowed = Math.Min((f + 1) / 10, slots.Length);
        picksDone = 0;
        for (int i = 0; i < slots.Length; i++)
        {
            slots[i] = null;
            revealed[i] = false;
        }
    }

    // Looks at the slots as they are at each step.
    public IEnumerable<CardLotteryPrize> RemainingPrizes()
    {
        foreach (CardLotteryPrize prize in prizes)
        {
            if (Array.IndexOf(slots, prize) < 0)
                yield return prize;
        }
    }

    public void PickCard(int s)
    {
        if (s < 0 || s >= slots.Length || slots[s] != null)
            return;
        int sum = 0;
        foreach (CardLotteryPrize p in RemainingPrizes())
            sum += p.weight;
        CardLotteryPrize chosen = CardLotteryPrize.Walk(RemainingPrizes(), RandomRange(0, sum));
        if (chosen == null)
            return;
        slots[s] = chosen;
        picksDone++;
        if (picksDone >= picksAllowed)
            StartRevealRoutine(RevealDelay);
        if (GameAssets.UseServer)
            return;
        chosen.Grant();
        GameDataManager data = GameDataManager.Instance;
        if (data != null)
            data.Save();
    }

    public void StartRevealRoutine(float delay)
    {
        StartCoroutine(RevealRemainingCards(delay));
    }

    public IEnumerator RevealRemainingCards(float delay)
    {
        float start = RealTime();
        while (RealTime() < start + delay)
            yield return null;
        foreach (CardLotteryPrize prize in new List<CardLotteryPrize>(RemainingPrizes()))
        {
            int i = Array.IndexOf(slots, null);
            if (i < 0)
                break;
            slots[i] = prize;
            revealed[i] = true;
        }
        if (lotteryCloseButton != null)
            lotteryCloseButton.visible = true;
    }

    // ---- the ranking lists and friend requests

    public void OpenRanking()
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null && rankRowsPanel != null)
            manager.ResetPanelScroll(rankRowsPanel);
        SetVisible(rankHeadPanel, true);
        SetVisible(rankRowsPanel, true);
        UpdateLocks();
        rankList = null;
        PlatformBridge bridge = Bridge != null ? Bridge() : null;
        if (bridge != null)
            bridge.RequestRankingList1();
    }

    public void OnRankingReceived(List<RankInfo> list)
    {
        rankList = list;
        if (list != null && rankRowsPanel != null && rankRowsPanel.scroll != null)
            rankRowsPanel.scroll.itemCount = Math.Max(0, list.Count - 1);
    }

    public void OpenPlayerList()
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null && playerRowsPanel != null)
            manager.ResetPanelScroll(playerRowsPanel);
        SetVisible(playerHeadPanel, true);
        SetVisible(playerRowsPanel, true);
        UpdateLocks();
        playerList = null;
        PlatformBridge bridge = Bridge != null ? Bridge() : null;
        if (bridge != null)
            bridge.RequestRankingList2();
    }

    // Players in states 0 and 1 are not listed.
    public void OnPlayerListReceived(List<RankInfo> list)
    {
        playerList = list;
        if (list == null)
            return;
        for (int i = list.Count - 1; i >= 0; i--)
            if (list[i] == null || list[i].state == 0 || list[i].state == 1)
                list.RemoveAt(i);
        if (playerRowsPanel != null && playerRowsPanel.scroll != null)
            playerRowsPanel.scroll.itemCount = list.Count;
    }

    public void OnFriendButton(RankInfo e)
    {
        if (e == null)
            return;
        if (e.state == 3 || e.state == 4)
        {
            GUIPopupQueue.Post(GUIPopup.NewRequest(null, FriendTag, ScreenTexts.Text(16, e.state == 3 ? 169 : 170), 1, 1, 0, 1.0f, -1));
            return;
        }
        if (e.state != 2)
            return;
        friendTarget = e;
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.SetUseGUILayout(true);
        SetVisible(friendPanel, true);
        SetVisible(playerHeadPanel, false);
        SetVisible(playerRowsPanel, false);
        UpdateLocks();
    }

    // Result 0 is a sent request: the player counts as asked.
    public void OnFriendRequestDone(int result)
    {
        if (result == 0 && friendTarget != null)
            friendTarget.state = 3;
        GUIPopupQueue.Post(GUIPopup.NewRequest(null, FriendTag, ScreenTexts.Text(16, result == 0 ? 167 : 168), 1, 1, 0, 1.0f, -1));
    }

    // ---- drawing

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        Rect r = widget.rect;
        if (panel.repeated && panel.scroll != null)
        {
            r.x += row * panel.scroll.stepX;
            r.y += row * panel.scroll.stepY;
        }
        GameDataManager data = GameDataManager.Instance;
        switch (panel.name)
        {
            case ResultPanelName:
            {
                GUIStyle style = GUIManager.Style3;
                Color saved = style != null ? style.normal.textColor : Color.black;
                if (style != null)
                    style.normal.textColor = Color.black;
                if (widget.name == PlayCountWidget)
                    PaintLabel(r, ScreenTexts.Text(15, PlaysCaption) + Number(data != null ? data.competitionPlays : 0) + PlayCountSuffix, style);
                else if (widget.name == ScoreWidget)
                    PaintLabel(r, ScreenTexts.Text(15, ScoreCaption) + Number(score), style);
                else if (widget.name == RewardWidget && rewardCard != null)
                    PaintLabel(r, ScreenTexts.Text(15, RewardCaption) + Number(rewardCard.gold), style);
                if (style != null)
                    style.normal.textColor = saved;
                return true;
            }
            case RewardPanelName:
            {
                List<StageRewardEntry> rewards = Rewards(Stage());
                if (row < 0 || row >= rewards.Count)
                    return true;
                switch (widget.name)
                {
                    case FloorWidget: PaintLabel(r, ScreenTexts.Format(ScreenTexts.Text(15, FloorFormat), Number(row + 1)), GUIManager.Style2); return true;
                    case IconWidget: PaintTexture(r, widget.Texture(0)); return true;
                    case AmountWidget: PaintLabel(r, ScreenTexts.Format(ScreenTexts.Text(15, AmountFormat), Number(rewards[row].minimum)), GUIManager.Style2); return true;
                }
                return false;
            }
            case MessagePanelName:
                if (widget.name == CaptionWidget)
                    BlackLabel(r, ScreenTexts.Text(15, 95));
                else if (widget.name == FieldWidget)
                    rankMessage = CleanName(EditField(r, rankMessage));
                return true;
            case LotteryPanelName:
                if (widget.name == GridWidget)
                    DrawGrid(r, widget);
                return true;
            case RankHeadPanelName:
                if (rankList != null && rankList.Count > 0 && rankList[0] != null)
                {
                    if (widget.name == IdWidget)
                        BlackLabel(r, rankList[0].playerId);
                    else if (widget.name == ValueWidget)
                        BlackLabel(r, rankList[0].score);
                }
                return true;
            case RankRowsPanelName:
                if (rankList != null && row + 1 < rankList.Count && rankList[row + 1] != null)
                    DrawRankRow(r, widget, rankList[row + 1], row);
                return true;
            case PlayerRowsPanelName:
                if (playerList != null && row >= 0 && row < playerList.Count && playerList[row] != null)
                    DrawPlayerRow(r, widget, playerList[row]);
                return true;
            case FriendPanelName:
                if (widget.name == FieldWidget)
                    friendMessage = EditField(r, friendMessage);
                return true;
        }
        return false;
    }

    // At most 20 characters, without those the filter matches.
    public string CleanName(string text)
    {
        if (text == null)
            return "";
        text = nameFilter.Replace(text, "");
        return text.Length > NameLength ? text.Substring(0, NameLength) : text;
    }

    void DrawGrid(Rect r, GUIWidget widget)
    {
        for (int i = 0; i < GridSize; i++)
        {
            for (int j = 0; j < GridSize; j++)
            {
                Rect cell = new Rect(r.x + CellStepX * j, r.y + CellStepY * i, r.width, r.height);
                int s = i + GridSize * j;
                if (slots[s] != null)
                {
                    PaintTexture(cell, widget.Texture(slots[s].picture));
                    if (revealed[s])
                        PaintTexture(cell, widget.Texture(RevealedPicture));
                    DrawPrizeWords(cell, widget.Texture(PlatePicture), slots[s]);
                }
                else
                {
                    PaintTexture(cell, widget.Texture(0));
                    if (picksDone < picksAllowed && PressButton(cell))
                        PickCard(s);
                }
            }
        }
    }

    // A turned card's prize: its name, and its amount below it, on a plate across the card's foot.
    void DrawPrizeWords(Rect cell, Texture2D plate, CardLotteryPrize prize)
    {
        Rect foot = new Rect(cell.x, cell.y + cell.height - PlateHeight, cell.width, PlateHeight);
        PaintTexture(foot, plate);
        float half = PlateHeight / 2;
        WhiteLabel(new Rect(foot.x, foot.y, foot.width, half), PrizeWords.Name(prize.kind, prize.id, prize.level, prize.amount));
        WhiteLabel(new Rect(foot.x, foot.y + half, foot.width, half), AmountPrefix + prize.amount.ToString(CultureInfo.InvariantCulture));
    }

    // A label in the GUI's label style, in white for this call.
    void WhiteLabel(Rect r, string text)
    {
        GUIStyle style = GUIManager.labelStyle;
        if (style == null)
        {
            PaintLabel(r, text, null);
            return;
        }
        Color saved = style.normal.textColor;
        style.normal.textColor = Color.white;
        PaintLabel(r, text, style);
        style.normal.textColor = saved;
    }

    void DrawMedal(Rect r, GUIWidget widget, int place)
    {
        if (place >= 1 && place <= 3)
        {
            PaintTexture(r, widget.Texture(place - 1));
            return;
        }
        Texture2D first = widget.Texture(0), badge = widget.Texture(3);
        if (badge == null)
            return;
        float x = r.x + (first != null ? first.width : 0) - badge.width, y = r.y + (first != null ? first.height : 0) - badge.height;
        PaintTexture(new Rect(x, y, badge.width, badge.height), badge);
    }

    void DrawRankRow(Rect r, GUIWidget widget, RankInfo e, int row)
    {
        switch (widget.name)
        {
            case MedalWidget: DrawMedal(r, widget, row < 3 ? row + 1 : 0); break;
            case NameWidget: PaintLabel(r, e.name, null); break;
            case IdWidget: BlackLabel(r, e.playerId); break;
            case ValueWidget: BlackLabel(r, e.score); break;
        }
    }

    void DrawPlayerRow(Rect r, GUIWidget widget, RankInfo e)
    {
        switch (widget.name)
        {
            case MedalWidget:
            {
                int place;
                DrawMedal(r, widget, int.TryParse(e.rank, NumberStyles.Integer, CultureInfo.InvariantCulture, out place) ? place : 0);
                break;
            }
            case NameWidget: PaintLabel(r, e.rank, null); break;
            case TitleWidget: BlackLabel(r, e.name); break;
            case ValueWidget: BlackLabel(r, e.score); break;
            case FriendWidget:
                if (e.state == 2 || e.state == 3)
                {
                    if (PressFriend(r, widget))
                        OnFriendButton(e);
                }
                else
                    PaintTexture(r, widget.Texture(1));
                break;
        }
    }

    static string Number(int value)
    {
        return value.ToString(CultureInfo.InvariantCulture);
    }

    void BlackLabel(Rect r, string text)
    {
        Color saved = GUI.color;
        GUI.color = Color.black;
        PaintLabel(r, text ?? "", null);
        GUI.color = saved;
    }

    protected virtual string EditField(Rect r, string text)
    {
        Color saved = GUI.color;
        GUI.color = Color.black;
        string edited = GUI.TextField(r, text ?? "", NameLength);
        GUI.color = saved;
        return edited;
    }

    protected virtual bool PressButton(Rect r)
    {
        return ScreenDrawing.InvisibleButton(r);
    }

    protected virtual bool PressFriend(Rect r, GUIWidget widget)
    {
        return ScreenDrawing.TwoStateButton(r, widget);
    }

    protected virtual void PaintTexture(Rect r, Texture picture)
    {
        ScreenDrawing.DrawTexture(r, picture);
    }

    protected virtual void PaintLabel(Rect r, string text, GUIStyle style)
    {
        ScreenDrawing.Label(r, text, style);
    }
}
