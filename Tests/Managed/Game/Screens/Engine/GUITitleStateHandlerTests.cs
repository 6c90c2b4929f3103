using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUITitleStateHandlerTests
{
    static GUIPanel[] Panels()
    {
        return new[]
        {
            GUIManagerRig.Panel(GUITitleStateHandler.GroupName, 0, 0, 960, 640,
                GUIManagerRig.Widget(GUITitleStateHandler.PromptWidgetName, GUIWidgetKind.Custom, 380, 400, 200, 40, 1),
                GUIManagerRig.Widget(GUITitleStateHandler.StartWidgetName, GUIWidgetKind.Custom, 0, 480, 960, 160, 3)),
            GUIManagerRig.Panel(GUILoginStateHandler.LoginGroupName, 0, 0, 960, 640),
            GUIManagerRig.Panel(GUILoginStateHandler.NameGroupName, 0, 0, 960, 640),
        };
    }

    // A missing key reads as on: the title turns both on and starts the music.
    [Test]
    public IEnumerator WithoutStoredSettingsTheTitlePlaysMusic()
    {
        using (StartupScreensRig rig = new StartupScreensRig(Panels()))
        {
            yield return null;
            PlayerPrefs.DeleteKey(GUISoundSettings.MusicKey);
            PlayerPrefs.DeleteKey(GUISoundSettings.SoundKey);
            GameAssets.MusicEnabled = GameAssets.SoundEnabled = false;
            rig.Root.SetChild(rig.Title, null);
            Assert.IsTrue(GameAssets.MusicEnabled && GameAssets.SoundEnabled);
            Assert.IsTrue(rig.Music.isPlaying);
        }
    }

    // Offline without a name a click opens the login screen; with a name it loads the home scene.
    [Test]
    public IEnumerator AClickOpensTheLoginOrLoadsHome()
    {
        using (StartupScreensRig rig = new StartupScreensRig(Panels()))
        {
            yield return null;
            rig.Root.SetChild(rig.Title, null);
            Assert.IsTrue(rig.Click(GUITitleStateHandler.GroupName, GUITitleStateHandler.StartWidgetName));
            Assert.IsTrue(rig.Root.child == rig.Login);
            rig.Root.SetChild(rig.Title, null);
            rig.Data.Manager.profileText = "Tester";
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                Assert.IsTrue(rig.Click(GUITitleStateHandler.GroupName, GUITitleStateHandler.PromptWidgetName));
                yield return null;
                Assert.IsTrue(rig.Root.child == rig.Title);
                Assert.IsTrue(errors.Messages.Exists(m => m.Contains("'" + GUITitleStateHandler.HomeSceneName + "'")),
                              "the home scene asked for: " + string.Join("|", errors.Messages.ToArray()));
            }
        }
    }

    // Shown 0.8 s, hidden 0.2 s, again and again.
    [Test]
    public IEnumerator ThePromptBlinks()
    {
        using (StartupScreensRig rig = new StartupScreensRig(Panels()))
        {
            Time.captureFramerate = 20;
            try
            {
                yield return null;
                rig.Root.SetChild(rig.Title, null);
                string seen = "";
                for (int frame = 0; frame < 44; ++frame)
                {
                    yield return null;
                    seen += rig.Title.blinkVisible ? "1" : "0";
                }
                // Whole runs only: the first and last may be cut by the sampling window.
                string[] on = seen.Trim('1').Split(new[] { '0' }, System.StringSplitOptions.RemoveEmptyEntries);
                string[] off = seen.Trim('0').Split(new[] { '1' }, System.StringSplitOptions.RemoveEmptyEntries);
                Assert.IsTrue(on.Length >= 1 && off.Length >= 1, seen);
                foreach (string run in on)
                    Assert.IsTrue(run.Length >= 15 && run.Length <= 17, "shown " + run.Length + " frames: " + seen);
                foreach (string run in off)
                    Assert.IsTrue(run.Length >= 3 && run.Length <= 5, "hidden " + run.Length + " frames: " + seen);
            }
            finally
            {
                Time.captureFramerate = 0;
            }
        }
    }

    [Test]
    public void AnEmptyKeyDismissesTheTitlePopup()
    {
        using (StartupScreensRig rig = new StartupScreensRig(Panels()))
        {
            rig.Queue.Push(GUIPopup.NewRequest(null, GUITitleStateHandler.GroupName, "t", 1, 1, 0, 1f, -1));
            rig.Title.OpenWithKey("");
            Assert.IsFalse(rig.Queue.HasPending());
            rig.Root.SetChild(rig.Title, null);
            rig.Title.OpenWithKey("Page");
            Assert.IsTrue(rig.Root.child == rig.Login);
        }
    }
}
