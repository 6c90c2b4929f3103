using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// A button on a 960 x 640 screen driven through the test drive's touches: its area is
// (100, 100, 200, 100) from the top-left corner. The run starts the player with --test-hooks.
[TestFixture]
public class GuiButtonTouchTests
{
    static bool HooksRun
    {
        get { return Environment.GetEnvironmentVariable("VORNA_TEST_HOOKS_RUN") == "1"; }
    }

    GuiButton button;
    ButtonWatcher watcher;

    void Make()
    {
        GameObject go = new GameObject("Touch Button");
        go.AddComponent<GUITexture>();
        button = go.AddComponent<GuiButton>();
        button.hitRect = new Rect(100, 100, 200, 100);
        watcher = go.AddComponent<ButtonWatcher>();
        watcher.Watch(button);
    }

    void Finish()
    {
        VornaTestHooks.SetRealClockStep(0);
        if (button != null)
            VornaEngine.Object.Destroy(button.gameObject);
    }

    static IEnumerator Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            yield return null;
    }

    // Press at the area's centre, hold for some frames at a fixed real-clock step, lift.
    IEnumerator Press(int finger, float step, int heldFrames, float liftX, float liftY)
    {
        VornaTestHooks.SetRealClockStep(step);
        VornaTestHooks.PostTouch(finger, VornaTestHooks.Began, 200, 150);
        for (int i = 0; i < heldFrames; ++i)
            yield return null;
        if (liftX != 200 || liftY != 150)
        {
            VornaTestHooks.PostTouch(finger, VornaTestHooks.Moved, liftX, liftY);
            yield return null;
            yield return null;
        }
        VornaTestHooks.PostTouch(finger, VornaTestHooks.Ended, liftX, liftY);
        yield return null;
        yield return null;
        yield return null;
    }

    [Test]
    public IEnumerator AShortPressInsideIsOneTapWithAnEventOnEachEdge()
    {
        if (!HooksRun)
            yield break;
        Make();
        yield return null;
        IEnumerator press = Press(4, 0.1f, 3, 200, 150);
        while (press.MoveNext())
            yield return press.Current;
        Assert.AreEqual(new[] { "pressed by a finger", "tap" }, watcher.events.ToArray());
        Assert.AreEqual(new[] { "pressed by a finger", "tap" }, watcher.edges.ToArray());
        Assert.IsTrue(button.IsToggled(), "a press flips the toggle");
        Finish();
    }

    [Test]
    public IEnumerator ALongHoldIsATapOnlyWhenItLastedFourUpdatesOrFewer()
    {
        if (!HooksRun)
            yield break;
        Make();
        yield return null;
        // Two seconds over twenty updates.
        IEnumerator press = Press(5, 0.1f, 20, 200, 150);
        while (press.MoveNext())
            yield return press.Current;
        Assert.AreEqual(new[] { "pressed by a finger", "released" }, watcher.events.ToArray());
        // Two seconds over two updates: a very low frame rate.
        watcher.events.Clear();
        press = Press(6, 1.0f, 2, 200, 150);
        while (press.MoveNext())
            yield return press.Current;
        Assert.AreEqual(new[] { "pressed by a finger", "tap" }, watcher.events.ToArray());
        Assert.IsFalse(button.IsToggled(), "flipped twice");
        Finish();
    }

    [Test]
    public IEnumerator AFingerSlidingOutKeepsTheButtonAndLiftingOutsideIsNoTap()
    {
        if (!HooksRun)
            yield break;
        Make();
        yield return null;
        VornaTestHooks.SetRealClockStep(0.05f);
        VornaTestHooks.PostTouch(2, VornaTestHooks.Began, 200, 150);
        yield return null;
        yield return null;
        VornaTestHooks.PostTouch(2, VornaTestHooks.Moved, 600, 500);
        yield return null;
        yield return null;
        Assert.IsTrue(button.IsDown(), "still held outside");
        VornaTestHooks.PostTouch(2, VornaTestHooks.Ended, 600, 500);
        yield return null;
        yield return null;
        Assert.AreEqual(new[] { "pressed by a finger", "released" }, watcher.edges.ToArray());
        Assert.IsFalse(button.releasedInside);
        Finish();
    }

    [Test]
    public IEnumerator OfTwoFingersBeginningTogetherTheFirstHoldsAndTheOtherNeverTakesIt()
    {
        if (!HooksRun)
            yield break;
        Make();
        yield return null;
        VornaTestHooks.SetRealClockStep(0.05f);
        VornaTestHooks.PostTouch(8, VornaTestHooks.Began, 150, 120);
        VornaTestHooks.PostTouch(9, VornaTestHooks.Began, 250, 180);
        yield return null;
        yield return null;
        Assert.AreEqual(2, Input.touchCount);
        // The touch list's first entry holds the button, whichever posted finger it is.
        Touch head = Input.GetTouch(0);
        Assert.AreEqual(head.fingerId, button.touchId);
        bool eightFirst = head.position.x == 150;
        int first = eightFirst ? 8 : 9, other = eightFirst ? 9 : 8;
        float fx = eightFirst ? 150 : 250, fy = eightFirst ? 120 : 180;
        VornaTestHooks.PostTouch(first, VornaTestHooks.Ended, fx, fy);
        yield return null;
        yield return null;
        VornaTestHooks.PostTouch(other, VornaTestHooks.Moved, 260, 170);
        yield return null;
        yield return null;
        Assert.AreEqual(GuiButton.NoHolder, button.touchId);
        Assert.AreEqual(new[] { "pressed by a finger", "tap" }, watcher.edges.ToArray());
        VornaTestHooks.PostTouch(other, VornaTestHooks.Ended, 260, 170);
        yield return null;
        yield return null;
        Assert.AreEqual(2, watcher.edges.Count);
        Finish();
    }

    [Test]
    public IEnumerator ATouchBeginningOutsideNeverPresses()
    {
        if (!HooksRun)
            yield break;
        Make();
        yield return null;
        VornaTestHooks.PostTouch(3, VornaTestHooks.Began, 90, 150);
        yield return null;
        yield return null;
        VornaTestHooks.PostTouch(3, VornaTestHooks.Moved, 200, 150);
        yield return null;
        yield return null;
        VornaTestHooks.PostTouch(3, VornaTestHooks.Ended, 200, 150);
        yield return null;
        yield return null;
        Assert.AreEqual(0, watcher.edges.Count);
        Finish();
    }

    [Test]
    public IEnumerator LockingAHeldButtonReleasesItWithoutAnEvent()
    {
        if (!HooksRun)
            yield break;
        Make();
        yield return null;
        VornaTestHooks.SetRealClockStep(0.05f);
        VornaTestHooks.PostTouch(1, VornaTestHooks.Began, 200, 150);
        yield return null;
        yield return null;
        Assert.IsTrue(button.IsDown());
        button.SetInputEnabled(false);
        yield return null;
        yield return null;
        Assert.IsFalse(button.IsDown());
        Assert.AreEqual(new[] { "pressed by a finger" }, watcher.events.ToArray());
        Assert.AreEqual(new[] { "pressed by a finger", "released" }, watcher.edges.ToArray());
        VornaTestHooks.PostTouch(1, VornaTestHooks.Ended, 200, 150);
        yield return null;
        yield return null;
        Assert.AreEqual(2, watcher.edges.Count);
        button.SetInputEnabled(true);
        Finish();
    }

    // The engine's mouse follows the touches: a held finger takes the button and the mouse beside
    // it never does.
    [Test]
    public IEnumerator WhileATouchIsPresentTheMouseIsNotTaken()
    {
        if (!HooksRun)
            yield break;
        Make();
        yield return null;
        VornaTestHooks.PostTouch(6, VornaTestHooks.Began, 200, 150);
        yield return null;
        yield return null;
        Assert.IsTrue(Input.GetMouseButton(0), "the mouse follows the finger");
        Assert.IsTrue(button.touchId >= 0, "held by the finger: " + button.touchId);
        VornaTestHooks.PostTouch(6, VornaTestHooks.Ended, 200, 150);
        for (int i = 0; i < 4; ++i)
            yield return null;
        Assert.AreEqual(GuiButton.NoHolder, button.touchId);
        Assert.AreEqual(2, watcher.edges.Count);
        Finish();
    }

    // The mouse alone, as a desktop player has it: the pointer moved without a touch, its button
    // pressed and released as a key.
    static IEnumerator Mouse(float x, float y, bool? down)
    {
        VornaTestHooks.PostMouse(x, y);
        yield return null;
        if (down.HasValue)
        {
            VornaTestHooks.PostKey(KeyCode.Mouse0, down.Value);
            yield return null;
            yield return null;
        }
    }

    [Test]
    public IEnumerator TheMouseAloneTapsHoldsWhereverItMovesAndNeverTakesAPressBegunOutside()
    {
        if (!HooksRun)
            yield break;
        Make();
        yield return null;
        try
        {
            VornaTestHooks.SetRealClockStep(0.1f);
            IEnumerator step = Mouse(200, 150, true);
            while (step.MoveNext())
                yield return step.Current;
            Assert.AreEqual(0, Input.touchCount);
            Assert.AreEqual(GuiButton.MouseHolder, button.touchId, "held by the mouse");
            step = Mouse(200, 150, false);
            while (step.MoveNext())
                yield return step.Current;
            Assert.AreEqual(new[] { "pressed by -2", "tap" }, watcher.events.ToArray(), "a 0.3 s click is one tap");
            Assert.AreEqual(new[] { "pressed by -2", "tap" }, watcher.edges.ToArray());

            watcher.events.Clear();
            step = Mouse(600, 500, true);
            while (step.MoveNext())
                yield return step.Current;
            step = Mouse(200, 150, null);
            while (step.MoveNext())
                yield return step.Current;
            Assert.IsFalse(button.IsDown(), "a press begun outside, moved in");
            step = Mouse(200, 150, false);
            while (step.MoveNext())
                yield return step.Current;
            Assert.AreEqual(0, watcher.events.Count);

            step = Mouse(200, 150, true);
            while (step.MoveNext())
                yield return step.Current;
            step = Mouse(600, 500, null);
            while (step.MoveNext())
                yield return step.Current;
            Assert.AreEqual(GuiButton.MouseHolder, button.touchId, "the mouse keeps the button outside");
            step = Mouse(600, 500, false);
            while (step.MoveNext())
                yield return step.Current;
            Assert.AreEqual(new[] { "pressed by -2", "released" }, watcher.events.ToArray(), "let go outside: no tap");
            Assert.IsFalse(button.releasedInside);
            try
            {
                VornaTestHooks.PostMouse(float.NaN, 0);
                Assert.Fail("a pointer nowhere went through");
            }
            catch (ArgumentOutOfRangeException)
            {
            }
        }
        finally
        {
            VornaTestHooks.PostKey(KeyCode.Mouse0, false);
            Finish();
        }
    }
}
