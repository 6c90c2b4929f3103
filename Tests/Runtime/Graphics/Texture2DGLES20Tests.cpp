/*
 * Uploads textures through OpenGL ES 2.0 and reads texels back, and copies screen pixels into a
 * texture. Both fixtures register the texture classes before they bring up the device. The upload
 * tests write raw ARGB32 bytes, call UploadTexture and compare texels under the scaled and the
 * unscaled texture ID. The ReadPixels test paints the screen with known colours and swaps the
 * global hooks for its own while it runs.
 */
#include <gtest/gtest.h>

#include <string.h>

#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Tests/Runtime/GfxDevice/opengles20/GLES20DeviceTest.h"
#include "Tests/Runtime/Graphics/TextureTestSupport.h"

namespace
{
class Texture2DGLES20Test : public GLES20DeviceTest
{
protected:
    void SetUp() override
    {
        InitializeTextureTestClasses();
        GLES20DeviceTest::SetUp();
    }
};

} // namespace

TEST_F(Texture2DGLES20Test, BothGLTexturesHoldTheScaledAndThePaddedCopies)
{
    // A device without non-power-of-two textures of every kind.
    const int npotLevel = gGraphicsCaps.npotLevel;
    // Set before InitTexture and kept until the last texel is read. It is a global that other
    // tests see too, so the old value goes back at the end.
    gGraphicsCaps.npotLevel = 1;
    ScopedObject<Texture2D> texture;
    ASSERT_TRUE(texture->InitTexture(100, 50, kTexFormatARGB32, 0, 1));
    uint8_t* data = texture->GetRawImageData();
    for (int y = 0; y < 50; y++)
        for (int x = 0; x < 100; x++)
        {
            uint8_t* p = data + (y * 100 + x) * 4; // A, R, G, B
            p[0] = 255, p[1] = (uint8_t)x, p[2] = (uint8_t)y, p[3] = 7;
        }
    Printed([&] { texture->UploadTexture(false); });
    EXPECT_EQ(GLenum(GL_NO_ERROR), gGL.glGetError());

    const TextureID padded = texture->GetUnscaledTextureID();
    ASSERT_NE(texture->GetTextureID(), padded);
    // The 100 x 50 image sits in 128 x 64 texels. Those past the image repeat its nearest edge:
    // (127, 63) takes the corner (99, 49), and (120, 10) takes (99, 10).
    EXPECT_EQ(PackedRGBA(99, 49, 7, 255), TexturePixel(padded, 127, 63));
    EXPECT_EQ(PackedRGBA(12, 34, 7, 255), TexturePixel(padded, 12, 34));
    EXPECT_EQ(PackedRGBA(99, 10, 7, 255), TexturePixel(padded, 120, 10));
    ExpectPixelNear(TexturePixel(texture->GetTextureID(), 0, 0), 0, 0, 7, 255, 0);
    // The scaled copy stretches the image over all 128 x 64 texels, so its far corner shows the
    // image's last pixel; the tolerance of 1 leaves room for rounding.
    ExpectPixelNear(TexturePixel(texture->GetTextureID(), 127, 63), 99, 49, 7, 255, 1);
    gGraphicsCaps.npotLevel = npotLevel;
}

TEST_F(Texture2DGLES20Test, ANonPowerOfTwoImageIsOneGLTextureOfItsOwnSizeAndOneColourOneTexel)
{
    ASSERT_EQ(2, gGraphicsCaps.npotLevel);
    ScopedObject<Texture2D> texture;
    ASSERT_TRUE(texture->InitTexture(100, 50, kTexFormatARGB32, 0, 1));
    uint8_t* data = texture->GetRawImageData();
    // Inside a frame of one colour, pixel (x, y) is (x, y, 7).
    for (int y = 0; y < 50; y++)
        for (int x = 0; x < 100; x++)
        {
            uint8_t* p = data + (y * 100 + x) * 4; // A, R, G, B
            const bool frame = x == 0 || y == 0 || x == 99 || y == 49;
            p[0] = 255, p[1] = frame ? 200 : (uint8_t)x, p[2] = frame ? 200 : (uint8_t)y, p[3] = 7;
        }
    Printed([&] { texture->UploadTexture(false); });
    EXPECT_EQ(GLenum(GL_NO_ERROR), gGL.glGetError());
    // Equal IDs mean there is no separate padded copy, so texel (x, y) is image pixel (x, y).
    EXPECT_EQ(texture->GetTextureID(), texture->GetUnscaledTextureID());
    EXPECT_EQ(PackedRGBA(200, 200, 7, 255), TexturePixel(texture->GetTextureID(), 99, 49));
    EXPECT_EQ(PackedRGBA(1, 1, 7, 255), TexturePixel(texture->GetTextureID(), 1, 1));
    EXPECT_EQ(PackedRGBA(98, 48, 7, 255), TexturePixel(texture->GetTextureID(), 98, 48));
    EXPECT_EQ(PackedRGBA(12, 34, 7, 255), TexturePixel(texture->GetTextureID(), 12, 34));

    ScopedObject<Texture2D> flat;
    ASSERT_TRUE(flat->InitTexture(96, 40, kTexFormatARGB32, 0, 1));
    for (int i = 0; i < flat->GetCompleteImageSize(); i += 4)
        memcpy(flat->GetRawImageData() + i, "\xff\x40\x80\xc0", 4);
    flat->SetIsReadable(false);
    Printed([&] { flat->UploadTexture(false); });
    EXPECT_EQ(GLenum(GL_NO_ERROR), gGL.glGetError());
    // Texel (0, 0) exists whatever size the GL texture was given, so this check also holds for a
    // single texel.
    EXPECT_EQ(PackedRGBA(0x40, 0x80, 0xc0, 255), TexturePixel(flat->GetTextureID(), 0, 0));
}

