using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;
using Random = VornaEngine.Random;

[TestFixture]
public class BattleFlowManagerTests
{
    internal static float s_Now;

    internal static BattleSide Side(string name, params object[] commandersAndStats)
    {
        BattleSide s = new BattleSide { name = name };
        int n = commandersAndStats.Length / 2;
        s.characters = new CharAttrib[n];
        s.stats = new GroupStats[n];
        for (int i = 0; i < n; i++)
        {
            string id = (string)commandersAndStats[2 * i];
            s.characters[i] = id != null ? Squads.Commander(id) : null;
            s.stats[i] = (GroupStats)commandersAndStats[2 * i + 1];
        }
        return s;
    }

    // The battle's texts, on the manager's own object so they go with it: entry k of its group reads "t" and k.
    static void UseTexts(GameObject owner)
    {
        TextTables texts = owner.AddComponent<TextTables>();
        TextTable table = new TextTable { name = "Battle" };
        table.sections = new TextSection[BattleFlowTexts.TextGroup + 1];
        string[] values = new string[100];
        for (int i = 0; i < values.Length; i++)
            values[i] = "t" + i;
        table.sections[BattleFlowTexts.TextGroup] = new TextSection { name = "Battle", values = values };
        texts.tables = new[] { table };
        BattleFlowManager.cachedRoot = texts;
    }

    // A battle scene's manager with a frozen real-time clock; its Start runs in the next frame.
    internal static BattleFlowManager Make(BattleSide right, BattleSide left, int playerSide = 0)
    {
        s_Now = 100.0f;
        GameClock.Source = () => s_Now;
        GameObject owner = new GameObject(BattleFlowTexts.ManagerName);
        UseTexts(owner);
        BattleFlowManager m = owner.AddComponent<BattleFlowManager>();
        m.setup = new BattleSetup { playerSide = playerSide, right = right, left = left };
        return m;
    }

    internal static string Describe(List<BattleEvent> events)
    {
        List<string> parts = new List<string>();
        foreach (BattleEvent e in events)
        {
            if (e.kind == BattleEventKind.Attack)
                parts.Add(string.Format("Attack {0}>{1} 0x{2:X} {3} {4}/{5}", e.attackerId, e.targetId, e.targetResult,
                                        e.targetAmount, e.attackerTroops, e.targetTroops));
            else
                parts.Add((e.kind == BattleEventKind.RoundStart ? "RoundStart " : "BattleEnd ") + e.value);
        }
        return string.Join(", ", parts.ToArray());
    }

    static int Count(List<BattleEvent> events, int kind)
    {
        return events.FindAll(e => e.kind == kind).Count;
    }

    [Test]
    public void TheFixedStepGrowsOnlyAboveFactorTwo()
    {
        Assert.AreEqual(0.033f, BattleFlowManager.FixedStepFor(0.5f));
        Assert.AreEqual(0.033f, BattleFlowManager.FixedStepFor(1.0f));
        Assert.AreEqual(0.033f, BattleFlowManager.FixedStepFor(2.0f));
        Assert.AreEqual(0.066f, BattleFlowManager.FixedStepFor(3.0f));
        Assert.AreEqual(0.099f, BattleFlowManager.FixedStepFor(4.0f));
        Assert.AreEqual(0.0f, BattleFlowManager.SpeedFactors[0]);
        Assert.AreEqual(1.0f, BattleFlowManager.SpeedFactors[1]);
        Assert.IsTrue(BattleFlowManager.SpeedFactors[2] > 1.0f && BattleFlowManager.SpeedFactors[3] > BattleFlowManager.SpeedFactors[2]);
    }

    [Test]
    public IEnumerator TheSeededDuelIsWonByTheRightAtOnce()
    {
        BattleFlowManager m = Make(Side("Right", "R", Squads.Stats(1000, 300, 300, 0, 0, 110)),
                                   Side("Left", "L", Squads.Stats(500, 100, 100, 0, 0, 100)));
        Random.seed = 1;
        yield return null;
        Assert.AreEqual("RoundStart 1, Attack R>L 0x800030C 780 1000/0, BattleEnd 1", Describe(m.events));
        Assert.AreEqual(1, m.winnerSide);
        Assert.AreEqual(BattleFlowState.Intro, m.State);
        Assert.IsTrue(m.IsPaused, "the clock stands still in the intro");
        SoldierGroup left = m.FindSquad("L");
        Assert.AreEqual(500, left.Troops, "the squads start the replay fresh");
        Assert.IsFalse(left.Defeated);
        Assert.AreEqual(1, m.Round);
        Assert.AreEqual(-1, m.eventIndex);
        Object.Destroy(m.gameObject);
        yield return null;
        yield return null;
        GameClock.Source = null;
    }

