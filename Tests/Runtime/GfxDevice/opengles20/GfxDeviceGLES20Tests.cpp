/*
 * Checks the ES 2.0 device against a live Mesa context in three ways: by the GL calls it sends, by
 * the state it keeps in GetState(), and by pixels read back. Most call checks make a
 * GLCallRecorder, set some state twice and compare the recorded strings in order, so both the
 * sequence of calls and the absence of repeats matter. InvalidateState comes up throughout,
 * because it makes the device forget cached values and decides what is sent next. The fixture
 * gives each test a new context and device, so no test relies on state left by another.
 */
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/Types/TextureStage.h"
#include "Tests/Runtime/GfxDevice/GLCallRecorder.h"
#include "Tests/Runtime/GfxDevice/opengles20/GLES20DeviceTest.h"

namespace
{
// Keeps the base fixture's default size of 64 by 64, so the pixels that can be read run from (0,
// 0) to (63, 63).
class GfxDeviceGLES20Test : public GLES20DeviceTest
{
};

// Builds a description from the four factors and leaves its other fields at their defaults. The
// default mask, 15, writes all four channels; 14 clears bit 0, which is alpha.
BlendStateDesc Blend(int src, int dst, int srcAlpha, int dstAlpha, int mask = 15)
{
    BlendStateDesc d;
    d.srcBlend = src;
    d.dstBlend = dst;
    d.srcBlendAlpha = srcAlpha;
    d.dstBlendAlpha = dstAlpha;
    d.renderTargetWriteMask = uint8_t(mask);
    return d;
}
}

// These values hold for Mesa's software renderer and may differ on another driver. Only the
// texture size is checked as a lower bound.
TEST_F(GfxDeviceGLES20Test, CapabilitiesOnMesa)
{
    const GraphicsCapabilities& caps = gGraphicsCaps;
    EXPECT_EQ(kGfxRendererOpenGLES20, Device().GetRenderer());
    EXPECT_EQ(30, caps.shaderCaps);
    EXPECT_EQ(4, caps.maxLights);
    EXPECT_EQ(8, caps.maxTexUnits);
    EXPECT_EQ(8, caps.maxTexImageUnits);
    EXPECT_EQ(8, caps.maxTexCoords);
    EXPECT_EQ(16, caps.gles20.maxAttributes);
    EXPECT_EQ(2, caps.npotLevel);
    EXPECT_TRUE(caps.hasBlendOps);
    EXPECT_TRUE(caps.hasTwoSidedStencil);
    EXPECT_TRUE(caps.hasStencilInDepthTexture);
    EXPECT_FALSE(caps.hasMultiSample);
    EXPECT_TRUE(caps.hasMipMaxLevel);
    EXPECT_TRUE(caps.hasRenderToTexture);
    EXPECT_TRUE(caps.gles20.hasGLSL);
    EXPECT_TRUE(caps.gles20.useClientMemoryForDynamicGeometry);
    EXPECT_FALSE(caps.gles20.isPowerVR);
    EXPECT_FALSE(caps.renderLoopOption);
    EXPECT_GE(caps.maxTextureSize, 2048);
    // The format number is streamed into the message, since a failure inside a loop would not
    // otherwise say which format it was. Texture formats in neither list, such as 6, are left
    // unchecked.
    for (int f : {1, 2, 3, 4, 7, 10, 11, 12, 34})
        EXPECT_TRUE(caps.supportsTextureFormat[f]) << f;
    for (int f : {5, 8, 9, 30, 31, 32, 33, 35, 36, 37})
        EXPECT_FALSE(caps.supportsTextureFormat[f]) << f;
    // Together the two render texture lists cover every number from 0 to 10, so each format in
    // that range has a fixed expectation.
    for (int f : {0, 1, 4, 5, 6, 7, 9})
        EXPECT_TRUE(caps.supportsRenderTextureFormat[f]) << f;
    for (int f : {2, 3, 8, 10})
        EXPECT_FALSE(caps.supportsRenderTextureFormat[f]) << f;
}

