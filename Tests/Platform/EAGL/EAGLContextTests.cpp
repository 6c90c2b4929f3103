/*
 * Tests the EAGL layer over Mesa: contexts of both ES versions, renderbuffer storage taken from a
 * view's layer, and presenting that storage. The usual path is to make a context current, build a
 * Surface on a view's layer, draw, present, and read the presented pixels back through the test
 * control calls. GL calls act on whichever context is current, so that step has to come before any
 * Surface or drawing. The parameterised tests run once per API, with entry points looked up by
 * name, while the exit and window tests stand apart because they need a process of their own or a
 * display.
 */
#include "Platform/EAGL/CAEAGLLayer.h"
#include "Platform/EAGL/EAGLContext.h"
#include "Platform/EAGL/EAGLTestControl.h"
#include "Platform/UIKit/UIKitSettings.h"
#include "Platform/UIKit/UIKitTestControl.h"
#include "Platform/UIKit/UIView.h"
#include "Platform/UIKit/UIWindow.h"
#include "Tests/Platform/EAGL/PrecisionMismatchLink.h"

// Has to come before the GL headers, which declare the extension prototypes only when it is
// defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GLES/gl.h>
#include <GLES/glext.h>
#include <GLES2/gl2.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// The framebuffer calls of each API: core in ES 2.0, the OES extension in ES 1.1.
struct FramebufferCalls
{
    // One set of enums serves both tables: the OES tokens have the same values as the ES 2.0 ones,
    // for instance GL_RENDERBUFFER and GL_RENDERBUFFER_OES.
    void (*genRenderbuffers)(GLsizei, GLuint*);
    void (*bindRenderbuffer)(GLenum, GLuint);
    void (*deleteRenderbuffers)(GLsizei, const GLuint*);
    void (*genFramebuffers)(GLsizei, GLuint*);
    void (*bindFramebuffer)(GLenum, GLuint);
    void (*deleteFramebuffers)(GLsizei, const GLuint*);
    void (*framebufferRenderbuffer)(GLenum, GLenum, GLenum, GLuint);
    GLenum (*checkFramebufferStatus)(GLenum);
    void (*getRenderbufferParameteriv)(GLenum, GLenum, GLint*);
};

// ASSERT_NE needs a void function and returns from this one only. A missing name is recorded as a
// failure, but LoadCalls carries on with that slot null.
template <typename F>
void Load(F& slot, const char* name)
{
    slot = reinterpret_cast<F>(EAGLGetProcAddress(name));
    ASSERT_NE(nullptr, slot) << name;
}

FramebufferCalls LoadCalls(EAGLRenderingAPI api)
{
    // The same base name serves both APIs: glGenRenderbuffers for ES 2.0, glGenRenderbuffersOES
    // for ES 1.1.
    const std::string s = api == kEAGLRenderingAPIOpenGLES1 ? "OES" : "";
    FramebufferCalls c{};
    Load(c.genRenderbuffers, ("glGenRenderbuffers" + s).c_str());
    Load(c.bindRenderbuffer, ("glBindRenderbuffer" + s).c_str());
    Load(c.deleteRenderbuffers, ("glDeleteRenderbuffers" + s).c_str());
    Load(c.genFramebuffers, ("glGenFramebuffers" + s).c_str());
    Load(c.bindFramebuffer, ("glBindFramebuffer" + s).c_str());
    Load(c.deleteFramebuffers, ("glDeleteFramebuffers" + s).c_str());
    Load(c.framebufferRenderbuffer, ("glFramebufferRenderbuffer" + s).c_str());
    Load(c.checkFramebufferStatus, ("glCheckFramebufferStatus" + s).c_str());
    Load(c.getRenderbufferParameteriv, ("glGetRenderbufferParameteriv" + s).c_str());
    return c;
}

// The view is given a CAEAGLLayer as its backing layer in place of a plain one. Width and height
// are in points; the content scale factor turns them into pixels.
std::shared_ptr<UIView> MakeGLView(CGFloat width, CGFloat height)
{
    return std::make_shared<UIView>(CGRectMake(0, 0, width, height), std::unique_ptr<CALayer>(new CAEAGLLayer));
}

// The cast is unchecked, so this is only for views that MakeGLView made.
CAEAGLLayer* LayerOf(const std::shared_ptr<UIView>& view)
{
    return static_cast<CAEAGLLayer*>(view->layer());
}

