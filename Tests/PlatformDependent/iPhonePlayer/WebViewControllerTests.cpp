/*
 * Checks the web page overlay of the player: its layout, showing and closing, and the page for a
 * failed load. The fixture installs a hook that records each pause state the controller reports,
 * and removes it afterwards.
 */
#include "PlatformDependent/iPhonePlayer/WebViewController.h"

#include <gtest/gtest.h>

namespace
{
// Global because the hook's lambda captures nothing; SetUp empties it so that no state carries
// over between tests.
std::vector<int> gPauseStates;

class WebViewControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gPauseStates.clear();
        SetWebViewPlayerPauseHook([](int state) { gPauseStates.push_back(state); });
    }
    // Removes the hook, so controllers used after the test no longer write to the list.
    void TearDown() override { SetWebViewPlayerPauseHook(nullptr); }
};

TEST_F(WebViewControllerTest, LayoutOfThePageAndButton)
{
    WebViewController controller;
    WebViewRect page = controller.GetWebView().frame;
    WebViewRect button = controller.GetCloseButton().frame;
    EXPECT_EQ(page.x, 0.0f);
    // Page and button meet without a gap: 16 + 432 = 448, where the button starts, and its 32 end
    // at 480.
    EXPECT_EQ(page.y, 16.0f);
    EXPECT_EQ(page.width, 320.0f);
    EXPECT_EQ(page.height, 432.0f);
    EXPECT_EQ(button.y, 448.0f);
    EXPECT_EQ(button.width, 320.0f);
    EXPECT_EQ(button.height, 32.0f);
    EXPECT_STREQ(controller.GetCloseButtonTitle(), "Close");
    EXPECT_FALSE(controller.IsShowing());
}

TEST_F(WebViewControllerTest, LoadShowsCloseHidesAndResumes)
{
    WebViewController controller;
    testing::internal::CaptureStdout();
    controller.Load("https://example.com/help");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "WebView: load https://example.com/help\n");
    EXPECT_TRUE(controller.IsShowing());
    EXPECT_TRUE(controller.GetCloseButton().inKeyWindow);
    EXPECT_TRUE(IsStatusBarShown());
    EXPECT_EQ(controller.GetRequestedURL(), "https://example.com/help");
    // Loading reports no pause state; closing below reports a single 0.
    EXPECT_TRUE(gPauseStates.empty());

    controller.Action();
    EXPECT_FALSE(controller.IsShowing());
    EXPECT_FALSE(controller.GetCloseButton().inKeyWindow);
    EXPECT_FALSE(IsStatusBarShown());
    EXPECT_EQ(gPauseStates, std::vector<int>{ 0 });
}

TEST_F(WebViewControllerTest, FailedLoadShowsTheRedErrorPage)
{
    WebViewController controller;
    testing::internal::CaptureStdout();
    controller.Load("https://unreachable.example");
    controller.DidFailLoadWithError("The Internet connection appears to be offline.");
    // Ends the capture begun above; the text itself is not compared here.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(controller.GetLoadedHTML(),
              "<html><center><font size=+5 color='red'>An error occurred:<br>"
              "The Internet connection appears to be offline.</font></center></html>");
    // A failed load leaves the view open, with the error as its page.
    EXPECT_TRUE(controller.IsShowing());
}
}
