using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's whole road, offline and headless, played by the test drive at a fixed real
// clock step of 1/30 s: a save is written at the sound choice, then the title, home, the chapter
// list and the stage screen lead into the first stage, which is played by tapping attack until
// the field is cleared; the result and the level-up screen lead home again. A run of its own
// (VORNA_SAMPLE_ROAD=1, --test-hooks at 960 x 640); the run also checks that the log has no
// exception or error line.
[TestFixture]
public class SampleRoadTests
{
    const int StartingGold = 100;
    const int StageId = 401;
    const int RewardItem = 4205;

    // A point of the design space the road taps, and the page it waits for first.
    struct Tap
    {
        public readonly string page;
        public readonly float x, y;

        public Tap(string page, float x, float y)
        {
            this.page = page;
            this.x = x;
            this.y = y;
        }
    }

    // Into the stage: sound choice Yes, the title's start area, home's stage map, chapter 1, Start.
    static readonly Tap[] IntoTheStage =
    {
        new Tap(GUISoundChoiceStateHandler.PageName, 340, 440),
        new Tap(GUITitleStateHandler.PageName, 300, 560),
        new Tap(GUIHomeStateHandler.ScreenName, 160, 180),
        new Tap(GUIChapterStateHandler.ScreenName, 400, 220),
        new Tap(GUIStageSelectStateHandler.ScreenName, 820, 504),
    };

    // Out of it: the result's Leave (tapped again while the result still counts), then the
    // level-up screen's Home.
    static readonly Tap[] BackHome =
    {
        new Tap("StageResult", 620, 572),
        new Tap("TeamLevelUp", 664, 600),
    };
    static readonly string[] BackHomeNext = { "TeamLevelUp", GUIHomeStateHandler.ScreenName };

    static IEnumerator Play(Tap[] taps)
    {
        foreach (Tap tap in taps)
        {
            yield return SampleDrive.WaitFor(tap.page, 900);
            GameDataManager data = GameDataManager.Instance;
            Assert.IsTrue(data.characterTables != null && data.itemTables != null && data.stageTables != null
                          && data.supporterTables != null, "the table sets outlive the start-up scene: at " + tap.page);
            yield return SampleDrive.Touch(tap.x, tap.y);
        }
    }

    // The player of the road: named, past the menu lessons, three characters in the team and gold
    // for the first play.
    static void WriteSave(GameDataManager data)
    {
        data.profileText = "Tester";
        for (int i = 5; i <= 10; i++)
            data.progressFlags[i] = true;
        data.characters.Clear();
        data.teamMembers.Clear();
        for (int id = 1001; id <= 1003; id++)
        {
            CharAttrib c = data.CreateCharacter(data.characterTables.LocateEntry(id), -1, -1, false);
            data.teamMembers.Add(c.uid);
        }
        data.currency1 = StartingGold;
        data.stageProgress.Clear();
        data.items.Clear();
        Assert.IsTrue(data.Save(), "the save is written");
    }

    [Test]
    public IEnumerator TheFirstStageIsPlayedFromTheTitleAndTheRoadLeadsHomeAgain()
    {
        return SampleDrive.Flat(Road());
    }

    static IEnumerator Road()
    {
        if (Environment.GetEnvironmentVariable("VORNA_SAMPLE_ROAD") != "1")
            yield break;
        SampleDrive.Begin(true);
        SampleDrive.ApplySettings();
        List<string> loads = new List<string>();
        GameDataManager data = null;
        SceneRoute.LoadLevelHook = scene =>
        {
            GUIPopupQueue queue = GUIPopupQueue.GetInstance();
            PopupRequest head = queue != null ? queue.GetHead() : null;
            loads.Add(scene + (head != null ? " after " + head.text : "") + (data != null ? " gold " + data.currency1 : ""));
            Application.LoadLevel(scene);
        };
        SceneRoute.LoadAdditiveHook = scene =>
        {
            loads.Add("additive " + scene);
            Application.LoadLevelAdditive(scene);
        };
        try
        {
            yield return SampleDrive.StartUp();
            data = GameDataManager.Instance;
            Assert.IsTrue(GameDataManager.IsReady(), "the data scenes brought every table");
            Assert.IsNotNull(data.stageTables.LocateEntry(StageId), "the sample's first stage");
            WriteSave(data);
            yield return Play(IntoTheStage);

            GameHUD hud = null;
            for (int i = 0; (hud = GameHUD.Find()) == null || GameObject.Find("Stage Scenery") == null; i++)
            {
                Assert.IsTrue(i < 900, "the stage's scenes did not come");
                yield return null;
            }
            string started = GameRoot.GetText(16, 11);
            int paid = StartingGold - data.stageTables.LocateEntry(StageId).costCurrency1;
            int at = loads.FindIndex(l => l.StartsWith("Loading after " + started));
            Assert.IsTrue(at >= 0, "the start's pop-up before the loading scene: " + string.Join("|", loads.ToArray()));
            Assert.AreEqual("Loading after " + started + " gold " + paid + "|Stage401Main gold " + paid + "|additive Stage401Extra",
                            string.Join("|", loads.GetRange(at, loads.Count - at).ToArray()),
                            "the pop-up and the payment, then the stage's two scenes through the loading scene");

            GuiButton attack = hud.attackButton;
            Rect r = GuiButton.DesignRectToScreen(attack.hitRect, GuiButton.GetDesignScale(), attack.anchor);
            for (int i = 0; hud.endPhase == 0; i++)
            {
                Assert.IsTrue(i < 3000, "the field was not cleared by attacking");
                VornaTestHooks.PostTouch(4, VornaTestHooks.Began, r.center.x, r.center.y);
                yield return null;
                yield return null;
                VornaTestHooks.PostTouch(4, VornaTestHooks.Ended, r.center.x, r.center.y);
                yield return null;
            }
            Assert.AreEqual(1, hud.endPhase, "the field cleared");
            for (int k = 0; k < BackHome.Length; k++)
            {
                yield return SampleDrive.WaitFor(BackHome[k].page, 900);
                for (int i = 0; SampleDrive.PageUp(BackHome[k].page) && !SampleDrive.PageUp(BackHomeNext[k]); i++)
                {
                    Assert.IsTrue(i < 60, BackHome[k].page + " did not lead on to " + BackHomeNext[k]);
                    yield return SampleDrive.Touch(BackHome[k].x, BackHome[k].y);
                    for (int f = 0; f < 10; f++)
                        yield return null;
                }
            }
            yield return SampleDrive.WaitFor(GUIHomeStateHandler.ScreenName, 900);

            Assert.IsTrue(data.Load(), "the save reads back");
            StageProgress progress = data.FindStageProgress(StageId);
            Assert.IsNotNull(progress, "the stage is recorded");
            Assert.AreEqual(1, progress.wonRuns, "cleared once");
            Assert.AreEqual(1, data.CountItems(RewardItem), "the first-clear reward once");
            StageDataTable stage = data.stageTables.LocateEntry(StageId);
            Assert.AreEqual(StartingGold - stage.costCurrency1 + stage.firstCurrency1, data.currency1,
                            "the cost paid once and the first-clear gold once");
        }
        finally
        {
            SceneRoute.LoadLevelHook = null;
            SceneRoute.LoadAdditiveHook = null;
        }
    }
}
