/*
 * Encodes strings into a bit stream and decodes them again, checking that the text comes back
 * whole, that long text is cut to the given limit, and that damaged input is refused. Both sides
 * go through the one shared compressor instance, and the stream's read position carries the state
 * between calls. Decoding uses up bits, so a test that decodes the same data twice wraps the bytes
 * in a new stream.
 */
#include "Platform/NetworkKit/StringCompressor.h"

#include "Platform/NetworkKit/BitStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

TEST(StringCompressor, TextRoundTripsShorterThanItsBytes)
{
    const std::string texts[] = { "", "hello world", "AllocatedID: 50", std::string("\x01\xFF\x80 bytes", 9) };
    for (const std::string& text : texts)
    {
        BitStream s;
        StringCompressor::Instance().EncodeString(text, 4096, s);
        // Starts out non-empty, so that decoding the empty text has to overwrite it to pass.
        std::string back = "x";
        ASSERT_TRUE(StringCompressor::Instance().DecodeString(back, 4096, s)) << text;
        EXPECT_EQ(back, text);
        // Nothing may be left over, or whatever follows the string in a stream would be read from
        // the wrong bit.
        EXPECT_EQ(s.GetNumberOfUnreadBits(), 0u);
    }
    BitStream english;
    StringCompressor::Instance().EncodeString("the rain in the plain stays mainly", 4096, english);
    EXPECT_LT(english.GetNumberOfBytesUsed(), 34u);
}

TEST(StringCompressor, LongTextIsCutToTheBuffer)
{
    // A limit of 4096 includes the terminator, so 4095 of the 5000 letters survive.
    const std::string text(5000, 'e');
    BitStream s;
    StringCompressor::Instance().EncodeString(text, 4096, s);
    std::string back;
    ASSERT_TRUE(StringCompressor::Instance().DecodeString(back, 4096, s));
    EXPECT_EQ(back, std::string(4095, 'e'));

    BitStream again(s.GetData(), s.GetNumberOfBytesUsed());
    char small[8];
    ASSERT_TRUE(StringCompressor::Instance().DecodeString(small, sizeof(small), again));
    EXPECT_EQ(std::string(small), std::string(7, 'e'));
}

TEST(StringCompressor, MissingBitsAndUnknownTablesFail)
{
    BitStream s;
    StringCompressor::Instance().EncodeString("some text here", 4096, s);
    // The last byte may be partly padding, but dropping two bytes surely loses real code bits.
    BitStream cut(s.GetData(), s.GetNumberOfBytesUsed() - 2);
    std::string back;
    EXPECT_FALSE(StringCompressor::Instance().DecodeString(back, 4096, cut));
    // All the bits are present here, so only the table number 1 can make decoding fail.
    BitStream other(s.GetData(), s.GetNumberOfBytesUsed());
    EXPECT_FALSE(StringCompressor::Instance().DecodeString(back, 4096, other, 1));
}

TEST(StringCompressor, RandomInputNeverOverrunsTheBuffer)
{
    std::mt19937 random(11);
    for (int round = 0; round < 2000; ++round)
    {
        // Lengths run from 0 to 63, so empty streams are tried too.
        std::vector<uint8_t> bytes(random() % 64);
        for (uint8_t& b : bytes)
            b = uint8_t(random());
        BitStream s(bytes.data(), bytes.size());
        char out[16];
        // Refusing the noise is fine; only accepted results must be terminated within the 16
        // bytes.
        if (StringCompressor::Instance().DecodeString(out, sizeof(out), s))
        {
            EXPECT_LT(std::strlen(out), sizeof(out));
        }
    }
}
