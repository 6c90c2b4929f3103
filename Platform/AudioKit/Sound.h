/*
 * Declares a sound handle that adds no data to Handle's id; the sound itself stays in the kit, and
 * copies of the handle name the same one.
 */
#pragma once

#include "Platform/AudioKit/AudioKit.h"
#include "Platform/AudioKit/Handle.h"

namespace AudioKit
{
class Sound : public Handle
{
public:
    Sound() {}
    explicit Sound(uint64_t id) : Handle(id) {}

    Result release();
    Result getFormat(int* type, int* format, int* channels, int* bits);
    Result getDefaults(float* frequency, float* volume, float* pan, int* priority);
    Result getMode(unsigned int* mode);
    // Replaces the loop or 2D/3D bits only where mode names some.
    Result setMode(unsigned int mode);
    Result getLength(unsigned int* length, unsigned int timeUnit);
    Result getMemoryInfo(unsigned int* memoryUsed);
    // The sample bytes [offset, offset + length); a range past the end wraps to the start (p2).
    Result lock(unsigned int offset, unsigned int length, void** p1, void** p2, unsigned int* l1, unsigned int* l2);
    // Clears the locked flag; the arguments are not used.
    Result unlock(void* p1, void* p2, unsigned int l1, unsigned int l2);
    Result getUserData(void** userdata);
    Result setUserData(void* userdata);
    Result getSystemObject(System** system);
};
} // namespace AudioKit