    [Test]
    public IEnumerator AnEmptySideLosesBeforeAnyAttackAndEqualSidesDrawAfterTenRounds()
    {
        BattleFlowManager m = Make(Side("Right", "R", Squads.Stats(1000, 300, 300, 0, 0, 110)), Side("Left"));
        yield return null;
        Assert.AreEqual("RoundStart 1, BattleEnd 1", Describe(m.events));
        Object.Destroy(m.gameObject);
        yield return null;
        yield return null;
        GameClock.Source = null;

        m = Make(Side("Right"), Side("Left", "L", Squads.Stats(1000, 300, 300, 0, 0, 110)));
        yield return null;
        Assert.AreEqual("RoundStart 1, BattleEnd -1", Describe(m.events));
        Object.Destroy(m.gameObject);
        yield return null;
        yield return null;
        GameClock.Source = null;

        m = Make(Side("Right", "R", Squads.Stats(1000, 0, 0, 100, 0, 100)),
                 Side("Left", "L", Squads.Stats(1000, 0, 0, 100, 0, 100)));
        yield return null;
        Assert.AreEqual(10, Count(m.events, BattleEventKind.RoundStart));
        Assert.AreEqual(20, Count(m.events, BattleEventKind.Attack));
        Assert.AreEqual(1, Count(m.events, BattleEventKind.BattleEnd));
        Assert.AreEqual(BattleEventKind.Attack, m.events[1].kind);
        Assert.AreEqual("L", m.events[1].attackerId, "left acts first on equal speed");
        foreach (BattleEvent e in m.events)
            if (e.kind == BattleEventKind.Attack)
                Assert.AreEqual(1, e.targetAmount);
        BattleEvent last = m.events[m.events.Count - 1];
        Assert.AreEqual(BattleEventKind.BattleEnd, last.kind);
        Assert.AreEqual(0, last.value, "a draw");
        Object.Destroy(m.gameObject);
        yield return null;
        yield return null;
        GameClock.Source = null;

        m = Make(Side("Right", "R", Squads.Stats(1000, 0, 0, 100, 0, 100)),
                 Side("Left", "L", Squads.Stats(999, 0, 0, 100, 0, 100)));
        yield return null;
        Assert.AreEqual(1, m.events[m.events.Count - 1].value, "ten rounds: more troops left wins");
        Object.Destroy(m.gameObject);
        yield return null;
        yield return null;
        GameClock.Source = null;
    }

    [Test]
    public IEnumerator SlotsCountSkippedEntriesAndSquadsStandOnTheirHomePlaces()
    {
        BattleFlowManager m = Make(Side("Right", "A", Squads.Stats(100, 0, 0, 0, 0, 100), null, null,
                                        "C", Squads.Stats(100, 0, 0, 0, 0, 100)),
                                   Side("Left", "B", Squads.Stats(100, 0, 0, 0, 0, 100)));
        GameObject prefabObject = new GameObject("SquadPrefab");
        SoldierGroup prefab = prefabObject.AddComponent<SoldierGroup>();
        GameObject hud = new GameObject("Hud");
        hud.transform.parent = prefabObject.transform;
        prefab.hudRoot = hud;
        m.squadPrefab = prefab;
        Transform[] anchors = new Transform[3];
        for (int i = 0; i < 3; i++)
            anchors[i] = new GameObject("Anchor" + i).transform;
        m.rightHudAnchors = anchors;
        m.leftHudAnchors = new Transform[0];
        yield return null;
        SoldierGroup c = m.FindSquad("C");
        Assert.AreEqual(2, c.slot);
        Assert.AreEqual(new Vector3(5, 0, -12), c.Position);
        Assert.IsTrue(c.hudRoot.transform.parent == anchors[2], "HUD anchor 2");
        Assert.AreEqual("SquadR2", c.gameObject.name);
        SoldierGroup b = m.FindSquad("B");
        Assert.AreEqual(new Vector3(-5, 0, 12), b.Position);
        Assert.IsTrue(b.hudRoot.transform.parent == null, "no anchor: unparented");
        Assert.IsFalse(b.hudRoot.active, "and hidden");
        Assert.AreEqual(3, m.actingOrder.Length);
        Assert.AreEqual(200, m.rightTroopsTotal);
        Object.Destroy(m.gameObject);
        yield return null;
        yield return null;
        GameClock.Source = null;
        Object.Destroy(prefabObject);
        foreach (Transform t in anchors)
            Object.Destroy(t.gameObject);
    }

