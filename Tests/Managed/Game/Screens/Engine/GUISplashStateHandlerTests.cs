using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUISplashStateHandlerTests
{
    static GUIPanel SplashPanel(out GUIWidget picture, out GUIWidget progress)
    {
        picture = GUIManagerRig.Widget(GUISplashStateHandler.PictureWidgetName, GUIWidgetKind.Custom, 100, 100, 200, 100, 4);
        progress = GUIManagerRig.Widget(GUISplashStateHandler.ProgressWidgetName, GUIWidgetKind.Custom, 100, 500, 400, 20, 1);
        return GUIManagerRig.Panel(GUISplashStateHandler.PageName, 0, 0, 960, 640, picture, progress);
    }

    // At a fixed step of 1/30 s: picture 2 at entry, 3 after 1.5 s, ready after 3 s.
    [Test]
    public IEnumerator ThePicturesStepEveryOneAndAHalfSeconds()
    {
        GUIWidget picture, progress;
        using (GUIManagerRig rig = new GUIManagerRig(new[] { SplashPanel(out picture, out progress) }))
        {
            Time.captureFramerate = 30;
            try
            {
                GUISplashStateHandler splash = GUIStateHandler.GetOrAddHandler<GUISplashStateHandler>(rig.Holder);
                Assert.IsTrue(splash.panel != null && splash.progressWidget == progress);
                rig.Root.SetChild(splash, null);
                Assert.AreEqual(2, splash.pictureIndex, "the first steps run at entry");
                Assert.IsFalse(splash.IsReady());
                int frames = 0;
                while (splash.pictureIndex == 2 && frames < 200)
                {
                    yield return null;
                    ++frames;
                }
                Assert.AreEqual(3, splash.pictureIndex);
                Assert.IsTrue(frames >= 44 && frames <= 46, "picture 3 after " + frames + " frames");
                while (!splash.IsReady() && frames < 200)
                {
                    yield return null;
                    ++frames;
                }
                Assert.IsTrue(frames >= 89 && frames <= 91, "ready after " + frames + " frames");
                Assert.AreEqual(3, splash.pictureIndex);
                Assert.IsTrue(System.Math.Abs(splash.time - frames / 30f) < 0.05f, "time counts the frame steps: " + splash.time);
            }
            finally
            {
                Time.captureFramerate = 0;
            }
        }
    }

    [Test]
    public void TheBlinkFadesDuringTheFirstSixSeconds()
    {
        GUIWidget picture, progress;
        using (GUIManagerRig rig = new GUIManagerRig(new[] { SplashPanel(out picture, out progress) }))
        {
            GUISplashStateHandler splash = GUIStateHandler.GetOrAddHandler<GUISplashStateHandler>(rig.Holder);
            float[][] cases = { new[] { 0.5f, 1f }, new[] { 1.25f, 0.5f }, new[] { 1.5f, 0f }, new[] { 2.5f, 1f }, new[] { 6f, 0f }, new[] { 60f, 0f } };
            foreach (float[] c in cases)
            {
                splash.time = c[0];
                Assert.IsTrue(System.Math.Abs(splash.BlinkAlpha() - c[1]) < 1e-4f, "alpha at " + c[0] + ": " + splash.BlinkAlpha());
            }
            int[][] ratios = { new[] { 0, 5 }, new[] { 3, 5 }, new[] { 7, 5 }, new[] { -1, 5 }, new[] { 5, 5 } };
            float[] expected = { 0f, 0.6f, 1f, 0f, 1f };
            for (int i = 0; i < ratios.Length; ++i)
            {
                splash.SetProgress(ratios[i][0], ratios[i][1]);
                Assert.AreEqual(expected[i], splash.progress, ratios[i][0] + " of " + ratios[i][1]);
            }
            splash.SetProgressVisible(false);
            Assert.IsFalse(progress.visible);
        }
    }

    // Without the intro the screen is ready at once with picture 0 and the loader's background.
    [Test]
    public void WithoutTheIntroTheSplashIsReadyAtOnce()
    {
        GUIWidget picture, progress;
        using (GUIManagerRig rig = new GUIManagerRig(new[] { SplashPanel(out picture, out progress) }))
        {
            GameAssets.PlayIntroSequence = false;
            Texture2D background = GUIManagerRig.Picture(2, 2);
            GUISplashStateHandler.LoaderBackground = background;
            try
            {
                GUISplashStateHandler splash = GUIStateHandler.GetOrAddHandler<GUISplashStateHandler>(rig.Holder);
                splash.OnEnter(null);
                Assert.IsTrue(splash.IsReady());
                Assert.AreEqual(0, splash.pictureIndex);
                Assert.IsTrue(rig.Manager.background2 == background);
            }
            finally
            {
                GameAssets.PlayIntroSequence = true;
                GUISplashStateHandler.LoaderBackground = null;
            }
        }
    }

    // The splash draws its panel's custom widgets itself, for every picture index without a fault
    // (0 leaves the panel's group for the whole screen), and leaves other panels to the manager.
    [Test]
    public IEnumerator TheSplashDrawsOnlyItsOwnPanel()
    {
        GUIWidget picture, progress;
        GUIWidget other = GUIManagerRig.Widget("other", GUIWidgetKind.Custom, 0, 0, 10, 10);
        using (GUIManagerRig rig = new GUIManagerRig(new[] { SplashPanel(out picture, out progress), GUIManagerRig.Panel("Other", 0, 0, 10, 10, other) }))
        {
            GUISplashStateHandler splash = GUIStateHandler.GetOrAddHandler<GUISplashStateHandler>(rig.Holder);
            Assert.IsFalse(splash.OnDrawElement(rig.Manager.FindPanel("Other"), 0, other));
            rig.Manager.rootHandler = splash;
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                foreach (int index in new[] { 0, 1, 2, 3, 4 })
                {
                    splash.pictureIndex = index;
                    rig.Driver.Post(EventType.Repaint, 0, 0);
                    foreach (object step in rig.Run())
                        yield return step;
                }
                Assert.AreEqual(0, errors.Messages.Count);
            }
        }
    }
}
