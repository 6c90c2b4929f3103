using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The screen that closes a stage, drawn in a 960 x 640 design space; it keeps its own stack of
// modal dialogs and a snapshot of the player taken before the rewards are applied.
public class BattleResultScreen : MonoBehaviour, IBattleResultScreen, IHudResultScreen, IHudResultFlow
{
    public const int FirstRouletteId = 100;
    public const int SecondRouletteId = 101;
    public const int ExitMenuId = 102;
    public const int RewardDetailId = 103;
    public const int PrizeListId = 104;
    public const float SettleSeconds = 3.0f;

    public static string ResultAmountFormat;
    // The menu screens' next-screen keys of the exit menu's three destinations.
    public static readonly string[] ExitDestinationKeys =
        { MenuStartScreen.KeyB, MenuStartScreen.KeyC, MenuStartScreen.KeyD };
    // The stage whose rewards a roulette without candidates offers: the session's current stage.
    public static Func<StageDataTable> CurrentStage = SessionGameData.CurrentStage;

    static BattleResultScreen()
    {
        ResultAmountFormat = "#,0";
    }

    public static readonly Color DialogTint = new Color(0.5f, 0.5f, 0.5f, 1);

    public Texture barTexture;
    public Texture backgroundTexture;
    public ScreenImage decoration1, decoration2, decoration3, decoration4;
    public GUIStyle closeButtonStyle;
    public GUIStyle exitMenuBoxStyle, exitDestination1Style, exitDestination2Style, exitDestination3Style;
    public Texture rouletteFrameTexture;
    public GUIStyle secondRouletteFrameStyle;
    public Texture secondRouletteTitleTexture, secondRouletteBannerTexture;
    public GUIStyle spinButtonStyle;
    public GUIStyle listBoxStyle, listSliderStyle, listThumbStyle;
    public Texture listHighlightTexture;
    public GUICardRenderer cardRenderer;
    public GUILabelPlacer messageBoxDrawer;
    public GUIStyle rouletteBoxStyle, rouletteInnerBoxStyle, rouletteTitleStyle;
    public GUIStyle rouletteOkStyle;
    public LoadoutSlot listSelection;
    public GUIStyle rouletteSlotButtonStyle;
    public GameHUD owner;
    public TextTables textSource;
    public RewardRoulettePanel firstRoulette = new RewardRoulettePanel();
    public Action onClose;
    public Action onSpinConfirmed;
    public RewardRoulettePanel secondRoulette = new RewardRoulettePanel();
    public LoadoutSlot rewardPreview;
    public ResultDialog rewardPreviewDialog;
    // The message the owner shows through the dialog stack; a new one replaces it.
    public ResultDialog currentMessage;
    // Drawers used in place of the card renderer and the message box drawer when set.
    public IResultCardRenderer cards;
    public IResultMessageBox messageBox;

    public Rect backgroundRect = new Rect(0, 0, 960, 640);
    public Rect amount1Rect = new Rect(200, 163, 120, 18);
    public Rect amount2Rect = new Rect(200, 188, 120, 18);
    public Rect closeButtonRect = new Rect(820, 25, 105, 53);
    public Rect exitMenuRect = new Rect(280, 207, 400, 226);
    public Rect exitDestination1Rect = new Rect(40, 105, 93, 105);
    public Rect exitDestination2Rect = new Rect(153, 105, 93, 105);
    public Rect exitDestination3Rect = new Rect(266, 105, 93, 105);
    public Rect firstRouletteSlotRect = new Rect(400, 140, 72, 70);
    public Rect secondRouletteFrameRect = new Rect(480, 80, 446, 130);
    public Rect secondRouletteTitleRect = new Rect(512, 88, 200, 37);
    public Rect secondRouletteBannerRect = new Rect(512, 130, 260, 54);
    public Rect spinButtonRect = new Rect(760, 90, 135, 118);
    public Rect secondRouletteSlotRect = new Rect(790, 112, 72, 70);
    public Rect priceGroupRect = new Rect(578, 168, 108, 30);
    public Rect price1IconRect = new Rect(0, 2, 24, 24);
    public Rect price1BoxRect = new Rect(31, 0, 80, 28);
    public Rect price2IconRect = new Rect(0, 2, 31, 24);
    public Rect price2BoxRect = new Rect(39, 0, 80, 28);
    public Rect listDialogRect = new Rect(80, 30, 800, 580);
    public Rect listInnerRect = new Rect(30, 30, 740, 460);
    public Rect listAreaRect = new Rect(55, 107, 378, 368);
    public Vector2 listCellPitch = new Vector2(76, 74);
    public Vector2 listSelectionPos = new Vector2(447, 54);
    public Rect listOkRect = new Rect(210, 500, 131, 60);
    public Rect listCancelRect = new Rect(459, 500, 131, 60);
    public Rect listScrollbarRect = new Rect(431, 107, 16, 368);
    public Rect listHighlightRect = new Rect(0, 0, 71, 70);
    public Rect rouletteDialogRect = new Rect(237, 147, 495, 346);
    public Rect rouletteInnerRect = new Rect(20, 100, 455, 140);
    public Rect rouletteFrameRect = new Rect(40, 120, 72, 70);
    public Rect rouletteTitleRect = new Rect(20, 30, 455, 50);
    public Rect rouletteOkRect = new Rect(158, 256, 170, 78);
    public Vector2 detailCardPos = new Vector2(192, 117);
    public Vector2 detailViewPos = new Vector2(480, 117);
    public bool isSetUp;
    public bool isVictory = true;
    public bool showCloseButton = true;

    public AudioClip rouletteLoopSound;
    public AudioClip rouletteStopSound;

    // The stage's three figures: the third counter's, the experience's and currency 1's gains.
    public int amount0, amount1, amount2;
    public CharAttrib[] party;
    public SupporterAttrib supporter;
    public int[] startLevels;
    public float[] levelUpTimes;

    public GUIDrawUtil numberFont;
    public GUIStyle counterBoxStyle;
    public Texture currency1Icon;
    public Texture currency2Icon;

