#include <gtest/gtest.h>

#include "Runtime/GfxDevice/opengles/GLFunctions.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/TextureFormat.h"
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

    // A texel of level 0 of a GL texture, read through a framebuffer it is attached to.
    uint32_t TexturePixel(TextureID texture, int x, int y)
    {
        GLuint fb = 0;
        gGL.glGenFramebuffers(1, &fb);
        gGL.glBindFramebuffer(GL_FRAMEBUFFER, fb);
        gGL.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.m_ID, 0);
        EXPECT_EQ(GLenum(GL_FRAMEBUFFER_COMPLETE), gGL.glCheckFramebufferStatus(GL_FRAMEBUFFER));
        const uint32_t pixel = ReadPixel(x, y);
        gGL.glBindFramebuffer(GL_FRAMEBUFFER, 0);
        gGL.glDeleteFramebuffers(1, &fb);
        return pixel;
    }
};

uint32_t Packed(int r, int g, int b, int a)
{
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
}
} // namespace

TEST_F(Texture2DGLES20Test, BothGLTexturesHoldTheScaledAndThePaddedCopies)
{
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
    EXPECT_EQ(Packed(99, 49, 7, 255), TexturePixel(padded, 127, 63));
    EXPECT_EQ(Packed(12, 34, 7, 255), TexturePixel(padded, 12, 34));
    EXPECT_EQ(Packed(99, 10, 7, 255), TexturePixel(padded, 120, 10));
    ExpectPixelNear(TexturePixel(texture->GetTextureID(), 0, 0), 0, 0, 7, 255, 0);
    ExpectPixelNear(TexturePixel(texture->GetTextureID(), 127, 63), 99, 49, 7, 255, 1);
}
