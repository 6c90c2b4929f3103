/*
 * Drives injected finger changes through the main run loop and checks what the views receive. Send
 * posts a batch with PostTouchEvent and runs one pass of the loop, during which the touches reach
 * a RecordingView; its overrides store a Delivery that the test reads afterwards. Touch objects
 * are live and change with later events, so a Delivery holds their pointers and also copies of the
 * values they had at that moment. Window and view share one rectangle, so view points equal window
 * points until a test turns the view.
 */
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/NativeWindow.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "Platform/UIKit/UITouch.h"
#include "Platform/UIKit/UIView.h"
#include "Platform/UIKit/UIWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace
{
struct Delivery
{
    UITouchPhase phase;
    std::vector<UITouch*> touches;
    // Copied at delivery time: asking a stored touch for its phase later gives the phase of the
    // newest event, not of this one.
    std::vector<UITouchPhase> phases;
    std::vector<CGPoint> locations;
    // Every touch the event knew of, including fingers that did not change; touches holds just
    // those handed to the callback.
    std::vector<UITouch*> all;
    double timestamp;
};

// The overrides do not call the base class, so a touch that arrives here stops here and is not
// handed on to the superview.
class RecordingView : public UIView
{
public:
    explicit RecordingView(const CGRect& frame) : UIView(frame) {}
    std::vector<Delivery> deliveries;
    // Whether only touches on this view itself come here (not those passed on from subviews).
    bool ownTouchesOnly = true;

    // Must run inside the callback, while the touches still have the state being delivered. The
    // initialiser fills Delivery by position, so a change in the order of its fields has to be
    // repeated here.
    void Record(UITouchPhase phase, const UITouchSet& touches, UIEvent* event)
    {
        Delivery d{phase, touches, {}, {}, event->allTouches(), event->timestamp()};
        for (UITouch* t : touches)
        {
            d.phases.push_back(t->phase());
            d.locations.push_back(t->locationInView(this));
            if (ownTouchesOnly)
                EXPECT_EQ(this, t->view());
        }
        deliveries.push_back(d);
    }
    void touchesBegan(const UITouchSet& t, UIEvent* e) override { Record(UITouchPhaseBegan, t, e); }
    void touchesMoved(const UITouchSet& t, UIEvent* e) override { Record(UITouchPhaseMoved, t, e); }
    void touchesEnded(const UITouchSet& t, UIEvent* e) override { Record(UITouchPhaseEnded, t, e); }
    void touchesCancelled(const UITouchSet& t, UIEvent* e) override { Record(UITouchPhaseCancelled, t, e); }
};

class UITouchTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetUIKitForTests();
        // The clock stands still at 50, so an event posted without a time of its own gets exactly
        // that timestamp.
        NSRunLoop::mainRunLoop().useManualClock(50);
        window = std::make_shared<UIWindow>(CGRectMake(0, 0, 320, 480));
        view = std::make_shared<RecordingView>(CGRectMake(0, 0, 320, 480));
        // Needed by the tests that put several fingers on this view; without it a second finger
        // would be dropped at its press.
        view->setMultipleTouchEnabled(true);
        window->addSubview(view);
        window->makeKeyAndVisible();
    }
    void TearDown() override { ResetUIKitForTests(); }

    // For events of which something is expected to arrive: the pass of the loop must report a
    // handled source. Tests whose whole event may be dropped post it and run the loop by hand,
    // leaving the result unchecked. A negative timestamp stands for the time of the clock.
    void Send(const std::vector<InjectedTouch>& touches, double timestamp = -1)
    {
        PostTouchEvent(touches, timestamp);
        EXPECT_EQ(kCFRunLoopRunHandledSource, NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0, true));
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<RecordingView> view;
};

