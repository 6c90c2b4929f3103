using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using Object = VornaEngine.Object;

// The army battle scene: builds both sides, computes the whole battle log before anything moves
// (or takes the server's), then replays it under a battle clock the player can pause and speed up.
public class BattleFlowManager : MonoBehaviour
{
    public const int SquadsPerSide = 3;
    public const float IntroSeconds = 2.0f;
    public const int MaxRounds = 10;

    public static readonly float[] SpeedFactors = { 0.0f, 1.0f, 2.0f, 3.0f, 4.0f };
    public static readonly Vector3 LeftHome = new Vector3(-5.0f, 0.0f, 12.0f);
    public static readonly Vector3 RightHome = new Vector3(5.0f, 0.0f, 12.0f);
    public static readonly Vector3 SlotStep = new Vector3(0.0f, 0.0f, -12.0f);
    public static readonly Quaternion LeftFacing = Quaternion.Euler(0.0f, 90.0f, 0.0f);
    public static readonly Quaternion RightFacing = Quaternion.Euler(0.0f, 270.0f, 0.0f);
    public static TextTables cachedRoot;
    public static bool skipEnabled;
    // The session's mediator; none offline or before the session starts.
    public static IBattleMediator Mediator;
    // Loads a scene directly; tests put a recorder here.
    public static Action<string> LoadSceneDirect = Application.LoadLevel;
    const int ClosedStep = 6;

    public SoldierGroup squadPrefab;
    public DataTable[] soldierEntries;
    public SoldierFrameSet[] frameSets;
    public AttackEffectSet[] attackEffects;
    public GameObject rootPrefab;
    public string leftName = "";
    public string rightName = "";
    public Texture[] speedIcons;
    public Texture leftFrameTexture;
    public Texture rightFrameTexture;
    public AudioClip battleMusic;
    public AudioClip winJingle;
    public AudioClip loseJingle;
    public AudioClip winResultMusic;
    public AudioClip loseResultMusic;
    public TextMesh damageNumberPrefab;
    public TextMesh criticalNumberPrefab;
    public Texture[] classIcons;
    public GUIDrawUtil roundDigitFont;
    public GUIDrawUtil levelDigitFont;
    public GUIDrawUtil troopDigitFont;
    public GUITexture[] roundDigits;
    public GUITexture[] leftTroopDigits;
    public GUITexture[] rightTroopDigits;
    public GUIGauge roundGaugeA;
    public GUIGauge roundGaugeB;
    public GUIGauge leftTroopGauge;
    public GUIGauge rightTroopGauge;
    public GUIText leftNameText;
    public GUIText rightNameText;
    public Transform[] leftHudAnchors;
    public Transform[] rightHudAnchors;
    public GameObject introObject;
    public GameObject winBanner;
    public GameObject loseBanner;
    public GuiButton replayButton;
    public GuiButton slowerButton;
    public GuiButton pauseButton;
    public GuiButton fasterButton;
    public GuiButton playButton;
    public GuiButton skipButton;
    public GuiButton resultHoldArea;
    public GuiButton resultButton;
    // The controls as the manager drives them; the scene's buttons unless set before Start.
    public IBattleButton replayControl;
    public IBattleButton slowerControl;
    public IBattleButton pauseControl;
    public IBattleButton fasterControl;
    public IBattleButton playControl;
    public IBattleButton skipControl;
    public IBattleButton resultHoldControl;
    public IBattleButton resultControl;
    public GUITexture speedIndicator;
    public Transform actorMarker;
    public GUITexture[] turnFrames;
    public GUITexture[] turnPortraits;
    // The scene's result screen, a behaviour that is an IBattleResultScreen.
    public MonoBehaviour resultScreenObject;
    public GameObject battleCamera;
    // The behaviour on the camera object that goes off with the camera while the result shows.
    public Behaviour cameraBehaviour;
    public AudioClip leaveSound;

