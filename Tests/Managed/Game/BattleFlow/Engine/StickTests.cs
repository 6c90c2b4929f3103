using System;
using VornaEngine;
using VornaTest;

[TestFixture]
public class StickTests
{
    const int Height = 640;

    // A stick centred at (100, 100) of a 960 x 640 screen at reference scale 1, travel 50.
    static Func<Vector2> screenScale;
    static Func<Rect, int, Rect> screenLayout;

    static VirtualStick Stick(bool circular = true, bool digital = false)
    {
        if (screenScale == null)
        {
            screenScale = VirtualStick.DesignScale;
            screenLayout = VirtualStick.DesignRectToScreen;
        }
        VirtualStick.DesignScale = () => new Vector2(1, 1);
        VirtualStick.DesignRectToScreen = (r, anchor) => r;
        VirtualStick stick = new GameObject("Stick").AddComponent<VirtualStick>();
        stick.position = new Vector2(100, 100);
        stick.halfSize = 50;
        stick.travel = 50;
        stick.knobTravel = 10;
        stick.circular = circular;
        stick.digital = digital;
        return stick;
    }

    // A finger at (dx, dy) from the centre in GUI convention (y down).
    static StickTouch Finger(int id, float dx, float dy, TouchPhase phase)
    {
        return new StickTouch(id, new Vector2(100 + dx, Height - (100 + dy)), phase);
    }

    static StickInput Touches(params StickTouch[] touches)
    {
        return new StickInput { touches = touches, screenHeight = Height };
    }

    static void Near(float expected, float actual, string label = null)
    {
        Assert.IsTrue(Mathf.Abs(expected - actual) < 1e-5f, label + ": " + expected + " != " + actual);
    }

    static void Done(VirtualStick stick)
    {
        VirtualStick.DesignScale = screenScale;
        VirtualStick.DesignRectToScreen = screenLayout;
        VornaEngine.Object.DestroyImmediate(stick.gameObject);
    }

    [Test]
    public void AFingerOneTravelRightGivesOneAndFurtherStaysOne()
    {
        VirtualStick stick = Stick();
        stick.Step(Touches(Finger(3, 0, 0, TouchPhase.Began)));
        Assert.AreEqual(3, stick.pointer);
        stick.Step(Touches(Finger(3, 50, 0, TouchPhase.Moved)));
        Assert.AreEqual(new Vector2(1, 0), stick.Value);
        stick.Step(Touches(Finger(3, 100, 0, TouchPhase.Moved)));
        Assert.AreEqual(new Vector2(1, 0), stick.Value);
        stick.Step(Touches(Finger(3, 0, -25, TouchPhase.Stationary)));
        Assert.AreEqual(new Vector2(0, 0.5f), stick.Value, "a finger above the centre points up");
        stick.Step(Touches(Finger(3, 0, -25, TouchPhase.Ended)));
        Assert.AreEqual(VirtualStick.Nobody, stick.pointer);
        Assert.AreEqual(Vector2.zero, stick.Value);
        Done(stick);
    }

    [Test]
    public void DeadZonesAndDigitalModeShapeTheValue()
    {
        // (circular, digital, raw x, raw y, expected x, expected y)
        float[][] cases =
        {
            new float[] { 1, 0, 0.1f, 0.1f, 0, 0 },
            new float[] { 1, 0, 0.2f, 0.1f, 0.2f, 0.1f },
            new float[] { 1, 1, 0.6f, 0.8f, 0.6f, 0.8f },
            new float[] { 0, 0, 0.15f, 0.5f, 0.15f, 0.5f },
            new float[] { 0, 1, 0.15f, 0.5f, 0, 1 },
            new float[] { 0, 0, 0.15f, -0.2f, 0, 0 },
        };
        foreach (float[] c in cases)
        {
            VirtualStick stick = Stick(c[0] == 1, c[1] == 1);
            string label = string.Join(" ", Array.ConvertAll(c, x => x.ToString()));
            stick.Step(Touches(Finger(1, c[2] * 50, -c[3] * 50, TouchPhase.Began)));
            Near(c[2], stick.rawValue.x, label);
            Near(c[3], stick.rawValue.y, label);
            Near(c[4], stick.ValueX, label);
            Near(c[5], stick.ValueY, label);
            Done(stick);
        }
    }

