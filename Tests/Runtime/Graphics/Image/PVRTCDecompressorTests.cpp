/*
 * Checks DecodeCompressedImage on PVRTC data, where each texel mixes two colours, A and B, by a
 * modulation code. The tests pack a modulation word and a colour word into 8-byte blocks with
 * PutBlock, often repeat one block over the image through UniformImage, and compare the decoded
 * RGBA bytes. With the same block everywhere A and B are constant, so the result depends on the
 * modulation alone. Formats 30 and 31 serve as the two-bit kind, 32 and 33 as the four-bit kind.
 */
#include "Runtime/GfxDevice/Types/TextureFormat.h"

#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <memory>
#include <random>
#include <vector>

namespace
{
// Colour words: A in the low half, B in the high half.
const uint32_t kOpaqueRedA = 0x8000 | (31 << 10);
// Bit 15 of each half marks an opaque colour, and red lies in bits 10 to 14.
const uint32_t kOpaqueRedB = (0x8000u | (31 << 10)) << 16;
const uint32_t kOpaqueBlackA = 0x8000;
const uint32_t kOpaqueWhiteA = 0xFFFE;
const uint32_t kOpaqueWhiteB = 0xFFFFu << 16;
const uint32_t kOpaqueBlueB = (0x8000u | 31) << 16;
// Bit 0 of the colour word is not part of colour A, so the flag can be ORed in without changing a
// colour.
const uint32_t kModeFlag = 1;

// Writes both words low byte first, modulation before colour, whatever the byte order of the host.
void PutBlock(std::vector<uint8_t>& data, size_t index, uint32_t modulation, uint32_t color)
{
    for (int i = 0; i < 4; ++i)
    {
        data[index * 8 + i] = static_cast<uint8_t>(modulation >> (8 * i));
        data[index * 8 + 4 + i] = static_cast<uint8_t>(color >> (8 * i));
    }
}

std::vector<uint8_t> UniformImage(int format, int width, int height, uint32_t modulation, uint32_t color)
{
    std::vector<uint8_t> data(ComputeImageSize(width, height, format));
    for (size_t b = 0; b < data.size() / 8; ++b)
        PutBlock(data, b, modulation, color);
    return data;
}

struct Decoded
{
    bool ok;
    std::vector<uint8_t> pixels;
    const uint8_t* At(int x, int y, int width) const { return &pixels[(y * width + x) * 4]; }
};

// The 0xCD preset makes a pixel that the decoder skipped stand out.
Decoded Decode(int format, int width, int height, const std::vector<uint8_t>& data)
{
    Decoded d;
    d.pixels.assign(static_cast<size_t>(width) * height * 4, 0xCD);
    d.ok = DecodeCompressedImage(format, width, height, data.data(), width, height, d.pixels.data());
    return d;
}

::testing::AssertionResult IsColor(const uint8_t* p, int r, int g, int b, int a)
{
    if (p[0] == r && p[1] == g && p[2] == b && p[3] == a)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << int(p[0]) << ", " << int(p[1]) << ", " << int(p[2]) << ", " << int(p[3]) << ")";
}
}

TEST(PVRTCDecompressor, OpaqueRedBlocksDecodeToRedForEveryFormatAndSize)
{
    struct Case
    {
        int format, width, height;
    };
    const Case cases[] = {{30, 16, 8}, {31, 32, 32}, {32, 8, 8}, {33, 64, 16}, {32, 1, 1}, {30, 1, 1}, {33, 8, 128}};
    for (const Case& c : cases)
    {
        const Decoded d = Decode(c.format, c.width, c.height, UniformImage(c.format, c.width, c.height, 0, kOpaqueRedA | kOpaqueRedB));
        ASSERT_TRUE(d.ok) << c.format;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_TRUE(IsColor(d.At(x, y, c.width), 255, 0, 0, 255)) << c.format << " at " << x << "," << y;
    }
}

TEST(PVRTCDecompressor, TranslucentColoursWidenTheirBits)
{
    // Alpha 7 of 3 bits, red 15 of 4 bits.
    const uint32_t color = 0x7F00 | (0x7F00u << 16);
    // A clear bit 15 selects the translucent layout. Alpha 7 gains a zero bit and becomes 14 of
    // 15, so 14 * 17 = 238 is as opaque as it gets.
    const Decoded d = Decode(32, 8, 8, UniformImage(32, 8, 8, 0, color));
    ASSERT_TRUE(d.ok);
    EXPECT_TRUE(IsColor(d.At(3, 5, 8), 255, 0, 0, 238));
}

