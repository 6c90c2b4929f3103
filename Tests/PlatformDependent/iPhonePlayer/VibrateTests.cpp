/*
 * Checks that two calls log a line each and raise the count by two from wherever it stood.
 */
#include "PlatformDependent/iPhonePlayer/Vibrate.h"

#include <gtest/gtest.h>

namespace
{
TEST(Vibrate, CountedAndLogged)
{
    int before = GetVibrateCount();
    testing::internal::CaptureStdout();
    Vibrate();
    Vibrate();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Vibrate: system sound 4095\nVibrate: system sound 4095\n");
    EXPECT_EQ(GetVibrateCount(), before + 2);
}
}
