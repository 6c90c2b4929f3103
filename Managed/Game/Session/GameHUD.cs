using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// Runs a battle scene from the player's side: one state with a sub-step advanced every frame,
// the clock, pause and its dialogs, the end phase, the camera zoom, the input-lock and highlight
// masks of the controls and the stage's events. Game speed is set through Time.timeScale. The
// component holds what the scene sets and the battle's state; its jobs are classes it holds (the
// party, its items, the results and the store, the state machine, the pause menu, the locks, the
// buttons, the camera, the stage, the counters and the sounds), each working on these fields, and it keeps
// their members, passing each on.
public partial class GameHUD : MonoBehaviour, IBattleHud, ITutorialHud, IWaveHud, IPurchaseListener
{
    public const int LockPause = 1;
    public const int LockMovePad = 2;
    public const int LockAttack = 4;
    public const int LockSkill = 8;
    public const int LockSupporter = 16;
    public const int LockItemPanel = 32;
    public const int LockItemSlots = 64;
    public const int LockMembers = 128;
    public const int LockExtra = 2048;
    public const int HighlightGauge = 256;
    public const int HighlightPips = 512;
    public const int HighlightActionButtons = 1024;
    public const int AllControls = 0xffff;
    public const float IntroSeconds = 5.0f;
    public const int ContinuePrice = 20;
    public const int ReviveItemKind = 12;
    public const int ReviveItemPrice = 150;
    public const int ReviveItemBundle = 6;
    public const KeyCode EscapeKey = (KeyCode)27;

    public static string zoomKey = HudTexts.ZoomKey;
    public static TextTables textTables;
    public static readonly float[] zoomPitch = { 36, 30 };
    public static readonly Vector3[] zoomOffset = { new Vector3(0, 0.4045029f, -40.293911f), new Vector3(0, 0.5f, -45) };
    public static readonly float[] zoomFieldOfView = { 20, 12.5f };
    static IBattleHudData s_Data;
    // The player's data as the HUD sees it: the one set, else the player state's instance; null
    // runs the battle without game data.
    public static IBattleHudData data
    {
        get { return s_Data ?? BattleHudData.FromInstance(); }
        set { s_Data = value; }
    }

    public Behaviour finishBehaviour;
    public GameObject textTablePrefab;
    // Optional: the start countdown, begun once when the set-up has ended.
    public BattleCountdown countdown;
    public AudioClip victorySound;
    public AudioClip defeatSound;
    public AudioClip victoryMusic;
    public AudioClip defeatMusic;
    public AudioClip clickSound;
    public AudioClip stageEventSound;
    public AudioClip endEventSound;
    public GuiButton previousMember;
    public GuiButton nextMember;
    public StageController stageObject;
    public Transform cameraRig;
    public Transform cameraAnchor;
    public VirtualStick movePad;
    public GuiButton attackButton;
    public GUITexture portrait;
    public GuiButton skillButton;
    public GUIText skillCooldownText;
    public GuiButton supporterButton;
    public GUIText supporterCooldownText;
    public GuiButton itemPanelButton;
    public GuiButton extraButton;
    public GameObject extraIndicator;
    public GameObject battleObject;
    public HUDItemSlot[] itemSlots = new HUDItemSlot[0];
    public GuiButton[] actionButtons = new GuiButton[0];
    public GuiButton pauseButton;
    public GameObject pauseGroup;
    public GameObject battleControls;
    public GUIGauge healthGauge;
    public GUITexture[] pips = new GUITexture[0];
    public GUIGauge pipGauge;
    public GUIText clockText;
    public GUIText[] counterTextsB = new GUIText[0];
    public GUIText[] counterTextsA = new GUIText[0];
    public GameObject goldDisplay;
    public GUIText goldText;
    public GameObject killDisplay;
    public GameObject comboDisplay;
    public Transform[] memberSlots = new Transform[0];
    public GuiButton[] memberButtons = new GuiButton[0];
    public GUITexture[] memberPictures = new GUITexture[0];
    public GUIGauge[] memberGauges = new GUIGauge[0];
    public GameObject loadingPanel;
    public GameObject[] hiddenPanels = new GameObject[0];
    public GameObject pausePanel;
    public Animation openingPanel;
    public GuiButton resumeButton;
    public GuiButton quitButton;
    public GuiButton zoomButton;
    public GameObject confirmPanel;
    public GuiButton confirmYesButton;
    public GuiButton confirmNoButton;
    public GUIText confirmLabel;
    public GuiButton leaveButton;
    public GameObject continuePanel;
    public GuiButton giveUpButton;
    public GUIText continuePriceText;
    public GuiButton idleButton;
    public GuiButton reviveItemButton;
    public GUIText reviveItemCountText;
    public GUIText reviveItemText;
    public GameObject[] hiddenAfterBattle = new GameObject[0];
    public GameObject hintA;
    public GameObject hintB;
    public MonoBehaviour resultScreen;
    // The party, set-up and results: prefabs, icons, effects and texts.
    public GameObject partyUnitPrefab;
    public GameObject allyUnitPrefab;
    public Texture defaultSkillIcon;
    public Texture defaultSupporterSkillIcon;
    public GameObject swapEffectPrefab;
    public GameObject reviveEffectPrefab;
    public GUIText levelText;
    public GUIText killText;
    public GUIText comboText;
    public GameObject firstHint;
    public Animation damageFlash;
    public GuiButton payContinueButton;
    public AudioClip rewardSound;
    public GameObject reviveOfferPanel;
    public GameObject storePanel;
    public GameObject purchaseOfferPanel;
    public GuiButton storeCloseButton;
    // One per currency product, in the products' order; the offer's button buys the continue.
    public GuiButton[] productButtons = new GuiButton[0];
    public GuiButton buyOfferButton;
    public GuiButton reviveBuyButton;
    public GuiButton reviveOfferCloseButton;
    public Animation reviveItemCutIn;
    public Animation skillCutIn;
    public GameObject supporterFrame;
    // Shows the supporter's portrait during a supporter skill; the pictures a cut-in may name.
    public GUITexture supporterPortrait;
    public Texture[] portraitPictures = new Texture[0];
    public Texture pipFull;
    public Texture pipEmpty;
    public Texture pipUnavailable;
    // How far beside the party an ally fighting beside it stands, before the ground test.
    public float allyDistance = 1.0f;
    // Offline, the results grant the stage's rewards; a scene whose own screen books the run clears it.
    public bool grantsStageRewards = true;
    // The cue animations the player's unit starts from its action events, and what shows them.
    public Animation cueAnimation;
    public GameObject cueDisplay;
    // The store product whose purchase is under way.
    public string pendingProduct;

