#include "Runtime/Math/ColorSpace.h"

#include <gtest/gtest.h>

namespace
{

TEST(ColorSpace, DefaultsToGammaAndKeepsTheValueSet)
{
    EXPECT_EQ(kGammaColorSpace, GetActiveColorSpace());
    SetActiveColorSpace(kLinearColorSpace);
    EXPECT_EQ(1, GetActiveColorSpace());
    SetActiveColorSpace(kGammaColorSpace);
    EXPECT_EQ(0, GetActiveColorSpace());
}

} // namespace
