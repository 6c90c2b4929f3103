using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using VornaEngine;
using VornaTest;

// A brand-new player of the game sample, without a save, driven by touches at a fixed real-clock
// step of 1/30 s: the start-up's new game owns the three sample characters in the team and gold
// for the first stage; named on the login page, the player follows lesson 16 from home through
// the chapter list to stage 401, whose Start is open and leads into Stage401Main. A run of its
// own (VORNA_SAMPLE_FIRST_PLAY=1, --test-hooks at 960 x 640).
[TestFixture]
public class SampleFirstPlayTests
{
    const int StageId = 401;
    static readonly int[] TeamTemplates = { 1001, 1002, 1003 };

    [Test]
    public IEnumerator ANewPlayerOwnsATeamAndGoldAndFollowsTheFirstLessonIntoStage401()
    {
        return SampleDrive.Flat(FirstPlay());
    }

    static IEnumerator FirstPlay()
    {
        if (Environment.GetEnvironmentVariable("VORNA_SAMPLE_FIRST_PLAY") != "1")
            yield break;
        File.Delete(GameDataManager.DataFolder() + GameDataTexts.SaveFileName);
        SampleDrive.Begin(true);
        SampleDrive.ApplySettings();
        yield return SampleDrive.StartUp();
        GameDataManager data = GameDataManager.Instance;
        Assert.IsTrue(GameDataManager.IsReady() && data.IsInitialized(), "the new game is made");
        AssertNewPlayer(data);

        yield return SampleDrive.WaitFor(GUISoundChoiceStateHandler.PageName, 900);
        yield return SampleDrive.Touch(340, 440);
        yield return SampleDrive.WaitFor(GUITitleStateHandler.PageName, 900);
        yield return SampleDrive.Touch(300, 560);
        yield return SampleDrive.WaitFor(GUILoginStateHandler.PageName, 900);
        yield return SampleDrive.Touch(480, 260);
        VornaTestHooks.PostText("Tester");
        GUILoginStateHandler login = GUIManager.GetInstance().GetComponent<GUILoginStateHandler>();
        for (int i = 0; login.nickname != "Tester"; i++)
        {
            Assert.IsTrue(i < 30, "the typed name reached the field: " + login.nickname);
            yield return null;
        }
        yield return SampleDrive.Touch(480, 370);

        // Lesson 16: a message, home's stage map, a message, chapter 1, a message, the stage's Start.
        GUITutorLesson16StateHandler lesson = null;
        for (int i = 0; (lesson = FirstLesson()) == null; i++)
        {
            Assert.IsTrue(i < 900, "home with lesson 16 did not come");
            yield return null;
        }
        yield return ContinueMessage(lesson, 0, GUILessonStateHandler.DesignRect(lesson.homeGroup, lesson.mapButtons[0]));
        yield return TapTarget(lesson, 1, 160, 180);
        yield return ContinueMessage(lesson, 2, GUILessonStateHandler.DesignRect(lesson.chapterGroup, lesson.chapterEntry));
        yield return TapTarget(lesson, 3, 400, 220);
        yield return ContinueMessage(lesson, 4, GUILessonStateHandler.DesignRect(lesson.stageGroup, lesson.startButton));
        yield return WaitForStep(lesson, 5);
        GUIStageSelectStateHandler select = VornaEngine.Object.FindObjectOfType(typeof(GUIStageSelectStateHandler)) as GUIStageSelectStateHandler;
        Assert.AreEqual(StageId, select.selectedStage.stageId, "the first stage is selected");
        Assert.IsFalse(select.startGreyed, "a new player can start the first stage");
        int gold = data.currency1;
        yield return SampleDrive.Touch(820, 504);

        for (int i = 0; GameHUD.Find() == null || Application.loadedLevelName != "Stage401Main"; i++)
        {
            Assert.IsTrue(i < 900, "Stage401Main did not come: " + Application.loadedLevelName);
            yield return null;
        }
        Assert.AreEqual(gold - data.stageTables.LocateEntry(StageId).costCurrency1, data.currency1, "the first play is paid");
        Assert.IsTrue(data.Load(), "the save reads back");
        Assert.AreEqual("Tester", data.profileText);
        AssertTeam(data);
    }