TEST_F(GfxDeviceGLES20Test, TheFactoryAnnouncesTheDevice)
{
    // A second device on the fixture's context. It is destroyed when the test body ends, before
    // TearDown releases that context.
    std::unique_ptr<GfxDeviceGLES20> other;
    const std::string printed = Printed([&] { other.reset(CreateGfxDeviceGLES20()); });
    EXPECT_NE(std::string::npos, printed.find("Renderer: llvmpipe"));
    EXPECT_NE(std::string::npos, printed.find("Creating OpenGLES2.0 graphics device\n"));
    // If "Version:" were missing, find would return npos, the largest value, and this comparison
    // would fail too.
    EXPECT_LT(printed.find("Version:"), printed.find("Creating OpenGLES2.0 graphics device"));
}

// Equal descriptions must give the same pointer, because the setters can then tell a repeated
// state by its object. One differing field is enough for a separate object, as the write mask
// shows below.
TEST_F(GfxDeviceGLES20Test, StateObjectsAreOnePerDescription)
{
    BlendStateDesc a = Blend(kBlendSrcAlpha, kBlendOneMinusSrcAlpha, kBlendOne, kBlendZero);
    BlendStateDesc b = a;
    EXPECT_EQ(Device().CreateBlendState(a), Device().CreateBlendState(b));
    b.renderTargetWriteMask = 14;
    EXPECT_NE(Device().CreateBlendState(a), Device().CreateBlendState(b));
    DepthStateDesc d;
    EXPECT_EQ(Device().CreateDepthState(d), Device().CreateDepthState(DepthStateDesc()));
    EXPECT_EQ(unsigned(GL_LEQUAL), static_cast<const GLES20DepthState*>(Device().CreateDepthState(d))->glFunc);
    StencilStateDesc s;
    s.stencilPassOpFront = kStencilOpIncrWrap;
    const GLES20StencilState* st = static_cast<const GLES20StencilState*>(Device().CreateStencilState(s));
    // Index 0 of glFront holds the comparison function and index 3 the operation for a stencil
    // pass, both already translated to GL values.
    EXPECT_EQ(unsigned(GL_ALWAYS), st->glFront[0]);
    EXPECT_EQ(unsigned(GL_INCR_WRAP), st->glFront[3]);
}

TEST_F(GfxDeviceGLES20Test, BlendStateSendsOnlyWhatChanged)
{
    const DeviceBlendState* alpha = Device().CreateBlendState(Blend(kBlendSrcAlpha, kBlendOneMinusSrcAlpha, kBlendOne, kBlendOne));
    const DeviceBlendState* opaque = Device().CreateBlendState(Blend(kBlendOne, kBlendZero, kBlendOne, kBlendZero));
    GLCallRecorder recorder;
    Device().SetBlendState(alpha, 0.0f);
    // The first use sends the factors and the equation and turns blending on.
    EXPECT_EQ(1u, recorder.Count("glBlendFuncSeparate"));
    EXPECT_EQ(1u, recorder.Count("glBlendEquationSeparate"));
    EXPECT_EQ((std::vector<std::string>{GLCall("glEnable", {GL_BLEND})}), recorder.CallsTo("glEnable"));
    recorder.Clear();
    Device().SetBlendState(alpha, 0.0f);
    EXPECT_TRUE(recorder.Calls().empty());
    // Another alpha reference re-evaluates, but only changed GL values go out.
    Device().SetBlendState(alpha, 0.5f);
    EXPECT_TRUE(recorder.Calls().empty());
    EXPECT_EQ(0.5f, Device().GetState().alphaValue);

    // One and Zero for both colour and alpha amount to no blending, so only the switch is turned
    // off. The factors stay as they were in GL, as they have no effect while blending is disabled.
    Device().SetBlendState(opaque, 0.5f);
    EXPECT_EQ((std::vector<std::string>{GLCall("glDisable", {GL_BLEND})}), recorder.Calls());
}

