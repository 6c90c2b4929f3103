using System.Collections;
using System.Collections.Generic;
using VornaEngine;

// The stages of one chapter in one mode: step through them, see the selected one's details and
// start it. A stage that may not start posts why and starts nothing; a confirmed start is
// remembered so that the menu comes back to it after the battle.
public class GUIStageSelectStateHandler : GUIStateHandler, IPopupListener
{
    public const string ScreenName = "StageSelect";
    public const string SideGroupName = "StageSide";
    public const string StartWidgetName = "Start";
    public const string PulseWidgetName = "Pulse";
    public const string PreviousWidgetName = "Prev";
    public const string NextWidgetName = "Next";
    public const string BackWidgetName = "Back";
    public const string BlockedWidgetName = "Blocked";
    public const string RecordWidgetName = "Record";
    public const string CostWidgetName = "Cost";
    // The cost line's text in section 15: line 7 is the battle result's spin prompt.
    public const int CostLine = 10;
    public const string NameWidgetName = "Name";
    public const string PictureWidgetName = "Picture";
    public const string RewardsWidgetName = "Rewards";
    public const string PreviewWidgetName = "Preview";
    public const string PreviewNameWidgetName = "PreviewName";
    public const string SideEntryWidgetName = "SideEntry";
    public const string StartTag = "StageStart";
    public const string RefusedTag = "StageRefused";
    // The keys the menu opens this screen with: the chapter last played, and the stage after it.
    public const string ContinueKey = "StageContinue";
    public const string NextStageKey = "StageNext";
    public const string StageBattleMode = "StageBattle";
    public const float RecordYWithSide = 330f;
    public const float RecordY = 422f;

    // The chapter, mode and id of the last stage whose start was confirmed.
    public static int lastChapter;
    public static int lastMode;
    public static int lastStageId;
    // The id of the last stage of the normal mode's chapters whose start was confirmed.
    public static int lastNormalStageId;
    // The chapter map's first mode, whose chapters hold the stages played in turn.
    public const int NormalMode = 0;

    static GameMediator subscribed;

    public GUIPanel sideGroup;
    public GUIWidget startButton, pulseWidget, prevButton, nextButton, blockedWidget;
    public AuxTableSet stageTables;
    public StageDataTable selectedStage;
    public List<StageDataTable> stages = new List<StageDataTable>();
    public AnimationCurve pulseCurve;
    public int selectedIndex;
    // Drawn greyed, yet a press still reaches the start and its check.
    public bool startGreyed;
    // The selected stage's first reward as a list entry; null without one.
    public ItemCharSupporterInfo rewardPreview;
    // The side group's rows, highest sort text first (StageDetails.SortSide).
    public List<StageSideEntry> sideEntries = new List<StageSideEntry>();
    int sideGeneration;

