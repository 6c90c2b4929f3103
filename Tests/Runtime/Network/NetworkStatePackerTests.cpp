/*
 * Pins down the bits that the state packer writes and checks that a reader gets the same values
 * back. The packer works in a plain form, or in a delta form that compares each value with a
 * reference state and writes a change bit first. In the delta form both sides also produce a new
 * state, which serves as the reference for the next round. The two states must stay equal byte for
 * byte, so many tests compare them as well as the values.
 */
#include "Runtime/Network/NetworkStatePacker.h"

#include "Platform/NetworkKit/BitStream.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Network/NetworkViewID.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace
{
// Copies whole bytes, so the last one includes unused bits: 36 bits give 5 bytes.
std::vector<uint8_t> PackedBytes(const BitStream& s)
{
    return std::vector<uint8_t>(s.GetData(), s.GetData() + s.GetNumberOfBytesUsed());
}

// Lays out a reference by hand as four consecutive floats, x first and w last.
std::vector<char> QuaternionState(const Quaternionf& q)
{
    std::vector<char> state(16);
    std::memcpy(state.data(), &q.x, 16);
    return state;
}
}

// A missing reference counts as zeros, so a zero is unchanged and costs just its change bit. The
// new state still receives the int's four bytes.
TEST(NetworkStatePacker, DeltaIntZeroAgainstNothingCostsOneBit)
{
    BitStream s;
    std::vector<char> out;
    NetworkStatePacker packer(s, &out, nullptr, 0, false);
    int zero = 0;
    packer.Serialize(zero);
    EXPECT_EQ(s.GetNumberOfBitsUsed(), 1u);
    EXPECT_FALSE(packer.HasChanged());
    EXPECT_EQ(out, std::vector<char>(4, 0));
}

// Each component has its own change bit, so 4 bits and one 32-bit float make 36.
TEST(NetworkStatePacker, QuaternionWithOnlyWChanged)
{
    const std::vector<char> reference = QuaternionState(Quaternionf(0, 0, 0, 1));
    BitStream s;
    std::vector<char> out;
    NetworkStatePacker writer(s, &out, reference.data(), reference.size(), false);
    Quaternionf q(0, 0, 0, 0.5f);
    writer.Serialize(q, 0.001f);
    EXPECT_TRUE(writer.HasChanged());
    EXPECT_EQ(s.GetNumberOfBitsUsed(), 36u);
    // The first four bits are 0001, for x, y and z unchanged and w changed. Then comes 0.5 as 3F
    // 00 00 00, shifted by those four bits, which gives 13 F0 00 00 and a last half byte.
    EXPECT_EQ(PackedBytes(s), (std::vector<uint8_t>{ 0x13, 0xF0, 0x00, 0x00, 0x00 }));
    EXPECT_EQ(out, QuaternionState(q));

    std::vector<char> readerOut;
    NetworkStatePacker reader(s, &readerOut, reference.data(), reference.size(), true);
    // Starts from values found nowhere else, so x, y and z can only be right if they were taken
    // from the reference.
    Quaternionf back(9, 9, 9, 9);
    reader.Serialize(back, 0.001f);
    EXPECT_TRUE(reader.IsOk());
    EXPECT_EQ(back, q);
    EXPECT_EQ(readerOut, out);
}

