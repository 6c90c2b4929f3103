/*
 * Runs texture uploads, sub-rectangle updates and framebuffer readback on a GLES 2.0 device and
 * checks what reaches GL. A typical test creates a texture, starts a GLCallRecorder, uploads
 * through Device() and compares the recorded calls, and some also read pixels back to prove the
 * bytes are right. Messages are caught by wrapping the call in Printed. Support for a format is
 * read from the global gGraphicsCaps, which two tests change before they upload.
 */
#include "Runtime/GfxDevice/opengles20/Private/TexturesGLES20.h"

#include <string.h>

#include <vector>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Tests/Runtime/GfxDevice/CompressedUploadReads.h"
#include "Tests/Runtime/GfxDevice/GLCallRecorder.h"
#include "Tests/Runtime/GfxDevice/TextureTestData.h"
#include "Tests/Runtime/GfxDevice/opengles20/GLES20DeviceTest.h"

namespace
{
class TexturesGLES20Test : public GLES20DeviceTest
{
protected:
    void TearDown() override
    {
        // GL keeps an error flag until it is read, so an error raised anywhere in the test body
        // shows up here. The check has to come before the base class tears down, and it is skipped
        // when there is no device to ask.
        if (m_Device)
        {
            EXPECT_EQ(GLenum(GL_NO_ERROR), gGL.glGetError());
        }
        GLES20DeviceTest::TearDown();
    }
};
}

