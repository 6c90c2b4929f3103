/*
 * Implements the GL ES 1.x graphics device around a cache of GL state, together with the
 * capability setup it depends on. CreateGfxDeviceGLES fills gGraphicsCaps before it builds the
 * device, because limits such as maxTexUnits steer the device's loops. Engine enums are translated
 * through the tables at the top. ResetDeviceState and InvalidateState bring cache and GL back into
 * a known relation, storing impossible values where the next setter has to reach GL. Between calls
 * GL_MODELVIEW stays the current matrix mode, which SetWorldMatrix counts on.
 */
#include "Runtime/GfxDevice/opengles/GfxDeviceGLES.h"

#include <string.h>

#include <algorithm>

#include "Runtime/GfxDevice/GLESCore/FormatProbeGLES.h"
#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/Private/RenderTextureGLES.h"
#include "Runtime/GfxDevice/opengles/Private/TexturesGLES.h"
#include "Runtime/GfxDevice/opengles/Private/VBOGLES.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// GL_ZERO and GL_ONE are 0 and 1, so a missing factor needs a negative mark, and the blend tables
// are int rather than GLenum.
const int kNoGLValue = -1;

const GLenum kCompareFunctionsGLES[kFuncCount] = {
    GL_ALWAYS, GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS,
};
// kNoGLValue where ES 1.1 has no such factor on that side.
const int kSourceBlendGLES[kBlendCount] = {
    GL_ZERO, GL_ONE, GL_DST_COLOR, kNoGLValue, GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA,
    kNoGLValue, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_SRC_ALPHA_SATURATE, GL_ONE_MINUS_SRC_ALPHA,
};
const int kDestinationBlendGLES[kBlendCount] = {
    GL_ZERO, GL_ONE, kNoGLValue, GL_SRC_COLOR, kNoGLValue, GL_SRC_ALPHA,
    GL_ONE_MINUS_SRC_COLOR, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, kNoGLValue, GL_ONE_MINUS_SRC_ALPHA,
};
// Wrapping increments and decrements do not exist on ES 1.1.
const GLenum kStencilOpsGLES[kStencilOpCount] = {
    GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, GL_INCR, GL_DECR,
};

GLenum CompareFunctionGLES(int value)
{
    return value >= 0 && value < kFuncCount ? kCompareFunctionsGLES[value] : GL_ALWAYS;
}

// An out-of-range value counts as unsupported, so for a colour factor SetBlendState logs it and
// turns blending off.
int BlendFactorGLES(const int (&table)[kBlendCount], int value)
{
    return value >= 0 && value < kBlendCount ? table[value] : kNoGLValue;
}

GLenum StencilOpGLES(int value)
{
    return value >= 0 && value < kStencilOpCount ? kStencilOpsGLES[value] : GL_KEEP;
}

bool RendererNameContains(const char* what)
{
    return gGraphicsCaps.rendererString.find(what) != std::string::npos;
}

// Mesa lists the extension yet hands out name 0 with an error, so only a working name counts.
bool ProbeVertexArrayObjectsGLES()
{
    if (!QueryGLExtension("GL_OES_vertex_array_object") || gGL.glGenVertexArraysOES == nullptr ||
        gGL.glBindVertexArrayOES == nullptr || gGL.glDeleteVertexArraysOES == nullptr)
        return false;
    // Old errors are drained first, or they would be blamed on the call under test.
    while (gGL.glGetError() != GL_NO_ERROR) {}
    GLuint name = 0;
    gGL.glGenVertexArraysOES(1, &name);
    const bool works = name != 0 && gGL.glGetError() == GL_NO_ERROR;
    if (name != 0)
        gGL.glDeleteVertexArraysOES(1, &name);
    while (gGL.glGetError() != GL_NO_ERROR) {}
    return works;
}

