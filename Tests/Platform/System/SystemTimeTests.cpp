/*
 * Tests the tick counter and the time since startup by sleeping 20 ms and measuring the gap. The
 * upper limits are wide because a loaded machine may sleep much longer than asked.
 */
#include "Platform/System/SystemTime.h"

#include <gtest/gtest.h>

#include <time.h>

TEST(SystemTimeTests, TicksAreMonotonicNanoseconds)
{
    mach_timebase_info_data_t timebase = {0, 0};
    ASSERT_EQ(0, mach_timebase_info(&timebase));
    // With a ratio of 1/1 a tick is a nanosecond, which lets the checks below compare raw ticks.
    EXPECT_EQ(1u, timebase.numer);
    EXPECT_EQ(1u, timebase.denom);
    EXPECT_NE(0, mach_timebase_info(nullptr));

    uint64_t first = mach_absolute_time();
    timespec pause = {0, 20 * 1000 * 1000};
    nanosleep(&pause, nullptr);
    uint64_t second = mach_absolute_time();
    EXPECT_GE(second - first, 20u * 1000 * 1000);
    EXPECT_LT(second - first, 5ull * 1000 * 1000 * 1000);
}

TEST(SystemTimeTests, TimeSinceStartupCountsFromTheFirstCall)
{
    double first = GetTimeSinceStartup();
    EXPECT_GE(first, 0.0);
    EXPECT_LT(first, 60.0);
    timespec pause = {0, 20 * 1000 * 1000};
    nanosleep(&pause, nullptr);
    double second = GetTimeSinceStartup();
    EXPECT_GE(second - first, 0.019);
    EXPECT_LT(second - first, 5.0);
}