// The screen surface as the shell makes it: a renderbuffer with layer storage in a framebuffer.
struct Surface
{
    FramebufferCalls gl;
    GLuint renderbuffer = 0;
    GLuint framebuffer = 0;

    // The context must already be current, because the gen and bind calls go to the current one.
    // Both objects are left bound, so a test can clear and present right after construction. There
    // is no destructor: the GL names last until the context goes, or until a test deletes them.
    Surface(EAGLContext& context, CAEAGLLayer* layer) : gl(LoadCalls(context.API()))
    {
        gl.genRenderbuffers(1, &renderbuffer);
        gl.bindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        // Storage goes to the bound renderbuffer, so the bind above has to come first.
        storage = context.renderbufferStorage(GL_RENDERBUFFER, layer);
        gl.genFramebuffers(1, &framebuffer);
        gl.bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
    }
    // Whether the layer gave storage. Tests check it before they draw, since the constructor
    // itself can't fail.
    bool storage = false;
};

class EAGLContextTests : public ::testing::TestWithParam<EAGLRenderingAPI>
{
protected:
    void SetUp() override { ResetUIKitForTests(); }
    // The test's own contexts and views are locals, already destroyed when this runs.
    void TearDown() override
    {
        EAGLContext::setCurrentContext(nullptr);
        ResetUIKitForTests();
    }
};

namespace
{
// Made before any layer exists, so destroyed after the process's later static objects.
std::unique_ptr<EAGLContext> gContextUntilExit;
// Declared after the context, so it is destroyed first at exit, while the context that holds its
// layer's storage is still there.
std::shared_ptr<UIView> gViewUntilExit;

// Runs in the death test's child process. std::exit runs the static destructors, which is the part
// under test: a crash there ends the child with a signal instead of code 0. Codes 3 and 4 tell a
// failed context from failed storage, and _Exit skips the destructors because there is nothing to
// test by then.
[[noreturn]] void ExitWithAContextAndALayerAlive()
{
    gContextUntilExit = EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES2);
    if (!gContextUntilExit || !EAGLContext::setCurrentContext(gContextUntilExit.get()))
        std::_Exit(3);
    gViewUntilExit = MakeGLView(8, 8);
    Surface surface(*gContextUntilExit, LayerOf(gViewUntilExit));
    std::exit(surface.storage ? 0 : 4);
}
}

TEST(EAGLContextExitTests, ContextsAndLayersInStaticObjectsCanOutliveTheOthers)
{
    // The threadsafe style starts the test binary afresh for the child instead of only forking, so
    // the child doesn't begin with a copy of state left by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWithAContextAndALayerAlive(), testing::ExitedWithCode(0), "");
}

TEST(EAGLContextVersionTests, MesaAnswersEachAPIWithItsOwnVersion)
{
    std::unique_ptr<EAGLContext> es2 = EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES2);
    ASSERT_TRUE(es2);
    EXPECT_EQ(kEAGLRenderingAPIOpenGLES2, es2->API());
    ASSERT_TRUE(EAGLContext::setCurrentContext(es2.get()));
    EXPECT_EQ(es2.get(), EAGLContext::currentContext());
    // The context was asked for as ES 2.0, but later ES versions are backward compatible, so the
    // driver may answer with 3.2. Only the first 13 characters are compared, since the driver's
    // own version text follows.
    EXPECT_EQ(0, std::strncmp("OpenGL ES 3.2", reinterpret_cast<const char*>(glGetString(GL_VERSION)), 13));
    // llvmpipe is Mesa's software rasteriser, so the pixel checks in these tests don't depend on a
    // graphics card.
    EXPECT_NE(nullptr, std::strstr(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe"));
    // There is no default framebuffer, as on the device.
    GLint bound = -1;
    // Starting from -1 shows that the query really wrote the 0.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(0, bound);
    // Name 0 is bound but has no surface behind it, so it can't be complete.
    EXPECT_NE(GLenum(GL_FRAMEBUFFER_COMPLETE), glCheckFramebufferStatus(GL_FRAMEBUFFER));

    std::unique_ptr<EAGLContext> es1 = EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES1);
    ASSERT_TRUE(es1);
    ASSERT_TRUE(EAGLContext::setCurrentContext(es1.get()));
    // ES 1.1 reports its Common profile as "ES-CM", which sets it apart from the ES 2.0 string
    // above.
    EXPECT_EQ(0, std::strncmp("OpenGL ES-CM 1.1", reinterpret_cast<const char*>(glGetString(GL_VERSION)), 16));

    // Numbers that name neither API give no context.
    EXPECT_FALSE(EAGLContext::initWithAPI(EAGLRenderingAPI(3)));
    EXPECT_FALSE(EAGLContext::initWithAPI(EAGLRenderingAPI(0)));
    EXPECT_TRUE(EAGLContext::setCurrentContext(nullptr));
    EXPECT_EQ(nullptr, EAGLContext::currentContext());
    EXPECT_EQ(nullptr, EAGLGetProcAddress(nullptr));
}

