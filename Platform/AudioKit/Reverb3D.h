/*
 * Declares a reverb handle that adds no data to Handle's id, so copies name the same reverb and
 * releasing one leaves the others without an object.
 */
#pragma once

#include "Platform/AudioKit/AudioKit.h"
#include "Platform/AudioKit/Handle.h"

namespace AudioKit
{
class Reverb3D : public Handle
{
public:
    Reverb3D() {}
    explicit Reverb3D(uint64_t id) : Handle(id) {}

    Result release();
    Result setActive(bool active);
    Result getActive(bool* active);
    Result set3DAttributes(const Vector* position, float minDistance, float maxDistance);
    Result setProperties(const ReverbProperties* properties);
    Result getProperties(ReverbProperties* properties);
};
} // namespace AudioKit
