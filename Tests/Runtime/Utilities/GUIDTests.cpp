#include "Runtime/Utilities/GUID.h"

#include <gtest/gtest.h>

TEST(GUIDTests, TextFormWritesEachWordFromItsLowestDigit)
{
    GUID guid = {{0x12345678u, 0x9abcdef0u, 0x00000001u, 0xf0000000u}};
    EXPECT_EQ("87654321"
              "0fedcba9"
              "10000000"
              "0000000f",
              GUIDToString(guid));
    GUID zero = {{0, 0, 0, 0}};
    EXPECT_EQ(std::string(32, '0'), GUIDToString(zero));
}

TEST(GUIDTests, CreateGUIDIsRandomVersion4InByteOrder)
{
    GUID a = CreateGUID();
    GUID b = CreateGUID();
    EXPECT_NE(a, b);
    // Byte 6 holds the version and byte 8 the variant; the bytes fill the words in order.
    EXPECT_EQ(0x4u, (a.data[1] >> 20) & 0xF);
    EXPECT_EQ(0x2u, (a.data[2] >> 6) & 0x3);
    EXPECT_EQ(32u, GUIDToString(a).size());
}
