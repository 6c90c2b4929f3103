/*
 * Checks the general side of the ES 1.1 device: capabilities, state objects, matrices, clears,
 * render targets, scissor and the dynamic buffer. A typical test creates a state object, sets it
 * under a GLCallRecorder and compares the exact GL calls, then sets it again to see that nothing
 * is resent. Others change the global capabilities and look at how the device reacts, relying on
 * the fixture's teardown to restore them. Since the device remembers what it last sent, the order
 * of the calls inside a test decides which GL calls are expected.
 */
#include "Runtime/GfxDevice/opengles/GfxDeviceGLES.h"

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/opengles/Private/RenderTextureGLES.h"
#include "Runtime/GfxDevice/opengles/Private/VBOGLES.h"
#include "Tests/Runtime/GfxDevice/opengles/GLESDeviceTest.h"

namespace
{
// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class GfxDeviceGLESTest : public GLESDeviceTest
{
};

class GfxDeviceGLESOn565Test : public GLESDeviceTest
{
protected:
    // A small 16 by 16 surface with RGB565 colour, for tests in which the main framebuffer's
    // format matters.
    GfxDeviceGLESOn565Test() : GLESDeviceTest(16, 16, true) {}
};

// The defaults describe plain replacement in alpha and no alpha test, so a test names only the
// factors it is about.
BlendStateDesc Blend(int src, int dst, int srcAlpha = kBlendOne, int dstAlpha = kBlendZero, int alphaTest = kFuncDisabled)
{
    BlendStateDesc d;
    d.srcBlend = src;
    d.dstBlend = dst;
    d.srcBlendAlpha = srcAlpha;
    d.dstBlendAlpha = dstAlpha;
    d.alphaTest = alphaTest;
    return d;
}

void FakeGenVertexArrays(GLsizei n, GLuint* names)
{
    // Hands out 40, 41 and so on. What matters is that the names are not zero, since a zero name
    // would look like a failed generation.
    for (GLsizei i = 0; i < n; ++i)
        names[i] = GLuint(40 + i);
}

GLenum FakeNoError()
{
    // Reports success whatever state the real context is in, so the probe's outcome rests on the
    // generated name.
    return GL_NO_ERROR;
}
}

TEST_F(GfxDeviceGLESTest, CapabilitiesOnMesa)
{
    // Filled when SetUp created the device. The numbers below hold for Mesa's ES 1.1 context and
    // may differ on another driver.
    const GraphicsCapabilities& caps = gGraphicsCaps;
    EXPECT_EQ(kGfxRendererOpenGLES, Device().GetRenderer());
    EXPECT_EQ(6, caps.shaderCaps);
    EXPECT_EQ(8, caps.maxLights);
    EXPECT_EQ(8, caps.maxTexUnits);
    EXPECT_EQ(0, caps.maxTexImageUnits);
    EXPECT_EQ(2, caps.maxTexCoords);
    EXPECT_EQ(0, caps.maxCubeMapSize);
    EXPECT_EQ(16384, caps.maxTextureSize);
    EXPECT_EQ(2, caps.npotLevel);
    EXPECT_TRUE(caps.hasRenderToTexture);
    EXPECT_TRUE(caps.hasBlendSrcColor);
    EXPECT_TRUE(caps.hasMipMaxLevel);
    EXPECT_TRUE(caps.hasMipLevelBias);
    EXPECT_FALSE(caps.hasVertexPrograms);
    EXPECT_FALSE(caps.hasMultiSample);
    EXPECT_FALSE(caps.hasCubeMaps);
    EXPECT_FALSE(caps.hasSeparateAlphaBlend);
    EXPECT_FALSE(caps.hasNativeDepthTexture);
    EXPECT_FALSE(caps.gles.hasVertexArrayObject);
    EXPECT_TRUE(caps.gles.hasDepth24);
    EXPECT_FALSE(caps.gles.isPowerVR);
    EXPECT_FALSE(caps.gles20.hasGLSL);
    // The format number is streamed into the failure message, because the loop would otherwise
    // hide which format failed.
    for (int f : {1, 2, 3, 4, 7, 34, 37})
        EXPECT_TRUE(caps.supportsTextureFormat[f]) << f;
    for (int f : {5, 8, 9, 10, 11, 12, 30, 31, 32, 33, 35, 36})
        EXPECT_FALSE(caps.supportsTextureFormat[f]) << f;
    for (int f : {0, 4, 5, 6})
        EXPECT_TRUE(caps.supportsRenderTextureFormat[f]) << f;
    for (int f : {1, 2, 3, 8, 10})
        EXPECT_FALSE(caps.supportsRenderTextureFormat[f]) << f;
}