    public BattleSetup setup;
    // The result screen; Start takes resultScreenObject's when none is set.
    public IBattleResultScreen resultScreen;
    public SoldierGroupList leftSquads;
    public SoldierGroupList rightSquads;
    public SoldierGroupList playerSquads;
    public SoldierGroup[] actingOrder;
    public Dictionary<string, SoldierGroup> squadsById = new Dictionary<string, SoldierGroup>();
    public List<BattleEvent> events = new List<BattleEvent>();
    public List<SoldierGroup> turnOrder;
    public IEnumerator introRoutine;
    public List<DataTable> resourceHandles;
    public Component dialog;
    public int leftTroopsTotal;
    public int rightTroopsTotal;
    public float savedFixedStep;
    public bool paused;
    public float timeScale = 1.0f;
    public float clockChangedAt;
    public float clockBase;
    public int round;
    public int eventIndex = -1;
    public int phase;
    public float phaseStartedAt;
    public int winnerSide;
    public int state;
    public float stateEnteredAt;
    public int step;
    public int speedIndex = 1;
    bool musicStarted;

    // The jobs of the battle scene, each made on first use: a copy gets its own.
    [NonSerialized] BattleSideBuilder sides;
    [NonSerialized] BattleLog log;
    [NonSerialized] BattleFlowBoard board;
    [NonSerialized] BattleFlowControls controls;

    public BattleSideBuilder Sides { get { return sides ?? (sides = new BattleSideBuilder(this)); } }
    public BattleLog Log { get { return log ?? (log = new BattleLog(this)); } }
    public BattleFlowBoard Board { get { return board ?? (board = new BattleFlowBoard(this)); } }
    public BattleFlowControls Controls { get { return controls ?? (controls = new BattleFlowControls(this)); } }

    // ---- services to the squads

    public float GetBattleTime()
    {
        return paused ? clockBase : Time.time - clockChangedAt + clockBase;
    }

    public float GetTimeScale()
    {
        return Time.timeScale;
    }

    public float GetDeltaTime()
    {
        return Time.deltaTime;
    }

    public bool IsNormalSpeed()
    {
        return Time.timeScale <= 2.0f;
    }

    static readonly List<GameObject> temporaries = new List<GameObject>();

    // Also kept in a list, so a scene without the tag still clears its popups and shots.
    public static void MarkBattleTemporary(GameObject go)
    {
        if (go == null)
            return;
        temporaries.Add(go);
        try
        {
            go.tag = BattleFlowTexts.TemporaryTag;
        }
        catch (Exception)
        {
        }
    }

    public int GetSquadsPerSide()
    {
        return SquadsPerSide;
    }

    public static BattleFlowManager FindInstance()
    {
        GameObject go = GameObject.Find(BattleFlowTexts.ManagerName);
        return go != null ? go.GetComponent<BattleFlowManager>() : null;
    }

    public SoldierGroupList PlayerSquads { get { return playerSquads; } }
    public int State { get { return state; } }
    public int Round { get { return round; } }
    public bool IsPaused { get { return paused; } }

    // ---- the battle clock

    public static float FixedStepFor(float f)
    {
        return 0.033f + Mathf.Max(f - 2.0f, 0.0f) * 0.033f;
    }

    public void ApplyTimeScale(float f)
    {
        float now = GetBattleTime();
        paused = f == 0.0f;
        if (!paused)
            timeScale = f;
        clockChangedAt = Time.time;
        clockBase = now;
        Time.timeScale = f;
        Time.fixedDeltaTime = FixedStepFor(timeScale);
    }

    public float TimeScale
    {
        get { return timeScale; }
        set
        {
            if (paused)
                timeScale = value;
            else
                ApplyTimeScale(value);
        }
    }

    public void SetPaused(bool p)
    {
        if (p == paused)
            return;
        float now = GetBattleTime();
        paused = p;
        clockChangedAt = Time.time;
        clockBase = now;
        Time.timeScale = paused ? 0.0f : timeScale;
        Time.fixedDeltaTime = FixedStepFor(timeScale);
    }

