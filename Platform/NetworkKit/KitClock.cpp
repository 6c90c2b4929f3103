/*
 * Reads a steady clock in milliseconds and adds an atomic offset that tests can set from any
 * thread.
 */
#include "Platform/NetworkKit/KitClock.h"

#include <atomic>
#include <chrono>

namespace
{
std::atomic<int64_t> g_KitClockOffset{0};
}

int64_t KitClock::GetTimeMS()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() + g_KitClockOffset.load();
}

void KitClock::SetTestOffsetMS(int64_t offset)
{
    g_KitClockOffset = offset;
}
