using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The stage scene with the battle HUD and its controls, the camera rig with its clips, a player
// unit, the stage object with its wave spawner, played with the real clock stepped 0.1 s per frame
// on a 1280 x 720 screen. Runs only on a player started with --test-hooks.
[TestFixture]
public class Stage401SceneTests
{
    const int StageLevel = 6;

    static bool HooksRun
    {
        get { return Environment.GetEnvironmentVariable("VORNA_TEST_HOOKS_RUN") == "1"; }
    }

    static T Find<T>() where T : VornaEngine.Object
    {
        return VornaEngine.Object.FindObjectOfType(typeof(T)) as T;
    }

    // The level loaded next to what is there; scene collects every object it brought and every
    // unit its spawner made, so the test can take them away again.
    sealed class StageScene : IDisposable
    {
        readonly HashSet<GameObject> before = new HashSet<GameObject>();
        public readonly List<GameObject> Objects = new List<GameObject>();
        public GameHUD Hud;

        public StageScene()
        {
            foreach (GameObject o in VornaEngine.Object.FindObjectsOfType(typeof(GameObject)))
                before.Add(o);
        }

        public IEnumerator Load()
        {
            Application.LoadLevelAdditive(StageLevel);
            for (int i = 0; i < 100 && Hud == null; i++)
            {
                yield return null;
                Hud = GameHUD.Find();
            }
            Collect();
        }

        public void Collect()
        {
            foreach (GameObject o in VornaEngine.Object.FindObjectsOfType(typeof(GameObject)))
                if (!before.Contains(o) && !Objects.Contains(o))
                    Objects.Add(o);
        }

        public IEnumerator RunBattle()
        {
            for (int i = 0; i < 100 && Hud.state == 1; i++)
                yield return null;
        }

        public void Dispose()
        {
            Collect();
            foreach (WaveUnit u in VornaEngine.Object.FindObjectsOfType(typeof(WaveUnit)))
                Objects.Add(u.gameObject);
            VornaTestHooks.SetRealClockStep(0);
            Time.timeScale = 1;
            PlayerPrefs.DeleteKey(GameHUD.zoomKey);
            foreach (GameObject o in Objects)
                if (o != null)
                    VornaEngine.Object.DestroyImmediate(o);
        }
    }

    // Plays steps inside a freshly loaded stage scene with the clock stepped 0.1 s per frame; a
    // step that is itself an IEnumerator is played through in place.
    static IEnumerator InStage(Func<StageScene, IEnumerator> steps)
    {
        if (!HooksRun)
            yield break;
        VornaTestHooks.SetRealClockStep(0.1);
        using (StageScene scene = new StageScene())
        {
            foreach (object step in Flat(scene.Load()))
                yield return step;
            foreach (object step in Flat(steps(scene)))
                yield return step;
        }
    }

    static IEnumerable Flat(IEnumerator steps)
    {
        while (steps.MoveNext())
        {
            IEnumerator inner = steps.Current as IEnumerator;
            if (inner == null)
                yield return steps.Current;
            else
                foreach (object step in Flat(inner))
                    yield return step;
        }
    }

    static List<WaveUnit> SpawnedUnits()
    {
        List<WaveUnit> units = new List<WaveUnit>();
        foreach (WaveUnit u in VornaEngine.Object.FindObjectsOfType(typeof(WaveUnit)))
            if (u.gameObject.name != "Stage Enemy")
                units.Add(u);
        return units;
    }

    [Test]
    public IEnumerator TheHudRunsTheBattleAfterTheIntroAndEndsItSlowedThenFrozen()
    {
        return InStage(TheHudRunsTheBattleAfterTheIntroAndEndsItSlowedThenFrozenSteps);
    }

