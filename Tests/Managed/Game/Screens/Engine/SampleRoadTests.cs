using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's whole road, offline and headless, played by the test drive at a fixed real
// clock step of 1/30 s: a save is written at the sound choice, then the title, home, the chapter
// list and the stage screen lead into the first stage, which is played by tapping attack until
// the field is cleared; the result and the level-up screen lead home again. On the way the pages
// are captured through Application.CaptureScreenshot as road-NAME.png in the documents folder
// (Samples/Game/game-sample-drive.py checks them). VORNA_SAMPLE_ROAD picks the run: "1" the
// road, "save" only its save ("save-gems" with 45 gems besides, two continues) and "saved" its check of the save
// (for the road in a window), "kept" that a session quit in a window kept that save, "new"
// a player without a save who is asked for a name and meets the first lesson at home.
[TestFixture]
public class SampleRoadTests
{
    const int StartingGold = 100;
    const int StageId = 401;
    const int RewardItem = 4205;

    // A point of the design space the road taps, the page it waits for first and the picture it
    // captures of that page, if any.
    internal struct Tap
    {
        public readonly string page;
        public readonly float x, y;
        public readonly string shot;

        public Tap(string page, float x, float y, string shot = null)
        {
            this.page = page;
            this.x = x;
            this.y = y;
            this.shot = shot;
        }
    }

    // Into the stage: sound choice Yes, the title's start area, home's stage map, chapter 1, Start.
    internal static readonly Tap[] IntoTheStage =
    {
        new Tap(GUISoundChoiceStateHandler.PageName, 340, 440),
        new Tap(GUITitleStateHandler.PageName, 300, 560, "road-title.png"),
        new Tap(GUIHomeStateHandler.ScreenName, 160, 180, "road-home.png"),
        new Tap(GUIChapterStateHandler.ScreenName, 400, 220, "road-chapter.png"),
        new Tap(GUIStageSelectStateHandler.ScreenName, 820, 504, "road-stage.png"),
    };

    // A new player's way to the name: sound choice Yes, the title's start area, then the name
    // field of the login page.
    static readonly Tap[] ToTheName =
    {
        new Tap(GUISoundChoiceStateHandler.PageName, 340, 440),
        new Tap(GUITitleStateHandler.PageName, 300, 560),
        new Tap(GUILoginStateHandler.PageName, 480, 260, "new-login.png"),
    };
    // The name page's Start and field; a message's single button.
    const float NameStartX = 480, NameStartY = 370;
    const float NameFieldX = 480, NameFieldY = 260;
    const float PopupOkX = 480, PopupOkY = 420;

    // Out of it: the result's Leave (tapped again while the result still counts), then the
    // level-up screen's Home.
    static readonly Tap[] BackHome =
    {
        new Tap("StageResult", 620, 572),
        new Tap("TeamLevelUp", 664, 600),
    };
    static readonly string[] BackHomeNext = { "TeamLevelUp", GUIHomeStateHandler.ScreenName };

    internal static IEnumerator Play(Tap[] taps)
    {
        foreach (Tap tap in taps)
        {
            yield return SampleDrive.WaitFor(tap.page, 900);
            if (tap.shot != null)
                yield return SampleDrive.Capture(tap.shot);
            GameDataManager data = GameDataManager.Instance;
            Assert.IsTrue(data.characterTables != null && data.itemTables != null && data.stageTables != null
                          && data.supporterTables != null, "the table sets outlive the start-up scene: at " + tap.page);
            yield return SampleDrive.Touch(tap.x, tap.y);
        }
    }

    // The player of the road: named, past the menu lessons, three characters in the team and gold
    // for the first play.
    internal static void WriteSave(GameDataManager data)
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

    static string Run
    {
        get { return Environment.GetEnvironmentVariable("VORNA_SAMPLE_ROAD"); }
    }

    [Test]
    public IEnumerator TheRoadsSaveIsWritten()
    {
        return SampleDrive.Flat(SaveOnly());
    }

    // "save" writes the road's save; "saved" checks the save the road left (played elsewhere, in a
    // window, over the same data folder).
    static IEnumerator SaveOnly()
    {
        if (Run != "save" && Run != "save-gems" && Run != "saved" && Run != "kept")
            yield break;
        SampleDrive.Begin(true);
        SampleDrive.ApplySettings();
        yield return SampleDrive.StartUp();
        if (Run == "kept")
            AssertSaveKept(GameDataManager.Instance);
        else if (Run != "saved")
        {
            GameDataManager.Instance.currency2 = Run == "save-gems" ? 45 : GameDataManager.Instance.currency2;
            WriteSave(GameDataManager.Instance);
        }
        else
            AssertRoadSave(GameDataManager.Instance);
    }