TEST_F(GfxDeviceGLESTest, VertexArrayObjectsCountOnlyWhenTheProbeGetsAName)
{
    GLCallRecorder recorder;
    // Replaces the functions the recorder forwards to, so the probe sees an extension that this
    // context does not offer.
    recorder.Next().glGenVertexArraysOES = &FakeGenVertexArrays;
    recorder.Next().glGetError = &FakeNoError;
    recorder.Next().glDeleteVertexArraysOES = nullptr;
    // Runs the capability detection again on the live context, now with the fakes in place, and
    // swallows what it prints.
    Printed([] { InitGLESCaps(); });
    EXPECT_TRUE(gGraphicsCaps.gles.hasVertexArrayObject);
    // The name obtained by the probe has to be given back, hence one delete with a count of 1.
    EXPECT_EQ((std::vector<std::string>{GLCall("glDeleteVertexArraysOES", {1}, "ptr")}), recorder.CallsTo("glDeleteVertexArraysOES"));
}

TEST_F(GfxDeviceGLESTest, TheFactoryAnnouncesTheDevice)
{
    std::unique_ptr<GfxDevice> other;
    // Creates a second device beside the fixture's own; what is checked is the text printed
    // meanwhile.
    const std::string printed = Printed([&] { other.reset(CreateGfxDeviceGLES()); });
    EXPECT_NE(std::string::npos, printed.find("Version:  OpenGL ES-CM 1.1"));
    EXPECT_NE(std::string::npos, printed.find("Creating OpenGLES1.x graphics device\n"));
    // The version line has to come first. The two earlier checks make sure that both positions are
    // real matches, not npos.
    EXPECT_LT(printed.find("Version:"), printed.find("Creating OpenGLES1.x graphics device"));
}

TEST_F(GfxDeviceGLESTest, StateObjectsAreOnePerDescriptionWithTheirGLValues)
{
    const BlendStateDesc a = Blend(kBlendSrcAlpha, kBlendOneMinusSrcAlpha, kBlendOne, kBlendZero, kFuncGreater);
    // The second description is a copy at another address, so getting the same pointer back shows
    // that objects are found by content.
    EXPECT_EQ(Device().CreateBlendState(a), Device().CreateBlendState(BlendStateDesc(a)));
    EXPECT_EQ(unsigned(GL_GREATER), static_cast<const BlendStateGLES*>(Device().CreateBlendState(a))->glAlphaFunc);
    DepthStateDesc depth;
    depth.depthFunc = kFuncDisabled;
    // A disabled depth function still needs a valid GL value, and GL_ALWAYS lets every fragment
    // pass.
    EXPECT_EQ(unsigned(GL_ALWAYS), static_cast<const DepthStateGLES*>(Device().CreateDepthState(depth))->glFunc);
    StencilStateDesc s;
    s.stencilPassOpFront = kStencilOpIncrWrap;
    s.depthFailOpBack = kStencilOpDecrWrap;
    const StencilStateGLES* st = static_cast<const StencilStateGLES*>(Device().CreateStencilState(s));
    // Core ES 1.1 has no wrapping stencil operations, so the wrapping increment and decrement fall
    // back to GL_INCR and GL_DECR, which saturate. Index 3 holds the pass operation and index 2
    // the depth-fail operation.
    EXPECT_EQ(unsigned(GL_INCR), st->glFront[3]);
    EXPECT_EQ(unsigned(GL_DECR), st->glBack[2]);
}