    static GameVersusTeamEntryData.Data Row(int kind, int value, string a = null, string t = null, uint result = 0,
                                            int amount = 0, int at = 0, int tt = 0)
    {
        return new GameVersusTeamEntryData.Data { EventKind = kind, Value = value, AttackerId = a, TargetId = t, TargetResult = result,
                                                  TargetAmount = amount, AttackerTroops = at, TargetTroops = tt };
    }

    [Test]
    public IEnumerator AServerLogIsSeenFromThePlayersSideAndSetsTheActingOrder()
    {
        BattleFlowManager m = Make(Side("Right", "R0", Squads.Stats(100, 0, 0, 0, 0, 200), "R1", Squads.Stats(100, 0, 0, 0, 0, 200)),
                                   Side("Left", "L0", Squads.Stats(100, 0, 0, 0, 0, 100)));
        yield return null;
        Assert.AreEqual("R0", m.actingOrder[0].CommanderId);
        m.setup.playerSide = -1;
        m.BuildEventsFromServerLog(new List<GameVersusTeamEntryData.Data> {
            Row(0, 1), Row(2, 0, "R1", "L0", 0x8000064, 100, 100, 0), Row(7, 3), Row(1, 1) });
        Assert.AreEqual("RoundStart 1, Attack R1>L0 0x8000064 100 100/0, BattleEnd -1", Describe(m.events), "unknown kinds dropped");
        m.ReorderForServerLog();
        Assert.AreEqual("R1", m.actingOrder[0].CommanderId, "the server's first actor acts first");
        Assert.AreEqual("R0", m.actingOrder[1].CommanderId, "the rest after it");
        Assert.AreEqual(0, m.actingOrder[0].hudSlot);

        m.setup.playerSide = 1;
        using (LogCapture log = new LogCapture(LogType.Warning))
        {
            m.BuildEventsFromServerLog(new List<GameVersusTeamEntryData.Data> {
                Row(0, 1), Row(2, 0, "L0", "R1", 50, 50, 100, 50) });
            Assert.AreEqual(1, log.Messages.Count, "the missing end is logged");
        }
        Assert.AreEqual(1, Count(m.events, BattleEventKind.BattleEnd), "an end is added");
        Assert.AreEqual(1, m.events[m.events.Count - 1].value, "right keeps 150 of its 200 against left's 100: +1");
        Object.Destroy(m.gameObject);
        yield return null;
        yield return null;
        GameClock.Source = null;
    }

    [Test]
    public void MoveElementShiftsTheElementsBetween()
    {
        int[] a = { 0, 1, 2, 3, 4 };
        BattleFlowManager.MoveElement(a, 3, 0);
        Assert.AreEqual(new[] { 3, 0, 1, 2, 4 }, a);
        BattleFlowManager.MoveElement(a, 0, 4);
        Assert.AreEqual(new[] { 0, 1, 2, 4, 3 }, a);
        BattleFlowManager.MoveElement(a, 2, 2);
        Assert.AreEqual(new[] { 0, 1, 2, 4, 3 }, a);
    }

