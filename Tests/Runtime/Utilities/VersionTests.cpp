#include "Runtime/Utilities/Version.h"

#include <gtest/gtest.h>

#include <random>

TEST(VersionTests, GetNumericVersionPacksFields)
{
    struct Case
    {
        const char* version;
        uint32_t expected;
    };
    const Case cases[] = {
        {"3.5.7f6", 0x03578006u},
        {"10.1", 0x10108000u},
        {"4", 0x04008000u},
        {"19.2b", 0x19206000u},
        {"", 0u},
        {"2.6.1a3", 0x02614003u},
        {"1.0.0d12", 0x01002012u},
        {"3.5.7R", 0x03578000u},
        {"3.5.7r2", 0x03578002u},
        {"3.5.7F123", 0x03578123u},
        {"3.5.7f1234", 0x03578123u}, // at most three build digits
        {"3.5.7x1", 0x03570001u},    // an unknown letter is type 0
        {"3.5", 0x03508000u},
        {"3.", 0x03008000u},         // a missing minor digit reads as 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, GetNumericVersion(c.version)) << c.version;
}

TEST(VersionTests, MalformedInputStaysInItsFields)
{
    // No checks are made, but every field keeps to its 4 bits and nothing reads past the end.
    const char* inputs[] = {"x", "..", "9.9.9.9", "a.b.cdefgh", "99999", "3.5.7f", "\xff\xfe"};
    for (const char* input : inputs)
    {
        uint32_t value = GetNumericVersion(input);
        for (int field = 0; field < 8; ++field)
            EXPECT_LE((value >> (field * 4)) & 0xF, 9u) << input;
    }
}

TEST(VersionTests, RandomStringsNeverOverflowAField)
{
    std::mt19937 random(11);
    const char alphabet[] = "0123456789.abdfrDFR x\xff";
    for (int round = 0; round < 2000; ++round)
    {
        std::string version(random() % 12, ' ');
        for (char& c : version)
            c = alphabet[random() % (sizeof(alphabet) - 1)];
        uint32_t value = GetNumericVersion(version);
        for (int field = 0; field < 8; ++field)
        {
            if (field == 3)
                continue; // the type field holds 0, 2, 4, 6 or 8
            ASSERT_LE((value >> (field * 4)) & 0xF, 9u) << version;
        }
        uint32_t type = (value >> 12) & 0xF;
        ASSERT_TRUE(type == 0 || type == 2 || type == 4 || type == 6 || type == 8) << version;
    }
}