    public int GetPlayerSide()
    {
        return setup != null ? setup.playerSide : 0;
    }

    public SoldierGroup FindSquad(string id)
    {
        SoldierGroup g;
        if (id != null && squadsById != null && squadsById.TryGetValue(id, out g))
            return g;
        return null;
    }

    // ---- set-up

    void Awake()
    {
        leftSquads = new SoldierGroupList();
        rightSquads = new SoldierGroupList();
        if (cachedRoot == null && rootPrefab != null)
            cachedRoot = GameRoot.GetInstance(rootPrefab);
        SetText(leftNameText, "");
        SetText(rightNameText, "");
        SetActive(winBanner, false);
        SetActive(loseBanner, false);
    }

    void Start()
    {
        if (resultScreen == null)
            resultScreen = resultScreenObject as IBattleResultScreen;
        SubscribeMediator(true);
        Projectile.CreatePool();
        savedFixedStep = Time.fixedDeltaTime;
        if (resultScreen != null)
            resultScreen.TakeSnapshot();
        if (setup == null)
        {
            GameDataManager data = GameDataManager.Instance;
            if (data != null && data.battleSetup != null)
                setup = data.battleSetup;
            else
            {
                Debug.LogError(BattleFlowTexts.MissingGameData);
                setup = new BattleSetup();
            }
        }
        Sides.BuildSides();
        ResetBattle();
        Log.BuildLog();
        if (GetPlayerSide() != 0)
            SetUpResult();
        ResetBattle();
        timeScale = 1.0f;
        Time.timeScale = 1.0f;
        Time.fixedDeltaTime = FixedStepFor(1.0f);
        Controls.WrapButtons();
        SetState(BattleFlowState.Intro);
        UpdateControls();
        resourceHandles = new List<DataTable>();
        introRoutine = IntroRoutine();
        SetPaused(true);
    }

    public static Vector3 HomePosition(bool side, int slot)
    {
        return (side ? RightHome : LeftHome) + SlotStep * slot;
    }

    public void ResetBattle()
    {
        SetRound(1);
        clockChangedAt = Time.time;
        clockBase = 0.0f;
        eventIndex = -1;
        ResetSide(leftSquads, setup != null ? setup.left : null);
        ResetSide(rightSquads, setup != null ? setup.right : null);
        if (turnOrder == null)
            turnOrder = new List<SoldierGroup>();
        turnOrder.Clear();
        if (actingOrder != null)
            turnOrder.AddRange(actingOrder);
        UpdateTroopGauges();
        SetActive(winBanner, false);
        SetActive(loseBanner, false);
        GameObject[] temporary = FindTemporary();
        if (temporary != null)
            temporaries.AddRange(temporary);
        foreach (GameObject go in temporaries)
            if (go != null)
                Object.Destroy(go);
        temporaries.Clear();
    }

    static GameObject[] FindTemporary()
    {
        try
        {
            return GameObject.FindGameObjectsWithTag(BattleFlowTexts.TemporaryTag);
        }
        catch (Exception)
        {
            return null;
        }
    }

    void ResetSide(SoldierGroupList list, BattleSide side)
    {
        if (list == null)
            return;
        foreach (SoldierGroup g in list)
        {
            g.Position = HomePosition(g.sideFlag, g.slot);
            g.InvalidateStats();
            if (side != null && side.bonusTables != null && side.bonusTables.Length > 0
                && g.slot < side.bonusTables.Length && side.bonusTables[g.slot] != null)
                g.SetBonusTable(side.bonusTables[g.slot]);
            if (side != null && side.stats != null && side.stats.Length > 0 && g.slot < side.stats.Length
                && side.stats[g.slot] != null)
                g.SetStats(side.stats[g.slot]);
            g.StartBattle();
        }
    }