    // The road's save as it was written, after a session that was quit ("kept").
    static void AssertSaveKept(GameDataManager data)
    {
        Assert.IsTrue(data.Load(), "the save reads back");
        Assert.AreEqual("Tester", data.profileText, "the name is kept");
        Assert.AreEqual(3, data.teamMembers.Count, "the team is kept");
        Assert.AreEqual(StartingGold, data.currency1, "the gold is kept");
    }

    // Stage 401 cleared once, its first-clear reward and gold once, its cost paid once.
    static void AssertRoadSave(GameDataManager data)
    {
        Assert.IsTrue(data.Load(), "the save reads back");
        StageProgress progress = data.FindStageProgress(StageId);
        Assert.IsNotNull(progress, "the stage is recorded");
        Assert.AreEqual(1, progress.wonRuns, "cleared once");
        Assert.AreEqual(1, data.CountItems(RewardItem), "the first-clear reward once");
        StageDataTable stage = data.stageTables.LocateEntry(StageId);
        Assert.AreEqual(StartingGold - stage.costCurrency1 + stage.firstCurrency1, data.currency1,
                        "the cost paid once and the first-clear gold once");
    }

    // Without a save the title leads to the name page; "Tester" typed on the keyboard the name
    // field opens, Start keeps it and leads home, where lesson 16 shows its first message.
    [Test]
    public IEnumerator ANewPlayerIsAskedForANameAndMeetsTheFirstLesson()
    {
        return SampleDrive.Flat(NewPlayer());
    }

    static IEnumerator NewPlayer()
    {
        if (Run != "new")
            yield break;
        SampleDrive.Begin(true);
        SampleDrive.ApplySettings();
        yield return SampleDrive.StartUp();
        GameDataManager data = GameDataManager.Instance;
        // A new game may save its starting team at once; the player is new while it has no name.
        Assert.AreEqual("", data.profileText ?? "", "no name yet");
        yield return Play(ToTheName);
        GUILoginStateHandler login = GUIManager.GetInstance().GetComponent<GUILoginStateHandler>();
        Assert.IsNotNull(login, "the login screen");
        yield return EmptyNameIsRefused();
        yield return SampleDrive.Touch(NameFieldX, NameFieldY);
        VornaTestHooks.PostText("Tester");
        for (int i = 0; login.nickname != "Tester"; i++)
        {
            Assert.IsTrue(i < 30, "the typed name reached the field: " + login.nickname);
            yield return null;
        }
        yield return SampleDrive.Touch(NameStartX, NameStartY);
        // The lesson's overlay holds the GUI modal over home.
        GUITutorLesson16StateHandler lesson = null;
        for (int i = 0; (lesson = FirstLesson()) == null || GUIMenuRootStateHandler.GetInstance() == null
                        || !(GUIMenuRootStateHandler.GetInstance().child is GUIHomeStateHandler); i++)
        {
            Assert.IsTrue(i < 900, "home with lesson 16 did not come");
            yield return null;
        }
        for (int i = 0; i < 3; i++)
            yield return null;
        Assert.IsTrue(lesson.stepA == 0 && lesson.stepB == 0, "its first message: " + lesson.stepA + "/" + lesson.stepB);
        yield return SampleDrive.Capture("new-lesson.png");
        Assert.IsTrue(data.Load(), "the save reads back");
        Assert.AreEqual("Tester", data.profileText, "the name is kept");
    }

    // Start with no name typed: the reason shows over the page, and its OK takes it away.
    static IEnumerator EmptyNameIsRefused()
    {
        yield return SampleDrive.Capture("new-name-field.png");
        yield return SampleDrive.Touch(NameStartX, NameStartY);
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        for (int i = 0; queue.GetHead() == null || queue.GetHead().tag != GUILoginStateHandler.NicknameTag; i++)
        {
            Assert.IsTrue(i < 300, "no reason shown for the empty name");
            yield return null;
        }
        Assert.AreEqual(GameRoot.GetText(16, 84), queue.GetHead().text);
        for (int i = 0; i < 10; i++)
            yield return null;
        yield return SampleDrive.Capture("new-empty-name.png");
        for (int i = 0; queue.GetHead() != null && queue.GetHead().tag == GUILoginStateHandler.NicknameTag; i++)
        {
            Assert.IsTrue(i < 10, "the reason's OK did not take it away");
            yield return SampleDrive.Touch(PopupOkX, PopupOkY);
            for (int f = 0; f < 10; f++)
                yield return null;
        }
        Assert.AreEqual("", GameDataManager.Instance.profileText ?? "", "still no name");
    }