    [Test]
    public IEnumerator TheClockStandsStillWhilePausedAndResumesAtTheRememberedSpeed()
    {
        BattleFlowManager m = Make(Side("Right"), Side("Left"));
        float sceneStep = Time.fixedDeltaTime;
        yield return null;
        Assert.IsTrue(m.IsPaused);
        m.SetPaused(false);
        m.ApplyTimeScale(3.0f);
        Assert.AreEqual(3.0f, Time.timeScale);
        Assert.AreEqual(0.066f, Time.fixedDeltaTime);
        yield return null;
        yield return null;
        m.SetPaused(true);
        Assert.AreEqual(0.0f, Time.timeScale);
        float t = m.GetBattleTime();
        Assert.IsTrue(t > 0.0f, "the clock ran: " + t);
        m.TimeScale = 2.0f;
        Assert.AreEqual(0.0f, Time.timeScale, "set while paused: nothing until resume");
        m.TimeScale = 3.0f;
        for (int i = 0; i < 3; i++)
            yield return null;
        Assert.AreEqual(t, m.GetBattleTime(), "still while paused");
        m.SetPaused(false);
        Assert.AreEqual(3.0f, Time.timeScale, "3x again");
        Assert.AreEqual(3.0f, m.TimeScale);
        m.ApplyTimeScale(0.0f);
        Assert.IsTrue(m.IsPaused, "factor 0 pauses");
        Assert.AreEqual(3.0f, m.TimeScale, "and keeps the remembered factor");
        m.ApplyTimeScale(3.0f);
        Assert.IsNotNull(Projectile.Pool, "the battle's projectile pool");
        Object.Destroy(m.gameObject);
        yield return null;
        yield return null;
        GameClock.Source = null;
        Assert.AreEqual(1.0f, Time.timeScale, "left at 3x: normal speed again");
        Assert.AreEqual(sceneStep, Time.fixedDeltaTime, "and the scene's fixed step");
        Assert.IsNull(Projectile.Pool, "the pool is released");
    }

    internal static Dictionary<string, FakeBattleButton> Buttons(BattleFlowManager m)
    {
        Dictionary<string, FakeBattleButton> b = new Dictionary<string, FakeBattleButton>();
        foreach (string name in new[] { "replay", "slower", "pause", "faster", "play", "skip", "result", "hold" })
            b[name] = new FakeBattleButton(name);
        m.replayControl = b["replay"];
        m.slowerControl = b["slower"];
        m.pauseControl = b["pause"];
        m.fasterControl = b["faster"];
        m.playControl = b["play"];
        m.skipControl = b["skip"];
        m.resultControl = b["result"];
        m.resultHoldControl = b["hold"];
        return b;
    }

    internal static string Visible(Dictionary<string, FakeBattleButton> b)
    {
        List<string> shown = new List<string>();
        foreach (string name in new[] { "replay", "slower", "pause", "faster", "play", "skip", "result" })
            if (b[name].Shown)
                shown.Add(name + (b[name].Enabled ? "" : "(off)"));
        return string.Join(" ", shown.ToArray());
    }