    public Texture namePlateTexture;
    public GUIStyle nameStyle;
    public Texture expGaugeBackTexture, expGaugeFillTexture;
    public Texture levelBadgeTexture;
    public GUIDrawUtil levelFont;
    public ScreenImage statusDecoration;
    public Texture emptySlotTexture;
    public Color[] levelUpColors = { Color.red, Color.white };
    public Texture levelUpBadgeTexture;
    public AudioClip levelUpSound;
    public GUIStyle rewardIconStyle;
    public Texture emptyStarTexture, starTexture;
    public Texture kind6Icon;
    public GUIStyle detailLabelStyle;

    public Rect namePlateRect = new Rect(175, 4, 194, 46);
    public Rect nameRect = new Rect(181, 10, 175, 28);
    public Rect expGaugeBackRect = new Rect(161, 72, 242, 23);
    public Rect expGaugeFillRect = new Rect(161, 72, 242, 23);
    public Rect expPercentRect = new Rect(221, 69, 120, 25);
    public Rect levelBadgeRect = new Rect(0, 0, 182, 166);
    public Rect levelNumberRect = new Rect(0, 15, 102, 43);
    public Rect currency1IconRect = new Rect(604, 0, 24, 24);
    public Rect currency1CountRect = new Rect(648, 0, 120, 28);
    public Rect currency2IconRect = new Rect(787, 0, 31, 22);
    public Rect currency2CountRect = new Rect(836, 0, 90, 28);
    public Vector2 partyOrigin = new Vector2(30, 225);
    public int partySpacing = 10;
    public Rect levelUpBadgeRect = new Rect(62, 303, 208, 57);
    public Rect slotCountRect = new Rect(5, 42, 65, 18);
    public Rect slotIconRect = new Rect(2, 2, 62, 62);
    public Rect slotStarRect = new Rect(0, 47, 27, 24);
    public int slotStarStep = 11;
    public Rect detailIconRect = new Rect(42, 122, 62, 62);
    public Rect detailNameRect = new Rect(128, 124, 158, 28);
    public Rect detailStarRect = new Rect(280, 126, 27, 24);
    public int detailStarStep = 27;
    public Rect detailCountRect = new Rect(280, 124, 135, 28);
    public bool levelUpSoundPlayed;

    public ResultDialog exitMenuDialog;
    public Vector2 listScroll;
    public int listSelectedIndex = -1;
    public bool listShowDetail;

    public Vector2 pointerScreenPos;
    public Vector2 pressScreenPos;
    public int pointerFlags;
    EventType lastEventType;

    protected PlayerSnapshot snapshot;
    readonly ResultDialogStack dialogs = new ResultDialogStack();

    public PlayerSnapshot Snapshot { get { return snapshot; } }

    // The card drawer: the one set directly, else the scene's card renderer.
    public IResultCardRenderer Cards
    {
        get
        {
            if (cards == null && cardRenderer != null)
                cards = new CardRendererResultCards(cardRenderer, () => textSource);
            return cards;
        }
    }

    public IResultMessageBox MessageBox
    {
        get
        {
            if (messageBox == null && messageBoxDrawer != null)
                messageBox = new LabelPlacerMessageBox(messageBoxDrawer);
            return messageBox;
        }
    }

    // ---- set-up

    public void Setup(bool victory, IEnumerable<CharAttrib> members, SupporterAttrib withSupporter, int a0, int a1, int a2,
        bool closeButton, Action close)
    {
        isSetUp = true;
        isVictory = victory;
        amount0 = a0;
        amount1 = a1;
        amount2 = a2;
        SetParty(members);
        supporter = withSupporter;
        firstRoulette.shown = false;
        firstRoulette.isDecided = false;
        secondRoulette.shown = false;
        secondRoulette.isDecided = false;
        secondRoulette.available = false;
        showCloseButton = closeButton;
        onClose = close;
        TakeSnapshot();
        ClearDialogs();
    }

    // The members in order, their levels now and no level-up seen yet; none clears the levels.
    protected void SetParty(IEnumerable members)
    {
        if (members == null)
        {
            party = null;
            startLevels = new int[0];
            levelUpTimes = new float[0];
            return;
        }
        List<CharAttrib> list = new List<CharAttrib>();
        foreach (object m in members)
        {
            CharAttrib c = m as CharAttrib;
            if (c != null)
                list.Add(c);
        }
        party = list.ToArray();
        startLevels = new int[party.Length];
        for (int i = 0; i < party.Length; i++)
            startLevels[i] = party[i].level;
        levelUpTimes = new float[party.Length];
    }

    // The HUD's hand-over: its rewards as the three amounts, no close button, its completion.
    public void Show(GameHUD hud, bool won, IList partyRecords, object withSupporter, int rewardA, int rewardB, int rewardC,
        Action shown)
    {
        owner = hud;
        Setup(won, partyRecords as IEnumerable<CharAttrib> ?? Members(partyRecords), withSupporter as SupporterAttrib,
            rewardA, rewardB, rewardC, false, shown);
        enabled = true;
    }

    public void ShowReward(LoadoutSlot reward)
    {
        firstRoulette.enabled = true;
        SetFirstRouletteResult(reward);
    }

    public void SetCallback(Action callback)
    {
        onClose = callback;
    }

    public void Refresh()
    {
        TakeSnapshot();
    }

    public void OfferRetry(bool on, Action pay)
    {
        secondRoulette.enabled = on;
        secondRoulette.available = on;
        onSpinConfirmed = on ? pay : null;
    }

    public void ShowDialog(string text, Action first, Action second)
    {
        PushMessage(second != null ? 2 : 1, text, first, second);
    }

    public void ShowNotice(string text)
    {
        PushMessage(3, text, null, null);
    }

    public void Finish()
    {
        showCloseButton = true;
    }

    // The paid retry's prize; without one the roulette stops and its dialog, which has no OK, closes.
    public void DecideSecondPrize(LoadoutSlot prize)
    {
        if (prize != null)
        {
            SetSecondRouletteResult(prize);
            return;
        }
        HideSecondRoulette();
        CloseSecondRouletteDialog();
    }

