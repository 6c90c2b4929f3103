#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"

#include <string.h>

#include <algorithm>

#include "Runtime/DeviceInfo/DeviceInfo.h"
#include "Runtime/GfxDevice/GLESCore/FormatProbeGLES.h"
#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLESCore/ScreenSurface.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/Private/FixedFunctionGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/GlslGpuProgramGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/RenderTextureGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/TexturesGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/VBOGLES20.h"
#include "Runtime/GfxDevice/Types/TextureStage.h"
#include "Runtime/Shaders/SubProgram.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{

// Built-in vector indices the device writes.
enum
{
    kVecLightModelAmbient = 16,
    kVecFFColor = 79,
    kVecTextureEnvColor0 = 80,
    kVecMaterialEmission = 88,
    kVecMaterialAmbient = 89,
    kVecMaterialDiffuse = 90,
    kVecMaterialSpecular = 91,
    kVecMaterialShininess = 92,
    kVecAlphaTestReference = 93,
    kVecFogColor = 94,
    kVecFogParams = 95,
};

const GLenum kBlendFactorsGLES20[kBlendCount] = {
    GL_ZERO, GL_ONE, GL_DST_COLOR, GL_SRC_COLOR, GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA,
    GL_ONE_MINUS_SRC_COLOR, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_SRC_ALPHA_SATURATE, GL_ONE_MINUS_SRC_ALPHA,
};
const GLenum kBlendOpsGLES20[kBlendOpCount] = {
    GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN_EXT, GL_MAX_EXT,
};
const GLenum kCompareFunctionsGLES20[kFuncCount] = {
    GL_NEVER, GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS,
};
const GLenum kStencilOpsGLES20[kStencilOpCount] = {
    GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP,
};

// Out-of-range descriptor words map to the first entry rather than past the table.
template<size_t N>
GLenum Translate(const GLenum (&table)[N], int value)
{
    return value >= 0 && size_t(value) < N ? table[value] : table[0];
}

GLenum TextureTargetGLES20(int dimension)
{
    if (dimension == kTexDim2D)
        return GL_TEXTURE_2D;
    if (dimension == kTexDimCUBE)
        return GL_TEXTURE_CUBE_MAP;
    return 0;
}

void SetVector(BuiltinParamValues& values, int index, float x, float y, float z, float w)
{
    values.SetVectorParam(index, Vector4f(x, y, z, w));
}

void CopyColor(float out[4], const float in[4])
{
    memcpy(out, in, sizeof(float) * 4);
}

void FillFloats(float* out, int count, float value)
{
    for (int i = 0; i < count; ++i)
        out[i] = value;
}

}

void GLES20TextureUnit::Reset()
{
    GLESTextureUnit::Reset();
    texDim = kTexDimNone;
    colorCombiner = -1;
    alphaCombiner = -1;
    FillFloats(envColor, 4, -1.0f);
}

DeviceDepthState* GfxDeviceGLES20::NewDepthState(const DepthStateDesc& d)
{
    const GLenum func = Translate(kCompareFunctionsGLES20, d.depthFunc);
    return new GLESDepthState(d, func, int(func), func == GL_NEVER);
}

DeviceStencilState* GfxDeviceGLES20::NewStencilState(const StencilStateDesc& d)
{
    return new GLESStencilState(
        d, [](int value) -> unsigned { return Translate(kCompareFunctionsGLES20, value); },
        [](int value) -> unsigned { return Translate(kStencilOpsGLES20, value); });
}

const GLESSurfaceCalls GfxDeviceGLES20::kSurfaceCalls = {
    &kRenderSurfaceCallsGLES20,
    &kTextureUploadRulesGLES20,
};

GfxDeviceGLES20::GfxDeviceGLES20() : m_ImmediateBatch(4096)
{
    m_ImmediateQuads = CreateImmediateQuadsGLES20();
    ConsolePrintf("Creating OpenGLES2.0 graphics device\n");
    StartDevice(kGfxRendererOpenGLES20);
}

GfxDeviceGLES20::~GfxDeviceGLES20()
{
    ReleaseGeneratedPrograms();
    delete m_State.dynamicVBO;
    m_State.dynamicVBO = nullptr;
    DestroyImmediateQuadsGLES20(m_ImmediateQuads);
}

void GfxDeviceGLES20::ResetMatrixSet()
{
    GLES20StateCache::MatrixSet& m = m_State.matrices;
    m.world.SetIdentity();
    m.view.SetIdentity();
    m.projection.SetIdentity();
    m.projectionCopy.SetIdentity();
    m.worldView.SetIdentity();
    m.dirty = 7;
}

