/*
 * Checks when a turn of the device rotates the root view controller and its view, and when it is
 * refused. Turn posts a device orientation and runs one pass of the main run loop; the
 * RotatingController answers from its fields and logs the calls it gets, and the tests compare
 * that log with the view's bounds and the status bar. A rotation needs the consent of the
 * controller and, where there is one, of the application delegate. A refused turn is not lost and
 * can be taken up later.
 */
#include "Platform/UIKit/NSNotificationCenter.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIKitSettings.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "Platform/UIKit/UIView.h"
#include "Platform/UIKit/UIViewController.h"
#include "Platform/UIKit/UIWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// Answers both ways of asking from the same two fields: the question per orientation, and the pair
// of shouldAutorotate and the mask.
class RotatingController : public UIViewController
{
public:
    bool autorotate = true;
    unsigned supported = UIInterfaceOrientationMaskAll;
    std::vector<std::string> calls;
    // Filled by the per-orientation question alone, so it shows whether and how often that way was
    // used.
    std::vector<UIInterfaceOrientation> asked;

    // Logs the status bar's orientation too, which at this point must still be the old one: "will
    // 3 status 1" on the first turn out of portrait.
    void willRotateToInterfaceOrientation(UIInterfaceOrientation to, double duration) override
    {
        calls.push_back("will " + std::to_string(to) + " status " +
                        std::to_string(UIApplication::sharedApplication().statusBarOrientation()));
        EXPECT_GT(duration, 0);
    }
    // By now interfaceOrientation must already give the new value, which is why it goes into the
    // log.
    void didRotateFromInterfaceOrientation(UIInterfaceOrientation from) override
    {
        calls.push_back("did " + std::to_string(from) + " now " + std::to_string(interfaceOrientation()));
    }
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation o) override
    {
        asked.push_back(o);
        // The mask has one bit per orientation value: landscape right is 3, so it is allowed when
        // the bit 1 << 3 = 8 is set.
        return autorotate && (supported & (1u << o)) != 0;
    }
    bool shouldAutorotate() override { return autorotate; }
    unsigned supportedInterfaceOrientations() override { return supported; }
};

class MaskDelegate : public UIApplicationDelegate
{
public:
    unsigned mask = UIInterfaceOrientationMaskAll;
    unsigned applicationSupportedInterfaceOrientationsForWindow(UIApplication&, UIWindow*) override { return mask; }
};

class UIViewControllerTests : public ::testing::Test
{
protected:
    // Also called by hand from the test that runs several cases, so it has to build everything
    // anew and not rely on a fresh fixture.
    void SetUp() override
    {
        ResetUIKitForTests();
        const CGRect screen = CGRectMake(0, 0, 320, 480);
        window = std::make_shared<UIWindow>(screen);
        view = std::make_shared<UIView>(screen);
        controller = std::make_shared<RotatingController>();
        controller->setView(view);
        window->addSubview(view);
        window->setRootViewController(controller);
        window->makeKeyAndVisible();
    }
    void TearDown() override { ResetUIKitForTests(); }

    // The posted orientation takes effect in the pass of the loop. Its result is not checked,
    // since a turn may rightly change nothing.
    void Turn(UIDeviceOrientation o)
    {
        PostDeviceOrientation(o);
        NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0, true);
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIView> view;
    std::shared_ptr<RotatingController> controller;
};

TEST_F(UIViewControllerTests, TurningTheDeviceRotatesAnAcceptingRootController)
{
    // Device and interface name the landscape sides the opposite way round: with the device turned
    // to its left, the interface is landscape right, value 3.
    Turn(UIDeviceOrientationLandscapeLeft);
    EXPECT_EQ((std::vector<std::string>{"will 3 status 1", "did 1 now 3"}), controller->calls);
    EXPECT_EQ(UIInterfaceOrientationLandscapeRight, controller->interfaceOrientation());
    EXPECT_EQ(UIInterfaceOrientationLandscapeRight, UIApplication::sharedApplication().statusBarOrientation());
    // Width and height swap in the bounds, while the transform becomes a quarter turn with a = 0
    // and b = 1. The frame, seen from the window, therefore stays 320 x 480.
    EXPECT_EQ(480, view->bounds().size.width);
    EXPECT_EQ(320, view->bounds().size.height);
    const CGAffineTransform t = view->transform();
    EXPECT_NEAR(0, t.a, 1e-12);
    EXPECT_NEAR(1, t.b, 1e-12);
    // The turned view still covers the screen.
    const CGRect frame = view->frame();
    EXPECT_NEAR(0, frame.origin.x, 1e-9);
    EXPECT_NEAR(320, frame.size.width, 1e-9);
    EXPECT_NEAR(480, frame.size.height, 1e-9);

    // Emptied so that the next check sees new calls only. Repeating the current orientation and
    // lying face up must both add none.
    controller->calls.clear();
    Turn(UIDeviceOrientationLandscapeLeft);
    Turn(UIDeviceOrientationFaceUp);
    EXPECT_TRUE(controller->calls.empty());
    Turn(UIDeviceOrientationPortraitUpsideDown);
    EXPECT_EQ((std::vector<std::string>{"will 2 status 3", "did 3 now 2"}), controller->calls);
    EXPECT_EQ(320, view->bounds().size.width);
}

