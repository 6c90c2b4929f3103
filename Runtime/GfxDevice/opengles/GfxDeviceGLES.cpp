#include "Runtime/GfxDevice/opengles/GfxDeviceGLES.h"

#include <string.h>

#include <algorithm>

#include "PlatformDependent/iPhonePlayer/ShellEntryPoints.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/FormatProbeGLES.h"
#include "Runtime/GfxDevice/opengles/GLESDeviceShared.h"
#include "Runtime/GfxDevice/opengles/GLFunctions.h"
#include "Runtime/GfxDevice/opengles/RenderTextureGLES.h"
#include "Runtime/GfxDevice/opengles/TexturesGLES.h"
#include "Runtime/GfxDevice/opengles/VBOGLES.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
const char* const kDeviceSourceGLES = "Runtime/GfxDevice/opengles/GfxDeviceGLES";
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

int BlendFactorGLES(const int (&table)[kBlendCount], int value)
{
    return value >= 0 && value < kBlendCount ? table[value] : kNoGLValue;
}

GLenum StencilOpGLES(int value)
{
    return value >= 0 && value < kStencilOpCount ? kStencilOpsGLES[value] : GL_KEEP;
}

void FillFloatsGLES(float* out, int count, float value)
{
    for (int i = 0; i < count; ++i)
        out[i] = value;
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

// Read from the table each time: a new context refills it.
FramebufferCallsGLES FramebufferCallsES11()
{
    return FramebufferCallsGLES{
        gGL.glGenFramebuffersOES,     gGL.glBindFramebufferOES,       gGL.glDeleteFramebuffersOES,
        gGL.glGenRenderbuffersOES,    gGL.glBindRenderbufferOES,      gGL.glDeleteRenderbuffersOES,
        gGL.glRenderbufferStorageOES, gGL.glFramebufferTexture2DOES, gGL.glFramebufferRenderbufferOES,
        gGL.glCheckFramebufferStatusOES,
    };
}

bool HasFramebufferObjectsGLES()
{
    return gGL.glGenFramebuffersOES != nullptr && gGL.glBindFramebufferOES != nullptr &&
           gGL.glGenRenderbuffersOES != nullptr && gGL.glBindRenderbufferOES != nullptr &&
           gGL.glRenderbufferStorageOES != nullptr && gGL.glFramebufferTexture2DOES != nullptr &&
           gGL.glFramebufferRenderbufferOES != nullptr && gGL.glCheckFramebufferStatusOES != nullptr &&
           gGL.glDeleteFramebuffersOES != nullptr && gGL.glDeleteRenderbuffersOES != nullptr;
}
}

void TextureUnitStateGLES::Reset()
{
    texID = -1;
    colorCombiner = 0xFFFFFFFFu;
    alphaCombiner = 0xFFFFFFFFu;
    texGen = -1;
    matrix.SetIdentity();
    bias = 1000000.0f;
    identityMatrix = 1;
    identityLoaded = 0;
    enabled = 0;
    needsPosition = 0;
    needsNormal = 0;
}

BlendStateGLES::BlendStateGLES(const BlendStateDesc& d) : DeviceBlendState(d)
{
    glAlphaFunc = CompareFunctionGLES(d.alphaTest);
}

DepthStateGLES::DepthStateGLES(const DepthStateDesc& d) : DeviceDepthState(d)
{
    glFunc = CompareFunctionGLES(d.depthFunc);
}

int DepthStateGLES::CacheKey() const
{
    return sourceState.depthFunc;
}

bool DepthStateGLES::TestOff() const
{
    return sourceState.depthFunc == kFuncDisabled;
}

StencilStateGLES::StencilStateGLES(const StencilStateDesc& d) : DeviceStencilState(d)
{
    TranslateStencilGLES(d, CompareFunctionGLES, StencilOpGLES, glFront, glBack);
}

const GLESSurfaceCalls GfxDeviceGLES::kSurfaceCalls = {
    CreateRenderColorSurfaceGLES, CreateRenderDepthSurfaceGLES, DestroyRenderSurfaceGLES, SetRenderTargetGLES,
    GrabIntoRenderTextureGLES,    GetBoundColorSurfaceGLES,     GetBoundDepthSurfaceGLES, GetBoundRenderFormatGLES,
    UploadTexture2DGLES,          UploadTextureSubData2DGLES,   ReadbackImageGLES,  IsColorTargetWritableGLES,
};

