/*
 * Checks the surface through which the shell shows its frames: how it is made, presented, remade,
 * measured and destroyed. Each test runs once with OpenGL ES 2 and once with OpenGL ES 1, passed
 * in as the test parameter. Settings and entry points that shape the surface are changed before
 * CreateWindow, which makes the context first and then the window and surface with it. Results are
 * read from the main surface's fields or from the layer, which holds what was really presented.
 */
#include "Classes/EAGLSurface.h"

#include "Tests/Classes/ShellTestSupport.h"

#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace
{
using shelltest::ShellTest;

class EAGLSurfaceTests : public ShellTest, public ::testing::WithParamInterface<EAGLRenderingAPI>
{
protected:
    // The window and surface as start-up makes them, with a context of the test's API.
    void CreateWindow()
    {
        // The context has to be in the shell state before the window is made; the API reported
        // back must be the one chosen here.
        GetShellState().context = EAGLContext::initWithAPI(GetParam());
        ASSERT_TRUE(GetShellState().context);
        int width = 0, height = 0, api = 0;
        UIWindow* window = nullptr;
        ASSERT_TRUE(CreateWindowAndContext(&window, &width, &height, &api));
        EXPECT_NE(nullptr, window);
        EXPECT_EQ(int(GetParam()), api);
        surfaceWidth = width;
        surfaceHeight = height;
    }

    std::vector<unsigned char> Presented(int* width, int* height)
    {
        // Reads the layer's last presented picture, not the framebuffer, so a clear without a
        // present would not show up here.
        std::vector<unsigned char> pixels;
        EXPECT_TRUE(EAGLReadPresentedPixels(*shelltest::ShellLayer(), &pixels, width, height));
        return pixels;
    }

    // In pixels, and zero until CreateWindow has run.
    int surfaceWidth = 0;
    int surfaceHeight = 0;
};

TEST_P(EAGLSurfaceTests, ClearPresentAndReadBack)
{
    // With two pixels to a point, the 320 by 480 point screen becomes a surface of 640 by 960.
    GetUIKitSettings().mainScreenScale = 2;
    CreateWindow();
    EXPECT_EQ(640, surfaceWidth);
    EXPECT_EQ(960, surfaceHeight);
    EXPECT_FLOAT_EQ(2.0f, GetScreenScale());
    const EAGLSurface& surface = GetMainSurface();
    EXPECT_NE(0u, surface.framebuffer);
    EXPECT_NE(0u, surface.colorRenderbuffer);
    EXPECT_NE(0u, surface.depthRenderbuffer);
    EXPECT_EQ(0, surface.samples);
    EXPECT_EQ(surface.framebuffer, ScreenFramebufferName);
    EXPECT_TRUE(GetShellState().surfaceCreated);
    EXPECT_TRUE(shelltest::ShellLayer()->isOpaque());
    EXPECT_EQ(std::string(kEAGLColorFormatRGBA8), shelltest::ShellLayer()->drawableProperties().colorFormat);

    shelltest::ClearScreen(1, 0, 0);
    // Clears a 4 by 4 corner at GL's origin to blue over the red screen. As that origin is at the
    // bottom left, the two colours show which way up the picture is read back.
    gGL.glEnable(GL_SCISSOR_TEST);
    gGL.glScissor(0, 0, 4, 4);
    gGL.glClearColor(0, 0, 1, 1);
    gGL.glClear(GL_COLOR_BUFFER_BIT);
    gGL.glDisable(GL_SCISSOR_TEST);
    PresentToScreen();
    EXPECT_EQ(1, EAGLPresentedFrameCount(*shelltest::ShellLayer()));
    int width = 0, height = 0;
    const std::vector<unsigned char> pixels = Presented(&width, &height);
    ASSERT_EQ(640, width);
    ASSERT_EQ(960, height);
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 255, 255}), std::vector<unsigned char>(pixels.begin(), pixels.begin() + 4));
    // Row 959, column 639 is the last pixel: (959 * 640 + 639) * 4 = 2457596, four bytes before
    // the end.
    const size_t topRight = (size_t(959) * 640 + 639) * 4;
    EXPECT_EQ((std::vector<unsigned char>{255, 0, 0, 255}),
              std::vector<unsigned char>(pixels.begin() + long(topRight), pixels.begin() + long(topRight) + 4));
    EXPECT_EQ(GLenum(GL_NO_ERROR), gGL.glGetError());
}

