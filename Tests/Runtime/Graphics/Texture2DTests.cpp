/*
 * Exercises Texture2D, Cubemap and Texture3D against a recording device that keeps uploads,
 * sampler parameters and deletions in lists the tests can read. A typical test fills raw texels
 * with a pattern that tells where a texel came from, uploads or serializes the texture, then finds
 * the result by texture id and compares sizes, flags and bytes. Forget() and Entries().clear() are
 * called between steps so that later counts cover only the step that follows. The anisotropic
 * mode, the master limit and gGraphicsCaps are static or global state that outlives a single test,
 * so the order of changes to them matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string.h>
#include <thread>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Tests/Runtime/Graphics/TextureTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
// The members are built before SetUp runs and destroyed after the locals of the test body, so the
// recording device is still in place while the ScopedObject textures go away.
class Texture2DTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeTextureTestClasses();
        // Both settings are static and tests change them: the anisotropy test, for one, ends in
        // kAnisotropicForceEnable. Resetting them here keeps a result from depending on the order
        // in which tests run.
        Texture::SetAnisotropicFilteringMode(kAnisotropicEnable);
        Texture::SetMasterTextureLimit(0, false);
    }

    ScopedRecordingDevice m_Device;
    ImageLogCapture m_Log;
};

// Every byte of the image different: pixel (x, y) is (x, y, x ^ y, 7).
void FillCoordinates(Texture2D& texture)
{
    // Writes four bytes per texel, so the texture must have storage in a four-byte format. Only
    // the first level of the first image is filled; further mip levels keep what InitTexture left
    // in them. The bytes go in memory order, so for ARGB32 x lands in alpha and y in red.
    uint8_t* data = texture.GetRawImageData();
    for (int y = 0; y < texture.GetDataHeight(); y++)
        for (int x = 0; x < texture.GetDataWidth(); x++)
        {
            uint8_t* p = data + ((size_t)y * texture.GetDataWidth() + x) * 4;
            p[0] = (uint8_t)x, p[1] = (uint8_t)y, p[2] = (uint8_t)(x ^ y), p[3] = 7;
        }
}

// Overwrites one four-byte field of a serialized texture in the machine's own byte order. memcpy
// is used because the offset gives no promise of int alignment; offset + 4 must not pass the end
// of the array.
void WriteInt(dynamic_array<UInt8>& bytes, size_t offset, int value)
{
    memcpy(bytes.data() + offset, &value, 4);
}

// The counterpart of WriteInt, used to confirm that the offsets below still point at the expected
// fields before they are overwritten.
int ReadInt(const dynamic_array<UInt8>& bytes, size_t offset)
{
    int value;
    memcpy(&value, bytes.data() + offset, 4);
    return value;
}

// Stream offsets of an unnamed texture: the name's length word comes first.
enum { kWidthOffset = 4, kHeightOffset = 8, kCompleteSizeOffset = 12, kFormatOffset = 16, kImageCountOffset = 24, kImageDataOffset = 56 };
} // namespace

// Each refused call must leave the earlier texture whole: same pointer, same width, same format.
// That holds only if InitTexture validates its arguments before it touches the storage.
TEST_F(Texture2DTest, InitTextureRefusesBadSizesAndFormatsAndKeepsTheOldStorage)
{
    struct Case
    {
        int width, height, format;
        const char* message;
    };
    // The largest accepted side is 10000, so 10001 is the first value over the limit and is tried
    // on each axis. The texts are matched letter for letter against the log, so rewording a
    // message means changing it here too.
    const Case cases[] = {
        { 10001, 4, kTexFormatRGBA32, "Texture has out of range widht / height" },
        { -1, 4, kTexFormatRGBA32, "Texture has out of range widht / height" },
        { 4, -1, kTexFormatRGBA32, "Texture has out of range widht / height" },
        { 4, 10001, kTexFormatRGBA32, "Texture has out of range widht / height" },
        { 4, 4, 21, "TextureFormat is invalid!" },
        { 4, 4, 0, "TextureFormat is invalid!" },
    };
    ScopedObject<Texture2D> texture;
    // The baseline is an 8 x 2 Alpha8 image, unlike the refused cases in width and format, so a
    // partly applied refusal would show.
    ASSERT_TRUE(texture->InitTexture(8, 2, kTexFormatAlpha8, 0, 1));
    const uint8_t* storage = texture->GetRawImageData();
    for (const Case& c : cases)
    {
        ImageLogCapture::Entries().clear();
        EXPECT_FALSE(texture->InitTexture(c.width, c.height, c.format, 0, 1)) << c.width << "x" << c.height << " " << c.format;
        ASSERT_EQ(1u, ImageLogCapture::Entries().size());
        EXPECT_EQ(c.message, ImageLogCapture::Entries()[0].message);
        // Comparing the pointer, not just the contents, shows that the buffer was not freed and
        // allocated again.
        EXPECT_EQ(storage, texture->GetRawImageData());
        EXPECT_EQ(8, texture->GetDataWidth());
        EXPECT_EQ(kTexFormatAlpha8, texture->GetTextureFormat());
    }
    // 10000 x 10000 float texels twice over do not fit 32 bits: refused without a message.
    ImageLogCapture::Entries().clear();
    // Both sides are exactly at the limit, so the range check passes and the size check decides.
    // One image takes 10000 * 10000 * 16 = 1,600,000,000 bytes, which fits a signed 32-bit int;
    // two take 3,200,000,000, above its maximum of 2,147,483,647.
    EXPECT_FALSE(texture->InitTexture(10000, 10000, kTexFormatARGBFloat, 0, 2));
    EXPECT_TRUE(ImageLogCapture::Entries().empty());
    EXPECT_EQ(storage, texture->GetRawImageData());
}

TEST_F(Texture2DTest, StorageSizesAndTexelSize)
{
    ScopedObject<Texture2D> texture;
    ASSERT_TRUE(texture->InitTexture(256, 256, kTexFormatRGBA32, Texture2D::kMipMapFlag, 1));
    // The whole mip chain is counted: 65536 + 16384 + 4096 + 1024 + 256 + 64 + 16 + 4 + 1 = 87381
    // texels of 4 bytes. Those nine terms are also the nine levels from 256 down to 1.
    EXPECT_EQ(349524, texture->GetCompleteImageSize());
    EXPECT_EQ(9, texture->CountDataMipmaps());
    ASSERT_TRUE(texture->InitTexture(100, 50, kTexFormatARGB32, 0, 1));
    // The stored data keeps the true size, 100 * 50 * 4 bytes, while the GL size is each side
    // rounded up to a power of two: 100 to 128 and 50 to 64. Texel sizes follow the GL size, so
    // they are 1/128 and 1/64 even before an upload.
    EXPECT_EQ(20000, texture->GetCompleteImageSize());
    EXPECT_FALSE(texture->IsPowerOfTwoSized());
    EXPECT_EQ(128, texture->GetGLWidth());
    EXPECT_EQ(64, texture->GetGLHeight());
    EXPECT_FLOAT_EQ(1.0f / 128, texture->GetTexelSizeX());
    EXPECT_FLOAT_EQ(1.0f / 64, texture->GetTexelSizeY());
    EXPECT_EQ(2, texture->GetDimension());
    EXPECT_EQ(136, texture->GetRuntimeMemorySize());
}

TEST_F(Texture2DTest, NonPowerOfTwoUploadsAScaledAndAPaddedCopy)
{
    ScopedObject<Texture2D> texture;
    ASSERT_TRUE(texture->InitTexture(100, 50, kTexFormatARGB32, 0, 1));
    FillCoordinates(*texture);
    texture->UploadTexture(false);

    // One UploadTexture call sends two textures here, so each is looked up by its own id instead
    // of by its place in the upload list.
    const RecordingTextureDevice::Upload* scaled = m_Device.device.LastUploadOf(texture->GetTextureID());
    const RecordingTextureDevice::Upload* padded = m_Device.device.LastUploadOf(texture->GetUnscaledTextureIDField());
    ASSERT_NE(nullptr, scaled);
    ASSERT_NE(nullptr, padded);
    EXPECT_NE(texture->GetTextureID(), texture->GetUnscaledTextureIDField());
    for (const RecordingTextureDevice::Upload* upload : { scaled, padded })
    {
        EXPECT_EQ(128, upload->width);
        EXPECT_EQ(64, upload->height);
        EXPECT_EQ(kTexFormatARGB32, upload->format);
        EXPECT_EQ(1, upload->mipCount);
        EXPECT_EQ(128u * 64 * 4, upload->data.size());
        EXPECT_EQ(2, upload->dimension);
        EXPECT_EQ(1u, upload->flags); // created
    }
    // The field holds the raw id of the padded copy. GetUnscaledTextureID returns it when such a
    // copy exists and otherwise the main id, as the tests without a padded copy check.
    EXPECT_EQ(texture->GetUnscaledTextureIDField(), texture->GetUnscaledTextureID());
    EXPECT_FLOAT_EQ(1.0f / 128, texture->GetTexelSizeX());
    EXPECT_FLOAT_EQ(1.0f / 64, texture->GetTexelSizeY());

    // The padded copy: the image in the lower-left corner, its last column and row repeated.
    EXPECT_EQ(PixelAt(texture->GetRawImageData() ? std::vector<uint8_t>(texture->GetRawImageData(), texture->GetRawImageData() + 20000)
                                                  : std::vector<uint8_t>(), 100, 99, 49),
              PixelAt(padded->data, 128, 127, 63));
    // Texels outside the image take the nearest edge texel: (127, 63) is clamped to (99, 49),
    // (120, 10) to (99, 10) and (5, 60) to (5, 49), while (12, 34) lies inside and stays where it
    // was. Repeating the edge keeps filtering at the border from blending in a foreign colour.
    EXPECT_EQ((std::vector<int>{ 99, 49, 99 ^ 49, 7 }), PixelAt(padded->data, 128, 127, 63));
    EXPECT_EQ((std::vector<int>{ 12, 34, 12 ^ 34, 7 }), PixelAt(padded->data, 128, 12, 34));
    EXPECT_EQ((std::vector<int>{ 99, 10, 99 ^ 10, 7 }), PixelAt(padded->data, 128, 120, 10));
    EXPECT_EQ((std::vector<int>{ 5, 49, 5 ^ 49, 7 }), PixelAt(padded->data, 128, 5, 60));
    // The scaled copy spans the whole image: its corners are the image's corners.
    EXPECT_EQ((std::vector<int>{ 0, 0, 0, 7 }), PixelAt(scaled->data, 128, 0, 0));
    // Resampling may round, so the far corner is allowed to be off by one. The x ^ y byte is not
    // compared here, because blending neighbours does not preserve that relation.
    std::vector<int> corner = PixelAt(scaled->data, 128, 127, 63);
    EXPECT_NEAR(99, corner[0], 1);
    EXPECT_NEAR(49, corner[1], 1);

    // A second upload replaces both textures without creating them.
    texture->UploadTexture(false);
    // Flag 1 marks creation, so 0 means that the existing device textures were refilled. The ids
    // must stay the same for this lookup to find the second upload.
    EXPECT_EQ(0u, m_Device.device.LastUploadOf(texture->GetTextureID())->flags);
    EXPECT_EQ(0u, m_Device.device.LastUploadOf(texture->GetUnscaledTextureIDField())->flags);
}

// Pixel (x, y) is (x, y, x ^ y, 7) inside a frame one texel wide of (1, 2, 3, 4).
void FillFramedCoordinates(Texture2D& texture)
{
    FillCoordinates(texture);
    const int width = texture.GetDataWidth(), height = texture.GetDataHeight();
    // Overwriting the border makes the left and right columns equal, and the top and bottom rows
    // too. Wrapping round at an edge then blends equal texels, which is the condition for sending
    // the image without a padded copy. Only the first mip level gets the frame.
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
                memcpy(texture.GetRawImageData() + ((size_t)y * width + x) * 4, "\x01\x02\x03\x04", 4);
}

// The main path expects one upload at the true size of 100 x 50 and no second texture. The loop
// afterwards breaks one condition at a time and expects the two-copy path again.
TEST_F(Texture2DTest, ADeviceThatSamplesAnySizeTakesANonPowerOfTwoImageWithEqualOppositeEdgesAsItIs)
{
    const int npotLevel = gGraphicsCaps.npotLevel;
    // At level 2 the device accepts this image at its own size; with the level the fixture starts
    // with, the same 100 x 50 image goes up as 128 x 64, as the test above shows. It must be set
    // before UploadTexture, which makes the choice.
    gGraphicsCaps.npotLevel = 2;
    ScopedObject<Texture2D> texture;
    ASSERT_TRUE(texture->InitTexture(100, 50, kTexFormatARGB32, 0, 1));
    FillFramedCoordinates(*texture);
    texture->UploadTexture(false);
    ASSERT_EQ(1u, m_Device.device.uploads.size());
    const RecordingTextureDevice::Upload& upload = m_Device.device.uploads[0];
    EXPECT_EQ(texture->GetTextureID().m_ID, upload.texture);
    EXPECT_EQ(100, upload.width);
    EXPECT_EQ(50, upload.height);
    EXPECT_EQ(1, upload.mipCount);
    EXPECT_EQ(1u, upload.flags);
    EXPECT_EQ(std::vector<uint8_t>(texture->GetRawImageData(), texture->GetRawImageData() + texture->GetCompleteImageSize()), upload.data);
    EXPECT_FALSE(texture->HasUnscaledTexture());
    EXPECT_EQ(texture->GetTextureID(), texture->GetUnscaledTextureID());
    // The GL size now follows what was sent, so the texel sizes become 1/100 and 1/50 instead of
    // 1/128 and 1/64. Code that caches them before the upload would sample with the wrong step.
    EXPECT_EQ(100, texture->GetGLWidth());
    EXPECT_EQ(50, texture->GetGLHeight());
    EXPECT_FLOAT_EQ(1.0f / 100, texture->GetTexelSizeX());
    EXPECT_FLOAT_EQ(1.0f / 50, texture->GetTexelSizeY());

    // Edges that differ (wrapping round would blend them where the padded copy repeats its own),
    // a mip chain and block formats keep the scaled and the padded copies.
    struct Case
    {
        int width, height, format, flags;
        bool framed;
    };
    // The first case has unequal edges and no mips, the second has the frame but also a mip chain,
    // the third is a block format. All three keep npotLevel at 2, so only the image itself can
    // cause the fallback.
    for (const Case& c : { Case{ 100, 50, kTexFormatARGB32, 0, false }, Case{ 100, 50, kTexFormatARGB32, Texture2D::kMipMapFlag, true },
                           Case{ 12, 8, kTexFormatDXT1, 0, false } })
    {
        ScopedObject<Texture2D> other;
        ASSERT_TRUE(other->InitTexture(c.width, c.height, c.format, c.flags, 1));
        if (c.format == kTexFormatDXT1)
            memset(other->GetRawImageData(), 0xAB, other->GetCompleteImageSize());
        else if (c.framed)
            FillFramedCoordinates(*other);
        else
            FillCoordinates(*other);
        m_Device.device.Forget();
        other->UploadTexture(false);
        EXPECT_TRUE(other->HasUnscaledTexture()) << c.width << " " << c.format << " " << c.flags;
        ASSERT_NE(nullptr, m_Device.device.LastUploadOf(other->GetTextureID()));
        // The main texture is the scaled copy, so its width is the next power of two: 128 for 100
        // and 16 for 12.
        EXPECT_EQ(c.width == 100 ? 128 : 16, m_Device.device.LastUploadOf(other->GetTextureID())->width);
    }
    gGraphicsCaps.npotLevel = npotLevel;
}

// A single colour looks the same at 1 x 1 as at full size, so one texel is enough once the pixels
// can no longer be read or changed. The first case would otherwise need two padded sizes, the
// second a mip chain; both shrink to one upload of four bytes.
TEST_F(Texture2DTest, ATextureOfOneColourWhosePixelsAreDroppedLeavesOneTexelOnTheDevice)
{
    struct Case
    {
        int width, height, flags;
    };
    for (const Case& c : { Case{ 100, 50, 0 }, Case{ 64, 32, Texture2D::kMipMapFlag } })
    {
        ScopedObject<Texture2D> texture;
        ASSERT_TRUE(texture->InitTexture(c.width, c.height, kTexFormatARGB32, c.flags, 1));
        uint8_t* data = texture->GetRawImageData();
        // The loop runs over the complete image size, so the mip levels of the second case get the
        // colour as well as the base level.
        for (int i = 0; i < texture->GetCompleteImageSize(); i += 4)
            data[i] = 200, data[i + 1] = 10, data[i + 2] = 20, data[i + 3] = 30;
        // Must come before the upload: a texture that is still readable keeps its full picture on
        // the device, as the end of this test checks.
        texture->SetIsReadable(false);
        m_Device.device.Forget();
        texture->UploadTexture(false);
        ASSERT_EQ(1u, m_Device.device.uploads.size()) << c.width;
        const RecordingTextureDevice::Upload& upload = m_Device.device.uploads[0];
        EXPECT_EQ(texture->GetTextureID().m_ID, upload.texture);
        EXPECT_EQ(1, upload.width);
        EXPECT_EQ(1, upload.height);
        EXPECT_EQ(1, upload.mipCount);
        EXPECT_EQ(1u, upload.flags);
        EXPECT_EQ((std::vector<uint8_t>{ 200, 10, 20, 30 }), upload.data);
        EXPECT_EQ(nullptr, texture->GetRawImageData());
        EXPECT_FALSE(texture->HasUnscaledTexture());
        EXPECT_EQ(texture->GetTextureID(), texture->GetUnscaledTextureID());
        // It still measures and samples as its own size.
        EXPECT_EQ(c.width, texture->GetGLWidth());
        EXPECT_EQ(c.height, texture->GetDataHeight());
        EXPECT_FLOAT_EQ(1.0f / c.width, texture->GetTexelSizeX());
        ColorRGBA32 color;
        // The colour is still known although GetRawImageData already returned null. In ARGB32 the
        // first byte is alpha, so 200 is alpha and the red value is the second byte, 10.
        EXPECT_TRUE(texture->GetOneColor(color));
        EXPECT_EQ(10, color.r);

        // New pixels of more colours make the device texture anew at the full size.
        ASSERT_TRUE(texture->InitTexture(c.width, c.height, kTexFormatARGB32, c.flags, 1));
        // InitTexture has to run again first, since the pixels were dropped at the upload and
        // there is no storage left to fill.
        FillCoordinates(*texture);
        m_Device.device.Forget();
        texture->UploadTexture(false);
        const RecordingTextureDevice::Upload* full = m_Device.device.LastUploadOf(texture->GetTextureID());
        ASSERT_NE(nullptr, full);
        // The device holds a 1 x 1 texture under this id, which cannot take a larger image in
        // place, so the upload must be marked as a creation and not as a refill.
        EXPECT_EQ(1u, full->flags);
        EXPECT_LT(1, full->width);
    }

    // A readable texture keeps its whole picture on the device, as its pixels may change.
    ScopedObject<Texture2D> readable;
    ASSERT_TRUE(readable->InitTexture(16, 16, kTexFormatRGBA32, 0, 1));
    // Every byte is 90, so this too is an image of one colour; only its being readable keeps it at
    // 16 texels wide.
    memset(readable->GetRawImageData(), 90, readable->GetCompleteImageSize());
    m_Device.device.Forget();
    readable->UploadTexture(false);
    ASSERT_EQ(1u, m_Device.device.uploads.size());
    EXPECT_EQ(16, m_Device.device.uploads[0].width);
}

TEST_F(Texture2DTest, PowerOfTwoUploadsItsOwnDataWithMipsAndTheMasterLimit)
{
    ScopedObject<Texture2D> texture;
    ASSERT_TRUE(texture->InitTexture(16, 8, kTexFormatRGBA32, Texture2D::kMipMapFlag, 1));
    FillCoordinates(*texture);
    // The limit is read at the upload, so it is set before and put back straight after. With false
    // as the second argument the change itself sends nothing; otherwise the single upload expected
    // below would not hold.
    Texture::SetMasterTextureLimit(2, false);
    texture->UploadTexture(false);
    Texture::SetMasterTextureLimit(0, false);
    ASSERT_EQ(1u, m_Device.device.uploads.size());
    const RecordingTextureDevice::Upload& upload = m_Device.device.uploads[0];
    EXPECT_EQ(texture->GetTextureID().m_ID, upload.texture);
    // A 16 x 8 chain has the widths 16, 8, 4, 2 and 1, hence five levels. The limit does not
    // shorten the data: the full chain is handed over and the device is told to skip the first two
    // levels.
    EXPECT_EQ(5, upload.mipCount);
    EXPECT_EQ(2, upload.skipMipLevels);
    EXPECT_EQ(std::vector<uint8_t>(texture->GetRawImageData(), texture->GetRawImageData() + texture->GetCompleteImageSize()), upload.data);
    EXPECT_FALSE(texture->HasUnscaledTexture());
    EXPECT_EQ(texture->GetTextureID(), texture->GetUnscaledTextureID());
}

TEST_F(Texture2DTest, NonPowerOfTwoBlockFormatsZeroTheScaledCopy)
{
    for (int format : { kTexFormatDXT1, kTexFormatDXT5, kTexFormatETC_RGB4, kTexFormatATC_RGBA8 })
    {
        ScopedObject<Texture2D> texture;
        ASSERT_TRUE(texture->InitTexture(12, 8, format, 0, 1));
        memset(texture->GetRawImageData(), 0xAB, texture->GetCompleteImageSize());
        m_Device.device.Forget();
        texture->UploadTexture(false);
        const RecordingTextureDevice::Upload* scaled = m_Device.device.LastUploadOf(texture->GetTextureID());
        const RecordingTextureDevice::Upload* padded = m_Device.device.LastUploadOf(texture->GetUnscaledTextureIDField());
        ASSERT_NE(nullptr, scaled);
        ASSERT_NE(nullptr, padded);
        EXPECT_EQ(kTexFormatRGBA32, scaled->format);
        // Compressed blocks are not scaled, so the main texture becomes an RGBA32 image of 16 * 8
        // * 4 = 512 zero bytes. The real picture is then found only in the padded copy.
        EXPECT_EQ(std::vector<uint8_t>(16 * 8 * 4, 0), scaled->data) << format;
        // The padded copy keeps the blocks (3 of 4 per row) and zeroes the rest.
        EXPECT_EQ(format, padded->format);
        // The size of a 4 x 4 image is the size of one block, which differs between these formats.
        // A row of the 12-wide image has 3 blocks and a padded row has 4, so block 2 is the last
        // real one and block 3 the first filler. For DXT1, with 8 bytes a block, these are offsets
        // 16 and 24.
        const int blockBytes = ComputeImageSize(4, 4, format);
        ASSERT_EQ((size_t)ComputeImageSize(16, 8, format), padded->data.size());
        EXPECT_EQ(0xAB, padded->data[2 * blockBytes]);
        EXPECT_EQ(0, padded->data[3 * blockBytes]);
    }
}

TEST_F(Texture2DTest, NonReadableTextureDropsItsPixelsAfterTheFirstUpload)
{
    ScopedObject<Texture2D> texture;
    ASSERT_TRUE(texture->InitTexture(64, 64, kTexFormatRGBA32, 0, 1));
    texture->SetIsReadable(false);
    texture->UploadTexture(false);
    EXPECT_EQ(nullptr, texture->GetRawImageData());
    EXPECT_EQ(0, texture->GetCompleteImageSize());
    EXPECT_TRUE(m_Log.Messages().empty());
    // With its pixels gone the texture has nothing to send. The second call only logs, and the
    // upload count of 1 shows that the device copy from the first call was left alone.
    texture->UploadTexture(false);
    EXPECT_EQ((std::vector<std::string>{ "No Texture memory available to upload" }), m_Log.Messages());
    EXPECT_EQ(1u, m_Device.device.uploads.size());
}

TEST_F(Texture2DTest, AnisotropySentFollowsTheModeTheLevelAndTheFilter)
{
    ScopedObject<Texture2D> texture;
    ASSERT_TRUE(texture->InitTexture(4, 4, kTexFormatRGBA32, 0, 1));
    struct Case
    {
        int mode, level, filter, sent;
    };
    // Force mode raises level 1 to 9 and caps 20 at 16, but level 0 and nearest filtering still
    // send 1. Disable sends 1 whatever the level of 8 asks for, and plain enable passes 4 through.
    // The last row must use kAnisotropicEnable, because the check after the loop sets that mode
    // again and expects no effect.
    const Case cases[] = {
        { kAnisotropicForceEnable, 1, kTexFilterBilinear, 9 },  { kAnisotropicForceEnable, 0, kTexFilterBilinear, 1 },
        { kAnisotropicForceEnable, 1, kTexFilterNearest, 1 },   { kAnisotropicForceEnable, 20, kTexFilterTrilinear, 16 },
        { kAnisotropicDisable, 8, kTexFilterBilinear, 1 },      { kAnisotropicEnable, 4, kTexFilterBilinear, 4 },
        { kAnisotropicEnable, 1, kTexFilterNearest, 1 },
    };
    for (const Case& c : cases)
    {
        Texture::SetAnisotropicFilteringMode(c.mode);
        texture->GetSettings().m_Aniso = c.level;
        texture->GetSettings().m_FilterMode = c.filter;
        // A change of mode reapplies live textures by itself, so the record is cleared after the
        // mode is set. Only the parameters from ApplySettings are then counted. The settings are
        // written straight into the struct, which sends nothing.
        m_Device.device.Forget();
        texture->ApplySettings();
        ASSERT_EQ(1u, m_Device.device.params.size());
        EXPECT_EQ(c.sent, m_Device.device.params[0].aniso) << c.mode << " " << c.level << " " << c.filter;
        EXPECT_EQ(c.filter, m_Device.device.params[0].filter);
    }
    // The same mode again, or an unchanged setter value, reapplies nothing.
    m_Device.device.Forget();
    Texture::SetAnisotropicFilteringMode(kAnisotropicEnable);
    texture->SetFilterMode(texture->GetFilterMode());
    texture->SetWrapMode(texture->GetWrapMode());
    EXPECT_TRUE(m_Device.device.params.empty());
    // A new mode reapplies every live texture.
    Texture::SetAnisotropicFilteringMode(kAnisotropicForceEnable);
    EXPECT_NE(nullptr, m_Device.device.LastParamsOf(texture->GetTextureID()));
}

TEST_F(Texture2DTest, SerializedTextureRoundTripsAndIsCheckedForConsistency)
{
    ScopedObject<Texture2D> source;
    ASSERT_TRUE(source->InitTexture(4, 2, kTexFormatRGBA32, Texture2D::kMipMapFlag, 1));
    for (int i = 0; i < source->GetCompleteImageSize(); i++)
        source->GetRawImageData()[i] = (uint8_t)(i * 7);
    // Both values are out of range on purpose. They are serialized as they stand and load without
    // a message; CheckConsistency then logs one message for each and brings them to 2 and 0.
    source->GetSettings().m_FilterMode = 5;
    source->GetSettings().m_WrapMode = -2;
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*source, bytes);

    ScopedObject<Texture2D> loaded;
    DeserializeObjectFromBytes(*loaded, bytes);
    EXPECT_TRUE(m_Log.Messages().empty());
    loaded->CheckConsistency();
    EXPECT_EQ(2u, m_Log.Messages().size());
    ImageLogCapture::Entries().clear();
    EXPECT_EQ(2, loaded->GetSettings().m_FilterMode);
    EXPECT_EQ(0, loaded->GetSettings().m_WrapMode);
    // The 4 x 2 chain holds 8 + 2 + 1 texels, so 44 bytes of pixels, mip levels included, must
    // survive the round trip.
    ASSERT_EQ(source->GetCompleteImageSize(), loaded->GetCompleteImageSize());
    ASSERT_NE(nullptr, loaded->GetRawImageData());
    EXPECT_EQ(0, memcmp(source->GetRawImageData(), loaded->GetRawImageData(), source->GetCompleteImageSize()));
    EXPECT_TRUE(loaded->HasMipMap());
    EXPECT_FLOAT_EQ(0.25f, loaded->GetTexelSizeX());
    EXPECT_FLOAT_EQ(0.5f, loaded->GetTexelSizeY());

    dynamic_array<UInt8> again(kMemSerialization);
    SerializeObjectToBytes(*loaded, again);
    // CheckConsistency changed these two fields, so the original bad values are put back before
    // the second write. Without that the streams would differ even though the rest was restored
    // exactly.
    loaded->GetSettings().m_FilterMode = 5;
    loaded->GetSettings().m_WrapMode = -2;
    SerializeObjectToBytes(*loaded, again);
    EXPECT_EQ(AsInts(bytes), AsInts(again));
}

TEST_F(Texture2DTest, AFileTextureOfOneColourThatIsNotReadableKeepsOneTexelAndWritesItsWholeImage)
{
    struct Case
    {
        int width, height, flags;
        bool readable, oneColour;
        bool keepsOne;
    };
    // A texture keeps one texel only if it is not readable, has one colour and is not small; the
    // last three rows each fail exactly one of these conditions.
    const Case cases[] = {
        { 100, 80, 0, false, true, true },
        { 128, 64, Texture2D::kMipMapFlag, false, true, true },
        { 100, 80, 0, true, true, false },  // scripts may read it
        { 100, 80, 0, false, false, false }, // more colours
        { 60, 60, 0, false, true, false },   // small: the map of its clear parts is made from its texels
    };
    for (const Case& c : cases)
    {
        ScopedObject<Texture2D> source;
        ASSERT_TRUE(source->InitTexture(c.width, c.height, kTexFormatARGB32, c.flags, 1));
        for (int i = 0; i < source->GetCompleteImageSize(); i += 4)
            memcpy(source->GetRawImageData() + i, "\xff\x10\x20\x30", 4);
        // Byte 70 is the third byte of texel 17, its green value in ARGB32. A single byte changed
        // from 0x20 to 99 is enough to make the image count as more than one colour.
        if (!c.oneColour)
            source->GetRawImageData()[4 * 17 + 2] = 99;
        source->SetIsReadable(c.readable);
        dynamic_array<UInt8> bytes(kMemSerialization);
        SerializeObjectToBytes(*source, bytes);

        ScopedObject<Texture2D> loaded;
        DeserializeObjectFromBytes(*loaded, bytes);
        // Written again, the file is the same: the kept texel stands for every texel.
        dynamic_array<UInt8> again(kMemSerialization);
        // This write comes before AwakeAfterLoad, because the upload made there can drop the
        // pixels of a texture that is not readable.
        SerializeObjectToBytes(*loaded, again);
        EXPECT_EQ(AsInts(bytes), AsInts(again)) << c.width << " " << c.readable << " " << c.oneColour;

        std::vector<ColorRGBA32> pixels((size_t)c.width * c.height);
        m_Log.Entries().clear();
        // Reading fails exactly when a single texel was kept, since the full picture is then not
        // in memory. The log is cleared on both sides so that messages from this call do not mix
        // with others.
        EXPECT_EQ(!c.keepsOne, loaded->GetPixels32(0, pixels.data())) << c.width << " " << c.readable << " " << c.oneColour;
        m_Log.Entries().clear();
        m_Device.device.Forget();
        loaded->AwakeAfterLoad(0);
        const RecordingTextureDevice::Upload* upload = m_Device.device.LastUploadOf(loaded->GetTextureID());
        ASSERT_NE(nullptr, upload);
        // The small texture keeps its texels in memory yet still uploads as one texel, so keeping
        // and uploading are decided separately. The readable one and the one with more colours go
        // up 128 wide, the next power of two above 100.
        EXPECT_EQ(c.keepsOne || (c.oneColour && !c.readable) ? 1 : c.width == 60 ? 64 : 128, upload->width)
            << c.width << " " << c.readable << " " << c.oneColour;
        // Byte 1 is red in ARGB32. The first texel has the same red in all five cases, so this
        // holds for one texel and for a full image alike.
        EXPECT_EQ(0x10, upload->data[1]);
        ColorRGBA32 colour;
        EXPECT_EQ(c.oneColour, loaded->GetOneColor(colour));
        EXPECT_EQ(c.oneColour ? 0x30 : colour.b, colour.b);
    }
}

TEST_F(Texture2DTest, FileTexturesWithImpossibleSizesKeepNoImageData)
{
    ScopedObject<Texture2D> source;
    ASSERT_TRUE(source->InitTexture(2, 2, kTexFormatRGBA32, 0, 1));
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*source, bytes);
    // These four asserts pin the stream layout. If a serialized field is added or moved, the test
    // stops here instead of damaging the wrong field and passing for the wrong reason.
    ASSERT_EQ(2, ReadInt(bytes, kWidthOffset));
    ASSERT_EQ(16, ReadInt(bytes, kCompleteSizeOffset));
    ASSERT_EQ(1, ReadInt(bytes, kImageCountOffset));
    ASSERT_EQ(16, ReadInt(bytes, kImageDataOffset));

    struct Case
    {
        const char* what;
        size_t offset;
        int value;
    };
    // Each row makes one field disagree with the rest. A 1024 x 1024 image needs 4,194,304 bytes
    // against the 16 stated. An image count of 0x20000000 times 16 bytes is 2^33, which becomes 0
    // in 32 bits, so a check on the wrapped product alone would be misled. The stored length of 12
    // contradicts the stated 16, and 0x7FFFFFF0 lies far beyond the stream.
    const Case cases[] = {
        { "1024x1024 in 16 bytes", kWidthOffset, 1024 },
        { "a negative width", kWidthOffset, -4 },
        { "an invalid format", kFormatOffset, 21 },
        { "an image count whose product overflows", kImageCountOffset, 0x20000000 },
        { "a negative image count", kImageCountOffset, -1 },
        { "a stored length that is not the stated size", kImageDataOffset, 12 },
        { "a stored length beyond the data", kImageDataOffset, 0x7FFFFFF0 },
    };
    for (const Case& c : cases)
    {
        dynamic_array<UInt8> mutated(bytes);
        WriteInt(mutated, c.offset, c.value);
        // Only the 1024 row needs a second write, so that the size is square as its description
        // says.
        if (c.offset == kWidthOffset && c.value == 1024)
            WriteInt(mutated, kHeightOffset, 1024);
        ImageLogCapture::Entries().clear();
        ScopedObject<Texture2D> loaded;
        DeserializeObjectFromBytes(*loaded, mutated);
        EXPECT_EQ(nullptr, loaded->GetRawImageData()) << c.what;
        EXPECT_EQ(0, loaded->GetCompleteImageSize()) << c.what;
        // The log was cleared before loading, so the message may come from reading the stream or
        // from this call; what matters is that a damaged texture is not accepted in silence.
        loaded->AwakeAfterLoad(kDidLoadFromDisk);
        EXPECT_FALSE(ImageLogCapture::Entries().empty()) << c.what;
    }

    // Cut anywhere: nothing is read past the end and a texture keeps no partial data.
    for (size_t length = 0; length < bytes.size(); length++)
    {
        dynamic_array<UInt8> cut(kMemSerialization);
        cut.assign(bytes.begin(), bytes.begin() + length);
        ScopedObject<Texture2D> loaded;
        DeserializeObjectFromBytes(*loaded, cut);
        if (loaded->GetRawImageData() != nullptr)
        {
            // The pixels count as present only when the 56 bytes before them, the 4-byte length
            // word and all 16 pixel bytes lie within the cut, so at least 76 bytes are needed.
            EXPECT_LE((size_t)kImageDataOffset + 4 + 16, length);
        }
    }
}

TEST_F(Texture2DTest, ExtractImageScalesOrPads)
{
    ScopedObject<Texture2D> texture;
    ASSERT_TRUE(texture->InitTexture(4, 4, kTexFormatRGBA32, 0, 1));
    FillCoordinates(*texture);
    Image padded(6, 5, kTexFormatRGBA32);
    ASSERT_TRUE(texture->ExtractImageInternal(&padded, false, 0));
    std::vector<uint8_t> pixels(padded.GetImageData(), padded.GetImageData() + 6 * 5 * 4);
    // With false as the second argument the 4 x 4 image is not scaled. Texel (5, 4) lies outside
    // and takes the corner (3, 3), whose third byte is 3 ^ 3 = 0; texel (1, 2) keeps its place.
    EXPECT_EQ((std::vector<int>{ 3, 3, 0, 7 }), PixelAt(pixels, 6, 5, 4));
    EXPECT_EQ((std::vector<int>{ 1, 2, 3, 7 }), PixelAt(pixels, 6, 1, 2));

    Image halved(2, 2, kTexFormatRGBA32);
    ASSERT_TRUE(texture->ExtractImage(&halved));
    // A target larger than the base uses level 0, as there is nothing bigger to read. For 64 x 32
    // out of 256 x 256, level 2 is 64 x 64 and still covers the target, while level 3 would be
    // only 32 wide and would have to be enlarged.
    EXPECT_EQ(0, Texture2D::GetMipLevelForSize(100, 50, 128, 64));
    EXPECT_EQ(2, Texture2D::GetMipLevelForSize(256, 256, 64, 32));

    ScopedObject<Texture2D> empty;
    EXPECT_FALSE(empty->ExtractImage(&halved));
    EXPECT_EQ((std::vector<std::string>{ "Texture is not accessible." }), m_Log.Messages());
}

TEST_F(Texture2DTest, ReloadRecreatesReadableTextures)
{
    ScopedObject<Texture2D> texture;
    ASSERT_TRUE(texture->InitTexture(8, 8, kTexFormatRGBA32, 0, 1));
    texture->UploadTexture(false);
    m_Device.device.Forget();
    Texture::ReloadAll();
    // The id is read after the reload and still has to be found among the deleted ones, so the
    // texture is deleted and then created again under the same id.
    EXPECT_NE(m_Device.device.deleted.end(),
              std::find(m_Device.device.deleted.begin(), m_Device.device.deleted.end(), texture->GetTextureID().m_ID));
    ASSERT_NE(nullptr, m_Device.device.LastUploadOf(texture->GetTextureID()));
    EXPECT_EQ(1u, m_Device.device.LastUploadOf(texture->GetTextureID())->flags);

    texture->SetIsUnreloadable(true);
    m_Device.device.Forget();
    // Without the second argument a change of limit reaches the live textures, but one marked
    // unreloadable has to be passed over. The limit is returned to 0 at once, and neither change
    // may cause an upload.
    Texture::SetMasterTextureLimit(1);
    Texture::SetMasterTextureLimit(0);
    EXPECT_EQ(nullptr, m_Device.device.LastUploadOf(texture->GetTextureID()));
}

TEST_F(Texture2DTest, TexturesLoadedInTheBackgroundUploadAtIntegration)
{
    ScopedObject<Texture2D> a, b, empty;
    // This one has 8 * 8 * 4 = 256 bytes, so the queue holds a very small texture next to a large
    // one.
    ASSERT_TRUE(a->InitTexture(8, 8, kTexFormatRGBA32, 0, 1));
    ASSERT_TRUE(b->InitTexture(300, 500, kTexFormatRGBA32, 0, 1)); // 600,000 bytes: the batch holds the lock
    std::thread loader([&] {
        a->ThreadAwake();
        b->ThreadAwake();
        // A texture without pixels takes the same route and must cause neither an upload nor the
        // message about missing texture memory.
        empty->ThreadAwake();
    });
    // Joining first means that all three ThreadAwake calls have ended before integration starts,
    // and that the thread no longer uses the locals it captured by reference.
    loader.join();
    Texture2D::IntegrateLoadedTextures();
    EXPECT_NE(nullptr, m_Device.device.LastUploadOf(a->GetTextureID()));
    EXPECT_NE(nullptr, m_Device.device.LastUploadOf(b->GetTextureID()));
    EXPECT_EQ(nullptr, m_Device.device.LastUploadOf(empty->GetTextureID()));
    EXPECT_TRUE(m_Log.Messages().empty());
    m_Device.device.Forget();
    // The first call emptied the queue, so a second one finds nothing to send.
    Texture2D::IntegrateLoadedTextures();
    EXPECT_TRUE(m_Device.device.uploads.empty());

    // A queued texture destroyed before integration is not touched.
    Texture2D* doomed = static_cast<Texture2D*>(Object::CreateObjectByClassID(ClassID(Texture2D), 0, kMemBaseObject, CreateAndRegister));
    ASSERT_TRUE(doomed->InitTexture(4, 4, kTexFormatRGBA32, 0, 1));
    doomed->ThreadAwake();
    // The pointer is dead from here on, so only the upload list can tell whether integration left
    // the texture out.
    DestroySingleObject(doomed);
    Texture2D::IntegrateLoadedTextures();
    EXPECT_TRUE(m_Device.device.uploads.empty());
}

TEST_F(Texture2DTest, CubemapAndTexture3DStorageAndUpload)
{
    gGraphicsCaps.hasCubeMaps = true;
    ScopedObject<Cubemap> cube;
    EXPECT_FALSE(cube->InitTexture(64, 32, kTexFormatRGBA32, 0, 6));
    EXPECT_FALSE(cube->InitTexture(48, 48, kTexFormatRGBA32, 0, 6));
    // Each refusal logs one message. 64 x 32 has two powers of two and fails only as not square;
    // 48 x 48 is square and fails only on its size.
    EXPECT_EQ((std::vector<std::string>{ "Cubemap faces must be square", "Texture has non-power of two size" }), m_Log.Messages());
    // An image count of 1 is passed, yet the cubemap ends up with 6, since it sets the number of
    // faces itself.
    ASSERT_TRUE(cube->InitTexture(8, 8, kTexFormatRGBA32, Texture2D::kMipMapFlag, 1));
    EXPECT_EQ(6, cube->GetImageCount());
    EXPECT_EQ(4, cube->GetDimension());
    cube->GetSettings().m_WrapMode = kTexWrapRepeat;
    cube->UploadTexture(false);
    const RecordingTextureDevice::Upload* upload = m_Device.device.LastUploadOf(cube->GetTextureID());
    ASSERT_NE(nullptr, upload);
    // The size given to the device is that of one face with its mips, 4 * (64 + 16 + 4 + 1) = 340
    // bytes, and not the total of six faces.
    EXPECT_EQ(cube->GetCompleteImageSize(), upload->faceDataSize);
    EXPECT_EQ(8, upload->width);
    EXPECT_EQ(4, upload->mipCount);
    // The setting asks for repeat, but clamp is sent, because wrapping within one face would bring
    // in texels from its opposite edge at the seams.
    EXPECT_EQ(kTexWrapClamp, m_Device.device.LastParamsOf(cube->GetTextureID())->wrap);
    EXPECT_EQ(4, m_Device.device.LastParamsOf(cube->GetTextureID())->dimension);

    // Storage of another image count (a file read from a bundle) is not uploaded as six faces.
    ImageLogCapture::Entries().clear();
    m_Device.device.Forget();
    ScopedObject<Cubemap> short_;
    // The qualified call goes past the cubemap's own InitTexture, which would set the count to 6,
    // and leaves storage for three images. Uploading that as six faces would read beyond the
    // buffer, so UploadTexture asserts and sends nothing.
    ASSERT_TRUE(short_->Texture2D::InitTexture(8, 8, kTexFormatRGBA32, 0, 3));
    short_->UploadTexture(false);
    EXPECT_EQ((std::vector<std::string>{ "GetGLWidth() != GetGLHeight() || m_ImageCount != 6" }), m_Log.Messages());
    EXPECT_EQ(kAssert, ImageLogCapture::Entries()[0].mode);
    EXPECT_TRUE(m_Device.device.uploads.empty());
    EXPECT_FALSE(short_->IsUploaded());

    ImageLogCapture::Entries().clear();
    ScopedObject<Texture3D> volume;
    // Width and height are powers of two here; the depth of 3 is what gets refused, so the rule
    // covers all three axes.
    EXPECT_FALSE(volume->InitTexture(32, 32, kTexFormatAlpha8, 0, 3));
    EXPECT_EQ((std::vector<std::string>{ "Texture has non-power of two size" }), m_Log.Messages());
    ASSERT_TRUE(volume->InitTexture(4, 4, kTexFormatAlpha8, 0, 16));
    volume->UploadTexture(false);
    upload = m_Device.device.LastUploadOf(volume->GetTextureID());
    ASSERT_NE(nullptr, upload);
    EXPECT_EQ(16, upload->depth);
    // One 4 x 4 Alpha8 slice is 16 bytes. The number equals the depth only by coincidence; the
    // whole volume is 16 * 16 = 256 bytes.
    EXPECT_EQ(16, upload->faceDataSize);
    EXPECT_EQ(1, upload->mipCount);
    EXPECT_EQ(3, volume->GetDimension());
}