    [Test]
    public IEnumerator TheReplayStartsTwoSecondsAfterTheIntroAndTheControlsFollowTheSpeed()
    {
        BattleFlowManager m = Make(Side("Right", "R", Squads.Stats(1000, 0, 0, 100, 0, 100)),
                                   Side("Left", "L", Squads.Stats(1000, 0, 0, 100, 0, 100)));
        Projectile.ClearPool();
        Dictionary<string, FakeBattleButton> b = Buttons(m);
        yield return null;
        Assert.IsNotNull(Projectile.Pool, "made at the start");
        List<BattleEvent> log = m.events;
        int count = log.Count;
        Assert.AreEqual("replay(off) pause(off) faster(off)", Visible(b), "nothing is live in the intro");
        s_Now += 1.9f;
        for (int i = 0; i < 3; i++)
            yield return null;
        Assert.AreEqual(BattleFlowState.Intro, m.State, "the intro ended at once, yet the replay waits");
        s_Now += 0.1f;
        yield return null;
        Assert.AreEqual(BattleFlowState.Playback, m.State);
        Assert.IsFalse(m.IsPaused);
        Assert.AreEqual("replay pause faster", Visible(b), "speed 1");
        b["pause"].TapPending = true;
        yield return null;
        yield return null;
        Assert.AreEqual(0, m.speedIndex);
        Assert.AreEqual("replay pause(off) play", Visible(b), "speed 0");
        Assert.AreEqual(0.0f, Time.timeScale);
        b["play"].TapPending = true;
        yield return null;
        yield return null;
        b["faster"].TapPending = true;
        yield return null;
        yield return null;
        Assert.AreEqual(2, m.speedIndex);
        Assert.AreEqual("replay slower faster", Visible(b), "speed 2");
        b["faster"].TapPending = true;
        yield return null;
        yield return null;
        Assert.AreEqual("replay slower faster", Visible(b), "speed 3");
        Assert.AreEqual(BattleFlowManager.SpeedFactors[3], Time.timeScale);
        b["faster"].TapPending = true;
        yield return null;
        yield return null;
        Assert.AreEqual(3, m.speedIndex, "faster at 3 changes nothing");
        Assert.AreEqual(BattleFlowManager.SpeedFactors[3], Time.timeScale);
        b["slower"].TapPending = true;
        yield return null;
        yield return null;
        Assert.AreEqual(2, m.speedIndex);
        Assert.IsTrue(log == m.events && count == m.events.Count, "the speed never touches the log");

        for (int i = 0; i < 3000 && m.eventIndex < 3; i++)
            yield return null;
        Assert.IsTrue(m.eventIndex >= 3, "the replay moves on");
        b["replay"].TapPending = true;
        yield return null;
        yield return null;
        Assert.AreEqual(1, m.speedIndex);
        Assert.AreEqual(1.0f, Time.timeScale);
        Assert.AreEqual(1000, m.FindSquad("L").Troops, "full troops again");
        // Two frames after the tap the replay has taken at most its first round start and attack.
        Assert.IsTrue(m.eventIndex <= 1, "from the start: " + m.eventIndex);
        Assert.AreEqual(1, m.Round);
        m.ApplyTimeScale(BattleFlowManager.SpeedFactors[3]);
        for (int i = 0; i < 20000 && !m.AtEnd; i++)
            yield return null;
        Assert.IsTrue(m.AtEnd, "the replay reached the end");
        Assert.AreEqual(0, m.events[m.eventIndex].value, "the same winner");
        Assert.IsTrue(b["result"].Shown && b["result"].Enabled, "the end button");
        Assert.AreEqual(990, m.FindSquad("L").Troops, "the replay showed every hit");
        Object.Destroy(m.gameObject);
        yield return null;
        yield return null;
        GameClock.Source = null;
        Assert.IsNull(Projectile.Pool);
        Assert.AreEqual(1.0f, Time.timeScale);
    }

    [Test]
    public IEnumerator AnAttackNamingNoSquadIsSkippedWithOneLine()
    {
        BattleFlowManager m = Make(Side("Right", "R", Squads.Stats(1000, 300, 300, 0, 0, 110)),
                                   Side("Left", "L", Squads.Stats(500, 100, 100, 0, 0, 100)));
        yield return null;
        m.events = new List<BattleEvent> {
            new BattleEvent { kind = BattleEventKind.RoundStart, value = 1 },
            new BattleEvent { kind = BattleEventKind.Attack, attackerId = "x99", targetId = "L", targetAmount = 5 },
            new BattleEvent { kind = BattleEventKind.BattleEnd, value = 1 } };
        using (LogCapture log = new LogCapture(LogType.Warning))
        {
            s_Now += 2.0f;
            for (int i = 0; i < 600 && !m.AtEnd; i++)
                yield return null;
            Assert.IsTrue(m.AtEnd, "the replay reached the end");
            Assert.AreEqual(1, log.Messages.FindAll(s => s.Contains("x99")).Count, string.Join("\n", log.Messages.ToArray()));
        }
        Assert.AreEqual(500, m.FindSquad("L").Troops);
        Object.Destroy(m.gameObject);
        yield return null;
        yield return null;
        GameClock.Source = null;
    }