    public List<Unit> partyUnits;
    public Unit selectedUnit;
    public IList partyRecords;
    public List<Unit> allyUnits;
    public object supporter;
    public IEnumerator setupRoutine;
    public string savedConfirmText = "";
    public IEnumerator dialogRoutine;
    public ActionData itemSkill;
    // Whether the item skill runs, when it started and when it is stepped next.
    public bool itemSkillRunning;
    public float itemSkillStarted;
    public float itemSkillNextTick;
    // The supporter skill in progress, when it started, when the supporter may act again and when
    // the running skill is stepped next; the seconds the supporter cooldown text shows.
    public SupporterSkill runningSupporterSkill;
    public float supporterSkillStarted;
    public float supporterReadyAt;
    public float supporterNextTick;
    public int shownSupporterSeconds = -1;
    public RealTimeAnimationPlayer openingPlayer;
    public RealTimeAnimationPlayer cutInPlayer;
    public CharAttrib selectedBody;
    public List<CharAttrib> ownedRecords = new List<CharAttrib>();
    public int shownLevel;
    public int shownSkillSeconds = -1;
    public Vector3[] memberSlotPositions;
    public Rect[] memberButtonRects;
    public bool hintShown;
    public LoadoutSlot resultReward;
    public LoadoutSlot continueReward;
    // What the results granted offline, once, for the stage result screen to show.
    public bool stageRewardsGranted;
    public int grantedExperience;
    public int grantedGold;
    public LoadoutSlot grantedReward;
    // The store's product list as the store responder gave it.
    public List<GameItemmallData.Data> productList;
    // The HUD's jobs, each made on first use and working on the fields above.
    HudParty members;
    HudItems items;
    HudResults results;
    HudStateMachine states;
    HudPauseMenu pauseMenu;
    HudLocks locks;
    HudButtons buttons;
    HudCamera battleCamera;
    HudStage stage;
    HudCounters counters;
    HudAudio hudAudio;

