using System;
using System.Globalization;
using System.Collections.Generic;
using VornaEngine;

// The stages of one area with their weekly clear limit, and the quick clear: a stage cleared at
// once for its cost, its reward shown; the area's counters can be reset when their time is over.
public class GUIStageListStateHandler : GUIStateHandler, IPopupListener
{
    public const string ScreenName = "StageList";
    public static readonly string[] TabGroupNames = { "StageListTabs", "StageListRows", "StageListInfo", "StageListAreas" };
    public const string OtherTabGroupName = "StageListOther";
    public const string FirstTabWidgetName = "Tab1";
    public const string SecondTabWidgetName = "Tab2";
    public const string ResetWidgetName = "Reset";
    public const string ClearWidgetName = "Clear";
    public const string ProgressWidgetName = "Progress";
    public const string NumberWidgetName = "Number";
    public const string NameWidgetName = "Name";
    public const string RewardWidgetName = "Reward";
    public const string PercentWidgetName = "Percent";
    public static readonly string[] ValueWidgetNames = { "Value1", "Value2" };
    public const string AreaListWidgetName = "AreaList";
    public const string AreaPictureWidgetName = "AreaPicture";
    public const string NoticeTag = "StageListNotice";
    public const string PurchaseTag = "StageListPurchase";
    public const string ResetTag = "StageListReset";
    public const string RewardTag = "StageListReward";
    public const string ToastTag = "StageListToast";
    public const string PercentSuffix = "%";
    public const string ResultSeparator = " +";
    public const string RowSeparator = " x";
    // Labels (text section 0) of the six reward amounts: stored, experience, currency 1 and 2, points A and B.
    // The cards name primary values at 40-43 and item statistics at 53 and 54.
    public static readonly int[] ResultLabels = { 140, 141, 142, 143, 144, 145 };
    public static readonly int[] RowLabels = { 150, 151, 152, 153, 154, 155 };
    public const int TabGroupCount = 4;
    // The area of the list's first row: areas are the chapters, which count from 1.
    public const int FirstArea = 1;

    public GUIPanel areaGroup;
    public GUIWidget areaList;
    public GUIPanel stageGroup;
    public List<StageDataTable> stageEntries = new List<StageDataTable>();
    public List<StageDataTable> shownStages = new List<StageDataTable>();
    public StageDataTable selectedStage;
    public GUIPanel otherTabGroup;
    public GUIPanel[] tabGroups = new GUIPanel[TabGroupCount];
    public int selectedArea;
    // The item mall; the menu scene sets it.
    public GUIStateHandler shopScreen;
    GameMediator subscribed;

    public override string GetPageName()
    {
        return ScreenName;
    }

    public override void OnInit()
    {
        shownStages = new List<StageDataTable>();
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
        {
            otherTabGroup = manager.FindPanel(OtherTabGroupName);
            for (int i = 0; i < TabGroupCount; ++i)
                tabGroups[i] = manager.FindPanel(TabGroupNames[i]);
            areaGroup = tabGroups[3];
            areaList = manager.FindWidget(areaGroup, AreaListWidgetName);
            stageGroup = tabGroups[1];
        }
        stageEntries = new List<StageDataTable>();
        GameDataManager data = GameDataManager.Instance;
        StageDataTable[] entries = data != null && data.stageTables != null ? data.stageTables.GetEntryArray() : null;
        if (entries != null)
            stageEntries.AddRange(entries);
        SelectArea(FirstArea);
    }

    public override void OnEnter(object arg)
    {
        Subscribe(true);
        SetTab(1);
    }

    public override void OnLeave()
    {
        Subscribe(false);
    }

    public void Subscribe(bool on)
    {
        if (subscribed != null)
        {
            subscribed.Relay13 -= OnResetReply;
            subscribed.Relay14 -= OnQuickClearResult;
            subscribed = null;
        }
        GameMediator mediator = GameMediator.Instance;
        if (!on || mediator == null)
            return;
        subscribed = mediator;
        mediator.Relay13 += OnResetReply;
        mediator.Relay14 += OnQuickClearResult;
    }

    void OnDestroy()
    {
        Subscribe(false);
    }

    public void SetTab(int t)
    {
        foreach (GUIPanel g in tabGroups)
            if (g != null)
                g.visible = t == 1;
        if (otherTabGroup != null)
            otherTabGroup.visible = t == 2;
    }