TEST_F(GfxDeviceGLESTest, AlphaBlendingSendsTheBlendFunctionOnce)
{
    const DeviceBlendState* alpha = Device().CreateBlendState(Blend(kBlendSrcAlpha, kBlendOneMinusSrcAlpha));
    GLCallRecorder recorder;
    Device().SetBlendState(alpha, 0.0f);
    EXPECT_EQ((std::vector<std::string>{GLCall("glBlendFunc", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA})}), recorder.CallsTo("glBlendFunc"));
    EXPECT_EQ((std::vector<std::string>{GLCall("glEnable", {GL_BLEND})}), recorder.CallsTo("glEnable"));
    recorder.Clear();
    Device().SetBlendState(alpha, 0.0f);
    EXPECT_TRUE(recorder.Calls().empty());
    // One and zero mean plain replacement, so blending is switched off and no blend function is
    // sent.
    Device().SetBlendState(Device().CreateBlendState(Blend(kBlendOne, kBlendZero)), 0.0f);
    EXPECT_EQ((std::vector<std::string>{GLCall("glDisable", {GL_BLEND})}), recorder.Calls());
}

TEST_F(GfxDeviceGLESTest, BlendFactorsWithoutAnES1FormSwitchBlendingOff)
{
    struct Case
    {
        // Each case expects exactly one message. In the last one the source factor is also among
        // those refused above, yet the destination is what gets reported.
        int src, dst;
        const char* message;
    } cases[] = {
        {kBlendSrcColor, kBlendOne, "Blend mode not supported by OpenGLES! Check source factor"},
        {kBlendOneMinusSrcColor, kBlendOne, "Blend mode not supported by OpenGLES! Check source factor"},
        {kBlendOne, kBlendDstColor, "Blend mode not supported by OpenGLES! Check destination factor"},
        {kBlendSrcColor, kBlendSrcAlphaSaturate, "Blend mode not supported by OpenGLES! Check destination factor"},
    };
    // Set at the start of each round so that blending is on; without it the glDisable expected
    // below could be held back as already sent.
    const DeviceBlendState* additive = Device().CreateBlendState(Blend(kBlendOne, kBlendOne));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        Device().SetBlendState(additive, 0.0f);
        ScopedLogCapture log;
        // Created after the additive state is set, so that state's calls stay out of the
        // comparison.
        GLCallRecorder recorder;
        Device().SetBlendState(Device().CreateBlendState(Blend(c.src, c.dst)), 0.0f);
        EXPECT_EQ((std::vector<std::string>{c.message}), log.Messages());
        EXPECT_EQ((std::vector<std::string>{GLCall("glDisable", {GL_BLEND})}), recorder.Calls());
    }
}

TEST_F(GfxDeviceGLESTest, AlphaTestOnPowerVRSkipsTinyReferences)
{
    const DeviceBlendState* greater = Device().CreateBlendState(Blend(kBlendOne, kBlendZero, kBlendOne, kBlendZero, kFuncGreater));
    for (bool powerVR : {false, true})
    {
        // Switched by hand to try both paths on the same context.
        gGraphicsCaps.gles.isPowerVR = powerVR;
        for (float reference : {0.02f, 0.01f, 0.005f})
        {
            SCOPED_TRACE(std::to_string(reference) + (powerVR ? " PowerVR" : ""));
            // Makes the device forget the blend state it last sent. Otherwise setting the same
            // object again could be skipped, and the counts would say nothing about the reference.
            Device().InvalidateState();
            GLCallRecorder recorder;
            Device().SetBlendState(greater, reference);
            // 0.015 merely separates the values tried here: on PowerVR 0.02 is tested while 0.01
            // and 0.005 are not, and elsewhere all three are.
            const bool test = !powerVR || reference > 0.015f;
            EXPECT_EQ(test ? 1u : 0u, recorder.Count("glAlphaFunc"));
            EXPECT_EQ(test ? std::vector<std::string>{GLCall("glEnable", {GL_ALPHA_TEST})} : std::vector<std::string>{},
                      recorder.CallsTo("glEnable"));
        }
    }
}

