using System;
using System.Collections;
using System.IO;
using VornaEngine;
using VornaTest;

// The game sample played from its start-up scene by the test drive, at a fixed real-clock step of
// 1/30 s: screen B (the sound choice) comes after the splash and the data scenes and is captured
// to the picture VORNA_SAMPLE_DRIVE names. A run of its own, with --test-hooks.
[TestFixture]
public class SampleDriveTests
{
    const double Step = 1.0 / 30;

    static string DocumentsFolder()
    {
        string data = Environment.GetEnvironmentVariable("XDG_DATA_HOME");
        if (string.IsNullOrEmpty(data) || data[0] != '/')
            data = Environment.GetEnvironmentVariable("HOME") + "/.local/share";
        return Path.Combine(data, "vorna");
    }

    static bool PageUp(string name)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null)
            return false;
        foreach (GUIPage page in manager.pages)
        {
            if (page != null && page.active && page.name == name)
                return true;
        }
        return false;
    }

    [Test]
    public IEnumerator TheStartUpReachesScreenBAfterTheSplashAndCapturesIt()
    {
        string target = Environment.GetEnvironmentVariable("VORNA_SAMPLE_DRIVE");
        if (string.IsNullOrEmpty(target))
            yield break;
        VornaEngine.Object.DontDestroyOnLoad(GameObject.Find("Test Runner"));
        VornaTestHooks.SetRealClockStep(Step);
        Time.captureFramerate = 30;
        Application.LoadLevel("Startup");
        int frames = 0;
        bool splashSeen = false;
        for (; !PageUp(GUISoundChoiceStateHandler.PageName); frames++)
        {
            Assert.IsTrue(frames < 900, "screen B did not come within 30 s of game time");
            splashSeen |= PageUp(GUISplashStateHandler.PageName);
            yield return null;
        }
        Assert.IsTrue(splashSeen, "the splash came first");
        Assert.IsTrue(frames * Step >= 3.0, "the splash holds 3 s: screen B after " + frames + " frames");
        Assert.IsFalse(GUIStartupRootStateHandler.GetInstance().IsLoadingDataScenes());
        for (int i = 0; i < 3; i++)
            yield return null;
        Directory.CreateDirectory(DocumentsFolder());
        string name = "sample-drive-" + System.Diagnostics.Process.GetCurrentProcess().Id + ".png";
        string shot = Path.Combine(DocumentsFolder(), name);
        File.Delete(shot);
        Application.CaptureScreenshot(name);
        for (frames = 0; frames < 120 && !File.Exists(shot); frames++)
            yield return null;
        Assert.IsTrue(File.Exists(shot), shot);
        File.Copy(shot, target, true);
        File.Delete(shot);
    }
}