    static GUITutorLesson16StateHandler FirstLesson()
    {
        GUITutorStateHandler tutor = GUITutorStateHandler.GetInstance();
        return tutor != null && tutor.IsLessonActive() ? tutor.child as GUITutorLesson16StateHandler : null;
    }

    static IEnumerator Road()
    {
        if (Run != "1")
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
            yield return SampleDrive.StartUp("road-splash.png");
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
            for (int i = 0; hud.state != 2 || hud.partyUnits == null || hud.partyUnits.Count != 3; i++)
            {
                Assert.IsTrue(i < 900, "the battle with three units did not come: state " + hud.state);
                yield return null;
            }
            List<Unit> enemies = LiveEnemies();
            Assert.AreEqual(2, enemies.Count, "the wave's two enemies stand at the battle's start");
            foreach (Unit enemy in enemies)
                Assert.AreEqual(enemy.character.GetAttrib().MaxHp, enemy.character.HitPoints, "untouched: " + enemy.name);
            Assert.AreEqual(0, hud.kills, "nothing fell yet");
            yield return SampleDrive.Capture("road-battle.png");
            // The screen point the capture check finds the attack button's colour at, y down: inside
            // a corner, clear of the word on the button.
            Debug.Log(string.Format(System.Globalization.CultureInfo.InvariantCulture,
                                    "SampleRoad: attack button at {0:0},{1:0}", r.x + r.width * 0.1f, r.y + r.height * 0.1f));
            yield return AttackUntilCleared(hud, r.center.x, r.center.y, null);
            Assert.AreEqual(1, hud.endPhase, "the field cleared");
            Assert.AreEqual(2, hud.kills, "both enemies fell to the party's hits");
            for (int k = 0; k < BackHome.Length; k++)
            {
                yield return SampleDrive.WaitFor(BackHome[k].page, 900);
                if (k == 0)
                    yield return ResultCounted();
                for (int i = 0; SampleDrive.PageUp(BackHome[k].page) && !SampleDrive.PageUp(BackHomeNext[k]); i++)
                {
                    Assert.IsTrue(i < 60, BackHome[k].page + " did not lead on to " + BackHomeNext[k]);
                    yield return SampleDrive.Touch(BackHome[k].x, BackHome[k].y);
                    for (int f = 0; f < 10; f++)
                        yield return null;
                }
            }
            yield return SampleDrive.WaitFor(GUIHomeStateHandler.ScreenName, 900);
            yield return SampleDrive.Capture("road-home-again.png");

            AssertRoadSave(data);
            yield return SampleModesTests.HomeAgrees("the road");
        }
        finally
        {
            SceneRoute.LoadLevelHook = null;
            SceneRoute.LoadAdditiveHook = null;
        }
    }

    // The HUD's attack button tapped where it is drawn until the field is cleared.
    internal static IEnumerator AttackUntilCleared(GameHUD hud)
    {
        GuiButton attack = hud.attackButton;
        Rect r = GuiButton.DesignRectToScreen(attack.hitRect, GuiButton.GetDesignScale(), attack.anchor);
        return AttackUntilCleared(hud, r.center.x, r.center.y, null);
    }

    // Taps the attack button at the touch point (x, y) until the battle ends; eachFrame after
    // every tap.
    internal static IEnumerator AttackUntilCleared(GameHUD hud, float x, float y, Action eachFrame)
    {
        for (int i = 0; hud.endPhase == 0; i++)
        {
            Assert.IsTrue(i < 3000, "the field was not cleared by attacking");
            VornaTestHooks.PostTouch(4, VornaTestHooks.Began, x, y);
            yield return null;
            yield return null;
            VornaTestHooks.PostTouch(4, VornaTestHooks.Ended, x, y);
            yield return null;
            if (eachFrame != null)
                eachFrame();
        }
    }

    internal static List<Unit> LiveEnemies()
    {
        List<Unit> found = new List<Unit>();
        foreach (Unit u in Unit.AllUnits)
            if (u != null && u.Side != 0 && u.IsAlive)
                found.Add(u);
        return found;
    }

    // The result's count-up done, then captured.
    static IEnumerator ResultCounted()
    {
        GUIStageResultStateHandler result = VornaEngine.Object.FindObjectOfType(typeof(GUIStageResultStateHandler)) as GUIStageResultStateHandler;
        Assert.IsNotNull(result, "the result screen");
        for (int i = 0; result.countState != 2; i++)
        {
            Assert.IsTrue(i < 300, "the result did not count up: " + result.countState);
            yield return null;
        }
        yield return SampleDrive.Capture("road-result.png");
    }
}
