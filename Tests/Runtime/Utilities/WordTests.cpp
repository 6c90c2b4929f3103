/*
 * Checks the string helpers: case mapping, comparison, formatting, number parsing, replacing,
 * splitting, and turning a CFString into UTF-8. Most tests walk a table of cases. The last one
 * feeds random text to Split, ReplaceString and SimpleStringToFloat and checks properties that
 * must hold for any input. Each CFString created here is released by the test that made it.
 */
#include "Platform/System/CFString.h"
#include "Runtime/Utilities/Word.h"

#include <gtest/gtest.h>

#include <random>

TEST(WordTests, CaseFoldingIsAsciiOnly)
{
    EXPECT_EQ('a', ToLower('A'));
    EXPECT_EQ('z', ToLower('Z'));
    // '[' comes right after 'Z' and '@' right before 'A', so these two lines test the borders of
    // the letter range.
    EXPECT_EQ('[', ToLower('['));
    EXPECT_EQ('@', ToUpper('@'));
    EXPECT_EQ('Q', ToUpper('q'));
    // The casts matter: where char is signed the result is -60, which would not equal the int
    // 0xC4, 196.
    EXPECT_EQ((char)0xC4, ToLower((char)0xC4));
    EXPECT_EQ((char)0xE4, ToUpper((char)0xE4));
}

TEST(WordTests, StrICmp)
{
    struct Case
    {
        const char* a;
        const char* b;
        int expected;
    };
    // The result is the difference of the first two bytes that differ once folded to lower case,
    // with the end of a string counting as 0. So "ab" against "a" gives 'b' - 0 = 98, and the
    // signed byte 0xe4 gives -28 - 97 = -125.
    const Case cases[] = {
        {"abc", "ABC", 0},
        {"", "", 0},
        {"a", "b", -1},
        {"B", "a", 1},
        {"ab", "a", 'b'},
        {"a", "ab", -'b'},
        {"\xe4", "a", (signed char)0xe4 - 'a'}, // bytes compare signed
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, StrICmp(c.a, c.b)) << c.a << " / " << c.b;
}

TEST(WordTests, BeginsWith)
{
    EXPECT_TRUE(BeginsWith("prefix.rest", "prefix"));
    EXPECT_TRUE(BeginsWith("x", ""));
    EXPECT_FALSE(BeginsWith("pre", "prefix"));
    EXPECT_FALSE(BeginsWith("Prefix", "prefix"));
    // The std::string overload is separate from the C string one and must agree with it.
    EXPECT_TRUE(BeginsWith(std::string("prefix.rest"), std::string("prefix")));
    EXPECT_FALSE(BeginsWith(std::string("pre"), std::string("prefix")));
}

TEST(WordTests, FormatCutsLongResults)
{
    EXPECT_EQ("7-x-2.50", Format("%d-%s-%.2f", 7, "x", 2.5));
    std::string longText(20000, 'y');
    // A result that is too long is cut to its first 10239 characters, not dropped.
    std::string formatted = Format("%s", longText.c_str());
    EXPECT_EQ(10239u, formatted.size());
    EXPECT_EQ(std::string(10239, 'y'), formatted);
}

TEST(WordTests, IntegerConversions)
{
    EXPECT_EQ("-7", IntToString(-7));
    EXPECT_EQ("2147483647", IntToString(2147483647));
    // Parsing stops at the first character that is no digit, skips leading spaces, and gives 0
    // when there is no number.
    EXPECT_EQ(42, StringToInt("42abc"));
    EXPECT_EQ(-3, StringToInt(" -3"));
    EXPECT_EQ(0, StringToInt("x"));
}

TEST(WordTests, SimpleStringToFloat)
{
    struct Case
    {
        const char* text;
        float value;
        int consumed;
    };
    // Exponents are not read: "1e5" gives 1 with one character consumed. A lone "-" is consumed
    // although it gives 0, while "abc" consumes nothing.
    const Case cases[] = {
        {"-12.5e3", -12.5f, 5}, {"+3", 3.0f, 2}, {"abc", 0.0f, 0}, {".5", 0.5f, 2},
        {"7.", 7.0f, 2},        {"0.125x", 0.125f, 5}, {"-", 0.0f, 1}, {"1e5", 1.0f, 1},
    };
    for (const Case& c : cases)
    {
        // No case expects -1, so a call that leaves the count unwritten fails.
        int consumed = -1;
        EXPECT_FLOAT_EQ(c.value, SimpleStringToFloat(c.text, &consumed)) << c.text;
        EXPECT_EQ(c.consumed, consumed) << c.text;
    }
    EXPECT_FLOAT_EQ(2.25f, SimpleStringToFloat("2.25"));
}

