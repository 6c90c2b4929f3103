/*
 * Pins down the bit layout, text and identity of NetworkViewID. IDs are written to a BitStream,
 * compared with fixed bytes and read back, so writer and reader are held to the same format.
 * Further tests feed the reader truncated and random input, where it must report failure through
 * its return value or yield some ID.
 */
#include "Runtime/Network/NetworkViewID.h"

#include "Platform/NetworkKit/BitStream.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
// The bit count is returned separately because the byte count rounds up and would hide a form that
// ends inside a byte.
std::vector<uint8_t> ViewIDBytes(const NetworkViewID& id, size_t* bits = nullptr)
{
    BitStream s;
    id.Write(s);
    if (bits)
        *bits = s.GetNumberOfBitsUsed();
    return std::vector<uint8_t>(s.GetData(), s.GetData() + s.GetNumberOfBytesUsed());
}
}

TEST(NetworkViewID, WireFormsAreFrozen)
{
    // The smallest form that fits is chosen. Allocated IDs take 16 bits up to 16383 and 32 bits
    // from 16384. A scene ID needs both parts small: 1000 with prefix 3 fits in 16 bits, while ID
    // 1024 or prefix 16 forces 32.
    const struct { NetworkViewID id; std::vector<uint8_t> bytes; size_t bits; } cases[] = {
        { NetworkViewID::SceneID(1000, 3), { 0x0F, 0xA3 }, 16 },
        { NetworkViewID::AllocatedID(5), { 0x41, 0x40 }, 16 },
        { NetworkViewID::AllocatedID(16383), { 0x7F, 0xFF }, 16 },
        { NetworkViewID::AllocatedID(16384), { 0xA0, 0x08, 0x00, 0x00 }, 32 },
        { NetworkViewID::SceneID(1024, 3), { 0x80, 0x60, 0x00, 0x04 }, 32 },
        { NetworkViewID::SceneID(5, 16), { 0x82, 0x00, 0x01, 0x40 }, 32 },
    };
    for (const auto& c : cases)
    {
        size_t bits = 0;
        EXPECT_EQ(ViewIDBytes(c.id, &bits), c.bytes) << c.id.ToString();
        EXPECT_EQ(bits, c.bits) << c.id.ToString();
        BitStream s(c.bytes.data(), c.bytes.size());
        NetworkViewID back;
        ASSERT_TRUE(back.Read(s));
        EXPECT_EQ(back, c.id) << c.id.ToString();
    }
}

TEST(NetworkViewID, TheWideFormReadsUnassigned)
{
    const uint8_t wide[8] = { 0xE0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF };
    BitStream s(wide, sizeof(wide));
    // Starting from a valid ID shows that the read overwrites it instead of leaving it alone.
    NetworkViewID id = NetworkViewID::AllocatedID(9);
    EXPECT_TRUE(id.Read(s));
    EXPECT_TRUE(id.IsUnassigned());
    // Only the three leading bits are consumed, so the rest of the eight bytes is still in the
    // stream.
    EXPECT_EQ(s.GetReadOffset(), 3u);
}

TEST(NetworkViewID, ShortInputFails)
{
    // Each row ends before its form is complete. The third is one byte short of the wide form
    // above: it fails although a full one is read for only three bits.
    const struct { std::vector<uint8_t> bytes; } cases[] = {
        { { 0x41 } },
        { { 0xA0, 0x08 } },
        { { 0xE0, 0, 0, 0, 0, 0, 0 } },
        { {} },
    };
    for (const auto& c : cases)
    {
        BitStream s(c.bytes.data(), c.bytes.size());
        NetworkViewID id;
        EXPECT_FALSE(id.Read(s)) << c.bytes.size();
    }
}

TEST(NetworkViewID, TextForms)
{
    EXPECT_EQ(NetworkViewID::SceneID(12, 3).ToString(), "SceneID: 12 Level Prefix: 3");
    EXPECT_EQ(NetworkViewID::AllocatedID(50).ToString(), "AllocatedID: 50");
    EXPECT_EQ(NetworkViewID::AllocatedID(536870911).ToString(), "AllocatedID: 536870911");
    // The same number as a scene ID and as an allocated ID names two different views.
    EXPECT_NE(NetworkViewID::SceneID(1, 0), NetworkViewID::AllocatedID(1));
}

TEST(NetworkViewID, RandomIDsRoundTripAndRandomBytesReadSafely)
{
    std::mt19937 random(3);
    for (int i = 0; i < 2000; ++i)
    {
        // The bounds are the largest the 32-bit form is used for here: 14 bits of scene ID, 15 of
        // level prefix, 29 of allocated ID.
        const NetworkViewID id = (random() & 1) ? NetworkViewID::SceneID(random() % 16384, random() % 32768)
                                                : NetworkViewID::AllocatedID(random() % 536870912);
        const std::vector<uint8_t> bytes = ViewIDBytes(id);
        BitStream s(bytes.data(), bytes.size());
        NetworkViewID back;
        ASSERT_TRUE(back.Read(s));
        EXPECT_EQ(back, id);

        // Lengths run from 0 to 9 bytes, one more than the wide form. Success and failure are both
        // acceptable for noise, so the result is not checked.
        std::vector<uint8_t> noise(random() % 10);
        for (uint8_t& b : noise)
            b = uint8_t(random());
        BitStream n(noise.data(), noise.size());
        NetworkViewID any;
        any.Read(n);
    }
}
