using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// Runs a battle scene from the player's side: one state with a sub-step advanced every frame,
// the clock, pause and its dialogs, the end phase, the camera zoom, the input-lock and highlight
// masks of the controls and the stage's events. Game speed is set here through Time.timeScale.
public class GameHUD : MonoBehaviour, IBattleHud, ITutorialHud, IWaveHud, IPurchaseListener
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

    // ---- controls: every use of a button, the stick or a gauge goes through these

    static bool Tapped(GuiButton b)
    {
        return b != null && b.IsTap();
    }

    static bool Held(GuiButton b)
    {
        return b != null && b.IsDown();
    }

    static bool IsLive(GuiButton b)
    {
        return b != null && b.enabled;
    }

    static void Enable(GuiButton b, bool on)
    {
        if (b != null && b.enabled != on)
            b.SetEnabled(on);
    }

    static void Enable(VirtualStick stick, bool on)
    {
        if (stick != null && stick.enabled != on)
            stick.SetEnabled(on);
    }

    static void Lock(GuiButton b, bool locked)
    {
        if (b != null)
            b.SetInputEnabled(!locked);
    }

    static void Lock(VirtualStick stick, bool locked)
    {
        // The stick's own call unlocks on true.
        if (stick != null)
            stick.SetInputLocked(!locked);
    }

    static void Wire(GuiButton b, Action<GuiButton> handler, object tag)
    {
        if (b == null)
            return;
        b.StateChanged += handler;
        if (tag != null)
            b.tag = tag;
    }

    static void ApplyToggleLook(GuiButton b)
    {
        if (b != null)
            b.SetSelected(b.IsToggled());
    }

    static void Show(Component c, bool on)
    {
        if (c != null)
            Show(c.gameObject, on);
    }

    static void Show(GameObject o, bool on)
    {
        if (o != null)
            o.SetActiveRecursively(on);
    }

    // The stick's base and knob are widgets of their own.
    static void Show(VirtualStick stick, bool on)
    {
        if (stick == null)
            return;
        Show(stick.gameObject, on);
        Show(stick.background, on);
        Show(stick.knob, on);
    }

    static void ShowOwn(Component c, bool on)
    {
        if (c != null)
            ShowOwn(c.gameObject, on);
    }

    static void ShowOwn(GameObject o, bool on)
    {
        if (o != null && o.active != on)
            o.active = on;
    }

    static void SetText(GUIText t, string text)
    {
        if (t != null && t.text != text)
            t.text = text;
    }

    // A text of the battle's table; empty, with one error line, when the tables lack it.
    public static string GetText(int index)
    {
        try
        {
            return GameRoot.GetText(HudTexts.TextTable, index) ?? "";
        }
        catch (Exception e)
        {
            Debug.LogError(HudTexts.MissingText + index + ": " + e.Message);
            return "";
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

    // ---- state machine

    void StepState()
    {
        switch (state)
        {
            case 1:
                StepIntro();
                break;
            case 2:
                StepRunning();
                break;
            case 3:
                StepPaused();
                break;
            case 4:
                StepConfirm();
                break;
            case 9:
            case 11:
                StepResult(state == 9);
                break;
        }
    }

    void StepIntro()
    {
        if (subStep == 0)
        {
            if (setupRoutine == null || !setupRoutine.MoveNext())
            {
                setupRoutine = null;
                subStep = 1;
                if (countdown != null)
                    countdown.Begin(this);
            }
        }
        else if (subStep == 1 && Time.realtimeSinceStartup - stateEnteredAt > IntroSeconds)
        {
            SetState(2);
            if (stageObject != null)
                stageObject.enabled = stageObjectWasEnabled;
            if (selectedUnit != null && selectedUnit.tracker != null)
                selectedUnit.tracker.enabled = true;
        }
    }

    void StepRunning()
    {
        CheckPartyFallen();
        if (state != 2)
            return;
        StepEndPhase();
        if (state != 2)
            return;
        if (Tapped(nextMember))
            CycleMember(1);
        else if (Tapped(previousMember))
            CycleMember(-1);
        if (Input.GetKeyDown(EscapeKey))
        {
            SetState(3);
            Time.timeScale = 0;
            return;
        }
        if (Tapped(zoomButton))
        {
            SetZoom((zoomLevel + 1) % 2, true);
            PlaySound(clickSound);
        }
    }

    // Slow motion until two seconds of scaled time after the stage end, normal speed until three,
    // then the victory.
    public void StepEndPhase()
    {
        if (endPhase == 1)
        {
            if (secondAccumulator < 2.0f)
                Time.timeScale = Math.Max(0.3f, 0.5f);
            else
            {
                endPhase = 2;
                Time.timeScale = 1;
            }
        }
        else if (endPhase == 2 && secondAccumulator >= 3.0f)
        {
            SetState(9);
            Time.timeScale = 0;
        }
    }

    void CheckPartyFallen()
    {
        if (selectedUnit == null || selectedUnit.IsAlive || !selectedUnit.IsDeathSettled() || partyUnits == null)
            return;
        int first = -1;
        for (int i = 0; i < partyUnits.Count; i++)
        {
            Unit u = partyUnits[i];
            if (!HudParty.IsAlive(u))
                continue;
            if (first < 0)
            {
                first = i;
                SelectMember(i);
            }
            u.SetInvulnerable(3.0f);
        }
        if (first >= 0)
            return;
        modalDialogOpen = true;
        Time.timeScale = 0;
        continueOffered = data != null && data.Premium >= ContinuePrice;
        SetState(3);
        if (continueOffered)
        {
            SetText(continuePriceText, GetText(reviveUsed ? HudTexts.ContinueOfferAgain : HudTexts.ContinueOffer));
            Show(continuePanel, true);
        }
        else
            GiveUp();
    }

    void StepPaused()
    {
        if (Tapped(resumeButton))
        {
            SetState(2);
            Time.timeScale = 1;
            PlaySound(clickSound);
        }
        else if (Tapped(quitButton))
        {
            ShowConfirm(HudTexts.QuitQuestion, 1);
            PlaySound(clickSound);
        }
    }

    // The confirm dialog asking the given text; the sub-step says what is confirmed.
    public void ShowConfirm(int textIndex, int what)
    {
        SetState(4);
        GUILabelPlacer.PlaceLabel(confirmLabel, savedConfirmText, GetText(textIndex));
        Enable(confirmNoButton, true);
        subStep = what;
    }

    void StepConfirm()
    {
        if (Tapped(confirmYesButton))
            ConfirmYes();
        else if (Tapped(confirmNoButton) || Input.GetKeyDown(EscapeKey))
            ConfirmNo();
    }

    void ConfirmYes()
    {
        switch (subStep)
        {
            case 1:
                SetState(endPhase != 0 ? 9 : 11);
                Time.timeScale = 0;
                break;
            case 2:
                Application.Quit();
                break;
            case 3:
            case 5:
                ReturnToMenu();
                break;
            case 4:
                RetryAfterError();
                break;
            case 6:
                if (data != null && data.Premium >= ContinuePrice)
                {
                    ReviveParty();
                    data.SpendPremium(ContinuePrice);
                    data.Save();
                    SetState(2);
                }
                else
                    SetState(11);
                Time.timeScale = 1;
                break;
            case 7:
                SetState(11);
                Time.timeScale = 1;
                break;
        }
    }

    void ConfirmNo()
    {
        switch (subStep)
        {
            case 1:
                SetState(3);
                break;
            case 2:
                SetState(returnState);
                Time.timeScale = returnState == 2 ? 1 : 0;
                break;
            case 4:
                ReturnToMenu();
                break;
            case 6:
            case 7:
                SetState(11);
                Time.timeScale = 1;
                break;
        }
    }

    void StepResult(bool won)
    {
        if (subStep == 0)
        {
            int a = rewardA;
            int b = rewardB;
            int c = rewardC;
            if (won && data != null && data.CurrentStageId != 0)
            {
                int ba, bb, bc;
                data.GetStageBonus(!data.CurrentStageCleared, out ba, out bb, out bc);
                a += ba;
                b += bb;
                c += bc;
            }
            ClearRewardRecords();
            IHudResultScreen screen = resultScreen as IHudResultScreen;
            if (resultScreen != null && screen != null)
            {
                screen.Show(this, won, partyRecords, Supporter, a, b, c, OnResultShown);
                Results.Attach();
            }
            if (GameAssets.OnlineMode && data != null && data.CurrentStageId != 0)
            {
                FinishStageCommand command = new FinishStageCommand();
                command.InitParams();
                command.runId = data.RunId;
                command.stageId = data.CurrentStageId;
                command.r0 = rewardA;
                command.r1 = rewardB;
                command.r2 = rewardC;
                command.r3 = won ? 1 : (battleFinished ? 1 : 0);
                command.r4 = won ? 1 : 0;
                command.r5 = won ? elapsedSeconds : 0;
                command.r6 = kills;
                command.r7 = bestCombo;
                GameMediator mediator = GameMediator.Instance;
                if (mediator != null)
                    mediator.EnqueueRequest(command);
                resultRequestSent = true;
                subStep = 1;
            }
            else
                subStep = 2;
        }
        else if (subStep == 2)
        {
            SetState(won ? 10 : 12);
            // The rewards step of the result states.
            subStep = 2;
            PlayMusic(won ? victoryMusic : defeatMusic, true);
            PlaySound(won ? victorySound : defeatSound);
            if (!won)
                ClearRewardRecords();
            ClearUnits();
            if (finishBehaviour != null)
                finishBehaviour.enabled = true;
        }
    }

    public void SetState(int s)
    {
        state = s;
        stateEnteredAt = Time.realtimeSinceStartup;
        subStep = 0;
        if (pauseButton != null && (s == 2 || s == 3))
        {
            pauseButton.SetToggled(s == 3);
            ApplyToggleLook(pauseButton);
        }
        bool inBattle = s >= 1 && s <= 8;
        bool running = s == 2;
        if (s == 2 || s >= 9)
            continueOffered = false;
        // The pause menu, a confirm dialog and the continue panel cover the battle: its controls,
        // which do nothing there, are not drawn; paused, the pause button stays to resume.
        bool covered = s == 4 || (s == 3 && (!modalDialogOpen || continueOffered));
        bool controls = inBattle && !covered;
        ShowOwn(loadingPanel, s == 1);
        foreach (GameObject p in hiddenPanels)
            Show(p, false);
        // The result screen shown in states 9 and 11 stays up through their result states.
        if (s < 9)
            Show(resultScreen, false);
        Show(movePad, controls);
        Lock(movePad, !running);
        GuiButton[] battleButtons = { attackButton, skillButton, supporterButton, extraButton, zoomButton };
        foreach (GuiButton b in battleButtons)
        {
            Show(b, controls);
            Lock(b, !running);
        }
        foreach (GuiButton b in actionButtons)
        {
            Show(b, controls);
            Lock(b, !running);
        }
        ShowOwn(portrait, inBattle);
        ShowOwn(extraIndicator, inBattle);
        ShowOwn(itemPanelButton, controls);
        Lock(itemPanelButton, !running);
        foreach (GUIText t in counterTextsA)
            ShowOwn(t, inBattle);
        foreach (GUIText t in counterTextsB)
            ShowOwn(t, inBattle);
        ShowOwn(goldText, inBattle);
        bool pauseShown = inBattle && s != 4 && !continueOffered;
        ShowOwn(pauseGroup, pauseShown);
        ShowOwn(pauseButton, pauseShown);
        Lock(pauseButton, !(s >= 2 && s < 9 && !modalDialogOpen));
        foreach (HUDItemSlot slot in itemSlots)
        {
            if (slot == null)
                continue;
            // An empty slot's button does nothing: it is not drawn.
            ShowOwn(slot.button, controls && slot.itemId != 0);
            if (slot.itemId == 0)
                continue;
            ShowOwn(slot.icon, controls);
            ShowOwn(slot.countText, controls);
            ShowOwn(slot.cooldownText, controls);
            Lock(slot.button, !running);
        }
        int party = partyUnits != null ? partyUnits.Count : 0;
        for (int i = 0; i < party && i < memberSlots.Length; i++)
        {
            Show(memberSlots[i], controls && party >= 2);
            if (i < memberButtons.Length)
                Lock(memberButtons[i], !running);
        }
        int allies = allyUnits != null ? allyUnits.Count : 0;
        for (int i = 0; i < allies && allyButtonOffset + i < memberSlots.Length; i++)
        {
            Show(memberSlots[allyButtonOffset + i], controls);
            if (allyButtonOffset + i < memberButtons.Length)
                Lock(memberButtons[allyButtonOffset + i], true);
        }
        Show(battleControls, controls);
        bool pairB = data != null && data.CounterFlag;
        foreach (GUIText t in counterTextsA)
            Show(t, inBattle && !pairB);
        foreach (GUIText t in counterTextsB)
            Show(t, inBattle && pairB);
        Show(killDisplay, running && kills >= 1);
        Show(comboDisplay, running && combo >= 3 && Time.time - comboShownAt < 99999);
        ShowOwn(pausePanel, s == 3 || s == 4);
        ShowOwn(resumeButton, s == 3 && !modalDialogOpen);
        ShowOwn(quitButton, s == 3 && !modalDialogOpen);
        Show(confirmPanel, s == 4);
        ShowOwn(idleButton, running);
        Lock(idleButton, !running);
        ShowOwn(reviveItemCountText, running);
        ShowOwn(reviveItemButton, running);
        Lock(reviveItemButton, !running);
        if (s >= 9)
        {
            foreach (GameObject o in hiddenAfterBattle)
                Show(o, false);
            Show(openingPanel, false);
        }
    }

    // ---- zoom and the pinch

    public void SetZoom(int level, bool save)
    {
        if (level < 0 || level >= zoomPitch.Length)
            return;
        zoomLevel = level;
        if (cameraRig != null)
        {
            Vector3 e = cameraRig.eulerAngles;
            cameraRig.eulerAngles = new Vector3(zoomPitch[level], e.y, e.z);
        }
        if (cameraAnchor != null)
        {
            cameraAnchor.localPosition = zoomOffset[level];
            Camera camera = cameraAnchor.GetComponent<Camera>();
            if (camera != null)
                camera.fieldOfView = zoomFieldOfView[level];
        }
        if (save)
            PlayerPrefs.SetInt(zoomKey, level);
    }

    void StepGesture()
    {
        if (Input.touchCount != 2 || state < 1 || state > 3)
        {
            gesture.Reset();
            return;
        }
        Touch t0 = Input.GetTouch(0);
        Touch t1 = Input.GetTouch(1);
        bool moved = t0.phase == TouchPhase.Moved && t1.phase == TouchPhase.Moved;
        Camera main = Camera.main;
        int step = gesture.Step(t0.position, t0.deltaPosition, t1.position, t1.deltaPosition, moved,
            p => main != null && gestureArea.Contains(main.ScreenToViewportPoint(new Vector3(p.x, p.y, 1))),
            Math.Min(Screen.width, Screen.height));
        if (step > 0)
            SetZoom(1, true);
        else if (step < 0)
            SetZoom(0, true);
    }

    public void PlayRigAnimation()
    {
        Animation a = RigAnimation();
        if (a != null)
            a.Play(HudTexts.RigClip);
    }

    public void PlayZoomAnimation()
    {
        Animation a = RigAnimation();
        if (a != null)
            a.Play(zoomLevel == 1 ? HudTexts.ZoomNearClip : HudTexts.ZoomFarClip);
    }

    public void StopZoomAnimation()
    {
        Animation a = RigAnimation();
        if (a != null)
        {
            if (a.IsPlaying(HudTexts.ZoomNearClip))
                a.Stop(HudTexts.ZoomNearClip);
            if (a.IsPlaying(HudTexts.ZoomFarClip))
                a.Stop(HudTexts.ZoomFarClip);
        }
        SetZoom(zoomLevel, false);
    }

    Animation RigAnimation()
    {
        return cameraRig != null ? cameraRig.GetComponent<Animation>() : null;
    }

    // ---- input locks and highlight

    public int GetLockMask()
    {
        return lockMask;
    }

    public void SetLockMask(int mask)
    {
        lockMask = mask;
        Enable(pauseButton, Bit(LockPause));
        Enable(movePad, Bit(LockMovePad));
        foreach (GuiButton b in actionButtons)
            Enable(b, Bit(LockMovePad));
        Enable(attackButton, Bit(LockAttack));
        CopyAttackColour();
        Enable(skillButton, Bit(LockSkill) && IsSkillUsable());
        Enable(supporterButton, Bit(LockSupporter) && HasSupporterSkills);
        Enable(itemPanelButton, Bit(LockItemPanel) && HasEmptyItemSlot());
        foreach (HUDItemSlot slot in itemSlots)
            if (slot != null)
                Enable(slot.button, Bit(LockItemSlots) && IsSlotUsable(slot));
        for (int i = 0; i < memberButtons.Length; i++)
            Enable(memberButtons[i], Bit(LockMembers) && IsSelectableMember(i));
        Enable(extraButton, Bit(LockExtra));
    }

    // A set bit of the lock mask lets its group react.
    bool Bit(int bit)
    {
        return (lockMask & bit) != 0;
    }

    void CopyAttackColour()
    {
        if (attackButton != null && attackButton.guiTexture != null && portrait != null)
            portrait.color = attackButton.guiTexture.color;
    }

    bool IsSkillUsable()
    {
        return selectedUnit != null && selectedUnit.IsAlive;
    }

    bool HasEmptyItemSlot()
    {
        foreach (HUDItemSlot slot in itemSlots)
            if (slot != null && slot.itemId == 0)
                return true;
        return false;
    }

    static bool IsSlotUsable(HUDItemSlot slot)
    {
        return slot.itemId != 0 && Time.time >= slot.cooldownEnd && !slot.awaitingConfirmation && IsOwned(slot.itemId);
    }

    static bool IsOwned(int itemId)
    {
        return data == null || data.ItemCount(itemId) > 0;
    }

    bool IsSelectableMember(int i)
    {
        Unit u = MemberUnit(i);
        return HudParty.IsAlive(u) && u != selectedUnit;
    }

    Unit MemberUnit(int i)
    {
        if (partyUnits != null && i < partyUnits.Count)
            return partyUnits[i];
        int ally = i - allyButtonOffset;
        if (allyUnits != null && ally >= 0 && ally < allyUnits.Count)
            return allyUnits[ally];
        return null;
    }

    public void SetHighlightMask(int mask)
    {
        highlightMask = mask;
        foreach (KeyValuePair<int, object> c in Blinkable())
            if ((mask & c.Key) == 0)
                Rest(c.Value, c.Key == HighlightPips);
        CopyAttackColour();
    }

    // One blink step: a saw from the normal to the dimmed disabled colour once per real second,
    // so the blink runs while the game is paused.
    public void StepHighlight()
    {
        float t = 1.0f - Mathf.Repeat(Time.realtimeSinceStartup, 1.0f) / 1.0f;
        foreach (KeyValuePair<int, object> c in Blinkable())
            if ((highlightMask & c.Key) != 0)
                Blink(c.Value, t);
        CopyAttackColour();
    }

    IEnumerable<KeyValuePair<int, object>> Blinkable()
    {
        yield return new KeyValuePair<int, object>(LockMovePad, movePad);
        yield return new KeyValuePair<int, object>(LockAttack, attackButton);
        yield return new KeyValuePair<int, object>(LockSkill, skillButton);
        yield return new KeyValuePair<int, object>(LockSupporter, supporterButton);
        yield return new KeyValuePair<int, object>(LockExtra, extraButton);
        foreach (GuiButton b in actionButtons)
            yield return new KeyValuePair<int, object>(HighlightActionButtons, b);
        yield return new KeyValuePair<int, object>(LockItemPanel, itemPanelButton);
        foreach (HUDItemSlot slot in itemSlots)
            if (slot != null)
                yield return new KeyValuePair<int, object>(LockItemSlots, slot.button);
        foreach (GuiButton b in memberButtons)
            yield return new KeyValuePair<int, object>(LockMembers, b);
        yield return new KeyValuePair<int, object>(HighlightGauge, healthGauge);
        foreach (GUITexture pip in pips)
            yield return new KeyValuePair<int, object>(HighlightPips, pip);
    }

    static void Rest(object o, bool grey)
    {
        GuiButton b = o as GuiButton;
        VirtualStick stick = o as VirtualStick;
        GUIGauge g = o as GUIGauge;
        GUITexture pip = o as GUITexture;
        if (pip != null)
            pip.color = Color.gray * 0.5f;
        else if (b != null && b.guiTexture != null)
            b.guiTexture.color = (b.enabled ? b.GetNormalColor() : b.GetDisabledColor()) * 0.5f;
        else if (stick != null)
            Tint(stick, (stick.enabled ? stick.EnabledColour : stick.DisabledColour) * 0.5f);
        else if (g != null && g.bar != null)
            g.bar.color = g.GetColor() * 0.5f;
    }

    static void Blink(object o, float t)
    {
        GuiButton b = o as GuiButton;
        VirtualStick stick = o as VirtualStick;
        GUIGauge g = o as GUIGauge;
        GUITexture pip = o as GUITexture;
        if (pip != null)
            pip.color = Color.Lerp(Color.gray * 0.5f, Color.gray, t);
        else if (b != null && b.guiTexture != null)
            b.guiTexture.color = Color.Lerp(b.GetDisabledColor() * 0.5f, b.GetNormalColor(), t);
        else if (stick != null)
            Tint(stick, Color.Lerp(stick.DisabledColour * 0.5f, stick.EnabledColour, t));
        else if (g != null && g.bar != null)
            g.bar.color = Color.Lerp(g.GetColor() * 0.5f, g.GetColor(), t);
    }

    static void Tint(VirtualStick stick, Color c)
    {
        if (stick.background != null)
            stick.background.color = c;
        if (stick.knob != null)
            stick.knob.color = c;
    }

    // ---- stage events, opening panel and hints

    public void OnStageEventSound()
    {
        PlaySound(stageEventSound);
    }

    public void OnStageEnd()
    {
        PlaySound(endEventSound);
        if (endPhase != 0)
            return;
        endPhase = 1;
        battleFinished = true;
        secondAccumulator = 0;
        if (stageObject != null)
            foreach (MonoBehaviour b in stageObject.GetComponentsInChildren<MonoBehaviour>())
                if (b is IObjectSpawner)
                    b.enabled = false;
        foreach (Unit u in Unit.AllUnits)
            if (u != null && u.tracker != null)
                u.tracker.enabled = false;
    }

    public void ScheduleOpeningPanel()
    {
        Invoke(HudTexts.OpeningPanelStep, 1.0f);
    }

    public void ShowOpeningPanel()
    {
        if (openingPanel == null)
            return;
        if (openingPlayer == null)
            openingPlayer = new RealTimeAnimationPlayer();
        openingPanel.gameObject.active = true;
        openingPanel.Play();
        openingPlayer.Play(openingPanel, false, OnOpeningPanelDone);
        modalDialogOpen = true;
        Time.timeScale = 0;
        SetState(3);
    }

    void OnOpeningPanelDone()
    {
        modalDialogOpen = false;
        SetState(2);
        Time.timeScale = 1;
    }

    public void ShowHintA()
    {
        ShowHint(hintA, HudTexts.HideHintA);
    }

    public void ShowHintB()
    {
        ShowHint(hintB, HudTexts.HideHintB);
    }

    void ShowHint(GameObject hint, string hide)
    {
        if (hint == null || hint.active)
            return;
        hint.active = true;
        Animation a = hint.GetComponent<Animation>();
        if (a != null)
            a.Play();
        Invoke(hide, 1.0f);
    }

    public void HideHintA()
    {
        if (hintA != null)
            hintA.active = false;
    }

    public void HideHintB()
    {
        if (hintB != null)
            hintB.active = false;
    }

    // ---- handlers

    public void OnPauseButton(GuiButton b)
    {
        if (state == 2 && b.IsDown())
        {
            SetState(3);
            Time.timeScale = 0;
            PlaySound(clickSound);
        }
        else if (state == 3 && b.IsDown())
        {
            SetState(2);
            Time.timeScale = 1;
            PlaySound(clickSound);
        }
        ApplyToggleLook(b);
    }

    public void OnItemPanelButton(GuiButton b)
    {
        if (state != 2 || !b.IsDown())
            return;
        PlaySound(clickSound);
        bool open = b.IsToggled();
        foreach (HUDItemSlot slot in itemSlots)
        {
            if (slot == null || slot.itemId == 0)
                continue;
            if (open)
                Enable(slot.button, Time.time >= slot.cooldownEnd && !slot.awaitingConfirmation && IsOwned(slot.itemId)
                    && Bit(LockItemSlots));
            if (Time.time < slot.cooldownEnd)
            {
                int left = Mathf.FloorToInt(slot.cooldownEnd - Time.time);
                if (left != slot.shownCooldown)
                {
                    slot.shownCooldown = left;
                    SetText(slot.cooldownText, left.ToString(CultureInfo.InvariantCulture));
                }
            }
            else
            {
                SetText(slot.cooldownText, "");
                slot.shownCooldown = -1;
            }
            ShowOwn(slot.icon, open);
        }
        slotRefreshDue = Time.time;
        ApplyToggleLook(b);
    }

    public void OnGiveUpButton(GuiButton b)
    {
        if (!b.IsTap())
            return;
        GiveUp();
        Show(continuePanel, false);
    }

    public void OnLeaveButton(GuiButton b)
    {
        if (!b.IsTap())
            return;
        ClearUnits();
        // Loading the next level must not leave the game frozen.
        Time.timeScale = 1;
        if (GameAssets.UseLoadingScreen && SceneRoute.LoadWith != null)
            SceneRoute.LoadWith(HudTexts.LeaveLevel, null);
        else
            SceneRoute.LoadLevel(HudTexts.LeaveLevel);
    }

    public void OnIdleButton(GuiButton b)
    {
    }

    public void OnMemberButton(GuiButton b)
    {
        if (state != 2 || !b.IsTap() || !(b.tag is int))
            return;
        int i = (int)b.tag;
        if (!IsSelectableMember(i))
            return;
        SelectMember(i);
        PlaySound(clickSound);
    }

    public void OnItemSlotButton(GuiButton b)
    {
        if (state != 2 || !(b.tag is int) || !b.IsTap())
            return;
        int i = (int)b.tag;
        if (i < 0 || i >= itemSlots.Length || itemSlots[i] == null || itemSlots[i].itemId == 0)
            return;
        if (selectedUnit == null || !selectedUnit.IsAlive)
            return;
        HUDItemSlot slot = itemSlots[i];
        if (UseSlotItem(i))
        {
            slot.uses += 1;
            if (data != null)
                SetText(slot.countText, Math.Min(data.ItemCount(slot.itemId), 99).ToString(CultureInfo.InvariantCulture));
        }
        Enable(slot.button, Time.time >= slot.cooldownEnd && !slot.awaitingConfirmation && IsOwned(slot.itemId));
        slotRefreshDue = Time.time;
        PlaySound(clickSound);
    }

    public void SetCounterA(int first, int second)
    {
        SetCounter(counterA, counterTextsA, first, second);
    }

    public void SetCounterB(int first, int second)
    {
        SetCounter(counterB, counterTextsB, first, second);
    }

    static void SetCounter(int[] values, GUIText[] texts, int first, int second)
    {
        if (first >= 0)
            values[0] = first;
        if (second >= 0)
            values[1] = second;
        string text = string.Format(CultureInfo.InvariantCulture, HudTexts.CounterFormat, values[0], values[1]);
        foreach (GUIText t in texts)
            SetText(t, text);
    }

    // The wave spawner's counters: units on counter A, waves on counter B.
    public void SetUnitCounter(int spawned, int total)
    {
        SetCounterA(spawned, total);
    }

    public void SetWaveCounter(int wave, int lastWave)
    {
        SetCounterB(wave, lastWave);
    }

    public Transform GetTrackedPlayer()
    {
        return selectedUnit != null ? selectedUnit.transform : null;
    }

    public void PlaySound(AudioClip clip)
    {
        if (!GameAssets.SoundEnabled || clip == null)
            return;
        AudioSource source = GetComponent<AudioSource>();
        if (source != null)
            source.PlayOneShot(clip);
    }

    public void PlayMusic(AudioClip clip, bool loop)
    {
        AudioSource source = GetComponent<AudioSource>();
        if (source == null)
            return;
        if (clip == null)
        {
            source.Stop();
            return;
        }
        source.clip = clip;
        source.loop = loop;
        if (GameAssets.MusicEnabled)
            source.Play();
    }

    public void PlayStageMusic()
    {
        if (stageObject == null || !GameAssets.MusicEnabled)
            return;
        AudioSource source = stageObject.GetComponent<AudioSource>();
        if (source != null && source.clip != null)
            source.Play();
    }

    void ClearRewardRecords()
    {
        resultReward = null;
        continueReward = null;
    }

    // ---- what the party, items, results and set-up add on top

    public virtual IEnumerator CreateSetupRoutine()
    {
        return new HudSetupRoutine(this).Run();
    }

    public virtual void Subscribe(bool on)
    {
        Results.Subscribe(on);
    }

    public virtual void ClearUnits()
    {
        Members.ClearUnits();
    }

    public virtual void GiveUp()
    {
        Results.GiveUp();
    }

    public virtual bool SelectMember(int index)
    {
        return Members.SelectMember(index);
    }

    public virtual bool CycleMember(int step)
    {
        return Members.CycleMember(step);
    }

    public virtual bool UseSlotItem(int slot)
    {
        if (slot < 0 || slot >= itemSlots.Length || itemSlots[slot] == null)
            return false;
        return Members.UseSlotItem(itemSlots[slot].itemId, slot);
    }

    public virtual void ReviveParty()
    {
        Members.ReviveParty();
    }

    public virtual void ReturnToMenu()
    {
        Results.ReturnToMenu();
    }

    public virtual void RetryAfterError()
    {
        Results.RetryAfterError();
    }

    public virtual void OnResultShown()
    {
        Results.OnResultShown();
    }

    public void ApplyResultRewards()
    {
        Results.ApplyResultRewards();
    }

    public void PayRetry()
    {
        Results.PayRetry();
    }

    public void OnUnitDied(IAttacked target)
    {
        Members.OnUnitDied(target);
    }

    public void OnHitLanded(int value)
    {
        Members.OnHitLanded(value);
    }

    public void OnSelectedHurt(IAttacker attacker)
    {
        Members.OnSelectedHurt(attacker);
    }

    public void OnPayContinueButton(GuiButton b)
    {
        if (b.IsTap())
            Members.PayContinue();
    }

    public void OnSupporterSkillButton(GuiButton b)
    {
        if (b.IsTap())
            Members.OnSupporterSkillButton();
    }

    public void OnReviveItemButton(GuiButton b)
    {
        if (b.IsTap())
            Members.OnReviveItemButton();
    }

    public void OnReviveBuyButton(GuiButton b)
    {
        if (b.IsTap())
            Members.BuyReviveItems();
    }

    public void OnReviveOfferCloseButton(GuiButton b)
    {
        if (b.IsTap())
            Members.CloseReviveOffer();
    }

    public void OnStoreCloseButton(GuiButton b)
    {
        if (b.IsTap())
            Results.CloseStore();
    }

    public void UseReviveItem()
    {
        Members.UseReviveItem();
    }

    public void HideFirstHint()
    {
        ShowOwn(firstHint, false);
    }

    // ---- what the player's unit controller and the tutorial use

    public IHudStick MoveStick { get { return movePad; } }
    public IHudButton ComboButton { get { return ButtonInput(attackButton); } }
    public IHudButton SkillButton { get { return ButtonInput(skillButton); } }
    public IHudButton SpecialButton { get { return ButtonInput(extraButton); } }
    public IHudButton ItemButton { get { return ButtonInput(itemPanelButton); } }

    static IHudButton ButtonInput(GuiButton b)
    {
        return b != null ? new HudButtonInput(b) : null;
    }
    public ActionData ItemSkill { get { return itemSkill; } }

    public int BattleState { get { return state; } }
    public VirtualStick Stick { get { return movePad; } }
    public bool TutorialLocked { get { return tutorialLocked; } set { tutorialLocked = value; } }
    public Unit PlayerUnit { get { return selectedUnit; } }
    public bool HasSupporterSkills { get { return Supporter != null; } }
    public bool ItemPanelEnabled { get { return IsLive(itemPanelButton); } }
    public bool ItemPanelOpen { get { return itemPanelButton != null && itemPanelButton.IsToggled(); } }
    public bool FirstItemButtonEnabled
    {
        get
        {
            return itemSlots.Length > 0 && itemSlots[0] != null && IsLive(itemSlots[0].button);
        }
    }
    public bool ExtraControlEnabled
    {
        get { return IsLive(extraButton); }
        set { Enable(extraButton, value); }
    }

    public void ShowSkillCutIn(int portrait)
    {
        Members.PlaySkillCutIn(portrait);
    }

    public bool CanUseExtra()
    {
        return Members.CanUseExtra();
    }

    public bool IsExtraReady()
    {
        return Members.IsExtraReady();
    }

    public bool CanUseSupporterSkill()
    {
        return Members.CanUseSupporterSkill();
    }

    public virtual bool CanUseItemSkill(bool checkCount)
    {
        return Members.CanUseItemSkill(checkCount);
    }

    public virtual void UseItemSkill()
    {
        Members.UseItemSkill();
    }

    public virtual bool IsSpecialBlocked()
    {
        return !Bit(LockExtra);
    }

    public void ShowSpecialHint()
    {
        ShowHintA();
    }

    public virtual void FlashSkillIcon(ActionData skill)
    {
    }

    public void PlayCueA()
    {
        PlayCue(HudTexts.CueAClip);
    }

    // The second cue takes the clip of the zoom level.
    public void PlayCueB()
    {
        PlayCue(HudTexts.CueBClips[zoomLevel]);
    }

    public void PlayCueC()
    {
        if (cueAnimation != null)
        {
            cueAnimation.Stop(HudTexts.CueAClip);
            foreach (string clip in HudTexts.CueBClips)
                cueAnimation.Stop(clip);
        }
        ShowOwn(cueDisplay, false);
    }

    void PlayCue(string clip)
    {
        ShowOwn(cueDisplay, true);
        if (cueAnimation != null)
            cueAnimation.Play(clip);
    }

    public void OnProductButton(GuiButton b)
    {
        if (!b.IsTap() || !(b.tag is int))
            return;
        int i = (int)b.tag;
        if (i >= 0 && i < HudTexts.CurrencyProducts.Length)
            Results.RequestProduct(HudTexts.CurrencyProducts[i]);
    }

    public void OnBuyOfferButton(GuiButton b)
    {
        if (b.IsTap())
            BuyContinueProduct();
    }

    public void BuyContinueProduct()
    {
        Results.RequestProduct(HudTexts.ContinueProduct);
    }

    public void OnProductList(bool ok, GameItemmallData reply)
    {
        Results.OnProductList(ok, reply);
    }

    // ---- the purchase notice's listener; online the server's reply changes the player's data

    public void OnProductPurchased(PurchaseNoticeRecord record)
    {
        OnPurchaseSucceeded(record);
    }

    public void OnPurchaseNotice2()
    {
        OnPurchaseFailed();
    }

    public void OnPurchaseNotice3()
    {
        OnPurchaseCancelled();
    }

    public virtual void OnPurchaseSucceeded(object purchase)
    {
        if (GameAssets.OnlineMode)
            return;
        if (pendingProduct == HudTexts.ContinueProduct)
            ContinueWithRevive();
        else
            OnStoreProductBought(pendingProduct, purchase);
        if (data != null)
            data.Save();
    }

    public virtual void OnPurchaseFailed()
    {
        if (pendingProduct == HudTexts.ContinueProduct)
            GiveUp();
        else
            OnStoreProductDropped(pendingProduct);
        pendingProduct = null;
    }

    public virtual void OnPurchaseCancelled()
    {
        OnPurchaseFailed();
    }

    public virtual void ContinueWithRevive()
    {
        ReviveParty();
        modalDialogOpen = false;
        SetState(2);
        Time.timeScale = 1;
    }

    // The store's premium and currency products.
    public virtual void OnStoreProductBought(string product, object purchase)
    {
        Results.OnStoreProductBought(product);
    }

    public virtual void OnStoreProductDropped(string product)
    {
        Results.OnStoreProductDropped(product);
    }
}
