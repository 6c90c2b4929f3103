using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The weekly daily rewards: five tracks of seven days, one claim a day, always the next day of
// the track; tracks 2 to 4 need membership levels 1 to 3 and otherwise offer the membership mall.
// The lists, the claims and the week's roll-over belong to the game server or the game service.
public class GUIWeeklyBonusStateHandler : GUIListeningStateHandler, IPopupListener
{
    public const string PageName = "BonusPage";
    public const string TabPanelName = "BonusTabPanel";
    public const string MainPanelName = "BonusMainPanel";
    public const string NoticePanelName = "BonusNoticePanel";
    public static readonly string[] TabNames = { "RecordsTab1", "BonusTab1", "RecordsTab2", "RecordsTab3", "RecordsTab4" };
    public const string QuestsTab = "QuestsTab";
    public const string PeriodLabel = "BonusPeriodLabel";
    public const string DayLabels = "BonusDayLabels";
    public const float DayWordsHeight = 26f;
    public const string DayCells = "EntryIcon";
    public const string ProgressMarks = "BonusProgressMarks";
    public const string ClaimStamps = "BonusClaimStamps";
    public const string ClaimedMark = "BonusClaimedMark";
    public const string ClaimButtonPrefix = "BonusClaimButton";
    public const string CostLabel = "BonusCostLabel";
    public const string LockCover = "BonusLockCover";
    public const string BackButton = "AllyBackButton";
    public const string NoticeAnchor = "CellFrame";
    public const string NoticeTag = "TagBonusNotice";
    public const string LockedTag = "TagBonusLocked";
    public const string ErrorTag = "TagSearchError";
    public const string RewardTag = "TagClaimReward";
    public const string ShopCategory3 = "ShopCategory3";
    public const string DateFormat = "yyyy-MM-dd";
    public const string LineSeparator = "\n";
    public const string UnknownTabLog = "GUIWeeklyBonusStateHandler: no tab named ";
    public const string SharedCommandLog = "GUIWeeklyBonusStateHandler: track {0} goes through the command of track 2";
    public const int TrackCount = 5;
    public const int Days = 7;
    public const float CellStep = 126f;
    public const int Track1Cost = 15;

    public string periodCaption = "";
    public List<BonusReward> currentList;
    public List<BonusReward>[] trackLists;
    public GUIDrawUtil glyphFont;
    public GUINotice notice;
    public GUIPanel tabPanel;
    public GUIWidget lockWidget;
    public DateTime weekStart;
    public DateTime weekEnd;
    public int selectedDay;
    public int tab;
    public List<GameDayLoginGiftListData.Data>[] trackRows = new List<GameDayLoginGiftListData.Data>[TrackCount];
    bool subscribed;

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnInit()
    {
        trackLists = new List<BonusReward>[TrackCount];
        for (int t = 0; t < TrackCount; t++)
            trackLists[t] = new List<BonusReward>();
        currentList = trackLists[0];
        if (!GameAssets.UseServer)
        {
            GameService service = GameService.GetInstance();
            if (service != null)
            {
                service.CheckWeeklyResetA();
                service.CheckWeeklyResetB();
            }
        }
        glyphFont = GUIStatusPanel.FindGlyphFont(GUIPlayerInfoStateHandler.PercentFontName);
        tab = 0;
        for (int t = 0; t < TrackCount; t++)
            RequestTrackList(t);
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
        {
            lockWidget = manager.FindWidget(manager.FindPanel(MainPanelName), LockCover);
            tabPanel = manager.FindPanel(TabPanelName);
        }
    }

    public override void OnEnter(object arg)
    {
        Subscribe(true);
        GUIScreenArg named = arg as GUIScreenArg;
        if (named != null)
        {
            GUIManager manager = GUIManager.GetInstance();
            if (manager != null && tabPanel != null)
                manager.SelectWidget(tabPanel, named.name);
            int t = Array.IndexOf(TabNames, named.name);
            if (t >= 0)
                tab = t;
            else
                Debug.LogError(UnknownTabLog + named.name);
        }
        SetTab(tab);
    }

    protected override void Subscribe(bool on)
    {
        if (!GameAssets.UseServer || subscribed == on)
            return;
        GameMediator mediator = GameMediator.Instance;
        if (on)
        {
            if (mediator != null)
            {
                mediator.Relay42 += OnTrackList0;
                mediator.Relay44 += OnTrackList1;
                mediator.Relay46 += OnTrackList2;
                mediator.Relay43 += OnClaimResult;
                mediator.Relay45 += OnClaimResult;
                mediator.Relay47 += OnClaimResult;
            }
        }
        else
        {
            if (mediator != null)
            {
                mediator.Relay42 -= OnTrackList0;
                mediator.Relay44 -= OnTrackList1;
                mediator.Relay46 -= OnTrackList2;
                mediator.Relay43 -= OnClaimResult;
                mediator.Relay45 -= OnClaimResult;
                mediator.Relay47 -= OnClaimResult;
            }
        }
        subscribed = on;
    }