// A change within the limit isn't sent, and the state then keeps the last sent value rather than
// the current one. Slow drift therefore adds up until it passes the limit.
TEST(NetworkStatePacker, SmallFloatChangesAccumulateUntilTheyAreSent)
{
    std::vector<char> reference(4, 0);
    float sentValue = 0;
    for (int step = 1; step <= 5; ++step)
    {
        BitStream s;
        std::vector<char> out;
        NetworkStatePacker writer(s, &out, reference.data(), reference.size(), false);
        // With a limit of 1.0, the values 0.3, 0.6 and 0.9 stay unsent against 0. At step 4 the
        // value 1.2 is sent; step 5 is only 0.3 away from it, so the reader still has 1.2.
        float v = 0.3f * step;
        writer.Serialize(v, 1.0f);
        std::vector<char> readerOut;
        NetworkStatePacker reader(s, &readerOut, reference.data(), reference.size(), true);
        float back = -1;
        reader.Serialize(back, 1.0f);
        EXPECT_EQ(readerOut, out);
        sentValue = back;
        EXPECT_EQ(writer.HasChanged(), step == 4) << step;
        // Carries the state into the next step; had it held the unsent value, each step would
        // differ by just 0.3 and nothing would ever be sent.
        reference = out;
    }
    EXPECT_FLOAT_EQ(sentValue, 1.2f);

    for (float maxDelta : { 0.0f })
    {
        BitStream s;
        std::vector<char> out;
        std::vector<char> zero(4, 0);
        NetworkStatePacker writer(s, &out, zero.data(), zero.size(), false);
        float tiny = 1e-30f;
        writer.Serialize(tiny, maxDelta);
        float nan = std::numeric_limits<float>::quiet_NaN();
        // Comparisons with NaN are false, yet it must count as a change even under a huge limit.
        // Two sent floats cost 33 bits each, 66 in total.
        writer.Serialize(nan, 1e30f);
        EXPECT_EQ(s.GetNumberOfBitsUsed(), 66u);
    }
}

// Writes one value of each kind and reads them in the same order, as the stream carries no type
// information. Raw bytes are used in the plain form only.
TEST(NetworkStatePacker, EveryTypeRoundTripsInBothForms)
{
    for (bool delta : { false, true })
    {
        BitStream s;
        std::vector<char> out;
        NetworkStatePacker writer = delta ? NetworkStatePacker(s, &out, nullptr, 0, false) : NetworkStatePacker(s, false);
        bool b = true;
        char c = 'q';
        short h = -300;
        int i = 123456789;
        float f = 2.5f;
        Vector3f v(1, 2, 3);
        NetworkViewID id = NetworkViewID::SceneID(700, 2);
        std::string text = "hello there";
        writer.Serialize(b);
        writer.Serialize(c);
        writer.Serialize(h);
        writer.Serialize(i);
        writer.Serialize(f, 0.1f);
        writer.Serialize(v, 0.1f);
        writer.Serialize(id);
        writer.Serialize(text);
        char raw[3] = { 1, 2, 3 };
        if (!delta)
            writer.Serialize(raw, 3);
        EXPECT_TRUE(writer.HasChanged());

        std::vector<char> readerOut;
        NetworkStatePacker reader = delta ? NetworkStatePacker(s, &readerOut, nullptr, 0, true) : NetworkStatePacker(s, true);
        bool b2 = false;
        char c2 = 0;
        short h2 = 0;
        int i2 = 0;
        float f2 = 0;
        Vector3f v2;
        NetworkViewID id2;
        std::string text2;
        reader.Serialize(b2);
        reader.Serialize(c2);
        reader.Serialize(h2);
        reader.Serialize(i2);
        reader.Serialize(f2, 0.1f);
        reader.Serialize(v2, 0.1f);
        reader.Serialize(id2);
        reader.Serialize(text2);
        char raw2[3] = {};
        if (!delta)
            reader.Serialize(raw2, 3);
        EXPECT_TRUE(reader.IsOk());
        // No bits left over means that reader and writer agree on the size of every value.
        EXPECT_EQ(s.GetNumberOfUnreadBits(), 0u);
        EXPECT_TRUE(b2);
        EXPECT_EQ(c2, 'q');
        EXPECT_EQ(h2, -300);
        EXPECT_EQ(i2, 123456789);
        EXPECT_EQ(f2, 2.5f);
        EXPECT_EQ(v2, v);
        EXPECT_EQ(id2, id);
        EXPECT_EQ(text2, text);
        EXPECT_EQ(readerOut, out);
        if (delta)
        {
            // The state holds full values whatever was sent: 12 bytes for the vector, 12 for the
            // view ID, and 4 more than its characters for the string. With the 11 characters here
            // the sum is 51.
            EXPECT_EQ(out.size(), 1u + 1 + 2 + 4 + 4 + 12 + 12 + 4 + text.size());
        }
        else
        {
            EXPECT_EQ(std::memcmp(raw, raw2, 3), 0);
        }
    }
}