    static IEnumerator TheHudRunsTheBattleAfterTheIntroAndEndsItSlowedThenFrozenSteps(StageScene scene)
    {
        GameHUD hud = scene.Hud;
        Assert.IsTrue(hud != null, "the HUD under its fixed name");
        StageController stage = Find<StageController>();
        TestUnit player = Find<TestUnit>();
        Assert.IsTrue(stage != null && player != null, "the stage object and the player unit");
        Assert.IsTrue(hud.stageObject == stage, "the HUD found the stage object");
        Assert.AreEqual(1, hud.state, "the intro from the start step");
        float entered = hud.stateEnteredAt;
        Assert.IsFalse(stage.enabled, "the stage waits for the intro");

        for (int i = 0; i < 100 && hud.state == 1; i++)
            yield return null;
        Assert.AreEqual(2, hud.state);
        Assert.IsTrue(hud.setupRoutine == null, "the set-up routine ended");
        float waited = hud.stateEnteredAt - entered;
        Assert.IsTrue(waited > 5.0f && waited < 5.15f, "state 2 after " + waited + " s of real time");
        Assert.IsTrue(stage.enabled, "the stage runs with the battle");

        stage.RaiseStageEnd();
        float ended = Time.realtimeSinceStartup;
        float slowUntil = -1, normalUntil = -1;
        int frames = 0;
        while (hud.state == 2 && frames++ < 200)
        {
            yield return null;
            float t = Time.realtimeSinceStartup - ended;
            if (hud.state != 2)
                break;
            if (Time.timeScale == 0.5f)
            {
                Assert.IsTrue(normalUntil < 0, "slow again at " + t);
                slowUntil = t;
            }
            else
            {
                Assert.AreEqual(1f, Time.timeScale, "at " + t + " s");
                normalUntil = t;
            }
        }
        float total = Time.realtimeSinceStartup - ended;
        Assert.AreEqual(9, hud.state, "victory");
        Assert.AreEqual(0f, Time.timeScale, "frozen on the result");
        Assert.IsTrue(slowUntil > 3.8f && slowUntil < 4.15f, "half speed until " + slowUntil);
        Assert.IsTrue(total > 4.9f && total < 5.25f, "victory after " + total + " s, normal speed until " + normalUntil);
    }

    [Test]
    public IEnumerator TheLastUnitOfTheWaveGoneEndsTheStage()
    {
        return InStage(TheLastUnitOfTheWaveGoneEndsTheStageSteps);
    }

    static IEnumerator TheLastUnitOfTheWaveGoneEndsTheStageSteps(StageScene scene)
    {
        GameHUD hud = scene.Hud;
        WaveSpawner spawner = Find<WaveSpawner>();
        Assert.IsTrue(spawner != null && spawner.transform.parent == hud.stageObject.transform, "the spawner under the stage object");
        yield return scene.RunBattle();
        Assert.AreEqual(2, hud.state);
        List<WaveUnit> units = SpawnedUnits();
        Assert.AreEqual(2, units.Count, "the wave's two units");
        foreach (WaveUnit u in units)
        {
            float z = u.transform.position.z;
            Assert.IsTrue(z > 2.5f && z < 9.5f, "at a spawn point 4 to 8 units ahead: " + u.transform.position);
        }
        Assert.AreEqual("Enemies 2/2", hud.counterTextsA[0].text, "units spawned of the stage's total");

        VornaEngine.Object.Destroy(units[0].gameObject);
        for (int i = 0; i < 5; i++)
            yield return null;
        Assert.AreEqual(0, hud.endPhase, "one unit is still on the field");
        Assert.AreEqual(1f, Time.timeScale);
        VornaEngine.Object.Destroy(units[1].gameObject);
        yield return null;
        yield return null;
        Assert.AreEqual(1, hud.endPhase, "the cleared wave ends the stage");
        Assert.IsTrue(hud.battleFinished);
        Assert.IsFalse(spawner.enabled, "the stage's spawner stops");
        yield return null;
        Assert.AreEqual(0.5f, Time.timeScale, "the end's slow motion");
    }

    [Test]
    public IEnumerator TheZoomClipsMoveTheCameraAnchorAndStoppingThemPutsTheZoomBack()
    {
        return InStage(TheZoomClipsMoveTheCameraAnchorAndStoppingThemPutsTheZoomBackSteps);
    }

    static IEnumerator TheZoomClipsMoveTheCameraAnchorAndStoppingThemPutsTheZoomBackSteps(StageScene scene)
    {
        GameHUD hud = scene.Hud;
        Assert.IsTrue(hud.cameraRig != null && hud.cameraRig.name == "CameraRig", "the rig is the tagged camera's root");
        Animation rig = hud.cameraRig.GetComponent<Animation>();
        Camera camera = hud.cameraAnchor.GetComponent<Camera>();
        Assert.AreEqual(1, hud.zoomLevel, "no stored level");
        Assert.AreEqual(12.5f, camera.fieldOfView);

        string[] clips = { HudTexts.ZoomFarClip, HudTexts.ZoomNearClip };
        for (int level = 1; level >= 0; level--)
        {
            hud.SetZoom(level, false);
            hud.PlayZoomAnimation();
            Assert.IsTrue(rig.IsPlaying(clips[level]), clips[level] + " at zoom level " + level);
            Assert.IsFalse(rig.IsPlaying(clips[1 - level]));
            for (int i = 0; i < 4; i++)
                yield return null;
            Vector3 moving = hud.cameraAnchor.localPosition;
            Assert.IsTrue((moving - GameHUD.zoomOffset[level]).magnitude > 0.1f, "the clip moves the anchor: " + moving);
            hud.StopZoomAnimation();
            Assert.IsFalse(rig.IsPlaying(clips[level]));
            Assert.AreEqual(GameHUD.zoomOffset[level], hud.cameraAnchor.localPosition, "back at the level's place");
            Assert.AreEqual(GameHUD.zoomFieldOfView[level], camera.fieldOfView);
            yield return null;
            Assert.AreEqual(GameHUD.zoomOffset[level], hud.cameraAnchor.localPosition, "a stopped clip moves nothing");
        }
        Assert.AreEqual(-1, PlayerPrefs.GetInt(GameHUD.zoomKey, -1), "the clips store no level");
        hud.PlayRigAnimation();
        Assert.IsTrue(rig.IsPlaying(HudTexts.RigClip), "the rig's own clip");
    }

