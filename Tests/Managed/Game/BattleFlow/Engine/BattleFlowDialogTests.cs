using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;
using Random = VornaEngine.Random;

// The army battle's dialogs, its result screen set-up and closing, the camera switch and the party
// side, with a recording session and result screen.
[TestFixture]
public class BattleFlowDialogTests
{
    sealed class Rig : IDisposable
    {
        public readonly BattleFlowManager Manager;
        public readonly FakeResultScreen Screen = new FakeResultScreen();
        public readonly FakeBattleMediator Mediator = new FakeBattleMediator();
        public readonly List<string> Loads = new List<string>();
        public readonly Dictionary<string, FakeBattleButton> Buttons;
        readonly bool keptLoading = GameAssets.UseLoadingScreen;

        public Rig(BattleSide right, BattleSide left, int playerSide = 0)
        {
            Manager = BattleFlowManagerTests.Make(right, left, playerSide);
            Manager.resultScreen = Screen;
            BattleFlowManager.Mediator = Mediator;
            BattleFlowManager.LoadSceneDirect = Loads.Add;
            GameAssets.UseLoadingScreen = false;
            Buttons = BattleFlowManagerTests.Buttons(Manager);
        }

        // The open label dialog, checked for its text and buttons.
        public GUILabelPlacer Dialog(string text, int buttons)
        {
            GUILabelPlacer d = Manager.dialog as GUILabelPlacer;
            Assert.IsNotNull(d, "a label dialog is open");
            Assert.AreEqual(text, d.text);
            Assert.AreEqual(buttons, d.mode);
            Assert.AreEqual(GUILabelPlacer.defaultPosition, new Vector2(d.x, d.y), "at the shared place");
            return d;
        }

        public string Visible
        {
            get { return BattleFlowManagerTests.Visible(Buttons); }
        }

        public void Dispose()
        {
            foreach (VornaEngine.Object o in VornaEngine.Object.FindObjectsOfType(typeof(GUILabelPlacer)))
                VornaEngine.Object.DestroyImmediate(((GUILabelPlacer)o).gameObject);
            if (Manager != null)
                VornaEngine.Object.DestroyImmediate(Manager.gameObject);
            Screen.Destroy();
            BattleFlowManager.Mediator = null;
            BattleFlowManager.LoadSceneDirect = Application.LoadLevel;
            GameAssets.UseLoadingScreen = keptLoading;
            GameClock.Source = null;
        }
    }

    static BattleSide Even(string name, string id)
    {
        return BattleFlowManagerTests.Side(name, id, Squads.Stats(1000, 0, 0, 100, 0, 100));
    }

    static Rig EvenRig(int playerSide = 0)
    {
        return new Rig(Even("Right", "R"), Even("Left", "L"), playerSide);
    }

    static IEnumerable ToPlayback(Rig rig)
    {
        yield return null;
        BattleFlowManagerTests.s_Now += 2.0f;
        yield return null;
        yield return null;
        Assert.AreEqual(BattleFlowState.Playback, rig.Manager.State);
    }

    [Test]
    public IEnumerator AConnectionErrorCanBeRetriedAndTheClockResumesOnlyAboveSpeedZero()
    {
        using (Rig rig = EvenRig())
        {
            foreach (object f in ToPlayback(rig))
                yield return f;
            BattleFlowManager m = rig.Manager;
            Assert.AreEqual("Subscribe", rig.Mediator.Joined, "subscribed at the start");
            Assert.IsFalse(m.IsPaused);
            m.OnConnectionStateChanged(1);
            m.OnConnectionStateChanged(3);
            Assert.IsTrue(m.dialog == null && !m.IsPaused, "busy and completed change nothing");

            m.OnConnectionStateChanged(2);
            GUILabelPlacer d = rig.Dialog("t6", 2);
            Assert.IsTrue(m.IsPaused);
            Assert.AreEqual("replay(off) pause(off) faster(off)", rig.Visible, "no control is live under a dialog");
            d.callback(1);
            Assert.AreEqual("Subscribe Retry", rig.Mediator.Joined);
            Assert.IsFalse(m.IsPaused, "at speed 1 the clock runs again");
            Assert.IsNull(m.dialog);
            Assert.AreEqual("replay pause faster", rig.Visible);

            rig.Buttons["pause"].TapPending = true;
            yield return null;
            yield return null;
            Assert.AreEqual(0, m.speedIndex);
            m.OnConnectionStateChanged(2);
            rig.Dialog("t6", 2).callback(1);
            Assert.IsTrue(m.IsPaused, "at speed 0 it stays paused");

            m.OpenQuitDialog();
            d = rig.Dialog("t50", 2);
            Assert.IsTrue(m.IsPaused);
            d.callback(2);
            Assert.IsTrue(m.IsPaused, "the quit question answered no at speed 0: still paused");
            Assert.IsNull(m.dialog);
            Assert.AreEqual("replay pause(off) play", rig.Visible);

            rig.Buttons["play"].TapPending = true;
            yield return null;
            yield return null;
            m.OpenQuitDialog();
            rig.Dialog("t50", 2).callback(2);
            Assert.IsFalse(m.IsPaused, "answered no at speed 1: the replay goes on");

            m.OpenQuitDialog();
            GUILabelPlacer replaced = rig.Dialog("t50", 2);
            m.OnConnectionStateChanged(2);
            yield return null;
            Assert.IsTrue(replaced == null, "the connection error takes the question's place");
            rig.Dialog("t6", 2).callback(2);
            Assert.AreEqual("Subscribe Retry Retry ClearBusy", rig.Mediator.Joined, "the second answer leaves");
            Assert.AreEqual(BattleFlowTexts.TitleScene, string.Join(" ", rig.Loads.ToArray()));
            Assert.IsNull(m.actingOrder, "the battle is released before the title loads");
        }
        Assert.AreEqual(1.0f, Time.timeScale);
    }