    // ---- replay

    public void SetState(int s)
    {
        state = s;
        stateEnteredAt = GameClock.RealTime;
        step = 0;
        bool result = s == BattleFlowState.ResultWon || s == BattleFlowState.ResultLost || s == BattleFlowState.Leaving;
        enabled = !result;
        if (resultScreen != null)
            resultScreen.Enabled = result;
        SetActive(introObject, s == BattleFlowState.Intro);
        bool cameraOn = resultScreen == null || !resultScreen.Enabled;
        Camera camera = battleCamera != null ? battleCamera.GetComponent<Camera>() : null;
        if (camera != null)
            camera.enabled = cameraOn;
        if (cameraBehaviour != null)
            cameraBehaviour.enabled = cameraOn;
    }

    IEnumerator IntroRoutine()
    {
        if (actingOrder == null)
            yield break;
        foreach (SoldierGroup g in actingOrder)
        {
            if (g == null)
                continue;
            IEnumerator loads = g.LoadFigureModels();
            while (loads.MoveNext())
            {
                IEnumerator inner = loads.Current as IEnumerator;
                if (inner == null)
                {
                    yield return loads.Current;
                    continue;
                }
                while (inner.MoveNext())
                    yield return inner.Current;
            }
        }
    }

    public static IEnumerator ReleaseResourcesRoutine(List<DataTable> handles)
    {
        yield return null;
        yield return null;
        foreach (DataTable h in handles)
            if (h != null)
                h.Release();
    }

    void FixedUpdate()
    {
        if (state == BattleFlowState.Playback)
            StepReplay();
        if (actingOrder != null)
            foreach (SoldierGroup g in actingOrder)
                if (g != null)
                    g.StepRegroup();
    }

    void StepReplay()
    {
        bool advance = eventIndex == -1;
        if (eventIndex >= 0 && eventIndex < events.Count)
        {
            BattleEvent ev = events[eventIndex];
            if (ev.kind == BattleEventKind.Attack)
                advance = StepAttack(ev);
            else if (ev.kind != BattleEventKind.BattleEnd)
                advance = true;
        }
        if (!advance)
            return;
        eventIndex++;
        phase = 0;
        phaseStartedAt = GetBattleTime();
        bool prune = true;
        if (eventIndex < events.Count)
        {
            BattleEvent ev = events[eventIndex];
            if (ev.kind == BattleEventKind.RoundStart)
                SetRound(ev.value);
            else if (ev.kind == BattleEventKind.BattleEnd)
                ShowEnd();
            else if (ev.kind == BattleEventKind.Attack)
                StartAttack(ev);
            SoldierGroup actor = FindSquad(ev.attackerId);
            int k = actor != null && !string.IsNullOrEmpty(ev.attackerId) ? Array.IndexOf(actingOrder, actor) : -1;
            if (k >= 0)
            {
                turnOrder.Clear();
                int n = actingOrder.Length;
                for (int j = 0; j < n; j++)
                {
                    SoldierGroup g = actingOrder[(k + j) % n];
                    if (!g.Defeated)
                        turnOrder.Add(g);
                }
                prune = false;
            }
        }
        if (prune)
            for (int i = turnOrder.Count - 1; i >= 0; i--)
                if (turnOrder[i].Defeated)
                    turnOrder.RemoveAt(i);
    }

    bool MissingSquads(BattleEvent ev, out SoldierGroup a, out SoldierGroup t)
    {
        a = FindSquad(ev.attackerId);
        t = FindSquad(ev.targetId);
        if (a != null && t != null)
            return false;
        Debug.LogWarning(string.Format(BattleFlowTexts.MissingSquad, eventIndex, ev.attackerId, ev.targetId));
        return true;
    }

