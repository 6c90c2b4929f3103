/*
 * Pins down the bit layout of BitStream and how its reads behave at the end of the data. Most
 * tests write values, compare the length or exact bytes, then read them back in the same order,
 * since the stream itself stores no types. Bits fill each byte from the top, and the unused low
 * bits of the last byte are zero in the bytes expected here.
 */
#include "Platform/NetworkKit/BitStream.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
std::vector<uint8_t> StreamBytes(const BitStream& s)
{
    return std::vector<uint8_t>(s.GetData(), s.GetData() + s.GetNumberOfBytesUsed());
}
}

TEST(BitStream, NumbersTravelBigEndianAfterAnyBitOffset)
{
    BitStream s;
    s.Write(true);
    s.Write(uint16_t(0x1234));
    s.Write(int32_t(-2));
    EXPECT_EQ(s.GetNumberOfBitsUsed(), 49u);
    // The leading 1 bit shifts all that follows by one: 1 0001001 is 0x89, 0 0011010 is 0x1A. The
    // last 0 of 0x1234 and seven ones of -2 make 0x7F, and the final 0 of -2 stands alone in the
    // seventh byte.
    EXPECT_EQ(StreamBytes(s), (std::vector<uint8_t>{ 0x89, 0x1A, 0x7F, 0xFF, 0xFF, 0xFF, 0x00 }));
    bool b = false;
    uint16_t u = 0;
    int32_t i = 0;
    EXPECT_TRUE(s.Read(b));
    EXPECT_TRUE(s.Read(u));
    EXPECT_TRUE(s.Read(i));
    EXPECT_TRUE(b);
    EXPECT_EQ(u, 0x1234);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(s.GetNumberOfUnreadBits(), 0u);
}

TEST(BitStream, PartialBytesCarryTheirLowestBits)
{
    BitStream s;
    const uint8_t value[2] = { 0xE8, 0x03 };
    s.WriteBits(value, 10);
    // The second byte gives its two lowest bits, 11, which land at the top of the next stream byte
    // as 0xC0.
    EXPECT_EQ(StreamBytes(s), (std::vector<uint8_t>{ 0xE8, 0xC0 }));
    uint8_t back[2] = {};
    ASSERT_TRUE(s.ReadBits(back, 10));
    EXPECT_EQ(back[0], 0xE8);
    EXPECT_EQ(back[1], 0x03);
}

TEST(BitStream, ReadsPastTheEndFailWithoutConsuming)
{
    const uint8_t data[3] = { 1, 2, 3 };
    BitStream s(data, 3);
    uint32_t v = 7;
    EXPECT_FALSE(s.Read(v));
    EXPECT_EQ(v, 7u);
    EXPECT_EQ(s.GetReadOffset(), 0u);
    uint16_t h = 0;
    EXPECT_TRUE(s.Read(h));
    EXPECT_EQ(h, 0x0102);
    // After 16 of 24 bits, 9 are too many. The following skip of 8 succeeds only because the
    // refused one moved nothing.
    EXPECT_FALSE(s.IgnoreBits(9));
    EXPECT_TRUE(s.IgnoreBits(8));
}

TEST(BitStream, CompressedCountsRoundTrip)
{
    // One flag bit goes before the number: values up to 255 take 1 + 8 bits, larger ones 1 + 32.
    const struct { uint32_t value; size_t bits; } cases[] = { { 0, 9 }, { 255, 9 }, { 256, 33 }, { 0xFFFFFFFFu, 33 } };
    for (const auto& c : cases)
    {
        BitStream s;
        s.WriteCompressed(c.value);
        EXPECT_EQ(s.GetNumberOfBitsUsed(), c.bits) << c.value;
        uint32_t back = 1;
        EXPECT_TRUE(s.ReadCompressed(back));
        EXPECT_EQ(back, c.value);
    }
    // A set flag announces 32 bits but only 8 follow. The read must also give the flag bit back,
    // hence the offset of 0.
    BitStream cut;
    cut.Write(true);
    cut.Write(uint8_t(1));
    uint32_t v = 0;
    EXPECT_FALSE(cut.ReadCompressed(v));
    EXPECT_EQ(cut.GetReadOffset(), 0u);
}

TEST(BitStream, AppendingAStreamKeepsItsBitLength)
{
    BitStream inner;
    inner.Write(true);
    inner.Write(uint8_t(0xAB));
    BitStream outer;
    outer.Write(false);
    outer.Write(inner);
    EXPECT_EQ(outer.GetNumberOfBitsUsed(), 10u);
    // The bits 0, 1 and 10101011 run together as 01101010 11, without padding inner to a whole
    // byte.
    EXPECT_EQ(StreamBytes(outer), (std::vector<uint8_t>{ 0x6A, 0xC0 }));
}

TEST(BitStream, RandomMixedValuesRoundTrip)
{
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 random(5);
    for (int round = 0; round < 200; ++round)
    {
        BitStream s;
        std::vector<std::pair<int, uint64_t>> written;
        for (int i = 0; i < 20; ++i)
        {
            const int kind = random() % 4;
            const uint64_t value = (uint64_t(random()) << 32) | random();
            written.push_back({ kind, value });
            switch (kind)
            {
            case 0: s.Write(bool(value & 1)); break;
            case 1: s.Write(uint16_t(value)); break;
            case 2: s.Write(uint64_t(value)); break;
            default: s.WriteCompressed(uint32_t(value >> (value & 31))); break;
            }
        }
        for (const auto& w : written)
        {
            switch (w.first)
            {
            case 0: { bool b; ASSERT_TRUE(s.Read(b)); EXPECT_EQ(b, bool(w.second & 1)); break; }
            case 1: { uint16_t v; ASSERT_TRUE(s.Read(v)); EXPECT_EQ(v, uint16_t(w.second)); break; }
            case 2: { uint64_t v; ASSERT_TRUE(s.Read(v)); EXPECT_EQ(v, w.second); break; }
            // The full 64-bit value was recorded, so the shift and the cut to 32 bits are repeated
            // to get what was written.
            default: { uint32_t v; ASSERT_TRUE(s.ReadCompressed(v)); EXPECT_EQ(v, uint32_t(w.second >> (w.second & 31))); break; }
            }
        }
        EXPECT_EQ(s.GetNumberOfUnreadBits(), 0u);
    }
}