TEST_F(GfxDeviceGLESTest, AfterInvalidateTheDepthObjectIsRememberedAndTheBlendObjectResent)
{
    const DeviceDepthState* depth = Device().CreateDepthState(DepthStateDesc());
    const DeviceBlendState* alpha = Device().CreateBlendState(Blend(kBlendSrcAlpha, kBlendOneMinusSrcAlpha));
    Device().SetDepthState(depth);
    Device().SetBlendState(alpha, 0.5f);
    // The two kinds of state are treated differently here: the depth object still counts as
    // current and setting it again is silent, while the blend object is sent in full.
    Device().InvalidateState();
    GLCallRecorder recorder;
    Device().SetDepthState(depth);
    EXPECT_TRUE(recorder.Calls().empty());
    Device().SetBlendState(alpha, 0.5f);
    // The description has its alpha test disabled, so the reference of 0.5 leads to a glDisable
    // and no glAlphaFunc.
    EXPECT_EQ((std::vector<std::string>{GLCall("glColorMask", {1, 1, 1, 1}),
                                        GLCall("glBlendFunc", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}),
                                        GLCall("glEnable", {GL_BLEND}), GLCall("glDisable", {GL_ALPHA_TEST})}),
              recorder.Calls());
}

TEST_F(GfxDeviceGLESTest, DepthAndStencilStates)
{
    DepthStateDesc off;
    off.depthFunc = kFuncDisabled;
    off.depthWrite = 0;
    GLCallRecorder recorder;
    // A default description means less-or-equal with depth writes on, which accounts for the first
    // three calls below.
    Device().SetDepthState(Device().CreateDepthState(DepthStateDesc()));
    // With the function disabled the depth test is switched off and no new glDepthFunc is sent;
    // the write mask is handled separately and goes to 0.
    Device().SetDepthState(Device().CreateDepthState(off));
    EXPECT_EQ((std::vector<std::string>{GLCall("glDepthFunc", {GL_LEQUAL}), GLCall("glEnable", {GL_DEPTH_TEST}),
                                        GLCall("glDepthMask", {1}), GLCall("glDisable", {GL_DEPTH_TEST}),
                                        GLCall("glDepthMask", {0})}),
              recorder.Calls());

    StencilStateDesc desc;
    desc.stencilEnable = 1;
    const DeviceStencilState* stencil = Device().CreateStencilState(desc);
    recorder.Clear();
    Device().SetStencilState(stencil, 1);
    // The 1 in glStencilFunc is the reference passed to SetStencilState; it is not part of the
    // state object.
    const std::vector<std::string> all = {GLCall("glEnable", {GL_STENCIL_TEST}), GLCall("glStencilFunc", {GL_ALWAYS, 1, 255}),
                                          GLCall("glStencilOp", {GL_KEEP, GL_KEEP, GL_KEEP}), GLCall("glStencilMask", {255})};
    EXPECT_EQ(all, recorder.Calls());
    recorder.Clear();
    Device().SetStencilState(stencil, 1);
    EXPECT_TRUE(recorder.Calls().empty());
    // A new reference with the same object counts as a change, and all four calls are sent again,
    // glStencilFunc being the second.
    Device().SetStencilState(stencil, 2);
    EXPECT_EQ(4u, recorder.Calls().size());
    EXPECT_EQ(GLCall("glStencilFunc", {GL_ALWAYS, 2, 255}), recorder.Calls()[1]);
}

