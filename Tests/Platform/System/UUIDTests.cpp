/*
 * Draws 100 random UUIDs and checks that they differ and carry the version 4 bits: 0100 atop byte
 * 6, 10 atop byte 8.
 */
#include "Platform/System/UUID.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

TEST(UUIDTests, RandomVersion4)
{
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i)
    {
        unsigned char bytes[16];
        ASSERT_TRUE(CreateRandomUUIDBytes(bytes));
        EXPECT_EQ(0x40, bytes[6] & 0xF0);
        EXPECT_EQ(0x80, bytes[8] & 0xC0);
        seen.insert(std::string(reinterpret_cast<char*>(bytes), 16));
    }
    EXPECT_EQ(100u, seen.size());
}
