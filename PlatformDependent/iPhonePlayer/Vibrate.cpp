/*
 * Keeps the request count in an atomic, so calls from several threads lose no increment.
 */
#include "PlatformDependent/iPhonePlayer/Vibrate.h"

#include <atomic>

#include "Runtime/Utilities/LogAssert.h"

namespace
{
// The system sound that vibrates the device.
const int kSystemSoundVibrate = 4095;
std::atomic<int> gVibrateCount{0};
}

void Vibrate()
{
    ++gVibrateCount;
    ConsolePrintf("Vibrate: system sound %d\n", kSystemSoundVibrate);
}

int GetVibrateCount()
{
    return gVibrateCount.load();
}
