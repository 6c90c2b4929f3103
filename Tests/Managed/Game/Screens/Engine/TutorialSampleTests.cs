using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's tutorial scene, loaded into the running level and played by the real clock
// with its own clips and texts; taps, keys and dialog buttons are scripted. The real clock and the
// game time step by a thirtieth of a second a frame, so a slow frame of a busy machine moves
// neither on further than a quick one.
[TestFixture]
public class TutorialSampleTests
{
    const int TutorialLevel = 9;
    const int FramesPerSecond = 30;
    static readonly string[] SceneObjects = { "Tutorial", "Tutorial Camera", "Hint Image", "Hint Text", "Dialog", "Tutorial Actor" };

    static IEnumerable Until(Func<bool> done, float seconds, string what)
    {
        float start = Time.realtimeSinceStartup;
        int frames = 0;
        while (!done())
        {
            if (Time.realtimeSinceStartup - start > seconds)
                throw new TimeoutException(what + ": not within " + seconds + " s of the real clock (" + frames + " frames)");
            frames++;
            yield return null;
        }
    }

    // The text as placed, its line breaks as spaces.
    static string Shown(GUIText label)
    {
        return label.text.Replace("\n", " ");
    }

    [Test]
    public IEnumerator TheSampleTutorialRunsItsStepsAndDialogs()
    {
        if (Environment.GetEnvironmentVariable("VORNA_SAMPLE_TUTORIAL_RUN") != "1")
            yield break;
        int taps = 0, escapes = 0, told = 0;
        GuiButton tapped = null;
        List<string> loads = new List<string>();
        Func<bool> savedTap = TutorialSceneBase.TapWentDown, savedEscape = TutorialSceneBase.EscapeWentDown;
        Func<GuiButton, bool> savedButton = TutorialSceneBase.ButtonTapped;
        TutorialSceneBase.TapWentDown = () => taps > 0 && taps-- > 0;
        TutorialSceneBase.EscapeWentDown = () => escapes > 0 && escapes-- > 0;
        TutorialSceneBase.ButtonTapped = b => b != null && b == tapped && (tapped = null) == null;
        SceneRoute.LoadLevelHook = scene => loads.Add(scene + " at " + Time.timeScale.ToString(System.Globalization.CultureInfo.InvariantCulture));
        Action onFinished = () => ++told;
        TutorialSceneBase.Finished += onFinished;
        GameMediator mediator = new GameObject("Mediator").AddComponent<GameMediator>();
        VornaTestHooks.SetRealClockStep(1.0 / FramesPerSecond);
        Time.captureFramerate = FramesPerSecond;
        try
        {
            Application.LoadLevelAdditive(TutorialLevel);
            TutorialScene scene = null;
            foreach (object f in Until(() => (scene = VornaEngine.Object.FindObjectOfType(typeof(TutorialScene)) as TutorialScene) != null, 5f, "the scene"))
                yield return f;
            float entered = scene.stepStartTime;
            scene.ShowDialog("open", true, false, null, null);
            foreach (object f in Until(() => scene.step == 1, 5f, "step 1"))
                yield return f;
            float waited = Time.realtimeSinceStartup - entered;
            Assert.IsTrue(waited >= 1.0f && waited < 1.6f, "step 1 after " + waited + " s with a dialog open");
            Assert.AreEqual(GameRoot.GetText(17, 1), Shown(scene.hintText));
            Assert.IsTrue(scene.hintImageHolder.gameObject.active && scene.hintImage.texture != null);

            scene.HideDialog();
            taps = 1;
            foreach (object f in Until(() => scene.step == 2, 2f, "step 2"))
                yield return f;
            Assert.IsFalse(scene.hintTextHolder.gameObject.active);
            taps = 1;
            foreach (object f in Until(() => Time.timeScale == 5f || scene.step != 2, 2f, "the tap in step 2"))
                yield return f;
            Assert.AreEqual(5f, Time.timeScale);
            float demo = Time.realtimeSinceStartup;
            foreach (object f in Until(() => scene.step == 3, 5f, "the demonstration's last event"))
                yield return f;
            float took = Time.realtimeSinceStartup - demo;
            Assert.IsTrue(took < 1.5f, "five times faster: " + took + " s for a 2 s clip");
            Assert.AreEqual(1f, Time.timeScale, "leaving step 2");
            Assert.AreEqual(GameRoot.GetText(17, 2), Shown(scene.hintText));

            taps = 1;
            foreach (object f in Until(() => scene.step == 4, 2f, "step 4"))
                yield return f;
            taps = 1;
            foreach (object f in Until(() => scene.step == 5, 2f, "step 5"))
                yield return f;
            Assert.AreEqual(GameRoot.GetText(16, 11), Shown(scene.dialogText));
            Assert.IsTrue(scene.dialogRoot.gameObject.active);
            Assert.IsFalse(scene.yesButton.gameObject.active || scene.noButton.gameObject.active, "no buttons");
            Assert.AreEqual(1, told);
            TutorialSceneBase.Finished -= onFinished;
            TutorialSceneBase.Finished += onFinished;
            scene.FinishTutorial();
            Assert.AreEqual(2, told, "a handler added after the first finish is told by the next");
            scene.FinishTutorial();
            Assert.AreEqual(2, told, "and then dropped");

            scene.HideDialog();
            escapes = 1;
            yield return null;
            yield return null;
            Assert.AreEqual(GameRoot.GetText(16, 50), Shown(scene.dialogText));
            Assert.AreEqual(0f, Time.timeScale);
            escapes = 1;
            yield return null;
            yield return null;
            Assert.IsFalse(scene.dialogShown);
            Assert.AreEqual(1f, Time.timeScale);

            MediatorNotices.State(mediator, 0);
            Assert.AreEqual(GameRoot.GetText(16, 5), Shown(scene.dialogText));
            scene.yesButton.gameObject.SetActiveRecursively(true);
            tapped = scene.yesButton;
            yield return null;
            yield return null;
            Assert.AreEqual("Home at 1", string.Join("|", loads.ToArray()));
        }
        finally
        {
            TutorialSceneBase.Finished -= onFinished;
            TutorialSceneBase.TapWentDown = savedTap;
            TutorialSceneBase.EscapeWentDown = savedEscape;
            TutorialSceneBase.ButtonTapped = savedButton;
            SceneRoute.LoadLevelHook = null;
            Time.timeScale = 1f;
            Time.captureFramerate = 0;
            VornaTestHooks.SetRealClockStep(0);
            foreach (string name in SceneObjects)
            {
                GameObject found = GameObject.Find(name);
                if (found != null)
                    VornaEngine.Object.DestroyImmediate(found);
            }
            VornaEngine.Object.DestroyImmediate(mediator.gameObject);
        }
    }
}