namespace
{
class ReadPixelsGLES20Test : public GLES20DeviceTest
{
protected:
    ReadPixelsGLES20Test() : GLES20DeviceTest(128, 8) {}
    void SetUp() override
    {
        InitializeTextureTestClasses();
        GLES20DeviceTest::SetUp();
    }
};

// The hook takes no argument, so its answer lives here and the loop can change it without
// installing the hooks again.
bool s_ReadOutsideFrame = false;
bool ReadOutsideFrame() { return s_ReadOutsideFrame; }
} // namespace

// Columns 0-31 of the screen red, the rest blue; the source rectangle starts 10 columns left of it.
TEST_F(ReadPixelsGLES20Test, TheSourceIsClippedAndTheScreenRead)
{
    gGL.glClearColor(0, 0, 1, 1);
    gGL.glClear(GL_COLOR_BUFFER_BIT);
    gGL.glEnable(GL_SCISSOR_TEST);
    // glClear respects the scissor box: the first clear covered the whole screen, the next one
    // repaints columns 0-31 only.
    gGL.glScissor(0, 0, 32, 8);
    gGL.glClearColor(1, 0, 0, 1);
    gGL.glClear(GL_COLOR_BUFFER_BIT);
    gGL.glDisable(GL_SCISSOR_TEST);
    const ReadPixelsHooks before = GetReadPixelsHooks();
    GetReadPixelsHooks() = ReadPixelsHooks{ ReadOutsideFrame, nullptr };
    ImageLogCapture log;
    for (bool outside : { false, true })
    {
        s_ReadOutsideFrame = outside;
        ImageLogCapture::Entries().clear();
        ScopedObject<Texture2D> texture;
        ASSERT_TRUE(texture->InitTexture(64, 8, kTexFormatRGB24, 0, 1));
        // Columns -10 to -1 fall away and the destination stays at 0, so texture column x holds
        // screen column x. Had the destination moved by 10, column 32 would hold screen column 22,
        // which is red.
        texture->ReadPixels(0, -10, 0, 100, 8, 0, 0, false, false);
        for (int y : { 0, 7 })
            for (int x : { 0, 31, 32, 63 })
            {
                const ColorRGBAf pixel = texture->GetPixel(0, x, y);
                EXPECT_EQ(x < 32 ? 1.0f : 0.0f, pixel.r) << x << ", " << y;
                EXPECT_EQ(x < 32 ? 0.0f : 1.0f, pixel.b) << x << ", " << y;
            }
        EXPECT_EQ(outside ? 1u : 0u, log.Messages().size());

        // A destination outside the texture reads nothing.
        ImageLogCapture::Entries().clear();
        ScopedObject<Texture2D> untouched;
        ASSERT_TRUE(untouched->InitTexture(64, 8, kTexFormatRGB24, 0, 1));
        untouched->ReadPixels(0, 0, 0, 8, 8, outside ? 70 : -5, 0, false, false);
        EXPECT_EQ(0.0f, untouched->GetPixel(0, 0, 0).r + untouched->GetPixel(0, 63, 0).b);
        // Either destination logs one refusal; outside the frame the warning comes on top of it,
        // which makes 2.
        EXPECT_EQ(outside ? 2u : 1u, log.Messages().size());
    }
    GetReadPixelsHooks() = before;
}