TEST_F(GfxDeviceGLESTest, RasterStateCullsAndOffsetsOnChange)
{
    RasterStateDesc front;
    front.cullMode = kCullFront;
    front.depthBias = 2;
    front.slopeScaledDepthBias = 1.5f;
    GLCallRecorder recorder;
    Device().SetRasterState(Device().CreateRasterState(front));
    // glPolygonOffset takes the slope factor first and the constant units second, so 1.5 comes
    // before 2.
    EXPECT_EQ((std::vector<std::string>{GLCall("glCullFace", {GL_FRONT}), GLCall("glEnable", {GL_CULL_FACE}),
                                        "glPolygonOffset(1.5, 2)", GLCall("glEnable", {GL_POLYGON_OFFSET_FILL})}),
              recorder.Calls());
    recorder.Clear();
    // Null is ignored and the earlier object stays current, so setting that object again on the
    // next line sends nothing either.
    Device().SetRasterState(nullptr);
    Device().SetRasterState(Device().CreateRasterState(front));
    EXPECT_TRUE(recorder.Calls().empty());
    RasterStateDesc off;
    off.cullMode = kCullOff;
    Device().SetRasterState(Device().CreateRasterState(off));
    // The offset is set back to zero as well as disabled.
    EXPECT_EQ((std::vector<std::string>{GLCall("glDisable", {GL_CULL_FACE}), "glPolygonOffset(0, 0)",
                                        GLCall("glDisable", {GL_POLYGON_OFFSET_FILL})}),
              recorder.Calls());
}

TEST_F(GfxDeviceGLESTest, FrontFaceFromTheTwoFlagsAndNormalisation)
{
    GLCallRecorder recorder;
    Device().SetUserBackfaceMode(true);
    Device().SetUserBackfaceMode(true);
    Device().SetNormalizationBackface(kNormalizationScale, true);
    Device().SetUserBackfaceMode(false);
    // The two flags cancel each other out: one alone gives GL_CCW, both together give GL_CW. Here
    // the user flag is set, then the backface flag joins it, then the user flag is cleared. The
    // repeated call in between adds nothing.
    EXPECT_EQ((std::vector<std::string>{GLCall("glFrontFace", {GL_CCW}), GLCall("glFrontFace", {GL_CW}),
                                        GLCall("glFrontFace", {GL_CCW})}),
              recorder.CallsTo("glFrontFace"));
    EXPECT_EQ((std::vector<std::string>{GLCall("glDisable", {GL_NORMALIZE})}), recorder.CallsTo("glDisable"));
    // Uniform scale uses the cheaper GL_RESCALE_NORMAL; full normalisation, tried below, swaps the
    // two switches.
    EXPECT_EQ((std::vector<std::string>{GLCall("glEnable", {GL_RESCALE_NORMAL})}), recorder.CallsTo("glEnable"));
    recorder.Clear();
    Device().SetNormalizationBackface(kNormalizationScale, true);
    EXPECT_TRUE(recorder.Calls().empty());
    Device().SetNormalizationBackface(kNormalizationFull, true);
    EXPECT_EQ((std::vector<std::string>{GLCall("glEnable", {GL_NORMALIZE}), GLCall("glDisable", {GL_RESCALE_NORMAL})}),
              recorder.Calls());
    recorder.Clear();
    Device().InvalidateState();
    // The backface flag was on just before, yet the winding sent is that of neither flag set, so
    // code that relies on a flag has to set it again after an invalidate.
    EXPECT_EQ((std::vector<std::string>{GLCall("glFrontFace", {GL_CW})}), recorder.CallsTo("glFrontFace"));
}