void GfxDeviceGLES20::ResetStateCache()
{
    GLES20StateCache& s = m_State;
    s.Forget();
    s.lighting = 0;
    s.separateSpecular = 0;
    for (int i = 0; i < kMaxTextureUnitsGLES20; ++i)
        s.textures[i].Reset();
    s.textureCount = 0;
    s.lightCount = 0;
    for (int i = 0; i < kMaxLightsGLES20; ++i)
        s.lightTypes[i] = kLightDirectional;
    s.vertexColorsPresent = 1;
    s.activeGpuProgram = nullptr;
    s.programProperties = nullptr;
    s.currentProgram = -1;
    ApplyFrontFace();
}

void GfxDeviceGLES20::InvalidateState()
{
    ForgetFogParamsGLES(m_FogParams);
    ResetStateCache();
    ResetMatrixSet();
    ReleaseImmediateQuadBufferGLES20(m_ImmediateQuads, true);

    BuiltinParamValues& values = m_BuiltinParamValues;
    for (int i = kVecMaterialEmission; i <= kVecMaterialShininess; ++i)
        SetVector(values, i, 1.0f, 1.0f, 1.0f, 1.0f);
    SetVector(values, kVecFogColor, 0.0f, 0.0f, 0.0f, 0.0f);
    SetVector(values, kVecFogParams, 0.0f, 0.0f, 0.0f, 0.0f);
    SetVector(values, kVecAlphaTestReference, 0.0f, 0.0f, 0.0f, 0.0f);
    SetVector(values, kVecFFColor, 1.0f, 1.0f, 1.0f, 1.0f);
    for (int i = 0; i < kMaxTextureUnitsGLES20; ++i)
        SetVector(values, kVecTextureEnvColor0 + i, 0.0f, 0.0f, 0.0f, 0.0f);
}

void GfxDeviceGLES20::SetBlendState(const DeviceBlendState* state, float alphaRef)
{
    GLES20StateCache& s = m_State;
    if (!s.NoteBlendState(state, alphaRef))
        return;
    const BlendStateDesc& d = state->sourceState;
    const int src = int(Translate(kBlendFactorsGLES20, d.srcBlend));
    const int dst = int(Translate(kBlendFactorsGLES20, d.dstBlend));
    const int srcAlpha = int(Translate(kBlendFactorsGLES20, d.srcBlendAlpha));
    const int dstAlpha = int(Translate(kBlendFactorsGLES20, d.dstBlendAlpha));
    const int op = int(Translate(kBlendOpsGLES20, d.blendOp));
    const int opAlpha = int(Translate(kBlendOpsGLES20, d.blendOpAlpha));
    const bool blendOff = src == GL_ONE && dst == GL_ZERO && srcAlpha == GL_ONE && dstAlpha == GL_ZERO;

    int mask = IsColorTargetWritable() ? (d.renderTargetWriteMask & 15) : 0;
    if (mask != 0 && mask != 15 && gGraphicsCaps.gles20.needsMultisampleColorMaskWorkaround && !blendOff &&
        NeedsMSAAResolve(GetDeviceFramebuffer()))
        mask = 15;
    s.ApplyColorMask(mask);
    s.ApplyBlend(src, dst, srcAlpha, dstAlpha, true, op, opAlpha);

    int alphaTest = d.alphaTest;
    if (gGraphicsCaps.gles20.isPowerVROrAdreno && alphaTest == kFuncGreater && !(alphaRef > 0.01f))
        alphaTest = kFuncDisabled;
    s.alphaFunc = alphaTest;
    s.alphaValue = alphaRef;
}

void GfxDeviceGLES20::ApplyFrontFace()
{
    m_State.SendFrontFace();
}

void GfxDeviceGLES20::SetNormalizationBackface(NormalizationMode mode, bool backface)
{
    m_State.normalization = mode;
    SetNegativeScale(backface);
}

void GfxDeviceGLES20::SetWorldMatrix(const Matrix4x4f& matrix)
{
    m_State.matrices.world = matrix;
    m_State.matrices.dirty |= 1;
}

void GfxDeviceGLES20::SetViewMatrix(const Matrix4x4f& matrix)
{
    m_State.matrices.view = matrix;
    m_State.matrices.dirty |= 2;
    SetWorldMatrix(Matrix4x4f::identity);
}

void GfxDeviceGLES20::SetProjectionMatrix(const Matrix4x4f& matrix)
{
    m_State.matrices.projection = matrix;
    m_State.matrices.projectionCopy = matrix;
    m_State.matrices.dirty |= 4;
}

