using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The test drive: the player's test hooks as a test script uses them. The runs with hooks set
// VORNA_TEST_HOOKS_RUN=1 and start the player with --test-hooks at 960 x 640 or at the size
// VORNA_TEST_SIZE names.
[TestFixture]
public class TestDriveTests
{
    static bool HooksRun
    {
        get { return Environment.GetEnvironmentVariable("VORNA_TEST_HOOKS_RUN") == "1"; }
    }

    [Test]
    public void WithoutTheOptionEveryCallFailsClearly()
    {
        if (HooksRun)
            return;
        Action[] calls =
        {
            () => VornaTestHooks.PostTouch(1, VornaTestHooks.Began, 10, 10),
            () => VornaTestHooks.SetRealClockStep(1.0 / 30),
            () => VornaTestHooks.PostText("abc"),
            () => VornaTestHooks.PostKey(KeyCode.Escape, true),
            () => VornaTestHooks.PostMouse(10, 10),
        };
        foreach (Action call in calls)
        {
            try
            {
                call();
                Assert.Fail("the call went through");
            }
            catch (InvalidOperationException e)
            {
                Assert.AreEqual(VornaTestHooks.MissingOptionMessage, e.Message);
            }
        }
    }

    // A touch at a button's centre, given through the GUI matrix, clicks it once.
    [Test]
    public IEnumerator ATouchAtAButtonsCentreClicksItOnce()
    {
        if (!HooksRun)
            yield break;
        GUIWidget button = GUIManagerRig.Widget("b", GUIWidgetKind.Button, 100, 100, 80, 40);
        GUIWidget other = GUIManagerRig.Widget("other", GUIWidgetKind.Button, 300, 100, 80, 40);
        using (GUIManagerRig rig = new GUIManagerRig(new[] { GUIManagerRig.Panel("root", 0, 0, 960, 640, button, other) }))
        {
            yield return null;
            yield return null;
            string size = Environment.GetEnvironmentVariable("VORNA_TEST_SIZE") ?? "960x640";
            Assert.AreEqual(size, Screen.width + "x" + Screen.height);
            Assert.AreEqual(Screen.width, rig.Manager.lastScreenWidth);
            Assert.IsTrue(rig.Manager.scaleMatrix == GUIManager.FitMatrix(Screen.width, Screen.height, 960, 640), "the start-up matrix");
            Vector3 centre = rig.Manager.scaleMatrix.MultiplyPointAffine(new Vector3(140, 120, 0));
            VornaTestHooks.PostTouch(7, VornaTestHooks.Began, centre.x, centre.y);
            yield return null;
            yield return null;
            VornaTestHooks.PostTouch(7, VornaTestHooks.Ended, centre.x, centre.y);
            for (int i = 0; i < 5; ++i)
                yield return null;
            Assert.AreEqual(new[] { "clicked root 0 b" }, rig.Root.Calls.ToArray());
        }
    }

    [Test]
    public IEnumerator TheRealClockStepsOncePerFrame()
    {
        if (!HooksRun)
            yield break;
        try
        {
            VornaTestHooks.SetRealClockStep(-1);
            Assert.Fail("a negative step");
        }
        catch (ArgumentOutOfRangeException)
        {
        }
        VornaTestHooks.SetRealClockStep(0.25);
        Time.captureFramerate = 4;
        yield return null;
        float real = Time.realtimeSinceStartup, game = Time.time;
        for (int i = 0; i < 8; ++i)
            yield return null;
        Assert.IsTrue(Math.Abs(Time.realtimeSinceStartup - real - 2.0f) < 1e-4f, "eight steps: " + (Time.realtimeSinceStartup - real));
        Assert.IsTrue(Math.Abs(Time.time - game - 2.0f) < 1e-4f, "the game time keeps pace: " + (Time.time - game));
        VornaTestHooks.SetRealClockStep(0);
        real = Time.realtimeSinceStartup;
        yield return null;
        yield return null;
        Assert.AreEqual(real, Time.realtimeSinceStartup, "a still clock");
        Time.captureFramerate = 0;
    }

