#include "Runtime/Math/ColorSpace.h"

#include <atomic>

static std::atomic<int> s_ActiveColorSpace(kGammaColorSpace);

void SetActiveColorSpace(ColorSpace space)
{
    s_ActiveColorSpace.store(space, std::memory_order_relaxed);
}

ColorSpace GetActiveColorSpace()
{
    return static_cast<ColorSpace>(s_ActiveColorSpace.load(std::memory_order_relaxed));
}
