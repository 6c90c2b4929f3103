/*
 * Checks image buffers, blits, pixel reads and writes, mipmaps, border padding and compressed
 * block copies against small results worked out by hand. Many tests build an Image, or an ImageRef
 * over their own bytes, load it with Fill, run one operation and read the pixels back through
 * Bytes. Tests of refused calls create an ImageLogCapture before the call and then compare what it
 * gathered. Several destinations start with a marker value, so that a byte written out of place
 * shows up. The last test uses seeded random images over pairs of eight layouts instead.
 */
#include "Runtime/Graphics/Image/Image.h"

#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <random>
#include <vector>

#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Math/Color.h"
#include "Tests/Runtime/Graphics/ImageLogCapture.h"

namespace
{
typedef std::vector<std::string> Lines;

const char* const kReadFormatMessage = "Unsupported texture format - needs to be ARGB32, RGBA32, BGRA32, RGB24, Alpha8 or DXT";
// Shorter than the read list: the pixel readers accept BGRA32 and DXT, the writers refuse them.
const char* const kWriteFormatMessage = "Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8";

// Takes width times bytes per pixel from each row, so row padding never reaches a comparison.
std::vector<uint8_t> Bytes(const ImageRef& image)
{
    std::vector<uint8_t> out;
    for (int y = 0; y < image.GetHeight(); ++y)
        out.insert(out.end(), image.GetRowPtr(y), image.GetRowPtr(y) + image.GetWidth() * GetBytesPerPixel(image.GetFormat()));
    return out;
}

// Overwrites the whole buffer, row padding included, so the vector must hold height times row
// bytes. A mismatch makes ASSERT_EQ leave this helper before the copy, but the calling test
// carries on.
void Fill(Image& image, const std::vector<uint8_t>& bytes)
{
    ASSERT_EQ(static_cast<size_t>(image.GetHeight() * image.GetRowBytes()), bytes.size());
    memcpy(image.GetImageData(), bytes.data(), bytes.size());
}

::testing::AssertionResult Same(const ColorRGBA32& expected, const ColorRGBA32& actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
                                         << int(actual.a) << ")";
}
}

// Walks the format numbers from -1 to 41 and expects just 1 to 8 and BGRA32 to be accepted. A zero
// or negative side also makes the image invalid.
TEST(ImageRef, KeepsItsDataOnlyForImageFormatsAndPositiveSizes)
{
    uint8_t pixels[64];
    for (int format = -1; format <= 41; ++format)
    {
        const bool valid = (format >= 1 && format <= 8) || format == kTexFormatBGRA32;
        EXPECT_EQ(valid, ImageRef(2, 2, 8, format, pixels).IsValid()) << format;
    }
    EXPECT_FALSE(ImageRef(0, 2, 8, kTexFormatRGBA32, pixels).IsValid());
    EXPECT_FALSE(ImageRef(2, -1, 8, kTexFormatRGBA32, pixels).IsValid());
}

TEST(ImageRef, BlitConvertsBetweenIntegerLayouts)
{
    struct Case
    {
        int from;
        std::vector<uint8_t> source;
        int to;
        std::vector<uint8_t> expected;
    };
    // The 16-bit formats are stored low byte first. {0x00, 0xF8} is 0xF800, the top five bits,
    // hence red 255; {0x0F, 0xF0} is 0xF00F, alpha 15 and blue 15, both widened to 255. Going
    // back, alpha 136 is 0x88 and keeps one 8, so red with that alpha packs to 0x8F00. Sources
    // without alpha read as 255, and Alpha8 reads as white.
    const Case cases[] = {
        {kTexFormatRGB565, {0x00, 0xF8}, kTexFormatRGBA32, {255, 0, 0, 255}},
        {kTexFormatRGB565, {0x1F, 0x00}, kTexFormatARGB32, {255, 0, 0, 255}},
        {kTexFormatRGBA32, {1, 2, 3, 4}, kTexFormatARGB32, {4, 1, 2, 3}},
        {kTexFormatARGB32, {4, 1, 2, 3}, kTexFormatBGRA32, {3, 2, 1, 4}},
        {kTexFormatBGRA32, {3, 2, 1, 4}, kTexFormatRGBA32, {1, 2, 3, 4}},
        {kTexFormatRGBA32, {1, 2, 3, 4}, kTexFormatRGB24, {1, 2, 3}},
        {kTexFormatRGB24, {1, 2, 3}, kTexFormatRGBA32, {1, 2, 3, 255}},
        {kTexFormatRGB24Alt, {1, 2, 3}, kTexFormatRGB24, {1, 2, 3}},
        {kTexFormatAlpha8, {77}, kTexFormatRGBA32, {255, 255, 255, 77}},
        {kTexFormatARGB32, {77, 1, 2, 3}, kTexFormatAlpha8, {77}},
        {kTexFormatARGB4444, {0x0F, 0xF0}, kTexFormatRGBA32, {0, 0, 255, 255}},
        {kTexFormatRGBA32, {255, 0, 0, 136}, kTexFormatARGB4444, {0x00, 0x8F}},
        {kTexFormatRGBA32, {0, 255, 0, 9}, kTexFormatRGB565, {0xE0, 0x07}},
    };
    for (const Case& c : cases)
    {
        Image source(1, 1, c.from);
        Fill(source, c.source);
        Image dest(1, 1, c.to);
        dest.BlitImage(source);
        EXPECT_EQ(c.expected, Bytes(dest)) << c.from << " to " << c.to;
    }
}