    static IEnumerable<CharAttrib> Members(IList records)
    {
        if (records == null)
            return null;
        List<CharAttrib> list = new List<CharAttrib>();
        foreach (object r in records)
            if (r is CharAttrib)
                list.Add((CharAttrib)r);
        return list;
    }

    public bool Enabled
    {
        get { return enabled; }
        set { enabled = value; }
    }

    public virtual void SetAdvanceAt(float realTime)
    {
    }

    // A message of the owner through the dialog stack: kind 1 one button, kind 2 two.
    public ResultDialog ShowMessage(int kind, string text, Action okAction, Action cancelAction)
    {
        currentMessage = PushDialog(currentMessage, kind, text, okAction, cancelAction);
        return currentMessage;
    }

    // The first button of a two-button message answers 2, so it runs the cancel action.
    public void PushMessage(int kind, string text, Action first, Action second)
    {
        if (kind == 2)
            ShowMessage(kind, text, second, first);
        else
            ShowMessage(kind, text, first, second);
    }

    // The battle's label dialogs are copies of the message box drawer's object.
    public GameObject MessagePrefab
    {
        get { return messageBoxDrawer != null ? messageBoxDrawer.gameObject : null; }
    }

    // Without a set-up the party and supporter come from the scene's HUD.
    public void InitFromScene()
    {
        if (!isSetUp)
        {
            GameHUD hud = GameHUD.Find();
            if (hud != null)
            {
                SetParty(Members(hud.PartyRecords) ?? new List<CharAttrib>());
                supporter = hud.Supporter as SupporterAttrib;
            }
            TakeSnapshot();
        }
        if (textSource == null)
            textSource = GameHUD.textTables;
        pointerFlags = 0;
    }

    protected virtual void InitOnEnable()
    {
        InitFromScene();
    }

    // ---- roulettes

    public void ShowFirstRoulette() { ShowFirstRoulette(null); }
    public void ShowSecondRoulette() { ShowSecondRoulette(null); }

    public void ShowFirstRoulette(Action onDone) { ShowPanel(firstRoulette, FirstRouletteId, onDone); }
    public void ShowSecondRoulette(Action onDone) { ShowPanel(secondRoulette, SecondRouletteId, onDone); }

    void ShowPanel(RewardRoulettePanel panel, int id, Action onDone)
    {
        if (panel.candidates == null)
        {
            GameDataManager data = GameDataManager.Instance;
            StageDataTable stage = data != null ? CurrentStage() : null;
            if (stage != null)
            {
                if (id == FirstRouletteId)
                    panel.candidates = data.HasStageProgress(stage.stageId) ? stage.repeatRewards : stage.firstClearRewards;
                else
                    panel.candidates = stage.rewards;
            }
        }
        StartRolling(panel, id, onDone);
    }

    // The panel rolls from now in its dialog, seeded by the shared generator's seed.
    protected void StartRolling(RewardRoulettePanel panel, int id, Action onDone)
    {
        panel.shown = true;
        panel.dialog = PushDialog(panel.dialog, id, null, panel.OnDialogDone, null);
        panel.onDone = onDone;
        panel.shownAt = GameClock.RealTime;
        panel.seed = VornaEngine.Random.seed;
        PlayRouletteLoop();
    }

    public void HideFirstRoulette() { HidePanel(firstRoulette); }
    public void HideSecondRoulette() { HidePanel(secondRoulette); }

    protected void HidePanel(RewardRoulettePanel panel)
    {
        panel.shown = false;
        StopRouletteLoop();
    }

    public bool IsFirstRouletteSettled() { return IsSettled(firstRoulette); }
    public bool IsSecondRouletteSettled() { return IsSettled(secondRoulette); }

    public static bool IsSettled(RewardRoulettePanel panel)
    {
        return panel.shown && GameClock.RealTime - panel.shownAt >= SettleSeconds;
    }

    public void SetFirstRouletteResult(RewardSlot source, int count)
    {
        if (firstRoulette.decided == null)
            firstRoulette.decided = new LoadoutSlot();
        firstRoulette.decided.reference = source;
        firstRoulette.decided.extra = count;
        firstRoulette.isDecided = true;
    }

    public void SetFirstRouletteResult(LoadoutSlot entry)
    {
        firstRoulette.decided = entry;
        firstRoulette.isDecided = true;
    }

    public void SetSecondRouletteResult(LoadoutSlot entry)
    {
        secondRoulette.decided = entry;
        secondRoulette.isDecided = true;
    }

    public void SetSecondRouletteCost(int price1, int price2)
    {
        secondRoulette.price1 = price1;
        secondRoulette.price2 = price2;
    }

    public void CloseFirstRouletteDialog()
    {
        CloseDialog(firstRoulette.dialog);
        firstRoulette.dialog = null;
    }

    public void CloseSecondRouletteDialog()
    {
        CloseDialog(secondRoulette.dialog);
        secondRoulette.dialog = null;
    }

    public RewardSlot[] FirstRouletteCandidates
    {
        get { return firstRoulette.candidates; }
        set { firstRoulette.candidates = value; }
    }

    public RewardSlot[] SecondRouletteCandidates
    {
        get { return secondRoulette.candidates; }
        set { secondRoulette.candidates = value; }
    }

    public bool SecondRoulettePaid
    {
        get { return secondRoulette.available; }
        set { secondRoulette.available = value; }
    }

    // ---- dialogs

    public ResultDialog PushDialog(ResultDialog previous, int id, string text, Action okAction, Action cancelAction)
    {
        ResultDialog entry = dialogs.Push(previous, id, text, okAction, cancelAction);
        if (id == PrizeListId)
        {
            listScroll = Vector2.zero;
            listSelectedIndex = -1;
            listShowDetail = true;
        }
        return entry;
    }

    public void CloseDialog(ResultDialog entry)
    {
        dialogs.Close(entry);
    }

    public bool HasDialogs() { return dialogs.HasDialogs; }

    public ResultDialog GetTopDialog() { return dialogs.Top; }

    // Only the top entry is drawn; a press it does not take is used up so nothing below reacts.
    public void ProcessDialogs()
    {
        if (dialogs.Process(DrawDialog) == 0)
        {
            Event e = Event.current;
            if (e != null && e.type == EventType.MouseDown)
                e.Use();
        }
    }

