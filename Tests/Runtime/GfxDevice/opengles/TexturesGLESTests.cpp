/*
 * Uploads textures as plain, compressed, mip-mapped and partial images, reads the screen back into
 * images, and checks GL calls, messages and pixels. Most tests upload through the device under a
 * call recorder and compare the recorded arguments; where the conversion of texels matters, they
 * also draw the texture and read one pixel. Capability flags are changed to steer an upload down
 * its direct or its converting path. A second fixture with a 128x128 screen checks where each
 * texel lands.
 */
#include "Runtime/GfxDevice/opengles/Private/TexturesGLES.h"

#include <string.h>

#include <vector>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Tests/Runtime/GfxDevice/CompressedUploadReads.h"
#include "Tests/Runtime/GfxDevice/TextureTestData.h"
#include "Tests/Runtime/GfxDevice/opengles/GLESDeviceTest.h"

namespace
{
class TexturesGLESTest : public GLESDeviceTest
{
protected:
    TexturesGLESTest() : GLESDeviceTest(8, 8) {}

    // Fails a test that left a GL error behind. The error has to be read before the base class
    // tears the device down, and only if there is a device.
    void TearDown() override
    {
        if (m_Device)
        {
            EXPECT_EQ(GLenum(GL_NO_ERROR), gGL.glGetError());
        }
        GLESDeviceTest::TearDown();
    }

    // The centre of a full-screen quad showing the texture's texels as they are.
    uint32_t DrawnTexel(TextureID texture)
    {
        ResetView();
        Device().SetTextureParams(texture, kTexDim2D, 0, 1, 1, false);
        Device().SetTexture(0, texture, kTexDim2D);
        // GL_REPLACE takes the texture's colour alone, so the current vertex colour cannot tint
        // the result.
        gGL.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        DrawImmediateQuad();
        // Just one pixel is read, so callers fill the whole texture with one colour.
        return ReadPixelRGBA(m_Width / 2, m_Height / 2);
    }

    std::vector<std::string> TexImageCalls(const GLCallRecorder& recorder)
    {
        return recorder.CallsTo("glTexImage2D");
    }
};
}

