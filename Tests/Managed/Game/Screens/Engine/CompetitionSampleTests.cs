using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's competition battle (Stage403Main) in the sample's test run: its in-game root
// has the competition result as its screen with every panel the screen looks up, the HUD grants no
// stage rewards, and stage 403 in the data scene has one reward per floor of the level's waves.
[TestFixture]
public class CompetitionSampleTests
{
    const string LevelName = "Stage403Main";
    const int StageId = 403;

    // Stage 403 in the loaded stage sets; null while none holds it.
    // The data scene as the other sample tests load it (its tables stay, as the game keeps them),
    // up once stage 403 and the game data are there.
    static IEnumerator LoadStageData(Action<StageDataTable> found)
    {
        Application.LoadLevelAdditive("GameData2");
        StageDataTable stage = null;
        for (int i = 0; i < 100 && (stage == null || GameDataManager.Instance == null); i++)
        {
            yield return null;
            stage = FindStage();
        }
        found(stage);
    }

    static StageDataTable FindStage()
    {
        foreach (VornaEngine.Object o in VornaEngine.Object.FindObjectsOfType(typeof(AuxTableSet)))
        {
            AuxTableSet set = (AuxTableSet)o;
            set.BuildIndex();
            StageDataTable entry = set.LocateEntry(StageId);
            if (entry != null)
                return entry;
        }
        return null;
    }

    static HashSet<GameObject> Present()
    {
        HashSet<GameObject> seen = new HashSet<GameObject>();
        foreach (GameObject o in VornaEngine.Object.FindObjectsOfType(typeof(GameObject)))
            seen.Add(o);
        return seen;
    }

    static void RemoveAllBut(HashSet<GameObject> before)
    {
        foreach (GameObject o in VornaEngine.Object.FindObjectsOfType(typeof(GameObject)))
            if (o != null && !before.Contains(o))
                VornaEngine.Object.DestroyImmediate(o);
        Time.timeScale = 1;
        PlayerPrefs.DeleteKey(GameHUD.zoomKey);
    }

    static T Added<T>(HashSet<GameObject> before) where T : Component
    {
        foreach (VornaEngine.Object o in VornaEngine.Object.FindObjectsOfType(typeof(T)))
        {
            T c = o as T;
            if (c != null && !before.Contains(c.gameObject))
                return c;
        }
        return null;
    }

    [Test]
    public IEnumerator TheCompetitionLevelsRootHasTheCompetitionResultWithAllItsPanels()
    {
        if (Environment.GetEnvironmentVariable("VORNA_GAME_SAMPLE_RUN") != "1")
            yield break;
        HashSet<GameObject> before = Present();
        try
        {
            using (LogCapture errors = new LogCapture(LogType.Exception))
            {
                Application.LoadLevelAdditive(LevelName);
                GUIInGameRootStateHandler root = null;
                for (int i = 0; i < 100 && (root == null || root.child == null); i++)
                {
                    yield return null;
                    root = GUIInGameRootStateHandler.GetInstance();
                }
                Assert.IsTrue(root != null && root.child != null, "the in-game root with its first screen");
                GUICompetitionResultStateHandler result = root.GetComponent<GUICompetitionResultStateHandler>();
                Assert.IsTrue(result != null && root.child == result, "the competition result is the root's screen");
                Assert.IsTrue(root.GetComponent<GUIStageResultStateHandler>() == null, "no stage result beside it");
                Assert.IsTrue(result.team != null && result.team.cardRenderer == root.cardRenderer && root.cardRenderer != null);
                Assert.IsTrue(root.font != null && result.font == root.font, "the battle root's digit font");

                GUIPanel[] panels = { result.resultPanel, result.rewardPanel, result.lotteryPanel, result.messagePanel,
                                      result.rankHeadPanel, result.rankRowsPanel, result.friendPanel, result.playerHeadPanel,
                                      result.playerRowsPanel };
                for (int i = 0; i < panels.Length; i++)
                    Assert.IsNotNull(panels[i], "panel " + i);
                Assert.IsTrue(result.retryButton != null && result.continueButton != null && result.leaveButton != null);
                Assert.IsTrue(result.rankButton != null && result.playerButton != null && result.lotteryCloseButton != null);
                Assert.IsTrue(result.rewardPanel.repeated && result.rankRowsPanel.repeated && result.playerRowsPanel.repeated,
                              "the reward list and both row lists repeat their rows");
                Assert.IsTrue(result.rewardPanel.scroll.stepY > 0 && result.rankRowsPanel.scroll.stepY > 0);

                Assert.IsNotNull(result.cardTextures, "the lottery grid's pictures");
                Assert.AreEqual(12, result.cardTextures.Length);
                HashSet<Texture2D> cards = new HashSet<Texture2D>();
                foreach (Texture2D t in result.cardTextures)
                    Assert.IsTrue(t != null && cards.Add(t), "each lottery picture its own");

                foreach (GUIPanel p in new[] { result.messagePanel, result.rankHeadPanel, result.rankRowsPanel, result.friendPanel,
                                               result.playerHeadPanel, result.playerRowsPanel })
                    Assert.IsFalse(p.visible, p.name + " hidden on entry");
                Assert.IsFalse(result.resultPanel.visible || result.rewardPanel.visible,
                               "no Retry, Continue or Leave over the battle while the floors are played");
                Assert.AreEqual(GameAssets.PlatformFeatures, result.rankButton.visible);
                Assert.AreEqual(GameAssets.PlatformFeatures, result.playerButton.visible);

                GameHUD hud = Added<GameHUD>(before);
                Assert.IsNotNull(hud, "the level's HUD");
                Assert.IsFalse(hud.grantsStageRewards, "the competition pays per floor, not the stage's rewards");
                Assert.IsTrue(result.hud != null && result.hud.EndState < 9 && !result.finished, "not ended on entry");
                GameObject waves = GameObject.Find("Stage" + StageId + "Waves");
                Assert.IsTrue(waves != null && waves.GetComponent<WaveSet>() != null, "the stage's waves by the stage's name");
                // A run that falls short: the result and its list, Continue among its answers.
                hud.state = 12;
                result.Step();
                Assert.IsTrue(result.finished && !result.won);
                Assert.IsTrue(result.resultPanel.visible && result.rewardPanel.visible, "the result and its reward list at the end");
                Assert.IsTrue(result.retryButton.visible && result.continueButton.visible && result.leaveButton.visible);
                Assert.AreEqual(0, errors.Messages.Count, string.Join("\n", errors.Messages.ToArray()));
            }
        }
        finally
        {
            RemoveAllBut(before);
        }
    }

