using System;
using System.Globalization;
using VornaEngine;

// The main page of the main menu: the player's numbers and tier, the buttons to the other menu
// screens and two web pages, the quick start of the last stage and the away rewards' message.
public class GUIHomeStateHandler : GUIStateHandler, IPopupListener
{
    public const string ScreenName = "Home";
    public const string MainGroupName = "HomeMain";
    public const string SideGroupName = "HomeSide";
    public const string StagesWidgetName = "Stages";
    public const string TeamWidgetName = "Team";
    public const string UpgradeWidgetName = "Upgrade";
    public const string ShopWidgetName = "Shop";
    public const string FirstWebWidgetName = "Web1";
    public const string SecondWebWidgetName = "Web2";
    public const string OptionsWidgetName = "Options";
    public const string CounterWidgetName = "Counter";
    public const string SupportersWidgetName = "Supporters";
    public const string SlotsWidgetName = "Slots";
    public const string TierWidgetName = "Tier";
    public const string NoTierWidgetName = "NoTier";
    public static readonly string[] EventWidgetNames = { "Event1", "Event2", "Event3" };
    public const string PulseWidgetName = "Pulse";
    public const string QuickStartWidgetName = "QuickStart";
    public const string RankingWidgetName = "Ranking";
    public const string NoticesWidgetName = "Notices";
    public const string LastWidgetName = "Last";
    public const string UpgradeKey = "HomeUpgrade";
    public const string ShopKey = GUIMenuRootStateHandler.ShopCategory1;
    public const string FirstTimeKey = "HomeFirstTime";
    public const string TierKey = "HomeTier";
    public const string AwayTag = "HomeAway";
    public const string LimitTag = "HomePlayLimit";
    public const string TierTag = "HomeTier";
    public const string FirstWebAddress = "https://www.example.com/news";
    public const string SecondWebAddress = "https://www.example.com/help";
    public const string WebTag = "HomeWeb";
    public const string QuickTag = "HomeQuick";
    public const int NewsTextIndex = 180, HelpTextIndex = 181;
    // Stages a player may start in one day.
    public const int PlayLimit = 5;

    // The next switch to the event screen is the first of the run.
    public static bool firstShow = true;

    public GUIStateHandler cardHelper;
    public AnimationCurve pulseCurve;
    public GUIPanel mainGroup, sideGroup;
    public GUIWidget tierWidget, noTierWidget;
    public int slotSupporters, slotCount;
    // The screens the buttons open; the menu scene sets them.
    public GUIStateHandler stagesScreen, teamScreen, upgradeScreen, shopScreen, eventScreen, rankingScreen, noticeScreen, tierScreen;

    public override string GetPageName()
    {
        return ScreenName;
    }