    public override void OnInit()
    {
        stages = new List<StageDataTable>();
        GameDataManager data = GameDataManager.Instance;
        stageTables = data != null ? data.stageTables : null;
        pulseCurve = new AnimationCurve(new Keyframe(0.0f, 0.3f), new Keyframe(0.5f, 1.0f), new Keyframe(1.5f, 0.3f),
                                        new Keyframe(2.0f, 1.0f), new Keyframe(2.5f, 0.3f));
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null)
            return;
        sideGroup = manager.FindPanel(SideGroupName);
        GUIPanel page = manager.FindPanel(ScreenName);
        startButton = manager.FindWidget(page, StartWidgetName);
        pulseWidget = manager.FindWidget(page, PulseWidgetName);
        prevButton = manager.FindWidget(page, PreviousWidgetName);
        nextButton = manager.FindWidget(page, NextWidgetName);
        blockedWidget = manager.FindWidget(page, BlockedWidgetName);
    }

    public override void OnEnter(object arg)
    {
        if (stageTables == null && GameDataManager.Instance != null)
            stageTables = GameDataManager.Instance.stageTables;
        StageListParam list = arg as StageListParam;
        ScreenKeyParam key = arg as ScreenKeyParam;
        if (list != null)
        {
            lastChapter = list.chapter;
            lastMode = list.mode;
            // The chapter opens on the stage to play next: the one after the newest won.
            SelectAfterProgress(list.chapter, list.mode);
        }
        else if (key != null)
        {
            if (key.key == NextStageKey && lastChapter > 0 && lastStageId > 0)
                SelectAfterStage(lastChapter, lastMode, lastStageId);
            else if (key.key == NextStageKey || key.key == ContinueKey)
                Continue();
        }
        else if (arg != null)
            ShowChapter(1, 0, 0);
        if (sideGroup != null)
            sideGroup.visible = false;
    }

    // Replaces the side list: sorted, then each row's picture downloaded in turn (the previous
    // list's downloads stop).
    public void SetSideEntries(IEnumerable<StageSideEntry> entries)
    {
        ++sideGeneration;
        sideEntries = new List<StageSideEntry>();
        if (entries != null)
            foreach (StageSideEntry entry in entries)
                if (entry != null)
                    sideEntries.Add(entry);
        StageDetails.SortSide(sideEntries);
        if (sideEntries.Count > 0)
            StartCoroutine(SideDownload(sideGeneration, ImageDownloadCoroutine.Run(new List<IImageEntry>(sideEntries.ToArray()))));
    }

    IEnumerator SideDownload(int generation, IEnumerator steps)
    {
        while (generation == sideGeneration && steps.MoveNext())
            yield return steps.Current;
        System.IDisposable finished = steps as System.IDisposable;
        if (finished != null)
            finished.Dispose();
    }

    void Continue()
    {
        if (lastChapter <= 0)
            ShowChapter(1, 0, 0);
        else
            SelectAfterProgress(lastChapter, lastMode);
    }

    StageDataTable[] Entries()
    {
        StageDataTable[] entries = stageTables != null ? stageTables.GetEntryArray() : null;
        return entries ?? new StageDataTable[0];
    }

    StageDataTable Locate(int id)
    {
        return stageTables != null ? stageTables.LocateEntry(id) : null;
    }

    // The stage of the newest progress record in that chapter and mode.
    StageDataTable NewestPlayed(int chapter, int m)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            return null;
        for (int i = data.stageProgress.Count - 1; i >= 0; --i)
        {
            StageDataTable s = Locate(data.stageProgress[i].stageId);
            if (DataTableBase.IsPresent(s) && s.area == chapter && s.group == m)
                return s;
        }
        return null;
    }

    public void ShowChapter(int chapter, int m, int stageId)
    {
        stages.Clear();
        foreach (StageDataTable s in Entries())
            if (DataTableBase.IsPresent(s) && s.area == chapter && s.group == m)
                stages.Add(s);
        selectedIndex = 0;
        for (int i = 0; i < stages.Count; ++i)
            if (stages[i].stageId == stageId)
                selectedIndex = i;
        selectedStage = stages.Count > 0 ? stages[selectedIndex] : null;
        Refresh();
    }

    // The stage that follows the given one when it may start now, else the given one.
    public void SelectAfterStage(int chapter, int m, int stageId)
    {
        StageDataTable given = Locate(stageId);
        if (!DataTableBase.IsPresent(given))
        {
            ShowChapter(chapter, m, 0);
            return;
        }
        StageDataTable[] entries = Entries();
        GameDataManager data = GameDataManager.Instance;
        for (int i = entries.Length - 1; i >= 0; --i)
        {
            StageDataTable s = entries[i];
            if (!DataTableBase.IsPresent(s) || s.group != m || s.requiredStage != stageId)
                continue;
            if (data != null && data.CheckCost(s) == 1)
            {
                ShowChapter(s.area, s.group, s.stageId);
                return;
            }
            break;
        }
        ShowChapter(given.area, given.group, given.stageId);
    }

    public void SelectAfterProgress(int chapter, int m)
    {
        StageDataTable newest = NewestPlayed(chapter, m);
        if (newest == null)
            ShowChapter(chapter, m, 0);
        else
            SelectAfterStage(chapter, m, newest.stageId);
    }

    void Refresh()
    {
        int last = stages.Count - 1;
        if (prevButton != null)
            prevButton.locked = selectedIndex <= 0;
        if (nextButton != null)
            nextButton.locked = selectedIndex >= last;
        GameDataManager data = GameDataManager.Instance;
        int e = selectedStage != null && data != null ? data.CheckCost(selectedStage) : 0;
        startGreyed = e < 1;
        if (pulseWidget != null)
            pulseWidget.visible = e > 0;
        if (blockedWidget != null)
            blockedWidget.visible = e < 1;
        StageDetails.Release(rewardPreview);
        rewardPreview = StageDetails.Preview(selectedStage);
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (widget == null)
            return false;
        switch (widget.name)
        {
            case BackWidgetName:
                GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
                if (root != null)
                    root.SetChild(GetComponent<GUIChapterStateHandler>(), null);
                return true;
            case StartWidgetName:
                if (selectedStage != null)
                    StartStage(selectedStage);
                return true;
            case PreviousWidgetName:
            case NextWidgetName:
                if (stages.Count == 0)
                    return true;
                int step = widget.name == NextWidgetName ? 1 : -1;
                selectedIndex = System.Math.Max(0, System.Math.Min(stages.Count - 1, selectedIndex + step));
                selectedStage = stages[selectedIndex];
                Refresh();
                return true;
            default:
                return false;
        }
    }

    // The pulse's alpha: the curve over one second, a value above 1 taken less 1.
    public float PulseAlpha(float time)
    {
        float a = pulseCurve.Evaluate(time % 1.0f);
        return a > 1.0f ? a - 1.0f : a;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (widget == null)
            return false;
        switch (widget.name)
        {
            case PulseWidgetName:
            {
                Color saved = GUI.color;
                GUI.color = new Color(1f, 1f, 1f, PulseAlpha(Time.time));
                if (widget.Texture(0) != null)
                    GUI.DrawTexture(widget.rect, widget.Texture(0));
                GUI.color = saved;
                return true;
            }
            case StartWidgetName:
            {
                GUIManager manager = GUIManager.GetInstance();
                if (manager == null)
                    return false;
                Texture2D normal = startGreyed && widget.Texture(2) != null ? widget.Texture(2) : widget.Texture(0);
                manager.buttonStyle.normal.background = normal;
                manager.buttonStyle.active.background = startGreyed ? normal : widget.Texture(1);
                if (GUI.Button(widget.rect, GUIContent.none, manager.buttonStyle))
                    manager.NotifyWidgetClicked(panel, row, widget);
                return true;
            }
            case RecordWidgetName:
                DrawRecord(widget);
                return true;
            case NameWidgetName:
            case PictureWidgetName:
            case RewardsWidgetName:
            case PreviewWidgetName:
            case PreviewNameWidgetName:
                if (panel == null || panel.name != ScreenName)
                    return false;
                DrawDetail(widget);
                return true;
            case SideEntryWidgetName:
                if (panel == null || panel != sideGroup)
                    return false;
                DrawSide(widget);
                return true;
            case CostWidgetName:
                if (selectedStage != null)
                    GUI.Label(widget.rect, CostText(selectedStage), GUIManager.labelStyle);
                return true;
            default:
                return false;
        }
    }

    void DrawDetail(GUIWidget widget)
    {
        if (selectedStage == null)
            return;
        switch (widget.name)
        {
            case NameWidgetName:
                ScreenDrawing.Label(widget.rect, StageDetails.Name(selectedStage), GUIManager.labelStyle);
                break;
            case PictureWidgetName:
                ScreenDrawing.DrawTexture(widget.rect, selectedStage.GetTexture());
                break;
            case RewardsWidgetName:
                ScreenDrawing.Label(widget.rect, StageDetails.RewardLine(selectedStage), GUIManager.labelStyle);
                break;
            case PreviewWidgetName:
                DrawPreview(widget);
                break;
            case PreviewNameWidgetName:
                if (ItemCharSupporterInfo.IsSet(rewardPreview))
                    ScreenDrawing.Label(widget.rect, rewardPreview.GetKindText(ScreenTexts.CurrentTable()), GUIManager.labelStyle);
                break;
        }
    }

    // The frame, the reward's picture inside it and a press that opens the reward's details.
    void DrawPreview(GUIWidget widget)
    {
        ScreenDrawing.DrawTexture(widget.rect, widget.Texture(0));
        if (!ItemCharSupporterInfo.IsSet(rewardPreview))
            return;
        Rect inner = new Rect(widget.rect.x + 8f, widget.rect.y + 8f, widget.rect.width - 16f, widget.rect.height - 16f);
        ScreenDrawing.DrawTexture(inner, rewardPreview.GetTableEntry());
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null || !manager.DrawInvisibleButton(widget.rect))
            return;
        GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
        if (detail != null)
            detail.Show(rewardPreview);
    }

    // One row per entry, each a widget's height below the one before: picture, name, two labels.
    void DrawSide(GUIWidget widget)
    {
        Rect r = widget.rect;
        foreach (StageSideEntry entry in sideEntries)
        {
            if (entry == null)
                continue;
            float third = (r.width - r.height) / 3f;
            ScreenDrawing.DrawTexture(new Rect(r.x, r.y, r.height, r.height), entry.picture);
            ScreenDrawing.Label(new Rect(r.x + r.height, r.y, third, r.height), entry.name, GUIManager.labelStyle);
            ScreenDrawing.Label(new Rect(r.x + r.height + third, r.y, third, r.height), entry.firstLabel, GUIManager.labelStyle);
            ScreenDrawing.Label(new Rect(r.x + r.height + 2f * third, r.y, third, r.height), entry.secondLabel, GUIManager.labelStyle);
            r.y += r.height;
        }
    }

    // The first-play cost, or the replay cost once the player has cleared the stage.
    public static string CostText(StageDataTable stage)
    {
        GameDataManager data = GameDataManager.Instance;
        int cost = data != null ? data.StartCurrency1(stage) : stage.costCurrency1;
        return GUIHomeStateHandler.FormatText(GameRoot.GetText(15, CostLine), cost);
    }

    // The record label sits higher while the side group shows.
    public Rect RecordRect(GUIWidget widget)
    {
        Rect r = widget.rect;
        r.y = sideGroup != null && sideGroup.visible ? RecordYWithSide : RecordY;
        return r;
    }

    void DrawRecord(GUIWidget widget)
    {
        if (selectedStage == null)
            return;
        string text = GameRoot.GetText(15, 0);
        GameDataManager data = GameDataManager.Instance;
        StageProgress p = data != null ? data.FindStageProgress(selectedStage.stageId) : null;
        if (p != null && p.wonRuns > 0)
        {
            System.TimeSpan best = System.TimeSpan.FromSeconds(System.Math.Max(p.lowestWon, 0));
            text += GUIHomeStateHandler.FormatText(GameRoot.GetText(15, 1), (int)best.TotalHours, best.Minutes, best.Seconds);
        }
        GUI.Label(RecordRect(widget), text, GUIManager.labelStyle);
    }

    public override string GetPageName()
    {
        return ScreenName;
    }

    public bool OnPopupButton(string tag, int button)
    {
        return true;
    }

    // False when nothing was started.
    public static bool StartStage(StageDataTable stage)
    {
        GameDataManager data = GameDataManager.Instance;
        GameMediator mediator = GameMediator.Instance;
        if (stage == null || data == null || mediator == null)
            return false;
        int check = data.CheckCost(stage);
        if (check < 1)
        {
            Post(RefusedTag, RefusalText(check, stage), 1);
            return false;
        }
        data.battleMode = StageBattleMode;
        data.battleFlags = 0;
        if (GameAssets.OnlineMode)
        {
            data.lastResultTexts.Clear();
            if (GameAssets.PreBattleStart)
            {
                GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
                if (root == null || root.preBattleScreen == null)
                    return false;
                if (SessionGameData.Current != null)
                    SessionGameData.Current.SetCurrentStage(stage, null);
                root.SetChild(root.preBattleScreen, null);
                return true;
            }
            Unsubscribe();
            subscribed = mediator;
            mediator.Relay15 += OnStartReply;
        }
        else
            Confirm(stage);
        if (mediator.StartStage(stage, null))
            return true;
        Unsubscribe();
        return false;
    }

    static void OnStartReply(bool ok, int stageId, long value)
    {
        Unsubscribe();
        GameDataManager data = GameDataManager.Instance;
        StageDataTable stage = ok && data != null && data.stageTables != null ? data.stageTables.LocateEntry(stageId) : null;
        if (stage != null)
            Confirm(stage);
    }

    static void Unsubscribe()
    {
        if (subscribed != null)
            subscribed.Relay15 -= OnStartReply;
        subscribed = null;
    }

    static void Confirm(StageDataTable stage)
    {
        Post(StartTag, GameRoot.GetText(16, 11), 0);
        lastChapter = stage.area;
        lastMode = stage.group;
        lastStageId = stage.stageId;
        if (IsNormalStage(stage))
            lastNormalStageId = stage.stageId;
    }

    // A stage of the normal mode's chapters (not the special area's).
    public static bool IsNormalStage(StageDataTable stage)
    {
        return DataTableBase.IsPresent(stage) && stage.group == NormalMode && stage.area != StageDataTable.SpecialArea;
    }

    // -4 names the stage to clear first; the other refusals share one message.
    static string RefusalText(int check, StageDataTable stage)
    {
        if (check == -4)
        {
            GameDataManager data = GameDataManager.Instance;
            StageDataTable required = data != null && data.stageTables != null ? data.stageTables.LocateEntry(stage.requiredStage) : null;
            return GUIHomeStateHandler.FormatText(GameRoot.GetText(16, 9), GUIStageListStateHandler.StageName(required));
        }
        return GameRoot.GetText(16, 10);
    }

    static void Post(string tag, string text, int firstButton)
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Push(GUIPopup.NewRequest(null, tag, text, 1, firstButton, 0, 1.0f, -1));
    }
}