TEST_P(EAGLSurfaceTests, SuppressedOrPausedPresentsShowNothing)
{
    CreateWindow();
    shelltest::ClearScreen(0, 1, 0);
    // Each flag is raised alone, so each has to block the present without the other's help.
    GetShellState().presentSuppressed = true;
    PresentMainSurface();
    GetShellState().presentSuppressed = false;
    GetShellState().paused = true;
    PresentMainSurface();
    GetShellState().paused = false;
    EXPECT_EQ(0, EAGLPresentedFrameCount(*shelltest::ShellLayer()));
    // The same call with both flags down goes through, which shows that the zero above was due to
    // the flags.
    PresentMainSurface();
    EXPECT_EQ(1, EAGLPresentedFrameCount(*shelltest::ShellLayer()));
}

TEST_P(EAGLSurfaceTests, PresentingFromAnotherContextRestoresIt)
{
    CreateWindow();
    std::unique_ptr<EAGLContext> other = EAGLContext::initWithAPI(GetParam());
    ASSERT_TRUE(other);
    ASSERT_TRUE(EAGLContext::setCurrentContext(other.get()));
    // The call is made while another context is current, and the caller must find that context
    // current again afterwards.
    PresentMainSurface();
    EXPECT_EQ(other.get(), EAGLContext::currentContext());
    EXPECT_EQ(1, EAGLPresentedFrameCount(*shelltest::ShellLayer()));
    // The other context is destroyed when the test returns, so the shell's own is made current
    // before that.
    EAGLContext::setCurrentContext(GetShellState().context.get());
}

TEST_P(EAGLSurfaceTests, ColourDepthChangeRemakesTheSurfaceAtTheNextPresent)
{
    static bool use32Bit = true;
    // The static is initialised only once, and the run with the first API leaves it false; the
    // second run needs it true again.
    use32Bit = true;
    GetPlayerEntryPoints().uses32BitDisplayBuffer = [] { return use32Bit; };
    CreateWindow();
    const unsigned before = GetMainSurface().colorRenderbuffer;
    use32Bit = false;
    shelltest::ClearScreen(0, 0, 1);
    // The surface is remade within this present, which is the first one after the setting changed.
    PresentMainSurface();
    EXPECT_FALSE(GetMainSurface().use32BitColor);
    EXPECT_EQ(kGLColorFormatRGB565, GetMainSurface().colorFormat);
    EXPECT_EQ(std::string(kEAGLColorFormatRGB565), shelltest::ShellLayer()->drawableProperties().colorFormat);
    EXPECT_NE(0u, GetMainSurface().colorRenderbuffer);
    EXPECT_EQ(GetMainSurface().framebuffer, ScreenFramebufferName);
    (void)before;
    // Draws and presents once more so that the picture read back comes from the remade surface.
    // Pure blue survives the 16-bit format, as a full 5-bit channel reads back as 255.
    shelltest::ClearScreen(0, 0, 1);
    PresentMainSurface();
    int width = 0, height = 0;
    const std::vector<unsigned char> pixels = Presented(&width, &height);
    ASSERT_EQ(320, width);
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 255, 255}), std::vector<unsigned char>(pixels.begin(), pixels.begin() + 4));
}