TEST(ImageRef, FloatBlitsAreRefusedWithTheKitsMessage)
{
    ImageLogCapture log;
    Image floats(2, 2, kTexFormatARGBFloat);
    // The float image itself is valid, so the refusal below comes from the blit and not from
    // missing data.
    ASSERT_TRUE(floats.IsValid());
    Image dest(2, 2, kTexFormatRGBA32);
    memset(dest.GetImageData(), 0x5A, 16);
    dest.BlitImage(floats);
    EXPECT_EQ(std::vector<uint8_t>(16, 0x5A), Bytes(dest));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ("Float blitting is not supported in the standalone player", log.Entries()[0].message);
    EXPECT_EQ("Runtime/Graphics/Image/Image.cpp", log.Entries()[0].file);
    EXPECT_EQ(kError, log.Entries()[0].mode);
}

// ImageRef keeps no data for DXT5, so the source is invalid although its 16 bytes exist. The blit
// must then leave all 4 x 4 x 4 = 64 destination bytes alone.
TEST(ImageRef, BlitFromAnImageWithoutDataDoesNothing)
{
    uint8_t dxt[16] = {};
    ImageRef compressed(4, 4, 16, kTexFormatDXT5, dxt);
    Image dest(4, 4, kTexFormatRGBA32);
    memset(dest.GetImageData(), 0x11, 64);
    dest.BlitImage(compressed, kImageBlitBilinearScale);
    EXPECT_EQ(std::vector<uint8_t>(64, 0x11), Bytes(dest));
}

// Nothing is scaled: 3x3 and 2x4 share 2 columns and 3 rows, so the third source column is dropped
// and the fourth destination row keeps its zeros.
TEST(ImageRef, CopyModeTakesTheOverlappingArea)
{
    Image source(3, 3, kTexFormatAlpha8);
    Fill(source, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    Image dest(2, 4, kTexFormatAlpha8);
    memset(dest.GetImageData(), 0, 8);
    dest.BlitImage(source, kImageBlitCopy);
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 4, 5, 7, 8, 0, 0}), Bytes(dest));
}

// Each source pixel repeats one number in all four channels, so the alpha bytes alone tell which
// pixel landed where.
TEST(ImageRef, BlitAtClipsToTheDestination)
{
    Image source(2, 2, kTexFormatRGBA32);
    Fill(source, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4});
    struct Case
    {
        int x, y;
        std::vector<uint8_t> alphas; // the 3x3 destination's alpha bytes after the blit
    };
    // At (-1, -1) just the last source pixel, 4, is still inside and lands on (0, 0). At (3, 0)
    // and (0, -2) nothing overlaps and the destination stays zero.
    const Case cases[] = {
        {1, 1, {0, 0, 0, 0, 1, 2, 0, 3, 4}},
        {2, 2, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {-1, -1, {4, 0, 0, 0, 0, 0, 0, 0, 0}},
        {3, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, -2, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        Image dest(3, 3, kTexFormatARGB32);
        memset(dest.GetImageData(), 0, 36);
        dest.BlitImageAt(c.x, c.y, source);
        std::vector<uint8_t> alphas;
        for (int i = 0; i < 9; ++i)
            alphas.push_back(dest.GetImageData()[i * 4]);
        EXPECT_EQ(c.alphas, alphas) << c.x << "," << c.y;
    }
}

TEST(ImageRef, BilinearHalvingAndPointScaling)
{
    Image source(2, 2, kTexFormatRGBA32);
    Fill(source, {0, 10, 20, 255, 4, 10, 21, 255, 8, 10, 22, 255, 12, 10, 23, 0});
    Image half(1, 1, kTexFormatRGBA32);
    half.BlitImage(source, kImageBlitBilinearScale);
    // Each channel is the mean of four pixels: red 24 / 4 = 6, blue 86 / 4 = 21.5 rounded up to
    // 22, alpha 765 / 4 = 191.25 rounded down to 191.
    EXPECT_EQ((std::vector<uint8_t>{6, 10, 22, 191}), Bytes(half));

    Image doubled(4, 2, kTexFormatARGB32);
    doubled.BlitImage(source, kImageBlitPointScale);
    const std::vector<uint8_t> bytes = Bytes(doubled);
    // Red is byte 1 of an ARGB32 pixel. Doubling the width repeats each source column, so the row
    // reads 0, 0, 4, 4 without blending.
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[5], 0);
    EXPECT_EQ(bytes[9], 4);
    EXPECT_EQ(bytes[13], 4);
}

