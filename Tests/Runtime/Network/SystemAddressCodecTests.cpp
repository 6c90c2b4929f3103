/*
 * Checks that the codec writes the address as four complemented bytes followed by a big-endian
 * port: 25000 is 0x61A8.
 */
#include "Runtime/Network/Private/SystemAddressCodec.h"

#include "Platform/NetworkKit/BitStream.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SystemAddressCodec, ComplementThenPort)
{
    BitStream s;
    WriteSystemAddress(s, SystemAddress("127.0.0.1", 25000));
    EXPECT_EQ(std::vector<uint8_t>(s.GetData(), s.GetData() + s.GetNumberOfBytesUsed()),
              (std::vector<uint8_t>{ 0x80, 0xFF, 0xFF, 0xFE, 0x61, 0xA8 }));
    SystemAddress back;
    ASSERT_TRUE(ReadSystemAddress(s, back));
    EXPECT_EQ(back, SystemAddress("127.0.0.1", 25000));

    // Five bytes end halfway through the port, so the read fails and leaves the output unassigned.
    BitStream cut(s.GetData(), 5);
    SystemAddress none;
    EXPECT_FALSE(ReadSystemAddress(cut, none));
    EXPECT_TRUE(none.IsUnassigned());
}