TEST(PVRTCDecompressor, FourBitModulationWeights)
{
    // Texel (x, y) of every block gets code (x + y) % 4; A black, B white.
    uint32_t modulation = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            modulation |= static_cast<uint32_t>((x + y) % 4) << (2 * (y * 4 + x));
    const Decoded d = Decode(32, 8, 8, UniformImage(32, 8, 8, modulation, kOpaqueBlackA | kOpaqueWhiteB));
    ASSERT_TRUE(d.ok);
    // Codes 0 to 3 take 0, 3/8, 5/8 and all of B: 255 * 3 / 8 = 95.6 and 255 * 5 / 8 = 159.4, both
    // cut down.
    const int grey[4] = {0, 95, 159, 255};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
        {
            const int v = grey[((x % 4) + (y % 4)) % 4];
            ASSERT_TRUE(IsColor(d.At(x, y, 8), v, v, v, 255)) << x << "," << y;
        }
}

TEST(PVRTCDecompressor, PunchThroughCodeTwoIsTransparent)
{
    // 0xAAAAAAAA gives each texel code 2. With the flag set that is an even mix, 255 / 2 cut to
    // 127 in red and blue, with alpha 0. Code 3, tested below, is still opaque B.
    const Decoded d = Decode(33, 8, 8, UniformImage(33, 8, 8, 0xAAAAAAAA, kOpaqueRedA | kOpaqueBlueB | kModeFlag));
    ASSERT_TRUE(d.ok);
    EXPECT_TRUE(IsColor(d.At(0, 0, 8), 127, 0, 127, 0));
    EXPECT_TRUE(IsColor(d.At(7, 7, 8), 127, 0, 127, 0));

    const Decoded ends = Decode(33, 8, 8, UniformImage(33, 8, 8, 0xFFFFFFFF, kOpaqueRedA | kOpaqueBlueB | kModeFlag));
    EXPECT_TRUE(IsColor(ends.At(4, 4, 8), 0, 0, 255, 255));
}

// With the flag clear, each of a block's 8 x 4 texels has one bit, 0 for A and 1 for B. The byte
// 0x55 has bits 0, 2, 4 and 6 set, and the lowest bit is the first column.
TEST(PVRTCDecompressor, TwoBitDirectModeHasOneBitPerTexel)
{
    // Even columns take B.
    const Decoded d = Decode(30, 16, 8, UniformImage(30, 16, 8, 0x55555555, kOpaqueBlackA | kOpaqueWhiteB));
    ASSERT_TRUE(d.ok);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
        {
            const int v = x % 2 == 0 ? 255 : 0;
            ASSERT_TRUE(IsColor(d.At(x, y, 16), v, v, v, 255)) << x << "," << y;
        }
}

TEST(PVRTCDecompressor, TwoBitInterpolatedModesAverageTheirNeighbours)
{
    // Stored texels of rows 0 and 2 have code 3, rows 1 and 3 code 0. Texel (1, 0) is not stored:
    // its horizontal neighbours are white, its vertical ones black.
    struct Case
    {
        uint32_t modulation;
        int value;
    };
    // Each byte of the word is one row of four 2-bit codes. The row above row 0 wraps to the
    // bottom of the image, a row 3 with code 0, so both vertical neighbours are black. All four
    // together average 255 / 2, cut to 127.
    const Case cases[] = {
        {0x00FF00FF, 0},   // bit 0 and bit 20 set: vertical pair
        {0x00EF00FF, 255}, // bit 0 set, bit 20 clear: horizontal pair
        {0x00FF00FE, 127}, // bit 0 clear: all four
    };
    for (const Case& c : cases)
    {
        const Decoded d = Decode(31, 16, 8, UniformImage(31, 16, 8, c.modulation, kOpaqueBlackA | kOpaqueWhiteB | kModeFlag));
        ASSERT_TRUE(d.ok);
        EXPECT_TRUE(IsColor(d.At(1, 0, 16), c.value, c.value, c.value, 255)) << std::hex << c.modulation;
        // Bits 0 and 20 are also the low bits of the codes at (0, 0) and (4, 2), so there the high
        // bit stands for both. 0x00EF00FF leaves binary 10 at bits 21 and 20, yet (4, 2) stays
        // white.
        EXPECT_TRUE(IsColor(d.At(0, 0, 16), 255, 255, 255, 255)) << std::hex << c.modulation;
        EXPECT_TRUE(IsColor(d.At(4, 2, 16), 255, 255, 255, 255)) << std::hex << c.modulation;
        EXPECT_TRUE(IsColor(d.At(1, 1, 16), 0, 0, 0, 255)) << std::hex << c.modulation;
    }
}

