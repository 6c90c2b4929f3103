/*
 * Builds addresses from text and checks their printed form, their byte order and which texts are
 * refused.
 */
#include "Platform/NetworkKit/SystemAddress.h"

#include <gtest/gtest.h>

TEST(SystemAddress, ParsesDottedTextAndLocalhostOnly)
{
    SystemAddress a("localhost", 25000);
    EXPECT_EQ(a.ToString(), "127.0.0.1:25000");
    EXPECT_EQ(a.ToString(false), "127.0.0.1");
    EXPECT_EQ(a, SystemAddress("127.0.0.1", 25000));
    // Read in memory order, 127 comes first and 1 last, which is network order whatever the host's
    // own byte order is.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&a.binaryAddress);
    EXPECT_EQ(bytes[0], 127);
    EXPECT_EQ(bytes[3], 1);

    SystemAddress name;
    EXPECT_FALSE(name.SetBinaryAddress("example.invalid"));
    EXPECT_FALSE(name.SetBinaryAddress(nullptr));
    // Failed calls must leave the address unassigned, not half filled.
    EXPECT_TRUE(name.IsUnassigned());
    EXPECT_TRUE(UNASSIGNED_SYSTEM_ADDRESS.IsUnassigned());
}