    [Test]
    public IEnumerator SessionLossAndOtherStatesOfferOnlyTheWayBack()
    {
        int[] states = { 0, 7 };
        string[] texts = { "t5", "t3" };
        for (int k = 0; k < states.Length; k++)
        {
            using (Rig rig = EvenRig())
            {
                foreach (object f in ToPlayback(rig))
                    yield return f;
                rig.Manager.OnConnectionStateChanged(states[k]);
                GUILabelPlacer d = rig.Dialog(texts[k], 1);
                Assert.IsTrue(rig.Manager.IsPaused);
                d.callback(1);
                Assert.AreEqual("Subscribe ClearBusy", rig.Mediator.Joined);
                Assert.AreEqual(BattleFlowTexts.TitleScene, string.Join(" ", rig.Loads.ToArray()));
            }
        }
    }

    [Test]
    public IEnumerator ASessionCheckPicksItsTextOnTheResultScreenAndOneFixedTextInBattle()
    {
        using (Rig rig = EvenRig())
        {
            foreach (object f in ToPlayback(rig))
                yield return f;
            BattleFlowManager m = rig.Manager;
            m.OnSessionChecked(false, "no such code");
            rig.Dialog("t50", 1);
            Assert.IsTrue(m.IsPaused);
            ((GUILabelPlacer)m.dialog).callback(1);
            Assert.AreEqual(BattleFlowTexts.TitleScene, string.Join(" ", rig.Loads.ToArray()), "its button leaves");
        }
        using (Rig rig = EvenRig())
        {
            foreach (object f in ToPlayback(rig))
                yield return f;
            BattleFlowManager m = rig.Manager;
            rig.Screen.Enabled = true;
            string[] messages = { BattleFlowTexts.SessionCodes[0], BattleFlowTexts.SessionCodes[1], BattleFlowTexts.SessionCodes[2],
                                  BattleFlowTexts.SessionCodes[3], BattleFlowTexts.SessionCodes[4], "", null, "other" };
            string[] texts = { "t5", "t4", "t56", "t57", "t60", "t3", "t3", "t3" };
            int shown = rig.Screen.Calls.Count;
            m.OnSessionChecked(true, BattleFlowTexts.SessionCodes[0]);
            Assert.AreEqual(shown, rig.Screen.Calls.Count, "a successful check shows nothing");
            Assert.IsNull(m.dialog);
            for (int i = 0; i < messages.Length; i++)
            {
                m.OnSessionChecked(false, messages[i]);
                Assert.AreEqual("Message 1 " + texts[i], rig.Screen.Calls[rig.Screen.Calls.Count - 1], "message " + messages[i]);
                Assert.IsTrue(rig.Screen.First == m.LeaveToTitle, "its button leaves");
            }
            Assert.IsNull(m.dialog, "no label dialog over the result screen");
            m.OnConnectionStateChanged(2);
            Assert.AreEqual("Message 2 t6", rig.Screen.Calls[rig.Screen.Calls.Count - 1]);
            Assert.IsTrue(rig.Screen.First == m.OnRetryChosen && rig.Screen.Second == m.LeaveToTitle);
            Assert.IsTrue(m.IsPaused);
        }
    }

    static GameDataManager s_KeptData;