    // The server knows three tracks' commands; the later tracks send the third's.
    static void EnqueueTrack(int t, GameRequestCommand first, GameRequestCommand second, GameRequestCommand third)
    {
        GameMediator mediator = GameMediator.Instance;
        if (mediator == null)
            return;
        if (t > 2)
            Debug.Log(string.Format(CultureInfo.InvariantCulture, SharedCommandLog, t));
        mediator.EnqueueRequest(t == 0 ? first : t == 1 ? second : third);
    }

    public void RequestTrackList(int t)
    {
        if (GameAssets.UseServer)
        {
            EnqueueTrack(t, new LoadLoginGiftListACommand(), new LoadLoginGiftListBCommand(), new LoadLoginGiftListCCommand());
            return;
        }
        GameService service = GameService.GetInstance();
        LocalDataResponder responder = service != null ? service.GetLocalResponder() : null;
        if (responder == null)
            return;
        switch (t)
        {
            case 0: responder.LoadGiftList1(OnTrackList0); break;
            case 1: responder.LoadGiftList2(OnTrackList1); break;
            case 2: responder.LoadGiftList3(OnTrackList2); break;
            case 3: responder.LoadGiftList4(OnTrackList3); break;
            case 4: responder.LoadGiftList5(OnTrackList4); break;
        }
    }

    public void OnTrackList0(bool ok, GameDayLoginGiftListData reply) { OnTrackList(0, ok, reply); }
    public void OnTrackList1(bool ok, GameDayLoginGiftListData reply) { OnTrackList(1, ok, reply); }
    public void OnTrackList2(bool ok, GameDayLoginGiftListData reply) { OnTrackList(2, ok, reply); }
    public void OnTrackList3(bool ok, GameDayLoginGiftListData reply) { OnTrackList(3, ok, reply); }
    public void OnTrackList4(bool ok, GameDayLoginGiftListData reply) { OnTrackList(4, ok, reply); }

    // The reply's rows are kept too: the game service grants a claim from them.
    void OnTrackList(int t, bool ok, GameDayLoginGiftListData reply)
    {
        trackRows[t] = ok && reply != null ? reply.list : null;
        FillRewardList(ok, reply, trackLists[t]);
    }

    // A record whose table entry is missing is skipped, so the later days move up.
    public static void FillRewardList(bool ok, GameDayLoginGiftListData reply, List<BonusReward> list)
    {
        list.Clear();
        if (!ok || reply == null || reply.list == null)
            return;
        GameDataManager data = GameDataManager.Instance;
        foreach (GameDayLoginGiftListData.Data record in reply.list)
        {
            if (record == null)
                continue;
            BonusReward reward = new BonusReward { index = record.Day, amount = record.Count };
            int count = record.Count, level = record.Grade;
            switch (record.GrantKind)
            {
                case LocalServiceTexts.Counter1Word: reward.amountCurrency1 = count; break;
                case LocalServiceTexts.Counter3Word: reward.amountKindA = count; break;
                case LocalServiceTexts.Counter2Word: reward.amountCurrency2 = count; break;
                case LocalServiceTexts.Counter6Word: reward.amountExperience = count; break;
                case LocalServiceTexts.ItemWord:
                {
                    ItemDataTable entry = data != null && data.itemTables != null ? data.itemTables.LocateEntry(record.GrantId) : null;
                    if (!DataTableBase.IsPresent(entry))
                        continue;
                    reward.info = new ItemCharSupporterInfo();
                    reward.info.InitWithItem(InvItemData.CreateCopy(entry, count, level));
                    break;
                }
                case LocalServiceTexts.CharacterWord:
                {
                    DataTable entry = data != null && data.characterTables != null ? data.characterTables.LocateEntry(record.GrantId) : null;
                    if (!DataTableBase.IsPresent(entry))
                        continue;
                    reward.info = new ItemCharSupporterInfo();
                    reward.info.InitWithCharacter(CharAttrib.CreateSnapshot(entry, level));
                    break;
                }
                case LocalServiceTexts.SupporterWord:
                {
                    SupporterDataTable entry = data != null && data.supporterTables != null ? data.supporterTables.LocateEntry(record.GrantId) : null;
                    if (!DataTableBase.IsPresent(entry))
                        continue;
                    reward.info = new ItemCharSupporterInfo();
                    reward.info.supporter = SupporterAttrib.CreateSnapshot(entry, level);
                    reward.info.hasSupporter = true;
                    break;
                }
            }
            list.Add(reward);
        }
    }

