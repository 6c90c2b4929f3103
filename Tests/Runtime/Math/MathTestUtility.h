#pragma once

#include <gtest/gtest.h>

#include "Runtime/Math/Vector3.h"

inline void ExpectVectorNear(const Vector3f& expected, const Vector3f& actual, float eps)
{
    EXPECT_NEAR(expected.x, actual.x, eps);
    EXPECT_NEAR(expected.y, actual.y, eps);
    EXPECT_NEAR(expected.z, actual.z, eps);
}
