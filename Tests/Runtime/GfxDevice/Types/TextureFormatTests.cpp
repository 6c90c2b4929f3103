#include "Runtime/GfxDevice/Types/TextureFormat.h"

#include <gtest/gtest.h>

#include <limits.h>

TEST(TextureFormat, ImageSizes)
{
    struct Case
    {
        int width, height, format, bytes;
    };
    const Case cases[] = {
        {1, 1, kTexFormatDXT1, 8},
        {1, 1, kTexFormatDXT5, 16},
        {5, 5, kTexFormatDXT1, 32},
        {8, 4, kTexFormatATC_RGB4, 16},
        {4, 8, kTexFormatATC_RGBA8, 32},
        {1, 1, kTexFormatPVRTC_RGB4, 32},
        {1, 1, kTexFormatPVRTC_RGB2, 32},
        {32, 32, kTexFormatPVRTC_RGBA4, 512},
        {32, 32, kTexFormatPVRTC_RGBA2, 256},
        {1, 1, kTexFormatETC_RGB4, 8},
        {8, 8, kTexFormatETC_RGB4, 32},
        {16, 16, kTexFormatRGBA32, 1024},
        {3, 2, kTexFormatRGB24, 18},
        {3, 2, kTexFormatRGB24Alt, 18},
        {2, 2, kTexFormatBGRA32, 16},
        {2, 1, kTexFormatARGBFloat, 32},
        {3, 3, kTexFormatAlpha16, 18},
        {5, 1, kTexFormatRGB565, 10},
        {4, 4, 38, 0},
        {4, 4, 40, 0},
        {1, 1, 13, 32},
        {5, 3, 19, 128},
        {9, 9, 14, 192},
        {0, 0, kTexFormatRGBA32, 0},
        {0, 4, kTexFormatDXT1, 0},
        {4, 4, 0, 0},
        {4, 4, 25, 0},
        {100000, 100000, kTexFormatARGBFloat, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes, ComputeImageSize(c.width, c.height, c.format)) << c.width << "x" << c.height << " format " << c.format;
}

TEST(TextureFormat, MipChains)
{
    EXPECT_EQ(349524, ComputeMipChainSize(256, 256, kTexFormatRGBA32));
    EXPECT_EQ(9, CalculateMipMapCount(256, 64, 1));
    EXPECT_EQ(1, CalculateMipMapCount(1, 1, 1));
    EXPECT_EQ(0, CalculateMipMapCount(0, 0, 0));
    EXPECT_EQ(6, CalculateMipMapCount(4, 4, 32));
    EXPECT_EQ(24, ComputeMipChainSize(4, 4, kTexFormatDXT1));
    EXPECT_EQ(64 + 16 + 4, ComputeMipChainSize(4, 4, kTexFormatRGBA32, 3));
    // Levels past the last keep 1x1.
    EXPECT_EQ(40 * 4, ComputeMipChainSize(1, 1, kTexFormatRGBA32, 40));
    EXPECT_EQ(0, ComputeMipChainSize(256, 256, kTexFormatRGBA32, 0));
    EXPECT_EQ(0, ComputeMipChainSize(0, 256, kTexFormatRGBA32, 4));
    EXPECT_EQ(INT_MAX, ComputeMipChainSize(30000, 30000, kTexFormatARGBFloat));
}

TEST(TextureFormat, BytesPerPixelAndRowBytes)
{
    const int expected[] = {0, 1, 2, 3, 4, 4, 16, 2, 3, 2, 0, 0, 0};
    for (int f = 0; f < 13; ++f)
        EXPECT_EQ(expected[f], GetBytesPerPixel(f)) << f;
    EXPECT_EQ(0, GetBytesPerPixel(kTexFormatPVRTC_RGB4));
    EXPECT_EQ(4, GetBytesPerPixel(kTexFormatBGRA32));
    EXPECT_EQ(0, GetBytesPerPixel(-1));
    EXPECT_EQ(0, GetBytesPerPixel(41));
    EXPECT_EQ(40, ComputeRowBytes(10, kTexFormatBGRA32));
    EXPECT_EQ(30, ComputeRowBytes(10, kTexFormatRGB24));
}

TEST(TextureFormat, Classes)
{
    for (int f = -1; f <= 45; ++f)
    {
        const bool compressed = (f >= 10 && f <= 20) || (f >= 30 && f <= 36) || (f >= 38 && f <= 40);
        const bool valid = (f >= 1 && f <= 20) || (f >= 30 && f <= 40);
        EXPECT_EQ(compressed, IsCompressedTextureFormat(f)) << f;
        EXPECT_EQ(valid, IsValidTextureFormat(f)) << f;
    }
}

TEST(TextureFormat, DecodeBlockSizes)
{
    struct Case
    {
        int format, size;
    };
    const Case cases[] = {{10, 4}, {11, 4}, {12, 4}, {20, 4}, {34, 4}, {35, 4}, {36, 4}, {30, 16}, {31, 16},
                          {32, 8}, {33, 8}, {13, 1}, {19, 1}, {4, 1}, {37, 1}, {0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.size, GetDecodeBlockSize(c.format)) << c.format;
}