void GfxDeviceGLES20::UpdateWorldView() const
{
    GLES20StateCache::MatrixSet& m = m_State.matrices;
    if (m.dirty & 3)
    {
        MultiplyMatrices4x4(m.view, m.world, m.worldView);
        m.dirty &= ~3u;
    }
}

void GfxDeviceGLES20::GetWorldViewMatrix(Matrix4x4f& outMatrix) const
{
    UpdateWorldView();
    outMatrix = m_State.matrices.worldView;
}

void GfxDeviceGLES20::SetLighting(bool on, bool separateSpecular, ColorMaterialMode colorMaterial)
{
    m_State.lighting = on ? 1 : 0;
    m_State.separateSpecular = separateSpecular ? 1 : 0;
    m_State.colorMaterial = colorMaterial;
}

void GfxDeviceGLES20::SetMaterial(const float ambient[4], const float diffuse[4], const float specular[4],
                                  const float emissive[4], float shininess)
{
    GLES20StateCache& s = m_State;
    CopyColor(s.matAmbient, ambient);
    s.matAmbient[3] = 1.0f;
    CopyColor(s.matDiffuse, diffuse);
    CopyColor(s.matSpecular, specular);
    s.matSpecular[3] = 1.0f;
    CopyColor(s.matEmissive, emissive);
    s.matEmissive[3] = 1.0f;
    s.matShininess = std::min(std::max(shininess, 0.0f), 1.0f) * 128.0f;
}

void GfxDeviceGLES20::SetColor(const float color[4])
{
    CopyColor(m_State.color, color);
    ImmediateColor(color[0], color[1], color[2], color[3]);
}

void GfxDeviceGLES20::DisableScissor()
{
    if (m_State.scissor == 1)
    {
        gGL.glDisable(GL_SCISSOR_TEST);
        m_State.scissor = 0;
    }
}

TextureCombinersHandle GfxDeviceGLES20::CreateTextureCombiners(int count, const TextureStage* stages, const Lumaform::PropertySheet*,
                                                               bool, bool)
{
    if (count < 0 || count + 3 >= gGraphicsCaps.gles20.maxAttributes || (count > 0 && stages == nullptr))
        return TextureCombinersHandle();
    TextureCombinerSetGLES20* set = new TextureCombinerSetGLES20;
    set->count = count;
    set->stages = count > 0 ? new TextureStage[size_t(count)] : nullptr;
    for (int i = 0; i < count; ++i)
        set->stages[i] = stages[i];
    return TextureCombinersHandle(set);
}

void GfxDeviceGLES20::DeleteTextureCombiners(TextureCombinersHandle& textureCombiners)
{
    TextureCombinerSetGLES20* set = static_cast<TextureCombinerSetGLES20*>(textureCombiners.object);
    if (set != nullptr)
    {
        delete[] set->stages;
        delete set;
    }
    textureCombiners.object = nullptr;
}

void GfxDeviceGLES20::SetTexture(int unit, TextureID texture, TextureDimension dim)
{
    if (unit < 0 || unit >= kMaxTextureUnitsGLES20)
        return;
    ActivateTextureUnit(unit);
    GLES20TextureUnit& u = m_State.textures[unit];
    if (unit < m_State.textureCount && u.texID == int(texture.m_ID))
        return;
    const GLenum target = TextureTargetGLES20(dim);
    if (target != 0)
        gGL.glBindTexture(target, texture.m_ID);
    if (unit >= m_State.textureCount)
        m_State.textureCount = unit + 1;
    u.texID = int(texture.m_ID);
    u.texDim = dim;
    if (u.texGen == -1)
        u.texGen = 0;
    UpdateTexGenMasks(unit);
}

void GfxDeviceGLES20::SetTextureParams(TextureID texture, TextureDimension dim, int filter, int wrap, int anisoLevel, bool hasMipMap)
{
    const GLenum target = TextureTargetGLES20(dim);
    SetTexture(0, texture, dim);
    if (target == 0)
        return;
    ApplyTextureParamsGLES(target, filter, wrap, anisoLevel, hasMipMap);
}

void GfxDeviceGLES20::SetTextureBias(int unit, float bias)
{
    if (unit < 0 || unit >= kMaxTextureUnitsGLES20)
        return;
    if (m_State.textures[unit].bias != bias)
        m_State.textures[unit].bias = bias;
}

