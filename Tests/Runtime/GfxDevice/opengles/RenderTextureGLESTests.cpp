/*
 * Creates, binds, destroys and grabs into render targets on a 32x32 GLES device, and checks both
 * the GL calls made and the pixels that come out. The fixture builds a colour and a depth surface
 * as a pair, switches between that pair and the screen, and frees both halves at the end. Call
 * recorders are opened after the setup whose calls should not count, so their totals cover just
 * the step under test. The tests that check pixels sample the target's texture onto the screen and
 * read the screen back.
 */
#include "Runtime/GfxDevice/opengles/Private/RenderTextureGLES.h"

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Tests/Runtime/GfxDevice/opengles/GLESDeviceTest.h"

namespace
{
class RenderTextureGLESTest : public GLESDeviceTest
{
protected:
    RenderTextureGLESTest() : GLESDeviceTest(32, 32) {}

    struct Target
    {
        RenderSurfaceHandle color;
        RenderSurfaceHandle depth;
    };

    // The flags reach the colour surface alone. The depth half passes an empty TextureID, since a
    // depth surface that is given a texture name is refused.
    Target Make(int size, uint32_t flags = 0)
    {
        Target t;
        t.color = Device().CreateRenderColorSurface(Device().CreateTextureID(), size, size, kRTFormatARGB32, flags);
        t.depth = Device().CreateRenderDepthSurface(TextureID(), size, size, kDepthFormat16, 0);
        EXPECT_TRUE(t.color.IsValid() && t.depth.IsValid());
        return t;
    }

    void Bind(Target& t) { Device().SetRenderTarget(1, &t.color, t.depth, 0); }
    void BindScreen() { Device().SetRenderTarget(0, nullptr, RenderSurfaceHandle(), 0); }
    // Takes the target by reference because destroying a surface also invalidates the caller's
    // handle.
    void Destroy(Target& t)
    {
        Device().DestroyRenderSurface(t.color);
        Device().DestroyRenderSurface(t.depth);
    }
};
}

TEST_F(RenderTextureGLESTest, BindingTheSameTargetTwiceCountsOneChange)
{
    Target a = Make(16);
    const int before = Device().GetFrameStats().m_RenderTargetChanges;
    GLCallRecorder recorder;
    Bind(a);
    Bind(a);
    // Two Bind calls must count as one change and one glBindFramebufferOES, so the second is
    // recognised as already active.
    EXPECT_EQ(before + 1, Device().GetFrameStats().m_RenderTargetChanges);
    EXPECT_EQ(1u, recorder.Count("glBindFramebufferOES"));
    EXPECT_EQ(a.color, Device().GetActiveRenderColorSurface(0));
    EXPECT_EQ(a.depth, Device().GetActiveRenderDepthSurface());
    EXPECT_FALSE(Device().GetActiveRenderColorSurface(1).IsValid());
    EXPECT_EQ(GLenum(GL_FRAMEBUFFER_COMPLETE_OES), gGL.glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES));
    recorder.Clear();
    BindScreen();
    // Leaving the target attaches name 0 for colour and depth and then uses framebuffer 0. Each
    // entry is the first call to its function, so this checks the arguments but not the order of
    // the three calls.
    EXPECT_EQ((std::vector<std::string>{GLCall("glFramebufferTexture2DOES", {GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, 0, 0}),
                                        GLCall("glFramebufferRenderbufferOES", {GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES, 0}),
                                        GLCall("glBindFramebufferOES", {GL_FRAMEBUFFER_OES, 0})}),
              (std::vector<std::string>{recorder.CallsTo("glFramebufferTexture2DOES").at(0),
                                        recorder.CallsTo("glFramebufferRenderbufferOES").at(0),
                                        recorder.CallsTo("glBindFramebufferOES").at(0)}));
    Destroy(a);
}

TEST_F(RenderTextureGLESTest, DestroyingTheBoundSurfaceGoesBackToTheScreen)
{
    Target a = Make(16);
    Bind(a);
    // Gives the cached device state something to lose, so that the reset can be seen further down.
    const DeviceDepthState* depth = Device().CreateDepthState(DepthStateDesc());
    Device().SetDepthState(depth);
    ScopedLogCapture log;
    GLCallRecorder recorder;
    Device().DestroyRenderSurface(a.color);
    EXPECT_FALSE(a.color.IsValid());
    EXPECT_EQ((std::vector<std::string>{"RenderTexture warning: Destroying active render texture. Switching to main context."}),
              log.Messages());
    // Destroying the bound colour surface has to rebind framebuffer 0 by itself, as the test makes
    // no SetRenderTarget call for the screen.
    EXPECT_EQ(GLCall("glBindFramebufferOES", {GL_FRAMEBUFFER_OES, 0}), recorder.CallsTo("glBindFramebufferOES").at(0));
    EXPECT_EQ(1u, recorder.Count("glDeleteTextures"));
    EXPECT_EQ(-1, Device().GetState().depthFunc); // the device state was thrown away
    EXPECT_FALSE(Device().GetActiveRenderColorSurface(0).IsValid());
    // The depth surface outlives its colour partner and is freed on its own.
    Device().DestroyRenderSurface(a.depth);
    EXPECT_EQ(1u, recorder.Count("glDeleteRenderbuffersOES"));
}

