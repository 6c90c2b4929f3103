using System;
using VornaEngine;

// The player's profile and records in two tabs, with the timed gift and the tier-up. Offline the
// game data applies both at once and is saved.
public class GUIPlayerRecordStateHandler : GUIStatusPanel
{
    public const string PageName = "RecordPage";
    public const string ProfilePanelName = "RecordProfilePanel";
    public const string StatsPanelName = "RecordStatsPanel";
    public const string FooterPanelName = "RecordFooterPanel";
    public const string ProfileTab = "RecordTab0";
    public const string StatsTab = "RecordTab1";
    public const string BackButton = "AllyBackButton";
    public const string SpareTab = "SpareTab";
    public const string GiftButton = "RecordGiftButton";
    public const string TierUpButton = "RecordTierUpButton";
    public const string GiftTag = "TagRecordGift";
    public const string TierTag = "TagRecordTier";
    public const string NoValueText = "--";
    public const string CountSeparator = "/";
    public const string LineSeparator = "\n";
    public const int TypeCount = 5;
    public const int GiftsPerCycle = 3;

    // Hours, minutes, seconds; the gift line: amount, gifts claimed, gifts per cycle, then the
    // wait's hours, minutes, seconds. The scene may give its own.
    public string timeFormat = "{0:00}:{1:00}:{2:00}";
    public string giftFormat = "{0} ({1}/{2})  {3:00}:{4:00}:{5:00}";
    public GUIPanel profilePanel;
    public GUIPanel statsPanel;
    public int[] characterCounts;
    public int[] supporterCounts;
    public GUIStateHandler returnScreen;
    public int teamTotal1, teamTotal2;
    public int teamPower;
    public int tab;

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnInit()
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
        {
            profilePanel = manager.FindPanel(ProfilePanelName);
            statsPanel = manager.FindPanel(StatsPanelName);
            GUIWidget spare = manager.FindWidget(manager.FindPanel(FooterPanelName), SpareTab);
            if (spare != null)
                spare.visible = false;
        }
        characterCounts = new int[TypeCount];
        supporterCounts = new int[TypeCount];
        tab = 0;
    }

    public override void OnEnter(object arg)
    {
        ReturnScreenArg back = arg as ReturnScreenArg;
        returnScreen = back != null ? back.screen : null;
        CountCollection();
        GameDataManager data = GameDataManager.Instance;
        if (data != null)
        {
            data.BuildTeamTotals(out teamTotal1, out teamTotal2);
            data.BuildTeam(out teamPower);
        }
        ShowTab(tab);
    }

    void ShowTab(int shown)
    {
        tab = shown;
        if (profilePanel != null)
            profilePanel.visible = shown == 0;
        if (statsPanel != null)
            statsPanel.visible = shown == 1;
    }

    public void CountCollection()
    {
        if (characterCounts == null || supporterCounts == null)
        {
            characterCounts = new int[TypeCount];
            supporterCounts = new int[TypeCount];
        }
        Array.Clear(characterCounts, 0, characterCounts.Length);
        Array.Clear(supporterCounts, 0, supporterCounts.Length);
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            return;
        foreach (CharAttrib c in data.characters)
            if (c != null && DataTableBase.IsPresent(c.record))
                Count(characterCounts, c.record.kind);
        foreach (SupporterAttrib s in data.supporters)
            if (s != null)
                Count(supporterCounts, s.GetKind());
    }

    // A type outside the five shown is not counted.
    static void Count(int[] counts, int type)
    {
        if (type >= 0 && type < counts.Length)
            counts[type]++;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (widget == null)
            return false;
        GameDataManager data = GameDataManager.Instance;
        switch (widget.name)
        {
            case ProfileTab:
                ShowTab(0);
                return false;
            case StatsTab:
                ShowTab(1);
                return true;
            case BackButton:
                GoBack();
                return true;
            case SpareTab:
                return true;
            case GiftButton:
                if (data != null)
                    ClaimGift(data);
                return true;
            case TierUpButton:
                if (data != null)
                    RaiseTier(data);
                return true;
        }
        return false;
    }

    void GoBack()
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (root == null)
            return;
        GUIStateHandler target = returnScreen != null ? returnScreen : GetOrAddHandler<GUIHomeStateHandler>(gameObject);
        if (target != null)
            root.SetChild(target, null);
    }

    void ClaimGift(GameDataManager data)
    {
        switch (data.CanCollect())
        {
            case -1:
                Toast(GiftTag, ScreenTexts.Text(16, 36));
                return;
            case -2:
                Toast(GiftTag, ScreenTexts.Text(16, 37));
                return;
            case 1:
                if (GameAssets.UseServer)
                {
                    Debug.Log(ServerUnsupported);
                    return;
                }
                if (data.Collect())
                {
                    OnGiftResult(true);
                    data.Save();
                }
                return;
        }
    }

    void RaiseTier(GameDataManager data)
    {
        switch (data.CanUpgradeStore())
        {
            case -1:
                Toast(TierTag, ScreenTexts.Text(16, 41));
                return;
            case -2:
                Toast(TierTag, ScreenTexts.Text(16, 42));
                return;
            case 1:
                if (GameAssets.UseServer)
                {
                    Debug.Log(ServerUnsupported);
                    return;
                }
                if (data.UpgradeStore())
                {
                    OnTierUpResult(true);
                    data.Save();
                }
                return;
        }
    }

    public const string ServerUnsupported = "The game server has no request for this action.";

    public void OnGiftResult(bool ok)
    {
        GameDataManager data = GameDataManager.Instance;
        if (ok && data != null)
            Notice(GiftTag, GUIHomeStateHandler.FormatText(ScreenTexts.Text(16, 35), data.GetCollectAmount()));
        else
            Toast(GiftTag, ScreenTexts.Text(16, 36));
    }

    public void OnTierUpResult(bool ok)
    {
        GameDataManager data = GameDataManager.Instance;
        if (!ok || data == null)
            return;
        int tier = data.storeLevel;
        AttribBonusData[] before = GameDataManager.CreateStoreBonuses(tier - 1);
        AttribBonusData[] after = GameDataManager.CreateStoreBonuses(tier);
        string text = GUIHomeStateHandler.FormatText(ScreenTexts.Text(16, 38), ScreenTexts.Text(13, tier), data.GetCollectAmount())
            + LineSeparator + GUIHomeStateHandler.FormatText(ScreenTexts.Text(16, 39), Benefit(before, 0), Benefit(after, 0))
            + LineSeparator + GUIHomeStateHandler.FormatText(ScreenTexts.Text(16, 40), Benefit(before, 1), Benefit(after, 1));
        Notice(TierTag, text);
    }

    static int Benefit(AttribBonusData[] benefits, int index)
    {
        return benefits != null && index < benefits.Length && benefits[index] != null ? benefits[index].amount : 0;
    }

    // Self-closing after a second, in front of the queue, without buttons.
    static void Toast(string tag, string text)
    {
        GUIPopupQueue.Post(GUIPopup.NewRequest(null, tag, text, 0x42, 0, 0, 1.0f, -1));
    }

    static void Notice(string tag, string text)
    {
        GUIPopupQueue.Post(GUIPopup.NewRequest(null, tag, text, 0x41, 1, 0, 1.0f, -1));
    }

    // The entry of the tier in the points table, or its last one past the table.
    public static int TierNeed(GameDataManager data)
    {
        int[] table = GameDataManager.StoreCapacityTable;
        int tier = data.storeLevel;
        return tier >= 0 && tier < table.Length ? table[tier] : table[table.Length - 1];
    }

    // The record list's entry, 0 where the list is shorter.
    public static int RecordValue(GameDataManager data, int index)
    {
        return data.statistics != null && index < data.statistics.Count ? data.statistics[index] : 0;
    }

    public static string Ratio(int part, int whole)
    {
        return whole < 1 ? NoValueText : Number((int)((long)part * 100 / whole));
    }

    static string Pair(int a, int b)
    {
        return Number(a) + CountSeparator + Number(b);
    }

    string Time(TimeSpan span)
    {
        return GUIHomeStateHandler.FormatText(timeFormat, (int)span.TotalHours, span.Minutes, span.Seconds);
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null || widget == null)
            return false;
        GUIStyle style = GUIManager.Style1;
        string text = ProfileText(data, widget.name);
        if (text == null)
        {
            text = TimerText(data, widget.name) ?? StatsText(data, widget.name);
            if (text == null)
                return false;
            if (IsListStyled(widget.name))
                style = GUIManager.Style4;
        }
        PaintLabel(widget.rect, text, style);
        return true;
    }

    static bool IsListStyled(string name)
    {
        return name.StartsWith("RecordTimer", StringComparison.Ordinal) || TypeOf(name, "RecordCharCount") >= 0
            || TypeOf(name, "RecordSupCount") >= 0;
    }

    string ProfileText(GameDataManager data, string name)
    {
        int level = Level(data);
        switch (name)
        {
            case "RecordName": return data.profileText;
            case "EntryLevel": return Number(level);
            case "Counter1Label": return Number(data.currency1);
            case "RecordTitle": return ScreenTexts.Text(6, data.savedNumber2);
            case "RecordExperience": return Pair(data.experience, Need(level));
            case "RecordCounter2": return Number(data.currency2);
            case "RecordCounter4": return Pair(data.pointsA, 2 * level + 48);
            case "RecordCounter5": return Pair(data.pointsB, level / 5 + 3);
            case "EntryTitle": return ScreenTexts.Text(13, data.storeLevel);
            case "RecordTierPoints": return Pair(data.storedCurrency, TierNeed(data));
            case "RecordTierNeed": return Number(TierNeed(data) - data.storedCurrency);
            case "RecordBenefit0":
            case "RecordBenefit1":
            {
                AttribBonusData[] benefits = GameDataManager.CreateStoreBonuses(data.storeLevel);
                return benefits == null ? NoValueText : Number(Benefit(benefits, name == "RecordBenefit0" ? 0 : 1));
            }
            case "RecordGiftStatus":
            {
                TimeSpan wait = data.CanCollect() == 1 ? TimeSpan.Zero : data.TimeUntilCollect();
                return GUIHomeStateHandler.FormatText(giftFormat, data.GetCollectAmount(), data.GetCollectCount(), GiftsPerCycle,
                                                      (int)wait.TotalHours, wait.Minutes, wait.Seconds);
            }
        }
        return null;
    }

    string TimerText(GameDataManager data, string name)
    {
        switch (name)
        {
            case "RecordTimer1": return Time(data.TimeUntilNextPointA());
            case "RecordTimer2": return Time(data.TimeUntilPointsAFull());
            case "RecordTimer3": return Time(data.TimeUntilNextPointB());
            case "RecordTimer4": return Time(data.TimeUntilPointsBFull());
        }
        return null;
    }

    static readonly string[] CountWidgets = { "RecordCount0", "RecordCount4", "RecordCount2", "RecordCount6", "RecordCount3", "RecordCount7" };

    string StatsText(GameDataManager data, string name)
    {
        int type = TypeOf(name, "RecordCharCount");
        if (type >= 0 && characterCounts != null)
            return Number(characterCounts[type]);
        type = TypeOf(name, "RecordSupCount");
        if (type >= 0 && supporterCounts != null)
            return Number(supporterCounts[type]);
        switch (name)
        {
            case "RecordTeamPower": return Number(data.teamPower);
            case "RecordTeamTotal1": return Number(teamTotal1);
            case "RecordTeamTotal2": return Number(teamTotal2);
            case "RecordRatio1": return Ratio(RecordValue(data, 1), RecordValue(data, 0));
            case "RecordRatio5": return Ratio(RecordValue(data, 5), RecordValue(data, 4));
        }
        if (Array.IndexOf(CountWidgets, name) >= 0)
            return Number(RecordValue(data, name[name.Length - 1] - '0'));
        return null;
    }

    static int TypeOf(string name, string prefix)
    {
        if (name.Length != prefix.Length + 1 || !name.StartsWith(prefix, StringComparison.Ordinal))
            return -1;
        int type = name[prefix.Length] - '0';
        return type >= 0 && type < TypeCount ? type : -1;
    }
}
