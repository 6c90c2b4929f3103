using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// The battle HUD driven as a player would: the real clock stepped per frame and touches posted
// on a 1280 x 720 screen. Runs only on a player started with --test-hooks (VORNA_TEST_HOOKS_RUN=1).
[TestFixture]
public class HudDriveTests
{
    static bool HooksRun
    {
        get { return Environment.GetEnvironmentVariable("VORNA_TEST_HOOKS_RUN") == "1"; }
    }

    static IEnumerator EndsAt(float realTime)
    {
        while (Time.realtimeSinceStartup < realTime)
            yield return null;
    }

    [Test]
    public IEnumerator ARoutineEndingAtOneSecondStillRunsTheBattleJustAfterFive()
    {
        if (!HooksRun)
            yield break;
        VornaTestHooks.SetRealClockStep(0.1);
        try
        {
            using (HudRig rig = new HudRig())
            {
                GameHUD hud = rig.Hud;
                rig.Wake();
                hud.setupRoutine = EndsAt(Time.realtimeSinceStartup + 1.0f);
                Assert.AreEqual(0, hud.state, "woken");
                float entered = -1;
                float reached = -1;
                for (int i = 0; i < 200 && reached < 0; i++)
                {
                    yield return null;
                    if (hud.state == 1)
                        entered = hud.stateEnteredAt;
                    else if (hud.state == 2)
                        reached = hud.stateEnteredAt;
                }
                Assert.IsTrue(entered >= 0, "state 1 at start");
                Assert.IsTrue(hud.setupRoutine == null, "the routine ended");
                float waited = reached - entered;
                Assert.IsTrue(waited > 5.0f && waited < 5.15f, "state 2 after " + waited + " s of real time");
            }
        }
        finally
        {
            VornaTestHooks.SetRealClockStep(0);
            PlayerPrefs.DeleteKey(GameHUD.zoomKey);
        }
    }

    // Escape pressed and released as on a keyboard; true when the given state came within a few frames.
    static IEnumerator PressEscape(GameHUD hud, int expected, bool[] reached)
    {
        VornaTestHooks.PostKey(KeyCode.Escape, true);
        reached[0] = false;
        for (int i = 0; i < 4 && !reached[0]; i++)
        {
            yield return null;
            reached[0] = hud.state == expected;
        }
        VornaTestHooks.PostKey(KeyCode.Escape, false);
        yield return null;
        yield return null;
    }

    [Test]
    public IEnumerator EscapePausesTheBattleAndAnswersNoToTheQuitQuestion()
    {
        if (!HooksRun)
            yield break;
        using (HudRig rig = new HudRig())
        {
            GameHUD hud = rig.Hud;
            rig.Wake();
            yield return null;
            hud.SetState(2);
            bool[] reached = new bool[1];
            IEnumerator press = PressEscape(hud, 3, reached);
            while (press.MoveNext())
                yield return press.Current;
            Assert.IsTrue(reached[0], "escape pauses the battle");
            Assert.AreEqual(3, hud.state, "a held or released key does nothing more");
            Assert.AreEqual(0f, Time.timeScale);

            FakeHudButton quit = HudRig.Fake(hud.quitButton);
            quit.Tapped = true;
            yield return null;
            quit.Tapped = false;
            Assert.AreEqual(4, hud.state);
            Assert.AreEqual(1, hud.subStep);
            press = PressEscape(hud, 3, reached);
            while (press.MoveNext())
                yield return press.Current;
            Assert.IsTrue(reached[0], "escape in the quit question returns to the pause menu");
            Assert.AreEqual(3, hud.state, "and does not resume");
            Assert.AreEqual(0f, Time.timeScale);

            // In the pause menu the key is not an answer: only the resume button runs the battle.
            press = PressEscape(hud, 2, reached);
            while (press.MoveNext())
                yield return press.Current;
            Assert.IsFalse(reached[0], "escape while paused");
            Assert.AreEqual(3, hud.state);
        }
        PlayerPrefs.DeleteKey(GameHUD.zoomKey);
    }

    [Test]
    public void AKeyOutsideTheInputsNumbersIsRefused()
    {
        if (!HooksRun)
            return;
        foreach (int key in new[] { 0, -1, 570, int.MaxValue })
        {
            try
            {
                VornaTestHooks.PostKey((KeyCode)key, true);
                Assert.Fail("key " + key + " went through");
            }
            catch (ArgumentOutOfRangeException)
            {
            }
        }
    }

    // Two fingers from the given points moved by the given steps, one frame per step.
    static IEnumerator Pinch(Vector2 from0, Vector2 from1, Vector2 step0, Vector2 step1, int steps)
    {
        VornaTestHooks.PostTouch(1, VornaTestHooks.Began, from0.x, from0.y);
        VornaTestHooks.PostTouch(2, VornaTestHooks.Began, from1.x, from1.y);
        yield return null;
        Vector2 p0 = from0;
        Vector2 p1 = from1;
        for (int i = 0; i < steps; i++)
        {
            p0 += step0;
            p1 += step1;
            VornaTestHooks.PostTouch(1, VornaTestHooks.Moved, p0.x, p0.y);
            VornaTestHooks.PostTouch(2, VornaTestHooks.Moved, p1.x, p1.y);
            yield return null;
        }
        VornaTestHooks.PostTouch(1, VornaTestHooks.Ended, p0.x, p0.y);
        VornaTestHooks.PostTouch(2, VornaTestHooks.Ended, p1.x, p1.y);
        for (int i = 0; i < 3; i++)
            yield return null;
    }