    [Test]
    public IEnumerator StageFourHundredThreeHasOneRewardPerFloorOutsideTheChapters()
    {
        if (Environment.GetEnvironmentVariable("VORNA_GAME_SAMPLE_RUN") != "1")
            yield break;
        StageDataTable stage = null;
        IEnumerator load = LoadStageData(found => stage = found);
        while (load.MoveNext())
            yield return load.Current;
        HashSet<GameObject> before = Present();
        try
        {
            Application.LoadLevelAdditive(LevelName);
            WaveSet waves = null;
            for (int i = 0; i < 100 && waves == null; i++)
            {
                yield return null;
                GameObject o = GameObject.Find("Stage" + StageId + "Waves");
                waves = o != null ? o.GetComponent<WaveSet>() : null;
            }
            Assert.IsTrue(waves != null, "the level's waves");
            Assert.IsNotNull(stage, "stage " + StageId);
            Assert.AreEqual(LevelName, stage.mainLevel);
            Assert.IsTrue(stage.area == 1 && stage.group == 1, "a stage of the chapter map's hard mode, in chapter 1");
            Assert.IsTrue(stage.hidden, "not quick-cleared from the area stage list");
            HashSet<int> floors = new HashSet<int>();
            foreach (SpawnEntry e in waves.entries)
                floors.Add(e.wave);
            Assert.IsTrue(floors.Count > 1, "more than one floor");
            List<StageRewardEntry> rewards = StageRewardEntry.FromSlots(stage.rewards);
            Assert.AreEqual(floors.Count, rewards.Count, "one reward per floor");
            for (int i = 1; i < rewards.Count; i++)
                Assert.IsTrue(rewards[i].minimum >= rewards[i - 1].minimum, "a higher floor pays no less");
            Assert.IsTrue(rewards[rewards.Count - 1].minimum > rewards[0].minimum, "the top floor pays more than the first");
        }
        finally
        {
            RemoveAllBut(before);
        }
    }

    [Test]
    public IEnumerator AnEndedRunOnTheSecondFloorPaysTheSecondFloorsReward()
    {
        if (Environment.GetEnvironmentVariable("VORNA_GAME_SAMPLE_RUN") != "1")
            yield break;
        StageDataTable stage = null;
        IEnumerator load = LoadStageData(found => stage = found);
        while (load.MoveNext())
            yield return load.Current;
        Assert.IsTrue(stage != null && GameDataManager.Instance != null, "stage 403 and the game data");
        Func<StageDataTable> keptStage = GUIStageResultStateHandler.CurrentStage;
        GUIStageResultStateHandler.CurrentStage = () => stage;
        HashSet<GameObject> before = Present();
        try
        {
            using (LogCapture errors = new LogCapture(LogType.Exception))
            {
                Application.LoadLevelAdditive(LevelName);
                GUIInGameRootStateHandler root = null;
                for (int i = 0; i < 100 && (root == null || root.child == null); i++)
                {
                    yield return null;
                    root = GUIInGameRootStateHandler.GetInstance();
                }
                GUICompetitionResultStateHandler result = root.GetComponent<GUICompetitionResultStateHandler>();
                Assert.IsTrue(root.child == result);
                List<StageRewardEntry> rewards = StageRewardEntry.FromSlots(stage.rewards);
                Assert.AreEqual(rewards.Count, result.rewardPanel.scroll.itemCount, "a row per floor");
                GameHUD hud = Added<GameHUD>(before);
                GameDataManager data = GameDataManager.Instance;
                int gold = data.currency1, plays = data.competitionPlays;

                hud.SetWaveCounter(2, 3);
                result.hud.EndState = 10;
                yield return null;
                yield return null;
                Assert.IsTrue(result.finished && result.won, "the run's end is the screen's");
                Assert.IsTrue(result.rewardCard != null && result.rewardCard.gold == rewards[1].minimum, "the second floor's reward");
                Assert.AreEqual(gold + rewards[1].minimum, data.currency1, "paid once, and no stage reward beside it");
                Assert.AreEqual(plays + 1, data.competitionPlays);
                Assert.IsFalse(result.lotteryPanel.visible, "no lottery under ten floors");
                Assert.IsTrue(data.bestFloor >= 2);
                Assert.AreEqual(0, errors.Messages.Count, string.Join("\n", errors.Messages.ToArray()));
            }
        }
        finally
        {
            GUIStageResultStateHandler.CurrentStage = keptStage;
            RemoveAllBut(before);
        }
    }
}
