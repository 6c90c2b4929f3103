/*
 * Checks that DynamicBitSet packs its bits into 32-bit words and that resizing keeps old bits,
 * fills new ones as asked and leaves unused bits clear.
 */
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/DynamicBitSet.h"

namespace
{
TEST(DynamicBitSet, StartsClearedAndSetsSingleBits)
{
    DynamicBitSet bits(70);
    EXPECT_EQ(70u, bits.GetBitCount());
    EXPECT_EQ(3u, bits.GetWordCount());
    for (size_t i = 0; i < 70; i++)
        EXPECT_FALSE(bits.Test(i));
    bits[69] = true;
    bits.Set(0);
    EXPECT_TRUE(bits.Test(69));
    // 69 is 2 * 32 + 5, so the bit sits at position 5 of word 2.
    EXPECT_EQ(1u << 5, bits.GetWords()[2]);
    bits[69] = false;
    EXPECT_FALSE(bits.Test(69));
    EXPECT_EQ(nullptr, DynamicBitSet(0).GetWords());
}

TEST(DynamicBitSet, GrowingWithOnesFillsOnlyTheNewBits)
{
    DynamicBitSet bits(10);
    bits.Set(3);
    bits.Resize(40, true);
    EXPECT_TRUE(bits.Test(3));
    for (size_t i = 0; i < 10; i++)
        EXPECT_EQ(i == 3, bits.Test(i)) << i;
    for (size_t i = 10; i < 40; i++)
        EXPECT_TRUE(bits.Test(i)) << i;
    // Bits past the count stay clear.
    EXPECT_EQ(0xFFu, bits.GetWords()[1]);

    bits.Resize(12, false);
    EXPECT_EQ(1u, bits.GetWordCount());
    EXPECT_EQ((1u << 3) | (1u << 10) | (1u << 11), bits.GetWords()[0]);

    // Bits 12 to 39 were ones before the cut to 12, so this shows that old values do not come back
    // on growing.
    bits.Resize(64, false);
    for (size_t i = 12; i < 64; i++)
        EXPECT_FALSE(bits.Test(i)) << i;
    bits.Resize(0);
    EXPECT_EQ(0u, bits.GetWordCount());
    EXPECT_EQ(nullptr, bits.GetWords());
}
} // namespace