    public static int Claimed(int t)
    {
        GameDataManager data = GameDataManager.Instance;
        return data != null && t >= 0 && t < data.giftWeeklyClaims.Length ? data.giftWeeklyClaims[t] : 0;
    }

    public static int Available(int t)
    {
        GameDataManager data = GameDataManager.Instance;
        return data != null && t >= 0 && t < data.giftAvailable.Length ? data.giftAvailable[t] : 0;
    }

    // The paid membership, as the result screens' membership store keeps it.
    public static int MembershipLevel()
    {
        IMembershipStore store = GUIStageResultStateHandler.Membership;
        return store != null ? store.MembershipLevel : 0;
    }

    public void SetTab(int t)
    {
        if (t >= 0 && t < TrackCount)
        {
            currentList = trackLists[t];
            selectedDay = Claimed(t) + Available(t);
        }
        GameDataManager data = GameDataManager.Instance;
        DateTime start;
        weekStart = data != null && !string.IsNullOrEmpty(data.giftAnchorA) && GiftAnchorText.TryRead(data.giftAnchorA, out start)
            ? start : DateTime.MinValue;
        weekEnd = weekStart.AddDays(6);
        periodCaption = GUIHomeStateHandler.FormatText(ScreenTexts.Text(15, 58),
            weekStart.ToString(DateFormat, CultureInfo.InvariantCulture), ScreenTexts.Text(15, 60 + (int)weekStart.DayOfWeek),
            weekEnd.ToString(DateFormat, CultureInfo.InvariantCulture), ScreenTexts.Text(15, 60 + (int)weekEnd.DayOfWeek));
        if (t >= 0 && t < TrackCount)
            tab = t;
        RefreshLock();
    }

    public void RefreshLock()
    {
        if (lockWidget != null)
            lockWidget.visible = tab >= 2 && MembershipLevel() < tab - 1;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (panel.name == TabPanelName)
        {
            int t = Array.IndexOf(TabNames, widget.name);
            if (t >= 0)
            {
                SetTab(t);
                return true;
            }
            if (widget.name == QuestsTab)
            {
                Switch(GetOrAddHandler<GUIAchievementStateHandler>(gameObject), null);
                return true;
            }
            return false;
        }
        if (panel.name != MainPanelName)
            return false;
        if (widget.name == BackButton)
        {
            Switch(GetOrAddHandler<GUIHomeStateHandler>(gameObject), null);
            return true;
        }
        if (widget.name.StartsWith(ClaimButtonPrefix, StringComparison.Ordinal) && ClaimButtonTrack(widget.name) >= 0)
        {
            Claim();
            return true;
        }
        if (widget.name == LockCover)
        {
            GUIShopShortcut.Open(ShopCategory3);
            return true;
        }
        return false;
    }

    static int ClaimButtonTrack(string name)
    {
        if (name.Length != ClaimButtonPrefix.Length + 1)
            return -1;
        int t = name[ClaimButtonPrefix.Length] - '0';
        return t >= 0 && t < TrackCount ? t : -1;
    }

