#include "Platform/System/SystemInfo.h"

#include <atomic>
#include <unistd.h>

static std::atomic<int> s_ProcessorCountOverride{0};

int GetProcessorCount()
{
    int overridden = s_ProcessorCountOverride.load();
    if (overridden > 0)
        return overridden;
    long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? (int)count : 1;
}

void SetProcessorCountOverride(int count)
{
    s_ProcessorCountOverride.store(count > 0 ? count : 0);
}
