/*
 * Runs the shell through turns of the screen and checks that its parts agree: screen manager,
 * shell state, view, surface and presented pixels. Turns are caused either by a requested
 * orientation or by the device under automatic rotation, from callbacks at chosen frames, with
 * enough frames left for the turn to finish. Other tests call the window code directly for splash
 * names, the starting orientation and touch delivery. Orientations are plain numbers here: 1 is
 * portrait, 2 upside down, 3 landscape right and 4 landscape left.
 */
#include "Classes/ShellWindow.h"

#include "Tests/Classes/ShellTestSupport.h"

#include "Classes/VornaViewController.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UIWindow.h"
#include "Runtime/PlayerPrefs/PlayerPrefs.h"

#include <cmath>

namespace
{
using shelltest::ShellTest;

TEST_F(ShellTest, RequestedLandscapeTurnsThePortraitScreenAfterTheNextFrame)
{
    // Must be set before RunApplication, as the fake init passes it on before it creates the
    // window.
    engine.requestedOrientation = 3;
    int widthInFirstFrame = 0, widthInSecondFrame = 0;
    StopAfterFrame(6, [&](int frame) {
        if (frame == 1)
            widthInFirstFrame = GetScreenManager().GetWidth();
        // Frames 3 and 4 run inside the turn, so frame 5 is the first ordinary frame after it.
        if (frame == 5)
            widthInSecondFrame = GetScreenManager().GetWidth();
    });
    EXPECT_EQ(0, RunApplication());
    EXPECT_EQ(320, widthInFirstFrame);
    EXPECT_EQ(480, widthInSecondFrame);
    EXPECT_EQ(480, GetScreenManager().GetWidth());
    EXPECT_EQ(320, GetScreenManager().GetHeight());
    EXPECT_EQ(3, GetScreenManager().GetScreenOrientation());
    EXPECT_EQ(3, GetShellState().currentOrientation);
    EXPECT_EQ(UIInterfaceOrientationLandscapeRight, UIApplication::sharedApplication().statusBarOrientation());

    EAGLView* view = GetShellGLView();
    // With a = 0, b = 1 and c = -1 the point (1, 0) goes to (0, 1), a quarter turn. The bounds
    // checked next are in the view's own coordinates, before the transform, and are therefore 480
    // wide although the window stays portrait.
    const CGAffineTransform t = view->transform();
    EXPECT_NEAR(0, t.a, 1e-9);
    EXPECT_NEAR(1, t.b, 1e-9);
    EXPECT_NEAR(-1, t.c, 1e-9);
    EXPECT_EQ(480, view->bounds().size.width);
    EXPECT_EQ(320, view->bounds().size.height);

    EXPECT_EQ(480.0f, GetMainSurface().width);
    EXPECT_EQ(320.0f, GetMainSurface().height);
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    // Reads what was last presented, so this shows that the resized surface really reached the
    // screen and not just that the recorded sizes changed.
    ASSERT_TRUE(EAGLReadPresentedPixels(*shelltest::ShellLayer(), &pixels, &width, &height));
    EXPECT_EQ(480, width);
    EXPECT_EQ(320, height);
    EXPECT_EQ((std::vector<unsigned char>{0, 255, 0, 255}), std::vector<unsigned char>(pixels.begin(), pixels.begin() + 4));
    // The turn ran two unpresented frames into the new surface, then presented it once:
    // frames 1-6 presented, 3 and 4 inside the turn suppressed, plus the turn's own present.
    EXPECT_EQ(5, EAGLPresentedFrameCount(*shelltest::ShellLayer()));
}

TEST_F(ShellTest, TurningBackToPortraitRestoresTheSize)
{
    engine.requestedOrientation = 4;
    StopAfterFrame(10, [](int frame) {
        // By frame 6 the first turn, to landscape, is over, so this request starts a second one
        // from a settled state.
        if (frame == 6)
            GetScreenManager().SetRequestedOrientation(1);
    });
    EXPECT_EQ(0, RunApplication());
    EXPECT_EQ(320, GetScreenManager().GetWidth());
    EXPECT_EQ(480, GetScreenManager().GetHeight());
    EXPECT_EQ(320.0f, GetMainSurface().width);
    EXPECT_EQ(1, GetShellState().currentOrientation);
    // The fallback of -1 tells a width that was never stored from one stored wrongly; 320 shows
    // that the portrait width was saved after turning back.
    EXPECT_EQ(320, PlayerPrefs::GetInt("Screenmanager Resolution Width", -1));
}

TEST_F(ShellTest, AutomaticRotationFollowsTheDeviceWithinTheAllowedOrientations)
{
    engine.requestedOrientation = kAutoRotation;
    // Goes to the screen manager that SetUp made, so it is in place before the application starts.
    GetScreenManager().SetAllowedOrientation(1, true);
    StopAfterFrame(8, [](int frame) {
        if (frame == 3)
            UIDevice::currentDevice().setPhysicalOrientation(UIDeviceOrientationLandscapeLeft);
    });
    EXPECT_EQ(0, RunApplication());
    // Only portrait is allowed: the controller refuses the turn.
    EXPECT_EQ(1, GetShellState().currentOrientation);
    EXPECT_EQ(320, GetScreenManager().GetWidth());

    // Starts again with a fresh shell inside the same test. SetUp replaces both the engine and the
    // screen manager, so the requested and allowed orientations have to be given again.
    TearDown();
    SetUp();
    engine.requestedOrientation = kAutoRotation;
    GetScreenManager().SetAllowedOrientation(1, true);
    // Allowed orientations are not numbered like the current one: allowing 4 here lets the shell
    // turn to the orientation it reports as 3.
    GetScreenManager().SetAllowedOrientation(4, true);
    StopAfterFrame(8, [](int frame) {
        if (frame == 3)
            UIDevice::currentDevice().setPhysicalOrientation(UIDeviceOrientationLandscapeLeft);
    });
    // The observers are added before the run and count through references. One call of each shows
    // that a single turn is announced once at its start and once at its end.
    int willRotate = 0, didRotate = 0;
    NSNotificationCenter::defaultCenter().addObserverForName(kVornaViewWillRotate, [&](const NSNotification&) { ++willRotate; });
    NSNotificationCenter::defaultCenter().addObserverForName(kVornaViewDidRotate, [&](const NSNotification&) { ++didRotate; });
    EXPECT_EQ(0, RunApplication());
    EXPECT_EQ(3, GetShellState().currentOrientation);
    EXPECT_EQ(480, GetScreenManager().GetWidth());
    EXPECT_EQ(480.0f, GetMainSurface().width);
    EXPECT_EQ(1, willRotate);
    EXPECT_EQ(1, didRotate);
}

TEST_F(ShellTest, AllowingAnOrientationRechecksTheRotationAfterTheFrame)
{
    engine.requestedOrientation = kAutoRotation;
    GetScreenManager().SetAllowedOrientation(1, true);
    std::vector<int> orientations;
    StopAfterFrame(8, [&](int frame) {
        // Recorded before this callback changes anything, so each entry shows the state its frame
        // ran with. Frame 5 therefore still records 1, although it is the frame that allows the
        // turn.
        orientations.push_back(GetShellState().currentOrientation);
        if (frame == 2)
            UIDevice::currentDevice().setPhysicalOrientation(UIDeviceOrientationLandscapeLeft);
        if (frame == 5)
        {
            GetScreenManager().SetAllowedOrientation(4, true);
            // Allowing an orientation only raises this flag; the turn waits until the frame is
            // over, and the flag is down again by the end of the run.
            EXPECT_TRUE(GetShellState().rotationCheck);
        }
    });
    EXPECT_EQ(0, RunApplication());
    EXPECT_FALSE(GetShellState().rotationCheck);
    // Refused while only portrait is allowed; turned right after the frame that allowed it.
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 1, 3, 3, 3}), orientations);
}