GfxDeviceGLES::GfxDeviceGLES() : m_ImmediateMode(kPrimitiveTriangles)
{
    m_State.deviceFramebuffer = 0;
    m_State.dynamicVBO = nullptr;
    m_State.currentBlend = nullptr;
    m_State.currentDepth = nullptr;
    m_State.currentStencil = nullptr;
    m_State.currentRaster = nullptr;
    m_State.lastCombiners = nullptr;
    m_State.lastCombinerProps = nullptr;
    for (int i = 0; i < kMaxTextureUnitsGLES; ++i)
        m_State.textures[i].Reset();
    FillQuadIndicesGLES(m_State.quadIndices, kImmediateQuadCountGLES);
    memset(&m_Current, 0, sizeof(m_Current));
    m_Immediate.reserve(kImmediateBatchVerticesGLES);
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
    s.alphaValue = -1.0f;
    FillFloatsGLES(s.matDiffuse, 4, -1.0f);
    FillFloatsGLES(s.matAmbient, 4, -1.0f);
    FillFloatsGLES(s.matSpecular, 4, -1.0f);
    FillFloatsGLES(s.matEmissive, 4, -1.0f);
    FillFloatsGLES(s.ambient, 4, -1.0f);
    s.matShininess = -1.0f;
    FillFloatsGLES(s.color, 4, -1.0f);
    s.offsetFactor = -1000.0f;
    s.offsetUnits = -1000.0f;
    s.depthFunc = -1;
    s.depthWrite = -1;
    s.blending = -1;
    s.srcBlend = s.dstBlend = s.srcBlendAlpha = s.dstBlendAlpha = -1;
    s.alphaFunc = -1;
    s.culling = -1;
    s.normalization = -1;
    s.scissor = -1;
    s.lighting = -1;
    s.colorMaterial = -1;
    s.colorWriteMask = -1;
    s.currentStencilRef = -1;
    // The device framebuffer is renewed; one no surface is bound to is not needed any more.
    if (s.deviceFramebuffer != 0 && !IsRenderSurfaceBoundGLES() && gGL.glDeleteFramebuffersOES != nullptr)
        gGL.glDeleteFramebuffersOES(1, &s.deviceFramebuffer);
    if (!IsRenderSurfaceBoundGLES())
        s.deviceFramebuffer = 0;

    const int units = std::min(gGraphicsCaps.maxTexUnits, int(kMaxTextureUnitsGLES));
    for (int i = 0; i < units; ++i)
    {
        gGL.glActiveTexture(GL_TEXTURE0 + GLenum(i));
        gGL.glDisable(GL_TEXTURE_2D);
        s.textures[i].Reset();
    }
    gGL.glActiveTexture(GL_TEXTURE0);
    s.activeTextureUnit = -1;
    s.texGenPositionMask = 0;
    s.texGenNormalMask = 0;

    for (int i = 0; i < kMaxLightsGLES; ++i)
    {
        gGL.glDisable(GL_LIGHT0 + GLenum(i));
        s.lights[i].enabled = -1;
        s.lights[i].quadAtten = -1.0f;
        s.lights[i].spotAngle = -1000.0f;
    }
    gGL.glDisable(GL_LIGHTING);
    s.lighting = -1;

    gGL.glHint(GL_FOG_HINT, GL_NICEST);
    gGL.glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 0.0f);

    s.normalizationBackface = 0;
    s.userBackface = 0;
    ApplyFrontFace();

    // A caller may hold the dynamic buffer across this: it stays, only its chunk is dropped.
    if (s.dynamicVBO != nullptr)
        s.dynamicVBO->ResetChunk();
    s.lastCombiners = nullptr;
    s.lastCombinerProps = nullptr;

    m_World.SetIdentity();
    m_View.SetIdentity();
    m_Projection.SetIdentity();
    for (int i = 0; i < 4; ++i)
        s.viewport[i] = s.scissorRect[i] = 0;

    DisableClientArraysGLES();
}

void GfxDeviceGLES::InvalidateState()
{
    m_FogParams.mode = kFogUnknown;
    FillFloatsGLES(m_FogParams.color, 4, -1.0f);
    m_FogParams.start = -1.0f;
    m_FogParams.end = -1.0f;
    m_FogParams.density = -1.0f;
    ResetDeviceState();
    gGL.glFogf(GL_FOG_DENSITY, 0.0f);
    gGL.glDisable(GL_FOG);
    m_FogParams.mode = kFogDisabled;
    m_FogParams.density = 0.0f;
}