TEST_F(GfxDeviceGLESTest, MatricesGoToGLInModelViewMode)
{
    Matrix4x4f view, world;
    view.SetTranslate(Vector3f(1, 2, 3));
    world.SetScale(Vector3f(2, 2, 2));
    // The scale matrix doubles as the projection, to see that it is handed back unchanged.
    Device().SetProjectionMatrix(world);
    Device().SetViewMatrix(view);
    Device().SetWorldMatrix(world);
    Matrix4x4f read;
    Device().GetWorldViewMatrix(read);
    // Column vectors are used, so the world matrix applies first and the view matrix second.
    EXPECT_TRUE(CompareApproximately(view * world, read));
    EXPECT_TRUE(CompareApproximately(world, Device().GetWorldMatrix()));
    EXPECT_TRUE(CompareApproximately(world, Device().GetDeviceProjectionMatrix()));
    // Setting the view, even to the same matrix, puts the world matrix back to identity. Callers
    // must therefore set the view before the world.
    Device().SetViewMatrix(view);
    EXPECT_TRUE(CompareApproximately(Matrix4x4f::identity, Device().GetWorldMatrix()));
}

TEST_F(GfxDeviceGLESTest, ClearResetsTheMaskAndDepthCopies)
{
    const DeviceBlendState* rgb = Device().CreateBlendState([] {
        BlendStateDesc d;
        // 14 is binary 1110. The lowest bit is alpha, so red, green and blue are written and alpha
        // is not, which shows as (1, 1, 1, 0) below.
        d.renderTargetWriteMask = 14;
        return d;
    }());
    Device().SetBlendState(rgb, 0.0f);
    const float color[4] = {0, 1, 0, 1};
    GLCallRecorder recorder;
    Device().Clear(kGfxClearColor | kGfxClearDepth, color, 1.0f, 0);
    // glClear obeys the colour and depth masks, so both have to be opened first; with the mask
    // left at 14 the alpha channel would keep its old value.
    EXPECT_EQ((std::vector<std::string>{GLCall("glColorMask", {1, 1, 1, 1}), "glClearColor(0, 1, 0, 1)", GLCall("glDepthMask", {1}),
                                        "glClearDepthf(1)", GLCall("glClear", {GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT})}),
              recorder.Calls());
    recorder.Clear();
    Device().SetBlendState(rgb, 0.0f);
    // The clear left the colour mask fully open, so the same blend object has to send its mask
    // again, and nothing besides.
    EXPECT_EQ((std::vector<std::string>{GLCall("glColorMask", {1, 1, 1, 0})}), recorder.Calls());
    ExpectPixelNear(ReadPixelRGBA(3, 3), 0, 255, 0, 255, 0);
}

TEST_F(GfxDeviceGLESTest, ADepthFormatColourTargetClearsNoColour)
{
    // Marks the format as supported so that a colour surface can be requested with it on this
    // context.
    gGraphicsCaps.supportsRenderTextureFormat[kRTFormatDepth] = true;
    RenderSurfaceHandle color = Device().CreateRenderColorSurface(TextureID(), 8, 8, kRTFormatDepth, 0);
    RenderSurfaceHandle depth = Device().CreateRenderDepthSurface(TextureID(), 8, 8, kDepthFormat16, 0);
    ASSERT_TRUE(color.IsValid() && depth.IsValid());
    Device().SetRenderTarget(1, &color, depth, 0);
    // While a target is bound, the default format is that of the target, not of the main
    // framebuffer.
    EXPECT_EQ(kRTFormatDepth, Device().GetDefaultRTFormat());
    const float black[4] = {0, 0, 0, 0};
    GLCallRecorder recorder;
    Device().Clear(kGfxClearAll, black, 1.0f, 0);
    // All buffers were asked for, but the colour bit is dropped because the target stores no
    // colour.
    EXPECT_EQ((std::vector<std::string>{GLCall("glClear", {GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT})}), recorder.CallsTo("glClear"));
    Device().SetBlendState(Device().CreateBlendState(BlendStateDesc()), 0.0f);
    // The default description would open the mask, yet it is forced shut for this target. Only the
    // last call is compared, as earlier steps may send masks too.
    EXPECT_EQ(GLCall("glColorMask", {0, 0, 0, 0}), recorder.CallsTo("glColorMask").back());
    Device().DestroyRenderSurface(color);
    Device().DestroyRenderSurface(depth);
}

