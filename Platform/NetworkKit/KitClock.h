#pragma once

#include <cstdint>

namespace KitClock
{
// Milliseconds of a monotonic clock, plus the test side's offset.
int64_t GetTimeMS();
void SetTestOffsetMS(int64_t offset);
}