TEST_P(EAGLSurfaceTests, TargetResolutionOneKeepsPoints)
{
    GetUIKitSettings().mainScreenScale = 2;
    // Overrides the screen scale of 2: the surface gets one pixel per point, 320 by 480 and not
    // 640 by 960.
    GetPlayerEntryPoints().getTargetResolution = [] { return 1; };
    CreateWindow();
    EXPECT_EQ(320, surfaceWidth);
    EXPECT_EQ(480, surfaceHeight);
}

TEST_P(EAGLSurfaceTests, WithoutTheMultisampleExtensionThereAreNoSamples)
{
    GetPlayerEntryPoints().getDesiredMSAASamples = [](int) { return 4; };
    CreateWindow();
    // Extensions are queried from the current context, so this has to follow CreateWindow.
    ProbeGLExtensions();
    // Mesa offers discarding but not the APPLE multisample extension.
    EXPECT_EQ(QueryGLExtension("GL_APPLE_framebuffer_multisample"), IsMultisampleSupported());
    shelltest::ClearScreen(0, 1, 0);
    PresentMainSurface();
    if (!IsMultisampleSupported())
    {
        EXPECT_EQ(0, GetMainSurface().samples);
        EXPECT_EQ(0u, GetMainSurface().msaaFramebuffer);
        // An arbitrary name: without multisampling no render target may ask for a resolve.
        EXPECT_FALSE(NeedsMSAAResolve(12345));
        EXPECT_FALSE(ResolveMSAAForRenderTarget(12345, 0, 0, 0, 0));
    }
    EXPECT_EQ(GLenum(GL_NO_ERROR), gGL.glGetError());
}

TEST_P(EAGLSurfaceTests, TheScreenSizeIsTheScreenManagersResolution)
{
    CreateWindow();
    // Differs from the window's 320 by 480, so the size returned can only have come from the
    // screen manager.
    GetScreenManager().SetScreenSizeDirect(200, 300);
    const Resolution resolution = GetScreenManager().GetCurrentResolution();
    int width = 0, height = 0;
    ASSERT_TRUE(GetScreenSurfaceSize(&width, &height));
    EXPECT_EQ(resolution.width, width);
    EXPECT_EQ(resolution.height, height);
    // Returns the manager that was in place, which has to be put back below. With none the size
    // query must fail.
    ScreenManager* manager = ReplaceScreenManager(nullptr);
    EXPECT_FALSE(GetScreenSurfaceSize(&width, &height));
    ReplaceScreenManager(manager);
}

TEST_P(EAGLSurfaceTests, DestroyingDeletesEveryName)
{
    CreateWindow();
    DestroySurface(&GetMainSurface());
    const EAGLSurface& surface = GetMainSurface();
    EXPECT_EQ(0u, surface.framebuffer);
    EXPECT_EQ(0u, surface.colorRenderbuffer);
    EXPECT_EQ(0u, surface.depthRenderbuffer);
    // The same surface object can be filled again after it was destroyed, and the reference taken
    // above sees the new names.
    CreateSurface(GetShellGLView(), &GetMainSurface());
    EXPECT_NE(0u, surface.framebuffer);
}

TEST_P(EAGLSurfaceTests, GLErrorsAreReportedWithTheirPlace)
{
    CreateWindow();
    // Not a valid capability, so GL records GL_INVALID_ENUM, which is 0x0500.
    gGL.glEnable(0xFFFF);
    testing::internal::CaptureStdout();
    CheckGLError("Here.cpp", 12);
    // Reading a GL error also clears it, so the second call finds none and prints nothing; only
    // the line for 12 is expected.
    CheckGLError("Here.cpp", 13);
    EXPECT_EQ("OpenGLES error 0x0500 in Here.cpp:12\n", testing::internal::GetCapturedStdout());
}

INSTANTIATE_TEST_SUITE_P(BothAPIs, EAGLSurfaceTests,
                         ::testing::Values(kEAGLRenderingAPIOpenGLES2, kEAGLRenderingAPIOpenGLES1));
}