    [Test]
    public IEnumerator HintBShowsForASecondAndTheStagesOpeningPanelComesASecondAfterItsEvent()
    {
        return InStage(HintBShowsForASecondAndTheStagesOpeningPanelComesASecondAfterItsEventSteps);
    }

    static IEnumerator HintBShowsForASecondAndTheStagesOpeningPanelComesASecondAfterItsEventSteps(StageScene scene)
    {
        GameHUD hud = scene.Hud;
        Assert.IsFalse(hud.hintB.active, "hidden at set-up");
        yield return scene.RunBattle();

        hud.ShowHintB();
        float shown = Time.realtimeSinceStartup;
        Assert.IsTrue(hud.hintB.active);
        Assert.IsTrue(hud.hintB.GetComponent<Animation>().isPlaying, "its animation plays");
        yield return null;
        hud.ShowHintB();
        while (hud.hintB.active && Time.realtimeSinceStartup - shown < 3)
            yield return null;
        float hidden = Time.realtimeSinceStartup - shown;
        Assert.IsTrue(hidden > 0.95f && hidden < 1.15f, "hidden after " + hidden + " s, once");

        GameObject panel = hud.openingPanel.gameObject;
        Assert.IsFalse(panel.active);
        hud.stageObject.RaiseOpeningPanel();
        float raised = Time.realtimeSinceStartup;
        while (hud.state == 2 && Time.realtimeSinceStartup - raised < 3)
            yield return null;
        float opened = Time.realtimeSinceStartup - raised;
        Assert.IsTrue(opened > 0.95f && opened < 1.15f, "the panel after " + opened + " s");
        Assert.AreEqual(3, hud.state);
        Assert.IsTrue(panel.active);
        Assert.AreEqual(0f, Time.timeScale, "the game waits for the panel");
        while (hud.state == 3 && Time.realtimeSinceStartup - raised < 5)
            yield return null;
        float closed = Time.realtimeSinceStartup - raised - opened;
        Assert.AreEqual(2, hud.state);
        Assert.AreEqual(1f, Time.timeScale);
        Assert.IsTrue(closed > 0.95f && closed < 1.25f, "its 1 s clip played by real time: " + closed);
    }

    static IEnumerator Tap(GuiButton b)
    {
        Rect r = GuiButton.DesignRectToScreen(b.hitRect, GuiButton.GetDesignScale(), b.anchor);
        VornaTestHooks.PostTouch(4, VornaTestHooks.Began, r.center.x, r.center.y);
        yield return null;
        yield return null;
        VornaTestHooks.PostTouch(4, VornaTestHooks.Ended, r.center.x, r.center.y);
        for (int i = 0; i < 3; i++)
            yield return null;
    }

    [Test]
    public IEnumerator QuittingFromThePauseMenuAsksTheLeaveQuestionInTheConfirmLabel()
    {
        return InStage(QuittingFromThePauseMenuAsksTheLeaveQuestionInTheConfirmLabelSteps);
    }

    static IEnumerator QuittingFromThePauseMenuAsksTheLeaveQuestionInTheConfirmLabelSteps(StageScene scene)
    {
        GameHUD hud = scene.Hud;
        Assert.AreEqual("", hud.confirmLabel.text, "emptied at set-up");
        yield return scene.RunBattle();
        Assert.IsFalse(hud.pausePanel.active);
        yield return Tap(hud.pauseButton);
        Assert.AreEqual(3, hud.state, "the pause button pauses");
        Assert.AreEqual(0f, Time.timeScale);
        Assert.IsTrue(hud.pausePanel.active && hud.quitButton.gameObject.active);

        yield return Tap(hud.quitButton);
        Assert.AreEqual(4, hud.state);
        Assert.AreEqual(1, hud.subStep, "the leave question");
        Assert.AreEqual(GameRoot.GetText(16, 66), hud.confirmLabel.text);
        Assert.AreEqual("Leave the battle?", hud.confirmLabel.text);
        Assert.IsTrue(hud.confirmPanel.active);

        yield return Tap(hud.confirmNoButton);
        Assert.AreEqual(3, hud.state, "no returns to the pause menu");
        yield return Tap(hud.resumeButton);
        Assert.AreEqual(2, hud.state, "resumed");
        Assert.AreEqual(1f, Time.timeScale);
    }

