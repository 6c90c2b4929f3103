/*
 * Feeds simulated UIKit touches into the input layer and checks the touch table and the mouse
 * emulated from it. Send delivers an event with a time stamp, and Frame advances one frame and
 * returns the touches visible in it, so what a test sees depends on how sends and frames
 * alternate. Phases are read as numbers: 0 began, 1 moved, 2 stationary, 3 ended and 4 cancelled.
 * A finger keeps its slot until its last phase has been shown for a frame. Mouse events are
 * collected through a hook into one shared list.
 */
#include "Tests/PlatformDependent/iPhonePlayer/Input/InputTestSupport.h"

#include <cfloat>
#include <string>

#include "Tests/Runtime/Utilities/LogRecorder.h"

using namespace inputtest;

namespace
{
// The hook gets no fixture to write to, so the events live in a static list. It survives from test
// to test and has to be cleared before use.
std::vector<TouchMouseEvent>& MouseEvents()
{
    static std::vector<TouchMouseEvent> events;
    return events;
}

void RecordMouseEvent(const TouchMouseEvent& event)
{
    MouseEvents().push_back(event);
}

class TouchTableTest : public InputLayerTest
{
};

TEST_F(TouchTableTest, TouchRecordIsWhatScriptsRead)
{
    EXPECT_EQ(32u, sizeof(Touch));
    EXPECT_EQ(28u, offsetof(Touch, phase));
}

TEST_F(TouchTableTest, TapBetweenTwoFramesIsBeganThenEndedThenGone)
{
    Frame();
    Send({Finger(1, UITouchPhaseBegan, 10, 20)}, 1.0);
    // Both events arrive before the next frame. The end is held back, so a script sees began in
    // one frame and ended in the following one; applying it at once would hide the start of a
    // quick tap.
    Send({Finger(1, UITouchPhaseEnded, 12, 20)}, 1.01);
    std::vector<Touch> n = Frame();
    ASSERT_EQ(1u, n.size());
    EXPECT_EQ(0, n[0].fingerId);
    EXPECT_EQ(0, n[0].phase);
    std::vector<Touch> n1 = Frame();
    ASSERT_EQ(1u, n1.size());
    EXPECT_EQ(3, n1[0].phase);
    EXPECT_EQ(0, n1[0].fingerId);
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(0u, GetActiveTouchCount());
}

TEST_F(TouchTableTest, TouchHeldStillIsStationaryWithNoDelta)
{
    Send({Finger(1, UITouchPhaseBegan, 10, 20)}, 1.0);
    Send({Finger(2, UITouchPhaseBegan, 50, 60)}, 1.0);
    ASSERT_EQ(2u, Frame().size());
    Send({Finger(1, UITouchPhaseMoved, 15, 20)}, 1.1);
    std::vector<Touch> moved = Frame();
    ASSERT_EQ(2u, moved.size());
    // Finger 1 went from x 10 to 15 in the 0.1 s since its last event, which gives the delta of 5.
    // Finger 2 is not part of this send, yet it stays in the table as stationary.
    EXPECT_EQ(1, moved[0].phase);
    EXPECT_FLOAT_EQ(5, moved[0].deltaPosition.x);
    EXPECT_NEAR(0.1f, moved[0].deltaTime, 1e-4);
    EXPECT_EQ(1, moved[1].fingerId);
    EXPECT_EQ(2, moved[1].phase);
    for (int frame = 0; frame < 3; ++frame)
    {
        std::vector<Touch> still = Frame();
        ASSERT_EQ(2u, still.size());
        for (const Touch& t : still)
        {
            EXPECT_EQ(2, t.phase);
            EXPECT_EQ(0, t.deltaPosition.x);
            EXPECT_EQ(0, t.deltaPosition.y);
        }
    }
}

TEST_F(TouchTableTest, SeventeenthFingerIsIgnoredUntilASlotFrees)
{
    std::vector<InjectedTouch> down;
    // Seventeen fingers for sixteen slots. Slots are filled in order and the slot number is the
    // fingerId, so fingers 100 to 115 get ids 0 to 15 and finger 116 gets none.
    for (int i = 0; i < 17; ++i)
        down.push_back(Finger(100 + i, UITouchPhaseBegan, 10 + i, 20));
    Send(down, 1.0);
    std::vector<Touch> touches = Frame();
    ASSERT_EQ(16u, touches.size());
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ(i, touches[i].fingerId);
        EXPECT_FLOAT_EQ(float(10 + i), touches[i].position.x);
    }
    EXPECT_EQ(16u, GetActiveTouchCount());
    // The ignored finger's move finds no slot either.
    Send({Finger(116, UITouchPhaseMoved, 90, 90)}, 1.1);
    EXPECT_EQ(16u, Frame().size());
}