TEST_F(GfxDeviceGLES20Test, ColorMaskFollowsTheBlendObject)
{
    BlendStateDesc rgb = Blend(kBlendOne, kBlendZero, kBlendOne, kBlendZero, 14);
    GLCallRecorder recorder;
    Device().SetBlendState(Device().CreateBlendState(rgb), 0.0f);
    // Mask 14 is binary 1110: the three colour channels stay on and alpha, bit 0, goes off.
    EXPECT_EQ((std::vector<std::string>{GLCall("glColorMask", {1, 1, 1, 0})}), recorder.CallsTo("glColorMask"));
}

// The winding is counter-clockwise when exactly one of the two flags is set and clockwise when
// both or neither are. Here the flags go user only (CCW), both (CW), then normalization only
// (CCW); the two calls that change neither flag send nothing.
TEST_F(GfxDeviceGLES20Test, FrontFaceFromTheTwoFlags)
{
    GLCallRecorder recorder;
    Device().SetUserBackfaceMode(true);
    Device().SetUserBackfaceMode(true);
    Device().SetNormalizationBackface(kNormalizationDisabled, true);
    Device().SetNormalizationBackface(kNormalizationScale, true);
    Device().SetUserBackfaceMode(false);
    EXPECT_EQ((std::vector<std::string>{GLCall("glFrontFace", {GL_CCW}), GLCall("glFrontFace", {GL_CW}),
                                        GLCall("glFrontFace", {GL_CCW})}),
              recorder.CallsTo("glFrontFace"));
    // The normalization mode is stored even when the backface flag stays the same and no GL call
    // results.
    EXPECT_EQ(kNormalizationScale, Device().GetState().normalization);
    recorder.Clear();
    Device().InvalidateState();
    // Invalidation clears both flags, and with neither set the winding sent is clockwise.
    EXPECT_EQ((std::vector<std::string>{GLCall("glFrontFace", {GL_CW})}), recorder.CallsTo("glFrontFace"));
}

// The reference value is an argument of glStencilFuncSeparate and not part of the state object, so
// the same object with another reference has to be applied again. The device then sends the whole
// set, not just the two calls that carry the reference.
TEST_F(GfxDeviceGLES20Test, ANewStencilReferenceResendsEveryStencilCall)
{
    StencilStateDesc desc;
    desc.stencilEnable = 1;
    const DeviceStencilState* stencil = Device().CreateStencilState(desc);
    GLCallRecorder recorder;
    Device().SetStencilState(stencil, 1);
    const std::vector<std::string> first = recorder.Calls();
    EXPECT_EQ((std::vector<std::string>{GLCall("glEnable", {GL_STENCIL_TEST}),
                                        GLCall("glStencilFuncSeparate", {GL_FRONT, GL_ALWAYS, 1, 255}),
                                        GLCall("glStencilOpSeparate", {GL_FRONT, GL_KEEP, GL_KEEP, GL_KEEP}),
                                        GLCall("glStencilFuncSeparate", {GL_BACK, GL_ALWAYS, 1, 255}),
                                        GLCall("glStencilOpSeparate", {GL_BACK, GL_KEEP, GL_KEEP, GL_KEEP}),
                                        GLCall("glStencilMask", {255})}),
              first);
    recorder.Clear();
    Device().SetStencilState(stencil, 1);
    EXPECT_TRUE(recorder.Calls().empty());
    Device().SetStencilState(stencil, 2);
    EXPECT_EQ(first.size(), recorder.Calls().size());
    // Entry 0 is the glEnable, so entry 1 is the front-face function, now with reference 2.
    EXPECT_EQ(GLCall("glStencilFuncSeparate", {GL_FRONT, GL_ALWAYS, 2, 255}), recorder.Calls()[1]);
}