    public int state;
    public float stateEnteredAt;
    public int subStep;
    public int lockMask = AllControls;
    public int highlightMask;
    public int elapsedSeconds;
    public float secondAccumulator;
    public bool clockStopped;
    public int endPhase;
    public int kills;
    public int combo;
    public int bestCombo;
    public float comboIdleTime;
    public float comboShownAt;
    public int rewardA;
    public int rewardB;
    public int rewardC;
    public int returnState;
    public float slotRefreshDue;
    public int[] counterA = new int[2];
    public int[] counterB = new int[2];
    public int shownGold;
    public bool stageObjectWasEnabled;
    public int zoomLevel = 1;
    public Rect gestureArea = new Rect(0.25f, 0.25f, 0.5f, 0.5f);
    public PinchZoomGesture gesture = new PinchZoomGesture();
    public bool battleFinished;
    // The defeat came from leaving the battle through the pause menu, not from the party falling.
    public bool battleLeft;
    public bool resultRequestSent;
    public bool modalDialogOpen;
    public bool continueOffered;
    public bool reviveUsed;
    public bool tutorialLocked;
    public int allyButtonOffset = 3;

    public static GameHUD Find()
    {
        GameObject o = GameObject.Find(HudTexts.ObjectName);
        return o != null ? o.GetComponent<GameHUD>() : null;
    }

    public HudParty Members { get { return members ?? (members = new HudParty(this)); } }
    public HudItems Items { get { return items ?? (items = new HudItems(this)); } }
    public HudResults Results { get { return results ?? (results = new HudResults(this)); } }
    public HudStateMachine States { get { return states ?? (states = new HudStateMachine(this)); } }
    public HudPauseMenu PauseMenu { get { return pauseMenu ?? (pauseMenu = new HudPauseMenu(this)); } }
    public HudLocks Locks { get { return locks ?? (locks = new HudLocks(this)); } }
    public HudButtons Buttons { get { return buttons ?? (buttons = new HudButtons(this)); } }
    public HudCamera BattleCamera { get { return battleCamera ?? (battleCamera = new HudCamera(this)); } }
    public HudStage Stage { get { return stage ?? (stage = new HudStage(this)); } }
    public HudCounters Counters { get { return counters ?? (counters = new HudCounters(this)); } }
    public HudAudio Audio { get { return hudAudio ?? (hudAudio = new HudAudio(this)); } }
    public int State { get { return state; } }
    public int SubStep { get { return subStep; } set { subStep = value; } }
    public int ZoomLevel { get { return zoomLevel; } }
    public bool ClockStopped { get { return clockStopped; } set { clockStopped = value; } }
    public Unit SelectedUnit { get { return selectedUnit; } }
    public List<Unit> PartyUnits { get { return partyUnits; } }
    public IList PartyRecords { get { return partyRecords; } }
    public object Supporter
    {
        get
        {
            VornaEngine.Object o = supporter as VornaEngine.Object;
            if (supporter is VornaEngine.Object && o == null)
                return null;
            return supporter;
        }
    }

    // ---- engine steps

    void Awake()
    {
        state = 0;
        Buttons.Wire();
        States.HideAtWake();
        if (textTables == null && textTablePrefab != null)
            textTables = GameRoot.GetInstance(textTablePrefab);
        // The scene's spawners read the stage at their start, after every object of the level woke.
        if (WaveSpawner.Stage == null)
            WaveSpawner.Stage = new CurrentStageWaves();
    }

    void Start()
    {
        Subscribe(true);
        Projectile.CreatePool();
        Stage.FindStageObject();
        BattleCamera.FindCamera();
        SetZoom(PlayerPrefs.GetInt(zoomKey, 1), false);
        HudControls.SetGauge(healthGauge, 1.0f);
        HudControls.SetGauge(pipGauge, 0.0f);
        Items.ResetItemSlots();
        slotRefreshDue = Time.time;
        Members.FillItemSlots();
        Stage.Attach(true);
        partyUnits = new List<Unit>();
        allyUnits = new List<Unit>();
        partyRecords = new List<object>();
        if (data != null)
            setupRoutine = CreateSetupRoutine();
        SetState(1);
        Stage.HoldUntilBattle();
        PlayStageMusic();
        TellLoadingPanel();
        if (data != null)
            HudControls.SetText(reviveItemCountText, data.ReviveItemsOwned.ToString(CultureInfo.InvariantCulture));
        if (reviveItemText != null)
            HudControls.SetText(reviveItemText, GetText(HudTexts.ReviveItemText));
    }

    void TellLoadingPanel()
    {
        if (loadingPanel == null)
            return;
        foreach (MonoBehaviour b in loadingPanel.GetComponents<MonoBehaviour>())
        {
            IHudLoadingPanel panel = b as IHudLoadingPanel;
            if (panel != null)
                panel.SetHud(this);
        }
    }