TEST_F(TouchTableTest, TouchMissingFromTheEventIsStaleAndCancelled)
{
    LogRecorder log;
    Send({Finger(1, UITouchPhaseBegan, 10, 20)}, 1.0);
    // UIKit forgets the finger without ending it; its UITouch goes back to the pool.
    ResetUIKitForTests();
    m_Window->makeKeyAndVisible();
    NSRunLoop::mainRunLoop().useManualClock(100);
    // This event knows only finger 2, so the touch in slot 0 counts as stale: it is logged once
    // and shown as cancelled for one frame.
    Send({Finger(2, UITouchPhaseBegan, 100, 200)}, 1.2);
    EXPECT_EQ(1u, log.Count("Stale touch detected!"));
    std::vector<Touch> touches = Frame();
    ASSERT_EQ(2u, touches.size());
    EXPECT_EQ(0, touches[0].fingerId);
    EXPECT_EQ(4, touches[0].phase);
    // The new finger, on the recycled UITouch, has its own slot from its own start.
    EXPECT_EQ(1, touches[1].fingerId);
    EXPECT_EQ(0, touches[1].phase);
    EXPECT_FLOAT_EQ(100, touches[1].position.x);
    EXPECT_EQ(0, touches[1].deltaTime);
    // The cancelled touch was still listed by the last frame but no longer counts as active; the
    // next frame drops it from the list as well.
    EXPECT_EQ(1u, GetActiveTouchCount());
    EXPECT_EQ(1u, Frame().size());
}

TEST_F(TouchTableTest, FingerOnAnEndedFingersRecycledTouchTakesAFreshSlot)
{
    UITouch* first = nullptr;
    UITouch* second = nullptr;
    PlayerEntryPoints& entries = GetPlayerEntryPoints();
    // A lambda without captures can still reach a static local, so this pointer selects which
    // variable the next began event writes its UITouch to.
    static UITouch** s_Record = nullptr;
    entries.touchesBegan = [](const std::vector<UITouch*>& touches, UIEvent* event) {
        *s_Record = touches[0];
        ProcessTouchSet(touches, event->allTouches());
    };
    s_Record = &first;
    Send({Finger(1, UITouchPhaseBegan, 10, 20, 2)}, 1.0);
    Send({Finger(1, UITouchPhaseEnded, 30, 20)}, 1.05);
    s_Record = &second;
    Send({Finger(2, UITouchPhaseBegan, 200, 100)}, 1.1);
    // The case depends on both fingers using the same UITouch object; without that the checks
    // below would prove nothing about recycling.
    ASSERT_EQ(first, second);

    std::vector<Touch> touches = Frame();
    ASSERT_EQ(2u, touches.size());
    // Slot 0 has yet to show the first finger's began and ended phases, so matching by UITouch
    // alone would overwrite them. The tap counts 2 and 1 show that the two fingers stay apart, and
    // the zero deltas show that nothing is measured from the old position.
    EXPECT_EQ(0, touches[0].phase);
    EXPECT_EQ(2, touches[0].tapCount);
    EXPECT_EQ(1, touches[1].fingerId);
    EXPECT_EQ(0, touches[1].phase);
    EXPECT_EQ(1, touches[1].tapCount);
    EXPECT_FLOAT_EQ(200, touches[1].position.x);
    EXPECT_EQ(0, touches[1].deltaPosition.x);
    EXPECT_EQ(0, touches[1].deltaTime);
    touches = Frame();
    ASSERT_EQ(2u, touches.size());
    EXPECT_EQ(3, touches[0].phase);
    EXPECT_EQ(2, touches[1].phase);
    EXPECT_EQ(1u, GetActiveTouchCount());
}

// A touch in UIKit points, counted from the top left, and the pixel position expected for a screen
// of the given height and scale.
struct ScreenCase
{
    int heightPixels;
    float scale;
    CGPoint point;
    Vector2f expected;
};

class TouchPositionTest : public InputLayerTest, public ::testing::WithParamInterface<ScreenCase>
{
    // Takes the place of the base SetUp, so that the screen has the size of the case before any
    // touch is sent.
    void SetUp() override { SetUpScreen(GetParam().heightPixels, GetParam().scale); }
};

TEST_P(TouchPositionTest, PointsBecomePixelsFromTheBottomLeft)
{
    const ScreenCase& c = GetParam();
    Send({Finger(1, UITouchPhaseBegan, c.point.x, c.point.y)}, 1.0);
    std::vector<Touch> touches = Frame();
    ASSERT_EQ(1u, touches.size());
    EXPECT_FLOAT_EQ(c.expected.x, touches[0].position.x);
    EXPECT_FLOAT_EQ(c.expected.y, touches[0].position.y);
}

