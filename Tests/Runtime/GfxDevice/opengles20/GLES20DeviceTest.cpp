/*
 * Gives each test a real ES 2.0 context with a device on it and takes both down again, with
 * helpers to draw a quad and read a texel back. The context is made first and destroyed last,
 * since loading the GL functions and releasing GL objects both depend on it. Start and stop also
 * handle process-wide state, such as the global device and the extension cache, which would
 * otherwise carry over from one test to the next.
 */
#include "Tests/Runtime/GfxDevice/opengles20/GLES20DeviceTest.h"

#include "Runtime/GfxDevice/opengles20/Private/FixedFunctionGLES20.h"

#include <stdlib.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/opengles20/Private/RenderTextureGLES20.h"

void StartGLES20TestDevice(int width, int height, std::unique_ptr<GLESTestContext>& context,
                           std::unique_ptr<GfxDeviceGLES20>& device)
{
    context.reset(new GLESTestContext(2, width, height));
    // A failed ASSERT only returns from this function, so device can still be null when
    // StopGLES20TestDevice runs.
    ASSERT_TRUE(context->IsOk()) << "no EGL/GL ES 2.0 context (Mesa's llvmpipe is needed)";
    ASSERT_TRUE(LoadGLFunctions(kGLApiES2, GLESTestContext::GetProcAddress));
    ResetGLExtensionCache();
    testing::internal::CaptureStdout();
    device.reset(CreateGfxDeviceGLES20());
    testing::internal::GetCapturedStdout();
    SetGfxDevice(device.get());
}

void StopGLES20TestDevice(std::unique_ptr<GLESTestContext>& context, std::unique_ptr<GfxDeviceGLES20>& device)
{
    if (device)
    {
        // GL objects are let go while the context still exists; device.reset() and context.reset()
        // must follow in that order.
        SetRenderTargetGLES20(RenderSurfaceHandle(), RenderSurfaceHandle(), -1);
        ForgetFramebufferCache();
        // The generated programs are process-wide; their names die with this test's context.
        ReleaseGeneratedPrograms();
        SetGfxDevice(nullptr);
        device.reset();
    }
    context.reset();
    gGraphicsCaps = GraphicsCapabilities();
    ResetGLExtensionCache();
}

void DrawPositionsOnlyQuad(GfxDeviceGLES20& device)
{
    const float vertices[] = {-1, -1, 0, 1, -1, 0, -1, 1, 0, 1, 1, 0};
    device.SetVertexColorsPresent(false);
    // With no buffer bound, the pointer below is read as client memory and not as an offset into a
    // buffer.
    gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
    gGL.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, vertices);
    gGL.glEnableVertexAttribArray(0);
    device.BeforeDrawCall(false);
    gGL.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    gGL.glDisableVertexAttribArray(0);
}

void GLES20DeviceTest::SetUp()
{
    StartGLES20TestDevice(m_Width, m_Height, m_Context, m_Device);
}

void GLES20DeviceTest::TearDown()
{
    StopGLES20TestDevice(m_Context, m_Device);
}

uint32_t GLES20DeviceTest::TexturePixel(TextureID texture, int level, int x, int y)
{
    GLint saved = 0;
    gGL.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &saved);
    GLuint fb = 0;
    gGL.glGenFramebuffers(1, &fb);
    gGL.glBindFramebuffer(GL_FRAMEBUFFER, fb);
    gGL.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.m_ID, level);
    // EXPECT lets the function go on after an incomplete framebuffer, so the old binding is still
    // restored.
    EXPECT_EQ(GLenum(GL_FRAMEBUFFER_COMPLETE), gGL.glCheckFramebufferStatus(GL_FRAMEBUFFER));
    const uint32_t pixel = ReadPixel(x, y);
    gGL.glBindFramebuffer(GL_FRAMEBUFFER, GLuint(saved));
    gGL.glDeleteFramebuffers(1, &fb);
    return pixel;
}