    public void SelectArea(int a)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.ResetPanelScroll(stageGroup);
        shownStages.Clear();
        foreach (StageDataTable s in stageEntries)
            if (DataTableBase.IsPresent(s) && s.area == a && !s.hidden)
                shownStages.Add(s);
        selectedArea = a;
        selectedStage = shownStages.Count > 0 ? shownStages[0] : null;
        if (stageGroup != null && stageGroup.scroll != null)
            stageGroup.scroll.itemCount = shownStages.Count;
        if (manager != null)
            manager.ResetPanelScroll(stageGroup);
    }

    static void Push(IPopupListener listener, string tag, string text, int flags, int first, int second)
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Push(GUIPopup.NewRequest(listener, tag, text, flags, first, second, 1.0f, -1));
    }

    public static string StageName(StageDataTable stage)
    {
        return stage != null ? GameRoot.GetText(9, stage.nameText) : "";
    }

    public void QuickClear(StageDataTable stage)
    {
        GameDataManager data = GameDataManager.Instance;
        if (stage == null || data == null)
            return;
        int c = data.CheckLimitedCost(stage);
        if (c < 0)
        {
            switch (c)
            {
                case -1:
                    Push(this, PurchaseTag, GameRoot.GetText(16, 46), 1, 1, 2);
                    break;
                case -2:
                    Push(null, NoticeTag, GameRoot.GetText(16, 8), 1, 1, 0);
                    break;
                case -4:
                    // The stage to clear first: the one required, or this one until it is won.
                    StageDataTable required = stage.requiredStage == 0 || data.HasStageProgress(stage.requiredStage) ? stage
                        : data.stageTables != null ? data.stageTables.LocateEntry(stage.requiredStage) : null;
                    Push(null, NoticeTag, GUIHomeStateHandler.FormatText(GameRoot.GetText(16, 9), StageName(required)), 1, 1, 0);
                    break;
                case -5:
                    Push(null, NoticeTag, GameRoot.GetText(16, 17), 1, 1, 0);
                    break;
                default:
                    Push(null, NoticeTag, GameRoot.GetText(16, 10), 1, 1, 0);
                    break;
            }
            return;
        }
        if (GameAssets.OnlineMode)
        {
            GameMediator mediator = GameMediator.Instance;
            if (mediator != null)
                mediator.EnqueueRequest(new ClearStageCommand { stageId = stage.stageId });
            return;
        }
        data.PayCost(stage);
        data.ApplyEntryRewards(stage);
        int e = stage.thirdExperience;
        if (e >= 1)
        {
            foreach (string uid in data.teamMembers)
            {
                CharAttrib member = string.IsNullOrEmpty(uid) ? null : data.FindCharacter(uid);
                if (member != null)
                    member.AddExperience(e);
            }
        }
        data.RecordStageResult(stage.stageId, false, false, 0, 0, 0, true);
        OnQuickClearResult(true, stage.stageId);
    }

    public static int[] RewardAmounts(StageDataTable s)
    {
        return new[] { s.thirdStored, s.thirdExperience, s.thirdCurrency1, s.thirdCurrency2, s.thirdPointsA, s.thirdPointsB };
    }

    public void OnQuickClearResult(bool ok, int stageId)
    {
        GameDataManager data = GameDataManager.Instance;
        StageDataTable stage = ok && data != null && data.stageTables != null ? data.stageTables.LocateEntry(stageId) : null;
        if (stage == null)
            return;
        string text = "";
        int[] amounts = RewardAmounts(stage);
        for (int i = 0; i < amounts.Length; ++i)
        {
            if (amounts[i] <= 0)
                continue;
            if (text.Length > 0)
                text += "\n";
            text += GameRoot.GetText(0, ResultLabels[i]) + ResultSeparator + amounts[i];
        }
        if (!GameAssets.OnlineMode)
            data.Save();
        Push(null, RewardTag, text, 1, 1, 0);
    }

    public void ResetTimers()
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            return;
        int r = data.UpdateStageTimers(selectedArea, true);
        if (r == 1)
            Push(this, ResetTag, GameRoot.GetText(16, 27), 1, 1, 2);
        else if (r == -3)
            OnResetResult(false, GameMediator.TimerKindWaiting);
        else if (r == -4)
            OnResetResult(false, GameMediator.TimerKindClosed);
    }

    void OnResetReply(bool ok, string kind)
    {
        OnResetResult(ok, kind);
    }

    // Days, hours, minutes and seconds as parts, not totals.
    public static string FormatWait(string format, TimeSpan left)
    {
        return GUIHomeStateHandler.FormatText(format, left.Days, left.Hours, left.Minutes, left.Seconds);
    }

    public void OnResetResult(bool ok, string code)
    {
        string text = null;
        GameDataManager data = GameDataManager.Instance;
        if (ok)
            text = GameRoot.GetText(16, 29);
        else if (code == GameMediator.TimerKindWaiting)
            text = FormatWait(GameRoot.GetText(16, 28), data != null ? data.TimeUntilAreaReset(selectedArea) : TimeSpan.Zero);
        else if (code == GameMediator.TimerKindClosed)
            text = GameRoot.GetText(16, 30);
        if (text != null)
            Push(null, ToastTag, text, 0x42, 0, 0);
    }

    public bool OnPopupButton(string tag, int button)
    {
        if (button != 1)
            return true;
        if (tag == ResetTag)
        {
            if (GameAssets.OnlineMode)
            {
                GameMediator mediator = GameMediator.Instance;
                if (mediator != null)
                    mediator.EnqueueRequest(new CheckStageTimerCommand { stageGroup = selectedArea });
            }
            else
            {
                GameDataManager data = GameDataManager.Instance;
                if (data != null && data.UpdateStageTimers(selectedArea, false) > 0)
                    data.Save();
            }
        }
        else if (tag == PurchaseTag)
        {
            GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
            if (root != null)
                root.SetChild(shopScreen != null ? shopScreen : root.shopScreen, new ScreenKeyParam { key = PurchaseTag });
        }
        return true;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (panel == tabGroups[0] || panel == otherTabGroup)
        {
            if (widget.name == FirstTabWidgetName)
                SetTab(1);
            else if (widget.name == SecondTabWidgetName)
                SetTab(2);
            else if (widget.name == ResetWidgetName && panel == tabGroups[0])
                ResetTimers();
            else
                return false;
            return true;
        }
        if (panel == stageGroup)
        {
            if (widget.name == ClearWidgetName && row >= 0 && row < shownStages.Count)
                QuickClear(shownStages[row]);
            return true;
        }
        return false;
    }

    public override bool OnItemSelected(GUIPanel panel, int row, GUIWidget widget)
    {
        if (widget != null && widget == areaList)
            SelectArea(FirstArea + row);
        return false;
    }

    // The part of the weekly limit used, 0 to 1; -1 for a stage without a limit.
    public static float UsedShare(StageDataTable s, out int percent)
    {
        percent = 0;
        if (s.weeklyLimit < 1)
            return -1f;
        GameDataManager data = GameDataManager.Instance;
        StageProgress p = data != null ? data.FindStageProgress(s.stageId) : null;
        int used = p != null ? p.weeklyCount : 0;
        percent = used * 100 / s.weeklyLimit;
        return (float)used / s.weeklyLimit;
    }

    public static string PercentText(StageDataTable s)
    {
        int percent;
        return UsedShare(s, out percent) < 0 ? "" : percent + PercentSuffix;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        Rect r = widget.rect;
        if (panel.scroll != null)
        {
            r.x += row * panel.scroll.stepX;
            r.y += row * panel.scroll.stepY;
        }
        if (panel == areaGroup && widget.name == AreaPictureWidgetName)
        {
            if (areaList != null && widget.textures != null && 2 * row + 1 < widget.textures.Length && row >= 0)
                areaList.textures = new[] { widget.textures[2 * row], widget.textures[2 * row + 1] };
            return true;
        }
        if (panel != stageGroup || row < 0 || row >= shownStages.Count)
            return false;
        StageDataTable s = shownStages[row];
        switch (widget.name)
        {
            case ProgressWidgetName:
            {
                int percent;
                float share = UsedShare(s, out percent);
                if (share >= 0 && widget.Texture(0) != null)
                {
                    GUI.BeginGroup(new Rect(r.x, r.y, r.width * share, r.height));
                    GUI.DrawTexture(new Rect(0, 0, r.width, r.height), widget.Texture(0));
                    GUI.EndGroup();
                }
                return true;
            }
            case NumberWidgetName:
                Label(r, (row + 1).ToString());
                return true;
            case NameWidgetName:
                Label(r, StageName(s));
                return true;
            case PercentWidgetName:
                Label(r, PercentText(s));
                return true;
            case "Value1":
            case "Value2":
                Label(r, (widget.name == ValueWidgetNames[0] ? s.listValueA : s.listValueB).ToString(CultureInfo.InvariantCulture));
                return true;
            case RewardWidgetName:
            {
                int[] amounts = RewardAmounts(s);
                Rect box = r;
                for (int i = 0; i < amounts.Length; ++i)
                {
                    if (amounts[i] <= 0)
                        continue;
                    GUI.Label(box, GameRoot.GetText(0, RowLabels[i]) + RowSeparator + amounts[i], GUIManager.headerStyle);
                    box.x += r.width;
                }
                return true;
            }
            default:
                return false;
        }
    }

    void Label(Rect r, string text)
    {
        Color saved = GUI.color;
        GUI.color = Color.black;
        GUI.Label(r, text);
        GUI.color = saved;
    }
}