    public override void OnInit()
    {
        cardHelper = CardScreenLookup.Find(gameObject);
        GameDataManager data = GameDataManager.Instance;
        if (data != null && data.awayRewards[2] > 0)
        {
            int[] r = data.awayRewards;
            // Kept for the next visit when there is no queue to take the message.
            if (Post(AwayTag, FormatText(GameRoot.GetText(16, 150), r[0], r[1], r[2])))
                r[0] = r[1] = r[2] = 0;
        }
        pulseCurve = new AnimationCurve(new Keyframe(0.0f, 0.3f), new Keyframe(0.5f, 1.0f), new Keyframe(1.5f, 0.3f),
                                        new Keyframe(2.0f, 1.0f), new Keyframe(2.5f, 0.3f));
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null)
            return;
        mainGroup = manager.FindPanel(MainGroupName);
        sideGroup = manager.FindPanel(SideGroupName);
        tierWidget = manager.FindWidget(mainGroup, TierWidgetName);
        noTierWidget = manager.FindWidget(mainGroup, NoTierWidgetName);
        if (noTierWidget != null)
            noTierWidget.visible = false;
    }

    public override void OnEnter(object arg)
    {
        if (cardHelper != null)
            cardHelper.OnEnter(arg);
        GameDataManager data = GameDataManager.Instance;
        if (data != null)
            data.CollectSupportersForSlots(out slotSupporters, out slotCount);
        int tier = data != null ? data.tier : 0;
        if (tierWidget != null)
            tierWidget.visible = tier > 0;
        if (noTierWidget != null)
            noTierWidget.visible = tier == 0;
        // Offline the local service brings the quest badge up to date.
        if (!GameAssets.OnlineMode && data != null)
            GameService.GetInstance().RefreshQuestFlag();
    }

    static void Switch(GUIStateHandler screen, string key)
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (root == null)
            return;
        root.SetChild(screen, key != null ? new ScreenKeyParam { key = key } : null);
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (panel == mainGroup)
            return MainClicked(widget.name);
        if (panel == sideGroup)
            return SideClicked(widget.name);
        return false;
    }

    bool MainClicked(string name)
    {
        switch (name)
        {
            case StagesWidgetName:
                Switch(stagesScreen, null);
                return true;
            case TeamWidgetName:
                Switch(teamScreen, null);
                return true;
            case UpgradeWidgetName:
                Switch(upgradeScreen, UpgradeKey);
                return true;
            case ShopWidgetName:
                Switch(shopScreen, ShopKey);
                return true;
            case FirstWebWidgetName:
                OpenWebPage(FirstWebAddress, NewsTextIndex);
                return true;
            case SecondWebWidgetName:
                OpenWebPage(SecondWebAddress, HelpTextIndex);
                return true;
            case OptionsWidgetName:
                GUIOptionsStateHandler options = GUIOptionsStateHandler.GetInstance();
                if (options != null)
                    options.Open(0);
                return true;
            default:
                return false;
        }
    }

    // The page goes to the desktop's browser; the pop-up names it, for a desktop that has none.
    void OpenWebPage(string address, int textIndex)
    {
        Application.OpenURL(address);
        string text = string.Format(CultureInfo.InvariantCulture, GameRoot.GetText(15, textIndex), address);
        GUIPopupQueue.Post(GUIPopup.NewRequest(null, WebTag, text, 1, 1, 0, 1.0f, -1));
    }

    bool SideClicked(string name)
    {
        if (Array.IndexOf(EventWidgetNames, name) >= 0)
        {
            string key = null;
            if (firstShow)
            {
                key = FirstTimeKey;
                firstShow = false;
            }
            Switch(eventScreen, key);
            return true;
        }
        switch (name)
        {
            case QuickStartWidgetName:
                QuickStart();
                return true;
            case RankingWidgetName:
                Switch(rankingScreen, null);
                return true;
            case NoticesWidgetName:
                Switch(noticeScreen, null);
                return true;
            case LastWidgetName:
                StartLast();
                return true;
            default:
                return false;
        }
    }

    static void QuickStart()
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            return;
        if (data.dailyCount >= PlayLimit)
        {
            TimeSpan left = PlayerClock.Today.AddDays(1) - PlayerClock.Now;
            if (left < TimeSpan.Zero)
                left = TimeSpan.Zero;
            Post(LimitTag, FormatText(GameRoot.GetText(16, 28), left.Days, left.Hours, left.Minutes, left.Seconds));
            return;
        }
        // Quick play plays the normal mode's chapters: the last of their stages started in this
        // session (an army battle or the competition started since is passed over); in a new
        // session the save's last one played, else the first to play.
        StageDataTable stage = data.stageTables != null ? data.stageTables.LocateEntry(GUIStageSelectStateHandler.lastNormalStageId) : null;
        if (!GUIStageSelectStateHandler.IsNormalStage(stage))
            stage = data.FindLastPlayedStage(GUIStageSelectStateHandler.NormalMode, false);
        if (!GUIStageSelectStateHandler.IsNormalStage(stage))
            stage = data.stageTables != null ? FirstStage(data.stageTables.GetEntryArray()) : null;
        if (stage != null)
            GUIStageSelectStateHandler.StartStage(stage);
        else
            Post(QuickTag, GameRoot.GetText(16, 10));
    }

    static StageDataTable FirstStage(StageDataTable[] entries)
    {
        if (entries == null)
            return null;
        foreach (StageDataTable e in entries)
            if (GUIStageSelectStateHandler.IsNormalStage(e) && e.requiredStage == 0)
                return e;
        return null;
    }

    // The stage linked to the latest one played when it is open, else the latest one.
    public static void StartLast()
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            return;
        StageDataTable first = data.FindLastPlayedStage(0, false);
        StageDataTable next = first != null ? data.FindNextStage(first) : null;
        StageDataTable stage = next != null ? next : first;
        if (stage != null)
            GUIStageSelectStateHandler.StartStage(stage);
    }

    // A text authored with fewer or other placeholders shows as it stands.
    public static string FormatText(string text, params object[] values)
    {
        try
        {
            return string.Format(text, values);
        }
        catch (FormatException)
        {
            return text;
        }
    }

    static bool Post(string tag, string text)
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue == null)
            return false;
        queue.Push(GUIPopup.NewRequest(null, tag, text, 1, 1, 0, 1.0f, -1));
        return true;
    }

    public bool OnPopupButton(string tag, int button)
    {
        if (tag == TierTag && button == 1)
            Switch(tierScreen, tag);
        return true;
    }

    // The pulse's alpha: the curve over two seconds, a value above 1 taken less 1.
    public float PulseAlpha(float time)
    {
        float a = pulseCurve.Evaluate(time % 2.0f);
        return a > 1.0f ? a - 1.0f : a;
    }

    // Whole days from today to the tier's expiry day; 0 without a valid day.
    public static int TierDaysLeft(GameDataManager data)
    {
        if (data.tierExpiryYear < 1 || data.tierExpiryMonth < 1 || data.tierExpiryMonth > 12 || data.tierExpiryDay < 1
            || data.tierExpiryDay > DateTime.DaysInMonth(Math.Min(data.tierExpiryYear, 9999), data.tierExpiryMonth))
            return 0;
        DateTime expiry = new DateTime(Math.Min(data.tierExpiryYear, 9999), data.tierExpiryMonth, data.tierExpiryDay);
        return (int)(expiry - PlayerClock.Today).TotalDays;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null || panel == null || widget == null)
            return false;
        if (panel == mainGroup)
        {
            switch (widget.name)
            {
                case CounterWidgetName:
                    GUI.Label(widget.rect, data.GetCurrency(CurrencyKind.Stored).ToString(), GUIManager.valueStyle);
                    return true;
                case SupportersWidgetName:
                    GUI.Label(widget.rect, slotSupporters.ToString(), GUIManager.valueStyle);
                    return true;
                case SlotsWidgetName:
                    GUI.Label(widget.rect, slotCount.ToString(), GUIManager.valueStyle);
                    return true;
                case TierWidgetName:
                    DrawTier(data, widget);
                    return true;
            }
            return false;
        }
        if (panel != sideGroup)
            return false;
        if (widget.name == PulseWidgetName)
        {
            Color saved = GUI.color;
            GUI.color = new Color(1f, 1f, 1f, PulseAlpha(Time.time));
            if (widget.Texture(0) != null)
                GUI.DrawTexture(widget.rect, widget.Texture(0));
            GUI.color = saved;
            return true;
        }
        if (Array.IndexOf(EventWidgetNames, widget.name) >= 0)
        {
            GUIManager manager = GUIManager.GetInstance();
            if (manager != null && manager.DrawInvisibleButton(widget.rect))
                OnWidgetClicked(panel, row, widget);
            return true;
        }
        return false;
    }

    void DrawTier(GameDataManager data, GUIWidget widget)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null)
            return;
        manager.buttonStyle.normal.background = widget.Texture(0);
        manager.buttonStyle.active.background = widget.Texture(0);
        if (GUI.Button(widget.rect, "", manager.buttonStyle))
        {
            manager.PlayClickSound();
            Switch(tierScreen, TierKey);
        }
        Rect r = widget.rect;
        GUI.Label(new Rect(r.x + 65.0f, r.y - 10.0f, r.width, r.height), TierDaysLeft(data).ToString(), GUIManager.valueStyle);
    }
}