void GfxDeviceGLES20::SetTextureTransform(int unit, TextureDimension, int texGen, bool identity, const float matrix[16])
{
    if (unit < 0 || unit >= kMaxTextureUnitsGLES20)
        return;
    GLES20TextureUnit& u = m_State.textures[unit];
    u.needsPosition = (texGen == 2 || texGen == 3) ? 1 : 0;
    u.needsNormal = (texGen == 1 || texGen == 4 || texGen == 5) ? 1 : 0;
    u.texGen = texGen;
    if (identity || matrix == nullptr)
        u.matrix.SetIdentity();
    else
        u.matrix = Matrix4x4f(matrix);
    u.identityMatrix = identity ? 1 : 0;
    UpdateTexGenMasks(unit);
}

void GfxDeviceGLES20::SetMaterialProperties(const MaterialPropertyBlock& block)
{
    m_State.propertyBlock = block;
}

void GfxDeviceGLES20::SetShaders(SubProgram* vertex, SubProgram*, const Lumaform::PropertySheet* props)
{
    GpuProgram* program = vertex != nullptr ? vertex->GetGpuProgram() : nullptr;
    m_State.activeGpuProgram = program != nullptr && program->GetProgramKind() == kGpuProgramGLSL ? program : nullptr;
    m_State.programProperties = props;
}

void GfxDeviceGLES20::SetAmbient(const float ambient[4])
{
    CopyColor(m_State.ambient, ambient);
    SetVector(m_BuiltinParamValues, kVecLightModelAmbient, ambient[0], ambient[1], ambient[2], ambient[3]);
}

void GfxDeviceGLES20::EnableFog(const FogParams& fog)
{
    m_FogParams = fog;
}

void GfxDeviceGLES20::DisableFog()
{
    if (m_FogParams.mode != kFogDisabled)
    {
        m_FogParams.mode = kFogDisabled;
        m_FogParams.density = 0.0f;
    }
}

void GfxDeviceGLES20::UploadTextureCube(TextureID texture, const uint8_t* srcData, int faceDataSize, int size, int format, int mipCount)
{
    UploadTextureCubeGLES20(texture, srcData, faceDataSize, size, format, mipCount);
}

void GfxDeviceGLES20::UploadTexture3D(TextureID, const uint8_t*, int, int, int, int, int, int, uint32_t)
{
    LogStringMode("3D textures are not supported by OpenGLES!", kError);
}

bool GfxDeviceGLES20::IsPositionRequiredForTexGenUnit(int unit) const
{
    if (unit < 0 || unit >= m_State.textureCount || m_State.activeGpuProgram != nullptr)
        return false;
    const int mode = m_State.textures[unit].texGen;
    return mode == 2 || mode == 3;
}

bool GfxDeviceGLES20::IsNormalRequiredForTexGenUnit(int unit) const
{
    if (unit < 0 || unit >= m_State.textureCount || m_State.activeGpuProgram != nullptr)
        return false;
    const int mode = m_State.textures[unit].texGen;
    return mode == 1 || mode == 4 || mode == 5;
}

bool GfxDeviceGLES20::IsPositionRequiredForTexGen() const
{
    return m_State.texGenPositionMask != 0 && m_State.activeGpuProgram == nullptr;
}

bool GfxDeviceGLES20::IsNormalRequiredForTexGen() const
{
    return m_State.texGenNormalMask != 0 && m_State.activeGpuProgram == nullptr;
}

void GfxDeviceGLES20::ReleaseAllResources()
{
    RecreateAllBuffers();
    ReloadGraphicsResources(kReloadAll);
    ForgetFramebufferCache();
    m_State.deviceFramebuffer = 0;
    ReleaseImmediateQuadBufferGLES20(m_ImmediateQuads, false);
    ReleaseGeneratedPrograms();
    InvalidateState();
}

void GfxDeviceGLES20::UseProgramCached(unsigned program)
{
    if (m_State.currentProgram == int(program))
        return;
    gGL.glUseProgram(program);
    m_State.currentProgram = int(program);
}

unsigned GfxDeviceGLES20::GetDeviceFramebuffer()
{
    if (m_State.deviceFramebuffer == 0)
    {
        GLuint name = 0;
        gGL.glGenFramebuffers(1, &name);
        m_State.deviceFramebuffer = name;
    }
    return m_State.deviceFramebuffer;
}

GfxDeviceGLES20& GetGfxDeviceGLES20()
{
    return static_cast<GfxDeviceGLES20&>(GetGfxDevice());
}

namespace
{
bool RendererContains(const char* what)
{
    return gGraphicsCaps.rendererString.find(what) != std::string::npos;
}
}

