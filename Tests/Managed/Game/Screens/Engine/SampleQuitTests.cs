using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// The game sample quit from home as a player quits it: Escape asks "Quit the game?" and its OK ends
// the player (Samples/Game/game-sample-drive.py checks the exit status). VORNA_SAMPLE_QUIT picks the
// run: "1" quits with gold changed since the last save, "saved" checks that the quit kept it.
[TestFixture]
public class SampleQuitTests
{
    internal const int GoldAtQuit = 321;
    // The question's OK, the left of its two buttons.
    const float OkX = 360, OkY = 420;

    static string Run
    {
        get { return Environment.GetEnvironmentVariable("VORNA_SAMPLE_QUIT"); }
    }

    [Test]
    public IEnumerator EscapeThenOkEndsThePlayerWithTheSaveKept()
    {
        return SampleDrive.Flat(Quit());
    }

    static IEnumerator Quit()
    {
        if (Run != "1")
            yield break;
        yield return SampleDrive.StartUpNamed();
        SampleRoadTests.WriteSave(GameDataManager.Instance);
        yield return SampleDrive.ToHome();
        GameDataManager.Instance.currency1 = GoldAtQuit;
        VornaTestHooks.PostKey(KeyCode.Escape, true);
        yield return null;
        VornaTestHooks.PostKey(KeyCode.Escape, false);
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        for (int i = 0; queue.GetHead() == null || queue.GetHead().text != GameRoot.GetText(16, 50); i++)
        {
            Assert.IsTrue(i < 60, "Escape asked nothing");
            yield return null;
        }
        for (int i = 0; i < 10; i++)
            yield return null;
        Console.WriteLine("SampleQuit: OK pressed");
        yield return SampleDrive.Touch(OkX, OkY);
        for (int i = 0; i < 120; i++)
            yield return null;
        Assert.Fail("the game went on after the quit question's OK; up: " + SampleDrive.ActivePages());
    }

    [Test]
    public IEnumerator TheQuitKeptTheSave()
    {
        return SampleDrive.Flat(Saved());
    }

    static IEnumerator Saved()
    {
        if (Run != "saved")
            yield break;
        SampleDrive.Begin(true);
        SampleDrive.ApplySettings();
        yield return SampleDrive.StartUp();
        GameDataManager data = GameDataManager.Instance;
        Assert.IsTrue(data.Load(), "the save reads back");
        Assert.AreEqual("Tester", data.profileText, "the name is kept");
        Assert.AreEqual(GoldAtQuit, data.currency1, "the gold of the moment the game was quit");
    }
}