// The state from a first pass is the reference for a second with the same values, which then costs
// one bit per value, 3 in all. The new state is still complete and equals the old one.
TEST(NetworkStatePacker, UnchangedValuesSendOnlyTheirChangeBit)
{
    BitStream first;
    std::vector<char> reference;
    NetworkStatePacker w1(first, &reference, nullptr, 0, false);
    int i = 42;
    std::string text = "same";
    NetworkViewID id = NetworkViewID::AllocatedID(77);
    w1.Serialize(i);
    w1.Serialize(text);
    w1.Serialize(id);

    BitStream second;
    std::vector<char> out;
    NetworkStatePacker w2(second, &out, reference.data(), reference.size(), false);
    w2.Serialize(i);
    w2.Serialize(text);
    w2.Serialize(id);
    EXPECT_FALSE(w2.HasChanged());
    EXPECT_EQ(second.GetNumberOfBitsUsed(), 3u);
    EXPECT_EQ(out, reference);
}

// The string is cut from 5000 to 4095 characters. The writer's state must hold the cut string too,
// or the next delta would compare against text the reader never got.
TEST(NetworkStatePacker, LongStringsKeepBothReferencesEqual)
{
    std::string text(5000, 'a');
    BitStream s;
    std::vector<char> out;
    NetworkStatePacker writer(s, &out, nullptr, 0, false);
    writer.Serialize(text);
    std::vector<char> readerOut;
    NetworkStatePacker reader(s, &readerOut, nullptr, 0, true);
    std::string back;
    reader.Serialize(back);
    EXPECT_EQ(back.size(), 4095u);
    EXPECT_EQ(readerOut, out);
}

// Two false bits say "unchanged" for two ints, but the reference has only 2 of the 4 bytes needed.
// The reader takes zero instead of a partial value and stays ok; only a stream that runs out
// clears that flag.
TEST(NetworkStatePacker, ShortReferenceReadsZerosAndShortStreamsClearOk)
{
    std::vector<char> reference(2, 0x7F);
    BitStream s;
    s.Write(false);
    s.Write(false);
    std::vector<char> out;
    NetworkStatePacker reader(s, &out, reference.data(), reference.size(), true);
    int a = 5, b = 5;
    reader.Serialize(a);
    reader.Serialize(b);
    EXPECT_TRUE(reader.IsOk());
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);

    BitStream empty;
    NetworkStatePacker plain(empty, true);
    int c = 0;
    plain.Serialize(c);
    EXPECT_FALSE(plain.IsOk());
}

// Feeds random streams and random references of any length to a delta reader. The values read
// aren't compared with anything; the test is that all 3000 rounds finish, and the fixed seed makes
// them repeatable.
TEST(NetworkStatePacker, RandomRecordsAndReferencesReadSafely)
{
    std::mt19937 random(17);
    for (int round = 0; round < 3000; ++round)
    {
        std::vector<uint8_t> bytes(random() % 40);
        for (uint8_t& b : bytes)
            b = uint8_t(random());
        std::vector<char> reference(random() % 50);
        for (char& c : reference)
            c = char(random());
        // Sets bytes 8 to 11 to all ones, an extreme that random bytes would rarely give.
        // References shorter than 12 bytes are left as they are.
        if (reference.size() >= 12)
            std::memset(reference.data() + 8, 0xFF, 4);
        BitStream s(bytes.data(), bytes.size());
        std::vector<char> out;
        NetworkStatePacker reader(s, &out, reference.data(), reference.size(), true);
        int i;
        std::string text;
        NetworkViewID id;
        Quaternionf q;
        bool flag;
        reader.Serialize(i);
        reader.Serialize(text);
        reader.Serialize(id);
        reader.Serialize(q, 0.1f);
        reader.Serialize(flag);
    }
}
