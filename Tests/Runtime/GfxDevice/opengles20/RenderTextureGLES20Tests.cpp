/*
 * Exercises render surfaces on a live GLES 2 device: creation, binding, clearing, grabbing the
 * screen and destruction. Tests make a colour and depth pair, bind it as the target, then compare
 * GL state, recorded GL calls or pixels with what is expected. They return to the screen before
 * destroying a pair, since destroying the bound surface prints a warning and switches the target.
 * The last tests swap the screen hooks to pose as a multisampled screen, where a grab must resolve
 * before it can copy.
 */
#include "Runtime/GfxDevice/opengles20/Private/RenderTextureGLES20.h"

#include <vector>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GLESCore/ScreenSurface.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Runtime/GfxDevice/GLCallRecorder.h"
#include "Tests/Runtime/GfxDevice/opengles20/GLES20DeviceTest.h"

namespace
{
class RenderTextureGLES20Test : public GLES20DeviceTest
{
protected:
    // The error check has to come before the base class tears the device down, as glGetError needs
    // a current context. The guard covers a test that ended up without a device.
    void TearDown() override
    {
        if (m_Device)
        {
            EXPECT_EQ(GLenum(GL_NO_ERROR), gGL.glGetError());
        }
        GLES20DeviceTest::TearDown();
    }

    // Holds handles without owning the surfaces, so each pair needs a call to Destroy.
    struct Target
    {
        RenderSurfaceHandle color;
        RenderSurfaceHandle depth;
    };

    // The flags go to the colour surface only. The depth surface gets an empty texture ID and is
    // backed by a renderbuffer, as the multisample grab test confirms.
    Target Make(int width, int height, int format = kRTFormatARGB32, uint32_t flags = 0)
    {
        Target t;
        t.color = Device().CreateRenderColorSurface(Device().CreateTextureID(), width, height, format, flags);
        t.depth = Device().CreateRenderDepthSurface(TextureID(), width, height, kDepthFormat24, 0);
        return t;
    }

    void Bind(Target& t) { Device().SetRenderTarget(1, &t.color, t.depth, 0); }
    void BindScreen()
    {
        // An empty colour handle stands for the screen, though the target count passed is still 1.
        RenderSurfaceHandle none;
        Device().SetRenderTarget(1, &none, RenderSurfaceHandle(), 0);
    }
    void Destroy(Target& t)
    {
        // Destroying also empties the handle passed in, so the Target holds no stale surface
        // afterwards.
        Device().DestroyRenderSurface(t.color);
        Device().DestroyRenderSurface(t.depth);
    }

    GLint BoundFramebuffer()
    {
        // Starts at -1 so that a failed query can't be mistaken for framebuffer 0, the screen.
        GLint fb = -1;
        gGL.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fb);
        return fb;
    }
};
}

TEST_F(RenderTextureGLES20Test, SurfacesOfOneSizeShareAFramebuffer)
{
    Target a = Make(256, 256), b = Make(256, 256), c = Make(512, 256);
    ASSERT_TRUE(a.color.IsValid());
    ASSERT_TRUE(a.depth.IsValid());
    Bind(a);
    const GLint fbA = BoundFramebuffer();
    EXPECT_EQ(GLenum(GL_FRAMEBUFFER_COMPLETE), gGL.glCheckFramebufferStatus(GL_FRAMEBUFFER));
    Bind(b);
    // Same size, same framebuffer object: binding b only changes the attachments. The 512 by 256
    // pair needs another one.
    EXPECT_EQ(fbA, BoundFramebuffer());
    Bind(c);
    EXPECT_NE(fbA, BoundFramebuffer());
    EXPECT_NE(0, BoundFramebuffer());
    EXPECT_EQ(unsigned(fbA), GetFramebufferForSize(256, 256));
    EXPECT_EQ(c.color, Device().GetActiveRenderColorSurface(0));
    EXPECT_EQ(c.depth, Device().GetActiveRenderDepthSurface());
    BindScreen();
    EXPECT_EQ(0, BoundFramebuffer());
    EXPECT_FALSE(Device().GetActiveRenderColorSurface(0).IsValid());
    Destroy(a);
    Destroy(b);
    Destroy(c);
}