TEST_F(UITouchTests, AFingerBeginsMovesAndEndsOnTheViewUnderIt)
{
    Send({{7, UITouchPhaseBegan, CGPointMake(10, 20), 2}});
    Send({{7, UITouchPhaseMoved, CGPointMake(15, 25)}}, 50.5);
    Send({{7, UITouchPhaseEnded, CGPointMake(16, 26)}});
    ASSERT_EQ(3u, view->deliveries.size());
    // The same pointer is compared in all three deliveries and read after the finger was lifted,
    // so a finger keeps one touch object from press to end, and that object outlives the end.
    UITouch* touch = view->deliveries[0].touches[0];
    const UITouchPhase phases[] = {UITouchPhaseBegan, UITouchPhaseMoved, UITouchPhaseEnded};
    for (int i = 0; i < 3; ++i)
    {
        const Delivery& d = view->deliveries[size_t(i)];
        EXPECT_EQ(phases[i], d.phase);
        ASSERT_EQ(1u, d.touches.size());
        EXPECT_EQ(touch, d.touches[0]);
        EXPECT_EQ(phases[i], d.phases[0]);
        EXPECT_EQ(d.touches, d.all);
    }
    EXPECT_EQ(50, view->deliveries[0].timestamp);
    EXPECT_EQ(50.5, view->deliveries[1].timestamp);
    EXPECT_EQ(15, view->deliveries[1].locations[0].x);
    EXPECT_EQ(26, view->deliveries[2].locations[0].y);
    // The tap count of 2 was given with the press alone; the move and the end must not overwrite
    // it.
    EXPECT_EQ(2, touch->tapCount());
    // A null view asks for window coordinates. The end came at x = 16, so the previous location is
    // that of the move, 15.
    EXPECT_EQ(15, touch->previousLocationInView(nullptr).x);

    // A finger that is not down any more changes nothing.
    PostTouchEvent({{7, UITouchPhaseMoved, CGPointMake(1, 1)}});
    NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0, true);
    EXPECT_EQ(3u, view->deliveries.size());
}

TEST_F(UITouchTests, OtherFingersAreStationaryInTheEvent)
{
    Send({{1, UITouchPhaseBegan, CGPointMake(10, 10)}, {2, UITouchPhaseBegan, CGPointMake(20, 20)}});
    ASSERT_EQ(1u, view->deliveries.size());
    ASSERT_EQ(2u, view->deliveries[0].touches.size());
    UITouch* first = view->deliveries[0].touches[0];
    UITouch* second = view->deliveries[0].touches[1];
    // Finger 2 changes twice within one event, and just the first change counts. The result is two
    // deliveries, moved for finger 2 and then ended for finger 1; the end of finger 2 is dropped
    // and it stays down.
    Send({{2, UITouchPhaseMoved, CGPointMake(30, 30)}, {1, UITouchPhaseEnded, CGPointMake(10, 10)},
          {2, UITouchPhaseEnded, CGPointMake(31, 31)}});
    ASSERT_EQ(3u, view->deliveries.size());
    EXPECT_EQ(UITouchPhaseMoved, view->deliveries[1].phase);
    EXPECT_EQ(std::vector<UITouch*>{second}, view->deliveries[1].touches);
    EXPECT_EQ(UITouchPhaseEnded, view->deliveries[2].phase);
    EXPECT_EQ(std::vector<UITouch*>{first}, view->deliveries[2].touches);
    // A finger that ends is still listed in the event that ends it, and gone from the next one.
    EXPECT_EQ((std::vector<UITouch*>{first, second}), view->deliveries[2].all);

    Send({{3, UITouchPhaseBegan, CGPointMake(5, 5)}});
    // Shows that the dropped end was not kept for later: finger 2 is still down and did not change
    // in this event. The two touches are finger 2 and the new finger 3.
    EXPECT_EQ(UITouchPhaseStationary, second->phase());
    EXPECT_EQ(2u, view->deliveries.back().all.size());
    Send({{2, UITouchPhaseCancelled, CGPointMake(31, 31)}, {3, UITouchPhaseEnded, CGPointMake(5, 5)}});
    Send({{4, UITouchPhaseBegan, CGPointMake(5, 5)}});
    // Fingers 2 and 3 left by a cancel and an end, so finger 4 is alone; both ways of leaving
    // clear the touch from later events.
    EXPECT_EQ(1u, view->deliveries.back().all.size());
}

TEST_F(UITouchTests, TouchLocationsFollowATurnedView)
{
    view->setTransform(CGAffineTransformMakeRotation(M_PI / 2));
    // The transform turns the view about its centre (160, 240) but leaves the bounds at 320 x 480,
    // so the swapped size has to be set as well for the view to cover the screen.
    view->setBounds(CGRectMake(0, 0, 480, 320));
    // The top right of the portrait screen is the landscape view's top left.
    Send({{1, UITouchPhaseBegan, CGPointMake(319, 1)}});
    ASSERT_EQ(1u, view->deliveries.size());
    // Window point (319, 1) lies (159, -239) from the centre. Undoing the quarter turn gives
    // (-239, -159), and from the bounds' centre (240, 160) that is (1, 1).
    EXPECT_NEAR(1, view->deliveries[0].locations[0].x, 1e-9);
    EXPECT_NEAR(1, view->deliveries[0].locations[0].y, 1e-9);
    EXPECT_EQ(319, view->deliveries[0].touches[0]->locationInView(nullptr).x);
}