void GfxDeviceGLES::ResetCachedStateObjects()
{
    m_State.lastCombiners = nullptr;
    m_State.lastCombinerProps = nullptr;
}

void GfxDeviceGLES::SetBlendingOff()
{
    if (m_State.blending != 0)
    {
        gGL.glDisable(GL_BLEND);
        m_State.blending = 0;
    }
}

void GfxDeviceGLES::SetBlendState(const DeviceBlendState* state, float alphaRef)
{
    DeviceStateGLES& s = m_State;
    if (state == s.currentBlend && alphaRef == s.alphaValue)
        return;
    s.currentBlend = state;
    if (state == nullptr)
        return;
    const BlendStateGLES& blend = static_cast<const BlendStateGLES&>(*state);
    const BlendStateDesc& d = blend.sourceState;

    const int mask = IsColorTargetWritableGLES() ? (d.renderTargetWriteMask & 15) : 0;
    if (mask != s.colorWriteMask)
    {
        gGL.glColorMask((mask & 8) != 0, (mask & 4) != 0, (mask & 2) != 0, (mask & 1) != 0);
        s.colorWriteMask = mask;
    }

    const int src = BlendFactorGLES(kSourceBlendGLES, d.srcBlend);
    const int dst = BlendFactorGLES(kDestinationBlendGLES, d.dstBlend);
    const int srcAlpha = BlendFactorGLES(kSourceBlendGLES, d.srcBlendAlpha);
    const int dstAlpha = BlendFactorGLES(kDestinationBlendGLES, d.dstBlendAlpha);
    if (dst == kNoGLValue || src == kNoGLValue)
    {
        LogMessage(dst == kNoGLValue ? "Blend mode not supported by OpenGLES! Check destination factor"
                                     : "Blend mode not supported by OpenGLES! Check source factor",
                   0, kDeviceSourceGLES, 382, kError);
        SetBlendingOff();
    }
    else if (src == GL_ONE && dst == GL_ZERO && srcAlpha == GL_ONE && dstAlpha == GL_ZERO)
        SetBlendingOff();
    else
    {
        if (src != s.srcBlend || dst != s.dstBlend || srcAlpha != s.srcBlendAlpha || dstAlpha != s.dstBlendAlpha)
        {
            gGL.glBlendFunc(GLenum(src), GLenum(dst));
            s.srcBlend = src;
            s.dstBlend = dst;
            s.srcBlendAlpha = srcAlpha;
            s.dstBlendAlpha = dstAlpha;
        }
        if (s.blending != 1)
        {
            gGL.glEnable(GL_BLEND);
            s.blending = 1;
        }
    }

    int alphaTest = d.alphaTest;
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

void GfxDeviceGLES::SetRasterState(const DeviceRasterState* state)
{
    DeviceStateGLES& s = m_State;
    s.currentRaster = state;
    if (state == nullptr)
        return;
    const RasterStateDesc& d = state->sourceState;
    if (d.cullMode != s.culling)
    {
        if (d.cullMode == kCullOff)
            gGL.glDisable(GL_CULL_FACE);
        else if (d.cullMode == kCullFront || d.cullMode == kCullBack)
        {
            gGL.glCullFace(d.cullMode == kCullFront ? GL_FRONT : GL_BACK);
            gGL.glEnable(GL_CULL_FACE);
        }
        s.culling = d.cullMode;
    }
    const float factor = d.slopeScaledDepthBias;
    const float units = float(d.depthBias);
    if (factor != s.offsetFactor || units != s.offsetUnits)
    {
        gGL.glPolygonOffset(factor, units);
        if (factor != 0.0f || units != 0.0f)
            gGL.glEnable(GL_POLYGON_OFFSET_FILL);
        else
            gGL.glDisable(GL_POLYGON_OFFSET_FILL);
        s.offsetFactor = factor;
        s.offsetUnits = units;
    }
}

void GfxDeviceGLES::ApplyFrontFace()
{
    DeviceStateGLES& s = m_State;
    gGL.glFrontFace(s.normalizationBackface == s.userBackface ? GL_CW : GL_CCW);
    if (s.culling != 0 && s.culling != -1 && s.currentRaster != nullptr)
    {
        const DeviceRasterState* raster = s.currentRaster;
        SetRasterState(nullptr);
        SetRasterState(raster);
    }
}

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
    const uint8_t flag = backface ? 1 : 0;
    if (flag != s.normalizationBackface)
    {
        s.normalizationBackface = flag;
        ApplyFrontFace();
    }
}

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
        LogMessage("Shaders are not supported by OpenGLES!", 0, kDeviceSourceGLES, 584, kError);
}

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
    LogMessage("Cube textures are not supported by OpenGLES!", 0, "Runtime/GfxDevice/opengles/TexturesGLES", 671, kError);
}

