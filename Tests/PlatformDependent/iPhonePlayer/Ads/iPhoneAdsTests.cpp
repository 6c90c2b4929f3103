/*
 * Drives the banner and interstitial wrappers against a scripted ad service and checks their
 * state, the banner's place on screen and the pauses they ask of the player. A test makes the ad
 * classes available, posts an event through ADTestControl and calls Deliver, which lets the main
 * run loop hand the event to the wrapper. Pause requests land in s_Pauses, and s_GLView is the
 * view a loaded banner is attached to. The fixture puts back the global hooks, screen manager and
 * scale after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "Platform/UIKit/NSNotificationCenter.h"
#include "Platform/UIKit/NSRunLoop.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "Platform/UIKit/UIViewController.h"
#include "Platform/iAd/iAdTestControl.h"
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "PlatformDependent/iPhonePlayer/Ads/iPhoneAds.h"
#include "Runtime/Screen/ScreenManager.h"

namespace
{
// Arguments of the player's pause entry point in call order, so a test sees both how often and in
// which order it was called.
std::vector<bool> s_Pauses;
std::shared_ptr<UIView> s_GLView;

class iPhoneAdsTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetUIKitForTests();
        ADTestControl::Reset();
        s_Pauses.clear();
        ResetPlayerEntryPoints();
        // Must follow ResetPlayerEntryPoints, which would otherwise wipe the recorder out again.
        GetPlayerEntryPoints().playerSetPaused = [](bool paused) { s_Pauses.push_back(paused); };
        s_GLView = std::make_shared<UIView>(CGRectMake(0, 0, 320, 480));
        SetAdPresentationHooks(AdPresentationHooks{ [] { return s_GLView.get(); }, nullptr });
        m_Previous = ReplaceScreenManager(&m_Screen);
        m_Screen.SetScreenSize(640, 960);
        m_Screen.SetScreenOrientation(1);
        // 640 x 960 pixels at scale 2 make 320 x 480 points, the size of the GL view. The
        // positions expected in the tests are in points.
        SetScreenScale(2);
    }
    void TearDown() override
    {
        // m_Screen is destroyed with the fixture, so the global pointer must leave it before then.
        ReplaceScreenManager(m_Previous);
        SetScreenScale(1);
        ADTestControl::Reset();
        ResetPlayerEntryPoints();
        SetAdPresentationHooks(AdPresentationHooks{ nullptr, nullptr });
        s_GLView.reset();
        ResetUIKitForTests();
    }
    // One pass of the main run loop without waiting. Posted events have no effect on a wrapper
    // until this runs.
    static void Deliver() { NSRunLoop::mainRunLoop().runInMode(kCFRunLoopDefaultMode, 0, true); }

    ScreenManager m_Screen;
    ScreenManager* m_Previous = nullptr;
};
} // namespace

TEST_F(iPhoneAdsTests, WithoutTheAdClassesEveryQueryGivesItsDefault)
{
    iPhoneADBannerView banner;
    banner.Show();
    banner.SetPosition(5, 6);
    banner.SetCurrentSizeIdentifier(2);
    banner.SetRequiredSizeIdentifiers({ 1, 2 });
    banner.SetAutoPosition(2);
    EXPECT_EQ(nullptr, banner.GetBanner());
    EXPECT_FALSE(banner.IsVisible());
    EXPECT_FALSE(banner.IsLoaded());
    EXPECT_FALSE(banner.IsActionInProgress());
    EXPECT_EQ(nullptr, banner.GetError());
    EXPECT_EQ(0, banner.GetCurrentSizeIdentifier());
    EXPECT_TRUE(banner.GetRequiredSizeIdentifiers().empty());
    // Starting at 1 shows that the getters really write zeros: untouched values would add up to 2.
    float x = 1, y = 1, w = 1, h = 1;
    banner.GetPosition(&x, &y);
    EXPECT_EQ(0.0f, x + y);
    GetBannerSizeFromSizeIdentifier(1, &w, &h);
    EXPECT_EQ(0.0f, w + h);

    iPhoneADInterstitialAd ad;
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_FALSE(ad.IsVisible());
    EXPECT_FALSE(ad.Present());
    EXPECT_EQ(nullptr, ad.GetError());
    EXPECT_TRUE(s_Pauses.empty());
}

TEST_F(iPhoneAdsTests, BottomAutoPositionPlacesTheBannerAboveTheScreenEdge)
{
    ADTestControl::SetClassesAvailable(true);
    iPhoneADBannerView banner;
    ASSERT_NE(nullptr, banner.GetBanner());
    EXPECT_TRUE(banner.GetBanner()->isHidden());
    banner.SetCurrentSizeIdentifier(1);
    banner.SetAutoPosition(2);
    float x = -1, y = -1;
    banner.GetPosition(&x, &y);
    EXPECT_EQ(0.0f, x);
    // Bottom edge at 480 points less the portrait banner's 50.
    EXPECT_EQ(430.0f, y);
    EXPECT_EQ(50.0, banner.GetBanner()->frame().size.height);

    // Auto size in landscape: the landscape banner, 32 points high, at the top below no status bar.
    m_Screen.SetScreenOrientation(3);
    banner.SetAutoSize(true);
    EXPECT_EQ(2, banner.GetCurrentSizeIdentifier());
    banner.GetPosition(&x, &y);
    // The bottom edge is still at 480 points after the orientation change, so y is 448.
    EXPECT_EQ(480.0f - 32.0f, y);
    banner.SetAutoPosition(1);
    banner.GetPosition(&x, &y);
    EXPECT_EQ(0.0f, y);

    // A rotation hides a shown banner and shows it again after.
    banner.Show();
    bool visibleDuring = true;
    NSNotificationCenter::defaultCenter().postNotificationName("kVornaViewWillRotate", nullptr);
    // Read between the two notifications, because the banner is visible again after the second.
    visibleDuring = banner.IsVisible();
    NSNotificationCenter::defaultCenter().postNotificationName("kVornaViewDidRotate", nullptr);
    EXPECT_FALSE(visibleDuring);
    EXPECT_TRUE(banner.IsVisible());

    // 7 and 0 name no banner size and are dropped. The result is sorted before the comparison so
    // that its order doesn't matter.
    banner.SetRequiredSizeIdentifiers({ 2, 7, 1, 0 });
    std::vector<int> required = banner.GetRequiredSizeIdentifiers();
    std::sort(required.begin(), required.end());
    EXPECT_EQ((std::vector<int>{ 1, 2 }), required);
    float w = 0, h = 0;
    GetBannerSizeFromSizeIdentifier(2, &w, &h);
    EXPECT_EQ(480.0f, w);
    EXPECT_EQ(32.0f, h);
}

TEST_F(iPhoneAdsTests, LoadsFailuresAndActionsFromTheAdService)
{
    ADTestControl::SetClassesAvailable(true);
    iPhoneADBannerView banner;
    ADBannerView* view = banner.GetBanner();
    ADErrorInfo error;
    error.code = 3;
    error.localizedDescription = std::string("no fill");
    ADTestControl::PostBannerFailure(view, error);
    Deliver();
    ASSERT_NE(nullptr, banner.GetError());
    EXPECT_EQ(3, banner.GetError()->code);
    EXPECT_EQ("no fill", banner.GetError()->description);
    // The error was posted without a failure reason, which arrives as an empty string.
    EXPECT_EQ("", banner.GetError()->reason);
    EXPECT_EQ(nullptr, view->superview());

    // Posted from another thread, as a service may do. The join makes sure the event is queued
    // before Deliver looks for it.
    std::thread([view] { ADTestControl::PostBannerLoad(view); }).join();
    Deliver();
    EXPECT_TRUE(banner.IsLoaded());
    // A successful load clears the earlier error and attaches the view that the failure had left
    // without a parent.
    EXPECT_EQ(nullptr, banner.GetError());
    EXPECT_EQ(s_GLView.get(), view->superview());

    // An action that leaves the application does not pause; one that stays pauses until it ends.
    ADTestControl::PostBannerAction(view, true);
    Deliver();
    EXPECT_TRUE(s_Pauses.empty());
    // Cancelling sends an unpause even though this action never paused the player.
    banner.CancelAction();
    EXPECT_EQ((std::vector<bool>{ false }), s_Pauses);
    s_Pauses.clear();
    ADTestControl::PostBannerAction(view, false);
    Deliver();
    EXPECT_TRUE(banner.IsActionInProgress());
    EXPECT_EQ((std::vector<bool>{ true }), s_Pauses);
    ADTestControl::PostBannerActionFinish(view);
    Deliver();
    EXPECT_EQ((std::vector<bool>{ true, false }), s_Pauses);

    // Deliveries to a banner that is gone are dropped.
    ADTestControl::PostBannerLoad(view);
    iPhoneADBannerView* doomed = new iPhoneADBannerView();
    ADTestControl::PostBannerLoad(doomed->GetBanner());
    // The load is still queued when its banner goes away. There is no expectation after Deliver:
    // the test passes if the delivery does no harm.
    delete doomed;
    Deliver();
}

TEST_F(iPhoneAdsTests, AnInterstitialPresentsOnlyWhenLoadedAndPausesUntilItUnloads)
{
    ADTestControl::SetClassesAvailable(true);
    iPhoneADInterstitialAd ad;
    EXPECT_FALSE(ad.Present());
    EXPECT_TRUE(s_Pauses.empty());
    ADTestControl::PostInterstitialLoad(ad.GetAd());
    Deliver();
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_FALSE(ad.IsVisible());
    EXPECT_TRUE(ad.Present());
    EXPECT_TRUE(ad.IsVisible());
    // Presenting again while visible succeeds but must not pause a second time, hence the single
    // true below.
    EXPECT_TRUE(ad.Present());
    EXPECT_EQ((std::vector<bool>{ true }), s_Pauses);
    ADTestControl::PostInterstitialUnload(ad.GetAd());
    Deliver();
    EXPECT_EQ((std::vector<bool>{ true, false }), s_Pauses);
    EXPECT_FALSE(ad.IsVisible());
    ADErrorInfo error;
    error.localizedFailureReason = std::string("offline");
    ADTestControl::PostInterstitialFailure(ad.GetAd(), error);
    Deliver();
    ASSERT_NE(nullptr, ad.GetError());
    EXPECT_EQ("offline", ad.GetError()->reason);
}