// Mesa names the DXT extensions yet refuses DXT data: one 4x4 DXT1 block must go up without error.
bool ProbeDXTUploadGLES()
{
    while (gGL.glGetError() != GL_NO_ERROR) {}
    GLint saved = 0;
    // The probe binds a texture of its own, so the binding in force is saved here and put back
    // afterwards.
    gGL.glGetIntegerv(GL_TEXTURE_BINDING_2D, &saved);
    GLuint texture = 0;
    gGL.glGenTextures(1, &texture);
    gGL.glBindTexture(GL_TEXTURE_2D, texture);
    const uint8_t block[8] = {0, 0xF8, 0, 0xF8, 0, 0, 0, 0};
    gGL.glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, 4, 4, 0, sizeof(block), block);
    const bool works = gGL.glGetError() == GL_NO_ERROR;
    gGL.glBindTexture(GL_TEXTURE_2D, GLuint(saved));
    gGL.glDeleteTextures(1, &texture);
    while (gGL.glGetError() != GL_NO_ERROR) {}
    return works;
}

}

void TextureUnitStateGLES::Reset()
{
    GLESTextureUnit::Reset();
    // The colour mark cannot equal an accepted word: bit 15 is set and bits 13-14 give kind 3,
    // which CreateTextureCombiners refuses. The next colour word therefore differs and is sent.
    colorCombiner = 0xFFFFFFFFu;
    alphaCombiner = 0xFFFFFFFFu;
    identityLoaded = 0;
    enabled = 0;
}

BlendStateGLES::BlendStateGLES(const BlendStateDesc& d) : DeviceBlendState(d)
{
    glAlphaFunc = CompareFunctionGLES(d.alphaTest);
}

DeviceDepthState* GfxDeviceGLES::NewDepthState(const DepthStateDesc& d)
{
    return new GLESDepthState(d, CompareFunctionGLES(d.depthFunc), d.depthFunc, d.depthFunc == kFuncDisabled);
}

DeviceStencilState* GfxDeviceGLES::NewStencilState(const StencilStateDesc& d)
{
    return new GLESStencilState(d, CompareFunctionGLES, StencilOpGLES);
}

const GLESSurfaceCalls GfxDeviceGLES::kSurfaceCalls = {
    &kRenderSurfaceCallsGLES,
    &kTextureUploadRulesGLES,
};

GfxDeviceGLES::GfxDeviceGLES() : m_ImmediateBatch(kImmediateBatchVerticesGLES)
{
    for (int i = 0; i < kMaxTextureUnitsGLES; ++i)
        m_State.textures[i].Reset();
    FillQuadIndicesGLES(m_State.quadIndices, kImmediateQuadCountGLES);
    ConsolePrintf("Creating OpenGLES1.x graphics device\n");
    StartDevice(kGfxRendererOpenGLES);
}

GfxDeviceGLES::~GfxDeviceGLES()
{
    delete m_State.dynamicVBO;
    m_State.dynamicVBO = nullptr;
}

void GfxDeviceGLES::ResetDeviceState()
{
    DeviceStateGLES& s = m_State;
    s.Forget();
    // The device framebuffer is renewed; one no surface is bound to is not needed any more.
    if (s.deviceFramebuffer != 0 && !kRenderSurfaceCallsGLES.binding->IsAnyBound() && gGL.glDeleteFramebuffersOES != nullptr)
        gGL.glDeleteFramebuffersOES(1, &s.deviceFramebuffer);
    // While a surface is bound, the name is kept and GetDeviceFramebuffer goes on returning it;
    // otherwise the 0 lets it create a new one on demand.
    if (!kRenderSurfaceCallsGLES.binding->IsAnyBound())
        s.deviceFramebuffer = 0;

    const int units = std::min(gGraphicsCaps.maxTexUnits, int(kMaxTextureUnitsGLES));
    for (int i = 0; i < units; ++i)
    {
        gGL.glActiveTexture(GL_TEXTURE0 + GLenum(i));
        gGL.glDisable(GL_TEXTURE_2D);
        s.textures[i].Reset();
    }
    gGL.glActiveTexture(GL_TEXTURE0);

    for (int i = 0; i < kMaxLightsGLES; ++i)
    {
        gGL.glDisable(GL_LIGHT0 + GLenum(i));
        // The value -1 is neither on nor off, so both SetLight and DisableLights act on it. The
        // unknown spotAngle is -1000, as -1 already means a light without a cone.
        s.lights[i].enabled = -1;
        s.lights[i].quadAtten = -1.0f;
        s.lights[i].spotAngle = -1000.0f;
    }
    gGL.glDisable(GL_LIGHTING);
    s.lighting = -1;

    gGL.glHint(GL_FOG_HINT, GL_NICEST);
    gGL.glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 0.0f);

    ApplyFrontFace();

    // A caller may hold the dynamic buffer across this: it stays, only its chunk is dropped.
    if (s.dynamicVBO != nullptr)
        s.dynamicVBO->ResetChunk();
    s.lastCombiners = nullptr;
    s.lastCombinerProps = nullptr;

    // These lines reset just the copies; GL's matrices follow when SetViewMatrix, SetWorldMatrix
    // or SetProjectionMatrix next load them.
    m_World.SetIdentity();
    m_View.SetIdentity();
    m_Projection.SetIdentity();

    DisableClientArraysGLES();
}