TEST(WordTests, ReplaceString)
{
    struct Case
    {
        const char* text;
        const char* find;
        const char* replacement;
        size_t start;
        const char* expected;
    };
    // The start is an index into the text: from 2 on, "x-y-z" keeps the dash at 1 and loses the
    // one at 3. An empty search text changes nothing.
    const Case cases[] = {
        {"a-b-c", "-", "+", 0, "a+b+c"},
        {"aaa", "a", "aa", 0, "aaaaaa"}, // inserted text is not searched again
        {"abab", "ab", "", 0, ""},
        {"x-y-z", "-", "/", 2, "x-y/z"},
        {"same", "", "x", 0, "same"},
        {"none", "q", "x", 0, "none"},
    };
    for (const Case& c : cases)
    {
        // ReplaceString edits its argument in place, so each case works on its own copy.
        std::string text = c.text;
        ReplaceString(text, c.find, c.replacement, c.start);
        EXPECT_EQ(c.expected, text) << c.text;
    }
}

TEST(WordTests, SplitDropsEmptyRuns)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> expected;
    };
    // Text without any content gives an empty list, not a list with one empty string.
    const Case cases[] = {
        {",,a,,b,", {"a", "b"}},
        {"", {}},
        {",,,", {}},
        {"one", {"one"}},
        {"x,y", {"x", "y"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Split(std::string(c.text), ',')) << c.text;
    // Only the given length is read.
    EXPECT_EQ(std::vector<std::string>({"ab"}), Split("ab,cd", 3, ','));
}

TEST(WordTests, AppendStrings)
{
    EXPECT_EQ("foobar", AppendStrings("foo", "bar"));
    EXPECT_EQ("", AppendStrings("", ""));
}

TEST(WordTests, CFStringToStringConvertsToUtf8)
{
    EXPECT_EQ("", CFStringToString(nullptr));

    // Five units but four characters, as the last two are a surrogate pair for U+1F600. In UTF-8
    // they take 1 + 2 + 3 + 4 = 10 bytes.
    const UniChar text[] = {'h', 0xE9, 0x20AC, 0xD83D, 0xDE00};
    CFStringRef string = CFStringCreateWithCharacters(text, 5);
    EXPECT_EQ("h\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", CFStringToString(string));
    CFRelease(string);

    // An unpaired surrogate cannot be converted.
    const UniChar broken[] = {'a', 0xD800};
    string = CFStringCreateWithCharacters(broken, 2);
    // The whole result is empty; the 'a' before the bad unit is not kept.
    EXPECT_EQ("", CFStringToString(string));
    CFRelease(string);
}

TEST(WordTests, CFStringToStringLimitsTo4095Bytes)
{
    struct Case
    {
        size_t count;
        UniChar unit;
        size_t bytes; // of UTF-8, 0 when too long
    };
    // The limit counts bytes, not units: 1365 units of three bytes make 4095 and fit, 1366 make
    // 4098 and do not. Text over the limit gives an empty string, not a shortened one.
    const Case cases[] = {
        {4095, 'a', 4095}, {4096, 'a', 0}, {1365, 0x20AC, 4095}, {1366, 0x20AC, 0}, {0, 'a', 0},
    };
    for (const Case& c : cases)
    {
        std::vector<UniChar> units(c.count, c.unit);
        CFStringRef string = CFStringCreateWithCharacters(units.data(), (CFIndex)units.size());
        EXPECT_EQ(c.bytes, CFStringToString(string).size()) << c.count;
        CFRelease(string);
    }
}

TEST(WordTests, RandomTextSplitsAndParsesConsistently)
{
    // The fixed seed gives the same texts in every run, so a failure can be repeated.
    std::mt19937 random(5);
    // The comma is listed twice so that it is drawn more often and runs of separators are common.
    const char alphabet[] = ",,ab.-+019e";
    for (int round = 0; round < 2000; ++round)
    {
        std::string text(random() % 16, ' ');
        // The - 1 keeps the array's terminating zero out of the draw.
        for (char& c : text)
            c = alphabet[random() % (sizeof(alphabet) - 1)];

        std::vector<std::string> parts = Split(text, ',');
        std::string joined;
        for (const std::string& part : parts)
        {
            ASSERT_FALSE(part.empty()) << text;
            ASSERT_EQ(std::string::npos, part.find(',')) << text;
            joined += part;
        }
        // Splitting may lose nothing but separators: ",a,,b" gives "ab" both when its parts are
        // joined and when its commas are removed.
        std::string withoutSeparators = text;
        ReplaceString(withoutSeparators, ",", "");
        ASSERT_EQ(withoutSeparators, joined) << text;

        int consumed = -1;
        float value = SimpleStringToFloat(text.c_str(), &consumed);
        ASSERT_GE(consumed, 0) << text;
        ASSERT_LE((size_t)consumed, text.size()) << text;
        ASSERT_TRUE(value == value) << text; // never NaN
    }
}