    public virtual int DrawDialog(ResultDialog entry)
    {
        switch (entry.id)
        {
            case FirstRouletteId:
                return DrawRouletteDialog(firstRoulette);
            case SecondRouletteId:
                return DrawRouletteDialog(secondRoulette);
            case ExitMenuId:
                return DrawExitMenu();
            case RewardDetailId:
                return DrawRewardDetailDialog();
            case PrizeListId:
                return DrawPrizeList(entry);
            default:
                IResultMessageBox box = MessageBox;
                return box != null ? box.Draw(entry.text, entry.id) : 0;
        }
    }

    // The roulette's dialog: rolling, then the decided prize with an OK button that answers 1.
    public int DrawRouletteDialog(RewardRoulettePanel panel)
    {
        GUI.Box(rouletteDialogRect, "", Style(rouletteBoxStyle));
        GUI.BeginGroup(rouletteDialogRect);
        GUI.Box(rouletteInnerRect, "", Style(rouletteInnerBoxStyle));
        GUI.Box(rouletteTitleRect, "", Style(rouletteTitleStyle));
        DrawImage(rouletteFrameRect, rouletteFrameTexture);
        int result = 0;
        if (panel.shown && panel.HasCandidates)
        {
            int amount;
            RewardSlot candidate = panel.Rolling(GameClock.RealTime, RewardRoulettePanel.InDialog, out amount);
            if (candidate != null)
                DrawRewardDetail(candidate, amount, false);
        }
        else if (panel.isDecided)
        {
            if (panel.decided != null)
                DrawRewardDetail(panel.decided.reference, panel.decided.extra, true);
            if (GUI.Button(rouletteOkRect, "", Style(rouletteOkStyle)))
                result = 1;
        }
        else
            GUI.Box(rouletteTitleRect, "", Style(rouletteTitleStyle));
        GUI.EndGroup();
        return result;
    }

    public void ShowExitMenu()
    {
        exitMenuDialog = PushDialog(exitMenuDialog, ExitMenuId, Text(15, 55), OnExitConfirmed, null);
    }

    // Any of its four buttons answers 1; the three destinations set the menu's next screen first.
    public int DrawExitMenu()
    {
        GUI.Box(exitMenuRect, Text(15, 55), Style(exitMenuBoxStyle));
        GUI.BeginGroup(exitMenuRect);
        int result = 0;
        Rect[] places = { exitDestination1Rect, exitDestination2Rect, exitDestination3Rect };
        GUIStyle[] styles = { exitDestination1Style, exitDestination2Style, exitDestination3Style };
        for (int i = 0; i < places.Length; i++)
        {
            if (GUI.Button(places[i], "", Style(styles[i])))
            {
                MenuStartScreen.key = ExitDestinationKeys[i];
                result = 1;
            }
        }
        GUI.EndGroup();
        if (GUI.Button(closeButtonRect, "", Style(closeButtonStyle)))
            result = 1;
        return result;
    }

    public void OnExitConfirmed()
    {
        Debug.Log(BattleFlowTexts.ResultScreenExit);
        exitMenuDialog = null;
        if (onClose != null)
            onClose();
    }

    // The previewed reward's card and detail; any press closes it, at once when nothing shows.
    public int DrawRewardDetailDialog()
    {
        LoadoutSlot preview = rewardPreview;
        IResultCardRenderer drawer = Cards;
        bool drawn = false;
        if (preview != null && drawer != null)
        {
            if (preview.item != null)
            {
                int category = ItemCategory(preview.item);
                if (category == ItemDataTable.EquipmentKind || category == ItemDataTable.FixedGradeKind)
                    drawer.DrawItemCard(detailCardPos, preview.item);
                drawer.DrawItemDetail(detailViewPos, preview.item);
                drawn = true;
            }
            else if (preview.character != null)
            {
                drawer.DrawCharacterCard(detailCardPos, preview.character);
                drawer.DrawCharacterDetail(detailViewPos, preview.character);
                drawn = true;
            }
            else if (preview.supporter != null)
            {
                drawer.DrawSupporterCard(detailCardPos, preview.supporter);
                drawer.DrawSupporterDetail(detailViewPos, preview.supporter);
                drawn = true;
            }
        }
        if (!drawn)
            return 1;
        return Event.current != null && Event.current.type == EventType.MouseDown ? 1 : 0;
    }

    static int ItemCategory(InvItemData item)
    {
        return item != null && item.record != null ? item.record.category : 0;
    }

    public bool OpenRewardDetail(RewardSlot source, int count)
    {
        LoadoutSlot entry = new LoadoutSlot();
        entry.reference = source;
        entry.extra = count;
        return OpenRewardDetail(entry);
    }

    // Builds the preview of a reward that is not a currency and shows it as dialog 103.
    public bool OpenRewardDetail(LoadoutSlot entry)
    {
        LoadoutSlot preview = ResultRewardPreview.Build(entry);
        if (preview == null)
            return false;
        rewardPreview = preview;
        rewardPreviewDialog = PushDialog(rewardPreviewDialog, RewardDetailId, null, ClearRewardDetail, null);
        return true;
    }

    public void ClearRewardDetail()
    {
        rewardPreview = null;
        rewardPreviewDialog = null;
    }