TEST_F(GfxDeviceGLES20Test, DepthAndRasterStates)
{
    DepthStateDesc off;
    off.depthFunc = kFuncDisabled;
    off.depthWrite = 0;
    RasterStateDesc biased;
    biased.cullMode = kCullFront;
    biased.depthBias = 2;
    biased.slopeScaledDepthBias = 1.5f;
    GLCallRecorder recorder;
    Device().SetDepthState(Device().CreateDepthState(off));
    Device().SetDepthState(Device().CreateDepthState(off));
    // Two sets of the same object send one set of calls. With the test disabled no glDepthFunc
    // goes out, since the function would not be used.
    EXPECT_EQ((std::vector<std::string>{GLCall("glDisable", {GL_DEPTH_TEST}), GLCall("glDepthMask", {0})}), recorder.Calls());
    recorder.Clear();
    Device().SetDepthState(Device().CreateDepthState(DepthStateDesc()));
    EXPECT_EQ((std::vector<std::string>{GLCall("glDepthFunc", {GL_LEQUAL}), GLCall("glEnable", {GL_DEPTH_TEST}),
                                        GLCall("glDepthMask", {1})}),
              recorder.Calls());

    recorder.Clear();
    const DeviceRasterState* raster = Device().CreateRasterState(biased);
    Device().SetRasterState(raster);
    // glPolygonOffset takes the slope factor first and the constant bias second, hence 1.5 before
    // 2. Calls with float arguments are written out as plain strings here.
    EXPECT_EQ((std::vector<std::string>{GLCall("glCullFace", {GL_FRONT}), GLCall("glEnable", {GL_CULL_FACE}),
                                        "glPolygonOffset(1.5, 2)", GLCall("glEnable", {GL_POLYGON_OFFSET_FILL})}),
              recorder.Calls());
    recorder.Clear();
    Device().SetRasterState(raster);
    EXPECT_TRUE(recorder.Calls().empty());
    // A different raster object is sent in full: GL_CULL_FACE is enabled again although it is
    // already on. A zero bias turns the polygon offset off.
    Device().SetRasterState(Device().CreateRasterState(RasterStateDesc()));
    EXPECT_EQ((std::vector<std::string>{GLCall("glCullFace", {GL_BACK}), GLCall("glEnable", {GL_CULL_FACE}),
                                        "glPolygonOffset(0, 0)", GLCall("glDisable", {GL_POLYGON_OFFSET_FILL})}),
              recorder.Calls());
}

// State objects created before InvalidateState stay usable after it. What differs is whether
// setting one again sends anything: the depth object does not, while blend and stencil also depend
// on a reference value that has been forgotten.
TEST_F(GfxDeviceGLES20Test, InvalidateStateKeepsTheStateObjects)
{
    const DeviceBlendState* blend = Device().CreateBlendState(Blend(kBlendSrcAlpha, kBlendOneMinusSrcAlpha, kBlendOne, kBlendZero));
    const DeviceDepthState* depth = Device().CreateDepthState(DepthStateDesc());
    const DeviceStencilState* stencil = Device().CreateStencilState(StencilStateDesc());
    Device().SetBlendState(blend, 0.0f);
    Device().SetDepthState(depth);
    Device().SetStencilState(stencil, 0);
    Device().InvalidateState();
    GLCallRecorder recorder;
    Device().SetDepthState(depth);
    EXPECT_TRUE(recorder.Calls().empty());
    // The alpha reference went back to unknown, so the blend object is applied anew.
    Device().SetBlendState(blend, 0.0f);
    EXPECT_EQ(1u, recorder.Count("glBlendFuncSeparate"));
    EXPECT_EQ(1u, recorder.Count("glColorMask"));
    recorder.Clear();
    Device().SetBlendState(blend, 0.0f);
    EXPECT_TRUE(recorder.Calls().empty());
    // The stencil reference is unknown too.
    Device().SetStencilState(stencil, 0);
    // This is as many calls as the full set listed in ANewStencilReferenceResendsEveryStencilCall.
    EXPECT_EQ(6u, recorder.Calls().size());
}

