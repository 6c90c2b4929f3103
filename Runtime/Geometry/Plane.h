#pragma once

#include "Runtime/Math/Vector3.h"

// Four floats: normal (x, y, z) and distance d; p is on the positive side when n . p + d >= 0.
struct Plane
{
    Vector3f normal;
    float d;

    constexpr Plane() : d(0.0f) {}
    constexpr Plane(const Vector3f& inNormal, float inD) : normal(inNormal), d(inD) {}
    constexpr Plane(float a, float b, float c, float inD) : normal(a, b, c), d(inD) {}

    const Vector3f& GetNormal() const { return normal; }
    float GetDistanceToPoint(const Vector3f& p) const { return Dot(normal, p) + d; }
};