// The second finger is refused at its press and stays unknown: its later move and end produce
// nothing, and it does not show up in allTouches either.
TEST_F(UITouchTests, AViewWithoutMultipleTouchGetsOnlyItsFirstFinger)
{
    view->setMultipleTouchEnabled(false);
    Send({{1, UITouchPhaseBegan, CGPointMake(10, 10)}, {2, UITouchPhaseBegan, CGPointMake(20, 20)}});
    // This event holds nothing but the refused finger, so Send, which expects a handled source, is
    // not used.
    PostTouchEvent({{2, UITouchPhaseMoved, CGPointMake(21, 21)}});
    NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0, true);
    Send({{2, UITouchPhaseEnded, CGPointMake(21, 21)}, {1, UITouchPhaseEnded, CGPointMake(10, 10)}});
    ASSERT_EQ(2u, view->deliveries.size());
    EXPECT_EQ(1u, view->deliveries[0].touches.size());
    EXPECT_EQ(UITouchPhaseEnded, view->deliveries[1].phase);
    EXPECT_EQ(1u, view->deliveries[1].all.size());
}

TEST_F(UITouchTests, TouchesFollowTheirViewNotTheKeyWindow)
{
    Send({{1, UITouchPhaseBegan, CGPointMake(10, 10)}});
    // Drops the last pointer the test holds to the window. The view survives because the fixture
    // holds it separately.
    window.reset();
    // Without a key window a new finger goes nowhere; the finger that is down keeps its view.
    PostTouchEvent({{2, UITouchPhaseBegan, CGPointMake(10, 10)}});
    NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0, true);
    Send({{1, UITouchPhaseEnded, CGPointMake(10, 10)}});
    ASSERT_EQ(2u, view->deliveries.size());
    EXPECT_EQ(UITouchPhaseEnded, view->deliveries[1].phase);

    // A view that goes away while a finger is on it: the touch loses its view.
    window = std::make_shared<UIWindow>(CGRectMake(0, 0, 320, 480));
    // Covers the whole window, so finger 3 lands on it and not on the fixture's view, which is not
    // in this window.
    auto brief = std::make_shared<RecordingView>(CGRectMake(0, 0, 320, 480));
    window->addSubview(brief);
    window->makeKeyAndVisible();
    Send({{3, UITouchPhaseBegan, CGPointMake(10, 10)}});
    ASSERT_EQ(1u, brief->deliveries.size());
    UITouch* touch = brief->deliveries[0].touches[0];
    // The cancel arrives during this call, not in a later pass of the loop; the count is checked
    // straight after it.
    brief->removeFromSuperview();
    ASSERT_EQ(2u, brief->deliveries.size());
    EXPECT_EQ(UITouchPhaseCancelled, brief->deliveries[1].phase);
    brief.reset();
    // The touch object is still there after its view was destroyed, and must answer null instead
    // of a pointer to the dead view.
    EXPECT_EQ(nullptr, touch->view());
    PostTouchEvent({{3, UITouchPhaseEnded, CGPointMake(10, 10)}});
    NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0, true);
    // The late end of finger 3 has no view to go to and must not fall through to another one.
    EXPECT_EQ(2u, view->deliveries.size());
}