TEST_F(GfxDeviceGLES20Test, ClearReadsBackTheColour)
{
    const float color[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    Device().Clear(kGfxClearAll, color, 1.0f, 0);
    // Each channel is the float times 255: 0.25 gives 63.75, so 64; 0.5 gives 127.5, so 128; 0.75
    // gives 191.25, so 191.
    ExpectPixelNear(ReadPixel(3, 5), 64, 128, 191, 255);

    // A blend object that writes RGB only, then a clear: the clear writes all four channels.
    const float black[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    Device().Clear(kGfxClearColor, black, 1.0f, 0);
    Device().SetBlendState(Device().CreateBlendState(Blend(kBlendOne, kBlendZero, kBlendOne, kBlendZero, 14)), 0.0f);
    // Confirms the starting point: alpha writes are off, so the clear below has to change the
    // mask. glClear obeys the colour mask, and without that change the alpha in the buffer would
    // stay at 0.
    EXPECT_EQ(14, Device().GetState().colorWriteMask);
    GLCallRecorder recorder;
    Device().Clear(kGfxClearColor | kGfxClearDepth, color, 1.0f, 0);
    EXPECT_EQ((std::vector<std::string>{GLCall("glColorMask", {1, 1, 1, 1})}), recorder.CallsTo("glColorMask"));
    EXPECT_EQ((std::vector<std::string>{GLCall("glClear", {GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT})}), recorder.CallsTo("glClear"));
    ExpectPixelNear(ReadPixel(60, 60), 64, 128, 191, 255);
    // The clear leaves no blend or depth object current, so the next SetBlendState or
    // SetDepthState does not take its object for one already applied.
    EXPECT_EQ(nullptr, Device().GetState().currentBlend);
    EXPECT_EQ(nullptr, Device().GetState().currentDepth);
}

// Setting the view matrix resets the world matrix to identity, so the view has to be set first and
// the world after it. The first SetWorldMatrix is there only to show that its value is lost.
TEST_F(GfxDeviceGLES20Test, MatricesAndWorldView)
{
    Matrix4x4f view, world;
    view.SetTranslate(Vector3f(0.0f, 0.0f, -5.0f));
    world.SetScale(Vector3f(2.0f, 2.0f, 2.0f));
    Device().SetWorldMatrix(world);
    Device().SetViewMatrix(view);
    EXPECT_TRUE(Device().GetWorldMatrix().IsIdentity());
    Device().SetWorldMatrix(world);
    Matrix4x4f worldView;
    Device().GetWorldViewMatrix(worldView);
    // The world matrix applies first: the point (1, 1, 1) is scaled to (2, 2, 2) and then moved to
    // (2, 2, -3).
    EXPECT_TRUE(CompareApproximately(view * world, worldView));
    Matrix4x4f projection;
    projection.SetPerspective(60.0f, 1.5f, 0.3f, 1000.0f);
    Device().SetProjectionMatrix(projection);
    EXPECT_TRUE(CompareApproximately(projection, Device().GetDeviceProjectionMatrix()));
    Device().InvalidateState();
    EXPECT_TRUE(Device().GetViewMatrix().IsIdentity());
}

TEST_F(GfxDeviceGLES20Test, ScissorAndViewport)
{
    GLCallRecorder recorder;
    Device().SetScissorRect(1, 2, 3, 4);
    Device().SetScissorRect(1, 2, 3, 4);
    Device().DisableScissor();
    Device().DisableScissor();
    // Only the scissor switch is cached. The rectangle is sent on every SetScissorRect, even when
    // it is the same, while the enable and the disable each go out once.
    EXPECT_EQ((std::vector<std::string>{GLCall("glEnable", {GL_SCISSOR_TEST}), GLCall("glScissor", {1, 2, 3, 4}),
                                        GLCall("glScissor", {1, 2, 3, 4}), GLCall("glDisable", {GL_SCISSOR_TEST})}),
              recorder.Calls());
    EXPECT_FALSE(Device().IsScissorEnabled());
    Device().SetViewport(0, 0, 8, 8);
    Device().SetViewport(0, 0, 8, 8);
    // The viewport is not filtered either, so two equal calls reach GL twice.
    EXPECT_EQ(2u, recorder.Count("glViewport"));
    int viewport[4];
    Device().GetViewport(viewport);
    EXPECT_EQ(8, viewport[3]);
}

// A unit is made active only when it differs from the last one, and a texture is bound only when
// its name is new to the unit. The names are made up, which ES 2.0 allows: binding an unused name
// creates the texture.
TEST_F(GfxDeviceGLES20Test, TextureUnitsBindOncePerName)
{
    GLCallRecorder recorder;
    Device().SetTexture(1, TextureID(7), kTexDim2D);
    Device().SetTexture(1, TextureID(7), kTexDim2D);
    Device().SetTexture(1, TextureID(8), kTexDimCUBE);
    // Unit 2 is activated but nothing is bound, as ES 2.0 has no 3D target. The device still
    // records the name 9 for the unit.
    Device().SetTexture(2, TextureID(9), kTexDim3D);
    EXPECT_EQ((std::vector<std::string>{GLCall("glActiveTexture", {GL_TEXTURE1}), GLCall("glBindTexture", {GL_TEXTURE_2D, 7}),
                                        GLCall("glBindTexture", {GL_TEXTURE_CUBE_MAP, 8}), GLCall("glActiveTexture", {GL_TEXTURE2})}),
              recorder.Calls());
    // The count is the highest unit used plus one: unit 2 gives 3, although unit 0 was never set.
    EXPECT_EQ(3, Device().GetState().textureCount);
    EXPECT_EQ(9, Device().GetState().textures[2].texID);
    EXPECT_EQ(0, Device().GetState().textures[2].texGen);

    // Deleting a texture resets every unit that has it bound.
    Device().DeleteTexture(TextureID(8));
    // With -1 recorded, a later texture that reuses the name 8 is bound again and not mistaken for
    // the deleted one. Deletion also frees the name from its cube map target, so it can be bound
    // as 2D below.
    EXPECT_EQ(-1, Device().GetState().textures[1].texID);
    recorder.Clear();
    Device().SetTexture(1, TextureID(8), kTexDim2D);
    EXPECT_EQ(1u, recorder.Count("glBindTexture"));
}

// Each mask has one bit per unit. Texgen 3 on unit 0 needs positions and sets bit 0, giving 1;
// texgen 1 on unit 1 needs normals and sets bit 1, giving 2.
TEST_F(GfxDeviceGLES20Test, TexGenMasksFollowTheUnits)
{
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    Device().SetTexture(0, TextureID(3), kTexDim2D);
    Device().SetTexture(1, TextureID(3), kTexDim2D);
    Device().SetTextureTransform(0, kTexDim2D, 3, false, identity);
    Device().SetTextureTransform(1, kTexDim2D, 1, true, nullptr);
    EXPECT_EQ(1u, Device().GetState().texGenPositionMask);
    EXPECT_EQ(2u, Device().GetState().texGenNormalMask);
    EXPECT_TRUE(Device().IsPositionRequiredForTexGen());
    EXPECT_TRUE(Device().IsPositionRequiredForTexGenUnit(0));
    EXPECT_FALSE(Device().IsPositionRequiredForTexGenUnit(1));
    EXPECT_TRUE(Device().IsNormalRequiredForTexGenUnit(1));
    // Unit 5 was never set, and its bit is simply clear.
    EXPECT_FALSE(Device().IsNormalRequiredForTexGenUnit(5));
    // Changing a unit to texgen 0 has to remove its old bit as well, or positions would still be
    // asked for.
    Device().SetTextureTransform(0, kTexDim2D, 0, true, nullptr);
    EXPECT_FALSE(Device().IsPositionRequiredForTexGen());
    Device().ResetTextureUnit(1);
    EXPECT_FALSE(Device().IsNormalRequiredForTexGen());
    // A reset unit has texgen -1, which is distinct from the 0 that SetTexture gives a unit in
    // TextureUnitsBindOncePerName.
    EXPECT_EQ(-1, Device().GetState().textures[1].texGen);
}

TEST_F(GfxDeviceGLES20Test, TextureParameters)
{
    GLCallRecorder recorder;
    Device().SetTextureParams(TextureID(4), kTexDim2D, 2, 1, 1, false);
    // The order is part of the check. Without mipmaps the minification filter is plain GL_LINEAR,
    // since a mipmap filter would make a texture without its full chain incomplete.
    EXPECT_EQ((std::vector<std::string>{GLCall("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 1}),
                                        GLCall("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE}),
                                        GLCall("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE}),
                                        GLCall("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR}),
                                        GLCall("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR})}),
              recorder.CallsTo("glTexParameteri"));
    recorder.Clear();
    Device().SetTextureParams(TextureID(4), kTexDim2D, 0, 0, 1, true);
    const std::vector<std::string> calls = recorder.CallsTo("glTexParameteri");
    // All five parameters are sent again, with no comparison against earlier values. The ASSERT
    // guards the indexing that follows.
    ASSERT_EQ(5u, calls.size());
    EXPECT_EQ(GLCall("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT}), calls[1]);
    EXPECT_EQ(GLCall("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST}), calls[3]);
    EXPECT_EQ(GLCall("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST}), calls[4]);
}

TEST_F(GfxDeviceGLES20Test, UseProgramCachedSendsChangesOnly)
{
    GLCallRecorder recorder;
    Device().UseProgramCached(0);
    Device().UseProgramCached(0);
    Device().InvalidateState();
    UseProgramCached(0);
    // Three requests for program 0 make two GL calls: the direct repeat is dropped, and after
    // InvalidateState the program goes out again. Even 0 is sent once on a new device, though it
    // is GL's own default.
    EXPECT_EQ(2u, recorder.Count("glUseProgram"));
}

TEST_F(GfxDeviceGLES20Test, CombinerSetsNeedRoomForTheirAttributes)
{
    // Thirteen entries, so that the call expected to fail still gets a full array. Of the 16
    // attributes that CapabilitiesOnMesa checks for, 12 stages leave four over, and one stage more
    // is refused.
    TextureStage stages[13];
    TextureCombinersHandle fits = Device().CreateTextureCombiners(12, stages, nullptr, false, false);
    EXPECT_TRUE(fits.IsValid());
    EXPECT_FALSE(Device().CreateTextureCombiners(13, stages, nullptr, false, false).IsValid());
    Device().DeleteTextureCombiners(fits);
    // Deleting the set also leaves the caller's own handle invalid.
    EXPECT_FALSE(fits.IsValid());
}

TEST_F(GfxDeviceGLES20Test, ThreeDimensionalTexturesAreRefused)
{
    GLCallRecorder recorder;
    // The null data pointer does no harm because the upload is refused with a message before any
    // GL call. The message also carries the source path, so moving the device's source file would
    // break the check below.
    const std::string printed = Printed([&] { Device().UploadTexture3D(TextureID(2), nullptr, 0, 4, 4, 4, 4, 1, 0); });
    EXPECT_NE(std::string::npos, printed.find("3D textures are not supported by OpenGLES!"));
    EXPECT_NE(std::string::npos, printed.find("Runtime/GfxDevice/opengles20/GfxDeviceGLES20"));
    EXPECT_TRUE(recorder.Calls().empty());
}

TEST_F(GfxDeviceGLES20Test, MaterialAndFogInputs)
{
    const float ambient[4] = {0.1f, 0.2f, 0.3f, 0.4f}, diffuse[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    Device().SetMaterial(ambient, diffuse, ambient, ambient, 2.0f);
    // The ambient alpha passed in, 0.4, is replaced by 1, while the diffuse alpha is kept as
    // given.
    EXPECT_EQ(1.0f, Device().GetState().matAmbient[3]);
    EXPECT_EQ(0.5f, Device().GetState().matDiffuse[3]);
    // A shininess of 2 ends up as 128, the largest exponent that fixed-function GL accepts.
    EXPECT_EQ(128.0f, Device().GetState().matShininess);
    FogParams fog;
    fog.mode = kFogLinear;
    fog.density = 0.3f;
    Device().EnableFog(fog);
    Device().DisableFog();
    EXPECT_EQ(kFogDisabled, Device().GetFogParams().mode);
    // Disabling fog also drops the density of 0.3 set before. InvalidateState goes further and
    // leaves the mode unknown, which is a different value from disabled.
    EXPECT_EQ(0.0f, Device().GetFogParams().density);
    Device().InvalidateState();
    EXPECT_EQ(kFogUnknown, Device().GetFogParams().mode);
    EXPECT_EQ(1.0f, Device().GetBuiltinParamValues().GetVectorParam(79).x);
}