    [Test]
    public IEnumerator SpreadingTwoFingersInTheCentreZoomsInAndOtherMovesNever()
    {
        if (!HooksRun)
            yield break;
        try
        {
            using (HudRig rig = new HudRig())
            {
                rig.Camera.gameObject.tag = HudTexts.CameraTag;
                GameHUD hud = rig.Hud;
                rig.Wake();
                yield return null;
                Assert.AreEqual("1280x720", Screen.width + "x" + Screen.height);
                Assert.AreEqual(1, hud.state);
                hud.SetZoom(0, false);
                IEnumerator drag = Pinch(new Vector2(540, 360), new Vector2(740, 360), new Vector2(30, 0), new Vector2(30, 0), 3);
                while (drag.MoveNext())
                    yield return drag.Current;
                Assert.AreEqual(0, hud.zoomLevel, "a drag one way");
                IEnumerator outside = Pinch(new Vector2(100, 360), new Vector2(740, 360), new Vector2(-30, 0), new Vector2(30, 0), 3);
                while (outside.MoveNext())
                    yield return outside.Current;
                Assert.AreEqual(0, hud.zoomLevel, "a pinch starting outside the central half");
                IEnumerator spread = Pinch(new Vector2(540, 360), new Vector2(740, 360), new Vector2(-30, 0), new Vector2(30, 0), 1);
                while (spread.MoveNext())
                    yield return spread.Current;
                Assert.AreEqual(1, hud.zoomLevel, "60 of 720 pixels apart");
                Assert.AreEqual(1, PlayerPrefs.GetInt(GameHUD.zoomKey, -1), "the gesture stores the level");
                Assert.AreEqual(0f, hud.gesture.accumulator, "lifted fingers reset the gesture");
                IEnumerator together = Pinch(new Vector2(510, 360), new Vector2(770, 360), new Vector2(30, 0), new Vector2(-30, 0), 1);
                while (together.MoveNext())
                    yield return together.Current;
                Assert.AreEqual(0, hud.zoomLevel, "pinching zooms out");
            }
        }
        finally
        {
            PlayerPrefs.DeleteKey(GameHUD.zoomKey);
        }
    }

    static IEnumerator Tap(float x, float y)
    {
        VornaTestHooks.PostTouch(3, VornaTestHooks.Began, x, y);
        yield return null;
        yield return null;
        VornaTestHooks.PostTouch(3, VornaTestHooks.Ended, x, y);
        for (int i = 0; i < 4; i++)
            yield return null;
    }

    [Test]
    public IEnumerator TheDialogsButtonsAnswerThroughTheScaledDesignSpaceAndTheDialogGoes()
    {
        if (!HooksRun)
            yield break;
        GameObject o = new GameObject("Dialog");
        GUILabelPlacer dialog = o.AddComponent<GUILabelPlacer>();
        dialog.boxStyle = new GUIStyle();
        dialog.centerButtonStyle = new GUIStyle();
        dialog.leftButtonStyle = new GUIStyle();
        dialog.rightButtonStyle = new GUIStyle();
        int answer = 0;
        dialog.Show(GUILabelPlacer.defaultPosition.x, GUILabelPlacer.defaultPosition.y, "Leave?", 2, b => answer = b);
        yield return null;
        // On 1280 x 720 the design space is scaled 1.125 and moved 100 to the right.
        float s = 1.125f;
        float left = 100 + s * (200 + 95 + 65);
        float right = 100 + s * (200 + 335 + 65);
        float middle = s * (170 + 220 + 30);
        IEnumerator outside = Tap(100 + s * 480, s * 250);
        while (outside.MoveNext())
            yield return outside.Current;
        Assert.AreEqual(0, answer, "the box itself answers nothing");
        Assert.IsTrue(o != null);
        IEnumerator tap = Tap(right, middle);
        while (tap.MoveNext())
            yield return tap.Current;
        Assert.AreEqual(2, answer, "the right button");
        Assert.IsTrue(o == null, "the dialog removed itself");

        GameObject one = new GameObject("One button");
        GUILabelPlacer single = one.AddComponent<GUILabelPlacer>();
        single.boxStyle = new GUIStyle();
        single.centerButtonStyle = new GUIStyle();
        single.Show(GUILabelPlacer.defaultPosition.x, GUILabelPlacer.defaultPosition.y, "Done", 1, null);
        yield return null;
        IEnumerator leftTap = Tap(left, middle);
        while (leftTap.MoveNext())
            yield return leftTap.Current;
        Assert.IsTrue(one != null, "one button: the left place is empty");
        IEnumerator centre = Tap(100 + s * (200 + 215 + 65), middle);
        while (centre.MoveNext())
            yield return centre.Current;
        Assert.IsTrue(one == null, "no callback set, the dialog still goes");
    }
}