// A plain view above the recording one passes its touches on to it.
TEST_F(UITouchTests, AViewLeavingTheWindowCancelsItsTouchesThroughItsChainBeforeItGoes)
{
    // In window coordinates the panel covers y from 200 to 250, and inner covers the part of it
    // with x below 100.
    auto panel = std::make_shared<UIView>(CGRectMake(0, 200, 320, 50));
    auto inner = std::make_shared<UIView>(CGRectMake(0, 0, 100, 50));
    panel->addSubview(inner);
    view->addSubview(panel);
    // Touches passed up from inner and panel name those views as theirs, so the check in Record
    // would fail here.
    view->ownTouchesOnly = false;
    // Finger 1 at (50, 220) hits inner, finger 2 at (10, 10) hits the recording view, and finger 3
    // at (200, 220) hits the panel beside inner.
    Send({{1, UITouchPhaseBegan, CGPointMake(50, 220)}, {2, UITouchPhaseBegan, CGPointMake(10, 10)},
          {3, UITouchPhaseBegan, CGPointMake(200, 220)}});
    // One delivery per view the touches began in, each passed on to the recording view.
    ASSERT_EQ(3u, view->deliveries.size());
    // The deliveries come in the order of the fingers in the event, not in the order of the view
    // tree.
    UITouch* onInner = view->deliveries[0].touches[0];
    UITouch* onView = view->deliveries[1].touches[0];
    UITouch* onPanel = view->deliveries[2].touches[0];
    ASSERT_EQ(inner.get(), onInner->view());
    ASSERT_EQ(panel.get(), onPanel->view());

    // Moved to another view of the window, the panel keeps its touches.
    window->addSubview(panel);
    // The panel goes to the window and back without being out of the window in between, so no
    // cancel may be recorded.
    view->addSubview(panel);
    EXPECT_EQ(3u, view->deliveries.size());

    panel->removeFromSuperview();
    // One cancel per view, each while the chain still reached the recording view; the touch on
    // the recording view stays down.
    ASSERT_EQ(5u, view->deliveries.size());
    EXPECT_EQ(UITouchPhaseCancelled, view->deliveries[3].phase);
    EXPECT_EQ(std::vector<UITouch*>{onInner}, view->deliveries[3].touches);
    EXPECT_EQ(UITouchPhaseCancelled, view->deliveries[4].phase);
    EXPECT_EQ(std::vector<UITouch*>{onPanel}, view->deliveries[4].touches);
    // During the first cancel the event still lists the panel's touch, which is cancelled next,
    // and the finger that stays down.
    EXPECT_EQ((std::vector<UITouch*>{onInner, onView, onPanel}), view->deliveries[3].all);
    EXPECT_EQ(UITouchPhaseStationary, onView->phase());
    EXPECT_EQ(nullptr, onInner->view());

    // The cancelled fingers' changes go nowhere; the other finger goes on alone.
    Send({{1, UITouchPhaseEnded, CGPointMake(50, 220)}, {3, UITouchPhaseMoved, CGPointMake(210, 220)},
          {2, UITouchPhaseMoved, CGPointMake(12, 10)}});
    // Three changes were sent but one delivery is added. Fingers 1 and 3 were cancelled with the
    // panel, so their changes are ignored although finger 3 has not been lifted yet.
    ASSERT_EQ(6u, view->deliveries.size());
    EXPECT_EQ(UITouchPhaseMoved, view->deliveries[5].phase);
    EXPECT_EQ(std::vector<UITouch*>{onView}, view->deliveries[5].all);
    // Once lifted, the finger's next press is a new touch on the view now under it.
    Send({{3, UITouchPhaseEnded, CGPointMake(210, 220)}, {2, UITouchPhaseMoved, CGPointMake(14, 10)}});
    Send({{3, UITouchPhaseBegan, CGPointMake(210, 220)}});
    // Six deliveries before, one for the move of finger 2, and one for the new press. The panel is
    // gone, so (210, 220) now hits the recording view.
    ASSERT_EQ(8u, view->deliveries.size());
    EXPECT_EQ(UITouchPhaseBegan, view->deliveries[7].phase);
    EXPECT_EQ(view.get(), view->deliveries[7].touches[0]->view());
}

// A view that takes itself away when a touch ends on it (as the movie's cancel view does).
class LeavingView : public RecordingView
{
public:
    using RecordingView::RecordingView;
    // Recording comes first because the removal calls touchesCancelled for the remaining finger
    // before it returns; the other way round the cancel would be stored ahead of the end. The test
    // holds a pointer to the view, which keeps it alive through the removal.
    void touchesEnded(const UITouchSet& t, UIEvent* e) override
    {
        Record(UITouchPhaseEnded, t, e);
        removeFromSuperview();
    }
};