TEST(EAGLContextVersionTests, PrecisionMismatchedUniformsLink)
{
    std::unique_ptr<EAGLContext> context = EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES2);
    ASSERT_TRUE(context);
    ASSERT_TRUE(EAGLContext::setCurrentContext(context.get()));
    // Set through Mesa's configuration file, not the environment (which prints a notice).
    EXPECT_EQ(nullptr, std::getenv("allow_glsl_relaxed_es"));
    // GLSL ES wants a uniform declared in both the vertex and the fragment shader to have the same
    // precision, so a strict linker may refuse such a program.
    EXPECT_TRUE(PrecisionMismatchedUniformsLink());
    EAGLContext::setCurrentContext(nullptr);
}

TEST_P(EAGLContextTests, ClearPresentAndReadBack)
{
    std::unique_ptr<EAGLContext> context = EAGLContext::initWithAPI(GetParam());
    ASSERT_TRUE(context);
    ASSERT_TRUE(EAGLContext::setCurrentContext(context.get()));
    std::shared_ptr<UIView> view = MakeGLView(40, 30);
    // Set before the Surface is built, because storage takes its size at the time of the call: 40
    // by 30 points at scale 2 gives 80 by 60 pixels.
    view->setContentScaleFactor(2);
    Surface surface(*context, LayerOf(view));
    ASSERT_TRUE(surface.storage);
    GLint width = 0, height = 0;
    surface.gl.getRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
    surface.gl.getRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &height);
    EXPECT_EQ(80, width);
    EXPECT_EQ(60, height);
    EXPECT_EQ(GLenum(GL_FRAMEBUFFER_COMPLETE), surface.gl.checkFramebufferStatus(GL_FRAMEBUFFER));

    glViewport(0, 0, 80, 60);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // GL puts the origin at the bottom left, so the blue clear covers that corner only. The test
    // is left enabled on purpose: presenting must neither be clipped by it nor switch it off.
    glScissor(0, 0, 10, 10);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(0, EAGLPresentedFrameCount(*LayerOf(view)));
    ASSERT_TRUE(context->presentRenderbuffer(GL_RENDERBUFFER));
    EXPECT_EQ(1, EAGLPresentedFrameCount(*LayerOf(view)));

    // Presenting left the caller's context and its state as they were.
    EXPECT_EQ(context.get(), EAGLContext::currentContext());
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
    GLint bound = 0;
    // A present that binds objects of its own has to put these bindings back, or the caller's next
    // draw would go elsewhere.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(GLint(surface.framebuffer), bound);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &bound);
    EXPECT_EQ(GLint(surface.renderbuffer), bound);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));

    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(EAGLReadPresentedPixels(*LayerOf(view), &pixels, &w, &h));
    ASSERT_EQ(80, w);
    ASSERT_EQ(60, h);
    // Bottom-left corner blue (the scissored clear), the rest red.
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 255, 255}), std::vector<unsigned char>(pixels.begin(), pixels.begin() + 4));
    // Rows run from the bottom up, four bytes a pixel: (59 * 80 + 79) * 4 = 19196, the last pixel
    // of the 19200 bytes.
    const size_t topRight = (size_t(59) * 80 + 79) * 4;
    EXPECT_EQ((std::vector<unsigned char>{255, 0, 0, 255}),
              std::vector<unsigned char>(pixels.begin() + long(topRight), pixels.begin() + long(topRight) + 4));

    // The frame read back in the caller's context agrees.
    unsigned char own[4] = {};
    glReadPixels(79, 59, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, own);
    EXPECT_EQ(255, own[0]);
    EXPECT_EQ(0, own[2]);
}