TEST_F(TexturesGLES20Test, SkippedLevelsAreLeftOutAndTheMaximumLevelIsTheLast)
{
    // Nine levels from 256x256 down to 1x1 hold 87381 pixels, and at 4 bytes each that is 349524.
    const int size = ComputeMipChainSize(256, 256, kTexFormatRGBA32);
    EXPECT_EQ(349524, size);
    std::vector<uint8_t> data(size_t(size), 0x80);
    const TextureID texture = Device().CreateTextureID();
    GLCallRecorder recorder;
    Device().UploadTexture2D(texture, kTexDim2D, data.data(), size, 256, 256, kTexFormatRGBA32, 9, 0, 2);
    std::vector<std::string> expected;
    // Skipping two levels makes the 64x64 source level GL's level 0, so 9 - 2 = 7 levels are
    // uploaded, the last being 64 >> 6 = 1 pixel wide.
    for (int level = 0; level <= 6; ++level)
        expected.push_back(GLCall("glTexImage2D", {GL_TEXTURE_2D, level, GL_RGBA, 64 >> level, 64 >> level, 0, GL_RGBA,
                                                   GL_UNSIGNED_BYTE}, "ptr"));
    EXPECT_EQ(expected, recorder.CallsTo("glTexImage2D"));
    // The value is 9 - 1, from the level count passed in and not from the seven levels uploaded.
    // Sampling is unharmed, because a 64x64 base needs no level beyond 6.
    EXPECT_EQ((std::vector<std::string>{GLCall("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, 8})}),
              recorder.CallsTo("glTexParameteri"));
    EXPECT_EQ((std::vector<std::string>{GLCall("glPixelStorei", {GL_UNPACK_ALIGNMENT, 1})}), recorder.CallsTo("glPixelStorei"));
    Device().DeleteTexture(texture);
}

TEST_F(TexturesGLES20Test, ALevelCutShortIsNotUploaded)
{
    const int whole = ComputeMipChainSize(16, 16, kTexFormatRGBA32);
    std::vector<uint8_t> data(size_t(whole), 0x40);
    const TextureID texture = Device().CreateTextureID();
    GLCallRecorder recorder;
    // Levels 16, 8 and 4 fit; level 3 (2x2) is one byte short.
    const int given = ComputeMipChainSize(16, 16, kTexFormatRGBA32, 3) + 15;
    // The full chain is 1364 bytes. Three levels take 1024 + 256 + 64 = 1344, and 15 more leave
    // the 16-byte 2x2 level incomplete.
    const std::string printed =
        Printed([&] { Device().UploadTexture2D(texture, kTexDim2D, data.data(), given, 16, 16, kTexFormatRGBA32, 5, 0, 0); });
    EXPECT_EQ(3u, recorder.Count("glTexImage2D"));
    // The maximum is first set for all five levels and then lowered to 2, the last level that
    // arrived. Without the second call GL would count the texture as incomplete when sampling with
    // mipmaps.
    EXPECT_EQ((std::vector<std::string>{GLCall("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, 4}),
                                        GLCall("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, 2})}),
              recorder.CallsTo("glTexParameteri"));
    EXPECT_NE(std::string::npos, printed.find("mip level 3")) << printed;

    // No data, no levels or no size uploads nothing.
    recorder.Clear();
    // Each call spoils one argument and leaves the others valid. The printed text is dropped, as
    // just the absence of uploads matters here.
    Printed([&] {
        Device().UploadTexture2D(texture, kTexDim2D, nullptr, whole, 16, 16, kTexFormatRGBA32, 5, 0, 0);
        Device().UploadTexture2D(texture, kTexDim2D, data.data(), whole, 16, 16, kTexFormatRGBA32, 0, 0, 0);
        Device().UploadTexture2D(texture, kTexDim2D, data.data(), whole, 0, 16, kTexFormatRGBA32, 1, 0, 0);
    });
    EXPECT_EQ(0u, recorder.Count("glTexImage2D"));
    Device().DeleteTexture(texture);
}

// The same four bytes mean blue in both swapped formats: 255, 0, 0, 255 reads as A, R, G, B in one
// and as B, G, R, A in the other. Both have to be reordered to RGBA before the upload.
TEST_F(TexturesGLES20Test, ARGB32AndBGRA32ReadBackBlue)
{
    struct Case
    {
        int format;
        std::initializer_list<uint8_t> blue;
        };
    // Mesa only has the EXT name of BGRA8888, which the capability fill does not take.
    const Case cases[] = {{kTexFormatARGB32, {255, 0, 0, 255}}, {kTexFormatBGRA32, {255, 0, 0, 255}},
                          {kTexFormatRGBA32, {0, 0, 255, 255}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.format);
        std::vector<uint8_t> data = Filled(16, c.blue);
        const TextureID texture = Device().CreateTextureID();
        GLCallRecorder recorder;
        Device().UploadTexture2D(texture, kTexDim2D, data.data(), int(data.size()), 4, 4, c.format, 1, 0, 0);
        EXPECT_EQ((std::vector<std::string>{GLCall("glTexImage2D", {GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE},
                                                   "ptr")}),
                  recorder.CallsTo("glTexImage2D"));
        // The recorded call shows the format but not the bytes behind the pointer, so a pixel is
        // read back, with no tolerance, to prove the reordering.
        ExpectPixelNear(TexturePixel(texture, 0, 2, 3), 0, 0, 255, 255, 0);
        Device().DeleteTexture(texture);
    }
}

TEST_F(TexturesGLES20Test, PVRTCIsDecompressedWithOneWarning)
{
    const int width = 8, height = 8;
    std::vector<uint8_t> data = OpaqueRedPVRTC(width, height);
    // The upload expects its levels back to back, largest first, so the 4x4, 2x2 and 1x1 levels
    // are appended to the 8x8 one.
    for (int level = 1; level < 4; ++level)
    {
        std::vector<uint8_t> more = OpaqueRedPVRTC(width >> level, height >> level);
        data.insert(data.end(), more.begin(), more.end());
    }
    const TextureID texture = Device().CreateTextureID();
    GLCallRecorder recorder;
    const std::string printed = Printed([&] {
        Device().UploadTexture2D(texture, kTexDim2D, data.data(), int(data.size()), width, height, kTexFormatPVRTC_RGB4, 4, 0, 0);
    });
    const std::string warning = "WARNING: PVRTC texture format is not supported, decompressing texture\n";
    ASSERT_NE(std::string::npos, printed.find(warning));
    // Searching again from one character past the first match finds a second copy if there is one.
    // Four levels are decompressed, yet the warning may appear once.
    EXPECT_EQ(std::string::npos, printed.find(warning, printed.find(warning) + 1));
    EXPECT_EQ(0u, recorder.Count("glCompressedTexImage2D"));
    EXPECT_EQ(4u, recorder.Count("glTexImage2D"));
    // The far corner of levels 0, 2 and 3 is read, so a level decoded from the wrong offset or cut
    // short would show.
    ExpectPixelNear(TexturePixel(texture, 0, 7, 7), 255, 0, 0, 255, 0);
    ExpectPixelNear(TexturePixel(texture, 2, 1, 1), 255, 0, 0, 255, 0);
    ExpectPixelNear(TexturePixel(texture, 3, 0, 0), 255, 0, 0, 255, 0);
    Device().DeleteTexture(texture);
}

TEST_F(TexturesGLES20Test, UploadFormats)
{
    struct Case
    {
        int format;
        int upload;
        bool compressed;
        bool decompress;
    };
    // Turning DXT5 off sends it down the decompress path, while DXT1 stays on and is passed
    // through compressed. The two rows together cover both answers for the DXT family.
    gGraphicsCaps.supportsTextureFormat[kTexFormatDXT5] = false;
    const Case cases[] = {
        {kTexFormatRGBA32, kTexFormatRGBA32, false, false}, {kTexFormatARGB32, kTexFormatRGBA32, false, false},
        {kTexFormatRGB24Alt, kTexFormatRGB24, false, false}, {kTexFormatAlpha16, kTexFormatAlpha8, false, false},
        {kTexFormatDXT1, kTexFormatDXT1, true, false},       {kTexFormatDXT5, kTexFormatRGBA32, false, true},
        {kTexFormatETC_RGB4, kTexFormatETC_RGB4, true, false}, {kTexFormatATC_RGB4, kTexFormatRGBA32, false, true},
        {0, kTexFormatRGBA32, false, false},                 {25, kTexFormatRGBA32, false, false},
    };
    for (const Case& c : cases)
    {
        // Both flags start as true, so a row that expects false also proves that the function
        // writes them.
        bool compressed = true, decompress = true;
        Printed([&] { EXPECT_EQ(c.upload, GetTextureUploadFormatGLES20(c.format, compressed, decompress)) << c.format; });
        EXPECT_EQ(c.compressed, compressed) << c.format;
        EXPECT_EQ(c.decompress, decompress) << c.format;
    }
}

TEST_F(TexturesGLES20Test, DXTWithoutGLSupportUploadsNoLevel)
{
    gGraphicsCaps.supportsTextureFormat[kTexFormatDXT5] = false;
    // One 4x4 DXT5 block is exactly 16 bytes, so the data is complete and a short buffer cannot be
    // the reason that no level is uploaded.
    std::vector<uint8_t> data(16, 0);
    const TextureID texture = Device().CreateTextureID();
    GLCallRecorder recorder;
    const std::string printed =
        Printed([&] { Device().UploadTexture2D(texture, kTexDim2D, data.data(), 16, 4, 4, kTexFormatDXT5, 1, 0, 0); });
    EXPECT_NE(std::string::npos, printed.find("WARNING: DXT texture format is not supported, decompressing texture\n"));
    // Unlike PVRTC above, the warning is followed by no upload at all, neither plain nor
    // compressed.
    EXPECT_EQ(0u, recorder.Count("glTexImage2D"));
    EXPECT_EQ(0u, recorder.Count("glCompressedTexImage2D"));
    Device().DeleteTexture(texture);
}

TEST_F(TexturesGLES20Test, CompressedLevelsGoToGLAsTheyAre)
{
    // The levels 4x4, 2x2 and 1x1 each fill one whole 8-byte block. GL gets the true width and
    // height of the level but the size of the block.
    std::vector<uint8_t> data(8 + 8 + 8, 0);
    const TextureID texture = Device().CreateTextureID();
    GLCallRecorder recorder;
    Device().UploadTexture2D(texture, kTexDim2D, data.data(), int(data.size()), 4, 4, kTexFormatDXT1, 3, 0, 0);
    EXPECT_EQ((std::vector<std::string>{
                  GLCall("glCompressedTexImage2D", {GL_TEXTURE_2D, 0, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, 4, 4, 0, 8}, "ptr"),
                  GLCall("glCompressedTexImage2D", {GL_TEXTURE_2D, 1, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, 2, 2, 0, 8}, "ptr"),
                  GLCall("glCompressedTexImage2D", {GL_TEXTURE_2D, 2, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, 1, 1, 0, 8}, "ptr")}),
              recorder.CallsTo("glCompressedTexImage2D"));
    Device().DeleteTexture(texture);

    // A cube dimension given to the 2D upload is reported with its number. The 24 bytes would be
    // enough for the one level asked for, so the message is about the dimension alone.
    const std::string printed = Printed([&] { Device().UploadTexture2D(texture, kTexDimCUBE, data.data(), 24, 4, 4, kTexFormatDXT1, 1, 0, 0); });
    EXPECT_NE(std::string::npos, printed.find("Incorrect texture dimension! (dimension = 4)"));
}

TEST_F(TexturesGLES20Test, ETCLevelsOfPartBlocksGoToGLPaddedToWholeBlocks)
{
    CompressedUploadReads::ExpectPartBlockETCLevelsPadded(Device());
}

TEST_F(TexturesGLES20Test, CompressedSubRectanglesGoToGLAsTheyAre)
{
    // An 8x8 DXT1 image is four blocks of 8 bytes.
    std::vector<uint8_t> data(4 * 8, 0);
    const TextureID texture = Device().CreateTextureID();
    Device().UploadTexture2D(texture, kTexDim2D, data.data(), int(data.size()), 8, 8, kTexFormatDXT1, 1, 0, 0);
    // Recording starts after the base upload, so the lists hold just the calls of the
    // sub-rectangle update.
    GLCallRecorder recorder;
    // The rectangle starts at x = 4 and is 4x4, exactly one block. GL requires such updates to lie
    // on block borders, so keep offsets and sizes at multiples of 4 when changing this.
    Device().UploadTextureSubData2D(texture, data.data(), 0, 4, 0, 4, 4, kTexFormatDXT1);
    EXPECT_EQ((std::vector<std::string>{
                  GLCall("glCompressedTexSubImage2D", {GL_TEXTURE_2D, 0, 4, 0, 4, 4, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, 8}, "ptr")}),
              recorder.CallsTo("glCompressedTexSubImage2D"));
    EXPECT_EQ(0u, recorder.Count("glTexSubImage2D"));
    Device().DeleteTexture(texture);
}

TEST_F(TexturesGLES20Test, SubRectanglesAndCubeFaces)
{
    const TextureID texture = Device().CreateTextureID();
    std::vector<uint8_t> base = Filled(16, {0, 0, 0, 255});
    Device().UploadTexture2D(texture, kTexDim2D, base.data(), int(base.size()), 4, 4, kTexFormatRGBA32, 1, 0, 0);
    std::vector<uint8_t> green = Filled(4, {255, 0, 255, 0}); // ARGB32 green
    Device().UploadTextureSubData2D(texture, green.data(), 0, 2, 2, 2, 2, kTexFormatARGB32);
    ExpectPixelNear(TexturePixel(texture, 0, 3, 3), 0, 255, 0, 255, 0);
    // Pixel (1, 1) lies just outside the 2x2 rectangle at (2, 2) and must keep the black of the
    // base image.
    ExpectPixelNear(TexturePixel(texture, 0, 1, 1), 0, 0, 0, 255, 0);
    Device().DeleteTexture(texture);

    const TextureID cube = Device().CreateTextureID();
    // The cube upload takes the byte size of one face with its levels, and the data holds six such
    // runs.
    const int faceBytes = ComputeMipChainSize(4, 4, kTexFormatRGB24, 3);
    std::vector<uint8_t> faces(size_t(faceBytes) * 6, 0x20);
    GLCallRecorder recorder;
    Device().UploadTextureCube(cube, faces.data(), faceBytes, 4, kTexFormatRGB24, 3);
    const std::vector<std::string> calls = recorder.CallsTo("glTexImage2D");
    // Six faces of three levels make 18 calls. The first is face +X at level 0 and the last is
    // face -Z at level 2, which is 4 >> 2 = 1 pixel wide.
    ASSERT_EQ(18u, calls.size());
    EXPECT_EQ(GLCall("glTexImage2D", {GL_TEXTURE_CUBE_MAP_POSITIVE_X, 0, GL_RGB, 4, 4, 0, GL_RGB, GL_UNSIGNED_BYTE}, "ptr"), calls[0]);
    EXPECT_EQ(GLCall("glTexImage2D", {GL_TEXTURE_CUBE_MAP_NEGATIVE_Z, 2, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE}, "ptr"), calls[17]);
    Device().DeleteTexture(cube);
}

TEST_F(TexturesGLES20Test, ReadbackIntoImages)
{
    // In bytes the color is about 64, 128, 191 and 255, a different value for each channel, so a
    // swapped channel order would be noticed.
    const float color[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    Device().Clear(kGfxClearColor, color, 1.0f, 0);

    Image rgba(8, 8, kTexFormatRGBA32);
    memset(rgba.GetImageData(), 0, size_t(rgba.GetRowBytes()) * 8);
    EXPECT_TRUE(Device().ReadbackImage(rgba, 0, 0, 8, 8, 0, 0));
    EXPECT_EQ(64, rgba.GetImageData()[0]);
    // Byte 254 of 256 is the blue of the last pixel, which proves that the whole 8x8 area was
    // filled.
    EXPECT_EQ(191, rgba.GetImageData()[8 * 8 * 4 - 2]);

    // The image's rows are wider than the rectangle: the pixels beside it stay as they were.
    Image wide(16, 4, kTexFormatRGB24);
    memset(wide.GetImageData(), 7, size_t(wide.GetRowBytes()) * 4);
    // The last two arguments place the 4x2 rectangle at column 3, row 1 of the image, so it covers
    // columns 3 to 6 of rows 1 and 2.
    EXPECT_TRUE(Device().ReadbackImage(wide, 0, 0, 4, 2, 3, 1));
    const uint8_t* row1 = wide.GetRowPtr(1);
    // Byte 8 ends column 2, just before the rectangle, and byte 21 further down starts column 7,
    // just after it. Both must keep the fill value 7.
    EXPECT_EQ(7, row1[3 * 3 - 1]);
    EXPECT_NEAR(64, row1[3 * 3], 1);
    EXPECT_NEAR(128, row1[3 * 3 + 1], 1);
    EXPECT_NEAR(191, row1[3 * 3 + 2], 1);
    EXPECT_NEAR(191, row1[3 * 6 + 2], 1);
    EXPECT_EQ(7, row1[3 * 7]);
    // Column 4 is inside the rectangle's columns, so this row and row 0 test that no row above or
    // below was written.
    EXPECT_EQ(7, wide.GetRowPtr(3)[3 * 4]);
    EXPECT_EQ(7, wide.GetRowPtr(0)[3 * 4]);

    Image alpha(4, 4, kTexFormatAlpha8);
    EXPECT_TRUE(Device().ReadbackImage(alpha, 0, 0, 4, 4, 0, 0));
    EXPECT_EQ(255, alpha.GetImageData()[15]);

    Image argb(2, 2, kTexFormatARGB32);
    EXPECT_TRUE(Device().ReadbackImage(argb, 5, 5, 2, 2, 0, 0));
    // ARGB32 stores alpha first, so byte 0 is the clear alpha and byte 1 the red.
    EXPECT_EQ(255, argb.GetImageData()[0]);
    EXPECT_NEAR(64, argb.GetImageData()[1], 1);

    Image packed(4, 4, kTexFormatARGB4444);
    // A 16-bit packed format is refused with a false result.
    EXPECT_FALSE(Device().ReadbackImage(packed, 0, 0, 4, 4, 0, 0));

    // Rectangles that do not fit the image are refused.
    Image small(4, 4, kTexFormatRGBA32);
    struct Rect
    {
        int x, y, width, height;
    };
    // In turn: one column too wide, pushed out by its offset (1 + 4 > 4), a negative row, and an
    // empty width. The offsets go to the position in the image, while the framebuffer origin stays
    // at 0, 0.
    for (const Rect& r : {Rect{0, 0, 5, 4}, Rect{1, 0, 4, 4}, Rect{0, -1, 4, 4}, Rect{0, 0, 0, 4}})
    {
        const std::string printed = Printed([&] { EXPECT_FALSE(Device().ReadbackImage(small, 0, 0, r.width, r.height, r.x, r.y)); });
        EXPECT_NE(std::string::npos, printed.find("does not fit")) << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
}