    // Game data owning these characters and supporter S1, kept asleep so it only answers lookups.
    static GameDataManager Owner(params string[] ids)
    {
        GameObject holder = new GameObject("GameData");
        holder.active = false;
        GameDataManager data = holder.AddComponent<GameDataManager>();
        foreach (string id in ids)
            data.characters.Add(Squads.Commander(id));
        data.supporters.Add(new SupporterAttrib { uid = "S1" });
        s_KeptData = GameDataManager.Instance;
        GameDataManager.Instance = data;
        return data;
    }

    static void Drop(GameDataManager data)
    {
        GameDataManager.Instance = s_KeptData;
        VornaEngine.Object.DestroyImmediate(data.gameObject);
    }

    [Test]
    public IEnumerator ThePartySideKeepsItsSlotsAndTheResultScreenGetsTheWinnersFigures()
    {
        GameDataManager data = Owner("A", "C");
        BattleSide right = new BattleSide { name = "unused", stats = new[] {
            Squads.Stats(1000, 300, 300, 0, 0, 110), Squads.Stats(5, 0, 0, 0, 0, 1), Squads.Stats(100, 0, 0, 0, 0, 90) } };
        using (Rig rig = new Rig(right, BattleFlowManagerTests.Side("Left", "L", Squads.Stats(500, 100, 100, 0, 0, 100)), 1))
        {
            BattleFlowManager m = rig.Manager;
            m.setup.party = new List<string> { "A", "unknown", "C" };
            m.setup.helperSupporterId = "S1";
            m.setup.playerName = "Player";
            m.setup.bonusLevel = 2;
            m.setup.rightResult = new[] { 7, 8, 9 };
            m.setup.nextScene = "Next";
            GameObject camera = new GameObject("BattleCamera");
            camera.AddComponent<Camera>();
            m.battleCamera = camera;
            m.cameraBehaviour = camera.AddComponent<AudioListener>();
            GameObject prefabObject = new GameObject("SquadPrefab");
            m.squadPrefab = prefabObject.AddComponent<SoldierGroup>();
            m.squadPrefab.hudRoot = new GameObject("Hud");
            m.squadPrefab.hudRoot.transform.parent = prefabObject.transform;
            Transform[] anchors = new Transform[3];
            for (int i = 0; i < anchors.Length; i++)
                anchors[i] = new GameObject("Anchor" + i).transform;
            m.rightHudAnchors = anchors;
            Random.seed = 1;
            yield return null;
            Assert.AreEqual("Player", m.rightName);
            Assert.AreEqual(2, m.rightSquads.Count, "the unknown id is skipped");
            SoldierGroup c = m.FindSquad("C");
            Assert.AreEqual(2, c.slot, "C keeps slot 2");
            Assert.AreEqual(new Vector3(5, 0, -12), c.Position);
            Assert.IsTrue(c.hudRoot.transform.parent == anchors[2], "under HUD anchor 2");
            Assert.AreEqual(100, c.Stats.maxTroops, "with slot 2's stats");
            Assert.AreEqual(1100, m.rightTroopsTotal);
            Assert.IsTrue(m.playerSquads == m.rightSquads);
            Assert.AreEqual("S1", m.rightSquads.supporter.uid, "the helper supporter");
            AttribBonusData[] extra = c.ExtraBonuses;
            Assert.IsTrue(extra != null && extra.Length == 2 && extra[0].index == 6 && extra[0].amount == 25
                          && extra[1].index == 8 && extra[1].amount == 10, "the bonus level's two entries");
            Assert.AreEqual(1, m.winnerSide);
            Assert.AreEqual("TakeSnapshot|Setup True [A,C] S1 7 8 9 False", string.Join("|", rig.Screen.Calls.ToArray()));
            Assert.IsTrue(rig.Screen.OnClose == m.OnResultClosed);
            Assert.IsTrue(camera.GetComponent<Camera>().enabled);

            BattleFlowManagerTests.s_Now += 2.0f;
            yield return null;
            yield return null;
            rig.Buttons["skip"].TapPending = true;
            BattleFlowManager.skipEnabled = true;
            yield return null;
            yield return null;
            BattleFlowManager.skipEnabled = false;
            rig.Buttons["result"].TapPending = true;
            yield return null;
            yield return null;
            Assert.AreEqual(BattleFlowState.ResultWon, m.State);
            Assert.IsTrue(rig.Screen.Enabled);
            Assert.IsFalse(camera.GetComponent<Camera>().enabled, "the battle camera is off under the result screen");
            Assert.IsFalse(m.cameraBehaviour.enabled, "and so is its companion");

            rig.Screen.OnClose();
            Assert.AreEqual(BattleFlowState.Leaving, m.State);
            Assert.AreEqual("Message 3 t11", rig.Screen.Calls[rig.Screen.Calls.Count - 1]);
            Assert.AreEqual("Next", string.Join(" ", rig.Loads.ToArray()));
            Assert.IsNull(m.actingOrder, "released before the next scene");
            VornaEngine.Object.DestroyImmediate(camera);
            VornaEngine.Object.DestroyImmediate(prefabObject);
            foreach (Transform t in anchors)
                VornaEngine.Object.DestroyImmediate(t.gameObject);
        }
        Drop(data);
    }