// A pitch of 3 over one 2-byte pixel leaves a spare byte per row, so rows must be found by the
// pitch and not by the width. The middle row keeps its place.
TEST(ImageRef, FlipImageYReversesRows)
{
    std::vector<uint8_t> pixels = {1, 2, 0xEE, 3, 4, 0xEE, 5, 6, 0xEE};
    ImageRef image(1, 3, 3, kTexFormatRGB565, pixels.data());
    image.FlipImageY();
    EXPECT_EQ((std::vector<uint8_t>{5, 6, 0xEE, 3, 4, 0xEE, 1, 2, 0xEE}), pixels);
}

TEST(Image, BufferIsAlignedWithPackedRows)
{
    Image image(3, 5, kTexFormatRGB24);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(9, image.GetRowBytes());
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(image.GetImageData()) % 16);
    EXPECT_EQ(std::vector<uint8_t>(45, 0), Bytes(image));
    // The spare bytes after the last row are usable.
    memset(image.GetImageData(), 1, 5 * 9 + 16);
    EXPECT_FALSE(Image(4, 4, kTexFormatDXT1).IsValid());
    EXPECT_FALSE(Image(4, 4, 0).IsValid());
}

TEST(Image, SetImageKeepsTheBufferWhenItIsLargeEnough)
{
    Image image(8, 8, kTexFormatRGBA32);
    uint8_t* buffer = image.GetImageData();
    image.SetImage(4, 4, kTexFormatRGBA32, false);
    EXPECT_EQ(buffer, image.GetImageData());
    EXPECT_EQ(16, image.GetRowBytes());
    // The exact flag compares with the current 4x4 size, not with the 8x8 the buffer was first
    // made for, so the pointer is expected to stay.
    image.SetImage(4, 4, kTexFormatRGBA32, true);
    EXPECT_EQ(buffer, image.GetImageData());
    // Exact needs the same size: 4 x 4 x 4 + 4 against 8 x 8 x 1 + 1.
    image.SetImage(8, 8, kTexFormatAlpha8, true);
    EXPECT_TRUE(image.IsValid());
    EXPECT_EQ(8, image.GetRowBytes());
    // This outgrows the old buffer. The memset below writes all 16384 pixel bytes and the 16 spare
    // ones, so a buffer left too small would be overrun.
    image.SetImage(64, 64, kTexFormatRGBA32, false);
    EXPECT_TRUE(image.IsValid());
    memset(image.GetImageData(), 0, 64 * 64 * 4 + 16);
    image.SetImage(4, 4, kTexFormatDXT5, false);
    EXPECT_FALSE(image.IsValid());
    // An image made invalid by a refused format must become usable again on the next valid
    // request.
    image.SetImage(2, 2, kTexFormatRGB24, false);
    EXPECT_TRUE(image.IsValid());
}

