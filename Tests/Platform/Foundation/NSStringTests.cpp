/*
 * Checks NSStringCompareNumeric against a table of string pairs, mostly version numbers.
 */
#include "Platform/Foundation/NSString.h"

#include <gtest/gtest.h>

TEST(NSStringTests, NumericComparisonOfVersions)
{
    struct Case
    {
        const char* a;
        const char* b;
        NSComparisonResult result;
    };
    // Runs of digits compare by value: "10.0" comes after "9.3", and "007" equals "7". A string
    // that merely continues another comes after it, as "6.0" after "6".
    const Case cases[] = {
        {"6.0", "3.0", NSOrderedDescending}, {"3.1", "3.1", NSOrderedSame},     {"3.0", "3.1", NSOrderedAscending},
        {"10.0", "9.3", NSOrderedDescending}, {"4.3.3", "5.0", NSOrderedAscending}, {"5.0.1", "5.0", NSOrderedDescending},
        {"6", "6.0", NSOrderedAscending},     {"", "1", NSOrderedAscending},      {"007", "7", NSOrderedSame},
        {"6.1b", "6.1a", NSOrderedDescending},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, NSStringCompareNumeric(c.a, c.b)) << c.a << " vs " << c.b;
}
