/*
 * Checks the functions through which the shell talks to the player: orientation conversion, and
 * calls forwarded through a global table of entries. An empty entry gives a fixed answer, or the
 * caller's own value, instead of a crash. The orientation calls go to the screen manager and must
 * also work when there is none, so the tests create and destroy it themselves.
 */
#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"

#include <gtest/gtest.h>

#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"

namespace
{
TEST(ShellEntryPointsTests, InterfaceOrientationsConvertWithTheirMaskBits)
{
    struct Case
    {
        int interfaceOrientation;
        int orientation;
        int bit;
    };
    // The bit is 1 shifted left by the orientation less one, so 3 gives 4 and 4 gives 8. Values
    // outside 1 to 4 fall back to orientation 1 with bit 1.
    const Case cases[] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 4}, {4, 4, 8}, {0, 1, 1}, {5, 1, 1}, {-7, 1, 1}, {99, 1, 1}};
    for (const Case& c : cases)
    {
        // Starts at a value that is no mask bit, so a conversion that leaves it unwritten fails.
        int bit = -1;
        EXPECT_EQ(c.orientation, ConvertInterfaceOrientation(c.interfaceOrientation, &bit)) << c.interfaceOrientation;
        EXPECT_EQ(c.bit, bit) << c.interfaceOrientation;
    }
    EXPECT_EQ(3, ConvertInterfaceOrientation(3));
}

TEST(ShellEntryPointsTests, EmptyEntriesAnswerTheirDefaults)
{
    ResetPlayerEntryPoints();
    PlayerLoopStep();
    PlayerSetPaused(true);
    // The empty entry hands back the sample count passed in.
    EXPECT_EQ(3, GetDesiredMSAASamples(3));
    EXPECT_EQ(0, GetAccelerometerFrequency());
    EXPECT_EQ(-1, GetActivityIndicatorStyle());
    EXPECT_TRUE(Uses32BitDisplayBuffer());
    EXPECT_FALSE(IsScreenshotPending());
    EXPECT_TRUE(IsGLESAPISupported(1));
    EXPECT_TRUE(IsGLESAPISupported(2));
    EXPECT_FALSE(IsGLESAPISupported(3));
    // Without a screen manager nothing is requested or allowed.
    DestroyScreenManager();
    EXPECT_EQ(0, GetRequestedOrientation());
    EXPECT_FALSE(IsOrientationAllowed(1));
    // Nothing to compare: the call just has to return without a manager.
    SetScreenOrientation(3);
}

int gSteps = 0;
TEST(ShellEntryPointsTests, FilledEntriesAreCalled)
{
    ResetPlayerEntryPoints();
    GetPlayerEntryPoints().playerLoopStep = [] { ++gSteps; };
    GetPlayerEntryPoints().getDesiredMSAASamples = [](int) { return 4; };
    PlayerLoopStep();
    PlayerLoopStep();
    EXPECT_EQ(2, gSteps);
    EXPECT_EQ(4, GetDesiredMSAASamples(0));
    // The table is shared by the whole process, so the lambdas are taken out before other tests
    // run.
    ResetPlayerEntryPoints();

    CreateScreenManager();
    GetScreenManager().SetRequestedOrientation(5);
    GetScreenManager().SetAllowedOrientation(4, true);
    EXPECT_EQ(5, GetRequestedOrientation());
    EXPECT_TRUE(IsOrientationAllowed(4));
    EXPECT_FALSE(IsOrientationAllowed(8));
    DestroyScreenManager();
}
}
