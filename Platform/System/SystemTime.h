#pragma once

#include <cstdint>

// The monotonic tick counter and its timebase (ticks x numer / denom = nanoseconds).
struct mach_timebase_info_data_t
{
    uint32_t numer;
    uint32_t denom;
};

uint64_t mach_absolute_time();
// 0 on success.
int mach_timebase_info(mach_timebase_info_data_t* info);

// The engine's real clock: seconds since the first call.
double GetTimeSinceStartup();