    static void AssertNewPlayer(GameDataManager data)
    {
        Assert.AreEqual("", data.profileText ?? "", "no name yet");
        StageDataTable stage = data.stageTables.LocateEntry(StageId);
        Assert.IsTrue(stage.costCurrency1 > 0 && data.currency1 >= stage.costCurrency1,
                      "gold for the first play: " + data.currency1 + " of " + stage.costCurrency1);
        Assert.AreEqual(1, data.CheckCost(stage), "the first stage can be paid");
        Assert.AreEqual(TeamTemplates.Length, data.characters.Count, "only the team is owned");
        AssertTeam(data);
    }

    static void AssertTeam(GameDataManager data)
    {
        Assert.AreEqual(TeamTemplates.Length, data.teamMembers.Count, "the team: " + string.Join(",", data.teamMembers.ToArray()));
        for (int i = 0; i < TeamTemplates.Length; i++)
        {
            CharAttrib c = data.FindCharacter(data.teamMembers[i]);
            Assert.IsNotNull(c, "team slot " + i + " is an owned character");
            Assert.AreEqual(TeamTemplates[i], c.record.GetId(), "team slot " + i);
            Assert.AreEqual(c.record.baseLevel, c.level, "at its definition's level");
        }
    }

    static IEnumerator WaitForStep(GUITutorLesson16StateHandler lesson, int step)
    {
        for (int i = 0; lesson.stepB != step; i++)
        {
            Assert.IsTrue(i < 300, "lesson 16's step " + step + " did not come: step " + lesson.stepB);
            yield return null;
        }
        for (int i = 0; i < 3; i++)
            yield return null;
    }

    static IEnumerator Leave(GUITutorLesson16StateHandler lesson, int step)
    {
        for (int i = 0; lesson.stepB == step; i++)
        {
            Assert.IsTrue(i < 30, "lesson 16's step " + step + " did not end");
            yield return null;
        }
    }

    // Waits for the lesson's message step, checks that its words fit its box and that the box and
    // its portrait leave the widget the next step asks for uncovered, then taps it away.
    static IEnumerator ContinueMessage(GUITutorLesson16StateHandler lesson, int step, Rect? next)
    {
        yield return WaitForStep(lesson, step);
        Assert.IsTrue(next.HasValue, "lesson 16's step " + (step + 1) + " has its widget");
        List<PageWidgets.Text> texts = new List<PageWidgets.Text>();
        yield return PageWidgets.DrawnTexts(texts);
        string words = GameRoot.GetText(GUILessonStateHandler.MessageSection, GUITutorLesson16StateHandler.MessageTexts[step / 2]);
        PageWidgets.Text message = texts.Find(t => t.text == words);
        Assert.AreEqual(words, message.text, "lesson 16's message " + step + " is drawn");
        Rect box = lesson.messageRect;
        Assert.IsNull(PageWidgets.Misfit(message), "lesson 16's message " + step + " fits its label");
        Assert.IsTrue(Inside(message.placed, box), "lesson 16's message " + step + " at " + message.placed + " stays inside its box " + box);
        Rect portrait = lesson.portraitRect;
        Assert.IsFalse(Overlap(box, next.Value) || Overlap(portrait, next.Value),
                       "lesson 16's message " + step + " (box " + box + ", portrait " + portrait + ") covers the widget it asks for at " + next.Value);
        for (int i = 0; !lesson.tapContinuesB; i++)
        {
            Assert.IsTrue(i < 300, "lesson 16's message " + step + " takes no tap");
            yield return null;
        }
        yield return SampleDrive.Touch(480, 600);
        yield return Leave(lesson, step);
    }

    static bool Overlap(Rect a, Rect b)
    {
        return a.x < b.xMax && b.x < a.xMax && a.y < b.yMax && b.y < a.yMax;
    }

    static bool Inside(Rect inner, Rect outer)
    {
        return inner.x >= outer.x && inner.y >= outer.y && inner.xMax <= outer.xMax && inner.yMax <= outer.yMax;
    }

    // Taps the widget the lesson's step points at.
    static IEnumerator TapTarget(GUITutorLesson16StateHandler lesson, int step, float x, float y)
    {
        yield return WaitForStep(lesson, step);
        yield return SampleDrive.Touch(x, y);
        yield return Leave(lesson, step);
    }

    static GUITutorLesson16StateHandler FirstLesson()
    {
        GUITutorStateHandler tutor = GUITutorStateHandler.GetInstance();
        return tutor != null && tutor.IsLessonActive() ? tutor.child as GUITutorLesson16StateHandler : null;
    }
}