    // The widget roots under the HUD follow the screen; on the phone players their scalers stop
    // after the first apply, so the HUD applies them again.
    public void AdaptChildren()
    {
        foreach (DesignRootScaler scaler in GetComponentsInChildren<DesignRootScaler>(true))
            scaler.Apply();
    }

    void OnLevelWasLoaded(int level)
    {
        AdaptChildren();
    }

    // Pausing and quitting only ask whether the player's data exists and change nothing.
    void OnApplicationPause(bool paused)
    {
        if (GameDataManager.Instance == null)
            return;
    }

    void OnApplicationQuit()
    {
        if (GameDataManager.Instance == null)
            return;
    }

    void OnDestroy()
    {
        Subscribe(false);
        ClearUnits();
        Projectile.ClearPool();
        Stage.Attach(false);
    }

    void Update()
    {
        Counters.StepCombo();
        BattleCamera.StepGesture();
        if (state == 3)
        {
            if (openingPlayer != null)
                openingPlayer.Tick();
            if (cutInPlayer != null)
                cutInPlayer.Tick();
        }
        if (state == 2)
            StepClock(Time.deltaTime);
        Counters.StepGold();
        Counters.StepMemberGauges();
        Members.StepTimedSkills();
        if (state >= 1 && state <= 8)
            Members.StepPanel();
        if (ItemPanelOpen && Time.time >= slotRefreshDue)
            Members.RefreshItemSlots();
        if (highlightMask != 0)
            StepHighlight();
        if (dialogRoutine != null && !dialogRoutine.MoveNext())
            dialogRoutine = null;
        States.StepState();
    }

    // ---- the state machine, the pause menu and the counters

    public void SetState(int s) { States.SetState(s); }
    public void StepEndPhase() { States.StepEndPhase(); }
    public void ShowConfirm(int textIndex, int what) { PauseMenu.ShowConfirm(textIndex, what); }
    public void OnPauseButton(GuiButton b) { PauseMenu.OnPauseButton(b); }
    public void OnGiveUpButton(GuiButton b) { PauseMenu.OnGiveUpButton(b); }
    public virtual void ContinueWithRevive() { PauseMenu.ContinueWithRevive(); }
    public void StepClock(float deltaTime) { Counters.StepClock(deltaTime); }
    public static string FormatClock(int seconds) { return HudCounters.FormatClock(seconds); }
    public void SetCounterA(int first, int second) { Counters.SetCounterA(first, second); }
    public void SetCounterB(int first, int second) { Counters.SetCounterB(first, second); }
    // The wave spawner's counters: units on counter A, waves on counter B.
    public void SetUnitCounter(int spawned, int total) { SetCounterA(spawned, total); }
    public void SetWaveCounter(int wave, int lastWave) { SetCounterB(wave, lastWave); }

    // ---- the locks, the buttons and the camera

    public int GetLockMask() { return lockMask; }
    public void SetLockMask(int mask) { Locks.SetLockMask(mask); }
    public void SetHighlightMask(int mask) { Locks.SetHighlightMask(mask); }
    public void StepHighlight() { Locks.StepHighlight(); }
    public void OnItemPanelButton(GuiButton b) { Buttons.OnItemPanelButton(b); }
    public void OnLeaveButton(GuiButton b) { Buttons.OnLeaveButton(b); }
    public void OnIdleButton(GuiButton b) { }
    public void OnMemberButton(GuiButton b) { Buttons.OnMemberButton(b); }
    public void OnItemSlotButton(GuiButton b) { Buttons.OnItemSlotButton(b); }
    public void SetZoom(int level, bool save) { BattleCamera.SetZoom(level, save); }
    public void PlayRigAnimation() { BattleCamera.PlayRigAnimation(); }
    public void PlayZoomAnimation() { BattleCamera.PlayZoomAnimation(); }
    public void StopZoomAnimation() { BattleCamera.StopZoomAnimation(); }

    // ---- the sounds and music

    public void PlaySound(AudioClip clip) { Audio.PlaySound(clip); }
    public void PlayMusic(AudioClip clip, bool loop) { Audio.PlayMusic(clip, loop); }
    public void PlayStageMusic() { Audio.PlayStageMusic(); }

    // ---- the stage; the opening panel and the hints are scheduled by name