    // One fixed step of an exchange; true when it is over.
    bool StepAttack(BattleEvent ev)
    {
        if (phase > 6)
            return true;
        SoldierGroup a, t;
        if (MissingSquads(ev, out a, out t))
            return true;
        float elapsed = GetBattleTime() - phaseStartedAt;
        bool doneA = Guarded(() => a.IsAttackPhaseDone(true, phase, elapsed));
        bool doneT = Guarded(() => t.IsAttackPhaseDone(false, phase, elapsed));
        if (!(doneA && doneT))
            return false;
        phase++;
        phaseStartedAt = GetBattleTime();
        if (phase <= 6)
        {
            int p = phase;
            Guarded(() => a.PlayAttackPhase(true, p));
            Guarded(() => t.PlayAttackPhase(false, p));
            if (phase == 4)
            {
                Guarded(() => a.ApplyDamage(a, (int)ev.attackerResult, ev.attackerAmount));
                Guarded(() => t.ApplyDamage(a, (int)ev.targetResult, ev.targetAmount));
            }
            return false;
        }
        a.target = null;
        t.target = null;
        return true;
    }

    // A squad that throws is logged; what it was doing counts as done.
    bool Guarded(Func<bool> step)
    {
        try
        {
            return step();
        }
        catch (Exception e)
        {
            Debug.LogError(string.Format(BattleFlowTexts.PhaseFailed, eventIndex, e.Message));
            return true;
        }
    }

    void Guarded(Action step)
    {
        Guarded(() => { step(); return true; });
    }

    void StartAttack(BattleEvent ev)
    {
        SoldierGroup a, t;
        if (MissingSquads(ev, out a, out t))
        {
            // Stepped over at the next fixed step.
            phase = 7;
            return;
        }
        a.target = t;
        t.target = a;
        Guarded(() => a.PlayAttackPhase(true, 0));
        Guarded(() => t.PlayAttackPhase(false, 0));
        if (actorMarker != null && turnFrames != null && a.hudSlot < turnFrames.Length && turnFrames[a.hudSlot] != null)
        {
            Vector3 p = turnFrames[a.hudSlot].transform.localPosition;
            actorMarker.localPosition = new Vector3(p.x, p.y, actorMarker.localPosition.z);
        }
    }

    void ShowEnd()
    {
        int side = GetPlayerSide();
        if (side != 0)
        {
            BattleEvent ev = events[eventIndex];
            if (ev.value != 0)
                SetActive(ev.value == side ? winBanner : loseBanner, true);
            PlayMusic(winnerSide == side ? winJingle : loseJingle, false);
        }
        UpdateControls();
    }

    void Update()
    {
        if (actingOrder != null)
            foreach (SoldierGroup g in actingOrder)
                if (g != null)
                    g.UpdateFigures();
        if (state == BattleFlowState.Intro)
            UpdateIntro();
        else if (state == BattleFlowState.Playback)
            UpdatePlayback();
    }

    void UpdateIntro()
    {
        if (step == 0)
        {
            if (!musicStarted)
            {
                musicStarted = true;
                PlayMusic(battleMusic, true);
            }
            if (introRoutine == null || !introRoutine.MoveNext())
            {
                introRoutine = null;
                step = 1;
            }
        }
        if (step == 1)
        {
            if (resourceHandles == null)
                resourceHandles = new List<DataTable>();
            if (actingOrder != null)
                foreach (SoldierGroup g in actingOrder)
                {
                    if (g == null)
                        continue;
                    g.CreateFigureModels();
                    resourceHandles.AddRange(g.ReleasableEntries);
                }
            step = 2;
        }
        if (step == 2 && GameClock.RealTime - stateEnteredAt >= IntroSeconds)
        {
            SetState(BattleFlowState.Playback);
            SetPaused(false);
            UpdateControls();
        }
    }