TEST(Image, ReformatImage)
{
    Image image(2, 1, kTexFormatRGBA32);
    Fill(image, {1, 2, 3, 4, 5, 6, 7, 8});
    image.ReformatImage(2, 1, kTexFormatARGB32);
    EXPECT_EQ(kTexFormatARGB32, image.GetFormat());
    EXPECT_EQ((std::vector<uint8_t>{4, 1, 2, 3, 8, 5, 6, 7}), Bytes(image));
    uint8_t* buffer = image.GetImageData();
    // Asking for the size and format the image already has must keep the buffer where it is.
    image.ReformatImage(2, 1, kTexFormatARGB32);
    EXPECT_EQ(buffer, image.GetImageData());
    image.ReformatImage(1, 1, kTexFormatRGB24, kImageBlitBilinearScale);
    // The two pixels are averaged into one: red (1 + 5) / 2 = 3, green 4, blue 5. RGB24 drops the
    // alpha.
    EXPECT_EQ((std::vector<uint8_t>{3, 4, 5}), Bytes(image));
    EXPECT_EQ(3, image.GetRowBytes());
}

// Levels lie back to back in one buffer, so level 1 starts at byte 8 and level 2 at byte 10. Level
// 0 has to be written first, since the others are worked out from it.
TEST(Image, CreateMipMapsHalvesEachLevel)
{
    // 4x2: levels 4x2, 2x1, 1x1.
    std::vector<uint8_t> data(8 + 2 + 1 + 16, 0xCD);
    const uint8_t level0[8] = {0, 4, 8, 12, 16, 20, 24, 28};
    memcpy(data.data(), level0, 8);
    CreateMipMaps(data.data(), 4, 2, 1, 1, kTexFormatAlpha8);
    // (0 + 4 + 16 + 20) / 4 = 10 and (8 + 12 + 24 + 28) / 4 = 18. With one row left, the last
    // level averages those two into 14. Byte 11, the first past the chain, keeps its marker.
    EXPECT_EQ(10, data[8]);
    EXPECT_EQ(18, data[9]);
    EXPECT_EQ(14, data[10]);
    EXPECT_EQ(0xCD, data[11]);
}

// The filled area is 2x2 in a 3x3 image. Widening the rows gives 1 2 2 and 3 4 4; the second is
// then repeated below in full, so the corner gets 4.
TEST(Image, PadImageBorderRepeatsTheLastColumnThenTheLastRow)
{
    Image image(3, 3, kTexFormatAlpha8);
    Fill(image, {1, 2, 0, 3, 4, 0, 0, 0, 0});
    PadImageBorder(image, 2, 2);
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 2, 3, 4, 4, 3, 4, 4}), Bytes(image));
}