    public void OnStageEventSound() { PlaySound(stageEventSound); }
    public void OnStageEnd() { Stage.OnStageEnd(); }
    public void ScheduleOpeningPanel() { Stage.ScheduleOpeningPanel(); }
    public void ShowOpeningPanel() { Stage.ShowOpeningPanel(); }
    internal void OnOpeningPanelDone() { Stage.OnOpeningPanelDone(); }
    public void ShowHintA() { Stage.ShowHint(hintA, HudTexts.HideHintA); }
    public void ShowHintB() { Stage.ShowHint(hintB, HudTexts.HideHintB); }
    public void HideHintA() { Stage.HideHintA(); }
    public void HideHintB() { Stage.HideHintB(); }
    public void HideFirstHint() { HudControls.ShowOwn(firstHint, false); }
    public Transform GetTrackedPlayer() { return selectedUnit != null ? selectedUnit.transform : null; }

    // ---- the party, its items and the set-up

    public virtual IEnumerator CreateSetupRoutine() { return new HudSetupRoutine(this).Run(); }
    public virtual void ClearUnits() { Members.ClearUnits(); }
    public virtual bool SelectMember(int index) { return Members.SelectMember(index); }
    public virtual bool CycleMember(int step) { return Members.CycleMember(step); }
    public virtual void ReviveParty() { Members.ReviveParty(); }
    public void OnUnitDied(IAttacked target) { Members.OnUnitDied(target); }
    public void OnHitLanded(int value) { Members.OnHitLanded(value); }
    public void OnSelectedHurt(IAttacker attacker) { Members.OnSelectedHurt(attacker); }
    public void UseReviveItem() { Members.UseReviveItem(); }

    public virtual bool UseSlotItem(int slot)
    {
        if (slot < 0 || slot >= itemSlots.Length || itemSlots[slot] == null)
            return false;
        return Members.UseSlotItem(itemSlots[slot].itemId, slot);
    }

    public void OnPayContinueButton(GuiButton b) { if (b.IsTap()) Members.PayContinue(); }
    public void OnSupporterSkillButton(GuiButton b) { if (b.IsTap()) Members.OnSupporterSkillButton(); }
    public void OnReviveItemButton(GuiButton b) { if (b.IsTap()) Members.OnReviveItemButton(); }
    public void OnReviveBuyButton(GuiButton b) { if (b.IsTap()) Members.BuyReviveItems(); }
    public void OnReviveOfferCloseButton(GuiButton b) { if (b.IsTap()) Members.CloseReviveOffer(); }

    // ---- the results, the server's replies and the store

    public virtual void Subscribe(bool on) { Results.Subscribe(on); }
    public virtual void GiveUp() { Results.GiveUp(); }
    public virtual void ReturnToMenu() { Results.ReturnToMenu(); }
    public virtual void RetryAfterError() { Results.RetryAfterError(); }
    public virtual void OnResultShown() { Results.OnResultShown(); }
    public void ApplyResultRewards() { Results.ApplyResultRewards(); }
    public void PayRetry() { Results.PayRetry(); }
    public void OnStoreCloseButton(GuiButton b) { if (b.IsTap()) Results.CloseStore(); }
    public void OnBuyOfferButton(GuiButton b) { if (b.IsTap()) BuyContinueProduct(); }
    public void BuyContinueProduct() { Results.RequestProduct(HudTexts.ContinueProduct); }
    public void OnProductList(bool ok, GameItemmallData reply) { Results.OnProductList(ok, reply); }

    public void OnProductButton(GuiButton b)
    {
        if (!b.IsTap() || !(b.tag is int))
            return;
        int i = (int)b.tag;
        if (i >= 0 && i < HudTexts.CurrencyProducts.Length)
            Results.RequestProduct(HudTexts.CurrencyProducts[i]);
    }

    // The purchase notice's listener; online the server's reply changes the player's data.
    public void OnProductPurchased(PurchaseNoticeRecord record) { OnPurchaseSucceeded(record); }
    public void OnPurchaseNotice2() { OnPurchaseFailed(); }
    public void OnPurchaseNotice3() { OnPurchaseCancelled(); }
    public virtual void OnPurchaseSucceeded(object purchase) { Results.OnPurchaseSucceeded(purchase); }
    public virtual void OnPurchaseFailed() { Results.OnPurchaseFailed(); }
    public virtual void OnPurchaseCancelled() { OnPurchaseFailed(); }
    // The store's premium and currency products.
    public virtual void OnStoreProductBought(string product, object purchase) { Results.OnStoreProductBought(product); }
    public virtual void OnStoreProductDropped(string product) { Results.OnStoreProductDropped(product); }

    // A text of the battle's table; empty, with one error line, when the tables lack it.
    public static string GetText(int index) { return HudControls.GetText(index); }
}