// Points are multiplied by the scale, then y is flipped against the height in pixels. On the 960
// pixel screen with scale 2, (10, 20) becomes (20, 40) and then y = 960 - 40 = 920; with 480
// pixels and scale 1, y = 480 - 20 = 460.
INSTANTIATE_TEST_SUITE_P(Screens, TouchPositionTest,
                         ::testing::Values(ScreenCase{960, 2.0f, CGPointMake(10, 20), Vector2f(20, 920)},
                                           ScreenCase{480, 1.0f, CGPointMake(10, 20), Vector2f(10, 460)},
                                           ScreenCase{960, 2.0f, CGPointMake(160, 240), Vector2f(320, 480)}));

class MouseEmulationTest : public InputLayerTest
{
protected:
    void SetUp() override
    {
        InputLayerTest::SetUp();
        MouseEvents().clear();
        // Hooked up after the list is cleared, so a test sees just the events of its own touches.
        SetQueueMouseEventHook(RecordMouseEvent);
    }
};

TEST_F(MouseEmulationTest, TwoFingersHoldTwoButtonsAndLiftingOneReleasesTheSecond)
{
    Send({Finger(1, UITouchPhaseBegan, 10, 20), Finger(2, UITouchPhaseBegan, 30, 40)}, 1.0);
    Frame();
    // Keys 323, 324 and 325 are mouse buttons 0, 1 and 2; as many buttons are held as fingers are
    // down.
    EXPECT_TRUE(m_Input->GetKey(323));
    EXPECT_TRUE(m_Input->GetKey(324));
    EXPECT_FALSE(m_Input->GetKey(325));
    // The average of (10, 460) and (30, 440), from the first emulated position (0, 0).
    EXPECT_EQ(Vector2f(20, 450), m_Input->GetMousePosition());
    EXPECT_FLOAT_EQ(20, m_Input->GetMouseDelta().x);
    EXPECT_FLOAT_EQ(450, m_Input->GetMouseDelta().y);
    // The move (type 3) comes before the two presses (type 0), so the GUI already has the new
    // position when a button goes down.
    ASSERT_EQ(3u, MouseEvents().size());
    EXPECT_EQ(3, MouseEvents()[0].type);
    EXPECT_EQ(0, MouseEvents()[1].type);
    EXPECT_EQ(0, MouseEvents()[1].button);
    EXPECT_EQ(0, MouseEvents()[2].type);
    EXPECT_EQ(1, MouseEvents()[2].button);
    for (const TouchMouseEvent& e : MouseEvents())
    {
        // Top-left origin for the GUI.
        EXPECT_EQ(Vector2f(20, 30), e.position);
        EXPECT_EQ(1.0f, e.pressure);
        EXPECT_EQ(1, e.clickCount);
    }

    MouseEvents().clear();
    // Closes the first input frame, so that the key-up state read below comes from the lifted
    // finger alone.
    m_Input->InputEndFrame();
    Send({Finger(2, UITouchPhaseEnded, 30, 40)}, 1.1);
    Frame();
    EXPECT_TRUE(m_Input->GetKey(323));
    EXPECT_FALSE(m_Input->GetKey(324));
    EXPECT_TRUE(m_Input->GetKeyUp(324));
    EXPECT_FALSE(m_Input->GetKeyUp(323));
    // Button 1 is released at the old average, not at the remaining finger. The GUI then also gets
    // a release of button 0 at FLT_MAX, outside any control, although key 323 stays held for the
    // finger still down.
    ASSERT_EQ(2u, MouseEvents().size());
    EXPECT_EQ(1, MouseEvents()[0].type);
    EXPECT_EQ(1, MouseEvents()[0].button);
    EXPECT_EQ(Vector2f(20, 30), MouseEvents()[0].position);
    EXPECT_EQ(1, MouseEvents()[1].type);
    EXPECT_EQ(0, MouseEvents()[1].button);
    EXPECT_EQ(FLT_MAX, MouseEvents()[1].position.x);
    EXPECT_EQ(FLT_MAX, MouseEvents()[1].position.y);
}

TEST_F(MouseEmulationTest, OneFingerMovesTheMouseAndDragsWithButtonZero)
{
    Send({Finger(1, UITouchPhaseBegan, 10, 20, 3)}, 1.0);
    Frame();
    MouseEvents().clear();
    Send({Finger(1, UITouchPhaseMoved, 15, 20)}, 1.1);
    Frame();
    ASSERT_EQ(1u, MouseEvents().size());
    EXPECT_EQ(3, MouseEvents()[0].type);
    EXPECT_EQ(0, MouseEvents()[0].button);
    EXPECT_EQ(Vector2f(15, 20), MouseEvents()[0].position);
    // The click count comes from the three taps the finger began with and still holds during the
    // drag.
    EXPECT_EQ(3, MouseEvents()[0].clickCount);
    EXPECT_FLOAT_EQ(5, m_Input->GetMouseDelta().x);
    // Held still: no move, no delta.
    MouseEvents().clear();
    Frame();
    EXPECT_TRUE(MouseEvents().empty());
    EXPECT_EQ(0, m_Input->GetMouseDelta().x);
    EXPECT_TRUE(m_Input->GetKey(323));
}
}