TEST_P(EAGLContextTests, StorageFollowsTheLayerSizeAndFormat)
{
    std::unique_ptr<EAGLContext> context = EAGLContext::initWithAPI(GetParam());
    ASSERT_TRUE(context);
    ASSERT_TRUE(EAGLContext::setCurrentContext(context.get()));
    std::shared_ptr<UIView> view = MakeGLView(32, 48);
    CAEAGLLayer* layer = LayerOf(view);
    // Set before the storage is made, since the format is read from the layer then.
    layer->setDrawableProperties(EAGLDrawableProperties{false, kEAGLColorFormatRGB565});
    Surface surface(*context, layer);
    ASSERT_TRUE(surface.storage);
    GLint format = 0;
    surface.gl.getRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT, &format);
    EXPECT_EQ(GL_RGB565, format);

    // Turned to landscape: the same renderbuffer gets storage of the new size.
    view->setBounds(CGRectMake(0, 0, 48, 32));
    // The renderbuffer keeps its name and stays attached to the bound framebuffer, so the clear
    // below reaches the new storage with no further binding. glClear ignores the viewport, so that
    // needs no update either.
    ASSERT_TRUE(context->renderbufferStorage(GL_RENDERBUFFER, layer));
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(context->presentRenderbuffer(GL_RENDERBUFFER));
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(EAGLReadPresentedPixels(*layer, &pixels, &w, &h));
    EXPECT_EQ(48, w);
    EXPECT_EQ(32, h);
    // The green byte of the first pixel. Full green survives the 6 bits RGB565 gives it and
    // expands back to 255.
    EXPECT_EQ(255, pixels[1]);

    // Releasing the storage: nothing left to present.
    ASSERT_TRUE(context->renderbufferStorage(GL_RENDERBUFFER, nullptr));
    EXPECT_FALSE(context->presentRenderbuffer(GL_RENDERBUFFER));
    // The refused present isn't counted.
    EXPECT_EQ(1, EAGLPresentedFrameCount(*layer));
}

TEST_P(EAGLContextTests, BadStorageRequestsFail)
{
    std::unique_ptr<EAGLContext> context = EAGLContext::initWithAPI(GetParam());
    ASSERT_TRUE(context);
    ASSERT_TRUE(EAGLContext::setCurrentContext(context.get()));
    std::shared_ptr<UIView> view = MakeGLView(16, 16);
    // The calls are loaded without a Surface, which would bind a renderbuffer and hide the first
    // case.
    FramebufferCalls gl = LoadCalls(GetParam());
    // No renderbuffer bound.
    EXPECT_FALSE(context->renderbufferStorage(GL_RENDERBUFFER, LayerOf(view)));
    EXPECT_FALSE(context->presentRenderbuffer(GL_RENDERBUFFER));
    GLuint renderbuffer = 0;
    gl.genRenderbuffers(1, &renderbuffer);
    gl.bindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // With a renderbuffer now bound, the wrong target is the only reason left to refuse.
    EXPECT_FALSE(context->renderbufferStorage(GL_FRAMEBUFFER, LayerOf(view)));
    // A renderbuffer without layer storage is not presented.
    EXPECT_FALSE(context->presentRenderbuffer(GL_RENDERBUFFER));
    EXPECT_FALSE(context->presentRenderbuffer(GL_FRAMEBUFFER));

    LayerOf(view)->setDrawableProperties(EAGLDrawableProperties{false, "EAGLColorFormatSRGBA8"});
    EXPECT_FALSE(context->renderbufferStorage(GL_RENDERBUFFER, LayerOf(view)));
    // Back to the default format, so that the next two requests can fail only because of their
    // size: a width of 0, then one of 1048576 points.
    LayerOf(view)->setDrawableProperties(EAGLDrawableProperties{});
    std::shared_ptr<UIView> empty = MakeGLView(0, 10);
    EXPECT_FALSE(context->renderbufferStorage(GL_RENDERBUFFER, LayerOf(empty)));
    std::shared_ptr<UIView> huge = MakeGLView(1 << 20, 10);
    EXPECT_FALSE(context->renderbufferStorage(GL_RENDERBUFFER, LayerOf(huge)));
    // The same renderbuffer and view succeed in the end, so the refusals came from the requests
    // and left nothing broken behind.
    EXPECT_TRUE(context->renderbufferStorage(GL_RENDERBUFFER, LayerOf(view)));
    // Refused requests may leave GL errors behind, and glGetError hands out one flag per call, so
    // it is called until none remain.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    gl.deleteRenderbuffers(1, &renderbuffer);
}

