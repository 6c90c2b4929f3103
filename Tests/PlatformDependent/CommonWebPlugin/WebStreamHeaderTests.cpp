/*
 * Builds container headers byte by byte and checks what ParseWebStreamHeader makes of them: 0 for
 * a parsed header, 1 for one that needs more bytes, 2 for an invalid one. Header lays out the
 * fields with U32, Parse hands the string's bytes to the parser as a begin and an end pointer, and
 * the tests compare the filled WebStreamHeader with the values Header wrote.
 */
#include "PlatformDependent/CommonWebPlugin/WebStreamHeader.h"

#include <gtest/gtest.h>

#include <string>

#include "Tests/PlatformDependent/CommonWebPlugin/WebStreamTestSupport.h"

namespace
{
// Most significant byte first: 5000 becomes 00 00 13 88.
std::string U32(UInt32 value)
{
    std::string text(4, '\0');
    for (int i = 0; i < 4; i++)
        text[i] = char(value >> (24 - 8 * i));
    return text;
}

std::string Header(const char* signature, UInt32 version, UInt32 required, UInt32 levels, UInt32 headerSizeDelta = 0)
{
    // The explicit length 4 keeps the embedded zeros; without it the text would end after "a".
    std::string fields = U32(version) + std::string("a\0b\0", 4) + U32(7);
    std::string tail = U32(required) + U32(levels);
    for (UInt32 i = 0; i < levels; i++)
        tail += U32(100 + i) + U32(200 + i);
    if (version >= 2)
        tail += U32(5000);
    if (version >= 3)
        tail += U32(44);
    std::string start = std::string(signature) + '\0' + fields;
    // The stored size counts its own 4 bytes. Version 3 with 2 levels and no delta: 21 + 4 + 32 =
    // 57.
    UInt32 size = UInt32(start.size() + 4 + tail.size()) + headerSizeDelta;
    return start + U32(size) + tail + std::string(headerSizeDelta, 'x');
}

int Parse(const std::string& bytes, WebStreamHeader* header = NULL)
{
    const UInt8* data = reinterpret_cast<const UInt8*>(bytes.data());
    return ParseWebStreamHeader(data, data + bytes.size(), header);
}

TEST(WebStreamHeader, ParsesEveryVersionsFields)
{
    for (UInt32 version = 1; version <= 3; version++)
    {
        WebStreamHeader header;
        ASSERT_EQ(Parse(Header("VornaWeb", version, 1, 2), &header), 0) << version;
        EXPECT_TRUE(header.complete);
        EXPECT_TRUE(header.compressed);
        EXPECT_EQ(header.formatVersion, version);
        EXPECT_EQ(header.firstVersion, "a");
        EXPECT_EQ(header.secondVersion, "b");
        EXPECT_EQ(header.storedWord, 7u);
        EXPECT_EQ(header.headerSize, UInt32(Header("VornaWeb", version, 1, 2).size()));
        EXPECT_EQ(header.fileSize, version == 1 ? 0u : 5000u);
        EXPECT_EQ(header.requiredLevelCount, 1u);
        ASSERT_EQ(header.levels.size(), 2u);
        EXPECT_EQ(header.levels[1].first, 101u);
        EXPECT_EQ(header.levels[1].second, 201u);
    }
    WebStreamHeader raw;
    ASSERT_EQ(Parse(Header("VornaRaw", 2, 0, 0), &raw), 0);
    EXPECT_FALSE(raw.compressed);
}

TEST(WebStreamHeader, EveryCutHeaderNeedsMoreAndBadOnesAreInvalid)
{
    const std::string whole = Header("VornaWeb", 3, 2, 2, 6);
    for (size_t length = 0; length < whole.size(); length++)
        EXPECT_EQ(Parse(whole.substr(0, length)), 1) << length;
    EXPECT_EQ(Parse(whole), 0);
    // 3 levels required, but 2 listed.
    EXPECT_EQ(Parse(Header("VornaWeb", 3, 3, 2)), 2);
    EXPECT_EQ(Parse(Header("VornaZip", 3, 1, 1)), 2);
    EXPECT_EQ(Parse(std::string("\x89PNG\r\n\x1a\n", 8)), 2);
    // A header size below the header's own fields.
    std::string shortSize = Header("VornaRaw", 3, 1, 1);
    // 8 signature bytes, their zero, the version, both strings and the word put the size field at
    // offset 21.
    shortSize.replace(8 + 1 + 4 + 4 + 4, 4, U32(20));
    EXPECT_EQ(Parse(shortSize), 2);
}
}
