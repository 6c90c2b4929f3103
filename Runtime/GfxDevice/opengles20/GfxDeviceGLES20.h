/*
 * Declares the ES 2.0 graphics device and the state cache that it shares with its helpers.
 * GLESDeviceCommon takes the device as its template argument and supplies the common part, while
 * this class adds the overrides that ES 2.0 needs. Setters record values in m_State, and draw
 * setup, key building and program binding later read them from there. The helper classes are
 * friends because they change that private state directly. GetState gives other code a read-only
 * view of it.
 */
#pragma once

#include <stdint.h>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GLESCore/GLESCachedState.h"
#include "Runtime/GfxDevice/GLESCore/GLESDepthState.h"
#include "Runtime/GfxDevice/GLESCore/GLESDeviceCommon.h"
#include "Runtime/GfxDevice/GLESCore/GLESStencilState.h"
#include "Runtime/GfxDevice/GLESCore/GLESTextureUnit.h"
#include "Runtime/GfxDevice/GLESCore/ImmediateBatchGLES.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Shaders/Base/MaterialPropertyBlock.h"

class DynamicGLES2VBO;
class GLES2VBO;
struct GLES20ImmediateQuads;
struct TextureStage;

enum
{
    // Sizes the textures array of the state cache. FillFixedFunctionKey clamps its stage count to
    // kFixedFunctionMaxStages before it indexes that array, so that limit must not exceed this
    // one.
    kMaxTextureUnitsGLES20 = 8,
    // Sizes lightTypes in the same way, with kMaxEmulatedLightsGLES20 as the limit that must stay
    // within it.
    kMaxLightsGLES20 = 8,
};

// One texture unit as the device last set it.
struct GLES20TextureUnit : GLESTextureUnit
{
    void Reset();

    // Compared with kTexDimCUBE when the fixed-function key is filled, to choose between a cube
    // and a 2D lookup for the stage.
    int texDim;
    // Both combiner values go into the program key as unsigned numbers, so a change in either can
    // select another generated program.
    int colorCombiner;
    int alphaCombiner;
    float envColor[4];
};

// A pass's fixed-function stages as the device keeps them.
struct TextureCombinerSetGLES20
{
    // The number of entries in stages.
    int count;
    TextureStage* stages;
};

typedef GLESDepthState GLES20DepthState;
typedef GLESStencilState GLES20StencilState;

// What the ES 2.0 device last sent to GL besides what both devices cache.
struct GLES20StateCache : GLESCachedState
{
    // The transforms together with a lazily computed product. A setter marks what changed in
    // dirty, and UpdateWorldView brings worldView up to date when it is next asked for.
    struct MatrixSet
    {
        Matrix4x4f world;
        Matrix4x4f view;
        Matrix4x4f projection;
        Matrix4x4f projectionCopy; // what GetProjectionMatrix returns
        // Out of date while bit 0 or bit 1 of dirty is set, so read it through GetWorldViewMatrix
        // rather than directly.
        Matrix4x4f worldView;
        uint32_t dirty;            // bit 0 world, bit 1 view, bit 2 projection
    };

    uint8_t lighting;
    uint8_t separateSpecular;
    GLES20TextureUnit textures[kMaxTextureUnitsGLES20];
    // Stages from 0 up to this count enter the program key. Later entries of textures are ignored
    // there.
    int textureCount;
    int lightCount;
    // Only the first lightCount entries matter. Whether all of them are directional decides how
    // the key rounds the number of lights.
    int lightTypes[kMaxLightsGLES20];
    MatrixSet matrices;
    // Owned by the device, whose destructor deletes it.
    DynamicGLES2VBO* dynamicVBO = nullptr;
    // When this is 0, the key asks for a uniform color in place of the vertex attribute.
    uint8_t vertexColorsPresent;
    // Null when no GLSL program is set. It points to the SubProgram's program, and the device does
    // not delete it.
    GpuProgram* activeGpuProgram;
    // The sheet last passed to SetShaders, held by pointer and not owned.
    const Lumaform::PropertySheet* programProperties;
    // The program that UseProgramCached last made current, kept as a signed number and compared
    // after a cast.
    int currentProgram;

    MaterialPropertyBlock propertyBlock;
};

// The graphics device on an OpenGL ES 2.0 context. The device keeps its state cache, the immediate
// batch and its members; its render state, texture units, lights and fog, the setup before a draw and
// the immediate mode's draw are worked on by classes of their own that it hands those jobs to.
class GfxDeviceGLES20 : public GLESDeviceCommon<GfxDeviceGLES20>
{
    // The base is a template over this class and needs access to the private constants, types and
    // functions below, so it has to be a friend.
    friend class GLESDeviceCommon<GfxDeviceGLES20>;
    friend class DrawSetupGLES20;
    friend class ImmediateDrawGLES20;
    friend class LightingGLES20;
    friend class RenderStateGLES20;
    friend class TextureUnitsGLES20;
    static const GLESSurfaceCalls kSurfaceCalls;
    static const bool kUnknownCullTurnsOff = true;
    typedef DeviceBlendState BlendStateType;
    static DeviceDepthState* NewDepthState(const DepthStateDesc& d);
    static DeviceStencilState* NewStencilState(const StencilStateDesc& d);
    typedef GLES2VBO VBOType;
    typedef DynamicGLES2VBO DynamicVBOType;
    // A multiple of four, so a full batch of quads ends on a whole quad: 2044 / 4 = 511.
    static const int kImmediateBatchVertices = 2044;
    int ImmediateTexCoordSets() const;

public:
    GfxDeviceGLES20();
    ~GfxDeviceGLES20() override;

