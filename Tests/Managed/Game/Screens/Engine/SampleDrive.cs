using System;
using System.Collections;
using System.IO;
using VornaEngine;
using VornaTest;

// The test drive's steps through the game sample's pages at a fixed real-clock step of 1/30 s (a
// battle's a little longer): waits for a page, touches at design points, nested steps flattened
// for the runner.
internal static class SampleDrive
{
    internal const double Step = 1.0 / 30;

    // Keeps the runner across scene loads, steps the real clock by Step and, when asked, the
    // game clock at 30 frames a second.
    internal static void Begin(bool captureFrames)
    {
        Begin(Step);
        if (captureFrames)
            Time.captureFramerate = 30;
    }

    // A battle's timers (the HUD's 5 s opening on the real clock, the units' clips and the waves on
    // the game clock) last whole numbers of 1/30 s: on clocks stepped by exactly that, the frame one
    // ends on is left to the float rounding of where the clocks stood when the drive began, which
    // the player's start-up decides. A step a little longer ends each on one frame.
    internal const double BattleStep = 1.0 / 30 + 1.0 / 120000;

    // As Begin, both clocks stepping by BattleStep (the game clock follows the real clock), and the
    // physics once a frame: a unit's controller sees the others where the last physics step put
    // them, so at 0.02 s the frames' share of steps, set by the clocks' start, moves units that touch.
    internal static void BeginBattle()
    {
        Begin(BattleStep);
        Time.captureFramerate = 0;
        Time.fixedDeltaTime = (float)BattleStep;
    }

    static void Begin(double step)
    {
        VornaEngine.Object.DontDestroyOnLoad(GameObject.Find("Test Runner"));
        VornaTestHooks.SetRealClockStep(step);
        WatchLog();
    }

    // A warning, error or exception the game logs while the drive plays is a failure: it is written
    // out as a FAIL line, which every drive's run looks for.
    internal static void WatchLog()
    {
        Expected = null;
        Application.RegisterLogCallback(Logged);
    }

    // The starts of the warnings a step provokes on purpose (a server refusing or gone), while they
    // are awaited; null: none.
    internal static string[] Expected;

    static void Logged(string text, string stackTrace, LogType type)
    {
        if (type == LogType.Log)
            return;
        if (type == LogType.Warning && Expected != null && text != null && Array.Exists(Expected, e => text.StartsWith(e, StringComparison.Ordinal)))
            return;
        Console.WriteLine("FAIL: the game logged a line of kind " + type + ": " + text);
        Console.Out.Flush();
    }

    // Whether the run plays on with the save an earlier run of the same player left
    // (VORNA_SAMPLE_SAVE=kept: the drive copied that run's data folder), instead of writing the
    // player it starts from.
    internal static bool PlaysOn
    {
        get { return Environment.GetEnvironmentVariable("VORNA_SAMPLE_SAVE") == "kept"; }
    }

    // The start of a run of the chained play: the settings applied and the title passed; played on,
    // the save holds the player the earlier runs played (whose says which), else the road's player
    // is written.
    internal static IEnumerator StartPlayingOn(string whose)
    {
        BeginBattle();
        ApplySettings();
        yield return StartUp();
        GameDataManager data = GameDataManager.Instance;
        if (PlaysOn)
            Assert.AreEqual("Tester", data.profileText, whose);
        else
            SampleRoadTests.WriteSave(data);
    }

    // The settings file VORNA_SAMPLE_SETTINGS names, when it names one.
    internal static void ApplySettings()
    {
        string settings = Environment.GetEnvironmentVariable("VORNA_SAMPLE_SETTINGS");
        if (!string.IsNullOrEmpty(settings))
            GameAssets.ApplySettingsFile(settings);
    }

    // The start-up scene loaded, up to its sound choice; the splash is captured as splashShot
    // first when that names a picture.
    internal static IEnumerator StartUp(string splashShot = null)
    {
        Application.LoadLevel("Startup");
        if (splashShot != null)
        {
            yield return WaitFor(GUISplashStateHandler.PageName, 300);
            yield return Capture(splashShot);
        }
        yield return WaitFor(GUISoundChoiceStateHandler.PageName, 900);
    }

    // The start-up scene up to its sound choice for a player named "Tester" who is past the menu
    // lessons (not saved yet).
    internal static IEnumerator StartUpNamed()
    {
        Begin(true);
        ApplySettings();
        yield return StartUp();
        GameDataManager data = GameDataManager.Instance;
        data.profileText = "Tester";
        for (int i = 5; i <= 10; i++)
            data.progressFlags[i] = true;
    }

    // From the sound choice (Yes) through the title's start area to the home page.
    internal static IEnumerator ToHome()
    {
        yield return Touch(340, 440);
        yield return WaitFor(GUITitleStateHandler.PageName, 900);
        yield return Touch(300, 560);
        yield return WaitFor(GUIHomeStateHandler.ScreenName, 900);
    }

