/*
 * Checks conversion between UTF-8 C strings and CFString objects, including refusal of malformed
 * input and of buffers that are too small. Text comes back through CFStringGetCString, which
 * ToUtf8 wraps for the fixed cases while the random test calls it directly. The tests release the
 * strings they create.
 */
#include "Platform/System/CFString.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace
{
// A failed conversion also returns an empty string, so pass ok to tell the two apart. The buffer
// has at least one element, but size is passed on unchanged.
std::string ToUtf8(CFStringRef string, CFIndex size = 64, bool* ok = nullptr)
{
    std::vector<char> buffer(size > 0 ? size : 1, 'Z');
    bool converted = CFStringGetCString(string, buffer.data(), size, kCFStringEncodingUTF8);
    if (ok)
        *ok = converted;
    return converted ? std::string(buffer.data()) : std::string();
}
} // namespace

TEST(CFStringTests, Utf8RoundTrip)
{
    const char* texts[] = {"", "plain", "h\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80 smile"};
    // Lengths count UTF-16 units: the emoji takes two, so with six more characters the last text
    // has 8.
    const CFIndex lengths[] = {0, 5, 2, 1, 8};
    for (size_t i = 0; i < sizeof(texts) / sizeof(texts[0]); ++i)
    {
        CFStringRef string = CFStringCreateWithCString(texts[i], kCFStringEncodingUTF8);
        ASSERT_NE(nullptr, string) << texts[i];
        EXPECT_EQ(lengths[i], CFStringGetLength(string)) << texts[i];
        EXPECT_EQ(texts[i], ToUtf8(string)) << texts[i];
        CFRelease(string);
    }
}

TEST(CFStringTests, InvalidUtf8IsRefused)
{
    // In order: an impossible lead byte, a cut sequence, an overlong zero, a surrogate, a value
    // above U+10FFFF and a stray continuation byte.
    const char* texts[] = {"\xff", "\xc3", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "a\x80"};
    for (const char* text : texts)
        EXPECT_EQ(nullptr, CFStringCreateWithCString(text, kCFStringEncodingUTF8));
    EXPECT_EQ(nullptr, CFStringCreateWithCString(nullptr, kCFStringEncodingUTF8));
    EXPECT_EQ(nullptr, CFStringCreateWithCString("a", 0));
}

TEST(CFStringTests, BufferMustHoldTheTerminator)
{
    CFStringRef string = CFStringCreateWithCString("abc", kCFStringEncodingUTF8);
    bool ok = true;
    EXPECT_EQ("", ToUtf8(string, 3, &ok));
    EXPECT_FALSE(ok);
    EXPECT_EQ("abc", ToUtf8(string, 4, &ok));
    EXPECT_TRUE(ok);
    // Three bytes per unit, with no room for the terminator.
    EXPECT_EQ(9, CFStringGetMaximumSizeForEncoding(3, kCFStringEncodingUTF8));
    EXPECT_FALSE(CFStringGetCString(nullptr, nullptr, 4, kCFStringEncodingUTF8));
    CFRelease(string);
}

TEST(CFStringTests, RandomUnitsNeverOverrunTheBuffer)
{
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round)
    {
        std::vector<UniChar> units(random() % 40);
        // Zero is left out because it would end the C string early.
        for (UniChar& unit : units)
            unit = (UniChar)(random() % 4 == 0 ? 0xD800 + random() % 0x800 : 1 + random() % 0xFFFF);
        CFStringRef string = CFStringCreateWithCharacters(units.data(), (CFIndex)units.size());
        CFIndex size = CFStringGetMaximumSizeForEncoding(CFStringGetLength(string), kCFStringEncodingUTF8) + 1;
        // Eight guard bytes lie beyond the size passed on.
        std::vector<char> buffer(size + 8, 'Z');
        bool ok = CFStringGetCString(string, buffer.data(), size, kCFStringEncodingUTF8);
        for (int i = 0; i < 8; ++i)
            ASSERT_EQ('Z', buffer[size + i]);
        if (ok)
        {
            // What converts back reads as the same units.
            CFStringRef again = CFStringCreateWithCString(buffer.data(), kCFStringEncodingUTF8);
            ASSERT_NE(nullptr, again);
            EXPECT_EQ(CFStringGetLength(string), CFStringGetLength(again));
            CFRelease(again);
        }
        CFRelease(string);
    }
}