    void UpdatePlayback()
    {
        if (BattleFlowControls.Tapped(replayControl))
        {
            ResetBattle();
            speedIndex = 1;
            ApplyTimeScale(SpeedFactors[1]);
            UpdateControls();
            PlayMusic(battleMusic, true);
        }
        if (speedIndex < 2)
        {
            if (BattleFlowControls.Tapped(pauseControl))
                Controls.SetSpeed(0);
        }
        else if (BattleFlowControls.Tapped(slowerControl))
            Controls.SetSpeed(speedIndex - 1);
        if (speedIndex < 1)
        {
            if (BattleFlowControls.Tapped(playControl))
                Controls.SetSpeed(1);
        }
        else if (BattleFlowControls.Tapped(fasterControl) && speedIndex < 3)
            Controls.SetSpeed(speedIndex + 1);
        if (skipEnabled && BattleFlowControls.Tapped(skipControl))
        {
            eventIndex = events.Count - 1;
            if (eventIndex >= 0 && events[eventIndex].kind == BattleEventKind.BattleEnd && GetPlayerSide() != 0)
                ShowEnd();
            UpdateControls();
        }
        if (BattleFlowControls.Tapped(resultControl) || BattleFlowControls.Held(resultHoldControl))
            OpenResult();
        if (Input.GetKeyDown(KeyCode.Escape))
            OpenQuitDialog();
    }

    // The end button: the result screen with a player side, else straight on to the next scene.
    public void OpenResult()
    {
        int side = GetPlayerSide();
        if (side == 0)
        {
            SetState(BattleFlowState.Closing);
            dialog = OpenDialog(BattleText(11), 3, null);
            LoadNextScene();
            return;
        }
        SetState(winnerSide == side ? BattleFlowState.ResultWon : BattleFlowState.ResultLost);
        if (resultScreen != null)
            resultScreen.SetAdvanceAt(GameClock.RealTime + IntroSeconds);
        SetPaused(true);
        PlayMusic(winnerSide == side ? winResultMusic : loseResultMusic, true);
    }

    public bool AtEnd
    {
        get
        {
            return state == BattleFlowState.Playback && eventIndex >= 0 && eventIndex < events.Count
                && events[eventIndex].kind == BattleEventKind.BattleEnd;
        }
    }

    public void ReleaseBattle()
    {
        leftSquads = null;
        rightSquads = null;
        squadsById = null;
        if (actingOrder != null)
        {
            foreach (SoldierGroup g in actingOrder)
                if (g != null)
                    g.DestroyGroup();
            if (resourceHandles != null)
            {
                GameDataManager data = GameDataManager.Instance;
                if (!gameObject.active || data == null)
                {
                    foreach (DataTable h in resourceHandles)
                        if (h != null)
                            h.Release();
                }
                else
                    data.StartCoroutine(ReleaseResourcesRoutine(resourceHandles));
                resourceHandles = null;
            }
        }
        actingOrder = null;
    }

    void OnDestroy()
    {
        Time.timeScale = 1.0f;
        if (savedFixedStep > 0.0f)
            Time.fixedDeltaTime = savedFixedStep;
        ReleaseBattle();
        Projectile.ClearPool();
        SubscribeMediator(false);
    }

    // ---- the result screen, the mediator and the dialogs

    public void SetUpResult()
    {
        if (resultScreen == null)
            return;
        if (winnerSide == 0)
        {
            resultScreen.Setup(false, null, null, 0, 0, 0, true, OnResultClosed);
            return;
        }
        int side = GetPlayerSide();
        int[] figures = setup != null ? (side == 1 ? setup.rightResult : setup.leftResult) : null;
        resultScreen.Setup(winnerSide == side, playerSquads != null ? new List<CharAttrib>(playerSquads.Characters) : null,
                           playerSquads != null ? playerSquads.supporter : null,
                           Figure(figures, 0), Figure(figures, 1), Figure(figures, 2), false, OnResultClosed);
    }

    static int Figure(int[] figures, int i)
    {
        return figures != null && i < figures.Length ? figures[i] : 0;
    }