    [Test]
    public IEnumerator TheEndButtonOpensTheResultOrLeavesWithoutAPlayerSide()
    {
        int[] sides = { 0, 1, -1 };
        int[] states = { BattleFlowState.Closing, BattleFlowState.ResultWon, BattleFlowState.ResultLost };
        for (int k = 0; k < sides.Length; k++)
        {
            BattleFlowManager m = Make(Side("Right", "R", Squads.Stats(1000, 300, 300, 0, 0, 110)),
                                       Side("Left", "L", Squads.Stats(500, 100, 100, 0, 0, 100)));
            // The player's side is read only by the result: both sides come from the set-up here.
            FakeResultScreen screen = new FakeResultScreen();
            m.resultScreen = screen;
            Dictionary<string, FakeBattleButton> b = Buttons(m);
            BattleFlowManager.skipEnabled = true;
            yield return null;
            m.setup.playerSide = sides[k];
            s_Now += 2.0f;
            yield return null;
            yield return null;
            Assert.IsTrue(b["skip"].Shown, "the skip button with the switch on");
            b["skip"].TapPending = true;
            yield return null;
            yield return null;
            Assert.IsTrue(m.AtEnd, "skipped to the end");
            Assert.IsFalse(b["skip"].Shown);
            if (sides[k] != 0)
                Assert.IsTrue((sides[k] == 1 ? m.winBanner : m.loseBanner) == null, "no banners in this scene");
            b["result"].TapPending = true;
            yield return null;
            yield return null;
            Assert.AreEqual(states[k], m.State, "player side " + sides[k]);
            if (sides[k] == 0)
            {
                GUILabelPlacer message = m.dialog as GUILabelPlacer;
                Assert.IsTrue(message != null && message.text == "t11" && message.mode == 3 && message.callback == null,
                              "the leaving message without buttons; no next scene, so nothing loads");
                Assert.AreEqual(GUILabelPlacer.defaultPosition, new Vector2(message.x, message.y));
                Assert.IsTrue(m.enabled);
            }
            else
            {
                Assert.IsTrue(screen.Enabled && !m.enabled, "the screen takes over");
                Assert.AreEqual(s_Now + 2.0f, screen.AdvanceAt);
                Assert.IsTrue(m.IsPaused);
            }
            BattleFlowManager.skipEnabled = false;
            Object.Destroy(m.gameObject);
            if (m.dialog != null)
                Object.Destroy(m.dialog.gameObject);
            yield return null;
            yield return null;
            GameClock.Source = null;
            screen.Destroy();
        }
    }

    [Test]
    public IEnumerator ASlotWithoutStatsTakesTheCharactersOwn()
    {
        BattleSide right = Side("Right", "R0", Squads.Stats(1000, 300, 300, 0, 0, 110));
        right.characters = new[] { right.characters[0], Squads.Commander("R1") };
        BattleFlowManager m = Make(right, Side("Left", "L", Squads.Stats(500, 100, 100, 0, 0, 100)));
        using (LogCapture log = new LogCapture(LogType.Warning))
        {
            yield return null;
            Assert.AreEqual(1, log.Messages.FindAll(x => x.Contains("slot 1")).Count, string.Join("\n", log.Messages.ToArray()));
        }
        SoldierGroup r1 = m.FindSquad("R1");
        Assert.IsNotNull(r1, "the squad is there");
        Assert.AreEqual(1, r1.Stats.maxTroops, "a commander without a definition: the reset values");
        Assert.AreEqual(1, Count(m.events, BattleEventKind.BattleEnd));
        Object.Destroy(m.gameObject);
        yield return null;
        yield return null;
        GameClock.Source = null;
    }

    [Test]
    public IEnumerator AThrowingSquadIsLoggedAndTheReplayGoesOn()
    {
        BattleFlowManager m = Make(Side("Right", "R", Squads.Stats(1000, 300, 300, 0, 0, 110)),
                                   Side("Left", "L", Squads.Stats(500, 100, 100, 0, 0, 100)));
        Random.seed = 1;
        yield return null;
        m.FindSquad("R").stats = null;
        using (LogCapture log = new LogCapture(LogType.Error))
        {
            s_Now += 2.0f;
            for (int i = 0; i < 2000 && !m.AtEnd; i++)
                yield return null;
            Assert.IsTrue(m.AtEnd, "the replay reached the end");
            Assert.IsTrue(log.Messages.Count > 0, "the failures are logged");
        }
        Assert.AreEqual(0, m.FindSquad("L").Troops, "the hit was still shown on the target");
        Assert.IsTrue(m.FindSquad("L").Defeated);
        Object.Destroy(m.gameObject);
        yield return null;
        yield return null;
        GameClock.Source = null;
    }
}