    // Where Application.CaptureScreenshot writes: the player's documents folder.
    internal static string DocumentsFolder()
    {
        string data = Environment.GetEnvironmentVariable("XDG_DATA_HOME");
        if (string.IsNullOrEmpty(data) || data[0] != '/')
            data = Environment.GetEnvironmentVariable("HOME") + "/.local/share";
        return Path.Combine(data, "vorna");
    }

    // The screen captured through Application.CaptureScreenshot as name (a file of the documents
    // folder), once the file is there, with what the GUI showed beside it (NAME.pages, Shown); the
    // GUI may not change while the capture is taken.
    internal static IEnumerator Capture(string name)
    {
        Directory.CreateDirectory(DocumentsFolder());
        string shot = Path.Combine(DocumentsFolder(), name);
        File.Delete(shot);
        string shown = Shown();
        Application.CaptureScreenshot(name);
        for (int frames = 0; !File.Exists(shot); frames++)
        {
            Assert.IsTrue(frames < 120, "the capture " + shot + " was not written");
            yield return null;
        }
        Assert.AreEqual(shown, Shown(), "what the GUI shows changed while " + name + " was captured");
        File.WriteAllText(Path.ChangeExtension(shot, ".pages"), shown);
    }

    // The GUI manager's active pages ("page NAME"), visible panels ("panel NAME"), the pages whose
    // panels are all shown ("shows NAME": a lesson over home leaves no page active) and the overlays
    // drawn ("overlay NAME": active while the GUI is modal), a line each.
    internal static string Shown()
    {
        GUIManager manager = GUIManager.GetInstance();
        System.Text.StringBuilder b = new System.Text.StringBuilder();
        if (manager != null && manager.pages != null)
            foreach (GUIPage page in manager.pages)
                if (page != null && page.active)
                    b.Append("page ").Append(page.name).Append('\n');
        if (manager != null && manager.panels != null)
            foreach (GUIPanel panel in manager.panels)
                if (panel != null && panel.visible)
                    b.Append("panel ").Append(panel.name).Append('\n');
        if (manager != null && manager.pages != null)
            foreach (GUIPage page in manager.pages)
                if (page != null && page.shownPanels != null && page.shownPanels.Length > 0 &&
                    Array.TrueForAll(page.shownPanels, name => { GUIPanel p = manager.FindPanel(name); return p != null && p.visible; }))
                    b.Append("shows ").Append(page.name).Append('\n');
        if (manager != null && manager.modal && manager.overlays != null)
            foreach (GUIOverlay overlay in manager.overlays)
                if (overlay != null && overlay.active)
                    b.Append("overlay ").Append(overlay.name).Append('\n');
        return b.ToString();
    }

    internal static bool PageUp(string name)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null || manager.pages == null)
            return false;
        foreach (GUIPage page in manager.pages)
            if (page != null && page.active && page.name == name)
                return true;
        return false;
    }

    internal static string ActivePages()
    {
        GUIManager manager = GUIManager.GetInstance();
        string up = "";
        if (manager != null && manager.pages != null)
            foreach (GUIPage page in manager.pages)
                if (page != null && page.active)
                    up += " " + page.name;
        return up;
    }

    // The overlays up, each as " +NAME".
    internal static string ActiveOverlays()
    {
        GUIManager manager = GUIManager.GetInstance();
        string overlays = "";
        if (manager != null && manager.overlays != null)
            foreach (GUIOverlay o in manager.overlays)
                if (o != null && o.active)
                    overlays += " +" + o.name;
        return overlays;
    }

    internal static IEnumerator WaitFor(string page, int frames)
    {
        for (int i = 0; !PageUp(page); i++)
        {
            Assert.IsTrue(i < frames, "the page " + page + " did not come; up: " + ActivePages());
            yield return null;
        }
        for (int i = 0; i < 3; i++)
            yield return null;
    }

    internal static IEnumerator Touch(float x, float y)
    {
        Vector3 p = GUIManager.GetInstance().scaleMatrix.MultiplyPointAffine(new Vector3(x, y, 0));
        VornaTestHooks.PostTouch(3, VornaTestHooks.Began, p.x, p.y);
        yield return null;
        yield return null;
        VornaTestHooks.PostTouch(3, VornaTestHooks.Ended, p.x, p.y);
        for (int i = 0; i < 4; i++)
            yield return null;
    }

    internal static IEnumerator Flat(IEnumerator steps)
    {
        while (steps.MoveNext())
        {
            IEnumerator inner = steps.Current as IEnumerator;
            if (inner != null)
            {
                IEnumerator flat = Flat(inner);
                while (flat.MoveNext())
                    yield return flat.Current;
            }
            else
                yield return steps.Current;
        }
    }
}