    [Test]
    public IEnumerator TextGoesToTheOpenKeyboard()
    {
        if (!HooksRun)
            yield break;
        TouchScreenKeyboard keyboard = TouchScreenKeyboard.Open("x");
        yield return null;
        VornaTestHooks.PostText("yz");
        for (int i = 0; i < 3; ++i)
            yield return null;
        Assert.AreEqual("xyz", keyboard.text);
        keyboard.active = false;
    }

    // Escape on the menu scene asks whether to quit and does nothing else that frame: the game
    // data's refill waits for the next one.
    [Test]
    public IEnumerator EscapeOnTheMenuAsksToQuitAndSkipsTheFrame()
    {
        if (!HooksRun)
            yield break;
        PlayerRig player = new PlayerRig();
        try
        {
            GameDataManager data = player.Start();
            using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0]))
            {
                rig.Holder.active = false;
                GUIMenuRootStateHandler root = rig.Holder.AddComponent<GUIMenuRootStateHandler>();
                rig.Manager.rootHandler = root;
                rig.Holder.active = true;
                yield return null;
                yield return null;
                GUIPopupQueue queue = root.popupQueue;
                Assert.IsTrue(queue != null && (queue.queue == null || queue.queue.Count == 0));
                VornaTestHooks.PostKey(KeyCode.Escape, true);
                bool asked = false;
                for (int frame = 0; frame < 6 && !asked; frame++)
                {
                    data.pointsA = data.GetPointsACap() - 2;
                    data.pointsAStamp = player.Now.AddMinutes(-30);
                    yield return null;
                    asked = queue.queue != null && queue.queue.Count > 0;
                    if (!asked)
                        Assert.AreEqual(data.GetPointsACap(), data.pointsA, "a frame without the key refills");
                }
                VornaTestHooks.PostKey(KeyCode.Escape, false);
                Assert.IsTrue(asked, "the quit question came");
                Assert.AreEqual(GameTexts.QuitPopupTag, queue.queue[0].tag);
                Assert.AreEqual(data.GetPointsACap() - 2, data.pointsA, "nothing else in the frame of the key");
                yield return null;
                Assert.AreEqual(data.GetPointsACap(), data.pointsA, "the next frame refills");
                Assert.AreEqual(1, queue.queue.Count, "asked once");
            }
        }
        finally
        {
            player.Dispose();
            GUIMenuRootStateHandler.SetStartScreen(null);
        }
    }

    // The text record gives each text's size on the screen: its font's size, scaled as the GUI
    // matrix scales what it draws.
    [Test]
    public IEnumerator TheTextRecordGivesEachTextsSizeOnTheScreen()
    {
        if (!HooksRun)
            yield break;
        GameObject holder = new GameObject("Text Size Probe");
        GUIPassProbe probe = holder.AddComponent<GUIPassProbe>();
        string record = null;
        probe.Add(() =>
        {
            VornaTestHooks.RecordTexts(true);
            GUI.Label(new Rect(10, 10, 300, 60), "as it is");
            Matrix4x4 saved = GUI.matrix;
            GUI.matrix = saved * Matrix4x4.Scale(new Vector3(0.5f, 0.5f, 1));
            GUI.Label(new Rect(10, 100, 300, 60), "halved");
            GUI.matrix = saved;
            record = VornaTestHooks.TakeDrawnTexts();
            VornaTestHooks.RecordTexts(false);
        });
        for (int frames = 0; frames < 30 && !probe.Idle; ++frames)
            yield return null;
        VornaEngine.Object.Destroy(holder);
        Assert.IsNotNull(record, "the probe drew");
        List<PageWidgets.Text> texts = PageWidgets.Parse(record);
        PageWidgets.Text whole = texts.Find(t => t.text == "as it is"), halved = texts.Find(t => t.text == "halved");
        Assert.AreEqual("as it is", whole.text, record);
        Assert.AreEqual("halved", halved.text, record);
        Assert.IsTrue(whole.size > 4, "the font's size: " + record);
        Assert.IsTrue(Math.Abs(whole.size / 2 - halved.size) < 0.01f, "halved by the matrix: " + record);
    }
}
