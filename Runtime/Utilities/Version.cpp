/*
 * Reads a version string from left to right into decimal digits and packs them so that packed
 * values can be compared as plain integers. For example, "5.3.4f1" gives 0x05348001.
 */
#include "Runtime/Utilities/Version.h"

static bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Wraps any value into 0 to 9 so it cannot spill into a neighbouring field; a stray '.' read as a
// digit is -2 and becomes 8.
static uint32_t Digit(int value)
{
    return (uint32_t)(((value % 10) + 10) % 10);
}

static uint32_t ReleaseType(char letter)
{
    switch (letter)
    {
    case 'd': case 'D': return 0x2;
    case 'a': case 'A': return 0x4;
    case 'b': case 'B': return 0x6;
    case 'f': case 'F': case 'r': case 'R': return 0x8;
    default: return 0;
    }
}

uint32_t GetNumericVersion(const std::string& version)
{
    if (version.empty())
        return 0;
    size_t length = version.size();
    // A part the string ends before reads as 0.
    auto at = [&](size_t i) -> int { return i < length ? version[i] - '0' : 0; };

    int majorTens = 0;
    int majorUnits = at(0);
    size_t i = 1;
    if (i < length && IsDigit(version[i]))
    {
        // A second digit moves the first to the tens: "12.3" gives 1 and 2.
        majorTens = majorUnits;
        majorUnits = at(i);
        ++i;
    }
    int minor = 0;
    int patch = 0;
    if (i < length && version[i] == '.')
    {
        minor = at(i + 1);
        i += 2;
        if (i < length && version[i] == '.')
        {
            patch = at(i + 1);
            i += 2;
        }
    }
    // A version without a letter ranks as a release.
    uint32_t type = 0x8;
    int build = 0;
    if (i < length)
    {
        type = ReleaseType(version[i]);
        // At most three characters after the letter are read, matching the three build fields.
        for (size_t j = i + 1; j < length && j <= i + 3; ++j)
            build = build * 10 + (version[j] - '0');
    }
    return (Digit(majorTens) << 28) | (Digit(majorUnits) << 24) | (Digit(minor) << 20) | (Digit(patch) << 16) |
           (type << 12) | (Digit(build / 100) << 8) | (Digit(build / 10) << 4) | Digit(build);
}