TEST_F(ShellTest, SplashImageNames)
{
    // One set of device settings and the image name they must give. The height is in points, and
    // the supported orientations go into the info dictionary.
    struct Case
    {
        UIUserInterfaceIdiom idiom;
        double height;
        double scale;
        std::vector<std::string> supported;
        int orientation;
        const char* name;
    };
    // Holds one upright and one sideways entry, so both kinds are possible; the two lists below
    // allow only one kind each.
    const std::vector<std::string> all = {"UIInterfaceOrientationPortrait", "UIInterfaceOrientationLandscapeLeft"};
    const std::vector<std::string> portrait = {"UIInterfaceOrientationPortraitUpsideDown"};
    const std::vector<std::string> landscape = {"UIInterfaceOrientationLandscapeRight"};
    // On the phone the orientation does not matter: 3 still gives "Default@2x", and a height of
    // 568 adds "-568h". On the pad the name follows the orientation if its kind is supported, so 4
    // at scale 2 gives "Default-Landscape@2x", while 3 with only portrait supported gives
    // "Default-Portrait".
    const Case cases[] = {
        {UIUserInterfaceIdiomPhone, 568, 2, all, 1, "Default-568h@2x"},
        {UIUserInterfaceIdiomPhone, 480, 2, all, 3, "Default@2x"},
        {UIUserInterfaceIdiomPhone, 480, 1, all, 1, "Default"},
        {UIUserInterfaceIdiomPad, 1024, 1, portrait, 3, "Default-Portrait"},
        {UIUserInterfaceIdiomPad, 1024, 2, all, 4, "Default-Landscape@2x"},
        {UIUserInterfaceIdiomPad, 1024, 1, all, 1, "Default-Portrait"},
        {UIUserInterfaceIdiomPad, 1024, 1, landscape, 1, "Default-Landscape"},
    };
    for (const Case& c : cases)
    {
        // These settings are shared, but each round overwrites all four values it uses, so one
        // case does not leak into the next.
        UIKitSettings& settings = GetUIKitSettings();
        settings.userInterfaceIdiom = c.idiom;
        settings.mainScreenBounds = CGRectMake(0, 0, 320, c.height);
        settings.mainScreenScale = c.scale;
        settings.infoDictionary["UISupportedInterfaceOrientations"] = c.supported;
        EXPECT_EQ(c.name, GetSplashImageName(c.orientation)) << c.name;
    }
}