    [Test]
    public IEnumerator TheLoadingPanelKnowsItsHudAndTheHudRescalesItsWidgetRoots()
    {
        return InStage(TheLoadingPanelKnowsItsHudAndTheHudRescalesItsWidgetRootsSteps);
    }

    static IEnumerator TheLoadingPanelKnowsItsHudAndTheHudRescalesItsWidgetRootsSteps(StageScene scene)
    {
        GameHUD hud = scene.Hud;
        TestLoadingPanel panel = hud.loadingPanel.GetComponent<TestLoadingPanel>();
        Assert.IsTrue(panel.hud == hud, "told at the start step");
        Assert.AreEqual(1, panel.told);
        Assert.IsTrue(hud.loadingPanel.active, "shown in the intro");

        Transform root = hud.attackButton.transform.parent;
        DesignRootScaler scaler = root.GetComponent<DesignRootScaler>();
        yield return null;
        Vector3 fitted = new Vector3(720f / 640f / 1280f, 1f / 640f, 1);
        Assert.AreEqual(fitted, root.localScale, "wider than 3:2: the height fills the screen");
        Assert.IsFalse(scaler.enabled, "the phone player's scaler stops after its first apply");
        root.localScale = new Vector3(1, 1, 1);
        scaler.cachedWidth = 0;
        hud.SendMessage("OnLevelWasLoaded", StageLevel);
        Assert.AreEqual(fitted, root.localScale, "the HUD applies its roots again");
        Assert.AreEqual(fitted, hud.confirmPanel.transform.localScale, "every root under it");

        // The attack button's texture covers its hit area.
        Rect area = GuiButton.DesignRectToScreen(hud.attackButton.hitRect, GuiButton.GetDesignScale(), hud.attackButton.anchor);
        Rect drawn = hud.attackButton.guiTexture.GetScreenRect();
        Assert.IsTrue(Mathf.Abs(area.x - drawn.x) < 1 && Mathf.Abs(area.width - drawn.width) < 1
            && Mathf.Abs(area.height - drawn.height) < 1 && Mathf.Abs(Screen.height - area.yMax - drawn.y) < 1,
            "drawn " + drawn + " over the hit area " + area);

        yield return scene.RunBattle();
        Assert.IsFalse(hud.loadingPanel.active, "hidden when the battle runs");
    }

    [Test]
    public IEnumerator TheCuesPlayTheirClipsAndTheThirdStopsThem()
    {
        return InStage(TheCuesPlayTheirClipsAndTheThirdStopsThemSteps);
    }

    static IEnumerator TheCuesPlayTheirClipsAndTheThirdStopsThemSteps(StageScene scene)
    {
        GameHUD hud = scene.Hud;
        Animation cue = hud.cueAnimation;
        hud.PlayCueA();
        Assert.IsTrue(hud.cueDisplay.active);
        Assert.IsTrue(cue.IsPlaying(HudTexts.CueAClip));
        yield return null;
        hud.PlayCueB();
        Assert.IsTrue(cue.IsPlaying(HudTexts.CueBClips[1]), "zoom level 1's clip");
        Assert.IsFalse(cue.IsPlaying(HudTexts.CueAClip), "switched");
        hud.SetZoom(0, false);
        hud.PlayCueB();
        Assert.IsTrue(cue.IsPlaying(HudTexts.CueBClips[0]), "zoom level 0's clip");
        hud.PlayCueC();
        Assert.IsFalse(cue.isPlaying, "all stopped");
        Assert.IsFalse(hud.cueDisplay.active, "the display reset");
    }

    [Test]
    public IEnumerator TheCurrentStageBringsItsOwnWaveSet()
    {
        if (!HooksRun)
            yield break;
        GameObject stageRecord = new GameObject("Stage 402");
        StageDataTable current = stageRecord.AddComponent<StageDataTable>();
        current.stageId = 402;
        FakeSessionData session = new FakeSessionData();
        session.CurrentStage = current;
        SessionGameData.Current = session;
        try
        {
            foreach (object step in Flat(InStage(TheCurrentStageBringsItsOwnWaveSetSteps)))
                yield return step;
        }
        finally
        {
            SessionGameData.Current = null;
            VornaEngine.Object.DestroyImmediate(stageRecord);
        }
    }

    static IEnumerator TheCurrentStageBringsItsOwnWaveSetSteps(StageScene scene)
    {
        yield return null;
        yield return null;
        WaveSpawner spawner = Find<WaveSpawner>();
        Assert.AreEqual("Stage402Waves", spawner.waveSet.name, "the stage's waves by name");
        Assert.AreEqual("Enemies 3/3", scene.Hud.counterTextsA[0].text);
        Assert.AreEqual(3, SpawnedUnits().Count);
    }
}