    static void Switch(GUIStateHandler screen, object arg)
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (root != null && screen != null)
            root.SetChild(screen, arg);
    }

    public void Claim()
    {
        if (tab < 0 || tab >= TrackCount)
            return;
        int needed = tab >= 2 ? tab - 1 : 0;
        if (MembershipLevel() < needed)
        {
            GUIPopupQueue.Post(GUIPopup.NewRequest(this, LockedTag, GUIHomeStateHandler.FormatText(ScreenTexts.Text(16, 158), needed), 1, 1, 2, 1.0f, -1));
            return;
        }
        if (selectedDay == Claimed(tab) + 1 && Available(tab) > 0)
        {
            ClaimTrack(tab);
            return;
        }
        string text = needed == 0 ? ScreenTexts.Text(16, 157) : GUIHomeStateHandler.FormatText(ScreenTexts.Text(16, 159), needed);
        GUIPopupQueue.Post(GUIPopup.NewRequest(null, NoticeTag, text, 1, 1, 0, 1.0f, -1));
    }

    // Track 1 asks for 15 of the second currency; the screen itself spends nothing.
    public void ClaimTrack(int t)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            return;
        if (t == 1 && data.currency2 < Track1Cost)
        {
            GUIManager manager = GUIManager.GetInstance();
            if (manager != null)
                manager.ShowCurrency2Shortfall();
            return;
        }
        int day = Claimed(t) + 1;
        if (GameAssets.UseServer)
        {
            EnqueueTrack(t, new ClaimLoginGiftACommand { index = day }, new ClaimLoginGiftBCommand { index = day }, new ClaimLoginGiftCCommand { index = day });
            return;
        }
        GameService service = GameService.GetInstance();
        if (service == null)
            return;
        List<GameDayLoginGiftListData.Data> rows = trackRows[t];
        switch (t)
        {
            case 0: service.ClaimGiftSlot0(day, rows, OnClaimResult); break;
            case 1: service.ClaimGiftSlot1(day, rows, OnClaimResult); break;
            case 2: service.ClaimGiftSlot2(day, rows, OnClaimResult); break;
            case 3: service.ClaimGiftSlot3(day, rows, OnClaimResult); break;
            case 4: service.ClaimGiftSlot4(day, rows, OnClaimResult); break;
        }
    }

    public void OnClaimResult(bool ok, string code, GameDayLoginGiftData reply)
    {
        if (ok)
        {
            ShowClaimReward(ok, reply);
            return;
        }
        int text = code == ServerErrorCodes.CodeE ? 119 : code == ServerErrorCodes.CodeF ? 61 : 108;
        GUIPopupQueue.Post(GUIPopup.NewRequest(null, ErrorTag, ScreenTexts.Text(16, text), 2, 0, 0, 1.0f, -1));
    }

    public static string RewardName(BonusReward reward)
    {
        if (reward.info != null)
            return reward.info.GetKindText(ScreenTexts.CurrentTable());
        if (reward.amountCurrency1 > 0)
            return ScreenTexts.Text(0, 8);
        if (reward.amountKindA > 0)
            return ScreenTexts.Text(0, 4);
        if (reward.amountExperience > 0)
            return ScreenTexts.Text(0, 7);
        if (reward.amountCurrency2 > 0)
            return ScreenTexts.Text(0, 9);
        return "";
    }

    public void ShowClaimReward(bool ok, GameDayLoginGiftData reply)
    {
        if (!ok || reply == null || reply.data == null)
            return;
        int n = reply.data.Day;
        string head = ScreenTexts.Text(16, tab == 1 ? 118 : 109);
        if (currentList == null || n < 1 || currentList.Count < n)
        {
            GUIPopupQueue.Post(GUIPopup.NewRequest(null, RewardTag, head, 1, 1, 0, 1.0f, -1));
            return;
        }
        BonusReward reward = currentList[n - 1];
        string name = RewardName(reward);
        GUIPopupQueue.Post(GUIPopup.NewRequest(null, RewardTag, head + LineSeparator + GUIHomeStateHandler.FormatText(ScreenTexts.Text(16, 51), name, reward.amount),
                                 1, 1, 0, 1.0f, -1));
    }

    public bool OnPopupButton(string tag, int button)
    {
        if (button == 1 && tag == GUIMenuRootStateHandler.ShopCategory2)
            GUIShopShortcut.Open(GUIMenuRootStateHandler.ShopCategory2);
        else if (button == 1 && tag == LockedTag)
            GUIShopShortcut.Open(ShopCategory3);
        return true;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (panel.name == NoticePanelName)
        {
            if (widget.name == NoticeAnchor && tab == 1 && notice != null)
                notice.Draw(widget.rect, widget.Texture(1));
            return true;
        }
        if (panel.name != MainPanelName)
            return false;
        Rect r = widget.rect;
        int claimed = Claimed(tab), open = claimed + Available(tab);
        switch (widget.name)
        {
            case PeriodLabel:
                PaintLabel(r, periodCaption, GUIManager.Style4, true);
                return true;
            case DayLabels:
                for (int d = 1; d <= Days; d++)
                    PaintLabel(Cell(r, d), GUIHomeStateHandler.FormatText(ScreenTexts.Text(15, 59), d), GUIManager.Style4, false);
                return true;
            case DayCells:
                for (int d = 1; d <= Days; d++)
                    DrawDay(widget, Cell(r, d), d);
                return true;
            case ProgressMarks:
                for (int d = 1; d < Days && d < open; d++)
                    PaintTexture(Cell(r, d), widget.Texture(1));
                return true;
            case ClaimStamps:
                for (int d = 1; d <= Days && claimed >= d; d++)
                    PaintTexture(Cell(r, d), widget.Texture(1));
                return true;
            case ClaimedMark:
                if (selectedDay < claimed)
                    PaintTexture(r, widget.Texture(0));
                return true;
            case CostLabel:
                if (tab == 1)
                {
                    PaintTexture(r, widget.Texture(1));
                    Texture2D coin = widget.Texture(2);
                    float w = coin != null ? coin.width : 0f, h = coin != null ? coin.height : 0f;
                    PaintTexture(new Rect(r.x + 40, r.y + 25, w, h), coin);
                    PaintLabel(new Rect(r.x + 120, r.y + 25, w, h), Track1Cost.ToString(CultureInfo.InvariantCulture), GUIManager.Style4, false);
                }
                return true;
        }
        int button = widget.name.StartsWith(ClaimButtonPrefix, StringComparison.Ordinal) ? ClaimButtonTrack(widget.name) : -1;
        if (button >= 0)
        {
            if (button == tab && (selectedDay == Claimed(button) || selectedDay == Claimed(button) + 1))
                PaintButton(panel, row, widget);
            return true;
        }
        return false;
    }

    static Rect Cell(Rect r, int d)
    {
        return new Rect(r.x + CellStep * (d - 1), r.y, r.width, r.height);
    }

    void DrawDay(GUIWidget widget, Rect cell, int d)
    {
        // The lock cover drawn over the days takes their touches: the day under it would take
        // them first.
        if ((lockWidget == null || !lockWidget.visible) && PressButton(cell))
        {
            BonusReward shown = currentList != null && d - 1 < currentList.Count ? currentList[d - 1] : null;
            if (selectedDay == d && shown != null && shown.info != null)
                ShowDetail(shown.info);
            else
                selectedDay = d;
        }
        PaintTexture(cell, widget.Texture(selectedDay == d ? 1 : 0));
        if (currentList == null || currentList.Count < d)
            return;
        BonusReward reward = currentList[d - 1];
        BeginGroup(cell);
        float w = cell.width, h = cell.height;
        if (reward.info != null)
        {
            PaintTexture(new Rect(6, 0, 92, 94), reward.info.GetTableEntry());
            if (reward.info.IsStackable())
            {
                int n = reward.info.GetLevel();
                float x = (w - (19 * n + 19)) / 2 - 6;
                for (int i = 0; i <= n; i++)
                    PaintTexture(new Rect(x + 19 * i, 65, 27, 24), widget.Texture(4));
            }
        }
        else
        {
            Texture2D picture = reward.amountCurrency1 >= 1 ? widget.Texture(3)
                : reward.amountCurrency2 > 0 ? widget.Texture(2)
                : reward.amountExperience > 0 ? widget.Texture(5) : null;
            if (picture != null)
                PaintTexture(new Rect((w - picture.width) / 2, (h - picture.height) / 2 - 10, picture.width, picture.height), picture);
        }
        // The amount in the track's digits; without them, the reward's amount and name in words, black
        // on the light ground of the selected day.
        if (glyphFont != null)
        {
            if (reward.amount > 1)
                PaintGlyphs(new Rect(0, 65, w, 26), reward.amount.ToString(CultureInfo.InvariantCulture));
        }
        else
            PaintLabel(new Rect(0, h - DayWordsHeight, w, DayWordsHeight), GUIShangChengStateHandler.PriceWords(reward.amount, RewardName(reward)),
                       GUIManager.Style4, selectedDay == d);
        EndGroup();
    }

    protected virtual bool PressButton(Rect r)
    {
        return ScreenDrawing.InvisibleButton(r);
    }

    protected virtual void ShowDetail(ItemCharSupporterInfo info)
    {
        GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
        if (detail != null)
            detail.Show(info);
    }

    protected virtual void PaintButton(GUIPanel panel, int row, GUIWidget widget)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.DrawButtonWidget(panel, row, widget);
    }

    protected virtual void BeginGroup(Rect r) { GUI.BeginGroup(r); }
    protected virtual void EndGroup() { GUI.EndGroup(); }

    protected virtual void PaintTexture(Rect r, Texture picture)
    {
        ScreenDrawing.DrawTexture(r, picture);
    }

    protected virtual void PaintGlyphs(Rect r, string text)
    {
        if (glyphFont != null)
            glyphFont.DrawText(r, text, 1.0f, 1.0f, 4);
    }

    // In black for this call only when asked.
    protected virtual void PaintLabel(Rect r, string text, GUIStyle style, bool black)
    {
        if (style == null || !black)
        {
            ScreenDrawing.Label(r, text, style);
            return;
        }
        ScreenDrawing.Label(r, text, style, Color.black);
    }
}