TEST_F(UIViewControllerTests, RefusalsLeaveEverythingAsItWas)
{
    // Declared outside the loop because it is still asked during the turn that follows
    // UIApplicationMain, so it must outlive that call.
    MaskDelegate delegate;
    struct Case
    {
        bool autorotate;
        unsigned supported;
        unsigned delegateMask;
        bool withDelegate;
        bool rotates;
    };
    // In order: the controller refuses to rotate at all, its mask lacks the target, the delegate's
    // mask lacks it, and both allow it. The last case shows that having a delegate is no obstacle
    // in itself.
    const Case cases[] = {
        {false, UIInterfaceOrientationMaskAll, UIInterfaceOrientationMaskAll, false, false},
        {true, UIInterfaceOrientationMaskPortrait, UIInterfaceOrientationMaskAll, false, false},
        {true, UIInterfaceOrientationMaskAll, UIInterfaceOrientationMaskPortrait, true, false},
        {true, UIInterfaceOrientationMaskLandscapeRight, UIInterfaceOrientationMaskAll, true, true},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        SetUp();
        controller->autorotate = c.autorotate;
        controller->supported = c.supported;
        delegate.mask = c.delegateMask;
        if (c.withDelegate)
        {
            // UIApplicationMain runs the main loop, so the way out is arranged before it is
            // called: the queued block posts the termination from inside the loop, and the handler
            // then stops the loop. Without this the call would not return to the test.
            SetApplicationTerminateHandler([] { NSRunLoop::mainRunLoop().stop(); });
            NSRunLoop::mainRunLoop().performSelectorOnMainThread([] { PostApplicationTerminate(); }, false);
            char* argv[] = {nullptr};
            UIApplicationMain(0, argv, delegate);
        }
        Turn(UIDeviceOrientationLandscapeLeft);
        EXPECT_EQ(c.rotates, !controller->calls.empty()) << "case " << index;
        // A rotated view has a bounds width of 480; after a refusal it must still be 320.
        EXPECT_EQ(c.rotates ? 480 : 320, view->bounds().size.width) << "case " << index;
        ++index;
    }
}

TEST_F(UIViewControllerTests, BeforeOS6TheControllerIsAskedPerOrientation)
{
    // A version below 6 switches to the question per orientation. It is read when the turn
    // happens, so setting it after SetUp is early enough.
    GetUIKitSettings().systemVersion = "5.1.1";
    controller->supported = UIInterfaceOrientationMaskPortrait | UIInterfaceOrientationMaskLandscapeLeft;
    Turn(UIDeviceOrientationLandscapeLeft);
    Turn(UIDeviceOrientationLandscapeRight);
    // One question per turn: the first, for landscape right, is refused because the mask lacks it,
    // and the second, for landscape left, is accepted.
    EXPECT_EQ((std::vector<UIInterfaceOrientation>{UIInterfaceOrientationLandscapeRight,
                                                   UIInterfaceOrientationLandscapeLeft}),
              controller->asked);
    EXPECT_EQ(UIInterfaceOrientationLandscapeLeft, controller->interfaceOrientation());
}

TEST_F(UIViewControllerTests, ARefusedTurnIsTakenUpWhenTheRotationIsCheckedAgain)
{
    controller->autorotate = false;
    Turn(UIDeviceOrientationLandscapeRight);
    EXPECT_TRUE(controller->calls.empty());
    controller->autorotate = true;
    // Nothing is posted again: the device's orientation was remembered from the refused turn, and
    // the rotation is complete when this call returns.
    UIViewController::attemptRotationToDeviceOrientation();
    EXPECT_EQ(UIInterfaceOrientationLandscapeLeft, controller->interfaceOrientation());

    // Posting the orientation notification by hand does the same.
    controller->autorotate = false;
    Turn(UIDeviceOrientationPortrait);
    controller->autorotate = true;
    // The interface is still landscape left here, because the turn to portrait was refused. The
    // post works at once, without a pass of the loop.
    NSNotificationCenter::defaultCenter().postNotificationName(UIDeviceOrientationDidChangeNotification,
                                                               &UIDevice::currentDevice());
    EXPECT_EQ(UIInterfaceOrientationPortrait, controller->interfaceOrientation());
}
}