void InitGLES20Caps()
{
    GraphicsCapabilities& caps = gGraphicsCaps;
    FillSharedCapsGLES(caps);

    caps.shaderCaps = 30;
    caps.maxLights = 4;
    const int units = std::min(std::max(QueryIntegerGLES(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, 8), 1), 8);
    caps.maxTexImageUnits = units;
    caps.maxTexCoords = units;
    caps.maxTexUnits = units;
    caps.maxTextureSize = QueryIntegerGLES(GL_MAX_TEXTURE_SIZE, caps.maxTextureSize);
    caps.maxCubeMapSize = QueryIntegerGLES(GL_MAX_CUBE_MAP_TEXTURE_SIZE, caps.maxCubeMapSize);
    caps.maxRenderTextureSize = QueryIntegerGLES(GL_MAX_RENDERBUFFER_SIZE, caps.maxRenderTextureSize);
    caps.hasVertexPrograms = true;
    caps.hasShaderShadows = true;
    caps.hasMultiSample = QueryGLExtension("GL_APPLE_framebuffer_multisample");
    caps.hasSeparateAlphaBlend = true;
    caps.hasBlendOps = QueryGLExtension("GL_EXT_blend_minmax");
    caps.npotLevel = QueryGLExtension("GL_OES_texture_npot") || QueryGLExtension("GL_ARB_texture_non_power_of_two") ? 2 : 1;
    caps.hasRenderToTexture = true;
    caps.hasCubeMaps = true;
    caps.hasRenderToCubemap = true;
    const bool packedDepthStencil = QueryGLExtension("GL_OES_packed_depth_stencil");
    caps.hasStencilInDepthTexture = packedDepthStencil;
    caps.hasTwoSidedStencil = packedDepthStencil;

    const bool s3tc = QueryGLExtension("GL_EXT_texture_compression_s3tc");
    caps.supportsTextureFormat[kTexFormatBGRA32] = QueryGLExtension("GL_APPLE_texture_format_BGRA8888");
    caps.supportsTextureFormat[kTexFormatDXT1] = s3tc || QueryGLExtension("GL_EXT_texture_compression_dxt1");
    caps.supportsTextureFormat[kTexFormatDXT3] = s3tc || QueryGLExtension("GL_CHROMIUM_texture_compression_dxt3");
    caps.supportsTextureFormat[kTexFormatDXT5] = s3tc || QueryGLExtension("GL_CHROMIUM_texture_compression_dxt5");

    const bool depthTexture = QueryGLExtension("GL_OES_depth_texture") || QueryGLExtension("GL_GOOGLE_depth_texture");
    FillRenderTextureFormatCapsGLES(caps, FramebufferCallsGLES::FromTable(false));
    caps.supportsRenderTextureFormat[kRTFormatDepth] = depthTexture;
    caps.hasNativeDepthTexture = depthTexture;
    caps.hasNativeShadowMap = depthTexture && packedDepthStencil;

    memset(&caps.gles, 0, sizeof(caps.gles));
    GraphicsCapabilities::GLES20Part& es2 = caps.gles20;
    memset(&es2, 0, sizeof(es2));
    es2.hasGLSL = true;
    es2.maxAttributes = QueryIntegerGLES(GL_MAX_VERTEX_ATTRIBS, 16);
    es2.hasDepth24 = QueryGLExtension("GL_OES_depth24");
    es2.hasVertexArrayObject = QueryGLExtension("GL_OES_vertex_array_object");
    es2.hasMapbuffer = QueryGLExtension("GL_OES_mapbuffer");
    es2.isPowerVR = RendererContains("PowerVR");
    es2.isPowerVROrAdreno = RendererContains("PowerVR") || RendererContains("Adreno");
    es2.needsMultisampleColorMaskWorkaround = GetDeviceGeneration() == 10 && IsOSVersionInRange("4.3", "5.0");
    es2.useClientMemoryForDynamicGeometry = true;
    es2.isTegra = RendererContains("Tegra");
}

GfxDeviceGLES20* CreateGfxDeviceGLES20()
{
    InitGLES20Caps();
    RegisterGlslGpuProgramGLES20();
    return new GfxDeviceGLES20();
}

void SetVertexColorsPresent(bool present)
{
    GetGfxDeviceGLES20().SetVertexColorsPresent(present);
}

unsigned GetDeviceFramebuffer()
{
    return GetGfxDeviceGLES20().GetDeviceFramebuffer();
}

void UseProgramCached(unsigned program)
{
    GetGfxDeviceGLES20().UseProgramCached(program);
}
