/*
 * Checks how the screen manager keeps its size, orientation, pending requests and sleep setting.
 * Hooks record the window rectangles and rotation checks that it asks for, so the tests see its
 * effects without a window. Size and full screen requests are held until UpdatePendingResolution,
 * while orientation changes act at once. The manager, hooks, preferences path and darkening flag
 * are global, so the fixture sets up the first three for each test and puts all of them back
 * afterwards.
 */
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Foundation/UserDefaults.h"
#include "Runtime/DeviceInfo/DeviceInfo.h"
#include "Runtime/PlayerPrefs/PlayerPrefs.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
struct WindowRect
{
    float x, y, width, height;
};
std::vector<WindowRect> gWindowRects;
int gRotationChecks = 0;

void RecordWindowRect(float x, float y, float width, float height)
{
    gWindowRects.push_back(WindowRect{x, y, width, height});
}
void CountRotationCheck()
{
    ++gRotationChecks;
}

class ScreenManagerTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(m_Temp.Path(), "");
        // A fresh preferences path for each test: one test expects no stored width, which a value
        // left by another would spoil.
        UserDefaults::SetStandardPath(m_Temp.Path() + "/UserDefaults");
        gWindowRects.clear();
        gRotationChecks = 0;
        GetScreenManagerHooks() = ScreenManagerHooks{RecordWindowRect, CountRotationCheck};
        CreateScreenManager();
        screen = GetScreenManagerPtr();
        // A tall 320 by 480 screen is the starting point for the swaps below; going through the
        // direct setter leaves gWindowRects empty.
        screen->SetScreenSizeDirect(320, 480);
    }
    void TearDown() override
    {
        DestroyScreenManager();
        GetScreenManagerHooks() = ScreenManagerHooks{};
        UserDefaults::SetStandardPath("");
        // The sleep timeout test turns darkening off, and the flag outlives the manager.
        SetScreenCanDarken(true);
    }

    TempFolder m_Temp;
    ScreenManager* screen = nullptr;
};

TEST_F(ScreenManagerTests, TurningSwapsTheSizeAndStoresThePreferences)
{
    EXPECT_EQ(1, screen->GetScreenOrientation());
    screen->SetScreenOrientation(3);
    EXPECT_EQ(3, screen->GetScreenOrientation());
    EXPECT_EQ(480, screen->GetWidth());
    EXPECT_EQ(320, screen->GetHeight());
    // The fallback of -1 tells a missing key from a stored value, which matters most for the 0
    // expected below.
    EXPECT_EQ(480, PlayerPrefs::GetInt("Screenmanager Resolution Width", -1));
    EXPECT_EQ(320, PlayerPrefs::GetInt("Screenmanager Resolution Height", -1));
    EXPECT_EQ(0, PlayerPrefs::GetInt("Screenmanager Is Fullscreen mode", -1));
    ASSERT_EQ(1u, gWindowRects.size());
    EXPECT_EQ(480.0f, gWindowRects[0].width);
    EXPECT_EQ(320.0f, gWindowRects[0].height);

    // Going from 3 to 4 keeps the wide 480 by 320, as both lie on their side; going back to 1
    // swaps the sides again.
    screen->SetScreenOrientation(4);
    EXPECT_EQ(480, screen->GetWidth());
    screen->SetScreenOrientation(1);
    EXPECT_EQ(320, screen->GetWidth());
    EXPECT_EQ(480, screen->GetHeight());
    EXPECT_EQ(480, PlayerPrefs::GetInt("Screenmanager Resolution Height", -1));
}

TEST_F(ScreenManagerTests, RepeatedAndOutOfRangeOrientationsAreIgnored)
{
    // 1 is already the orientation in force, while 6 and 42 are past 5, the highest value accepted
    // here. None of them may touch the window or the preferences.
    screen->SetScreenOrientation(1);
    screen->SetScreenOrientation(6);
    screen->SetScreenOrientation(42);
    EXPECT_EQ(1, screen->GetScreenOrientation());
    EXPECT_TRUE(gWindowRects.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("Screenmanager Resolution Width"));
    // Automatic rotation is stored but keeps the size.
    screen->SetScreenOrientation(5);
    EXPECT_EQ(5, screen->GetScreenOrientation());
    EXPECT_EQ(320, screen->GetWidth());
    EXPECT_EQ(480, screen->GetHeight());
}

TEST_F(ScreenManagerTests, ResolutionRequestsWaitForTheEndOfTheFrame)
{
    screen->RequestResolution(1024, 768, true, 60);
    EXPECT_EQ(320, screen->GetWidth());
    screen->UpdatePendingResolution();
    // The sides are fitted to orientation 1, which is tall, so the 1024 by 768 asked for becomes
    // 768 by 1024.
    EXPECT_EQ(768, screen->GetWidth());
    EXPECT_EQ(1024, screen->GetHeight());
    // Served once.
    screen->SetScreenSizeDirect(1, 2);
    screen->UpdatePendingResolution();
    EXPECT_EQ(1, screen->GetWidth());

    // Only one of width and height set stays pending.
    screen->RequestResolution(-1, 500, false, 0);
    screen->UpdatePendingResolution();
    // The height is still 2 from the direct call, not 500, because the width of -1 holds the
    // request back.
    EXPECT_EQ(2, screen->GetHeight());
}

TEST_F(ScreenManagerTests, FullScreenRequestsApplyOnlyChanges)
{
    // This asks for the state already in force, so the window is not touched.
    screen->RequestFullScreen(false);
    screen->UpdatePendingResolution();
    EXPECT_TRUE(gWindowRects.empty());
    screen->RequestFullScreen(true);
    screen->UpdatePendingResolution();
    EXPECT_EQ(1u, gWindowRects.size());
    // The request reaches the window once, yet the manager goes on reporting that it is not full
    // screen.
    EXPECT_FALSE(screen->IsFullscreen());
}

TEST_F(ScreenManagerTests, AllowedOrientationsAskForARotationCheck)
{
    const int bits[] = {1, 2, 8, 4};
    for (int bit : bits)
        screen->SetAllowedOrientation(bit, true);
    // The bits add up: 1 + 2 + 8 + 4 = 15. Clearing 8 then leaves the others set.
    EXPECT_EQ(15, screen->GetAllowedOrientations());
    screen->SetAllowedOrientation(8, false);
    EXPECT_FALSE(screen->IsOrientationAllowed(8));
    EXPECT_TRUE(screen->IsOrientationAllowed(4));
    // Four calls that allow and one that forbids: taking an orientation away asks for a check as
    // well.
    EXPECT_EQ(5, gRotationChecks);
}

TEST_F(ScreenManagerTests, SleepTimeoutFollowsTheIdleTimer)
{
    screen->SetSleepTimeout(-1);
    EXPECT_FALSE(GetScreenCanDarken());
    EXPECT_EQ(-1, screen->GetSleepTimeout());
    screen->SetSleepTimeout(0);
    // 0 is not kept as given but reads back as 15, unlike -1, which is kept and stops the screen
    // from darkening.
    EXPECT_EQ(15, screen->GetSleepTimeout());
    EXPECT_EQ(60, screen->GetCurrentResolution().refreshRate);
    EXPECT_TRUE(screen->GetResolutions().empty());
    screen->SetCursorLockAllowed(false);
    EXPECT_FALSE(screen->GetCursorLockAllowed());
}
}