TEST_F(GfxDeviceGLESTest, ScissorAndViewport)
{
    GLCallRecorder recorder;
    Device().SetScissorRect(1, 2, 3, 4);
    // Scissoring is already on, so a moved rectangle sends glScissor alone.
    Device().SetScissorRect(2, 2, 3, 4);
    EXPECT_TRUE(Device().IsScissorEnabled());
    Device().DisableScissor();
    Device().DisableScissor();
    EXPECT_EQ((std::vector<std::string>{GLCall("glEnable", {GL_SCISSOR_TEST}), GLCall("glScissor", {1, 2, 3, 4}),
                                        GLCall("glScissor", {2, 2, 3, 4}), GLCall("glDisable", {GL_SCISSOR_TEST})}),
              recorder.Calls());
    int rect[4];
    Device().GetScissorRect(rect);
    // The last rectangle stays readable after the scissor test is switched off.
    EXPECT_EQ(2, rect[0]);
    Device().SetViewport(0, 0, 5, 6);
    Device().GetViewport(rect);
    EXPECT_EQ(6, rect[3]);
}

TEST_F(GfxDeviceGLESTest, ShadersAreRefusedWithAMessage)
{
    ScopedLogCapture log;
    // Asking for no shaders at all is valid and leaves the log empty.
    Device().SetShaders(nullptr, nullptr, nullptr);
    EXPECT_TRUE(log.Messages().empty());
    // The pointer merely has to be non-null. It does not point to a SubProgram, so the device must
    // refuse it without reading through it.
    Device().SetShaders(reinterpret_cast<SubProgram*>(&log), nullptr, nullptr);
    EXPECT_EQ((std::vector<std::string>{"Shaders are not supported by OpenGLES!"}), log.Messages());
    EXPECT_FALSE(Device().IsShaderActive(kShaderVertex));
}

TEST_F(GfxDeviceGLESTest, TheDynamicBufferHeldAcrossInvalidateStaysUsable)
{
    DynamicVBO& held = Device().GetDynamicVBO();
    void* vertices = nullptr;
    void* indices = nullptr;
    // Asks for four vertices with positions and no indices, drawn as one quad.
    ASSERT_TRUE(held.GetChunk(1u << kShaderChannelVertex, 4, 0, DynamicVBO::kDrawQuads, &vertices, &indices));
    // Falls between getting and releasing the chunk on purpose: both the buffer object and the
    // memory it handed out must outlive the invalidate.
    Device().InvalidateState();
    EXPECT_EQ(&held, &Device().GetDynamicVBO());
    // Four vertices of three 4-byte floats make 48 bytes.
    memset(vertices, 0, 48);
    held.ReleaseChunk(4, 0);
    ChannelAssigns channels;
    channels.Bind(kShaderChannelVertex, kVertexCompVertex);
    GLCallRecorder recorder;
    held.DrawChunk(channels, 2);
    EXPECT_EQ(0u, recorder.Count("glDrawElements"));
}

TEST_F(GfxDeviceGLESOn565Test, DefaultRenderFormatFollowsTheMainFramebuffer)
{
    EXPECT_EQ(kRTFormatRGB565, Device().GetDefaultRTFormat());
    EXPECT_EQ(kRTFormatRGB565, Device().GetDefaultHDRRTFormat());
    // When the framebuffer's own format cannot be used as a render texture, the default falls back
    // to ARGB32.
    gGraphicsCaps.supportsRenderTextureFormat[kRTFormatRGB565] = false;
    EXPECT_EQ(kRTFormatARGB32, Device().GetDefaultRTFormat());
}

TEST_F(GfxDeviceGLESTest, DefaultRenderFormatOnEightBitChannels)
{
    // The base fixture does not ask for RGB565, so the main framebuffer leads to ARGB32 without
    // any fallback.
    EXPECT_EQ(kRTFormatARGB32, Device().GetDefaultRTFormat());
}
