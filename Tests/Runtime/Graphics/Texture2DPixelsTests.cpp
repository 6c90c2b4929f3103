/*
 * Exercises the CPU side of Texture2D and Cubemap: pixel access by image and mip level, refusals
 * with their exact log text, screen reads, and what an upload works out about its texels. The
 * fixture installs a recording device, so uploads and read-backs can be inspected as plain memory.
 * The log entries, the ReadPixels hooks and the current device are global: the fixture restores
 * the hooks and unsets the device after a test, and tests that compare several messages clear the
 * log between calls. The opacity, colour and clear-area queries answer false until Apply has
 * uploaded the pixels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string.h>
#include <vector>

#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"
#include "Tests/Runtime/Graphics/TextureTestSupport.h"

namespace
{
// Read-backs fill pixel (x, y) of the screen with (x, y, 9) and are recorded.
class ReadbackDevice : public RecordingTextureDevice
{
public:
    // The source position goes into the colour and the destination picks the place, so a texel's
    // value tells which screen pixel landed there. Positions wrap at 256 through the byte cast.
    // The caller must pass a rectangle already clipped to the image, for nothing is checked here.
    bool ReadbackImage(ImageRef& image, int left, int bottom, int width, int height, int destX, int destY) override
    {
        reads.push_back(RectInt(left, bottom, width, height));
        destinations.push_back(RectInt(destX, destY, 0, 0));
        const int bpp = GetBytesPerPixel(image.GetFormat());
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
            {
                uint8_t* p = image.GetRowPtr(destY + y) + (destX + x) * bpp;
                p[0] = uint8_t(left + x), p[1] = uint8_t(bottom + y), p[2] = 9;
                // A 3-byte pixel must not get a fourth byte: in the last column it would land
                // beyond the rectangle.
                if (bpp == 4)
                    p[3] = 255;
            }
        return true;
    }
    std::vector<RectInt> reads, destinations;
};

bool s_OutsideFrame = false;
bool OutsideFrame() { return s_OutsideFrame; }
// Two different offsets make a swap of the axes visible: source (0, 0) becomes (3, 2).
void WindowOrigin(float* x, float* y) { *x = 3, *y = 2; }

class Texture2DPixelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeTextureTestClasses();
        SetGfxDevice(&m_Device);
        // Tests overwrite these global hooks; the copy lets TearDown undo that, also after a
        // failed ASSERT.
        m_HooksBefore = GetReadPixelsHooks();
        s_OutsideFrame = false;
    }
    void TearDown() override
    {
        GetReadPixelsHooks() = m_HooksBefore;
        SetGfxDevice(nullptr);
    }

    // The returned reference is valid until the fixture is destroyed. Failure is reported with
    // EXPECT, since gtest's ASSERT macros return without a value and cannot stand in a function
    // that returns a reference.
    Texture2D& Make(int width, int height, int format, bool mips = false, int images = 1, const char* name = "T")
    {
        m_Textures.emplace_back(new ScopedObject<Texture2D>());
        Texture2D& texture = *m_Textures.back()->get();
        EXPECT_TRUE(texture.InitTexture(width, height, format, mips ? Texture2D::kMipMapFlag : 0, images));
        texture.SetName(name);
        return texture;
    }
    std::vector<std::string> Messages() { return m_Log.Messages(); }

    ReadbackDevice m_Device;
    ImageLogCapture m_Log;
    ReadPixelsHooks m_HooksBefore;
    // Each holder has its own heap allocation, so growth of the vector moves only the pointers and
    // earlier references from Make stay good. As the last member it is destroyed first, while
    // m_Device and m_Log still exist.
    std::vector<std::unique_ptr<ScopedObject<Texture2D> > > m_Textures;
};

// The comparison is exact, so expected colours must survive storage in a byte, as 0, 1 and 128/255
// do; 0.5 would come back as 128/255 and fail.
bool SameColor(const ColorRGBAf& a, const ColorRGBAf& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
} // namespace

TEST_F(Texture2DPixelsTest, NewStorageIsZeroed)
{
    Texture2D& texture = Make(8, 8, kTexFormatARGB32, true);
    texture.SetPixel(0, 3, 3, ColorRGBAf(1, 1, 1, 1));
    // Size and format are unchanged, yet the white pixel must vanish: the call gives fresh storage
    // and does not keep the old contents.
    ASSERT_TRUE(texture.ResizeKeepFormat(8, 8));
    // Starting from 7 shows that GetPixels32 wrote each entry; with zeros here, a call that wrote
    // nothing would pass.
    std::vector<ColorRGBA32> pixels(64, ColorRGBA32(7, 7, 7, 7));
    ASSERT_TRUE(texture.GetPixels32(0, pixels.data()));
    for (const ColorRGBA32& p : pixels)
        EXPECT_EQ(0, p.r + p.g + p.b + p.a);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Texture2DPixelsTest, ReadersAndWritersRefuseTexturesWithoutData)
{
    Texture2D& unreadable = Make(4, 4, kTexFormatARGB32);
    unreadable.Apply(false, true);
    ScopedObject<Texture2D> fresh;
    Texture2D& empty = *fresh.get();
    empty.SetName("T");
    // Without InitTexture it has no pixels. Marking it readable gets it past the readability
    // check, so that the other message is reached.
    empty.SetIsReadable(true);

    // A zero width leaves nothing to read: the call succeeds without the readability message and
    // accepts a null output.
    EXPECT_TRUE(unreadable.GetPixels(0, 0, 0, 4, 0, nullptr));
    EXPECT_TRUE(Messages().empty());
    // GetPixel returns a colour and cannot report failure, so a refusal gives opaque white plus a
    // message.
    EXPECT_TRUE(SameColor(ColorRGBAf(1, 1, 1, 1), unreadable.GetPixel(0, 1, 1)));
    EXPECT_EQ(std::vector<std::string>{ "Texture 'T' is not readable, the texture memory can not be accessed from scripts. You can make the "
                                        "texture readable in the Texture Import Settings." },
              Messages());
    ImageLogCapture::Entries().clear();
    ColorRGBAf one;
    EXPECT_FALSE(empty.GetPixels(0, 0, 1, 1, 0, &one));
    EXPECT_EQ(std::vector<std::string>{ "Texture 'T' has no data" }, Messages());
}

TEST_F(Texture2DPixelsTest, ImageIndexMipLevelAndArraySizeAreChecked)
{
    Texture2D& two = Make(4, 4, kTexFormatARGB32, false, 2);
    struct Case
    {
        // Calls are stored, not run, while the table is built. Each runs in the loop after the log
        // was cleared, so a texture made inside a call must not log anything either.
        std::function<void()> call;
        const char* message;
    } cases[] = {
        { [&] { EXPECT_TRUE(SameColor(ColorRGBAf(1, 1, 1, 1), two.GetPixel(2, 0, 0))); },
          "GetPixel called on an undefined image (valid values are 0 - 1" },
        { [&] { EXPECT_TRUE(SameColor(ColorRGBAf(1, 1, 1, 1), two.GetPixelBilinear(-1, 0, 0))); },
          "GetPixelBilinear called on an undefined image (valid values are 0 - 1" },
        { [&] { two.SetPixel(2, 0, 0, ColorRGBAf()); }, "SetPixel called on an undefined image (valid values are 0 - 1" },
        { [&] {
             std::vector<ColorRGBA32> colors(63);
             EXPECT_FALSE(Make(8, 8, kTexFormatARGB32).SetPixels32(0, colors.data(), 63));
         },
          "Array size must be at least width*height" },
        { [&] {
             std::vector<ColorRGBA32> colors(1);
             // A 256 x 256 chain has levels 0 (256 x 256) to 8 (1 x 1), so 9 is the first invalid
             // one.
             EXPECT_FALSE(Make(256, 256, kTexFormatARGB32, true).GetPixels32(9, colors.data()));
         },
          "Invalid mip level" },
        { [&] {
             ColorRGBAf color;
             EXPECT_FALSE(Make(256, 256, kTexFormatARGB32, true).GetPixels(0, 0, 1, 1, 9, &color));
         },
          "Invalid mip level" },
        { [&] { Make(4, 4, kTexFormatDXT5, true).RebuildMipMaps(); }, "Rebuilding mipmaps of compressed textures is not supported" },
        { [&] { Make(4, 4, kTexFormatDXT1).SetPixel(0, 0, 0, ColorRGBAf()); },
          "Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8" },
        { [&] { EXPECT_FALSE(Make(4, 4, kTexFormatARGB32).Resize(4, 4, kTexFormatDXT1, false)); }, "Can't resize to a compressed texture format" },
    };
    for (const Case& c : cases)
    {
        ImageLogCapture::Entries().clear();
        c.call();
        EXPECT_EQ(std::vector<std::string>{ c.message }, Messages());
    }
}

TEST_F(Texture2DPixelsTest, PixelsGoThroughTheLevelTheyName)
{
    Texture2D& texture = Make(8, 4, kTexFormatARGB32, true);
    // Level 1 is 4 x 2; its pixel (3, 1) is the last one of the level.
    const ColorRGBAf colors[2] = { ColorRGBAf(1, 0, 0, 1), ColorRGBAf(0, 0.5f, 1, 0) };
    // Writes 2 x 1 pixels at (2, 1) of level 1 from 2 colours. They land at index 1 * 4 + 2 = 6
    // and at 7 of the level.
    ASSERT_TRUE(texture.SetPixels(2, 1, 2, 1, colors, 2, 1));
    std::vector<ColorRGBA32> level(8);
    ASSERT_TRUE(texture.GetPixels32(1, level.data()));
    EXPECT_EQ(255, level[6].r);
    // 0.5 * 255 = 127.5 is stored as 128, so the conversion rounds and does not cut off.
    EXPECT_EQ(128, level[7].g);
    EXPECT_EQ(255, level[7].b);
    ColorRGBAf back[2];
    ASSERT_TRUE(texture.GetPixels(2, 1, 2, 1, 1, back));
    EXPECT_TRUE(SameColor(ColorRGBAf(1, 0, 0, 1), back[0]));
    // Level 0 is untouched.
    EXPECT_TRUE(SameColor(ColorRGBAf(0, 0, 0, 0), texture.GetPixel(0, 7, 3)));

    std::vector<ColorRGBA32> solid(32, ColorRGBA32(10, 20, 30, 40));
    ASSERT_TRUE(texture.SetPixels32(0, solid.data(), 32));
    texture.RebuildMipMaps();
    ASSERT_TRUE(texture.GetPixels32(1, level.data()));
    // SetPixels had left 128 in this texel; 20 proves that the rebuild made the level anew from
    // level 0.
    EXPECT_EQ(20, level[7].g);
}

TEST_F(Texture2DPixelsTest, CompressedPixels32DecodeThroughABlockSizedScratch)
{
    Texture2D& texture = Make(256, 256, kTexFormatPVRTC_RGB4, true);
    // The size of levels 0-5 is the byte offset of level 6, which is 4 x 4.
    uint8_t* level6 = texture.GetRawImageData() + ComputeMipChainSize(256, 256, kTexFormatPVRTC_RGB4, 6);
    const int bytes = ComputeImageSize(4, 4, kTexFormatPVRTC_RGB4);
    std::mt19937 random(42);
    for (int i = 0; i < bytes; i++)
        level6[i] = uint8_t(random());
    std::vector<uint8_t> decoded(8 * 8 * 4);
    // PVRTC data at 4 bits covers at least 8 x 8 texels, so the 4 x 4 level is decoded at 8 x 8
    // and only the first 4 columns and rows count. Hence the row step of 8 in decoded against 4 in
    // pixels.
    ASSERT_TRUE(DecodeCompressedImage(kTexFormatPVRTC_RGB4, 8, 8, level6, 8, 8, decoded.data()));

    std::vector<ColorRGBA32> pixels(16);
    ASSERT_TRUE(texture.GetPixels32(6, pixels.data()));
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            EXPECT_EQ(0, memcmp(&pixels[y * 4 + x], &decoded[(y * 8 + x) * 4], 4)) << x << ", " << y;

    // Formats without a decoder read as zeros.
    Texture2D& dxt = Make(8, 8, kTexFormatDXT1);
    // Nonzero block bytes, and ones in the output, rule out zeros that were there already.
    memset(dxt.GetRawImageData(), 0xAB, dxt.GetCompleteImageSize());
    std::vector<ColorRGBA32> zeros(64, ColorRGBA32(1, 1, 1, 1));
    ASSERT_TRUE(dxt.GetPixels32(0, zeros.data()));
    EXPECT_EQ(0, zeros[63].r + zeros[0].a);
}

TEST_F(Texture2DPixelsTest, ApplyUploadsAndCanDropThePixels)
{
    Texture2D& texture = Make(4, 4, kTexFormatARGB32, true);
    std::vector<ColorRGBA32> solid(16, ColorRGBA32(200, 100, 50, 255));
    ASSERT_TRUE(texture.SetPixels32(0, solid.data(), 16));
    texture.Apply(true, false);
    const RecordingTextureDevice::Upload* upload = m_Device.LastUploadOf(texture.GetTextureID());
    ASSERT_NE(nullptr, upload);
    // The last level (1 x 1) was rebuilt before the upload.
    EXPECT_EQ(100, upload->data[ComputeMipChainSize(4, 4, kTexFormatARGB32, 2) + 2]);
    EXPECT_TRUE(texture.IsReadable());
    texture.Apply(true, true);
    EXPECT_FALSE(texture.IsReadable());
    EXPECT_EQ(nullptr, texture.GetRawImageData());
    ImageLogCapture::Entries().clear();
    // With the pixels gone, Compress has nothing to work on and logs one message; the readable
    // texture below logs none.
    texture.Compress(true);
    EXPECT_EQ(1u, Messages().size());
    ImageLogCapture::Entries().clear();
    Make(4, 4, kTexFormatARGB32).Compress(false);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Texture2DPixelsTest, ReadPixelsClipsTheSourceAndOffsetsByTheWindow)
{
    GetReadPixelsHooks() = ReadPixelsHooks{ OutsideFrame, WindowOrigin };
    Texture2D& texture = Make(64, 8, kTexFormatRGB24);
    struct Case
    {
        int x, y, width, height, destX, destY;
        RectInt read, destination;
    } cases[] = {
        // x -10 + 3 = -7: 7 columns fall away, then the texture's width cuts the rest.
        { -10, 0, 100, 8, 0, 0, RectInt(0, 2, 64, 8), RectInt(0, 0, 0, 0) },
        { 5, -4, 10, 10, 60, 1, RectInt(8, 0, 4, 7), RectInt(60, 1, 0, 0) },
    };
    for (const Case& c : cases)
    {
        m_Device.reads.clear();
        m_Device.destinations.clear();
        // In the second case x is 5 + 3 = 8. For y, -4 + 2 = -2 drops two of the 10 rows, and
        // destination row 1 of 8 leaves room for 7. Destination column 60 of 64 leaves 4 columns.
        texture.ReadPixels(0, c.x, c.y, c.width, c.height, c.destX, c.destY, false, false);
        ASSERT_EQ(1u, m_Device.reads.size());
        EXPECT_EQ(c.read, m_Device.reads[0]);
        EXPECT_EQ(c.destination, m_Device.destinations[0]);
    }
    EXPECT_TRUE(Messages().empty());
    // The written rectangle, flipped: its top row now holds screen row 2.
    texture.ReadPixels(0, 0, 0, 2, 3, 0, 0, true, false);
    // The window moves the source to screen rows 2-4. Unflipped, texture row 2 would hold screen
    // row 4. The flip stays within the 3 written rows; over the whole texture it would have put
    // screen row 2 in row 7.
    const ColorRGBAf top = texture.GetPixel(0, 0, 2);
    EXPECT_FLOAT_EQ(2.0f / 255.0f, top.g);
}

TEST_F(Texture2DPixelsTest, ReadPixelsRefusals)
{
    Texture2D& texture = Make(64, 8, kTexFormatRGB24);
    Texture2D& rgba = Make(4, 4, kTexFormatRGBA32);
    struct Case
    {
        Texture2D* texture;
        int image, destX, destY;
        const char* message;
    } cases[] = {
        { &texture, 1, 0, 0, "ReadPixels called on undefined image 1 (valid values are 0 - 0" },
        { &rgba, 0, 0, 0, "Unsupported image format - the texture needs to be ARGB32 or RGB24" },
        { &texture, 0, -5, 0, "ReadPixels destination (-5, 0) is outside the 64 x 8 texture" },
        { &texture, 0, 70, 0, "ReadPixels destination (70, 0) is outside the 64 x 8 texture" },
        { &texture, 0, 0, 8, "ReadPixels destination (0, 8) is outside the 64 x 8 texture" },
    };
    for (const Case& c : cases)
    {
        ImageLogCapture::Entries().clear();
        c.texture->ReadPixels(c.image, 0, 0, 4, 4, c.destX, c.destY, false, false);
        EXPECT_EQ(std::vector<std::string>{ c.message }, Messages());
    }
    // A refusal has to come before the device is asked, so none of the cases may leave a read
    // behind.
    EXPECT_TRUE(m_Device.reads.empty());

    // Outside the drawing frame it warns and still reads.
    GetReadPixelsHooks() = ReadPixelsHooks{ OutsideFrame, nullptr };
    s_OutsideFrame = true;
    ImageLogCapture::Entries().clear();
    texture.ReadPixels(0, 0, 0, 4, 4, 0, 0, false, false);
    EXPECT_EQ(std::vector<std::string>{ "ReadPixels was called to read pixels from system frame buffer, while not inside drawing frame." }, Messages());
    EXPECT_EQ(1u, m_Device.reads.size());
}

TEST_F(Texture2DPixelsTest, CubemapFacesAreImagesReadAndWrittenAWholeLevelAtATime)
{
    ScopedObject<Cubemap> holder;
    Cubemap& cube = *holder.get();
    ASSERT_TRUE(cube.InitTexture(64, 64, kTexFormatARGB32, Texture2D::kMipMapFlag, 6));
    // 64 >> 3 = 8, and the size does not go below 1. Level 1000 has to be bounded first, since
    // shifting an int that far is undefined in C++.
    EXPECT_EQ(8, cube.FaceLevelSize(3));
    EXPECT_EQ(1, cube.FaceLevelSize(9));
    EXPECT_EQ(1, cube.FaceLevelSize(1000));

    // Face 1, mip 3 is 8 x 8; the other faces keep their zeros.
    const ColorRGBAf teal(0, 128.0f / 255.0f, 1, 1);
    std::vector<ColorRGBAf> written(64, teal);
    ASSERT_TRUE(cube.SetFacePixels(written.data(), 64, 1, 3));
    std::vector<ColorRGBAf> read(64, ColorRGBAf(9, 9, 9, 9));
    ASSERT_TRUE(cube.GetFacePixels(1, 3, read.data()));
    for (const ColorRGBAf& c : read)
        ASSERT_TRUE(SameColor(teal, c));
    ASSERT_TRUE(cube.GetFacePixels(0, 3, read.data()));
    EXPECT_TRUE(SameColor(ColorRGBAf(0, 0, 0, 0), read[0]));

    // A face is the image of the pixel calls; a cube read by scripts is not refused for not being
    // readable while it holds its pixels.
    cube.SetIsReadable(false);
    cube.SetPixel(5, 3, 2, ColorRGBAf(1, 0, 0, 1));
    std::vector<ColorRGBAf> face(64 * 64);
    ASSERT_TRUE(cube.GetFacePixels(5, 0, face.data()));
    EXPECT_TRUE(SameColor(ColorRGBAf(1, 0, 0, 1), face[2 * 64 + 3]));
    EXPECT_TRUE(SameColor(ColorRGBAf(1, 0, 0, 1), cube.GetPixel(5, 3, 2)));
    EXPECT_TRUE(Messages().empty());

    struct Case
    {
        std::function<bool()> call;
        const char* message;
    } cases[] = {
        { [&] { return cube.GetFacePixels(0, 7, read.data()); }, "Invalid mip level" },
        { [&] { return cube.GetFacePixels(0, -1, face.data()); }, "Invalid mip level" },
        { [&] { return cube.GetFacePixels(6, 0, face.data()); }, "Invalid mip level" },
        { [&] { return cube.SetFacePixels(written.data(), 63, 1, 3); }, "Array size must be at least width*height" },
    };
    // A 64 x 64 face has levels 0-6, so 7 is the first invalid one. Face 6, one past the last, is
    // refused with the same mip level text.
    for (const Case& c : cases)
    {
        ImageLogCapture::Entries().clear();
        EXPECT_FALSE(c.call());
        EXPECT_EQ(std::vector<std::string>{ c.message }, Messages());
    }
    ImageLogCapture::Entries().clear();
    EXPECT_TRUE(SameColor(ColorRGBAf(1, 1, 1, 1), cube.GetPixel(6, 0, 0)));
    EXPECT_EQ(std::vector<std::string>{ "GetPixel called on an undefined image (valid values are 0 - 5" }, Messages());
}

TEST_F(Texture2DPixelsTest, CubemapApplyUploadsSixFacesWithOrWithoutNewMips)
{
    ScopedObject<Cubemap> holder;
    Cubemap& cube = *holder.get();
    ASSERT_TRUE(cube.InitTexture(4, 4, kTexFormatARGB32, Texture2D::kMipMapFlag, 6));
    std::vector<ColorRGBAf> red(16, ColorRGBAf(1, 0, 0, 1));
    ASSERT_TRUE(cube.SetFacePixels(red.data(), 16, 4, 0));

    // ARGB32 bytes are (a, r, g, b); level 1 of a 4 x 4 face starts 64 bytes in.
    const size_t face4 = 4 * (size_t)cube.GetCompleteImageSize();
    cube.ApplyFaces(false);
    const RecordingTextureDevice::Upload* upload = m_Device.LastUploadOf(cube.GetTextureID());
    ASSERT_NE(nullptr, upload);
    EXPECT_EQ(kTexDimCUBE, upload->dimension);
    EXPECT_EQ((std::vector<int>{ 255, 255, 0, 0 }), PixelAt(upload->data, 4, 1, 1, 4, face4));
    EXPECT_EQ((std::vector<int>{ 0, 0, 0, 0 }), PixelAt(upload->data, 2, 0, 0, 4, face4 + 64));

    cube.ApplyFaces(true);
    // Fetched again because the pointer names one recorded upload, and ApplyFaces has made a new
    // one.
    upload = m_Device.LastUploadOf(cube.GetTextureID());
    EXPECT_EQ((std::vector<int>{ 255, 255, 0, 0 }), PixelAt(upload->data, 2, 0, 0, 4, face4 + 64));
    // Level 1 of face 3, at 336 - 84 + 64 = 316, stays zero: the rebuild takes each face from its
    // own level 0.
    EXPECT_EQ((std::vector<int>{ 0, 0, 0, 0 }), PixelAt(upload->data, 2, 0, 0, 4, face4 - cube.GetCompleteImageSize() + 64));
}

// Opaque is the first level's alpha all 1 at the upload, or a format without alpha.
TEST_F(Texture2DPixelsTest, AnUploadKnowsWhetherItsFirstLevelIsOpaque)
{
    const struct
    {
        int format;
        uint8_t alpha;
        bool opaque;
    } cases[] = {
        { kTexFormatARGB32, 255, true }, { kTexFormatARGB32, 254, false }, { kTexFormatRGBA32, 255, true },
        { kTexFormatRGBA32, 0, false },  { kTexFormatRGB24, 0, true },     { kTexFormatAlpha8, 255, false },
    };
    for (const auto& c : cases)
    {
        Texture2D& texture = Make(4, 2, c.format);
        std::vector<ColorRGBA32> texels(8, ColorRGBA32(10, 20, 30, 255));
        // One texel of eight decides: 254 is enough to lose opacity. RGB24 drops the alpha, so 0
        // makes no difference there, while Alpha8 counts as not opaque even at 255.
        texels[5].a = c.alpha;
        ASSERT_TRUE(texture.SetPixels32(0, texels.data(), 8)) << c.format;
        EXPECT_FALSE(texture.IsOpaque()) << "known only from an upload, format " << c.format;
        texture.Apply(false, false);
        EXPECT_EQ(c.opaque, texture.IsOpaque()) << "format " << c.format << ", alpha " << int(c.alpha);
    }
}

// One colour is every texel of every level alike at the upload, read in the device's order (red,
// green, blue, alpha; alpha 1 without an alpha channel); formats read otherwise have none.
TEST_F(Texture2DPixelsTest, AnUploadKnowsWhetherAllItsTexelsHaveOneColour)
{
    const ColorRGBA32 texel(10, 20, 30, 200);
    const struct
    {
        const char* name;
        int format;
        bool mips;
        int changedLevel;
        bool oneColor;
        ColorRGBA32 color;
    } cases[] = {
        { "RGBA32", kTexFormatRGBA32, false, -1, true, texel },
        { "RGBA32, a texel of level 0 differs", kTexFormatRGBA32, false, 0, false, texel },
        { "ARGB32", kTexFormatARGB32, false, -1, true, texel },
        { "RGB24", kTexFormatRGB24, false, -1, true, ColorRGBA32(10, 20, 30, 255) },
        { "Alpha8", kTexFormatAlpha8, false, -1, false, texel },
        { "RGBA32 with its mip levels made", kTexFormatRGBA32, true, -1, true, texel },
        { "RGBA32, a texel of level 1 differs", kTexFormatRGBA32, true, 1, false, texel },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Texture2D& texture = Make(4, 2, c.format, c.mips);
        std::vector<ColorRGBA32> texels(8, texel);
        // One step in one channel of one texel has to be noticed: 21 against 20 here, 31 against
        // 30 in level 1.
        if (c.changedLevel == 0)
            texels[5].g = 21;
        ASSERT_TRUE(texture.SetPixels32(0, texels.data(), 8));
        ColorRGBA32 color;
        EXPECT_FALSE(texture.GetOneColor(color)) << "known only from an upload";
        texture.Apply(c.mips, false);
        if (c.changedLevel == 1)
        {
            // Level 1 of a 4 x 2 texture is 2 x 1. It is changed after the first Apply made the
            // mips, and uploaded without a rebuild, which would write over the change. The first
            // upload found one colour, so the second must drop that answer.
            std::vector<ColorRGBA32> level(2, texel);
            level[1].b = 31;
            ASSERT_TRUE(texture.SetPixels32(1, level.data(), 2));
            texture.Apply(false, false);
        }
        ASSERT_EQ(c.oneColor, texture.GetOneColor(color));
        if (c.oneColor)
        {
            EXPECT_EQ((std::vector<int>{ c.color.r, c.color.g, c.color.b, c.color.a }), (std::vector<int>{ color.r, color.g, color.b, color.a }));
        }
    }
}

// An opaque texture knows its largest rectangle of texels of one colour (of at least 4096 texels)
// from the upload, in the device's colour order: a 128 x 96 frame four texels wide around one
// colour, with one texel of another, at the texel that splits it, without it, translucent, of one
// colour, with too small a middle, of too many texels.
TEST_F(Texture2DPixelsTest, AnOpaqueTextureKnowsItsLargestRectangleOfOneColour)
{
    const ColorRGBA32 edge(200, 60, 50, 255), middle(30, 90, 160, 255);
    const struct
    {
        const char* name;
        int width, height, format;
        int dotX, dotY; // a texel of another colour, or -1
        uint8_t alpha;  // of the middle
        bool known;
        // Left, first row, right and last row, with the ends excluded: 4 to 124 is 120 columns.
        int box[4];
    } cases[] = {
        { "a dot in the middle", 128, 96, kTexFormatRGBA32, 60, 50, 255, true, { 61, 4, 124, 92 } },
        { "a dot in the middle, RGB24", 128, 96, kTexFormatRGB24, 60, 50, 255, true, { 61, 4, 124, 92 } },
        { "a dot at the left", 128, 96, kTexFormatARGB32, 4, 50, 255, true, { 5, 4, 124, 92 } },
        { "no dot", 128, 96, kTexFormatRGBA32, -1, -1, 255, true, { 4, 4, 124, 92 } },
        { "translucent", 128, 96, kTexFormatRGBA32, 60, 50, 254, false, {} },
        { "too small a middle", 70, 70, kTexFormatRGBA32, 30, 30, 255, false, {} },
        { "of too many texels", 1024, 512, kTexFormatRGBA32, -1, -1, 255, false, {} },
    };
    // The dot at (60, 50) splits the 120 x 88 middle. Columns 61-123 give 63 x 88 = 5544 texels,
    // the rows before the dot 120 x 46 = 5520, the columns before it 56 x 88 = 4928 and the rows
    // after it 120 x 41 = 4920, so the right part wins narrowly. In the 70 x 70 image the middle
    // is 62 x 62 = 3844, too small even without its dot.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<ColorRGBA32> texels((size_t)c.width * c.height, edge);
        for (int y = 4; y < c.height - 4; y++)
            for (int x = 4; x < c.width - 4; x++)
                texels[(size_t)y * c.width + x] = ColorRGBA32(middle.r, middle.g, middle.b, c.alpha);
        if (c.dotX >= 0)
            texels[(size_t)c.dotY * c.width + c.dotX] = ColorRGBA32(1, 2, 3, 255);
        Texture2D& texture = Make(c.width, c.height, c.format);
        ASSERT_TRUE(texture.SetPixels32(0, texels.data(), (int)texels.size()));
        int box[4];
        ColorRGBA32 color;
        EXPECT_FALSE(texture.GetPlainBox(box, color)) << "known only from an upload";
        texture.Apply(false, false);
        ASSERT_EQ(c.known, texture.GetPlainBox(box, color));
        if (!c.known)
            continue;
        EXPECT_EQ((std::vector<int>(c.box, c.box + 4)), (std::vector<int>(box, box + 4)));
        EXPECT_EQ((std::vector<int>{ middle.r, middle.g, middle.b, 255 }), (std::vector<int>{ color.r, color.g, color.b, color.a }));
    }
}

// A texture of at most 4096 texels with alpha knows where its first level is clear (alpha 0): a
// 12 x 12 ring two texels wide around a clear middle.
TEST_F(Texture2DPixelsTest, ASmallTextureKnowsWhereItsTexelsAreClear)
{
    std::vector<ColorRGBA32> texels(144, ColorRGBA32(90, 60, 30, 255));
    for (int y = 2; y < 10; y++)
        for (int x = 2; x < 10; x++)
            texels[y * 12 + x] = ColorRGBA32(0, 0, 0, 0);
    // Alpha 1 is the smallest value that is not clear, so texel (9, 5) spoils any rectangle that
    // holds it.
    texels[5 * 12 + 9].a = 1;
    Texture2D& ring = Make(12, 12, kTexFormatRGBA32);
    ASSERT_TRUE(ring.SetPixels32(0, texels.data(), 144));
    EXPECT_FALSE(ring.IsClearIn(2, 2, 9, 9)) << "known only from an upload";
    ring.Apply(false, false);
    const struct
    {
        int x0, y0, x1, y1;
        bool clear;
    } cases[] = {
        { 2, 2, 9, 10, true },  { 2, 2, 10, 5, true },  { 2, 2, 10, 6, false }, { 1, 2, 9, 10, false }, { 2, 2, 9, 11, false },
        { 3, 3, 3, 8, false },  { 0, 0, 13, 12, false }, { -1, 2, 5, 5, false },
    };
    // The end column and row are excluded: (2, 2) to (10, 5) stops at row 4 and is clear, while
    // one row more takes in texel (9, 5). An empty rectangle (3 to 3) and those reaching outside
    // the texture, to -1 or 13, are answered with false.
    for (const auto& c : cases)
        EXPECT_EQ(c.clear, ring.IsClearIn(c.x0, c.y0, c.x1, c.y1)) << c.x0 << ", " << c.y0 << " to " << c.x1 << ", " << c.y1;

    Texture2D& opaque = Make(12, 12, kTexFormatRGB24);
    // The same texels go in, but RGB24 has no place for their alpha.
    ASSERT_TRUE(opaque.SetPixels32(0, texels.data(), 144));
    opaque.Apply(false, false);
    EXPECT_FALSE(opaque.IsClearIn(2, 2, 9, 10)) << "no alpha channel";
    // 65 x 64 = 4160 texels is just over the limit, so even a wholly clear texture is not reported
    // as clear.
    std::vector<ColorRGBA32> large(65 * 64, ColorRGBA32(0, 0, 0, 0));
    Texture2D& big = Make(65, 64, kTexFormatRGBA32);
    ASSERT_TRUE(big.SetPixels32(0, large.data(), (int)large.size()));
    big.Apply(false, false);
    EXPECT_FALSE(big.IsClearIn(0, 0, 65, 64)) << "over 4096 texels";
}
