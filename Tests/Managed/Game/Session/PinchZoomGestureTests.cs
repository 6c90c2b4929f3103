using System;
using VornaEngine;
using VornaTest;

[TestFixture]
public class PinchZoomGestureTests
{
    const float Width = 1280;
    const float Height = 720;

    // The central half of a 1280 x 720 screen, in pixels.
    static bool Central(Vector2 p)
    {
        return new Rect(0.25f, 0.25f, 0.5f, 0.5f).Contains(new Vector2(p.x / Width, p.y / Height));
    }

    static int Move(PinchZoomGesture g, Vector2 p0, Vector2 d0, Vector2 p1, Vector2 d1)
    {
        return g.Step(p0, d0, p1, d1, true, Central, Math.Min(Width, Height));
    }

    [Test]
    public void SpreadingSixtyPixelsZoomsInAndPinchingZoomsOut()
    {
        PinchZoomGesture g = new PinchZoomGesture();
        Assert.AreEqual(1, Move(g, new Vector2(510, 360), new Vector2(-30, 0), new Vector2(770, 360), new Vector2(30, 0)));
        Assert.IsTrue(Math.Abs(g.accumulator - (60f / 720 - 0.06f)) < 1e-5f, "the step is taken off the count");
        g.Reset();
        Assert.AreEqual(-1, Move(g, new Vector2(570, 360), new Vector2(30, 0), new Vector2(710, 360), new Vector2(-30, 0)));
    }

    [Test]
    public void ADragOneFingerAlongsideOrAcrossNeverZooms()
    {
        object[][] cases =
        {
            new object[] { new Vector2(30, 0), new Vector2(30, 0), "both fingers the same way" },
            new object[] { new Vector2(0, 40), new Vector2(0, -40), "across the line between them" },
            new object[] { new Vector2(0, 0), new Vector2(0.005f, 0), "a move below a hundredth of a pixel" },
        };
        foreach (object[] c in cases)
        {
            PinchZoomGesture g = new PinchZoomGesture();
            for (int i = 0; i < 5; i++)
                Assert.AreEqual(0, Move(g, new Vector2(540, 360), (Vector2)c[0], new Vector2(740, 360), (Vector2)c[1]), (string)c[2]);
        }
    }

    [Test]
    public void OneFingerMovingAwayCountsItsTravel()
    {
        PinchZoomGesture g = new PinchZoomGesture();
        Assert.AreEqual(0, Move(g, new Vector2(540, 360), Vector2.zero, new Vector2(740, 360), new Vector2(40, 0)));
        Assert.AreEqual(1, Move(g, new Vector2(540, 360), Vector2.zero, new Vector2(780, 360), new Vector2(40, 0)));
    }

    [Test]
    public void AGestureStartingOutsideTheCentreNeverZoomsEvenInsideLater()
    {
        PinchZoomGesture g = new PinchZoomGesture();
        Assert.AreEqual(0, Move(g, new Vector2(100, 360), new Vector2(-50, 0), new Vector2(740, 360), new Vector2(50, 0)));
        Assert.IsFalse(g.accepted);
        // The caller resets the gesture only when the fingers lift; a start outside stays refused.
        PinchZoomGesture inside = new PinchZoomGesture();
        Assert.AreEqual(1, Move(inside, new Vector2(540, 360), new Vector2(-50, 0), new Vector2(740, 360), new Vector2(50, 0)));
        Assert.IsTrue(inside.accepted);
        Assert.AreEqual(1, Move(inside, new Vector2(100, 360), new Vector2(-50, 0), new Vector2(1200, 360), new Vector2(50, 0)),
            "an accepted gesture may leave the centre");
    }

    [Test]
    public void ASlowPinchAccumulatesOneStepPerFrameAndReversingRestarts()
    {
        PinchZoomGesture g = new PinchZoomGesture();
        Vector2 p0 = new Vector2(540, 360);
        Vector2 p1 = new Vector2(740, 360);
        // 20 px per frame: 20/720 = 0.0278 per frame, so the third frame passes 0.06.
        Assert.AreEqual(0, Move(g, p0, new Vector2(-10, 0), p1, new Vector2(10, 0)));
        Assert.AreEqual(0, Move(g, p0, new Vector2(-10, 0), p1, new Vector2(10, 0)));
        Assert.AreEqual(0, Move(g, p0, new Vector2(10, 0), p1, new Vector2(-10, 0)), "reversed: the count restarts");
        Assert.IsTrue(g.accumulator < 0);
        Assert.AreEqual(0, Move(g, p0, new Vector2(10, 0), p1, new Vector2(-10, 0)));
        Assert.AreEqual(-1, Move(g, p0, new Vector2(10, 0), p1, new Vector2(-10, 0)));
        // A huge spread still takes one step in its frame.
        g.Reset();
        Assert.AreEqual(1, Move(g, p0, new Vector2(-200, 0), p1, new Vector2(200, 0)));
        Assert.IsTrue(g.accumulator > 0.06f, "the rest waits for later frames");
        Assert.AreEqual(1, Move(g, p0, new Vector2(-1, 0), p1, new Vector2(1, 0)), "the next frame takes the next step");
    }

    [Test]
    public void TouchesNotBothMovingLeaveTheGestureAsItWas()
    {
        PinchZoomGesture g = new PinchZoomGesture();
        Assert.AreEqual(0, g.Step(new Vector2(540, 360), new Vector2(-50, 0), new Vector2(740, 360), new Vector2(50, 0), false, Central, 720));
        Assert.IsFalse(g.accepted);
        Assert.AreEqual(0, g.Step(new Vector2(540, 360), new Vector2(-50, 0), new Vector2(740, 360), new Vector2(50, 0), true, null, 720),
            "no camera, no gesture");
        Assert.AreEqual(0, g.Step(new Vector2(540, 360), new Vector2(-50, 0), new Vector2(740, 360), new Vector2(50, 0), true, Central, 0),
            "an empty screen moves nothing");
    }
}