    // The second roulette's candidates at their lowest amounts, scrolled by drag; OK answers 1.
    public int DrawPrizeList(ResultDialog entry)
    {
        RewardSlot[] candidates = secondRoulette != null ? secondRoulette.candidates : null;
        int count = candidates != null ? candidates.Length : 0;
        float cellW = firstRouletteSlotRect.width, cellH = firstRouletteSlotRect.height;
        ResultPrizeList grid = ResultPrizeList.For(count, listAreaRect.width, listAreaRect.height, cellW, cellH,
            listCellPitch.x, listCellPitch.y);
        Event e = Event.current;
        if (!grid.Scrolls)
            listScroll.y = 0;
        else if (GUI.enabled && e.type == EventType.MouseDrag && listAreaRect.Contains(GUIUtility.ScreenToGUIPoint(pressScreenPos)))
            listScroll.y = grid.Drag(listScroll.y, GetDragDelta().y);

        GUIStyle box = messageBoxDrawer != null ? messageBoxDrawer.boxStyle : null;
        GUI.Box(listDialogRect, "", Style(box));
        GUI.BeginGroup(listDialogRect);
        GUI.Box(listInnerRect, entry != null && entry.text != null ? entry.text : "", Style(listBoxStyle));
        GUI.BeginGroup(listAreaRect);
        for (int row = grid.FirstVisibleRow(listScroll.y, listCellPitch.y); row < grid.rows; row++)
        {
            float top = listScroll.y + row * listCellPitch.y;
            if (top >= listAreaRect.height)
                break;
            for (int col = 0; col < grid.columns; col++)
            {
                int i = row * grid.columns + col;
                if (i >= count)
                    break;
                Rect cell = new Rect(listScroll.x + col * listCellPitch.x, top, cellW, cellH);
                DrawImage(cell, rouletteFrameTexture);
                RewardSlot c = candidates[i];
                if (c != null)
                    DrawRewardSlot(cell, c, c.MinimumCount);
                if (i == listSelectedIndex)
                    DrawImage(new Rect(cell.x + listHighlightRect.x, cell.y + listHighlightRect.y, listHighlightRect.width,
                        listHighlightRect.height), listHighlightTexture);
                if (GUI.Button(cell, "", Style(rouletteSlotButtonStyle)))
                    SelectPrize(i, c);
            }
        }
        GUI.EndGroup();
        if (grid.Scrolls)
            GUI.VerticalSlider(listScrollbarRect, -listScroll.y, 0, -grid.lowestScroll, Style(listSliderStyle), Style(listThumbStyle));
        DrawListSelection();
        int result = 0;
        if (GUI.Button(listOkRect, "", Style(messageBoxDrawer != null ? messageBoxDrawer.leftButtonStyle : null)))
            result = 1;
        else if (GUI.Button(listCancelRect, "", Style(messageBoxDrawer != null ? messageBoxDrawer.rightButtonStyle : null)))
            result = 2;
        GUI.EndGroup();
        if (result != 0)
        {
            listSelectedIndex = -1;
            listSelection = null;
            listShowDetail = false;
        }
        return result;
    }

    // The chosen cell's preview, built as the detail view builds it but kept in the list.
    void SelectPrize(int i, RewardSlot candidate)
    {
        listSelectedIndex = i;
        listSelection = null;
        if (candidate == null || !OpenRewardDetail(candidate.Clone(), candidate.MinimumCount))
            return;
        CloseDialog(rewardPreviewDialog);
        listSelection = rewardPreview;
        rewardPreview = null;
        rewardPreviewDialog = null;
    }

    public void DrawListSelection()
    {
        LoadoutSlot s = listSelection;
        IResultCardRenderer drawer = Cards;
        if (s != null && drawer != null && (s.item != null || s.character != null || s.supporter != null))
        {
            if (s.item != null)
                drawer.DrawItemDetail(listSelectionPos, s.item);
            else if (s.character != null)
                drawer.DrawCharacterCard(listSelectionPos, s.character);
            else
                drawer.DrawSupporterDetail(listSelectionPos, s.supporter);
            return;
        }
        float w = drawer != null ? drawer.CardWidth : 0, h = drawer != null ? drawer.CardHeight : 0;
        DrawImage(new Rect(listSelectionPos.x, listSelectionPos.y, w, h), emptySlotTexture);
    }

    // The player as the game data holds it now; later snapshots overwrite the first in place.
    public void TakeSnapshot()
    {
        if (snapshot == null)
            snapshot = new PlayerSnapshot();
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            return;
        snapshot.name = data.profileText;
        snapshot.counterA = data.bonusAffinity;
        snapshot.counterB = data.storedCurrency;
        snapshot.level = data.level;
        snapshot.experience = data.experience;
        snapshot.currency1 = data.currency1;
        snapshot.currency2 = data.currency2;
        snapshot.counterC = data.pointsA;
        snapshot.counterD = data.pointsB;
        snapshot.party = new List<CharAttrib>();
        if (party != null)
        {
            foreach (CharAttrib c in party)
            {
                if (c != null)
                    snapshot.party.Add(c.Clone());
            }
        }
        snapshot.supporter = supporter != null ? supporter.Clone() : null;
    }

    public IEnumerable<object> EnumerateSupporter()
    {
        return new SupporterIterator(() => supporter);
    }

    // ---- engine messages

    bool initPending;

    protected virtual void Awake()
    {
        useGUILayout = false;
    }

    // Run at the first frame after becoming active, so a set-up in the same frame comes first.
    protected virtual void OnEnable()
    {
        initPending = true;
    }

    protected virtual void OnDisable()
    {
        if (isSetUp)
            return;
        party = null;
        startLevels = null;
        levelUpTimes = null;
    }

    protected virtual void OnGUI()
    {
        DrawFrame();
    }

    // One GUI event of the screen: the frame, the screen under the dialogs, then the top dialog.
    public void DrawFrame()
    {
        if (initPending)
        {
            initPending = false;
            InitOnEnable();
        }
        BeginEvent();
        Matrix4x4 savedMatrix = GUI.matrix;
        BeginFrame();
        Color c0 = GUI.color;
        if (HasDialogs())
            GUI.color = c0 * DialogTint;
        Color c1 = GUI.color;
        DrawScreen(c1);
        GUI.color = c0;
        if (HasDialogs())
            ProcessDialogs();
        AfterDialogs();
        GUI.matrix = savedMatrix;
        EndEvent();
    }

    protected virtual void DrawScreen(Color c1)
    {
        DrawHeader(true);
        DrawFirstRoulette(c1);
        DrawSecondRoulette(c1);
        DrawCloseButton();
    }

    protected virtual void AfterDialogs()
    {
    }