    [Test]
    public void AxisInputIsNotDeadZoned()
    {
        VirtualStick stick = Stick();
        stick.Step(new StickInput { axisX = 0.1f, screenHeight = Height });
        Assert.AreEqual(VirtualStick.AxesPointer, stick.pointer);
        Assert.AreEqual(new Vector2(0.1f, 0), stick.Value);
        stick.Step(new StickInput { screenHeight = Height });
        Assert.AreEqual(VirtualStick.Nobody, stick.pointer);
        Done(stick);
    }

    [Test]
    public void LiftingTheDrivingFingerReleasesTheStickWhileAnotherRestsInside()
    {
        VirtualStick stick = Stick();
        stick.Step(Touches(Finger(7, 10, 0, TouchPhase.Began)));
        stick.Step(Touches(Finger(2, 5, 5, TouchPhase.Began), Finger(7, 30, 0, TouchPhase.Moved)));
        Assert.AreEqual(7, stick.pointer, "the driving finger keeps the stick");
        Near(0.6f, stick.ValueX);
        stick.Step(Touches(Finger(2, 5, 5, TouchPhase.Stationary), Finger(7, 30, 0, TouchPhase.Ended)));
        Assert.AreEqual(VirtualStick.Nobody, stick.pointer);
        stick.Step(Touches(Finger(2, 5, 5, TouchPhase.Stationary)));
        Assert.AreEqual(VirtualStick.Nobody, stick.pointer, "a resting finger does not take it");
        Done(stick);
    }

    [Test]
    public void AFingerThatBeganOutsideNeverTakesTheStick()
    {
        VirtualStick stick = Stick();
        stick.Step(Touches(Finger(4, 200, 0, TouchPhase.Began)));
        Assert.AreEqual(VirtualStick.Nobody, stick.pointer);
        stick.Step(Touches(Finger(4, 10, 0, TouchPhase.Moved)));
        Assert.AreEqual(VirtualStick.Nobody, stick.pointer);
        Assert.AreEqual(Vector2.zero, stick.Value);
        Done(stick);
    }

    [Test]
    public void TheMouseDrivesOnlyWithoutTouchesAndReleasesOnButtonUp()
    {
        VirtualStick stick = Stick();
        Vector2 inside = new Vector2(125, Height - 100);
        stick.Step(new StickInput { mouseHeld = true, mouseDown = true, mousePosition = inside, screenHeight = Height });
        Assert.AreEqual(VirtualStick.MousePointer, stick.pointer);
        Near(0.5f, stick.ValueX);
        stick.Step(new StickInput { mouseUp = true, mousePosition = inside, screenHeight = Height });
        Assert.AreEqual(VirtualStick.Nobody, stick.pointer);
        Done(stick);
    }

    [Test]
    public void DisablingReleasesAndLockingIgnoresInput()
    {
        VirtualStick stick = Stick();
        GUITexture pad = new GameObject("Pad").AddComponent<GUITexture>();
        stick.background = pad;
        stick.Step(Touches(Finger(1, 25, 0, TouchPhase.Began)));
        stick.SetEnabled(false);
        Assert.AreEqual(VirtualStick.Nobody, stick.pointer);
        Assert.AreEqual(Vector2.zero, stick.rawValue);
        Assert.AreEqual(new Color(0.25f, 0.25f, 0.25f, 0.5f), pad.color);
        stick.SetEnabled(true);
        Assert.AreEqual(new Color(0.5f, 0.5f, 0.5f, 0.5f), pad.color);
        stick.SetInputLocked(false);
        Assert.IsTrue(stick.inputLocked, "false locks");
        stick.Step(Touches(Finger(1, 25, 0, TouchPhase.Began)));
        Assert.AreEqual(VirtualStick.Nobody, stick.pointer);
        stick.SetInputLocked(true);
        stick.Step(Touches(Finger(1, 25, 0, TouchPhase.Began)));
        Assert.AreEqual(1, stick.pointer);
        VornaEngine.Object.DestroyImmediate(pad.gameObject);
        Done(stick);
    }
}
