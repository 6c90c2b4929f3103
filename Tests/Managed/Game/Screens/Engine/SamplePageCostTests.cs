using System;
using System.Collections;
using System.Globalization;
using VornaEngine;
using VornaTest;

// What each of the game sample's pages costs a frame, for the page benchmark
// (Benchmarks/PageDraw, VORNA_SAMPLE_PAGE_COST=1): first frames of a camera that only clears
// the screen, then the title, home, the item mall, the inventory, the team page, the first stage's
// battle, the same battle paused under the pause menu and, the party fallen, under the continue
// panel, reached as the road and a player reach them. Each page prints Blocks lines
// "PageCost: PAGE FRAMES CPU_MS GUI_PIXELS SCREEN_PIXELS": the process's CPU time over FRAMES
// frames and the pixels the GUI and overlays covered in them.
[TestFixture]
public class SamplePageCostTests
{
    const int Blocks = 5;
    const int FramesPerBlock = 60;
    const int SettleFrames = 15;

    static bool Run
    {
        get { return Environment.GetEnvironmentVariable("VORNA_SAMPLE_PAGE_COST") == "1"; }
    }

    static IEnumerator Measure(string page)
    {
        for (int i = 0; i < SettleFrames; i++)
            yield return null;
        System.Diagnostics.Process process = System.Diagnostics.Process.GetCurrentProcess();
        for (int block = 0; block < Blocks; block++)
        {
            process.Refresh();
            TimeSpan cpu = process.TotalProcessorTime;
            double pixels = VornaTestHooks.GUIPixelsDrawn();
            for (int i = 0; i < FramesPerBlock; i++)
                yield return null;
            process.Refresh();
            double ms = (process.TotalProcessorTime - cpu).TotalMilliseconds;
            Debug.Log(string.Format(CultureInfo.InvariantCulture, "PageCost: {0} {1} {2:0.000} {3:0} {4}", page, FramesPerBlock, ms,
                                    VornaTestHooks.GUIPixelsDrawn() - pixels, Screen.width * Screen.height));
        }
    }

    static IEnumerator OpenScreen<T>(string page) where T : GUIStateHandler
    {
        T screen = GameObject.Find("GUI").GetComponent<T>();
        Assert.IsNotNull(screen, "the menu scene's " + typeof(T).Name);
        GUIMenuRootStateHandler.GetInstance().SetChild(screen, null);
        yield return SampleDrive.WaitFor(page, 300);
    }

    [Test]
    public IEnumerator EachPageIsMeasuredOnItsOwn()
    {
        return SampleDrive.Flat(Pages());
    }

    static IEnumerator Pages()
    {
        if (!Run)
            yield break;
        SampleDrive.Begin(true);
        SampleDrive.ApplySettings();

        GameObject clearing = new GameObject("Clearing Camera");
        Camera camera = clearing.AddComponent<Camera>();
        camera.clearFlags = CameraClearFlags.SolidColor;
        camera.backgroundColor = Color.black;
        camera.cullingMask = 0;
        yield return Measure("clear");
        VornaEngine.Object.Destroy(clearing);

        yield return SampleDrive.StartUp();
        SampleRoadTests.WriteSave(GameDataManager.Instance);
        yield return SampleDrive.Touch(340, 440);
        yield return SampleDrive.WaitFor(GUITitleStateHandler.PageName, 900);
        yield return Measure("title");
        yield return SampleDrive.Touch(300, 560);
        yield return SampleDrive.WaitFor(GUIHomeStateHandler.ScreenName, 900);
        yield return Measure("home");
        yield return OpenScreen<GUIShangChengStateHandler>(GUIShangChengStateHandler.PageName);
        yield return Measure("itemmall");
        yield return OpenScreen<GUIInventoryStateHandler>(GUIInventoryStateHandler.PageName);
        yield return Measure("inventory");
        yield return OpenScreen<GUIHomeStateHandler>(GUIHomeStateHandler.ScreenName);
        // Home's Team, then the menu bar's Home.
        yield return SampleDrive.Touch(400, 180);
        for (int i = 0; SampleDrive.PageUp(GUIHomeStateHandler.ScreenName) && !GUIManager.GetInstance().modal; i++)
        {
            Assert.IsTrue(i < 120, "home's Team opened nothing");
            yield return null;
        }
        yield return Measure("team");
        yield return SampleDrive.Touch(32, 604);
        yield return SampleDrive.WaitFor(GUIHomeStateHandler.ScreenName, 900);
        for (int i = 0; GUIManager.GetInstance().modal; i++)
        {
            Assert.IsTrue(i < 120, "the team page did not close");
            yield return null;
        }

        // Into the first stage as the road goes: home's stage map, chapter 1, Start.
        yield return SampleDrive.Touch(160, 180);
        yield return SampleDrive.WaitFor(GUIChapterStateHandler.ScreenName, 900);
        yield return SampleDrive.Touch(400, 220);
        yield return SampleDrive.WaitFor(GUIStageSelectStateHandler.ScreenName, 900);
        yield return SampleDrive.Touch(820, 504);
        GameHUD hud = null;
        for (int i = 0; (hud = GameHUD.Find()) == null || hud.state != 2 || hud.partyUnits == null || hud.partyUnits.Count != 3; i++)
        {
            Assert.IsTrue(i < 1800, "the battle with three units did not come");
            yield return null;
        }
        yield return Measure("battle");

        yield return SampleBattleTests.Tap(hud.pauseButton);
        Assert.AreEqual(3, hud.state, "paused");
        yield return Measure("pause");
        yield return SampleBattleTests.Tap(hud.resumeButton);
        Assert.AreEqual(2, hud.state, "resumed");

        // The party falls with gems enough for a continue.
        GameDataManager.Instance.currency2 = 25;
        foreach (Unit u in hud.partyUnits)
            u.character.ApplyDamage(null, 1000000);
        for (int i = 0; hud.state != 3 || !hud.continuePanel.active; i++)
        {
            Assert.IsTrue(i < 900, "the continue panel did not come");
            yield return null;
        }
        yield return Measure("continue");
    }
}