TEST_P(EAGLContextTests, CallsOnAContextThatIsNotCurrentKeepTheCurrentOne)
{
    std::unique_ptr<EAGLContext> mine = EAGLContext::initWithAPI(GetParam());
    std::unique_ptr<EAGLContext> other = EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES2);
    ASSERT_TRUE(mine && other);
    ASSERT_TRUE(EAGLContext::setCurrentContext(mine.get()));
    std::shared_ptr<UIView> view = MakeGLView(8, 8);
    Surface surface(*mine, LayerOf(view));
    ASSERT_TRUE(surface.storage);
    glClearColor(1, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(EAGLContext::setCurrentContext(other.get()));
    // The present has to work on mine's renderbuffer although other is current, then hand the
    // current context back.
    EXPECT_TRUE(mine->presentRenderbuffer(GL_RENDERBUFFER));
    EXPECT_EQ(other.get(), EAGLContext::currentContext());
    std::vector<unsigned char> pixels;
    ASSERT_TRUE(EAGLReadPresentedPixels(*LayerOf(view), &pixels, nullptr, nullptr));
    EXPECT_EQ((std::vector<unsigned char>{255, 255, 0, 255}), std::vector<unsigned char>(pixels.begin(), pixels.begin() + 4));

    // A context that goes away takes its layer storage with it.
    EAGLContext::setCurrentContext(mine.get());
    // Destroying the current context also clears it as current. The surface outlives it here but
    // makes no GL calls when it goes.
    mine.reset();
    EXPECT_EQ(nullptr, EAGLContext::currentContext());
    EXPECT_FALSE(EAGLReadPresentedPixels(*LayerOf(view), &pixels, nullptr, nullptr));
    // The count belongs to the layer and outlives the context, unlike the pixels.
    EXPECT_EQ(1, EAGLPresentedFrameCount(*LayerOf(view)));
}

INSTANTIATE_TEST_SUITE_P(BothAPIs, EAGLContextTests,
                         ::testing::Values(kEAGLRenderingAPIOpenGLES2, kEAGLRenderingAPIOpenGLES1),
                         [](const ::testing::TestParamInfo<EAGLRenderingAPI>& info) {
                             // The suffix ends the test name, as in
                             // BothAPIs/EAGLContextTests.ClearPresentAndReadBack/ES11. gtest
                             // allows only letters, digits and underscores in it, so there is no
                             // dot in the version.
                             return info.param == kEAGLRenderingAPIOpenGLES1 ? std::string("ES11") : std::string("ES20");
                         });

TEST(EAGLWindowTests, PresentsIntoADesktopWindowWhenThereIsADisplay)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    // This test has no fixture, so it resets the shared UIKit state itself, here and at the end.
    // The settings follow the reset, which would otherwise undo them, and come before the window
    // that depends on them.
    ResetUIKitForTests();
    GetUIKitSettings().showWindow = true;
    GetUIKitSettings().mainScreenBounds = CGRectMake(0, 0, 64, 96);
    auto window = std::make_shared<UIWindow>(CGRectMake(0, 0, 64, 96));
    std::shared_ptr<UIView> view = MakeGLView(64, 96);
    window->addSubview(view);
    window->makeKeyAndVisible();
    ASSERT_NE(nullptr, window->nativeWindow());
    std::unique_ptr<EAGLContext> context = EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES2);
    ASSERT_TRUE(context);
    ASSERT_TRUE(EAGLContext::setCurrentContext(context.get()));
    Surface surface(*context, LayerOf(view));
    ASSERT_TRUE(surface.storage);
    for (int frame = 0; frame < 3; ++frame)
    {
        // Green steps through 0, 0.5 and 1; the float divisor keeps integer division from making
        // the second frame 0.
        glClearColor(0, frame / 2.0f, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        EXPECT_TRUE(context->presentRenderbuffer(GL_RENDERBUFFER));
    }
    EXPECT_EQ(3, EAGLPresentedFrameCount(*LayerOf(view)));
    std::vector<unsigned char> pixels;
    // Frames shown in a desktop window aren't kept for reading back, so the count above is the
    // evidence that they were presented.
    EXPECT_FALSE(EAGLReadPresentedPixels(*LayerOf(view), &pixels, nullptr, nullptr));
    // Released by hand because the locals would otherwise live past the final reset. The context
    // stops being current and goes first, then the view and the window it drew into.
    EAGLContext::setCurrentContext(nullptr);
    context.reset();
    view.reset();
    window.reset();
    ResetUIKitForTests();
}
}
