/*
 * Implements the OpenGL ES 2.0 device mostly by forwarding. Render state, texture units, lighting,
 * draw setup and immediate drawing go to short-lived helper objects that are built around the
 * device and work on its state. What remains here is the lazy world-view product, the choice of
 * the active GLSL program, the cached program binding, the framebuffer name made on demand, and
 * the start, loss and end of the device. CreateGfxDeviceGLES20 is the entry point, and the free
 * functions at the end reach the current device for code that holds no reference to it.
 */
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"

#include <algorithm>

#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/Private/DrawSetupGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/FixedFunctionGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/GlslGpuProgramGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/ImmediateDrawGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/LightingGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/RenderStateGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/RenderTextureGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/TexturesGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/TextureUnitsGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/VBOGLES20.h"
#include "Runtime/Shaders/SubProgram.h"
#include "Runtime/Utilities/LogAssert.h"

DeviceDepthState* GfxDeviceGLES20::NewDepthState(const DepthStateDesc& d)
{
    return RenderStateGLES20::NewDepthState(d);
}

DeviceStencilState* GfxDeviceGLES20::NewStencilState(const StencilStateDesc& d)
{
    return RenderStateGLES20::NewStencilState(d);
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

// The generated programs live in process-wide caches rather than in a member, so no member's
// destructor would free them. They go first, while the device object is still whole.
GfxDeviceGLES20::~GfxDeviceGLES20()
{
    ReleaseGeneratedPrograms();
    delete m_State.dynamicVBO;
    m_State.dynamicVBO = nullptr;
    DestroyImmediateQuadsGLES20(m_ImmediateQuads);
}

void GfxDeviceGLES20::ResetMatrixSet()
{
    RenderStateGLES20(*this).ResetMatrixSet();
}

void GfxDeviceGLES20::ResetStateCache()
{
    RenderStateGLES20(*this).ResetStateCache();
}

void GfxDeviceGLES20::InvalidateState()
{
    RenderStateGLES20(*this).InvalidateState();
}

void GfxDeviceGLES20::SetBlendState(const DeviceBlendState* state, float alphaRef)
{
    RenderStateGLES20(*this).SetBlendState(state, alphaRef);
}

void GfxDeviceGLES20::ApplyFrontFace()
{
    m_State.SendFrontFace();
}

void GfxDeviceGLES20::SetNormalizationBackface(NormalizationMode mode, bool backface)
{
    RenderStateGLES20(*this).SetNormalizationBackface(mode, backface);
}

void GfxDeviceGLES20::SetWorldMatrix(const Matrix4x4f& matrix)
{
    RenderStateGLES20(*this).SetWorldMatrix(matrix);
}

void GfxDeviceGLES20::SetViewMatrix(const Matrix4x4f& matrix)
{
    RenderStateGLES20(*this).SetViewMatrix(matrix);
}

void GfxDeviceGLES20::SetProjectionMatrix(const Matrix4x4f& matrix)
{
    RenderStateGLES20(*this).SetProjectionMatrix(matrix);
}

// Recomputes view * world only when one of the two has changed since the last call, so several
// matrix changes in a row cost one multiplication. It can be const because m_State is mutable.
void GfxDeviceGLES20::UpdateWorldView() const
{
    GLES20StateCache::MatrixSet& m = m_State.matrices;
    if (m.dirty & 3)
    {
        MultiplyMatrices4x4(m.view, m.world, m.worldView);
        // Clears just the world and view bits. The projection bit has to survive for whoever
        // consumes it: a mask of 7 becomes 4.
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
    RenderStateGLES20(*this).SetLighting(on, separateSpecular, colorMaterial);
}

void GfxDeviceGLES20::SetMaterial(const float ambient[4], const float diffuse[4], const float specular[4],
                                  const float emissive[4], float shininess)
{
    RenderStateGLES20(*this).SetMaterial(ambient, diffuse, specular, emissive, shininess);
}

void GfxDeviceGLES20::SetColor(const float color[4])
{
    RenderStateGLES20(*this).SetColor(color);
}

void GfxDeviceGLES20::DisableScissor()
{
    RenderStateGLES20(*this).DisableScissor();
}

// The property sheet and the two flags are not used at creation. A sheet comes in later, through
// SetTextureCombiners.
TextureCombinersHandle GfxDeviceGLES20::CreateTextureCombiners(int count, const TextureStage* stages, const Lumaform::PropertySheet*,
                                                               bool, bool)
{
    return TextureUnitsGLES20(*this).CreateTextureCombiners(count, stages);
}

void GfxDeviceGLES20::DeleteTextureCombiners(TextureCombinersHandle& textureCombiners)
{
    TextureUnitsGLES20(*this).DeleteTextureCombiners(textureCombiners);
}

void GfxDeviceGLES20::SetTextureCombiners(TextureCombinersHandle textureCombiners, const Lumaform::PropertySheet* props)
{
    TextureUnitsGLES20(*this).SetTextureCombiners(textureCombiners, props);
}

void GfxDeviceGLES20::SetTexture(int unit, TextureID texture, TextureDimension dim)
{
    TextureUnitsGLES20(*this).SetTexture(unit, texture, dim);
}

void GfxDeviceGLES20::SetTextureParams(TextureID texture, TextureDimension dim, int filter, int wrap, int anisoLevel, bool hasMipMap)
{
    TextureUnitsGLES20(*this).SetTextureParams(texture, dim, filter, wrap, anisoLevel, hasMipMap);
}

void GfxDeviceGLES20::SetTextureBias(int unit, float bias)
{
    TextureUnitsGLES20(*this).SetTextureBias(unit, bias);
}

void GfxDeviceGLES20::SetTextureTransform(int unit, TextureDimension, int texGen, bool identity, const float matrix[16])
{
    TextureUnitsGLES20(*this).SetTextureTransform(unit, texGen, identity, matrix);
}

bool GfxDeviceGLES20::IsPositionRequiredForTexGenUnit(int unit) const
{
    return TextureUnitsGLES20::IsPositionRequiredForTexGenUnit(m_State, unit);
}

bool GfxDeviceGLES20::IsNormalRequiredForTexGenUnit(int unit) const
{
    return TextureUnitsGLES20::IsNormalRequiredForTexGenUnit(m_State, unit);
}

bool GfxDeviceGLES20::IsPositionRequiredForTexGen() const
{
    return TextureUnitsGLES20::IsPositionRequiredForTexGen(m_State);
}

bool GfxDeviceGLES20::IsNormalRequiredForTexGen() const
{
    return TextureUnitsGLES20::IsNormalRequiredForTexGen(m_State);
}

void GfxDeviceGLES20::SetMaterialProperties(const MaterialPropertyBlock& block)
{
    m_State.propertyBlock = block;
}

// A GLSL program holds both stages and hangs on the vertex SubProgram, so the fragment argument is
// ignored. A null vertex SubProgram, one without a program, or a program of another kind leaves
// activeGpuProgram null, and IsShaderActive then reports false. The sheet is kept by pointer and
// must outlive its use by later draws.
void GfxDeviceGLES20::SetShaders(SubProgram* vertex, SubProgram*, const Lumaform::PropertySheet* props)
{
    GpuProgram* program = vertex != nullptr ? vertex->GetGpuProgram() : nullptr;
    m_State.activeGpuProgram = program != nullptr && program->GetProgramKind() == kGpuProgramGLSL ? program : nullptr;
    m_State.programProperties = props;
}

void GfxDeviceGLES20::SetLight(int light, const VertexLightDesc& data)
{
    LightingGLES20(*this).SetLight(light, data);
}

void GfxDeviceGLES20::DisableLights(int startLight)
{
    LightingGLES20(*this).DisableLights(startLight);
}

void GfxDeviceGLES20::SetAmbient(const float ambient[4])
{
    LightingGLES20(*this).SetAmbient(ambient);
}

void GfxDeviceGLES20::EnableFog(const FogParams& fog)
{
    LightingGLES20(*this).EnableFog(fog);
}

void GfxDeviceGLES20::DisableFog()
{
    LightingGLES20(*this).DisableFog();
}

void GfxDeviceGLES20::BeforeDrawCall(bool)
{
    DrawSetupGLES20(*this).BeforeDrawCall();
}

// Capped at 8 because an ImmediateVertexGLES20 has room for eight coordinate sets, even where the
// hardware reports more.
int GfxDeviceGLES20::ImmediateTexCoordSets() const
{
    return std::min(gGraphicsCaps.maxTexCoords, 8);
}

void GfxDeviceGLES20::ImmediateEnd()
{
    ImmediateDrawGLES20(*this).ImmediateEnd();
}

void GfxDeviceGLES20::UploadTextureCube(TextureID texture, const uint8_t* srcData, int faceDataSize, int size, int format, int mipCount)
{
    UploadTextureCubeGLES20(texture, srcData, faceDataSize, size, format, mipCount);
}

// Reports an error and uploads nothing, so the texture name is left as it was.
void GfxDeviceGLES20::UploadTexture3D(TextureID, const uint8_t*, int, int, int, int, int, int, uint32_t)
{
    LogStringMode("3D textures are not supported by OpenGLES!", kError);
}

void GfxDeviceGLES20::ReleaseAllResources()
{
    RecreateAllBuffers();
    ReloadGraphicsResources(kReloadAll);
    ForgetFramebufferCache();
    // The name is dropped without a GL delete, and the zero makes GetDeviceFramebuffer generate a
    // new one on its next call.
    m_State.deviceFramebuffer = 0;
    // Passing false for contextAlive makes this forget the quad buffer instead of deleting it
    // through GL.
    ReleaseImmediateQuadBufferGLES20(m_ImmediateQuads, false);
    ReleaseGeneratedPrograms();
    InvalidateState();
}

// Returns false without touching any state when the context cannot blit between framebuffers, so
// the caller has to be ready for the copy not to happen.
bool GfxDeviceGLES20::CopyColorSurfaceToTarget(RenderSurfaceHandle source)
{
    if (!gGraphicsCaps.gles20.hasFramebufferBlit)
        return false;
    // Draws that are still held back have to reach the source surface before it is copied, or they
    // would be absent from the result.
    FlushDeferredDraws();
    // Called for its side effect: it makes sure that the device's framebuffer name exists before
    // the copy. The returned name is not needed here.
    GetDeviceFramebuffer();
    // The blit writes only within the scissor rectangle.
    DisableScissor();
    return CopyColorSurfaceToTargetGLES20(source);
}

// Skips glUseProgram when the program is already current. This holds only while program changes go
// through here, because a direct glUseProgram would leave currentProgram out of date and a later
// call could be skipped wrongly.
void GfxDeviceGLES20::UseProgramCached(unsigned program)
{
    if (m_State.currentProgram == int(program))
        return;
    gGL.glUseProgram(program);
    m_State.currentProgram = int(program);
}

// Generates the framebuffer name on first use. Zero stands for not made yet, which works because
// glGenFramebuffers does not return 0 as a name.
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

// The cast is unchecked, so this may be called only while the global device is an ES 2.0 one.
GfxDeviceGLES20& GetGfxDeviceGLES20()
{
    return static_cast<GfxDeviceGLES20&>(GetGfxDevice());
}

// The order matters: the capability record is filled before the device's constructor runs, and the
// GLSL program factory is registered before a device exists that could ask for programs.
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