    // Background, status, the decorations when asked, the two amounts and the party row.
    protected void DrawHeader(bool decorations)
    {
        DrawImage(backgroundRect, backgroundTexture);
        DrawPlayerStatus(snapshot);
        if (decorations)
        {
            foreach (ScreenImage d in new[] { decoration1, decoration2, decoration3, decoration4 })
                if (d != null)
                    DrawImage(d.rect, d.texture);
        }
        if (numberFont != null)
        {
            numberFont.DrawText(amount1Rect, amount1.ToString(ResultAmountFormat, CultureInfo.InvariantCulture), 1, 1, 5);
            numberFont.DrawText(amount2Rect, amount2.ToString(ResultAmountFormat, CultureInfo.InvariantCulture), 1, 1, 5);
        }
        DrawParty();
    }

    void DrawFirstRoulette(Color c1)
    {
        RewardRoulettePanel p = firstRoulette;
        if (p == null || !p.enabled || p.IsDialogOpen)
            return;
        DrawImage(firstRouletteSlotRect, rouletteFrameTexture);
        if (p.shown && p.HasCandidates)
            DrawRollingCandidate(p, firstRouletteSlotRect, RewardRoulettePanel.OnScreen, c1);
        if (p.isDecided)
            DrawDecided(p, firstRouletteSlotRect);
    }

    // The decided prize in its slot; with no dialog open a press on it opens its detail.
    protected void DrawDecided(RewardRoulettePanel p, Rect slot)
    {
        if (p.decided == null)
            return;
        DrawRewardSlot(slot, p.decided.reference, p.decided.extra);
        if (!HasDialogs() && GUI.Button(slot, "", Style(rouletteSlotButtonStyle)))
            OpenRewardDetail(p.decided);
    }

    // The candidate of this tenth of a second, fading in from black over the first three seconds.
    protected void DrawRollingCandidate(RewardRoulettePanel p, Rect slot, int place, Color c1)
    {
        float now = GameClock.RealTime;
        int amount;
        RewardSlot candidate = p.Rolling(now, place, out amount);
        if (candidate == null)
            return;
        float a = p.Alpha(now);
        GUI.color = c1 * new Color(a, a, a, 1);
        DrawRewardSlot(slot, candidate, amount);
        GUI.color = c1;
    }

    void DrawSecondRoulette(Color c1)
    {
        RewardRoulettePanel p = secondRoulette;
        if (p == null || !p.enabled)
            return;
        GUIStyle spin = Style(spinButtonStyle);
        bool repaint = Event.current.type == EventType.Repaint;
        if (p.available && p.HasCandidates)
        {
            DrawSecondFrame();
            DrawPrices(priceGroupRect, price1IconRect, price1BoxRect, price2IconRect, price2BoxRect, p, false);
            if (GUI.Button(spinButtonRect, "", spin) && !HasDialogs())
                RequestSpin(p);
            if (HasDialogs() && repaint)
                spin.Draw(spinButtonRect, false, false, false, false);
        }
        else if (p.shown || p.isDecided)
        {
            DrawSecondFrame();
            if (repaint)
                spin.Draw(spinButtonRect, true, true, false, false);
            if (!p.IsDialogOpen)
            {
                DrawImage(secondRouletteSlotRect, rouletteFrameTexture);
                if (!p.shown)
                    DrawDecided(p, secondRouletteSlotRect);
                else if (p.HasCandidates)
                    DrawRollingCandidate(p, secondRouletteSlotRect, RewardRoulettePanel.OnScreen, c1);
            }
        }
    }

    void DrawSecondFrame()
    {
        GUI.Label(secondRouletteFrameRect, "", Style(secondRouletteFrameStyle));
        DrawImage(secondRouletteTitleRect, secondRouletteTitleTexture);
        DrawImage(secondRouletteBannerRect, secondRouletteBannerTexture);
    }

    // The prices of a spin, each in the group moved right by the group's width after the first.
    protected void DrawPrices(Rect group, Rect icon1, Rect box1, Rect icon2, Rect box2, RewardRoulettePanel p, bool anyNonZero)
    {
        GUIStyle box = Style(counterBoxStyle);
        if (anyNonZero ? p.price1 != 0 : p.price1 > 0)
        {
            GUI.BeginGroup(group);
            DrawImage(icon1, currency1Icon);
            GUI.Box(box1, p.price1.ToString(CultureInfo.InvariantCulture), box);
            GUI.EndGroup();
            group.x += group.width;
        }
        if (anyNonZero ? p.price2 != 0 : p.price2 > 0)
        {
            GUI.BeginGroup(group);
            DrawImage(icon2, currency2Icon);
            GUI.Box(box2, p.price2.ToString(CultureInfo.InvariantCulture), box);
            GUI.EndGroup();
        }
    }