    [Test]
    public IEnumerator ADrawShowsTheCloseButtonAndNoFiguresAndAnOnlineBattleTakesTheSessionsLog()
    {
        GameAssets.OnlineMode = true;
        GameDataManager data = Owner("L");
        try
        {
            using (Rig rig = EvenRig(-1))
            {
                BattleFlowManager m = rig.Manager;
                m.setup.party = new List<string> { "L" };
                m.setup.leftResult = new[] { 1, 2, 3 };
                rig.Mediator.BattleId = 4321;
                rig.Mediator.Log = new List<GameVersusTeamEntryData.Data> {
                    new GameVersusTeamEntryData.Data { EventKind = 0, Value = 1 },
                    new GameVersusTeamEntryData.Data { EventKind = 2, AttackerId = "R", TargetId = "L", TargetResult = 5, TargetAmount = 5, AttackerTroops = 1000, TargetTroops = 995 },
                    new GameVersusTeamEntryData.Data { EventKind = 1, Value = 0 } };
                yield return null;
                Assert.AreEqual("RoundStart 1, Attack R>L 0x5 5 1000/995, BattleEnd 0", BattleFlowManagerTests.Describe(m.events));
                Assert.AreEqual(4321L, m.setup.battleId, "the versus reply's battle id");
                Assert.AreEqual("R", m.actingOrder[0].CommanderId, "the server's first actor acts first");
                Assert.AreEqual("TakeSnapshot|Setup False [] - 0 0 0 True", string.Join("|", rig.Screen.Calls.ToArray()));
            }
        }
        finally
        {
            GameAssets.OnlineMode = false;
            Drop(data);
        }
    }
    static AudioClip Clip(string name)
    {
        AudioClip clip = AudioClip.Create(name, 4410, 1, 44100, false, false);
        clip.name = name;
        return clip;
    }

    [Test]
    public IEnumerator TheMusicFollowsTheBattleOnlyWhileSwitchedOn()
    {
        bool keptMusic = GameAssets.MusicEnabled;
        bool[] switches = { true, false };
        try
        {
            foreach (bool on in switches)
            {
                GameAssets.MusicEnabled = on;
                using (Rig rig = new Rig(BattleFlowManagerTests.Side("Right", "R", Squads.Stats(1000, 300, 300, 0, 0, 110)),
                                         BattleFlowManagerTests.Side("Left", "L", Squads.Stats(500, 100, 100, 0, 0, 100))))
                {
                    BattleFlowManager m = rig.Manager;
                    AudioSource source = m.gameObject.AddComponent<AudioSource>();
                    m.battleMusic = Clip("battle");
                    m.winJingle = Clip("win");
                    m.loseJingle = Clip("lose");
                    m.winResultMusic = Clip("winResult");
                    m.loseResultMusic = Clip("loseResult");
                    Random.seed = 1;
                    yield return null;
                    yield return null;
                    if (on)
                        Assert.IsTrue(source.clip == m.battleMusic && source.loop, "the battle music loops from the intro");
                    m.setup.playerSide = -1;
                    BattleFlowManager.skipEnabled = true;
                    BattleFlowManagerTests.s_Now += 2.0f;
                    yield return null;
                    yield return null;
                    rig.Buttons["skip"].TapPending = true;
                    yield return null;
                    yield return null;
                    BattleFlowManager.skipEnabled = false;
                    Assert.IsTrue(m.AtEnd);
                    if (on)
                        Assert.IsTrue(source.clip == m.loseJingle && !source.loop, "the right won: the left player's jingle, once");
                    rig.Buttons["result"].TapPending = true;
                    yield return null;
                    yield return null;
                    Assert.AreEqual(BattleFlowState.ResultLost, m.State);
                    if (on)
                        Assert.IsTrue(source.clip == m.loseResultMusic && source.loop, "the result music loops");
                    else
                        Assert.IsNull(source.clip, "switched off: no music at all");
                }
            }
        }
        finally
        {
            GameAssets.MusicEnabled = keptMusic;
            BattleFlowManager.skipEnabled = false;
        }
    }
}
