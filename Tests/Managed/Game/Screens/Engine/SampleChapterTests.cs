using System;
using System.Collections;
using System.Globalization;
using System.Linq;
using VornaEngine;
using VornaTest;

// Chapter 1 played to its end by the test drive (VORNA_SAMPLE_ROAD=chapter) at its battle step,
// on from the road's player (its first stage won): from the title to home, then each stage of
// the chapter not won yet, in the chapter's order, started by home's Play next, won by attacking
// as the road does, left through the result's Leave and the level-up page's Home. After each win
// home's currency bar, the game and the save read back agree, the stage is recorded won once and
// its cost and first-clear gold are paid; Play next then starts the stage after it. The scripts'
// random numbers are seeded as a stage loads, as the other battle runs seed them.
[TestFixture]
public class SampleChapterTests
{
    const int Seed = 128;
    const int Chapter = 1;
    // Home's Play next (the side group's Last button), in the design space.
    const float PlayNextX = 820, PlayNextY = 464;

    static string Run
    {
        get { return Environment.GetEnvironmentVariable("VORNA_SAMPLE_ROAD"); }
    }

    [Test]
    public IEnumerator EveryStageOfTheFirstChapterIsWonInOrderFromHome()
    {
        return SampleDrive.Flat(WholeChapter());
    }

    static IEnumerator WholeChapter()
    {
        if (Run != "chapter")
            yield break;
        yield return SampleDrive.StartPlayingOn("the road's player, in the save");
        GameDataManager data = GameDataManager.Instance;
        if (!SampleDrive.PlaysOn)
        {
            data.RecordStageResult(401, true, true, 30, 0, 0, false);
            Assert.IsTrue(data.Save(), "the save is written");
        }
        // The chapter's normal stages in their order: the first with no stage before it, each
        // other after the one before.
        StageDataTable[] chapter = data.stageTables.GetEntryArray()
            .Where(s => DataTableBase.IsPresent(s) && s.area == Chapter && s.group == 0).OrderBy(s => s.order).ToArray();
        Assert.AreEqual("401 402 404 405 406", string.Join(" ", chapter.Select(s => s.stageId.ToString(CultureInfo.InvariantCulture)).ToArray()),
                        "the sample's chapter 1");
        for (int i = 1; i < chapter.Length; i++)
            Assert.AreEqual(chapter[i - 1].stageId, chapter[i].requiredStage, "stage " + chapter[i].stageId + " follows the one before");
        StageProgress first = data.FindStageProgress(chapter[0].stageId);
        Assert.IsTrue(first != null && first.wonRuns == 1, "the chapter's first stage won by the road");
        SceneRoute.LoadLevelHook = scene =>
        {
            if (scene.StartsWith("Stage"))
                VornaEngine.Random.seed = Seed;
            Application.LoadLevel(scene);
        };
        try
        {
            yield return SampleDrive.ToHome();
            for (int i = 1; i < chapter.Length; i++)
                yield return Win(chapter[i]);
            foreach (StageDataTable s in chapter)
            {
                StageProgress progress = data.FindStageProgress(s.stageId);
                Assert.IsTrue(progress != null && progress.wonRuns == 1, "stage " + s.stageId + " won once in the save");
            }
        }
        finally
        {
            SceneRoute.LoadLevelHook = null;
        }
    }

    // From home, Play next into the stage, won by attacking, home again by the result's Leave and
    // the level-up page's Home.
    static IEnumerator Win(StageDataTable stage)
    {
        GameDataManager data = GameDataManager.Instance;
        int gold = data.currency1, gems = data.currency2;
        Assert.IsNull(data.FindStageProgress(stage.stageId), "stage " + stage.stageId + " not played before");
        GameHUD hud = null;
        for (int i = 0; (hud = GameHUD.Find()) == null || hud.state != 2 || hud.partyUnits == null || hud.partyUnits.Count != 3
                        || SampleRoadTests.LiveEnemies().Count == 0; i++)
        {
            Assert.IsTrue(i < 1800, "Play next did not lead into stage " + stage.stageId + ": " + SampleDrive.ActivePages());
            if (i % 300 == 0 && SampleDrive.PageUp(GUIHomeStateHandler.ScreenName))
                yield return SampleDrive.Touch(PlayNextX, PlayNextY);
            yield return null;
        }
        Assert.AreEqual(stage.stageId, SessionGameData.CurrentStage().stageId, "Play next starts the stage after the one won");
        Assert.AreEqual(gold - stage.costCurrency1, data.currency1, "stage " + stage.stageId + "'s cost paid");
        float started = Time.time;
        yield return SampleRoadTests.AttackUntilCleared(hud);
        Assert.AreEqual(1, hud.endPhase, "stage " + stage.stageId + "'s field cleared");
        Debug.Log(string.Format(CultureInfo.InvariantCulture, "SampleChapter: stage {0} cleared in {1:0.0} s of game time",
                                stage.stageId, Time.time - started));
        yield return SampleBattleTests.Leave(GUIStageResultStateHandler.PageName, 620, 572, "TeamLevelUp");
        yield return SampleBattleTests.Leave("TeamLevelUp", 664, 600, GUIHomeStateHandler.ScreenName);
        yield return SampleModesTests.HomeAgrees("stage " + stage.stageId);
        StageProgress progress = data.FindStageProgress(stage.stageId);
        Assert.IsTrue(progress != null && progress.wonRuns == 1, "stage " + stage.stageId + " recorded won once");
        Assert.AreEqual(gold - stage.costCurrency1 + stage.firstCurrency1, data.currency1,
                        "stage " + stage.stageId + "'s cost and first-clear gold");
        Assert.AreEqual(gems, data.currency2, "no gems spent or granted by stage " + stage.stageId);
    }
}