TEST_F(ShellTest, StartingOrientationComesFromTheInfoDictionary)
{
    GetUIKitSettings().infoDictionary["UIInterfaceOrientation"] = {"UIInterfaceOrientationLandscapeLeft"};
    // The application is not run in this test, so the version flags are set by hand before the
    // window is made.
    SetOSVersionFlags();
    int width = 0, height = 0, api = 0;
    ASSERT_TRUE(CreateWindowAndContext(nullptr, &width, &height, &api));
    EXPECT_EQ(4, GetShellState().currentOrientation);
    // The window comes up in landscape at once, with no turn and no frame run.
    EXPECT_EQ(480, width);
    EXPECT_EQ(320, height);
    EXPECT_EQ(2, api);
    EXPECT_EQ(GetShellGLView(), GetShellRootViewController()->view());
    const CGAffineTransform t = GetShellGLView()->transform();
    // The opposite quarter turn to orientation 3, where b is 1.
    EXPECT_NEAR(-1, t.b, 1e-9);
    EXPECT_TRUE(GetShellState().splashView->superview() == GetShellGLView());
    EXPECT_TRUE(GetShellRootViewController()->wantsFullScreenLayout());
}

TEST_F(ShellTest, TouchesOnTheGLViewReachTheTouchEntries)
{
    // Static because the entries below capture nothing and could not reach a local variable. It
    // would keep its content if the test were repeated in one process, so it is emptied first.
    static std::vector<std::pair<int, size_t>> phases;
    phases.clear();
    PlayerEntryPoints& entries = GetPlayerEntryPoints();
    // The first number marks the entry that was called and follows UIKit's touch phases, where 2
    // is a stationary touch and does not occur here. The second is the number of touches in the
    // call.
    entries.touchesBegan = [](const std::vector<UITouch*>& t, UIEvent*) { phases.push_back({0, t.size()}); };
    entries.touchesMoved = [](const std::vector<UITouch*>& t, UIEvent*) { phases.push_back({1, t.size()}); };
    entries.touchesEnded = [](const std::vector<UITouch*>& t, UIEvent*) { phases.push_back({3, t.size()}); };
    entries.touchesCancelled = [](const std::vector<UITouch*>& t, UIEvent*) { phases.push_back({4, t.size()}); };
    // Null is accepted for the outputs that the caller does not need.
    ASSERT_TRUE(CreateWindowAndContext(nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(GetShellGLView()->isMultipleTouchEnabled());
    EXPECT_TRUE(GetShellGLView()->isExclusiveTouch());
    NSRunLoop& loop = NSRunLoop::mainRunLoop();
    // Through the splash view, which takes no touches.
    PostTouchEvent({{1, UITouchPhaseBegan, CGPointMake(10, 10)}, {2, UITouchPhaseBegan, CGPointMake(50, 60)}});
    // Posting only queues the event; one pass of the run loop delivers it, so the three events
    // arrive separately and in order.
    loop.runInMode(kCFRunLoopDefaultMode, 0, true);
    PostTouchEvent({{1, UITouchPhaseMoved, CGPointMake(12, 10)}});
    loop.runInMode(kCFRunLoopDefaultMode, 0, true);
    PostTouchEvent({{1, UITouchPhaseEnded, CGPointMake(12, 10)}, {2, UITouchPhaseCancelled, CGPointMake(50, 60)}});
    loop.runInMode(kCFRunLoopDefaultMode, 0, true);
    // The last event holds one ended and one cancelled touch, and so arrives as two calls with one
    // touch each.
    const std::vector<std::pair<int, size_t>> expected = {{0, 2}, {1, 1}, {3, 1}, {4, 1}};
    EXPECT_EQ(expected, phases);
}

TEST(OrientationGeometryTests, TransformsAndBounds)
{
    // A plain TEST has no fixture to do this, and the bounds below depend on the default 320x480
    // screen.
    ResetUIKitForTests();
    EXPECT_NEAR(-1, GetOrientationTransform(2).a, 1e-9);
    EXPECT_NEAR(1, GetOrientationTransform(3).b, 1e-9);
    EXPECT_NEAR(-1, GetOrientationTransform(4).b, 1e-9);
    // Orientation 0 gets the same upright transform as portrait.
    EXPECT_NEAR(1, GetOrientationTransform(0).a, 1e-9);
    EXPECT_EQ(480, GetOrientedBounds(3).size.width);
    // Upside down keeps the portrait width; only the landscape orientations swap the sides.
    EXPECT_EQ(320, GetOrientedBounds(2).size.width);
}
}
