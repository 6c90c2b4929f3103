using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;
using Random = VornaEngine.Random;

// The game sample's army battle scene with the sample's characters 1001-1004, two squads a side,
// played headless at a capture frame rate of 30 from the set-up to the next scene
// (VORNA_GAME_SAMPLE_RUN=1).
[TestFixture]
public class GameSampleArmyBattleTests
{
    const string BattleLevel = "ArmyBattle";
    const int FrameLimit = 12000;

    static bool SampleRun
    {
        get { return Environment.GetEnvironmentVariable("VORNA_GAME_SAMPLE_RUN") == "1"; }
    }

    static T Find<T>() where T : VornaEngine.Object
    {
        return VornaEngine.Object.FindObjectOfType(typeof(T)) as T;
    }

    static BattleSide Side(string name, DataTableSet set, params object[] idsAndStats)
    {
        BattleSide side = new BattleSide { name = name };
        int n = idsAndStats.Length / 2;
        side.characters = new CharAttrib[n];
        side.stats = new GroupStats[n];
        for (int i = 0; i < n; i++)
        {
            int id = (int)idsAndStats[2 * i];
            side.characters[i] = new CharAttrib { record = set.LocateEntry(id), uid = name + id, level = 1 };
            side.stats[i] = (GroupStats)idsAndStats[2 * i + 1];
        }
        return side;
    }

    static IEnumerable Until(Func<bool> done, string what)
    {
        for (int frames = 0; !done(); frames++)
        {
            if (frames > FrameLimit)
                throw new TimeoutException(what);
            yield return null;
        }
    }