    // A spin press: the data-missing or not-enough message, or the prize list before paying.
    protected void RequestSpin(RewardRoulettePanel p)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null)
            PushDialog(null, 1, Text(16, 64), null, null);
        else if ((p.price1 > 0 && data.currency1 < p.price1) || (p.price2 > 0 && data.currency2 < p.price2))
            PushDialog(null, 1, Text(15, 8), null, null);
        else
            PushDialog(null, PrizeListId, Text(15, 7), onSpinConfirmed, null);
    }

    protected static GUIStyle Style(GUIStyle s)
    {
        return s ?? GUIStyle.none;
    }

    // Dead and plain while a dialog is open; otherwise a press runs onClose.
    protected void DrawCloseButton()
    {
        if (!showCloseButton)
            return;
        GUIStyle style = Style(closeButtonStyle);
        if (HasDialogs())
        {
            if (Event.current.type == EventType.Repaint)
                style.Draw(closeButtonRect, false, false, false, false);
        }
        else if (GUI.Button(closeButtonRect, "", style) && onClose != null)
            onClose();
    }

    // A drag that arrives without a delta gets one from the last pointer position.
    public void BeginEvent()
    {
        Event e = Event.current;
        lastEventType = e.type;
        if (e.type == EventType.MouseDrag && e.button == 0 && e.delta == Vector2.zero && (pointerFlags & 1) != 0)
            e.delta = e.mousePosition - GUIUtility.ScreenToGUIPoint(pointerScreenPos);
    }

    public void EndEvent()
    {
        Event e = Event.current;
        if ((lastEventType == EventType.MouseDown || lastEventType == EventType.MouseDrag) && e.button == 0)
        {
            pointerScreenPos = GUIUtility.GUIToScreenPoint(e.mousePosition);
            if ((pointerFlags & 1) == 0)
                pressScreenPos = pointerScreenPos;
            pointerFlags |= 1;
        }
        else if (lastEventType == EventType.MouseUp && e.button == 0)
            pointerFlags &= ~1;
    }

    // The event's type as it arrived, before any control used it.
    public EventType EventAtStart { get { return lastEventType; } }

    public Vector2 GetDragDelta()
    {
        Event e = Event.current;
        if (lastEventType == EventType.MouseDrag && pointerFlags != 0 && e.delta == Vector2.zero)
            return e.mousePosition - GUIUtility.ScreenToGUIPoint(pointerScreenPos);
        return e.delta;
    }

    // Bars outside the design space, then the GUI matrix that maps it onto the screen.
    public void BeginFrame()
    {
        ResultScreenFrame frame = ResultScreenFrame.For(Screen.width, Screen.height);
        if (barTexture != null)
        {
            GUI.DrawTexture(frame.barA, barTexture);
            GUI.DrawTexture(frame.barB, barTexture);
        }
        GUI.matrix = frame.Matrix;
    }

    public void DrawPlayerStatus(PlayerSnapshot player)
    {
        if (player == null)
            return;
        DrawImage(namePlateRect, namePlateTexture);
        GUI.Label(nameRect, player.name ?? "", nameStyle ?? GUIStyle.none);
        DrawImage(expGaugeBackRect, expGaugeBackTexture);
        float ratio;
        if (GaugeRatio(player, out ratio))
        {
            Rect fill = expGaugeFillRect;
            GUI.BeginGroup(new Rect(fill.x, fill.y, fill.width * ratio, fill.height));
            DrawImage(new Rect(0, 0, fill.width, fill.height), expGaugeFillTexture);
            GUI.EndGroup();
            if (numberFont != null)
                numberFont.DrawText(expPercentRect, ((int)Mathf.Floor(ratio * 100)).ToString(System.Globalization.CultureInfo.InvariantCulture) + BattleFlowTexts.PercentSuffix, 1, 1, 4);
        }
        DrawImage(levelBadgeRect, levelBadgeTexture);
        if (levelFont != null)
            levelFont.DrawText(levelNumberRect, player.level.ToString(System.Globalization.CultureInfo.InvariantCulture), 1, 1, 4);
        if (statusDecoration != null)
            DrawImage(statusDecoration.rect, statusDecoration.texture);
        DrawImage(currency1IconRect, currency1Icon);
        GUI.Box(currency1CountRect, player.currency1.ToString(System.Globalization.CultureInfo.InvariantCulture), counterBoxStyle ?? GUIStyle.none);
        DrawImage(currency2IconRect, currency2Icon);
        GUI.Box(currency2CountRect, player.currency2.ToString(System.Globalization.CultureInfo.InvariantCulture), counterBoxStyle ?? GUIStyle.none);
    }

    // The gauge's fill share; none at or above the last level of the threshold table.
    public static bool GaugeRatio(PlayerSnapshot player, out float ratio)
    {
        ratio = 0;
        int[] thresholds = CharAttrib.levelExp;
        if (thresholds == null || player.level < 0 || player.level >= thresholds.Length)
            return false;
        ratio = GUIGauge.Ratio(player.experience, thresholds[player.level]);
        return true;
    }

    // Only on repaint and only with a party: up to three cards, the levelled ones with a badge.
    public void DrawParty()
    {
        if (Event.current == null || Event.current.type != EventType.Repaint)
            return;
        if (snapshot == null || snapshot.party == null || snapshot.party.Count == 0)
            return;
        float now = GameClock.RealTime;
        Rect[] slots = PartySlots();
        for (int i = 0; i < slots.Length; i++)
        {
            Vector2 at = new Vector2(slots[i].x, slots[i].y);
            if (i >= snapshot.party.Count)
            {
                DrawImage(slots[i], emptySlotTexture);
                continue;
            }
            CharAttrib member = snapshot.party[i];
            if (Cards != null && member != null)
                Cards.DrawCharacterCard(at, member);
            Color badge;
            if (member == null || !LevelUpBadge(i, member.level, now, out badge))
                continue;
            Color saved = GUI.color;
            GUI.color = saved * badge;
            DrawImage(new Rect(at.x + levelUpBadgeRect.x, at.y + levelUpBadgeRect.y, levelUpBadgeRect.width, levelUpBadgeRect.height), levelUpBadgeTexture);
            GUI.color = saved;
        }
    }

    // The three places of the party row, from partyOrigin one card width and the spacing apart.
    public Rect[] PartySlots()
    {
        float w = Cards != null ? Cards.CardWidth : 0, h = Cards != null ? Cards.CardHeight : 0;
        Rect[] slots = new Rect[3];
        float x = partyOrigin.x;
        for (int i = 0; i < slots.Length; i++)
        {
            slots[i] = new Rect(x, partyOrigin.y, w, h);
            x += w + partySpacing;
        }
        return slots;
    }

    // A member above its starting level blinks eight steps a second for five seconds from the
    // first time it is drawn, then keeps the first colour; the first badge plays the sound once.
    public bool LevelUpBadge(int i, int level, float now, out Color colour)
    {
        colour = Color.white;
        if (startLevels == null || i >= startLevels.Length || level <= startLevels[i])
            return false;
        if (levelUpTimes == null || levelUpTimes.Length < startLevels.Length)
        {
            float[] grown = new float[startLevels.Length];
            if (levelUpTimes != null)
                System.Array.Copy(levelUpTimes, grown, levelUpTimes.Length);
            levelUpTimes = grown;
        }
        if (levelUpTimes[i] == 0)
            levelUpTimes[i] = now;
        float e = now - levelUpTimes[i];
        if (levelUpColors != null && levelUpColors.Length > 0)
            {
            int n = levelUpColors.Length, step = (int)Mathf.Floor(now * 8) % n;
            colour = e <= 5 ? levelUpColors[step < 0 ? step + n : step] : levelUpColors[0];
        }
        if (!levelUpSoundPlayed)
        {
            levelUpSoundPlayed = true;
            PlayLevelUpSound();
        }
        return true;
    }

    protected virtual void PlayLevelUpSound()
    {
        if (!GameAssets.SoundEnabled || levelUpSound == null)
            return;
        AudioSource source = GetComponent<AudioSource>();
        if (source != null)
            source.PlayOneShot(levelUpSound);
    }

    protected static void DrawImage(Rect r, Texture t)
    {
        if (t != null)
            GUI.DrawTexture(r, t);
    }

    // A reward in a slot: a currency's icon and count, an item's or unit's icon with its stars.
    public virtual void DrawRewardSlot(Rect rect, RewardSlot source, int count)
    {
        GUI.BeginGroup(rect);
        if (source != null)
        {
            if (source.kind != 0)
            {
                Texture icon = KindIcon(source.kind);
                if (icon != null)
                    GUI.Box(slotIconRect, icon, Style(rewardIconStyle));
                DrawNumber(slotCountRect, count);
            }
            else if (DataTableBase.IsPresent(source.item))
            {
                DrawImage(slotIconRect, source.item.GetEntry());
                int category = source.item.category;
                if (category == ItemDataTable.FixedGradeKind)
                    DrawStars(slotStarRect, slotStarStep, source.item.baseGrade + 1, 0);
                else if (category == ItemDataTable.EquipmentKind)
                    DrawStars(slotStarRect, slotStarStep, count + 1, 0);
                else
                    DrawNumber(slotCountRect, count);
            }
            else if (DataTableBase.IsPresent(source.unit))
            {
                DrawImage(slotIconRect, source.unit.GetResource0());
                DrawStars(slotStarRect, slotStarStep, count + 1, 0);
            }
        }
        GUI.EndGroup();
    }

    // A reward's title, icon, name and stars or count, in the enclosing dialog group.
    public virtual void DrawRewardDetail(RewardSlot source, int count, bool showTitle)
    {
        if (source == null)
            return;
        GUIStyle label = Style(detailLabelStyle);
        if (source.kind != 0)
        {
            Texture icon = KindIcon(source.kind);
            if (icon != null)
                GUI.Box(detailIconRect, icon, Style(rewardIconStyle));
            string name = Text(0, KindNameIndex(source.kind));
            DrawDetailTitle(showTitle, name);
            GUI.Label(detailNameRect, name, label);
            GUI.Label(detailCountRect, count.ToString(CultureInfo.InvariantCulture), label);
        }
        else if (DataTableBase.IsPresent(source.item))
        {
            ItemDataTable item = source.item;
            string name = Text(11, item.nameIndex);
            DrawDetailTitle(showTitle, name);
            DrawImage(detailIconRect, item.GetEntry());
            GUI.Label(detailNameRect, name, label);
            if (item.category == ItemDataTable.FixedGradeKind)
                DrawStars(detailStarRect, detailStarStep, item.baseGrade + 1, 0);
            else if (item.category == ItemDataTable.EquipmentKind)
                DrawStars(detailStarRect, detailStarStep, count + 1, item.baseGrade + 1);
            else
                GUI.Label(detailCountRect, BattleFlowTexts.CountPrefix + count.ToString(CultureInfo.InvariantCulture), label);
        }
        else if (DataTableBase.IsPresent(source.unit))
        {
            DataTableBase unit = source.unit;
            string name = Text(7, unit.kind);
            DrawDetailTitle(showTitle, name);
            DrawImage(detailIconRect, unit.GetResource0());
            GUI.Label(detailNameRect, name, label);
            DrawStars(detailStarRect, detailStarStep, count + 1, unit.GetRarity() + 1);
        }
    }

    void DrawDetailTitle(bool showTitle, string name)
    {
        if (showTitle)
            GUI.Box(rouletteTitleRect, Text(15, 52) + name, Style(rouletteTitleStyle));
    }

    public Texture KindIcon(int kind)
    {
        switch (kind)
        {
            case 1: return currency1Icon;
            case 2: return currency2Icon;
            case 6: return kind6Icon;
            default: return null;
        }
    }

    // The name of a currency kind in text table 0.
    public static int KindNameIndex(int kind)
    {
        switch (kind)
        {
            case 1: return 8;
            case 2: return 9;
            case 3: return 4;
            case 4: return 10;
            case 5: return 11;
            case 6: return 7;
            default: return -1;
        }
    }

    void DrawNumber(Rect r, int value)
    {
        if (numberFont != null)
            numberFont.DrawText(r, value.ToString(CultureInfo.InvariantCulture), 1, 1, 4);
    }

    // Filled stars from the first place, then empty ones up to the total, each a step apart.
    protected void DrawStars(Rect first, int step, int filled, int total)
    {
        int n = Math.Max(filled, total);
        for (int i = 0; i < n; i++)
            DrawImage(new Rect(first.x + i * step, first.y, first.width, first.height), i < filled ? starTexture : emptyStarTexture);
    }

    // The roulette loop on the screen's audio source while game sound is on.
    protected void PlayRouletteLoop()
    {
        AudioSource source = GetComponent<AudioSource>();
        if (source == null || rouletteLoopSound == null)
            return;
        source.clip = rouletteLoopSound;
        if (GameAssets.SoundEnabled)
            source.Play();
    }

    protected void StopRouletteLoop()
    {
        AudioSource source = GetComponent<AudioSource>();
        if (source == null)
            return;
        source.Stop();
        if (GameAssets.SoundEnabled && rouletteStopSound != null)
            source.PlayOneShot(rouletteStopSound);
    }

    // Empties the dialog stack, as every new set-up does.
    protected void ClearDialogs()
    {
        dialogs.Clear();
        exitMenuDialog = null;
    }

    // A text of the screen's text source; empty when the source or the entry is missing.
    protected string Text(int section, int index)
    {
        TextTable table = textSource != null ? textSource.GetCurrentTable() : null;
        if (table == null || table.sections == null || section < 0 || section >= table.sections.Length)
            return "";
        TextSection s = table.sections[section];
        if (s == null || s.values == null || index < 0 || index >= s.values.Length)
            return "";
        return s.values[index];
    }
}