TEST_F(RenderTextureGLES20Test, TheSameTargetTwiceSwitchesOnce)
{
    Target a = Make(32, 32);
    // The counter is compared with its value before the first bind, because fixture setup may
    // already have changed targets.
    const int before = Device().GetFrameStats().m_RenderTargetChanges;
    Bind(a);
    Bind(a);
    EXPECT_EQ(before + 1, Device().GetFrameStats().m_RenderTargetChanges);
    // A clear into the render texture reads back from it.
    const float color[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    Device().Clear(kGfxClearAll, color, 1.0f, 0);
    // The bytes are the clear colour times 255, rounded: 63.75 to 64, 127.5 to 128 and 191.25 to
    // 191. Pixel (31, 31) is the far corner, so the clear must cover the whole surface.
    ExpectPixelNear(ReadPixel(31, 31), 64, 128, 191, 255);
    BindScreen();
    Destroy(a);
}

TEST_F(RenderTextureGLES20Test, ADepthFormatColourSurfaceIsARenderbuffer)
{
    GLCallRecorder recorder;
    RenderSurfaceHandle color = Device().CreateRenderColorSurface(Device().CreateTextureID(), 64, 32, kRTFormatDepth, 0);
    ASSERT_TRUE(color.IsValid());
    EXPECT_EQ(0u, recorder.Count("glTexImage2D"));
    // A depth format asked for as colour still gets colour storage, a small RGBA4 renderbuffer,
    // and no texture image is allocated.
    EXPECT_EQ((std::vector<std::string>{GLCall("glRenderbufferStorage", {GL_RENDERBUFFER, GL_RGBA4, 64, 32})}),
              recorder.CallsTo("glRenderbufferStorage"));
    EXPECT_NE(0u, color.object->renderBuffer);

    // Rendering into it writes no colour: masks are 0 and a clear drops its colour bit.
    RenderSurfaceHandle depth = Device().CreateRenderDepthSurface(TextureID(), 64, 32, kDepthFormat16, 0);
    Device().SetRenderTarget(1, &color, depth, 0);
    EXPECT_FALSE(IsColorTargetWritable());
    // The description keeps its default write mask, so the 0 read back below comes from the bound
    // target and not from the blend state.
    BlendStateDesc desc;
    Device().SetBlendState(Device().CreateBlendState(desc), 0.0f);
    EXPECT_EQ(0, Device().GetState().colorWriteMask);
    // Drops the setup calls, so that the glClear compared below can only come from the clear under
    // test.
    recorder.Clear();
    const float white[4] = {1, 1, 1, 1};
    Device().Clear(kGfxClearColor | kGfxClearDepth, white, 1.0f, 0);
    EXPECT_EQ((std::vector<std::string>{GLCall("glClear", {GL_DEPTH_BUFFER_BIT})}), recorder.CallsTo("glClear"));
    BindScreen();
    Device().DestroyRenderSurface(color);
    Device().DestroyRenderSurface(depth);
}

TEST_F(RenderTextureGLES20Test, UnsupportedFormatsGiveNoSurface)
{
    EXPECT_FALSE(Device().CreateRenderColorSurface(Device().CreateTextureID(), 16, 16, kRTFormatARGBHalf, 0).IsValid());
    // A format number of 40 is refused in the same way as half float: the caller gets an invalid
    // handle and must test for it.
    EXPECT_FALSE(Device().CreateRenderColorSurface(Device().CreateTextureID(), 16, 16, 40, 0).IsValid());
    RenderSurfaceHandle none;
    // Destroying an empty handle must be accepted, so callers can clean up after a failed creation
    // without a check.
    Device().DestroyRenderSurface(none);
}

TEST_F(RenderTextureGLES20Test, DestroyingTheCurrentSurfaceSwitchesToTheScreen)
{
    Target a = Make(16, 16);
    Bind(a);
    const std::string printed = Printed([&] { Device().DestroyRenderSurface(a.color); });
    const std::string warning = "RenderTexture warning: Destroying active render texture. Switching to main context.";
    ASSERT_NE(std::string::npos, printed.find(warning));
    // Searching again from one past the first hit shows that the warning is printed exactly once.
    EXPECT_EQ(std::string::npos, printed.find(warning, printed.find(warning) + 1));
    EXPECT_NE(std::string::npos, printed.find("Runtime/GfxDevice/GLESCore/RenderSurfacesGLES.cpp"));
    EXPECT_FALSE(a.color.IsValid());
    EXPECT_FALSE(Device().GetActiveRenderColorSurface(0).IsValid());
    EXPECT_EQ(0, BoundFramebuffer());
    // Only the colour surface went away above; the depth surface is separate and still has to be
    // destroyed.
    Device().DestroyRenderSurface(a.depth);
}

TEST_F(RenderTextureGLES20Test, LeavingAMipMappedTargetRegeneratesItsMipMaps)
{
    Target a;
    // Flag value 2 asks for a mip chain, which the device answers with the warning checked below.
    const std::string printed = Printed([&] { a = Make(32, 32, kRTFormatARGB32, 2); });
    EXPECT_NE(std::string::npos, printed.find("WARNING: Render target created with mip-map chain - potential performance penalty!\n"));
    GLCallRecorder recorder;
    Bind(a);
    EXPECT_EQ(0u, recorder.Count("glGenerateMipmap"));
    BindScreen();
    // The mip levels are rebuilt on leaving the target, when its top level is finished. Doing it
    // at bind time would build them from the old contents.
    EXPECT_EQ(1u, recorder.Count("glGenerateMipmap"));
    Destroy(a);
}

TEST_F(RenderTextureGLES20Test, BackBufferFormatFromTheChannelSizes)
{
    EXPECT_EQ(kRTFormatARGB32, GetBackBufferFormat());
    EXPECT_EQ(kRTFormatARGB32, Device().GetDefaultRTFormat());
    Target t = Make(8, 8, kRTFormatRGB565);
    ASSERT_TRUE(t.color.IsValid());
    // Creating a 565 surface doesn't alter the default format; only binding it does, because both
    // queries follow the current target.
    EXPECT_EQ(kRTFormatARGB32, Device().GetDefaultRTFormat());
    Bind(t);
    EXPECT_EQ(kRTFormatRGB565, GetBackBufferFormat());
    EXPECT_EQ(kRTFormatRGB565, Device().GetDefaultRTFormat());
    BindScreen();
    Destroy(t);
}

TEST_F(RenderTextureGLES20Test, GrabCopiesTheScreenIntoTheTexture)
{
    const float color[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    // Fills the screen with a known colour before the grab, so the pixel read later from the
    // texture can only match if the copy took place.
    Device().Clear(kGfxClearColor, color, 1.0f, 0);
    Target t = Make(16, 16);
    GLCallRecorder recorder;
    EXPECT_TRUE(Device().GrabIntoRenderTexture(t.color, t.depth, 0, 0, 16, 16));
    // After the target and level 0 come the offset in the texture, the corner on the screen and
    // then the size.
    EXPECT_EQ((std::vector<std::string>{GLCall("glCopyTexSubImage2D", {GL_TEXTURE_2D, 0, 0, 0, 0, 0, 16, 16})}),
              recorder.CallsTo("glCopyTexSubImage2D"));
    Bind(t);
    ExpectPixelNear(ReadPixel(8, 8), 64, 128, 191, 255);
    BindScreen();
    Destroy(t);
}

namespace
{
// A multisampled screen as the shell would report it: every resolve is recorded.
struct FakeMultisampledScreen
{
    // The hooks must be saved before any is replaced, or the destructor would put the fakes back.
    FakeMultisampledScreen(int width, int height)
    {
        s_Resolves.clear();
        m_Saved = GetScreenSurfaceHooks();
        GetScreenSurfaceHooks().needsMSAAResolve = [](unsigned) { return true; };
        GetScreenSurfaceHooks().resolveMSAAForRenderTarget = [](unsigned fb, unsigned colorTexture, unsigned colorBuffer,
                                                                unsigned depthTexture, unsigned depthBuffer) {
            // Keeps the argument order of the hook: framebuffer, colour texture, colour buffer,
            // depth texture, depth buffer. The tests index into this row.
            s_Resolves.push_back({fb, colorTexture, colorBuffer, depthTexture, depthBuffer});
            return true;
        };
        s_Width = width;
        s_Height = height;
        GetScreenSurfaceHooks().getScreenSize = [](int* w, int* h) {
            *w = s_Width;
            *h = s_Height;
            return true;
        };
    }
    ~FakeMultisampledScreen()
    {
        // Puts the whole hook table back, so the next test sees the real screen again.
        GetScreenSurfaceHooks() = m_Saved;
    }
    ScreenSurfaceHooks m_Saved;
    // These are static because the hook lambdas capture nothing and so can't reach the object.
    static int s_Width;
    static int s_Height;
    static std::vector<std::vector<unsigned>> s_Resolves;
};
int FakeMultisampledScreen::s_Width = 0;
int FakeMultisampledScreen::s_Height = 0;
std::vector<std::vector<unsigned>> FakeMultisampledScreen::s_Resolves;
}

TEST_F(RenderTextureGLES20Test, GrabsOfAMultisampledScreenResolveFirst)
{
    FakeMultisampledScreen screen(64, 64);
    Target t = Make(32, 32);
    const unsigned fb = GetFramebufferForSize(32, 32);
    GLCallRecorder recorder;
    // The whole screen resolves straight into the surface's framebuffer.
    Device().GrabIntoRenderTexture(t.color, t.depth, 0, 0, 64, 64);
    ASSERT_EQ(1u, screen.s_Resolves.size());
    // Colour resolves into a texture and depth into a renderbuffer, so the other two names are 0.
    EXPECT_EQ((std::vector<unsigned>{fb, t.color.object->textureID, 0, 0, t.depth.object->renderBuffer}), screen.s_Resolves[0]);
    EXPECT_EQ(0u, recorder.Count("glCopyTexSubImage2D"));

    // A part of it resolves into temporary surfaces named by the device's counter, then is copied.
    const unsigned nextName = Device().CreateTextureID().m_ID + 1;
    Device().GrabIntoRenderTexture(t.color, t.depth, 8, 8, 16, 16);
    ASSERT_EQ(2u, screen.s_Resolves.size());
    EXPECT_EQ(fb, screen.s_Resolves[1][0]);
    EXPECT_EQ(nextName, screen.s_Resolves[1][1]);
    EXPECT_EQ((std::vector<std::string>{GLCall("glCopyTexSubImage2D", {GL_TEXTURE_2D, 0, 0, 0, 8, 8, 16, 16})}),
              recorder.CallsTo("glCopyTexSubImage2D"));
    EXPECT_EQ(2u, recorder.Count("glDeleteTextures"));
    // The screen was the target before the grabs and must be so again, in spite of the temporary
    // surfaces.
    EXPECT_FALSE(Device().GetActiveRenderColorSurface(0).IsValid());
    BindScreen();
    Destroy(t);
}

TEST_F(RenderTextureGLES20Test, PartialColourMasksOnTheMultisampledScreenOfOneDeviceGeneration)
{
    FakeMultisampledScreen screen(64, 64);
    gGraphicsCaps.gles20.needsMultisampleColorMaskWorkaround = true;
    BlendStateDesc blended;
    blended.srcBlend = kBlendSrcAlpha;
    blended.dstBlend = kBlendOneMinusSrcAlpha;
    // 14 is binary 1110, a partial mask with one channel switched off.
    blended.renderTargetWriteMask = 14;
    BlendStateDesc opaque;
    opaque.renderTargetWriteMask = 14;
    Device().SetBlendState(Device().CreateBlendState(blended), 0.0f);
    // With blending on, the workaround widens the partial mask to 15. The opaque state below keeps
    // its 14, so the widening depends on blending as well as on the mask and the screen.
    EXPECT_EQ(15, Device().GetState().colorWriteMask);
    Device().SetBlendState(Device().CreateBlendState(opaque), 0.0f);
    EXPECT_EQ(14, Device().GetState().colorWriteMask);
}