TEST_F(RenderTextureGLESTest, SurfacesES1CannotHold)
{
    EXPECT_FALSE(Device().CreateRenderColorSurface(Device().CreateTextureID(), 8, 8, kRTFormatARGBHalf, 0).IsValid());
    EXPECT_FALSE(Device().CreateRenderColorSurface(Device().CreateTextureID(), 8, 8, kRTFormatARGB32, kRenderSurfaceCubeMapGLES).IsValid());
    GLCallRecorder recorder;
    // A depth surface with a texture name is turned down before any GL call. CreateTextureID runs
    // while the recorder is open, so it must not reach GL either.
    EXPECT_FALSE(Device().CreateRenderDepthSurface(Device().CreateTextureID(), 8, 8, kDepthFormat16, 0).IsValid());
    EXPECT_TRUE(recorder.Calls().empty());
    // With the capability off, even a request that is otherwise valid gets an invalid handle.
    gGraphicsCaps.hasRenderToTexture = false;
    EXPECT_FALSE(Device().CreateRenderDepthSurface(TextureID(), 8, 8, kDepthFormat16, 0).IsValid());
}

TEST_F(RenderTextureGLESTest, DepthRenderbuffersOfSixteenOrTwentyFourBits)
{
    // A 24-bit request falls back to 16-bit storage when the capability is missing, and the create
    // still goes ahead.
    for (bool depth24 : {true, false})
    {
        gGraphicsCaps.gles.hasDepth24 = depth24;
        GLCallRecorder recorder;
        RenderSurfaceHandle depth = Device().CreateRenderDepthSurface(TextureID(), 8, 8, kDepthFormat24, 0);
        EXPECT_EQ((std::vector<std::string>{GLCall("glRenderbufferStorageOES", {GL_RENDERBUFFER_OES,
                                                                               depth24 ? GL_DEPTH_COMPONENT24_OES : GL_DEPTH_COMPONENT16_OES, 8, 8})}),
                  recorder.CallsTo("glRenderbufferStorageOES"));
        Device().DestroyRenderSurface(depth);
    }
    GLCallRecorder recorder;
    // Asking for no depth yields a valid handle without a renderbuffer, which keeps "no depth"
    // distinct from a failed create.
    RenderSurfaceHandle none = Device().CreateRenderDepthSurface(TextureID(), 8, 8, kDepthFormatNone, 0);
    EXPECT_TRUE(none.IsValid());
    EXPECT_EQ(0u, recorder.Count("glGenRenderbuffersOES"));
    Device().DestroyRenderSurface(none);
}

TEST_F(RenderTextureGLESTest, LeavingAMipMappedTargetGeneratesItsMipMaps)
{
    Target a = Make(16, kRenderSurfaceMipMapsGLES);
    Target b = Make(16);
    Bind(a);
    GLCallRecorder recorder;
    Bind(b);
    // Mip maps are built when the target is left, not when it is bound, because only then is its
    // drawing finished.
    EXPECT_EQ((std::vector<std::string>{GLCall("glGenerateMipmapOES", {GL_TEXTURE_2D})}), recorder.CallsTo("glGenerateMipmapOES"));
    // glGenerateMipmapOES works on the bound texture, so the first texture bound must be the one
    // belonging to a.
    EXPECT_EQ(GLCall("glBindTexture", {GL_TEXTURE_2D, a.color.object->textureID}), recorder.CallsTo("glBindTexture").at(0));
    recorder.Clear();
    // Target b was made without the mip map flag, so leaving it generates nothing.
    BindScreen();
    EXPECT_EQ(0u, recorder.Count("glGenerateMipmapOES"));
    Destroy(a);
    Destroy(b);
}

TEST_F(RenderTextureGLESTest, AGreenSurfaceDrawnOnTheScreen)
{
    Target a = Make(64);
    Bind(a);
    // The target is 64x64 and the screen 32x32, so the viewport has to be widened for the target
    // and put back by ResetView.
    Device().SetViewport(0, 0, 64, 64);
    const float green[4] = {0, 1, 0, 1};
    Device().Clear(kGfxClearAll, green, 1.0f, 0);
    BindScreen();
    // With the screen black, green at the centre can only come from the textured quad.
    const float black[4] = {0, 0, 0, 1};
    Device().Clear(kGfxClearAll, black, 1.0f, 0);
    ResetView();
    const TextureID texture(a.color.object->textureID);
    Device().SetTexture(0, texture, kTexDim2D);
    gGL.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    DrawImmediateQuad();
    ExpectPixelNear(ReadPixelRGBA(16, 16), 0, 255, 0, 255, 0);
    Destroy(a);
}

TEST_F(RenderTextureGLESTest, GrabCopiesTheScreenIntoTheTexture)
{
    Target a = Make(32);
    ResetView();
    const float red[4] = {1, 0, 0, 1};
    Device().Clear(kGfxClearAll, red, 1.0f, 0);
    GLCallRecorder recorder;
    EXPECT_TRUE(Device().GrabIntoRenderTexture(a.color, a.depth, 0, 0, 32, 32));
    // After the target and level 0 come the offset in the texture (0, 0), the corner on the screen
    // (0, 0) and the size 32x32.
    EXPECT_EQ((std::vector<std::string>{GLCall("glCopyTexSubImage2D", {GL_TEXTURE_2D, 0, 0, 0, 0, 0, 32, 32})}),
              recorder.CallsTo("glCopyTexSubImage2D"));
    // Wipes the red from the screen, so the red read later must have come through the copy.
    const float black[4] = {0, 0, 0, 1};
    Device().Clear(kGfxClearAll, black, 1.0f, 0);
    Device().SetTexture(0, TextureID(a.color.object->textureID), kTexDim2D);
    gGL.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    DrawImmediateQuad();
    ExpectPixelNear(ReadPixelRGBA(8, 8), 255, 0, 0, 255, 0);
    // A grab without a colour surface still reports success.
    EXPECT_TRUE(Device().GrabIntoRenderTexture(RenderSurfaceHandle(), a.depth, 0, 0, 32, 32));
    Destroy(a);
}
