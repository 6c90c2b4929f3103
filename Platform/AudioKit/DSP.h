#pragma once

#include "Platform/AudioKit/AudioKit.h"
#include "Platform/AudioKit/Handle.h"

namespace AudioKit
{
class DSP : public Handle
{
public:
    DSP() {}
    explicit DSP(uint64_t id) : Handle(id) {}

    Result release();
    Result setBypass(bool bypass);
    Result getBypass(bool* bypass);
    // Out of its chain; what fed it now feeds what it fed.
    Result remove();
    Result setParameter(int index, float value);
    Result getParameter(int index, float* value);
    Result getUserData(void** userdata);
    Result setUserData(void* userdata);
    Result getType(int* type);
};
} // namespace AudioKit
