#pragma once

#include "Runtime/Input/TimeManager.h"

// The clock animations are played by.
namespace AnimationClock
{
inline double CurrentAnimationTime()
{
    return GetTimeManager().GetCurTime();
}
} // namespace AnimationClock
