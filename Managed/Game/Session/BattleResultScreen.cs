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
    // Each destination's word on its button (text table 15).
    public static readonly int[] ExitDestinationTexts = { 77, 78, 79 };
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

    protected PlayerSnapshot snapshot;
    [NonSerialized] ResultDialogs dialogs;
    [NonSerialized] ResultRoulettes roulettes;
    [NonSerialized] ResultPrizeDialogs prizeDialogs;
    [NonSerialized] ResultStatusView status;
    [NonSerialized] ResultRewardDrawer rewardDrawer;
    [NonSerialized] ResultPointer pointer;

    public PlayerSnapshot Snapshot { get { return snapshot; } }

    // The screen's jobs, each working on the screen's fields.
    public ResultDialogs Dialogs { get { return dialogs ?? (dialogs = new ResultDialogs(this)); } }
    public ResultRoulettes Roulettes { get { return roulettes ?? (roulettes = new ResultRoulettes(this)); } }
    public ResultPrizeDialogs PrizeDialogs { get { return prizeDialogs ?? (prizeDialogs = new ResultPrizeDialogs(this)); } }
    public ResultStatusView Status { get { return status ?? (status = new ResultStatusView(this)); } }
    public ResultRewardDrawer RewardDrawer { get { return rewardDrawer ?? (rewardDrawer = new ResultRewardDrawer(this)); } }
    public ResultPointer Pointer { get { return pointer ?? (pointer = new ResultPointer(this)); } }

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

    public void ShowFirstRoulette(Action onDone) { Roulettes.ShowPanel(firstRoulette, FirstRouletteId, onDone); }
    public void ShowSecondRoulette(Action onDone) { Roulettes.ShowPanel(secondRoulette, SecondRouletteId, onDone); }

    protected void StartRolling(RewardRoulettePanel panel, int id, Action onDone) { Roulettes.StartRolling(panel, id, onDone); }

    public void HideFirstRoulette() { HidePanel(firstRoulette); }
    public void HideSecondRoulette() { HidePanel(secondRoulette); }

    protected void HidePanel(RewardRoulettePanel panel) { Roulettes.HidePanel(panel); }

    public bool IsFirstRouletteSettled() { return IsSettled(firstRoulette); }
    public bool IsSecondRouletteSettled() { return IsSettled(secondRoulette); }

    public static bool IsSettled(RewardRoulettePanel panel) { return ResultRoulettes.IsSettled(panel); }

    public void SetFirstRouletteResult(RewardSlot source, int count)
    {
        if (firstRoulette.decided == null)
            firstRoulette.decided = new LoadoutSlot();
        firstRoulette.decided.reference = source;
        firstRoulette.decided.extra = count;
        firstRoulette.isDecided = true;
    }

    public void SetFirstRouletteResult(LoadoutSlot entry) { ResultRoulettes.Decide(firstRoulette, entry); }
    public void SetSecondRouletteResult(LoadoutSlot entry) { ResultRoulettes.Decide(secondRoulette, entry); }

    public void SetSecondRouletteCost(int price1, int price2)
    {
        secondRoulette.price1 = price1;
        secondRoulette.price2 = price2;
    }

    public void CloseFirstRouletteDialog() { Roulettes.CloseDialog(firstRoulette); }
    public void CloseSecondRouletteDialog() { Roulettes.CloseDialog(secondRoulette); }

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

    public int DrawRouletteDialog(RewardRoulettePanel panel) { return Roulettes.DrawRouletteDialog(panel); }

    protected void DrawDecided(RewardRoulettePanel p, Rect slot) { Roulettes.DrawDecided(p, slot); }

    protected void DrawRollingCandidate(RewardRoulettePanel p, Rect slot, int place, Color c1)
    {
        Roulettes.DrawRollingCandidate(p, slot, place, c1);
    }

    protected void DrawPrices(Rect group, Rect icon1, Rect box1, Rect icon2, Rect box2, RewardRoulettePanel p, bool anyNonZero)
    {
        Roulettes.DrawPrices(group, icon1, box1, icon2, box2, p, anyNonZero);
    }

    protected void RequestSpin(RewardRoulettePanel p) { Roulettes.RequestSpin(p); }

    protected void PlayRouletteLoop() { Roulettes.PlayRouletteLoop(); }
    protected void StopRouletteLoop() { Roulettes.StopRouletteLoop(); }

    // ---- dialogs

    public ResultDialog PushDialog(ResultDialog previous, int id, string text, Action okAction, Action cancelAction)
    {
        return Dialogs.Push(previous, id, text, okAction, cancelAction);
    }

    public void CloseDialog(ResultDialog entry) { Dialogs.Close(entry); }

    public bool HasDialogs() { return Dialogs.HasDialogs; }

    public ResultDialog GetTopDialog() { return Dialogs.Top; }

    public void ProcessDialogs() { Dialogs.Process(); }

    public virtual int DrawDialog(ResultDialog entry) { return Dialogs.Draw(entry); }

    public void ShowExitMenu() { Dialogs.ShowExitMenu(); }

    public int DrawExitMenu() { return Dialogs.DrawExitMenu(); }

    public void OnExitConfirmed() { Dialogs.OnExitConfirmed(); }

    // Empties the dialog stack, as every new set-up does.
    protected void ClearDialogs() { Dialogs.Clear(); }

    public int DrawRewardDetailDialog() { return PrizeDialogs.DrawRewardDetailDialog(); }

    public bool OpenRewardDetail(RewardSlot source, int count)
    {
        LoadoutSlot entry = new LoadoutSlot();
        entry.reference = source;
        entry.extra = count;
        return OpenRewardDetail(entry);
    }

    public bool OpenRewardDetail(LoadoutSlot entry) { return PrizeDialogs.OpenRewardDetail(entry); }

    public void ClearRewardDetail() { PrizeDialogs.ClearRewardDetail(); }

    public int DrawPrizeList(ResultDialog entry) { return PrizeDialogs.DrawPrizeList(entry); }

    public void DrawListSelection() { PrizeDialogs.DrawListSelection(); }

    // ---- the player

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

    public void DrawPlayerStatus(PlayerSnapshot player) { Status.DrawPlayerStatus(player); }

    public static bool GaugeRatio(PlayerSnapshot player, out float ratio) { return ResultStatusView.GaugeRatio(player, out ratio); }

    public void DrawParty() { Status.DrawParty(); }

    public Rect[] PartySlots() { return Status.PartySlots(); }

    public bool LevelUpBadge(int i, int level, float now, out Color colour) { return Status.LevelUpBadge(i, level, now, out colour); }

    // Background, status, the decorations when asked, the two amounts and the party row.
    protected void DrawHeader(bool decorations) { Status.DrawHeader(decorations); }

    internal void PlayLevelUpSoundOnce() { PlayLevelUpSound(); }

    protected virtual void PlayLevelUpSound()
    {
        if (!GameAssets.SoundEnabled || levelUpSound == null)
            return;
        AudioSource source = GetComponent<AudioSource>();
        if (source != null)
            source.PlayOneShot(levelUpSound);
    }

    // ---- rewards

    // A reward in a slot: a currency's icon and count, an item's or unit's icon with its stars.
    public virtual void DrawRewardSlot(Rect rect, RewardSlot source, int count) { RewardDrawer.DrawRewardSlot(rect, source, count); }

    // A reward's title, icon, name and stars or count, in the enclosing dialog group.
    public virtual void DrawRewardDetail(RewardSlot source, int count, bool showTitle)
    {
        RewardDrawer.DrawRewardDetail(source, count, showTitle);
    }

    public Texture KindIcon(int kind) { return RewardDrawer.KindIcon(kind); }

    // The name of a currency kind in text table 0.
    public static int KindNameIndex(int kind) { return ResultRewardDrawer.KindNameIndex(kind); }

    protected void DrawStars(Rect first, int step, int filled, int total) { RewardDrawer.DrawStars(first, step, filled, total); }

    protected static void DrawImage(Rect r, Texture t) { ResultDrawing.Image(r, t); }

    protected static GUIStyle Style(GUIStyle s) { return ResultDrawing.Style(s); }

    // A text of the screen's text source; empty when the source or the entry is missing.
    protected internal string Text(int section, int index)
    {
        TextTable table = textSource != null ? textSource.GetCurrentTable() : null;
        if (table == null || table.sections == null || section < 0 || section >= table.sections.Length)
            return "";
        TextSection s = table.sections[section];
        if (s == null || s.values == null || index < 0 || index >= s.values.Length)
            return "";
        return s.values[index];
    }

    // ---- the pointer and the frame

    // A drag that arrives without a delta gets one from the last pointer position.
    public void BeginEvent() { Pointer.BeginEvent(); }

    public void EndEvent() { Pointer.EndEvent(); }

    // The event's type as it arrived, before any control used it.
    public EventType EventAtStart { get { return Pointer.EventAtStart; } }

    public Vector2 GetDragDelta() { return Pointer.GetDragDelta(); }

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
        else if (DrawnButtons.Button("Close", closeButtonRect, "", style) && onClose != null)
            onClose();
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
        Roulettes.DrawFirstRoulette(c1);
        Roulettes.DrawSecondRoulette(c1);
        DrawCloseButton();
    }

    protected virtual void AfterDialogs()
    {
    }
}