    void InvalidateState() override;
    void ResetCachedStateObjects() override {}

    void SetBlendState(const DeviceBlendState* state, float alphaRef) override;

    void SetWorldMatrix(const Matrix4x4f& matrix) override;
    void SetViewMatrix(const Matrix4x4f& matrix) override;
    void SetProjectionMatrix(const Matrix4x4f& matrix) override;
    void GetWorldViewMatrix(Matrix4x4f& outMatrix) const override;
    const Matrix4x4f& GetWorldMatrix() const override { return m_State.matrices.world; }
    const Matrix4x4f& GetViewMatrix() const override { return m_State.matrices.view; }
    // Returns the copy and not the projection member, so the two can differ without callers of the
    // getter noticing.
    const Matrix4x4f& GetProjectionMatrix() const override { return m_State.matrices.projectionCopy; }
    // Gives the same matrix as GetProjectionMatrix, so no separate device form of the projection
    // is exposed.
    const Matrix4x4f& GetDeviceProjectionMatrix() const override { return GetProjectionMatrix(); }
    void SetNormalizationBackface(NormalizationMode mode, bool backface) override;
    void SetLighting(bool on, bool separateSpecular, ColorMaterialMode colorMaterial) override;
    void SetMaterial(const float ambient[4], const float diffuse[4], const float specular[4],
                     const float emissive[4], float shininess) override;
    void SetColor(const float color[4]) override;
    void DisableScissor() override;

    TextureCombinersHandle CreateTextureCombiners(int count, const TextureStage* stages, const Lumaform::PropertySheet* props,
                                                  bool hasVertexColorOrLighting, bool usesAddSpecular) override;
    void DeleteTextureCombiners(TextureCombinersHandle& textureCombiners) override;
    void SetTextureCombiners(TextureCombinersHandle textureCombiners, const Lumaform::PropertySheet* props) override;
    void SetTexture(int unit, TextureID texture, TextureDimension dim) override;
    void SetTextureParams(TextureID texture, TextureDimension dim, int filter, int wrap, int anisoLevel, bool hasMipMap) override;
    void SetTextureBias(int unit, float bias) override;
    void SetTextureTransform(int unit, TextureDimension dim, int texGen, bool identity, const float matrix[16]) override;
    void SetMaterialProperties(const MaterialPropertyBlock& block) override;

    void SetShaders(SubProgram* vertex, SubProgram* fragment, const Lumaform::PropertySheet* props) override;
    // The shader type is ignored because one GLSL program covers both the vertex and the fragment
    // stage.
    bool IsShaderActive(ShaderProgramType) const override { return m_State.activeGpuProgram != nullptr; }

    void DisableLights(int startLight) override;
    void SetLight(int light, const VertexLightDesc& data) override;
    void SetAmbient(const float ambient[4]) override;
    void EnableFog(const FogParams& fog) override;
    void DisableFog() override;


    void UploadTextureCube(TextureID texture, const uint8_t* srcData, int faceDataSize, int size, int format, int mipCount) override;
    void UploadTexture3D(TextureID texture, const uint8_t* srcData, int srcSize, int width, int height, int depth,
                         int format, int mipCount, uint32_t uploadFlags) override;

    bool NeedsStandaloneFrame() const override { return true; }

    void ImmediateEnd() override;

    void BeforeDrawCall(bool immediateMode) override;
    bool IsPositionRequiredForTexGenUnit(int unit) const override;
    bool IsNormalRequiredForTexGenUnit(int unit) const override;
    bool IsPositionRequiredForTexGen() const override;
    bool IsNormalRequiredForTexGen() const override;

    void ReleaseAllResources() override;
    bool CopyColorSurfaceToTarget(RenderSurfaceHandle source) override;

    void UseProgramCached(unsigned program);
    unsigned GetDeviceFramebuffer();
    void SetVertexColorsPresent(bool present) { m_State.vertexColorsPresent = present ? 1 : 0; }

    const GLES20StateCache& GetState() const { return m_State; }

private:
    void ResetStateCache();
    void ResetMatrixSet();
    void ApplyFrontFace();
    void UpdateWorldView() const;

    // Mutable so that const getters can refresh the cached world-view matrix.
    mutable GLES20StateCache m_State;
    ImmediateBatchGLES<3> m_ImmediateBatch;
    // Created in the constructor and destroyed in the destructor. After a lost context only its GL
    // buffer is forgotten and the object itself is kept.
    GLES20ImmediateQuads* m_ImmediateQuads;
};

// The global device, which is an ES 2.0 device.
GfxDeviceGLES20& GetGfxDeviceGLES20();
// Fills the capability record, then makes the device.
GfxDeviceGLES20* CreateGfxDeviceGLES20();
void InitGLES20Caps();
// On the current device, which is an ES 2.0 device.
void SetVertexColorsPresent(bool present);
unsigned GetDeviceFramebuffer();
void UseProgramCached(unsigned program);