    public void OnResultClosed()
    {
        step = ClosedStep;
        SetState(BattleFlowState.Leaving);
        if (GameAssets.SoundEnabled && leaveSound != null)
        {
            AudioSource source = GetComponent<AudioSource>();
            if (source != null)
                source.PlayOneShot(leaveSound);
        }
        if (resultScreen != null)
            resultScreen.PushMessage(3, BattleText(11), null, null);
        LoadNextScene();
    }

    void LoadNextScene()
    {
        string next = setup != null ? setup.nextScene : null;
        if (string.IsNullOrEmpty(next))
            return;
        ReleaseBattle();
        if (GameAssets.UseLoadingScreen && SceneRoute.LoadWith != null)
            SceneRoute.LoadWith(next, null);
        else
            LoadSceneDirect(next);
    }

    public void SubscribeMediator(bool on)
    {
        if (Mediator == null)
            return;
        if (on)
            Mediator.Subscribe(this);
        else
            Mediator.Unsubscribe(this);
    }

    bool ResultScreenShown
    {
        get { return resultScreen != null && resultScreen.Enabled; }
    }

    // Only a failed check acts: a successful one leaves the battle and its screen as they are.
    public void OnSessionChecked(bool success, string message)
    {
        if (success)
            return;
        int k = Array.IndexOf(BattleFlowTexts.SessionCodes, message);
        int text = k >= 0 ? SessionCodeTexts[k] : 3;
        if (ResultScreenShown)
            resultScreen.PushMessage(1, BattleText(text), LeaveToTitle, null);
        else
        {
            dialog = OpenDialog(BattleText(50), 1, OnErrorDialogClosed);
            UpdateControls();
        }
        SetPaused(true);
    }

    static readonly int[] SessionCodeTexts = { 5, 4, 56, 57, 60 };

    public void OnConnectionStateChanged(int connectionState)
    {
        if (connectionState == (int)GameConnection.ResultState.Busy || connectionState == (int)GameConnection.ResultState.Completed)
            return;
        if (connectionState == (int)GameConnection.ResultState.NetworkError)
        {
            if (ResultScreenShown)
                resultScreen.PushMessage(2, BattleText(6), OnRetryChosen, LeaveToTitle);
            else
            {
                dialog = OpenDialog(BattleText(6), 2, OnConnectionDialogClosed);
                UpdateControls();
            }
        }
        else
        {
            int text = connectionState == (int)GameConnection.ResultState.SessionInvalid ? 5 : 3;
            if (ResultScreenShown)
                resultScreen.PushMessage(1, BattleText(text), LeaveToTitle, null);
            else
            {
                dialog = OpenDialog(BattleText(text), 1, OnErrorDialogClosed);
                UpdateControls();
            }
        }
        SetPaused(true);
    }

    public void OnRetryChosen()
    {
        if (Mediator != null)
            Mediator.RetryCommand();
        SetPaused(ShouldStayPaused());
    }

    public void OnConnectionDialogClosed(int answer)
    {
        if (answer == 1)
            OnRetryChosen();
        dialog = null;
        UpdateControls();
        if (answer != 1)
            LeaveToTitle();
    }

    public void OnErrorDialogClosed(int answer)
    {
        dialog = null;
        UpdateControls();
        LeaveToTitle();
    }

    public void LeaveToTitle()
    {
        if (Mediator != null)
            Mediator.ClearBusy();
        ReleaseBattle();
        LoadSceneDirect(BattleFlowTexts.TitleScene);
    }