void GfxDeviceGLES::InvalidateState()
{
    ForgetFogParamsGLES(m_FogParams);
    ResetDeviceState();
    // Fog is switched off by direct calls, because DisableFog returns early when the copy already
    // says disabled and GL's real state is in doubt here. Mode and density are then recorded as
    // sent.
    gGL.glFogf(GL_FOG_DENSITY, 0.0f);
    gGL.glDisable(GL_FOG);
    m_FogParams.mode = kFogDisabled;
    m_FogParams.density = 0.0f;
}

// Drops the remembered set and property sheet, so the next SetTextureCombiners walks its stages
// even in vertex-lit drawing.
void GfxDeviceGLES::ResetCachedStateObjects()
{
    m_State.lastCombiners = nullptr;
    m_State.lastCombinerProps = nullptr;
}

void GfxDeviceGLES::SetBlendState(const DeviceBlendState* state, float alphaRef)
{
    DeviceStateGLES& s = m_State;
    if (!s.NoteBlendState(state, alphaRef))
        return;
    const BlendStateDesc& d = state->sourceState;
    s.ApplyColorMask(kRenderSurfaceCallsGLES.binding->IsColorWritable() ? (d.renderTargetWriteMask & 15) : 0);

    const int src = BlendFactorGLES(kSourceBlendGLES, d.srcBlend);
    const int dst = BlendFactorGLES(kDestinationBlendGLES, d.dstBlend);
    const int srcAlpha = BlendFactorGLES(kSourceBlendGLES, d.srcBlendAlpha);
    const int dstAlpha = BlendFactorGLES(kDestinationBlendGLES, d.dstBlendAlpha);
    // The colour factors alone decide whether the state can be used. Index 3, for instance, is
    // GL_SRC_COLOR as a destination but has no source counterpart, so using it as source turns
    // blending off.
    if (dst == kNoGLValue || src == kNoGLValue)
    {
        LogStringMode(dst == kNoGLValue ? "Blend mode not supported by OpenGLES! Check destination factor"
                                        : "Blend mode not supported by OpenGLES! Check source factor", kError);
        s.SetBlendingOff();
    }
    else
        s.ApplyBlend(src, dst, srcAlpha, dstAlpha, false, 0, 0);

    int alphaTest = d.alphaTest;
    // With this caps flag set, a greater-than test against a reference of 0.01 or less is dropped
    // altogether. The float 0.01 is about 0.0099999998 as a double, so it still falls under the
    // limit; 0.02 keeps its test.
    if (gGraphicsCaps.gles.isPowerVR && alphaTest == kFuncGreater && double(alphaRef) <= 0.01)
        alphaTest = kFuncDisabled;
    if (alphaTest == s.alphaFunc && alphaRef == s.alphaValue)
        return;
    if (alphaTest == kFuncDisabled)
        gGL.glDisable(GL_ALPHA_TEST);
    else
    {
        gGL.glAlphaFunc(CompareFunctionGLES(alphaTest), alphaRef);
        gGL.glEnable(GL_ALPHA_TEST);
    }
    s.alphaFunc = alphaTest;
    s.alphaValue = alphaRef;
}

void GfxDeviceGLES::ApplyFrontFace()
{
    const DeviceStateGLES& s = m_State;
    s.SendFrontFace();
    if (s.culling != 0 && s.culling != -1 && s.currentRaster != nullptr)
    {
        // s refers to the live state, so the raster pointer is copied before
        // SetRasterState(nullptr) can change it. The detour through null makes setting the same
        // state again count as a change.
        const DeviceRasterState* raster = s.currentRaster;
        SetRasterState(nullptr);
        SetRasterState(raster);
    }
}