TEST(PVRTCDecompressor, ColoursBlendBetweenBlockCentresAndWrapAround)
{
    // A 2x2 grid: the block right of the first (storage index 2) is red, the others black.
    std::vector<uint8_t> data = UniformImage(32, 8, 8, 0, kOpaqueBlackA | (kOpaqueBlackA << 16));
    // Storage order interleaves the bits of y and x, y lowest, which puts index 2 at block (1, 0).
    // A block's own colour appears unblended at its texel (2, 2), here pixel (6, 2).
    PutBlock(data, 2, 0, kOpaqueRedA | kOpaqueRedB);
    const Decoded d = Decode(32, 8, 8, data);
    ASSERT_TRUE(d.ok);
    EXPECT_TRUE(IsColor(d.At(6, 2, 8), 255, 0, 0, 255));
    EXPECT_TRUE(IsColor(d.At(2, 6, 8), 0, 0, 0, 255));
    EXPECT_TRUE(IsColor(d.At(2, 2, 8), 0, 0, 0, 255));
    // Halfway between centres, and at the corner where all four blocks meet through the wrap.
    EXPECT_TRUE(IsColor(d.At(4, 2, 8), 127, 0, 0, 255));
    // Red has one share in four: 255 / 4 = 63.75, cut to 63.
    EXPECT_TRUE(IsColor(d.At(0, 0, 8), 63, 0, 0, 255));
}

TEST(PVRTCDecompressor, WritesOnlyTheOverlapWithTheDestination)
{
    const std::vector<uint8_t> data = UniformImage(32, 8, 8, 0, kOpaqueRedA | kOpaqueRedB);
    std::vector<uint8_t> small(4 * 3 * 4, 0xCD);
    ASSERT_TRUE(DecodeCompressedImage(32, 8, 8, data.data(), 4, 3, small.data()));
    for (size_t i = 0; i < small.size(); i += 4)
        EXPECT_TRUE(IsColor(&small[i], 255, 0, 0, 255));

    // Larger than the 8x8 image: (7, 7) is its last pixel, while (8, 7) and (0, 8) lie outside and
    // keep the marker.
    std::vector<uint8_t> wide(12 * 10 * 4, 0xCD);
    ASSERT_TRUE(DecodeCompressedImage(32, 8, 8, data.data(), 12, 10, wide.data()));
    EXPECT_TRUE(IsColor(&wide[(7 * 12 + 7) * 4], 255, 0, 0, 255));
    EXPECT_TRUE(IsColor(&wide[(7 * 12 + 8) * 4], 0xCD, 0xCD, 0xCD, 0xCD));
    EXPECT_TRUE(IsColor(&wide[(8 * 12 + 0) * 4], 0xCD, 0xCD, 0xCD, 0xCD));
}

TEST(PVRTCDecompressor, OtherFormatsAndUnfitGridsReturnFalseAndWriteNothing)
{
    const std::vector<uint8_t> data(4096, 0x77);
    for (int format : std::vector<int>{kTexFormatDXT1, kTexFormatDXT5, kTexFormatETC_RGB4, kTexFormatATC_RGB4, kTexFormatATC_RGBA8,
                       kTexFormatRGBA32, 0, 38})
    {
        std::vector<uint8_t> canary(16 * 16 * 4, 0xCD);
        EXPECT_FALSE(DecodeCompressedImage(format, 16, 16, data.data(), 16, 16, canary.data())) << format;
        EXPECT_EQ(std::vector<uint8_t>(16 * 16 * 4, 0xCD), canary) << format;
    }
    std::vector<uint8_t> canary(16 * 16 * 4, 0xCD);
    // 12 / 4 = 3 blocks a side is not a power of two. The rule concerns blocks, not pixels: 7x7
    // rounds up to 2x2 blocks and is decoded in the next test.
    EXPECT_FALSE(DecodeCompressedImage(32, 12, 12, data.data(), 16, 16, canary.data()));
    EXPECT_FALSE(DecodeCompressedImage(32, 0, 8, data.data(), 16, 16, canary.data()));
    EXPECT_FALSE(DecodeCompressedImage(32, 8, 8, nullptr, 16, 16, canary.data()));
    EXPECT_EQ(std::vector<uint8_t>(16 * 16 * 4, 0xCD), canary);
}

// Only the return value is compared, since random words have no expected picture. The constant
// seed makes a failing run repeatable.
TEST(PVRTCDecompressor, RandomBlocksStayInsideTheirBuffers)
{
    std::mt19937 random(31);
    const int sizes[][2] = {{1, 1}, {2, 3}, {7, 7}, {8, 8}, {16, 8}, {8, 16}, {32, 32}, {64, 16}, {8, 128}, {256, 4}};
    for (int format = 30; format <= 33; ++format)
    {
        for (const auto& size : sizes)
        {
            // Exactly sized heap buffers, so that an address sanitizer sees any stray access.
            const size_t bytes = ComputeImageSize(size[0], size[1], format);
            std::unique_ptr<uint8_t[]> source(new uint8_t[bytes]);
            for (size_t i = 0; i < bytes; ++i)
                source[i] = static_cast<uint8_t>(random());
            std::unique_ptr<uint8_t[]> dest(new uint8_t[static_cast<size_t>(size[0]) * size[1] * 4]);
            EXPECT_TRUE(DecodeCompressedImage(format, size[0], size[1], source.get(), size[0], size[1], dest.get()))
                << format << " " << size[0] << "x" << size[1];
        }
    }
}
