using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GameHUDTests
{
    static void Near(float expected, float actual, string what)
    {
        Assert.IsTrue(Mathf.Abs(expected - actual) < 1e-4f, what + ": expected " + expected + ", got " + actual);
    }

    [Test]
    public void TheHudIsFoundByItsObjectName()
    {
        Assert.IsNull(GameHUD.Find());
        GameObject o = new GameObject(HudTexts.ObjectName);
        GameHUD hud = o.AddComponent<GameHUD>();
        Assert.IsTrue(GameHUD.Find() == hud);
        VornaEngine.Object.DestroyImmediate(o);
        Assert.IsNull(GameHUD.Find());
    }

    [Test]
    public void AFrameAddsAtMostOneSecondToTheClock()
    {
        using (HudRig rig = new HudRig())
        {
            GameHUD hud = rig.Hud;
            hud.StepClock(2.5f);
            Assert.AreEqual(1, hud.elapsedSeconds);
            Assert.AreEqual("0:00:01", hud.clockText.text);
            hud.StepClock(0);
            Assert.AreEqual(2, hud.elapsedSeconds);
            hud.StepClock(0);
            Assert.AreEqual(2, hud.elapsedSeconds, "the half second waits");
            Near(0.5f, hud.secondAccumulator, "rest");
            hud.clockStopped = true;
            hud.StepClock(5);
            Assert.AreEqual(2, hud.elapsedSeconds, "a stopped clock");
            hud.clockStopped = false;
            hud.endPhase = 1;
            hud.StepClock(5);
            Assert.AreEqual(2, hud.elapsedSeconds, "the end phase only times");
        }
    }

    [Test]
    public void TheTwoZoomLevelsPlaceTheCameraAndOnlyAskedSavesAreStored()
    {
        using (HudRig rig = new HudRig())
        {
            PlayerPrefs.DeleteKey(GameHUD.zoomKey);
            GameHUD hud = rig.Hud;
            rig.Rig.transform.eulerAngles = new Vector3(0, 90, 0);
            hud.SetZoom(0, false);
            Near(36, rig.Rig.transform.eulerAngles.x, "pitch");
            Near(90, rig.Rig.transform.eulerAngles.y, "yaw kept");
            Vector3 p = rig.Camera.transform.localPosition;
            Near(0, p.x, "x");
            Near(0.4045029f, p.y, "y");
            Near(-40.293911f, p.z, "z");
            Near(20, rig.Camera.fieldOfView, "field of view");
            Assert.IsFalse(PlayerPrefs.HasKey(GameHUD.zoomKey), "not saved");
            hud.SetZoom(1, true);
            Near(30, rig.Rig.transform.eulerAngles.x, "pitch 1");
            Near(0.5f, rig.Camera.transform.localPosition.y, "y 1");
            Near(-45, rig.Camera.transform.localPosition.z, "z 1");
            Near(12.5f, rig.Camera.fieldOfView, "field of view 1");
            Assert.AreEqual(1, PlayerPrefs.GetInt(GameHUD.zoomKey, -1));
            hud.SetZoom(2, true);
            hud.SetZoom(-1, true);
            Assert.AreEqual(1, hud.zoomLevel, "outside the tables");
            Near(12.5f, rig.Camera.fieldOfView, "unchanged");
            PlayerPrefs.DeleteKey(GameHUD.zoomKey);
        }
    }

    static bool[] Enabled(GameHUD hud)
    {
        GuiButton[] all =
        {
            hud.pauseButton, null, hud.actionButtons[0], hud.actionButtons[1], hud.attackButton,
            hud.skillButton, hud.supporterButton, hud.itemPanelButton, hud.itemSlots[0].button,
            hud.itemSlots[1].button, hud.memberButtons[0], hud.memberButtons[1], hud.extraButton,
        };
        bool[] r = new bool[all.Length];
        for (int i = 0; i < all.Length; i++)
            r[i] = all[i] != null ? all[i].enabled : hud.movePad.enabled;
        return r;
    }

    [Test]
    public void EachLockBitLetsOnlyItsGroupReact()
    {
        using (HudRig rig = new HudRig())
        {
            GameHUD hud = rig.Hud;
            hud.itemSlots[0].itemId = 4001;
            Assert.AreEqual(0xffff, hud.GetLockMask(), "everything live by default");
            hud.SetLockMask(0);
            bool[] none = Enabled(hud);
            foreach (bool b in none)
                Assert.IsFalse(b, "0 locks the screen");
            // The controls each bit enables, by the order of Enabled; skill, supporter and members
            // stay off: no selected unit, no supporter, no member.
            object[][] cases =
            {
                new object[] { 1, new[] { 0 } },
                new object[] { 2, new[] { 1, 2, 3 } },
                new object[] { 4, new[] { 4 } },
                new object[] { 8, new int[0] },
                new object[] { 16, new int[0] },
                new object[] { 32, new[] { 7 } },
                new object[] { 64, new[] { 8 } },
                new object[] { 128, new int[0] },
                new object[] { 2048, new[] { 12 } },
            };
            foreach (object[] c in cases)
            {
                hud.SetLockMask((int)c[0]);
                bool[] on = Enabled(hud);
                for (int i = 0; i < on.Length; i++)
                    Assert.AreEqual(System.Array.IndexOf((int[])c[1], i) >= 0, on[i], "bit " + c[0] + " control " + i);
            }
            hud.SetLockMask(0xffff);
            Assert.AreEqual(new[] { true, true, true, true, true, false, false, true, true, false, false, false, true }, Enabled(hud));
            hud.itemSlots[1].itemId = 4002;
            hud.itemSlots[1].cooldownEnd = Time.time + 100;
            hud.SetLockMask(0xffff);
            bool[] full = Enabled(hud);
            Assert.IsFalse(full[7], "no empty slot, no item panel");
            Assert.IsFalse(full[9], "a slot cooling down");
            hud.SetLockMask(0x7F);
            Assert.IsFalse(Enabled(hud)[10] || Enabled(hud)[11], "member buttons off");
            ITutorialHud tutorial = hud;
            tutorial.SetLockMask(GameHUD.LockItemPanel | GameHUD.LockItemSlots);
            Assert.IsFalse(tutorial.ItemPanelEnabled, "every slot holds an item");
            Assert.IsTrue(tutorial.FirstItemButtonEnabled);
            Assert.IsFalse(tutorial.ExtraControlEnabled);
            tutorial.ExtraControlEnabled = true;
            Assert.IsTrue(hud.extraButton.enabled);
            Assert.IsTrue(tutorial.Stick == hud.movePad);
        }
    }

    [Test]
    public IEnumerator AHighlightedControlBlinksWhilePausedAndOthersRestDimmed()
    {
        using (HudRig rig = new HudRig())
        {
            GameHUD hud = rig.Hud;
            rig.Wake();
            hud.enabled = false;
            Time.timeScale = 0;
            FakeHudButton attack = HudRig.Fake(hud.attackButton);
            FakeHudButton skill = HudRig.Fake(hud.skillButton);
            skill.Enabled = false;
            hud.SetHighlightMask(GameHUD.LockAttack);
            Assert.AreEqual(skill.Disabled * 0.5f, skill.Current, "resting: disabled colour halved");
            Assert.AreEqual(hud.movePad.EnabledColour * 0.5f, hud.movePad.background.color, "resting: the stick's colour halved");
            hud.StepHighlight();
            Color first = attack.Current;
            Assert.AreEqual(first, hud.portrait.color, "the portrait follows the attack button");
            float until = Time.realtimeSinceStartup + 0.25f;
            for (int i = 0; i < 2000 && Time.realtimeSinceStartup < until; i++)
                yield return null;
            hud.StepHighlight();
            Assert.AreNotEqual(first, attack.Current, "the blink runs by real time");
            Assert.AreEqual(skill.Disabled * 0.5f, skill.Current, "not highlighted, not blinking");
        }
    }

    [Test]
    public IEnumerator TheIntroPauseQuitAndConfirmRunThroughTheirStates()
    {
        using (LogCapture errors = new LogCapture(LogType.Error))
        using (HudRig rig = new HudRig())
        {
            GameHUD hud = rig.Hud;
            PlayerPrefs.SetInt(GameHUD.zoomKey, 0);
            rig.Wake();
            yield return null;
            Assert.AreEqual(1, hud.state, "started");
            Assert.AreEqual(0, hud.zoomLevel, "the stored level is restored");
            yield return null;
            Assert.AreEqual(1, hud.subStep, "no routine: the intro waits");
            hud.stateEnteredAt = Time.realtimeSinceStartup - 3f;
            yield return null;
            Assert.AreEqual(1, hud.state, "not before five seconds");
            hud.stateEnteredAt = Time.realtimeSinceStartup - 5.05f;
            yield return null;
            Assert.AreEqual(2, hud.state, "running after five seconds");
            Assert.IsFalse(HudRig.Fake(hud.attackButton).Locked, "running unlocks the battle buttons");

            FakeHudButton zoom = HudRig.Fake(hud.zoomButton);
            zoom.Tapped = true;
            yield return null;
            zoom.Tapped = false;
            Assert.AreEqual(1, hud.zoomLevel);
            Assert.AreEqual(1, PlayerPrefs.GetInt(GameHUD.zoomKey, -1), "the zoom button stores");
            zoom.Tapped = true;
            yield return null;
            zoom.Tapped = false;
            Assert.AreEqual(0, hud.zoomLevel, "and alternates");

            FakeHudButton pause = HudRig.Fake(hud.pauseButton);
            pause.Held = true;
            hud.OnPauseButton(pause);
            pause.Held = false;
            Assert.AreEqual(3, hud.state);
            Assert.AreEqual(0f, Time.timeScale);
            Assert.IsTrue(pause.Toggle && pause.IsSelected(), "the paused look");
            Assert.IsTrue(HudRig.Fake(hud.attackButton).Locked, "paused locks the battle buttons");

            FakeHudButton quit = HudRig.Fake(hud.quitButton);
            quit.Tapped = true;
            yield return null;
            quit.Tapped = false;
            Assert.AreEqual(4, hud.state);
            Assert.AreEqual(1, hud.subStep, "leaving the battle is asked");
            Assert.IsTrue(HudRig.Fake(hud.confirmNoButton).Enabled);

            FakeHudButton no = HudRig.Fake(hud.confirmNoButton);
            no.Tapped = true;
            yield return null;
            no.Tapped = false;
            Assert.AreEqual(3, hud.state, "no returns to the pause menu");

            FakeHudButton resume = HudRig.Fake(hud.resumeButton);
            resume.Tapped = true;
            yield return null;
            resume.Tapped = false;
            Assert.AreEqual(2, hud.state);
            Assert.AreEqual(1f, Time.timeScale);
            Assert.IsFalse(pause.Toggle || pause.IsSelected(), "the running look");

            pause.Held = true;
            hud.OnPauseButton(pause);
            pause.Held = false;
            quit.Tapped = true;
            yield return null;
            quit.Tapped = false;
            FakeHudButton yes = HudRig.Fake(hud.confirmYesButton);
            yes.Tapped = true;
            yield return null;
            yes.Tapped = false;
            Assert.AreEqual(11, hud.state, "yes before the stage end gives up");
            Assert.AreEqual(0f, Time.timeScale);
            yield return null;
            yield return null;
            Assert.AreEqual(12, hud.state, "offline the results follow at once");
            PlayerPrefs.DeleteKey(GameHUD.zoomKey);
        }
    }

    [Test]
    public IEnumerator AfterTheStageEndHalfSpeedThenNormalSpeedThenVictory()
    {
        using (LogCapture errors = new LogCapture(LogType.Error))
        using (HudRig rig = new HudRig())
        {
            GameHUD hud = rig.Hud;
            rig.Wake();
            yield return null;
            hud.SetState(2);
            hud.elapsedSeconds = 7;
            hud.OnStageEnd();
            Assert.AreEqual(1, hud.endPhase);
            Assert.IsTrue(hud.battleFinished);
            hud.OnStageEnd();
            Assert.AreEqual(1, hud.endPhase, "a second end changes nothing");
            hud.StepEndPhase();
            Assert.AreEqual(0.5f, Time.timeScale);
            // Two seconds of scaled time at half speed are four real seconds.
            for (int i = 0; i < 39; i++)
                hud.StepClock(0.1f * Time.timeScale);
            hud.StepEndPhase();
            Assert.AreEqual(0.5f, Time.timeScale, "still slow after 3.9 s of real time");
            hud.StepClock(0.1f * Time.timeScale);
            hud.StepClock(0.0001f);
            hud.StepEndPhase();
            Assert.AreEqual(2, hud.endPhase);
            Assert.AreEqual(1f, Time.timeScale);
            for (int i = 0; i < 9; i++)
                hud.StepClock(0.1f * Time.timeScale);
            hud.StepEndPhase();
            Assert.AreEqual(2, hud.state, "still running at 0.9 s");
            hud.StepClock(0.11f * Time.timeScale);
            hud.StepEndPhase();
            Assert.AreEqual(9, hud.state, "victory");
            Assert.AreEqual(0f, Time.timeScale);
            Assert.AreEqual(7, hud.elapsedSeconds, "the clock stood still");
            yield return null;
            yield return null;
            Assert.AreEqual(10, hud.state);
        }
    }

    [Test]
    public void TheItemPanelOpensTheSlotsThatHoldAnItemAndShowsTheirCooldown()
    {
        using (HudRig rig = new HudRig())
        {
            GameHUD hud = rig.Hud;
            hud.itemSlots[0].cooldownText = new GameObject("Cooldown 0", typeof(GUIText)).GetComponent<GUIText>();
            hud.itemSlots[1].cooldownText = new GameObject("Cooldown 1", typeof(GUIText)).GetComponent<GUIText>();
            rig.Wake();
            hud.enabled = false;
            hud.itemSlots[0].itemId = 4001;
            hud.itemSlots[1].itemId = 4002;
            hud.itemSlots[1].cooldownEnd = Time.time + 7.5f;
            hud.itemSlots[1].shownCooldown = -1;
            FakeHudButton panel = HudRig.Fake(hud.itemPanelButton);
            FakeHudButton slot0 = HudRig.Fake(hud.itemSlots[0].button);
            FakeHudButton slot1 = HudRig.Fake(hud.itemSlots[1].button);
            slot0.Enabled = false;
            slot1.Enabled = false;
            hud.state = 3;
            panel.Held = true;
            panel.Toggle = true;
            hud.OnItemPanelButton(panel);
            Assert.IsFalse(slot0.Enabled, "only while running");
            hud.state = 2;
            hud.OnItemPanelButton(panel);
            Assert.IsTrue(slot0.Enabled, "open: a slot ready to use");
            Assert.IsFalse(slot1.Enabled, "a slot cooling down");
            Assert.AreEqual("7", hud.itemSlots[1].cooldownText.text);
            Assert.AreEqual(7, hud.itemSlots[1].shownCooldown);
            Assert.AreEqual("", hud.itemSlots[0].cooldownText.text);
            Assert.IsTrue(panel.IsSelected(), "the open look");
            slot0.Enabled = false;
            hud.SetLockMask(0xffff & ~GameHUD.LockItemSlots);
            hud.OnItemPanelButton(panel);
            Assert.IsFalse(slot0.Enabled, "the slots' lock bit holds them");
            VornaEngine.Object.DestroyImmediate(hud.itemSlots[0].cooldownText.gameObject);
            VornaEngine.Object.DestroyImmediate(hud.itemSlots[1].cooldownText.gameObject);
        }
    }

    [Test]
    public void GivingUpHidesTheContinueOfferAndEndsInDefeat()
    {
        using (HudRig rig = new HudRig())
        {
            GameHUD hud = rig.Hud;
            FakeHudButton giveUp = rig.Button("Give up");
            hud.giveUpButton = giveUp;
            hud.continuePanel = new GameObject("Continue panel");
            rig.Wake();
            hud.enabled = false;
            hud.continuePanel.SetActiveRecursively(true);
            hud.SetState(3);
            hud.OnGiveUpButton(giveUp);
            Assert.AreEqual(3, hud.state, "a click that is not a tap");
            giveUp.Tapped = true;
            hud.OnGiveUpButton(giveUp);
            Assert.AreEqual(11, hud.state);
            Assert.IsTrue(hud.battleFinished);
            Assert.IsFalse(hud.continuePanel.active);
            VornaEngine.Object.DestroyImmediate(hud.continuePanel);
        }
    }

    [Test]
    public void BothTextsOfACounterPairShowItsValues()
    {
        using (HudRig rig = new HudRig())
        {
            GameHUD hud = rig.Hud;
            GUIText a = new GameObject("A", typeof(GUIText)).GetComponent<GUIText>();
            GUIText shade = new GameObject("A shade", typeof(GUIText)).GetComponent<GUIText>();
            hud.counterTextsA = new[] { a, shade };
            hud.SetCounterA(3, 10);
            Assert.AreEqual("Enemies 3/10", a.text);
            hud.SetCounterA(4, -1);
            Assert.AreEqual("Enemies 4/10", shade.text, "a negative value keeps the one shown");
            GUIText b = new GameObject("B", typeof(GUIText)).GetComponent<GUIText>();
            hud.counterTextsB = new[] { b };
            IWaveHud waves = hud;
            waves.SetWaveCounter(2, 5);
            waves.SetUnitCounter(6, 10);
            Assert.AreEqual("Wave 2/5", b.text, "waves on pair B");
            Assert.AreEqual("Enemies 6/10", a.text, "units on pair A");
            Assert.IsNull(waves.GetTrackedPlayer(), "no selected unit");
            VornaEngine.Object.DestroyImmediate(b.gameObject);
            VornaEngine.Object.DestroyImmediate(a.gameObject);
            VornaEngine.Object.DestroyImmediate(shade.gameObject);
        }
    }

    [Test]
    public IEnumerator ATimedDestroyRemovesItsObjectAfterTheDelay()
    {
        GameObject o = new GameObject("Timed");
        o.AddComponent<TimedDestroy>().delay = 0.2f;
        yield return null;
        Assert.IsTrue(o != null, "not at once");
        float until = Time.realtimeSinceStartup + 10f;
        for (int i = 0; i < 5000 && o != null && Time.realtimeSinceStartup < until; i++)
            yield return null;
        Assert.IsTrue(o == null, "gone after the delay");
    }

    [Test]
    public void LeavingTheBattleOrReturningToTheMenuLoadsAtNormalSpeed()
    {
        SceneRoute.LoadPair savedPair = SceneRoute.LoadWith;
        System.Action<string> savedHook = SceneRoute.LoadLevelHook;
        System.Collections.Generic.List<string> loads = new System.Collections.Generic.List<string>();
        try
        {
            SceneRoute.LoadWith = null;
            SceneRoute.LoadLevelHook = scene => loads.Add(scene + " at " + Time.timeScale);
            using (HudRig rig = new HudRig())
            {
                FakeHudButton leave = rig.Button("Leave");
                rig.Hud.leaveButton = leave;
                rig.Wake();
                rig.Hud.enabled = false;
                rig.Hud.SetState(3);
                Time.timeScale = 0;
                rig.Hud.OnLeaveButton(leave);
                Assert.AreEqual(0, loads.Count, "a click that is not a tap");
                leave.Tapped = true;
                rig.Hud.OnLeaveButton(leave);
                Assert.AreEqual(new[] { GameMediator.HomeScene + " at 1" }, loads.ToArray());
                Time.timeScale = 0;
                rig.Hud.ReturnToMenu();
                Assert.AreEqual(GameMediator.HomeScene + " at 1", loads[1]);
                Time.timeScale = 0;
                SceneRoute.LoadWith = (main, additive) => loads.Add("through loading " + main + " " + (additive == null) + " at " + Time.timeScale);
                rig.Hud.OnLeaveButton(leave);
                Assert.AreEqual("through loading " + GameMediator.HomeScene + " True at 1", loads[2]);
            }
        }
        finally
        {
            SceneRoute.LoadWith = savedPair;
            SceneRoute.LoadLevelHook = savedHook;
        }
    }

    [Test]
    public IEnumerator TheStageObjectFoundByNameEndsTheStageWhenItsWavesAreCleared()
    {
        GameObject stageObject = new GameObject(HudTexts.StageObjectName);
        GameObject spawnerObject = new GameObject("Waves");
        spawnerObject.transform.parent = stageObject.transform;
        WaveSpawner waves = spawnerObject.AddComponent<WaveSpawner>();
        StageController stage = stageObject.AddComponent<StageController>();
        try
        {
            using (LogCapture errors = new LogCapture(LogType.Error))
            using (HudRig rig = new HudRig())
            {
                GameHUD hud = rig.Hud;
                rig.Wake();
                yield return null;
                Assert.IsTrue(hud.stageObject == stage, "found by its name");
                Assert.IsFalse(stage.enabled, "held until the battle runs");
                hud.stateEnteredAt -= 6;
                yield return null;
                yield return null;
                Assert.AreEqual(2, hud.state);
                Assert.IsTrue(stage.enabled, "its enabled flag is back");
                waves.OnAllSpawned();
                Assert.AreEqual(1, hud.endPhase, "the cleared waves end the stage");
                Assert.IsTrue(hud.battleFinished);
                Assert.IsFalse(waves.enabled, "the spawners under the stage object stop");
            }
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(stageObject);
        }
    }

    [Test]
    public IEnumerator TheOpeningPanelPausesUntilItsClipHasPlayedByRealTime()
    {
        using (HudRig rig = new HudRig())
        {
            GameHUD hud = rig.Hud;
            GameObject panel = new GameObject("Opening panel", typeof(Animation));
            AnimationClip clip = new AnimationClip();
            clip.SetCurve("", typeof(Transform), "localPosition.x", AnimationCurve.Linear(0, 0, 0.3f, 1));
            panel.animation.AddClip(clip, "Open");
            panel.animation.clip = clip;
            hud.openingPanel = panel.animation;
            hud.hintA = new GameObject("Hint A");
            try
            {
                rig.Wake();
                yield return null;
                hud.SetState(2);
                hud.ShowOpeningPanel();
                Assert.AreEqual(3, hud.state);
                Assert.AreEqual(0f, Time.timeScale);
                Assert.IsTrue(hud.modalDialogOpen);
                float until = Time.realtimeSinceStartup + 10f;
                for (int i = 0; i < 10000 && hud.state == 3 && Time.realtimeSinceStartup < until; i++)
                    yield return null;
                Assert.AreEqual(2, hud.state, "the panel ended although the game stood still");
                Assert.AreEqual(1f, Time.timeScale);
                Assert.IsFalse(hud.modalDialogOpen);

                Assert.IsFalse(hud.hintA.active, "hidden at set-up");
                hud.ShowHintA();
                Assert.IsTrue(hud.hintA.active);
                until = Time.realtimeSinceStartup + 10f;
                for (int i = 0; i < 10000 && hud.hintA.active && Time.realtimeSinceStartup < until; i++)
                    yield return null;
                Assert.IsFalse(hud.hintA.active, "hidden a second later");
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(panel);
                VornaEngine.Object.DestroyImmediate(hud.hintA);
            }
        }
    }

    [Test]
    public IEnumerator TheContinueProductBoughtOfflineRevivesAndOneNotBoughtGivesUp()
    {
        bool online = GameAssets.OnlineMode;
        using (HudRig rig = new HudRig())
        {
            GameHUD hud = rig.Hud;
            try
            {
                rig.Wake();
                yield return null;
                hud.SetState(3);
                Time.timeScale = 0;
                hud.modalDialogOpen = true;
                hud.pendingProduct = HudTexts.ContinueProduct;
                GameAssets.OnlineMode = true;
                hud.OnPurchaseSucceeded(null);
                Assert.AreEqual(3, hud.state, "online the server's reply decides");
                Assert.IsFalse(hud.reviveUsed);

                GameAssets.OnlineMode = false;
                hud.OnPurchaseSucceeded(null);
                Assert.IsTrue(hud.reviveUsed, "the party revived");
                Assert.AreEqual(2, hud.state);
                Assert.AreEqual(1f, Time.timeScale);
                Assert.IsFalse(hud.modalDialogOpen);

                foreach (bool cancelled in new[] { false, true })
                {
                    hud.SetState(3);
                    hud.battleFinished = false;
                    hud.pendingProduct = HudTexts.ContinueProduct;
                    if (cancelled)
                        hud.OnPurchaseCancelled();
                    else
                        hud.OnPurchaseFailed();
                    Assert.AreEqual(11, hud.state, "defeat, cancelled " + cancelled);
                    Assert.IsTrue(hud.battleFinished);
                    Assert.IsNull(hud.pendingProduct, "nothing pending any more");
                }
            }
            finally
            {
                GameAssets.OnlineMode = online;
            }
        }
    }

    [Test]
    public void TheWaveStageIsTheSessionsCurrentStage()
    {
        CurrentStageWaves waves = new CurrentStageWaves();
        FakeSessionData session = new FakeSessionData();
        GameObject record = new GameObject("Stage record");
        SessionGameData.Current = session;
        try
        {
            Assert.IsNull(waves.WaveObjectName, "no stage: the spawner keeps its own waves");
            Assert.IsNull(waves.WaveLevelName);
            session.CurrentStage = record.AddComponent<StageDataTable>();
            session.CurrentStage.stageId = 405;
            Assert.AreEqual("Stage405Waves", waves.WaveObjectName);
            Assert.AreEqual("Stage405Extra", waves.WaveLevelName, "the stage's additive level");
            Assert.AreEqual(0, waves.ResumeWave);
            VornaEngine.Object.DestroyImmediate(record);
            Assert.IsNull(waves.WaveObjectName, "a stage record gone with its scene");
        }
        finally
        {
            SessionGameData.Current = null;
            if (record != null)
                VornaEngine.Object.DestroyImmediate(record);
        }
    }
}