// Rescaling corrects normals for a uniform scale, while GL_NORMALIZE handles any scale at a higher
// cost. The two are kept exclusive: each branch also turns off the switch it does not want.
void GfxDeviceGLES::SetNormalizationBackface(NormalizationMode mode, bool backface)
{
    DeviceStateGLES& s = m_State;
    if (int(mode) != s.normalization)
    {
        if (mode == kNormalizationDisabled)
        {
            gGL.glDisable(GL_NORMALIZE);
            gGL.glDisable(GL_RESCALE_NORMAL);
        }
        else if (mode == kNormalizationScale)
        {
            gGL.glDisable(GL_NORMALIZE);
            gGL.glEnable(GL_RESCALE_NORMAL);
        }
        else
        {
            gGL.glEnable(GL_NORMALIZE);
            gGL.glDisable(GL_RESCALE_NORMAL);
        }
        s.normalization = mode;
    }
    SetNegativeScale(backface);
}

// Starts a new view: modelview becomes the view matrix alone and the world goes back to identity,
// so SetWorldMatrix has to follow this call, not precede it.
void GfxDeviceGLES::SetViewMatrix(const Matrix4x4f& matrix)
{
    gGL.glMatrixMode(GL_MODELVIEW);
    gGL.glLoadMatrixf(matrix.GetPtr());
    m_World.SetIdentity();
    m_View = matrix;
}

void GfxDeviceGLES::SetWorldMatrix(const Matrix4x4f& matrix)
{
    m_World = matrix;
    Matrix4x4f worldView;
    MultiplyMatrices4x4(m_View, m_World, worldView);
    // No glMatrixMode is needed, because SetProjectionMatrix and BeforeDrawCall switch back to
    // modelview when they are done.
    gGL.glLoadMatrixf(worldView.GetPtr());
}

void GfxDeviceGLES::SetProjectionMatrix(const Matrix4x4f& matrix)
{
    m_Projection = matrix;
    gGL.glMatrixMode(GL_PROJECTION);
    gGL.glLoadMatrixf(matrix.GetPtr());
    gGL.glMatrixMode(GL_MODELVIEW);
}

void GfxDeviceGLES::GetWorldViewMatrix(Matrix4x4f& outMatrix) const
{
    gGL.glGetFloatv(GL_MODELVIEW_MATRIX, outMatrix.GetPtr());
}

void GfxDeviceGLES::DisableScissor()
{
    if (m_State.scissor != 0)
    {
        gGL.glDisable(GL_SCISSOR_TEST);
        m_State.scissor = 0;
    }
}

void GfxDeviceGLES::SetShaders(SubProgram* vertex, SubProgram* fragment, const Lumaform::PropertySheet*)
{
    if (vertex != nullptr || fragment != nullptr)
        LogStringMode("Shaders are not supported by OpenGLES!", kError);
}

// Creates the framebuffer name on first use and returns the same one until a reset drops it. The
// result is 0 when render to texture is not available.
unsigned GfxDeviceGLES::GetDeviceFramebuffer()
{
    if (m_State.deviceFramebuffer == 0 && gGraphicsCaps.hasRenderToTexture && gGL.glGenFramebuffersOES != nullptr)
    {
        GLuint name = 0;
        gGL.glGenFramebuffersOES(1, &name);
        m_State.deviceFramebuffer = name;
    }
    return m_State.deviceFramebuffer;
}

void GfxDeviceGLES::UploadTextureCube(TextureID, const uint8_t*, int, int, int, int)
{
    LogStringMode("Cube textures are not supported by OpenGLES!", kError);
}

void GfxDeviceGLES::UploadTexture3D(TextureID, const uint8_t*, int, int, int, int, int, int, uint32_t)
{
    LogStringMode("3D textures are not supported by OpenGLES!", kError);
}