void GfxDeviceGLES::UploadTexture3D(TextureID, const uint8_t*, int, int, int, int, int, int, uint32_t)
{
    LogMessage("3D textures are not supported by OpenGLES!", 0, "Runtime/GfxDevice/opengles/TexturesGLES", 676, kError);
}

void GfxDeviceGLES::ReleaseAllResources()
{
    RecreateAllBuffers();
    ReloadGraphicsResources(kReloadAll);
    // The context's objects are gone: nothing to delete.
    m_State.deviceFramebuffer = 0;
    InvalidateState();
}

GfxDeviceGLES& GetGfxDeviceGLES()
{
    return static_cast<GfxDeviceGLES&>(GetGfxDevice());
}

bool ProbeRenderTextureFormatGLES(unsigned format, unsigned type)
{
    if (!HasFramebufferObjectsGLES())
        return false;
    FormatProbeGLES probe(FramebufferCallsES11());
    return probe.Probe(format, type);
}

void InitGLESCaps()
{
    QueryGLDriverInfo();
    GraphicsCapabilities& caps = gGraphicsCaps;
    FillSharedCapsGLES(caps);

    caps.shaderCaps = 6;
    caps.maxLights = 8;
    caps.maxTexImageUnits = 0;
    caps.maxTexCoords = 2;
    caps.maxTexUnits = 2;
    caps.maxTexUnits = std::min(std::max(QueryIntegerGLES(GL_MAX_TEXTURE_UNITS, caps.maxTexUnits), 1), 8);
    caps.maxTextureSize = QueryIntegerGLES(GL_MAX_TEXTURE_SIZE, 1024);
    caps.maxCubeMapSize = 0;
    caps.maxRenderTextureSize = QueryIntegerGLES(GL_MAX_RENDERBUFFER_SIZE_OES, 1024);
    caps.hasVertexPrograms = false;
    caps.hasShaderShadows = false;
    caps.hasMultiSample = false;
    caps.hasSeparateAlphaBlend = false;
    caps.hasBlendOps = false;
    if (QueryGLExtension("GL_OES_texture_npot") || QueryGLExtension("GL_ARB_texture_non_power_of_two"))
        caps.npotLevel = 2;
    else if (QueryGLExtension("GL_APPLE_texture_2D_limited_npot") || QueryGLExtension("GL_IMG_texture_npot"))
        caps.npotLevel = 1;
    else
        caps.npotLevel = 0;
    caps.hasRenderToTexture = HasFramebufferObjectsGLES();
    caps.hasCubeMaps = false;
    caps.hasRenderToCubemap = false;
    caps.hasStencilInDepthTexture = false;
    caps.hasNativeDepthTexture = false;
    caps.hasNativeShadowMap = false;
    caps.hasTwoSidedStencil = false;

    const bool s3tc = QueryGLExtension("GL_EXT_texture_compression_s3tc");
    const bool dxt1 = s3tc || QueryGLExtension("GL_EXT_texture_compression_dxt1");
    const bool dxtUploads = dxt1 && ProbeDXTUploadGLES();
    caps.supportsTextureFormat[kTexFormatDXT1] = dxtUploads;
    caps.supportsTextureFormat[kTexFormatDXT3] = s3tc && dxtUploads;
    caps.supportsTextureFormat[kTexFormatDXT5] = s3tc && dxtUploads;
    caps.supportsTextureFormat[kTexFormatBGRA32] = QueryGLExtension("GL_EXT_texture_format_BGRA8888");

    FillRenderTextureFormatCapsGLES(caps, FramebufferCallsES11());

    memset(&caps.gles20, 0, sizeof(caps.gles20));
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