TEST_F(UITouchTests, AViewLeavingWhenItsTouchEndsGetsNoCancelAfterTheEnd)
{
    auto leaving = std::make_shared<LeavingView>(CGRectMake(0, 0, 100, 100));
    leaving->setMultipleTouchEnabled(true);
    view->addSubview(leaving);
    Send({{1, UITouchPhaseBegan, CGPointMake(10, 10)}, {2, UITouchPhaseBegan, CGPointMake(20, 20)}});
    Send({{1, UITouchPhaseEnded, CGPointMake(10, 10)}});
    // The finger still down on it is cancelled; the ended one is not.
    ASSERT_EQ(3u, leaving->deliveries.size());
    EXPECT_EQ(UITouchPhaseEnded, leaving->deliveries[1].phase);
    EXPECT_EQ(UITouchPhaseCancelled, leaving->deliveries[2].phase);
    ASSERT_EQ(1u, leaving->deliveries[2].touches.size());
    // Index 1 of the press is finger 2, the one that was not lifted.
    EXPECT_EQ(leaving->deliveries[0].touches[1], leaving->deliveries[2].touches[0]);
    EXPECT_EQ(nullptr, leaving->superview());
    // Neither the touches nor the cancel reach the superview, since RecordingView does not pass
    // them on.
    EXPECT_TRUE(view->deliveries.empty());
}

// Sends 300 random events, many with impossible changes such as a move of a finger that is not
// down, and checks rules that hold for whatever is delivered. The fixed seed makes a failure
// repeatable.
TEST_F(UITouchTests, RandomTouchStreamsKeepTheirPromises)
{
    std::mt19937 random(1234);
    auto child = std::make_shared<RecordingView>(CGRectMake(100, 100, 100, 100));
    view->addSubview(child);
    std::vector<RecordingView*> views = {view.get(), child.get()};
    for (int round = 0; round < 300; ++round)
    {
        std::vector<InjectedTouch> changes;
        const int count = 1 + int(random() % 4);
        // Six finger ids make repeated and conflicting changes common. The points run from -40 to
        // 359 and from -40 to 519, so some lie outside the 320 x 480 window.
        for (int i = 0; i < count; ++i)
            changes.push_back(InjectedTouch{(long long)(random() % 6), UITouchPhase(random() % 5),
                                            CGPointMake(double(random() % 400) - 40, double(random() % 560) - 40),
                                            int(random() % 3)});
        for (RecordingView* v : views)
            v->deliveries.clear();
        PostTouchEvent(changes);
        // The result is not checked, because a round may consist entirely of changes that are
        // dropped.
        NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0, true);
        for (RecordingView* v : views)
            for (const Delivery& d : v->deliveries)
            {
                ASSERT_FALSE(d.touches.empty());
                // The ids run from 0 to 5, so more than six touches would mean that a finger was
                // counted twice or never removed.
                EXPECT_LE(d.all.size(), 6u);
                for (size_t i = 0; i < d.touches.size(); ++i)
                {
                    EXPECT_EQ(d.phase, d.phases[i]);
                    EXPECT_NE(d.all.end(), std::find(d.all.begin(), d.all.end(), d.touches[i]));
                    // The stream also gives tap counts of 0; a delivered touch must still report
                    // at least 1.
                    EXPECT_GE(d.touches[i]->tapCount(), 1);
                }
            }
    }
}

TEST_F(UITouchTests, WindowPixelsMapThroughThePresentedView)
{
    GetUIKitSettings().mainScreenScale = 2;
    // Nothing presented yet: pixels over the screen scale.
    EXPECT_EQ(50, PointForWindowPixel(nullptr, 100, 30).x);
    EXPECT_EQ(15, PointForWindowPixel(nullptr, 100, 30).y);
    // A landscape view at scale 2 presents 960 x 640 pixels; its top-left pixel is the top
    // right of the portrait screen.
    view->setTransform(CGAffineTransformMakeRotation(M_PI / 2));
    view->setBounds(CGRectMake(0, 0, 480, 320));
    view->setContentScaleFactor(2);
    // Pixel (0, 0) is view point (0, 0), which lies (-240, -160) from the centre. The quarter turn
    // makes that (160, -240), and the screen centre (160, 240) brings it to (320, 0).
    const CGPoint p = PointForWindowPixel(view.get(), 0, 0);
    EXPECT_NEAR(320, p.x, 1e-9);
    EXPECT_NEAR(0, p.y, 1e-9);
    // The opposite corner: divided by the scale of 2 it is view point (480, 320), which turns into
    // (0, 480) on the portrait screen.
    const CGPoint q = PointForWindowPixel(view.get(), 960, 640);
    EXPECT_NEAR(0, q.x, 1e-9);
    EXPECT_NEAR(480, q.y, 1e-9);
}
}