TEST(ImagePixels, WrapOrClampIndex)
{
    struct Case
    {
        int index, size, mode, expected;
    };
    // Mode 0 repeats, modes 1 and 2 clamp. Repeating must stay within 0 to size - 1 for negative
    // input, where % alone would not: -17 % 16 is -1 in C++, but 15 is expected. A size of zero or
    // less gives 0.
    const Case cases[] = {{-1, 16, 0, 15}, {-1, 16, 1, 0}, {16, 16, 0, 0},  {17, 16, 2, 15}, {-17, 16, 0, 15},
                          {-32, 16, 0, 0}, {3, 16, 0, 3},  {3, 16, 1, 3},   {5, 0, 0, 0},    {-5, -1, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, WrapOrClampIndex(c.index, c.size, c.mode)) << c.index << " " << c.size << " " << c.mode;
}

// Each alpha is the pixel's own index, y * 16 + x, so it names the pixel read. Column -1 repeats
// to 15 but clamps to 0; row 3 repeats to row 1, index 16; (99, 99) clamps to index 31.
TEST(ImagePixels, GetImagePixelWrapsOrClampsOutsideCoordinates)
{
    std::vector<uint8_t> alpha(16 * 2);
    for (int i = 0; i < 32; ++i)
        alpha[i] = static_cast<uint8_t>(i);
    EXPECT_TRUE(Same(ColorRGBA32(255, 255, 255, 15), GetImagePixel(alpha.data(), 16, 2, kTexFormatAlpha8, 0, -1, 0)));
    EXPECT_TRUE(Same(ColorRGBA32(255, 255, 255, 0), GetImagePixel(alpha.data(), 16, 2, kTexFormatAlpha8, 1, -1, 0)));
    EXPECT_TRUE(Same(ColorRGBA32(255, 255, 255, 16), GetImagePixel(alpha.data(), 16, 2, kTexFormatAlpha8, 0, 0, 3)));
    EXPECT_TRUE(Same(ColorRGBA32(255, 255, 255, 31), GetImagePixel(alpha.data(), 16, 2, kTexFormatAlpha8, 1, 99, 99)));
}

// Reads the same bytes in each layout, so the expected colours show the channel order. RGB24 has
// no alpha and gives 255.
TEST(ImagePixels, GetImagePixelReadsEachLayout)
{
    const uint8_t bytes[4] = {10, 20, 30, 40};
    struct Case
    {
        int format;
        ColorRGBA32 expected;
    };
    const Case cases[] = {
        {kTexFormatRGB24, ColorRGBA32(10, 20, 30, 255)},   {kTexFormatRGBA32, ColorRGBA32(10, 20, 30, 40)},
        {kTexFormatARGB32, ColorRGBA32(20, 30, 40, 10)},  {kTexFormatBGRA32, ColorRGBA32(30, 20, 10, 40)},
        {kTexFormatAlpha8, ColorRGBA32(255, 255, 255, 10)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Same(c.expected, GetImagePixel(bytes, 1, 1, c.format, 0, 0, 0))) << c.format;
}

// The single and bilinear reads still return a colour, opaque white, while the block read returns
// false. Each logs once, three messages in all, even though a bilinear read blends several pixels.
TEST(ImagePixels, UnsupportedReadsLogAndGiveWhite)
{
    const uint8_t bytes[64] = {};
    for (int format : std::vector<int>{kTexFormatRGB565, kTexFormatARGB4444, kTexFormatPVRTC_RGB4, kTexFormatETC_RGB4})
    {
        ImageLogCapture log;
        EXPECT_TRUE(Same(ColorRGBA32(255, 255, 255, 255), GetImagePixel(bytes, 4, 4, format, 0, 1, 1))) << format;
        EXPECT_EQ(Lines{kReadFormatMessage}, log.Messages()) << format;
        ColorRGBAf c = GetImagePixelBilinear(bytes, 4, 4, format, 0, 0.5f, 0.5f);
        EXPECT_EQ(ColorRGBAf(1, 1, 1, 1), c);
        ColorRGBAf block[4];
        EXPECT_FALSE(GetImagePixelBlock(bytes, 4, 4, format, 0, 0, 2, 2, block));
        EXPECT_EQ(3u, log.Entries().size());
    }
}

TEST(ImagePixels, DXTReadsSeeZeroedScratchPixels)
{
    // The block bytes are all 0xFF, so a zero colour shows that the result does not come from
    // them. DXT passes the format check, hence the empty log at the end.
    std::vector<uint8_t> dxt(ComputeImageSize(64, 64, kTexFormatDXT5), 0xFF);
    ImageLogCapture log;
    EXPECT_TRUE(Same(ColorRGBA32(0, 0, 0, 0), GetImagePixel(dxt.data(), 64, 64, kTexFormatDXT5, 0, 63, 63)));
    EXPECT_TRUE(Same(ColorRGBA32(0, 0, 0, 0), GetImagePixel(dxt.data(), 64, 64, kTexFormatDXT1, 1, 70, -3)));
    // Small enough for the stack, and large enough for the heap.
    for (int side : {3, 40})
    {
        // Preset to 0.5 so that an entry the block read skipped would differ from zero.
        std::vector<ColorRGBAf> colors(side * side, ColorRGBAf(0.5f, 0.5f, 0.5f, 0.5f));
        ASSERT_TRUE(GetImagePixelBlock(dxt.data(), 64, 64, kTexFormatDXT3, 2, 5, side, side, colors.data()));
        for (const ColorRGBAf& c : colors)
            ASSERT_EQ(ColorRGBAf(0, 0, 0, 0), c);
    }
    EXPECT_EQ(ColorRGBAf(0, 0, 0, 0), GetImagePixelBilinear(dxt.data(), 64, 64, kTexFormatDXT5, 0, 0.5f, 0.5f));
    EXPECT_EQ(ColorRGBAf(0, 0, 0, 0), GetImagePixelBilinear(dxt.data(), 64, 64, kTexFormatDXT5, 0, 0.999f, 0.0f));
    EXPECT_TRUE(log.Entries().empty());
}

TEST(ImagePixels, GetImagePixelBlockChecksTheRectangle)
{
    const uint8_t bytes[16 * 4] = {};
    ColorRGBAf out[64];
    struct Case
    {
        int x, y, w, h;
        const char* message;
    };
    // y is checked before x: (-2, -3) is reported by its -3, and (-1, 3) by 3 + 2 > 4 although x
    // is negative too. One message is logged per call.
    const Case cases[] = {
        {-2, -3, 2, 2, "Texture rectangle is out of bounds (-3 < 0)"},
        {-2, 0, 2, 2, "Texture rectangle is out of bounds (-2 < 0)"},
        {3, 0, 2, 2, "Texture rectangle is out of bounds (3 + 2 > 4)"},
        {-1, 3, 2, 2, "Texture rectangle is out of bounds (3 + 2 > 4)"},
        {0, 0, 0, 2, "Width and height must be positive"},
        {0, 0, 2, -1, "Width and height must be positive"},
    };
    for (const Case& c : cases)
    {
        ImageLogCapture log;
        EXPECT_FALSE(GetImagePixelBlock(bytes, 4, 4, kTexFormatRGBA32, c.x, c.y, c.w, c.h, out));
        EXPECT_EQ(Lines{c.message}, log.Messages());
        ASSERT_EQ(1u, log.Entries().size());
        EXPECT_EQ("Runtime/Graphics/Image/Image.cpp", log.Entries()[0].file);
    }
}

// Byte i holds i * 9, at most 234, so each value names its offset. Pixel (1, 1) starts at byte (1
// * 3 + 1) * 3 = 12 and the pixel below it at 21. The output is packed to the block's width, so
// out[2] begins the second row.
TEST(ImagePixels, GetImagePixelBlockReadsRowsFromY)
{
    std::vector<uint8_t> rgb(3 * 3 * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<uint8_t>(i * 9);
    ColorRGBAf out[4];
    ASSERT_TRUE(GetImagePixelBlock(rgb.data(), 3, 3, kTexFormatRGB24, 1, 1, 2, 2, out));
    EXPECT_EQ(ColorRGBAf(ColorRGBA32(12 * 9, 13 * 9, 14 * 9, 255)), out[0]);
    EXPECT_EQ(ColorRGBAf(ColorRGBA32(15 * 9, 16 * 9, 17 * 9, 255)), out[1]);
    EXPECT_EQ(ColorRGBAf(ColorRGBA32(21 * 9, 22 * 9, 23 * 9, 255)), out[2]);
}

// u and v are multiplied by the size with no half-pixel shift: u = 0.5 on width 2 is exactly
// column 1, alpha 100, and u = 0.25 lies halfway between 0 and 100.
TEST(ImagePixels, BilinearSamplesPixelCornersAndWraps)
{
    // 2x2 alpha: row 0 is 0, 100; row 1 is 200, 255.
    const uint8_t alpha[4] = {0, 100, 200, 255};
    EXPECT_FLOAT_EQ(0.0f, GetImagePixelBilinear(alpha, 2, 2, kTexFormatAlpha8, 0, 0.0f, 0.0f).a);
    EXPECT_FLOAT_EQ(100 / 255.0f, GetImagePixelBilinear(alpha, 2, 2, kTexFormatAlpha8, 0, 0.5f, 0.0f).a);
    EXPECT_FLOAT_EQ(50 / 255.0f, GetImagePixelBilinear(alpha, 2, 2, kTexFormatAlpha8, 0, 0.25f, 0.0f).a);
    // Past the last column: repeat blends in column 0, clamp stays on column 1.
    EXPECT_FLOAT_EQ(50 / 255.0f, GetImagePixelBilinear(alpha, 2, 2, kTexFormatAlpha8, 0, 0.75f, 0.0f).a);
    EXPECT_FLOAT_EQ(100 / 255.0f, GetImagePixelBilinear(alpha, 2, 2, kTexFormatAlpha8, 1, 0.75f, 0.0f).a);
    // Position (1.5, 1.5) gives all four pixels a quarter each through the wrap: 555 / 4 = 138.75.
    EXPECT_NEAR(555 / 4.0f / 255.0f, GetImagePixelBilinear(alpha, 2, 2, kTexFormatAlpha8, 0, 0.75f, 0.75f).a, 1e-5f);
    EXPECT_FLOAT_EQ(0.0f, GetImagePixelBilinear(alpha, 2, 2, kTexFormatAlpha8, 0, 1.0f, 1.0f).a);
    EXPECT_FLOAT_EQ(1.0f, GetImagePixelBilinear(alpha, 2, 2, kTexFormatAlpha8, 0, 1.0f, 1.0f).r);
    // Far outside and not a number stay inside the image.
    GetImagePixelBilinear(alpha, 2, 2, kTexFormatAlpha8, 0, 1.0e20f, -1.0e20f);
    // No result is compared for these inputs; the calls just have to return.
    GetImagePixelBilinear(alpha, 2, 2, kTexFormatAlpha8, 1, NAN, NAN);
}

TEST(ImagePixels, WritersClampAndRound)
{
    Image image(2, 1, kTexFormatRGBA32);
    memset(image.GetImageData(), 7, 8);
    SetImagePixel(image, 1, 0, 0, ColorRGBAf(1.2f, -0.1f, 0.5f, 1.0f));
    EXPECT_EQ((std::vector<uint8_t>{7, 7, 7, 7, 255, 0, 128, 255}), Bytes(image));
    SetImagePixel(image, -2, 0, 0, ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(0, image.GetImageData()[0]);

    Image alpha(1, 1, kTexFormatAlpha8);
    SetImagePixel(alpha, 0, 0, 0, ColorRGBAf(0.0f, 0.0f, 0.0f, 0.2f));
    EXPECT_EQ(51, alpha.GetImageData()[0]);

    Image argb(2, 2, kTexFormatARGB32);
    const ColorRGBAf colors[4] = {ColorRGBAf(1, 0, 0, 0.5f), ColorRGBAf(0, 1, 0, 1), ColorRGBAf(0, 0, 1, 1), ColorRGBAf(2, 2, 2, 2)};
    ASSERT_TRUE(SetImagePixelBlock(argb.GetImageData(), 2, 2, kTexFormatARGB32, 0, 0, 2, 2, colors, 4));
    EXPECT_EQ((std::vector<uint8_t>{128, 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255}), Bytes(argb));
}

// Several rows break more than one rule, so the single expected message fixes the order of the
// checks: format, size, colour count, bounds.
TEST(ImagePixels, WriterErrorsInOrder)
{
    uint8_t bytes[64] = {};
    const ColorRGBAf colors[16];
    struct Case
    {
        int format, x, y, w, h, count;
        const char* message;
    };
    // 65536 * 65536 is 2 to the power 32, which is 0 in 32 bits. The product has to be worked out
    // wider, or 16 colours would seem enough.
    const Case cases[] = {
        {kTexFormatDXT1, -1, 0, 0, 2, 0, kWriteFormatMessage},
        {kTexFormatRGBA32, -1, 0, 0, 2, 0, "Width and height must be positive"},
        {kTexFormatRGBA32, -1, 0, 2, 2, 3, "Array size must be at least width*height"},
        {kTexFormatRGBA32, 0, 0, 65536, 65536, 16, "Array size must be at least width*height"},
        {kTexFormatRGBA32, -1, 0, 2, 2, 4, "Texture rectangle is out of bounds"},
        {kTexFormatRGBA32, 3, 3, 2, 2, 4, "Texture rectangle is out of bounds"},
        {kTexFormatBGRA32, 0, 0, 2, 2, 4, kWriteFormatMessage},
        {kTexFormatRGB565, 0, 0, 2, 2, 4, kWriteFormatMessage},
    };
    for (const Case& c : cases)
    {
        ImageLogCapture log;
        EXPECT_FALSE(SetImagePixelBlock(bytes, 4, 4, c.format, c.x, c.y, c.w, c.h, colors, c.count));
        EXPECT_EQ(Lines{c.message}, log.Messages()) << c.format << " " << c.x << " " << c.w << " " << c.count;
    }
    ImageLogCapture log;
    ImageRef bgra(4, 4, 16, kTexFormatBGRA32, bytes);
    SetImagePixel(bgra, 0, 0, 0, ColorRGBAf(1, 1, 1, 1));
    EXPECT_EQ(Lines{kWriteFormatMessage}, log.Messages());
    EXPECT_EQ(0, bytes[0]);
}

// Each 8-byte DXT1 block becomes 16 bytes: eight 0xFF bytes, full opacity when read as DXT3 alpha,
// then the source block unchanged. The destination is three blocks wide and the source two, so the
// third keeps its marker.
TEST(CompressedBlocks, ExpandDXT1Blocks)
{
    std::vector<uint8_t> source(16);
    for (int i = 0; i < 16; ++i)
        source[i] = static_cast<uint8_t>(i + 1);
    std::vector<uint8_t> dest(3 * 16, 0xCD);
    ExpandDXT1Blocks(source.data(), 8, 4, dest.data(), 12);
    for (int b = 0; b < 2; ++b)
    {
        EXPECT_EQ(std::vector<uint8_t>(8, 0xFF), std::vector<uint8_t>(dest.begin() + b * 16, dest.begin() + b * 16 + 8));
        EXPECT_EQ(std::vector<uint8_t>(source.begin() + b * 8, source.begin() + b * 8 + 8),
                  std::vector<uint8_t>(dest.begin() + b * 16 + 8, dest.begin() + b * 16 + 16));
    }
    EXPECT_EQ(std::vector<uint8_t>(16, 0xCD), std::vector<uint8_t>(dest.begin() + 32, dest.end()));
}

TEST(CompressedBlocks, CopyCompressedBlocksIntoAWiderImage)
{
    std::vector<uint8_t> source(2 * 16);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<uint8_t>(i + 1);
    for (bool zeroFill : {false, true})
    {
        // A 4x8 DXT5 source (one block wide, two high) in an 8x12 destination (2x3 blocks).
        std::vector<uint8_t> dest(6 * 16, 0xCD);
        // The source is one block wide, so its blocks land in the first column of the wider grid,
        // at bytes 0 and 32. Blocks 1, 3, 4 and 5 have no source and become zero or keep the
        // marker, as the flag says.
        CopyCompressedBlocks(kTexFormatDXT5, source.data(), 4, 8, dest.data(), 8, 12, zeroFill);
        const uint8_t rest = zeroFill ? 0 : 0xCD;
        EXPECT_EQ(std::vector<uint8_t>(source.begin(), source.begin() + 16), std::vector<uint8_t>(dest.begin(), dest.begin() + 16));
        EXPECT_EQ(std::vector<uint8_t>(16, rest), std::vector<uint8_t>(dest.begin() + 16, dest.begin() + 32));
        EXPECT_EQ(std::vector<uint8_t>(source.begin() + 16, source.end()), std::vector<uint8_t>(dest.begin() + 32, dest.begin() + 48));
        EXPECT_EQ(std::vector<uint8_t>(48, rest), std::vector<uint8_t>(dest.begin() + 48, dest.end()));
    }
    std::vector<uint8_t> etc(2 * 8, 0xCD);
    CopyCompressedBlocks(kTexFormatETC_RGB4, source.data(), 8, 4, etc.data(), 8, 4, true);
    EXPECT_EQ(std::vector<uint8_t>(source.begin(), source.begin() + 16), etc);
}

// Sides run from 1 to 9, so shrinking, growing and single-pixel edges all come up, and the
// constant seed repeats the same random sequence. Values are compared just for sources without
// alpha going to RGBA32; the other blits only have to finish.
TEST(ImageRef, RandomBlitsBetweenEveryLayoutKeepOpaqueAlphaAndStayInBounds)
{
    const int formats[] = {kTexFormatAlpha8, kTexFormatARGB4444, kTexFormatRGB24, kTexFormatRGBA32, kTexFormatARGB32,
                           kTexFormatRGB565, kTexFormatRGB24Alt, kTexFormatBGRA32};
    std::mt19937 random(105);
    for (int from : formats)
    {
        for (int to : formats)
        {
            for (int mode = 0; mode < 3; ++mode)
            {
                Image source(1 + random() % 9, 1 + random() % 9, from);
                for (int i = 0; i < source.GetHeight() * source.GetRowBytes(); ++i)
                    source.GetImageData()[i] = static_cast<uint8_t>(random());
                Image dest(1 + random() % 9, 1 + random() % 9, to);
                dest.BlitImage(source, static_cast<BlitMode>(mode));
                const bool sourceHasAlpha = from == kTexFormatAlpha8 || from == kTexFormatARGB4444 ||
                                            from == kTexFormatRGBA32 || from == kTexFormatARGB32 || from == kTexFormatBGRA32;
                if (!sourceHasAlpha && to == kTexFormatRGBA32)
                {
                    // Mode 0 copies without scaling and writes the overlap alone, so pixels beyond
                    // it are not checked. The other two modes fill the whole destination.
                    const int w = mode == 0 ? std::min(source.GetWidth(), dest.GetWidth()) : dest.GetWidth();
                    const int h = mode == 0 ? std::min(source.GetHeight(), dest.GetHeight()) : dest.GetHeight();
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x)
                            ASSERT_EQ(255, dest.GetRowPtr(y)[x * 4 + 3]) << from << " mode " << mode;
                }
            }
        }
    }
}