    [Test]
    public IEnumerator TheSampleBattlePlaysFromItsSetUpToTheNextScene()
    {
        if (!SampleRun)
            yield break;
        SampleDrive.WatchLog();
        Application.LoadLevelAdditive(1);
        foreach (object f in Until(() => Find<DataTableSet>() != null && GameDataManager.Instance != null, "the character data scene"))
            yield return f;
        DataTableSet set = Find<DataTableSet>();
        GameDataManager data = GameDataManager.Instance;
        data.battleSetup = new BattleSetup {
            playerSide = 0, nextScene = "GameData2",
            right = Side("Red", set, 1001, Squads.Stats(1000, 220, 260, 20, 10, 110), 1002, Squads.Stats(800, 160, 200, 10, 5, 90)),
            left = Side("Blue", set, 1003, Squads.Stats(900, 180, 220, 15, 5, 100), 1004, Squads.Stats(700, 160, 200, 10, 5, 95)) };
        List<string> loads = new List<string>();
        bool keptLoading = GameAssets.UseLoadingScreen;
        GameAssets.UseLoadingScreen = false;
        BattleFlowManager.LoadSceneDirect = loads.Add;
        Time.captureFramerate = 30;
        try
        {
            Random.seed = 7;
            Application.LoadLevelAdditive(BattleLevel);
            foreach (object f in Until(() => BattleFlowManager.FindInstance() != null, "the battle scene"))
                yield return f;
            BattleFlowManager m = BattleFlowManager.FindInstance();
            yield return null;
            Assert.AreEqual(BattleFlowState.Intro, m.State);
            Assert.AreEqual(4, m.actingOrder.Length, "two squads a side");
            Assert.AreEqual(1, m.events.FindAll(e => e.kind == BattleEventKind.BattleEnd).Count);
            int attacks = m.events.FindAll(e => e.kind == BattleEventKind.Attack).Count;
            Assert.IsTrue(attacks > 0, "the log has its exchanges");
            Assert.IsTrue(m.replayControl is GuiButtonControl && m.resultControl is GuiButtonControl, "the scene's touch buttons");
            SoldierGroup first = m.FindSquad("Red1001");
            Assert.IsNotNull(first);
            Assert.IsTrue(first.framesA != null && first.framesB != null && first.framesA != first.framesB, "both frame sets");
            Assert.IsTrue(first.hudRoot.transform.parent == m.rightHudAnchors[0], "the HUD panel under its anchor");
            Assert.AreEqual(1600, m.leftTroopsTotal, "the left total at the start");
            Assert.IsTrue(m.leftNameText.text == "Blue" && m.rightNameText.text == "Red", "the side names");
            for (int i = 0; i < m.actingOrder.Length; i++)
            {
                SoldierGroup g = m.actingOrder[i];
                Texture portrait = g.Character.record.GetResource0();
                Assert.IsTrue(portrait != null && m.turnPortraits[i].texture == portrait, "turn entry " + i + " shows its commander");
                Assert.IsTrue(m.turnFrames[i].texture == (g.sideFlag ? m.rightFrameTexture : m.leftFrameTexture), "in its side's frame");
            }

            foreach (object f in Until(() => m.State == BattleFlowState.Playback, "the intro did not end"))
                yield return f;
            GUIDrawUtil digits = m.troopDigitFont;
            Assert.IsTrue(m.leftTroopDigits[0].texture == digits.glyphs[1] && m.leftTroopDigits[1].texture == digits.glyphs[6]
                          && m.leftTroopDigits[3].texture == digits.glyphs[0], "1600 in the digit font");
            Assert.IsTrue(m.roundDigits[0].texture == m.roundDigitFont.glyphs[1], "round 1");
            SoldierFigure soldier = first.figures[1];
            Assert.IsNull(soldier.model, "a plain soldier without a soldier entry");
            Assert.IsTrue(Array.IndexOf(first.framesA.ForState(SoldierFigure.StateIdle).frames, soldier.spriteA.sharedMaterial) >= 0
                          && soldier.spriteA.enabled, "shows the idle frame of its strip");
            SoldierFigure leader = first.figures[0];
            Assert.IsTrue(leader.model != null, "the figures made their models from the sample's characters");
            Assert.AreEqual(BattleConstants.ModelChildName, leader.model.name);
            Assert.IsTrue(m.resourceHandles.Count > 0, "and keep their entries to release");
            Transform mark = new GameObject("BoneMark").transform;
            mark.localPosition = new Vector3(0, 0.25f, 0);
            leader.AttachToBone(1, mark, "Bip01 R Hand");
            Transform attached = leader.boneAttachments[1];
            Assert.IsTrue(attached != null && attached.parent != null && attached.parent.name == "Bip01 R Hand", "attached to the weapon bone");
            Assert.AreEqual(new Vector3(0, 0.25f, 0), attached.localPosition);
            leader.AttachToBone(1, null, "Bip01 R Hand");
            Assert.IsNull(leader.boneAttachments[1], "cleared again");
            VornaEngine.Object.Destroy(mark.gameObject);

            float startedAt = Time.time;
            foreach (object f in Until(() => m.AtEnd, "the replay did not reach the end"))
                yield return f;
            Assert.IsTrue(Time.time - startedAt > attacks * 0.5f, "every exchange was shown");
            BattleEvent end = m.events[m.eventIndex];
            Assert.AreEqual(m.winnerSide, end.value);
            int rightLeft = 0, leftLeft = 0;
            foreach (SoldierGroup g in m.rightSquads)
                rightLeft += g.Troops;
            foreach (SoldierGroup g in m.leftSquads)
                leftLeft += g.Troops;
            Assert.AreEqual(end.value, rightLeft > leftLeft ? 1 : rightLeft < leftLeft ? -1 : 0, "the field shows the logged winner");
            Assert.IsTrue(m.resultButton.gameObject.active, "the end button shows");
            Assert.IsFalse(m.skipButton.gameObject.active);

            // The end button's tap.
            m.OpenResult();
            Assert.AreEqual(BattleFlowState.Closing, m.State);
            GUILabelPlacer message = m.dialog as GUILabelPlacer;
            Assert.IsTrue(message != null && message.enabled && message.mode == 3 && message.callback == null,
                          "the leaving message, from the result screen's message box, without buttons");
            Assert.IsTrue(m.resultScreen is FlowResultScreen && !m.resultScreen.Enabled, "the scene's result screen stays off");
            Assert.AreEqual("GameData2", string.Join(" ", loads.ToArray()), "on to the next scene");
            Assert.IsNull(m.actingOrder, "the battle released first");
            ResourceLoader model = set.LocateEntry(1001).loader;
            Assert.IsTrue(model.IsLoaded(), "still loaded in the frame of the change");
            for (int i = 0; i < 3; i++)
                yield return null;
            Assert.IsFalse(model.IsLoaded(), "the leader's model is released two frames later");
        }
        finally
        {
            Time.captureFramerate = 0;
            BattleFlowManager.LoadSceneDirect = Application.LoadLevel;
            GameAssets.UseLoadingScreen = keptLoading;
        }
    }
}
