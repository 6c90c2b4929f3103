/*
 * Checks pixel conversion, copying, scaling and row flipping on small images held in byte vectors.
 * The blit tests describe vectors as surfaces through MakeSurface, fill the source, call Blit with
 * the destination first, then compare returned codes or destination bytes. A surface only points
 * into its vector, so the vector must outlive it and keep its storage. Expected bytes of
 * multi-byte pixels assume a little-endian host.
 */
#include "Platform/PixelBlit/PixelBlit.h"

#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <random>
#include <vector>

using namespace pixelblit;

namespace
{
const PixelFormat kRGBA8888(32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
// A mask of 0 marks a channel the format lacks, here alpha and in kA8 colour.
const PixelFormat kRGB565(16, 0xF800, 0x07E0, 0x001F, 0);
const PixelFormat kA8(8, 0, 0, 0, 0xFF);

// A pitch of 0 asks for packed rows, so 3 pixels of 16 bits take 6 bytes. Resizing the vector
// discards its contents and can leave an earlier surface on it dangling.
Surface MakeSurface(std::vector<uint8_t>& pixels, int width, int height, const PixelFormat& format, int pitch = 0)
{
    Surface s;
    s.width = width;
    s.height = height;
    s.pitch = pitch ? pitch : width * format.bits / 8;
    s.format = format;
    pixels.assign(static_cast<size_t>(s.pitch) * height, 0);
    s.image = pixels.data();
    return s;
}
}

TEST(PixelBlit, ChannelsWidenByBitReplicationAndNarrowByRounding)
{
    std::vector<uint8_t> src, dst;
    Surface s = MakeSurface(src, 3, 1, kRGB565);
    const uint16_t words[3] = {0xF800, 0x07E0, 0x8410}; // red, green, the top bit of each channel
    memcpy(src.data(), words, sizeof(words));
    Surface d = MakeSurface(dst, 3, 1, kRGBA8888);
    ASSERT_EQ(kBlitOK, Blit(d, s, kBlitCopy));
    // Five-bit 16 widens to (16 << 3) | (16 >> 2) = 132, and six-bit 32 to (32 << 2) | (32 >> 4) =
    // 130.
    const uint8_t expected[12] = {255, 0, 0, 255, 0, 255, 0, 255, 132, 130, 132, 255};
    EXPECT_EQ(0, memcmp(expected, dst.data(), 12));
}

TEST(PixelBlit, Every565WordSurvivesARoundTripThroughEightBitChannels)
{
    std::vector<uint8_t> src, wide, back;
    Surface s = MakeSurface(src, 256, 256, kRGB565);
    // One pixel for each 16-bit value, stored low byte first.
    for (int i = 0; i < 65536; ++i)
    {
        src[i * 2] = static_cast<uint8_t>(i);
        src[i * 2 + 1] = static_cast<uint8_t>(i >> 8);
    }
    Surface w = MakeSurface(wide, 256, 256, kRGBA8888);
    Surface b = MakeSurface(back, 256, 256, kRGB565);
    ASSERT_EQ(kBlitOK, Blit(w, s, kBlitCopy));
    ASSERT_EQ(kBlitOK, Blit(b, w, kBlitCopy));
    EXPECT_EQ(src, back);
}

TEST(PixelBlit, MissingAlphaIsOpaqueAndMissingColourIsWhite)
{
    std::vector<uint8_t> src, dst;
    Surface s = MakeSurface(src, 1, 1, kA8);
    src[0] = 77;
    Surface d = MakeSurface(dst, 1, 1, kRGBA8888);
    ASSERT_EQ(kBlitOK, Blit(d, s, kBlitCopy));
    EXPECT_EQ((std::vector<uint8_t>{255, 255, 255, 77}), dst);

    // The new source pixel is zero, and dst[3] still holds 77, so 255 can only come from the
    // missing alpha.
    Surface s2 = MakeSurface(src, 1, 1, kRGB565);
    ASSERT_EQ(kBlitOK, Blit(d, s2, kBlitCopy));
    EXPECT_EQ(255, dst[3]);
}

TEST(PixelBlit, RefusesFloatLayoutsEmptyDescriptionsAndBadSurfaces)
{
    std::vector<uint8_t> a, b;
    Surface good = MakeSurface(a, 2, 2, kRGBA8888);
    Surface floats = MakeSurface(b, 2, 2, PixelFormat::Float128());
    // This fill reveals any write to the float surface, the destination of the first call and the
    // source of the second.
    b.assign(b.size(), 0x5A);
    const std::vector<uint8_t> before = b;
    EXPECT_EQ(kBlitFloatRefused, Blit(floats, good, kBlitCopy));
    EXPECT_EQ(kBlitFloatRefused, Blit(good, floats, kBlitBilinear));
    EXPECT_EQ(before, b);
    EXPECT_STREQ("Float blitting is not supported in the standalone player", GetBlitErrorText(kBlitFloatRefused));

    Surface empty = good;
    empty.format = PixelFormat();
    EXPECT_EQ(kBlitEmptyFormat, Blit(good, empty, kBlitCopy));
    Surface narrowPitch = good;
    // Two 32-bit pixels need 8 bytes a row.
    narrowPitch.pitch = 4;
    EXPECT_EQ(kBlitBadSurface, Blit(narrowPitch, good, kBlitCopy));
    Surface noData = good;
    noData.image = nullptr;
    EXPECT_EQ(kBlitBadSurface, Blit(good, noData, kBlitCopy));
    Surface splitMask = good;
    // Bits 0 and 8 leave a gap, and a channel mask must be one run.
    splitMask.format.redMask = 0x101;
    EXPECT_EQ(kBlitBadSurface, Blit(good, splitMask, kBlitCopy));
    Surface wideMask = good;
    // The masks still reach bit 31, outside a 16-bit pixel.
    wideMask.format.bits = 16;
    EXPECT_EQ(kBlitBadSurface, Blit(wideMask, good, kBlitCopy));
    EXPECT_EQ(kBlitBadMode, Blit(good, good, 3));
    EXPECT_EQ(nullptr, GetBlitErrorText(kBlitOK));
}

TEST(PixelBlit, CopyTakesTheOverlapFromTheFirstRowsAndKeepsThePitch)
{
    std::vector<uint8_t> src, dst;
    Surface s = MakeSurface(src, 3, 3, kA8);
    for (int i = 0; i < 9; ++i)
        src[i] = static_cast<uint8_t>(10 + i);
    Surface d = MakeSurface(dst, 2, 2, kA8, 4);
    // Assigning the same size keeps the storage, so d.image stays valid. The last 2 bytes of each
    // 4-byte row must stay 0xEE.
    dst.assign(dst.size(), 0xEE);
    ASSERT_EQ(kBlitOK, Blit(d, s, kBlitCopy));
    EXPECT_EQ((std::vector<uint8_t>{10, 11, 0xEE, 0xEE, 13, 14, 0xEE, 0xEE}), dst);
}

TEST(PixelBlit, BilinearHalvingIsTheExactMeanOfEachTwoByTwoBlock)
{
    std::mt19937 random(7);
    for (int side : {2, 4, 6, 64})
    {
        std::vector<uint8_t> src, dst;
        Surface s = MakeSurface(src, side, side, kRGBA8888);
        for (uint8_t& v : src)
            v = static_cast<uint8_t>(random());
        Surface d = MakeSurface(dst, side / 2, side / 2, kRGBA8888);
        ASSERT_EQ(kBlitOK, Blit(d, s, kBlitBilinear));
        for (int y = 0; y < side / 2; ++y)
        {
            for (int x = 0; x < side / 2; ++x)
            {
                for (int c = 0; c < 4; ++c)
                {
                    auto at = [&](int sx, int sy) { return src[(sy * side + sx) * 4 + c]; };
                    const int sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
                    // Adding 2 rounds halves up: a sum of 6 gives 2.
                    ASSERT_EQ((sum + 2) / 4, dst[(y * (side / 2) + x) * 4 + c]) << side << " " << x << "," << y;
                }
            }
        }
    }
}

TEST(PixelBlit, BilinearHalvingOfOneSideAveragesPairs)
{
    std::vector<uint8_t> src, dst;
    Surface s = MakeSurface(src, 4, 1, kA8);
    const uint8_t values[4] = {0, 255, 100, 101};
    memcpy(src.data(), values, 4);
    Surface d = MakeSurface(dst, 2, 1, kA8);
    ASSERT_EQ(kBlitOK, Blit(d, s, kBlitBilinear));
    // The means 127.5 and 100.5 both round up.
    EXPECT_EQ(128, dst[0]);
    EXPECT_EQ(101, dst[1]);
}

TEST(PixelBlit, BilinearSamplesAtAlignedPixelCentres)
{
    std::vector<uint8_t> src, dst;
    Surface s = MakeSurface(src, 4, 1, kA8);
    const uint8_t values[4] = {0, 90, 180, 255};
    memcpy(src.data(), values, 4);
    Surface d = MakeSurface(dst, 3, 1, kA8);
    ASSERT_EQ(kBlitOK, Blit(d, s, kBlitBilinear));
    // Pixel x samples the source at (x + 0.5) * 4 / 3 - 0.5, so at 1/6, 3/2 and 17/6. That gives
    // 90 / 6 = 15, the mean of 90 and 180, and 242.5, which is expected as 242.
    EXPECT_EQ((std::vector<uint8_t>{15, 135, 242}), dst);
}

TEST(PixelBlit, ScalingAConstantImageKeepsItConstant)
{
    for (int mode : {kBlitPoint, kBlitBilinear})
    {
        for (int size : {1, 3, 7, 17})
        {
            std::vector<uint8_t> src, dst;
            // Sizes from 1 by 2 to 17 by 18 both shrink and enlarge this image, and weights that
            // did not add up to one would shift its values.
            Surface s = MakeSurface(src, 5, 3, kRGBA8888);
            for (size_t i = 0; i < src.size(); i += 4)
            {
                src[i] = 10; src[i + 1] = 20; src[i + 2] = 30; src[i + 3] = 40;
            }
            Surface d = MakeSurface(dst, size, size + 1, kRGBA8888);
            ASSERT_EQ(kBlitOK, Blit(d, s, mode));
            for (size_t i = 0; i < dst.size(); i += 4)
                ASSERT_EQ((std::vector<uint8_t>{10, 20, 30, 40}), std::vector<uint8_t>(dst.begin() + i, dst.begin() + i + 4));
        }
    }
}

TEST(PixelBlit, PointDoublingRepeatsEachPixel)
{
    std::vector<uint8_t> src, dst;
    Surface s = MakeSurface(src, 2, 2, kA8);
    const uint8_t values[4] = {1, 2, 3, 4};
    memcpy(src.data(), values, 4);
    Surface d = MakeSurface(dst, 4, 4, kA8);
    ASSERT_EQ(kBlitOK, Blit(d, s, kBlitPoint));
    EXPECT_EQ((std::vector<uint8_t>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}), dst);
}

TEST(PixelBlit, SwapRowsReversesRowsAndLeavesThePaddingAlone)
{
    for (int height : {1, 2, 3})
    {
        std::vector<uint8_t> pixels;
        Surface s = MakeSurface(pixels, 2, height, kA8, 3);
        for (int y = 0; y < height; ++y)
        {
            pixels[y * 3] = static_cast<uint8_t>(y * 2);
            pixels[y * 3 + 1] = static_cast<uint8_t>(y * 2 + 1);
            pixels[y * 3 + 2] = 0xEE;
        }
        // At height 3 the rows 0 1, 2 3, 4 5 become 4 5, 2 3, 0 1, while each third byte is
        // padding.
        SwapRows(s);
        for (int y = 0; y < height; ++y)
        {
            EXPECT_EQ((height - 1 - y) * 2, pixels[y * 3]);
            EXPECT_EQ((height - 1 - y) * 2 + 1, pixels[y * 3 + 1]);
            EXPECT_EQ(0xEE, pixels[y * 3 + 2]);
        }
    }
}