void GfxDeviceGLES::ReleaseAllResources()
{
    RecreateAllBuffers();
    ReloadGraphicsResources(kReloadAll);
    // The context's objects are gone: nothing to delete.
    m_State.deviceFramebuffer = 0;
    // Comes after the name is zeroed: ResetDeviceState could otherwise pass the old name to
    // glDeleteFramebuffersOES, where it might by now belong to a framebuffer of the new context.
    InvalidateState();
}

GfxDeviceGLES& GetGfxDeviceGLES()
{
    // The cast is unchecked, so this may be called only while the current device is a
    // GfxDeviceGLES.
    return static_cast<GfxDeviceGLES&>(GetGfxDevice());
}

// Needs a current GL context, since limits, extensions and both probes are asked from GL.
void InitGLESCaps()
{
    GraphicsCapabilities& caps = gGraphicsCaps;
    FillSharedCapsGLES(caps);

    caps.shaderCaps = 6;
    caps.maxLights = 8;
    caps.maxTexImageUnits = 0;
    caps.maxTexCoords = 2;
    caps.maxTexUnits = 2;
    // Clamped to the range 1 to 8: a driver reporting 0 still gets one unit, and one reporting 16
    // gets 8.
    caps.maxTexUnits = std::min(std::max(QueryIntegerGLES(GL_MAX_TEXTURE_UNITS, caps.maxTexUnits), 1), 8);
    caps.maxTextureSize = QueryIntegerGLES(GL_MAX_TEXTURE_SIZE, 1024);
    caps.maxCubeMapSize = 0;
    caps.maxRenderTextureSize = QueryIntegerGLES(GL_MAX_RENDERBUFFER_SIZE_OES, 1024);
    caps.hasVertexPrograms = false;
    caps.hasShaderShadows = false;
    caps.hasMultiSample = false;
    caps.hasSeparateAlphaBlend = false;
    caps.hasBlendOps = false;
    // Level 2 is full support for sizes that are no power of two, 1 the limited kind without
    // mipmaps or repeat wrapping, 0 none.
    if (QueryGLExtension("GL_OES_texture_npot") || QueryGLExtension("GL_ARB_texture_non_power_of_two"))
        caps.npotLevel = 2;
    else if (QueryGLExtension("GL_APPLE_texture_2D_limited_npot") || QueryGLExtension("GL_IMG_texture_npot"))
        caps.npotLevel = 1;
    else
        caps.npotLevel = 0;
    const FramebufferCallsGLES framebufferCalls = FramebufferCallsGLES::FromTable(true);
    caps.hasRenderToTexture = framebufferCalls.Complete();
    caps.hasCubeMaps = false;
    caps.hasRenderToCubemap = false;
    caps.hasStencilInDepthTexture = false;
    caps.hasNativeDepthTexture = false;
    caps.hasNativeShadowMap = false;
    caps.hasTwoSidedStencil = false;

    const bool s3tc = QueryGLExtension("GL_EXT_texture_compression_s3tc");
    const bool dxt1 = s3tc || QueryGLExtension("GL_EXT_texture_compression_dxt1");
    // The upload probe gates all three formats. DXT3 and DXT5 also need the s3tc extension, as the
    // dxt1 one covers just DXT1.
    const bool dxtUploads = dxt1 && ProbeDXTUploadGLES();
    caps.supportsTextureFormat[kTexFormatDXT1] = dxtUploads;
    caps.supportsTextureFormat[kTexFormatDXT3] = s3tc && dxtUploads;
    caps.supportsTextureFormat[kTexFormatDXT5] = s3tc && dxtUploads;
    caps.supportsTextureFormat[kTexFormatBGRA32] = QueryGLExtension("GL_EXT_texture_format_BGRA8888");

    FillRenderTextureFormatCapsGLES(caps, framebufferCalls);

    memset(&caps.gles20, 0, sizeof(caps.gles20));
    // The flags set below live in this struct, so it has to be cleared before them.
    memset(&caps.gles, 0, sizeof(caps.gles));
    caps.gles.hasVertexArrayObject = ProbeVertexArrayObjectsGLES();
    caps.gles.hasDepth24 = QueryGLExtension("GL_OES_depth24");
    caps.gles.isPowerVR = RendererNameContains("PowerVR");
}

GfxDevice* CreateGfxDeviceGLES()
{
    InitGLESCaps();
    return new GfxDeviceGLES();
}
