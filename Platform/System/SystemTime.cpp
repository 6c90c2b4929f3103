#include "Platform/System/SystemTime.h"

#include <time.h>

uint64_t mach_absolute_time()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint64_t)now.tv_sec * 1000000000ull + (uint64_t)now.tv_nsec;
}

int mach_timebase_info(mach_timebase_info_data_t* info)
{
    if (info == nullptr)
        return 4; // an invalid argument
    info->numer = 1;
    info->denom = 1;
    return 0;
}

double GetTimeSinceStartup()
{
    static const uint64_t start = mach_absolute_time();
    static const mach_timebase_info_data_t timebase = [] {
        mach_timebase_info_data_t info;
        mach_timebase_info(&info);
        return info;
    }();
    uint64_t elapsed = mach_absolute_time() - start;
    return (double)elapsed * timebase.numer / timebase.denom * 1e-9;
}
