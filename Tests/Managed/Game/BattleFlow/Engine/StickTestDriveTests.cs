using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The stick under fingers the player's test hooks put on the 960 x 640 window (y down).
[TestFixture]
public class StickTestDriveTests
{
    static bool HooksRun
    {
        get { return Environment.GetEnvironmentVariable("VORNA_TEST_HOOKS_RUN") == "1"; }
    }

    readonly Dictionary<int, Vector2> down = new Dictionary<int, Vector2>();

    void Touch(int finger, int phase, float x, float y)
    {
        VornaTestHooks.PostTouch(finger, phase, x, y);
        if (phase == VornaTestHooks.Ended)
            down.Remove(finger);
        else
            down[finger] = new Vector2(x, y);
    }

    static IEnumerable Frames(int n)
    {
        for (int i = 0; i < n; i++)
            yield return null;
    }

    [Test]
    public IEnumerator FingersOnTheWindowDriveTheStick()
    {
        if (!HooksRun || Screen.width != 960 || Screen.height != 640)
            yield break;
        VirtualStick stick = new GameObject("Stick").AddComponent<VirtualStick>();
        stick.position = new Vector2(200, 400);
        stick.halfSize = 100;
        stick.travel = 50;
        try
        {
            Touch(3, VornaTestHooks.Began, 200, 400);
            foreach (object f in Frames(2)) yield return f;
            int driver = stick.pointer;
            Assert.IsTrue(driver >= 0, "a finger that begins inside takes the stick: " + driver);
            Touch(3, VornaTestHooks.Moved, 250, 375);
            foreach (object f in Frames(2)) yield return f;
            Assert.IsTrue(Mathf.Abs(stick.ValueX - 2 / Mathf.Sqrt(5)) < 1e-3f && Mathf.Abs(stick.ValueY - 1 / Mathf.Sqrt(5)) < 1e-3f,
                "right and up, clamped to the circle: " + stick.Value);
            Touch(4, VornaTestHooks.Began, 190, 410);
            foreach (object f in Frames(2)) yield return f;
            Assert.AreEqual(driver, stick.pointer, "the first finger keeps it");
            Touch(3, VornaTestHooks.Ended, 250, 375);
            foreach (object f in Frames(3)) yield return f;
            Assert.AreEqual(VirtualStick.Nobody, stick.pointer, "released while the other finger rests");
            Assert.AreEqual(Vector2.zero, stick.Value);
            Touch(4, VornaTestHooks.Ended, 190, 410);
            Touch(5, VornaTestHooks.Began, 700, 100);
            foreach (object f in Frames(2)) yield return f;
            Touch(5, VornaTestHooks.Moved, 210, 400);
            foreach (object f in Frames(2)) yield return f;
            Assert.AreEqual(VirtualStick.Nobody, stick.pointer, "a finger that began outside never takes it");
        }
        finally
        {
            foreach (KeyValuePair<int, Vector2> f in new List<KeyValuePair<int, Vector2>>(down))
                Touch(f.Key, VornaTestHooks.Ended, f.Value.x, f.Value.y);
            VornaEngine.Object.DestroyImmediate(stick.gameObject);
        }
        foreach (object f in Frames(2)) yield return f;
    }
}
