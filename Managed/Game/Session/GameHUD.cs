using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// Runs a battle scene from the player's side: one state with a sub-step advanced every frame,
// the clock, pause and its dialogs, the end phase, the camera zoom, the input-lock and highlight
// masks of the controls and the stage's events. Game speed is set here through Time.timeScale.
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
    const KeyCode EscapeKey = (KeyCode)27;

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
    HudParty members;
    HudResults results;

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
    public HudResults Results { get { return results ?? (results = new HudResults(this)); } }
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
        WireButtons();
        foreach (GameObject p in hiddenPanels)
            Show(p, false);
        if (confirmLabel != null)
        {
            savedConfirmText = confirmLabel.text ?? "";
            confirmLabel.text = "";
        }
        if (textTables == null && textTablePrefab != null)
            textTables = GameRoot.GetInstance(textTablePrefab);
        if (finishBehaviour != null)
            finishBehaviour.enabled = false;
        if (supporterCooldownText != null)
            supporterCooldownText.enabled = false;
        if (skillCooldownText != null)
            skillCooldownText.enabled = false;
        foreach (Transform slot in memberSlots)
            Show(slot, false);
        foreach (HUDItemSlot slot in itemSlots)
            if (slot != null)
                Show(slot.icon, false);
        Show(comboDisplay, false);
        Show(killDisplay, false);
        Show(continuePanel, false);
        ShowOwn(idleButton, false);
        ShowOwn(reviveItemButton, false);
        ShowOwn(reviveItemCountText, false);
        ShowOwn(hintA, false);
        ShowOwn(hintB, false);
        ShowOwn(firstHint, false);
        // The scene's spawners read the stage at their start, after every object of the level woke.
        if (WaveSpawner.Stage == null)
            WaveSpawner.Stage = new CurrentStageWaves();
    }

    void WireButtons()
    {
        Wire(itemPanelButton, OnItemPanelButton, null);
        Wire(pauseButton, OnPauseButton, null);
        Wire(giveUpButton, OnGiveUpButton, null);
        Wire(leaveButton, OnLeaveButton, null);
        Wire(idleButton, OnIdleButton, null);
        Wire(payContinueButton, OnPayContinueButton, null);
        Wire(reviveItemButton, OnReviveItemButton, null);
        Wire(supporterButton, OnSupporterSkillButton, null);
        Wire(reviveBuyButton, OnReviveBuyButton, null);
        Wire(reviveOfferCloseButton, OnReviveOfferCloseButton, null);
        Wire(storeCloseButton, OnStoreCloseButton, null);
        Wire(buyOfferButton, OnBuyOfferButton, null);
        for (int i = 0; i < productButtons.Length; i++)
            Wire(productButtons[i], OnProductButton, i);
        for (int i = 0; i < memberButtons.Length; i++)
            Wire(memberButtons[i], OnMemberButton, i);
        for (int i = 0; i < itemSlots.Length; i++)
            if (itemSlots[i] != null)
                Wire(itemSlots[i].button, OnItemSlotButton, i);
    }

    void Start()
    {
        Subscribe(true);
        Projectile.CreatePool();
        if (stageObject == null)
        {
            GameObject o = GameObject.Find(HudTexts.StageObjectName);
            if (o != null)
                stageObject = o.GetComponent<StageController>();
        }
        if (cameraRig == null)
        {
            GameObject tagged = FindTagged(HudTexts.CameraTag);
            if (tagged != null)
            {
                cameraAnchor = tagged.transform;
                cameraRig = cameraAnchor.root;
            }
        }
        if (cameraAnchor != null && data != null && data.SceneryPrefab != null)
        {
            Transform prefab = PrefabTransform(data.SceneryPrefab);
            VornaEngine.Object clone = Instantiate(data.SceneryPrefab);
            Transform scenery = PrefabTransform(clone);
            if (scenery != null && prefab != null)
            {
                scenery.parent = cameraAnchor;
                scenery.localPosition = prefab.localPosition;
                scenery.localRotation = prefab.localRotation;
            }
        }
        SetZoom(PlayerPrefs.GetInt(zoomKey, 1), false);
        SetGauge(healthGauge, 1.0f);
        SetGauge(pipGauge, 0.0f);
        foreach (HUDItemSlot slot in itemSlots)
        {
            if (slot == null)
                continue;
            slot.itemId = 0;
            slot.uses = 0;
            Enable(slot.button, false);
        }
        slotRefreshDue = Time.time;
        Members.FillItemSlots();
        if (stageObject != null)
        {
            stageObject.StageEvent += OnStageEventSound;
            stageObject.StageEnd += OnStageEnd;
            stageObject.OpeningPanel += ScheduleOpeningPanel;
        }
        partyUnits = new List<Unit>();
        allyUnits = new List<Unit>();
        partyRecords = new List<object>();
        if (data != null)
            setupRoutine = CreateSetupRoutine();
        SetState(1);
        if (stageObject != null)
        {
            stageObjectWasEnabled = stageObject.enabled;
            stageObject.enabled = false;
        }
        PlayStageMusic();
        TellLoadingPanel();
        if (data != null)
            SetText(reviveItemCountText, data.ReviveItemsOwned.ToString(CultureInfo.InvariantCulture));
        if (reviveItemText != null)
            SetText(reviveItemText, GetText(HudTexts.ReviveItemText));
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

    static GameObject FindTagged(string tag)
    {
        try
        {
            return GameObject.FindGameObjectWithTag(tag);
        }
        catch (Exception)
        {
            return null;
        }
    }

    static Transform PrefabTransform(VornaEngine.Object o)
    {
        GameObject g = o as GameObject;
        if (g != null)
            return g.transform;
        Component c = o as Component;
        return c != null ? c.transform : null;
    }

    void OnDestroy()
    {
        Subscribe(false);
        ClearUnits();
        Projectile.ClearPool();
        if (stageObject != null)
        {
            stageObject.StageEvent -= OnStageEventSound;
            stageObject.StageEnd -= OnStageEnd;
            stageObject.OpeningPanel -= ScheduleOpeningPanel;
        }
    }

    void Update()
    {
        if (selectedUnit != null && combo >= 1)
        {
            comboIdleTime += Time.deltaTime;
            if (comboIdleTime >= 99999)
                combo = 0;
        }
        if (comboDisplay != null && comboDisplay.active && Time.time - comboShownAt > 99999)
            comboDisplay.active = false;
        StepGesture();
        if (state == 3)
        {
            if (openingPlayer != null)
                openingPlayer.Tick();
            if (cutInPlayer != null)
                cutInPlayer.Tick();
        }
        if (state == 2)
            StepClock(Time.deltaTime);
        if (data != null && data.Gold != shownGold)
        {
            shownGold = data.Gold;
            SetText(goldText, shownGold.ToString(CultureInfo.InvariantCulture));
        }
        StepMemberGauges();
        Members.StepTimedSkills();
        if (state >= 1 && state <= 8)
            Members.StepPanel();
        if (ItemPanelOpen && Time.time >= slotRefreshDue)
            Members.RefreshItemSlots();
        if (highlightMask != 0)
            StepHighlight();
        if (dialogRoutine != null && !dialogRoutine.MoveNext())
            dialogRoutine = null;
        StepState();
    }

    // Adds the frame's scaled time to the clock, at most one whole second per frame.
    public void StepClock(float deltaTime)
    {
        if (clockStopped)
            return;
        secondAccumulator += deltaTime;
        if (endPhase == 0 && secondAccumulator >= 1)
        {
            secondAccumulator -= 1;
            elapsedSeconds += 1;
            SetText(clockText, FormatClock(elapsedSeconds));
        }
    }

    public static string FormatClock(int seconds)
    {
        return string.Format(CultureInfo.InvariantCulture, HudTexts.ClockFormat, seconds % 60, (seconds / 60) % 60, seconds / 3600);
    }

    void StepMemberGauges()
    {
        if (partyUnits != null && partyUnits.Count >= 2)
            for (int i = 0; i < partyUnits.Count && i < memberGauges.Length; i++)
                SetGauge(memberGauges[i], HealthRatio(partyUnits[i]));
        if (allyUnits != null)
            for (int i = 0; i < allyUnits.Count && allyButtonOffset + i < memberGauges.Length; i++)
                SetGauge(memberGauges[allyButtonOffset + i], HealthRatio(allyUnits[i]));
    }

    static float HealthRatio(Unit u)
    {
        if (u == null || u.character == null || u.character.Attrib == null || u.character.Attrib.MaxHp <= 0)
            return 0;
        return Mathf.Clamp01(u.character.Hp / (u.character.Attrib.MaxHp * 100f));
    }

    static void SetGauge(GUIGauge gauge, float value)
    {
        if (gauge != null && gauge.GetValue() != value)
            gauge.SetValue(value);
    }
}