TEST_F(TexturesGLESTest, SkippedLevelsAreLeftOutAndTheMaximumLevelIsTheLast)
{
    const int size = 256;
    std::vector<uint8_t> data(size_t(ComputeMipChainSize(size, size, kTexFormatRGBA32, 9)), 0);
    const TextureID texture = Device().CreateTextureID();
    GLCallRecorder recorder;
    // The last argument skips two levels: 256 >> 2 = 64, so GL's level 0 is 64x64 and the seven
    // sizes 64, 32, 16, 8, 4, 2 and 1 become levels 0 to 6.
    Device().UploadTexture2D(texture, kTexDim2D, data.data(), int(data.size()), size, size, kTexFormatRGBA32, 9, 0, 2);
    std::vector<std::string> expected;
    for (int level = 0; level <= 6; ++level)
    {
        const int s = 64 >> level;
        expected.push_back(GLCall("glTexImage2D", {GL_TEXTURE_2D, level, GL_RGBA, s, s, 0, GL_RGBA, GL_UNSIGNED_BYTE}, "ptr"));
    }
    EXPECT_EQ(expected, TexImageCalls(recorder));
    // The maximum level is derived from the nine levels passed in, 9 - 1 = 8, and not from the
    // seven that are uploaded.
    EXPECT_EQ((std::vector<std::string>{GLCall("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, 8})}),
              recorder.CallsTo("glTexParameteri"));
    Device().DeleteTexture(texture);
}

TEST_F(TexturesGLESTest, ALevelCutShortEndsTheUpload)
{
    std::vector<uint8_t> data(size_t(ComputeImageSize(4, 4, kTexFormatRGBA32) + ComputeImageSize(2, 2, kTexFormatRGBA32)), 0);
    const TextureID texture = Device().CreateTextureID();
    ScopedLogCapture log;
    GLCallRecorder recorder;
    // Level 0 takes 64 bytes and level 1 takes 16, so 80 - 1 = 79 bytes end inside level 1. Three
    // levels are asked for, but just level 0 is complete.
    Device().UploadTexture2D(texture, kTexDim2D, data.data(), int(data.size()) - 1, 4, 4, kTexFormatRGBA32, 3, 0, 0);
    EXPECT_EQ(1u, recorder.Count("glTexImage2D"));
    // The maximum level drops to the last complete one, since GL treats a mip-mapped texture with
    // missing levels as incomplete. Using back() checks the value that was set last.
    EXPECT_EQ(GLCall("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, 0}), recorder.CallsTo("glTexParameteri").back());
    EXPECT_EQ((std::vector<std::string>{"Texture data ends inside mip level 1 (79 bytes given)"}), log.Messages());
    Device().DeleteTexture(texture);
}

TEST_F(TexturesGLESTest, PVRTCIsDecompressedWithOneWarningAndDrawsRed)
{
    const int size = 8;
    std::vector<uint8_t> data = OpaqueRedPVRTC(size, size);
    const TextureID texture = Device().CreateTextureID();
    GLCallRecorder recorder;
    // The whole printed text is compared, so a second warning for the same upload would fail the
    // test.
    const std::string printed = Printed([&] {
        Device().UploadTexture2D(texture, kTexDim2D, data.data(), int(data.size()), size, size, kTexFormatPVRTC_RGB4, 1, 0, 0);
    });
    EXPECT_EQ("WARNING: PVRTC texture format is not supported, decompressing texture\n", printed);
    EXPECT_EQ(0u, recorder.Count("glCompressedTexImage2D"));
    // The decoded image goes up as ordinary RGBA bytes with the size it had before.
    EXPECT_EQ((std::vector<std::string>{GLCall("glTexImage2D", {GL_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE}, "ptr")}),
              TexImageCalls(recorder));
    ExpectPixelNear(DrawnTexel(texture), 255, 0, 0, 255, 0);
    Device().DeleteTexture(texture);
}

TEST_F(TexturesGLESTest, DXTThatGLRefusesUploadsNoLevel)
{
    // A 4x4 DXT5 image is one block of 16 bytes.
    std::vector<uint8_t> data(16, 0);
    const TextureID texture = Device().CreateTextureID();
    GLCallRecorder recorder;
    const std::string printed =
        Printed([&] { Device().UploadTexture2D(texture, kTexDim2D, data.data(), 16, 4, 4, kTexFormatDXT5, 1, 0, 0); });
    EXPECT_EQ("WARNING: DXT texture format is not supported, decompressing texture\n", printed);
    EXPECT_EQ(0u, recorder.Count("glTexImage2D"));
    EXPECT_EQ(0u, recorder.Count("glCompressedTexImage2D"));
    Device().DeleteTexture(texture);
}

TEST_F(TexturesGLESTest, ETCGoesToGLCompressed)
{
    std::vector<uint8_t> data(8, 0);
    const TextureID texture = Device().CreateTextureID();
    GLCallRecorder recorder;
    Device().UploadTexture2D(texture, kTexDim2D, data.data(), 8, 4, 4, kTexFormatETC_RGB4, 1, 0, 0);
    // The final 8 is the byte size of the single 4x4 ETC block, which GL checks against the format
    // and size.
    EXPECT_EQ((std::vector<std::string>{GLCall("glCompressedTexImage2D", {GL_TEXTURE_2D, 0, GL_ETC1_RGB8_OES, 4, 4, 0, 8}, "ptr")}),
              recorder.CallsTo("glCompressedTexImage2D"));
    Device().DeleteTexture(texture);
}

TEST_F(TexturesGLESTest, ETCLevelsOfPartBlocksGoToGLPaddedToWholeBlocks)
{
    CompressedUploadReads::ExpectPartBlockETCLevelsPadded(Device());
}

// Whether GL takes the format or it would be decoded.
TEST_F(TexturesGLESTest, CompressedSubRectanglesAreLeftOut)
{
    const TextureID texture = Device().CreateTextureID();
    const std::vector<uint8_t> blocks(32, 0);
    // The three formats differ in a full upload: ETC goes to GL compressed, PVRTC is decoded, and
    // DXT reaches GL in neither form. For a sub-rectangle all three must behave alike.
    for (int format : {kTexFormatETC_RGB4, kTexFormatPVRTC_RGB4, kTexFormatDXT1})
    {
        GLCallRecorder recorder;
        // Captures whatever the call prints; the text itself is not checked.
        Printed([&] { Device().UploadTextureSubData2D(texture, blocks.data(), 0, 0, 0, 4, 4, format); });
        EXPECT_EQ(0u, recorder.Count("glCompressedTexSubImage2D") + recorder.Count("glTexSubImage2D")) << format;
    }
    Device().DeleteTexture(texture);
}

TEST_F(TexturesGLESTest, BlueTexelsOfEveryFourByteFormatDrawBlue)
{
    // The list holds one texel in the memory order of its format. {255, 0, 0, 255} is B, G, R, A
    // for BGRA32 and A, R, G, B for ARGB32, so the same bytes are blue in both.
    struct Case
    {
        int format;
        bool bgraExtension;
        std::initializer_list<uint8_t> blue;
    } cases[] = {
        {kTexFormatBGRA32, true, {255, 0, 0, 255}},
        {kTexFormatBGRA32, false, {255, 0, 0, 255}},
        {kTexFormatARGB32, true, {255, 0, 0, 255}},
        {kTexFormatRGBA32, true, {0, 0, 255, 255}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.format) + (c.bgraExtension ? "" : " converted"));
        // Set anew for each row, so a row does not inherit the setting of the one before it.
        gGraphicsCaps.supportsTextureFormat[kTexFormatBGRA32] = c.bgraExtension;
        const std::vector<uint8_t> data = Filled(4, c.blue);
        const TextureID texture = Device().CreateTextureID();
        GLCallRecorder recorder;
        Device().UploadTexture2D(texture, kTexDim2D, data.data(), 16, 2, 2, c.format, 1, 0, 0);
        // Only BGRA data with the extension goes up unchanged. The same constant serves as
        // internal and external format, because OpenGL ES wants the two to match.
        const GLenum form = c.format == kTexFormatBGRA32 && c.bgraExtension ? GL_BGRA_EXT : GL_RGBA;
        EXPECT_EQ((std::vector<std::string>{GLCall("glTexImage2D", {GL_TEXTURE_2D, 0, form, 2, 2, 0, form, GL_UNSIGNED_BYTE}, "ptr")}),
                  TexImageCalls(recorder));
        ExpectPixelNear(DrawnTexel(texture), 0, 0, 255, 255, 0);
        Device().DeleteTexture(texture);
    }
}

TEST_F(TexturesGLESTest, SubRectanglesConvertWhenTheFormatDiffers)
{
    const TextureID texture = Device().CreateTextureID();
    const std::vector<uint8_t> base = Filled(4, {0, 0, 0, 255});
    // The first upload fixes the texture's storage as RGBA, so later ARGB data has to be reordered
    // to fit.
    Device().UploadTexture2D(texture, kTexDim2D, base.data(), 16, 2, 2, kTexFormatRGBA32, 1, 0, 0);
    // Sent without conversion, these bytes would read as red 255, green 0, blue 255, alpha 0,
    // which the exact check for opaque green would catch.
    const std::vector<uint8_t> green = Filled(4, {255, 0, 255, 0}); // ARGB
    GLCallRecorder recorder;
    Device().UploadTextureSubData2D(texture, green.data(), 0, 0, 0, 2, 2, kTexFormatARGB32);
    EXPECT_EQ((std::vector<std::string>{GLCall("glTexSubImage2D", {GL_TEXTURE_2D, 0, 0, 0, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE}, "ptr")}),
              recorder.CallsTo("glTexSubImage2D"));
    ExpectPixelNear(DrawnTexel(texture), 0, 255, 0, 255, 0);
    Device().DeleteTexture(texture);
}

TEST_F(TexturesGLESTest, WrongDimensionsOnlyLog)
{
    ScopedLogCapture log;
    GLCallRecorder recorder;
    // The null data pointers must not matter, because each call is turned down for its dimension
    // with one message and no GL call.
    Device().UploadTexture2D(TextureID(3), kTexDimCUBE, nullptr, 0, 4, 4, kTexFormatRGBA32, 1, 0, 0);
    Device().UploadTextureCube(TextureID(3), nullptr, 0, 4, kTexFormatRGBA32, 1);
    Device().UploadTexture3D(TextureID(3), nullptr, 0, 4, 4, 4, kTexFormatRGBA32, 1, 0);
    EXPECT_TRUE(recorder.Calls().empty());
    EXPECT_EQ((std::vector<std::string>{"Incorrect texture dimension! (dimension = 4)", "Cube textures are not supported by OpenGLES!",
                                        "3D textures are not supported by OpenGLES!"}),
              log.Messages());
}

TEST_F(TexturesGLESTest, ReadBackIntoImages)
{
    ResetView();
    const float color[4] = {1.0f, 0.5f, 0.0f, 1.0f};
    Device().Clear(kGfxClearColor, color, 1.0f, 0);

    // The buffer starts as all 7s, so a byte that the readback should leave alone can be
    // recognised.
    std::vector<uint8_t> rgb(4 * 4 * 3, 7);
    ImageRef rgbImage(4, 4, 12, kTexFormatRGB24, rgb.data());
    GLCallRecorder recorder;
    // Reads a 2x2 area into the 4x4 image at column 1, row 1.
    ASSERT_TRUE(Device().ReadbackImage(rgbImage, 0, 0, 2, 2, 1, 1));
    // Mesa prefers BGRA, so the RGB image is read as RGBA and converted.
    EXPECT_EQ((std::vector<std::string>{GLCall("glReadPixels", {0, 0, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE}, "ptr")}),
              recorder.CallsTo("glReadPixels"));
    EXPECT_EQ(7, rgb[0]);
    // Row 1 starts at byte 12 and column 1 adds 3, hence byte 15. RGB has no alpha, so 255 is put
    // in for the comparison; green is 0.5 * 255 = 127.5, expected near 128.
    ExpectPixelNear(uint32_t(rgb[15]) | uint32_t(rgb[16]) << 8 | uint32_t(rgb[17]) << 16 | 255u << 24, 255, 128, 0, 255);
    // Column 3 of row 1 lies just right of the written columns 1 and 2, so it keeps its 7.
    EXPECT_EQ(7, rgb[12 + 9]);

    std::vector<uint8_t> alpha(4, 0);
    ImageRef alphaImage(2, 2, 2, kTexFormatAlpha8, alpha.data());
    ASSERT_TRUE(Device().ReadbackImage(alphaImage, 0, 0, 2, 2, 0, 0));
    // Alpha8 keeps only the alpha of the clear colour, 1.0, which is stored as 255.
    EXPECT_EQ(255, alpha[3]);

    ScopedLogCapture log;
    recorder.Clear();
    // Four columns starting at column 1 would end at 5 in an image 4 wide. This call and the one
    // with a negative offset are refused before glReadPixels, with one message each.
    EXPECT_FALSE(Device().ReadbackImage(rgbImage, 0, 0, 4, 4, 1, 0));
    EXPECT_FALSE(Device().ReadbackImage(rgbImage, 0, 0, 2, 2, -1, 0));
    EXPECT_TRUE(recorder.CallsTo("glReadPixels").empty());
    EXPECT_EQ(2u, log.Messages().size());

    std::vector<uint8_t> other(32, 0);
    // RGB565 is not accepted as a destination, even though the area fits.
    ImageRef rgb565(4, 4, 8, kTexFormatRGB565, other.data());
    EXPECT_FALSE(Device().ReadbackImage(rgb565, 0, 0, 2, 2, 0, 0));

    // The screenshot is written as RGBA through a bare pointer, so the buffer must hold 2 * 2 * 4
    // = 16 bytes.
    std::vector<uint8_t> rgba(16, 0);
    ASSERT_TRUE(Device().CaptureScreenshot(0, 0, 2, 2, rgba.data()));
    ExpectPixelNear(uint32_t(rgba[0]) | uint32_t(rgba[1]) << 8 | uint32_t(rgba[2]) << 16 | uint32_t(rgba[3]) << 24, 255, 128, 0, 255);
}

namespace
{
// At 128x128 each texel of a 2x2 texture covers 64x64 pixels, so a slight shift of the image shows
// up at the borders between quadrants.
class TextureQuadrantsGLESTest : public GLESDeviceTest
{
protected:
    TextureQuadrantsGLESTest() : GLESDeviceTest(128, 128) {}
};
}

TEST_F(TextureQuadrantsGLESTest, ATwoByTwoTextureFillsTheFourQuadrantsExactly)
{
    // Rows bottom-up: red, green along the bottom; blue, white along the top.
    const uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const TextureID texture = Device().CreateTextureID();
    Device().UploadTexture2D(texture, kTexDim2D, texels, 16, 2, 2, kTexFormatRGBA32, 1, 0, 0);
    Device().SetTextureParams(texture, kTexDim2D, 0, 1, 1, false);
    ResetView();
    const float black[4] = {0, 0, 0, 1};
    Device().Clear(kGfxClearAll, black, 1.0f, 0);
    Device().SetTexture(0, texture, kTexDim2D);
    // The texture mode is not set here, unlike in DrawnTexel, so the colour is white, which leaves
    // the texels unchanged when multiplied in.
    Device().ImmediateColor(1, 1, 1, 1);
    DrawImmediateQuad();
    for (int y = 0; y < 128; y += 127)
        for (int x = 0; x < 128; x += 127)
        {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            // Integer division picks the quadrant: x = 127, y = 0 gives 0 * 2 + 1 = 1, the green
            // texel, and x = 0, y = 127 gives 2, the blue one.
            const uint8_t* t = texels + (y / 64 * 2 + x / 64) * 4;
            ExpectPixelNear(ReadPixelRGBA(x, y), t[0], t[1], t[2], t[3], 0);
            // Besides the outer corner, the pixel of the quadrant nearest the centre is checked,
            // at 63 or 64. Both must match exactly, so neither blending nor an offset between
            // texels is allowed.
            ExpectPixelNear(ReadPixelRGBA(x < 64 ? 63 : 64, y < 64 ? 63 : 64), t[0], t[1], t[2], t[3], 0);
        }
    Device().DeleteTexture(texture);
}