    // A label dialog from the result screen's message prefab, in place of the one open; none, with
    // one log line, without a prefab.
    public Component OpenDialog(string text, int buttons, Action<int> pressed)
    {
        if (dialog != null)
            Destroy(dialog.gameObject);
        dialog = null;
        GameObject prefab = resultScreen != null ? resultScreen.MessagePrefab : null;
        GameObject made = prefab != null ? Instantiate(prefab) as GameObject : null;
        if (made != null)
            foreach (Component c in made.GetComponents(typeof(MonoBehaviour)))
            {
                IBattleDialog d = c as IBattleDialog;
                if (d == null)
                    continue;
                // The prefab's own copy may be switched off.
                ((Behaviour)c).enabled = true;
                d.Open(text, buttons, pressed);
                return c;
            }
        if (made != null)
            Destroy(made);
        Debug.LogWarning(string.Format(BattleFlowTexts.NoDialog, text));
        return null;
    }

    // Text k of the battle's text group of the current table; empty when the table lacks it.
    public static string BattleText(int k)
    {
        TextTable table = cachedRoot != null ? cachedRoot.GetCurrentTable() : null;
        if (table == null || table.sections == null || table.sections.Length <= BattleFlowTexts.TextGroup
            || table.sections[BattleFlowTexts.TextGroup] == null)
            return "";
        string[] values = table.sections[BattleFlowTexts.TextGroup].values;
        return values != null && k >= 0 && k < values.Length ? values[k] ?? "" : "";
    }

    internal static void SetActive(GameObject go, bool active)
    {
        if (go != null)
            go.SetActiveRecursively(active);
    }

    internal static void SetText(GUIText text, string value)
    {
        if (text != null)
            text.text = value;
    }

    // ---- the two sides

    public void SpawnSide(SoldierGroupList list, bool side, CharAttrib[] characters, SupporterAttrib otherSupporter,
                          GroupStats[] stats, int[][] bonusTables) { Sides.SpawnSide(list, side, characters, otherSupporter, stats, bonusTables); }
    public void SpawnPlayerSide(SoldierGroupList list, bool side, GameDataManager data, SupporterAttrib otherSupporter,
                                GroupStats[] stats, int[][] bonusTables) { Sides.SpawnPlayerSide(list, side, data, otherSupporter, stats, bonusTables); }
    public DataTable FindSoldierEntry(CharAttrib c) { return Sides.FindSoldierEntry(c); }
    public SoldierFrameSet FindFrameSet(CharAttrib c, bool a, bool b) { return Sides.FindFrameSet(c, a, b); }

    // ---- the battle log

    public void SimulateBattle() { Log.SimulateBattle(); }
    public void BuildEventsFromServerLog(IList<GameVersusTeamEntryData.Data> rows) { Log.BuildEventsFromServerLog(rows); }
    public void ReorderForServerLog() { Log.ReorderForServerLog(); }
    public static void MoveElement<T>(T[] array, int from, int to) { BattleLog.MoveElement(array, from, to); }

    // ---- the turn order, digits and gauges

    public void ShowTurnOrder() { Board.ShowTurnOrder(); }
    public void DrawLevel(GUITexture[] slots, int level) { Board.DrawLevel(slots, level); }
    public void DrawTroops(GUITexture[] slots, int troops) { Board.DrawTroops(slots, troops); }
    public Texture ClassIcon(int kind) { return Board.ClassIcon(kind); }
    public string CharacterName(int index) { return Board.CharacterName(index); }
    public void TintTurnEntry(int slot, Color colour) { Board.TintTurnEntry(slot, colour); }
    public void SetRound(int r) { Board.SetRound(r); }
    public void UpdateTroopGauges() { Board.UpdateTroopGauges(); }

    // ---- the controls and the music

    public void OpenQuitDialog() { Controls.OpenQuitDialog(); }
    public void OnQuitDialogClosed(int answer) { Controls.OnQuitDialogClosed(answer); }
    public void QuitGame() { Controls.QuitGame(); }
    public bool ShouldStayPaused() { return Controls.ShouldStayPaused(); }
    public void ResumeAfterDialog() { Controls.ResumeAfterDialog(); }
    public void UpdateControls() { Controls.UpdateControls(); }
    public void PlayMusic(AudioClip clip, bool loop) { Controls.PlayMusic(clip, loop); }
}
