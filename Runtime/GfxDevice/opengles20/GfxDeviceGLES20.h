#pragma once

#include <stdint.h>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/opengles/GLESDeviceCommon.h"
#include "Runtime/GfxDevice/GfxStateCache.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"

class DynamicGLES2VBO;
class GLES2VBO;
struct GLES20ImmediateBatch;
struct TextureStage;

enum
{
    kMaxTextureUnitsGLES20 = 8,
    kMaxLightsGLES20 = 8,
};

// One texture unit as the device last set it.
struct GLES20TextureUnit
{
    void Reset();

    int texID;          // -1 unknown
    int texDim;
    int colorCombiner;
    int alphaCombiner;
    float envColor[4];
    int texGen;         // 0 none, 1 sphere map, 2 object linear, 3 eye linear, 4 cube reflection, 5 cube normal
    Matrix4x4f matrix;
    uint8_t identityMatrix;
    uint8_t needsPosition;
    uint8_t needsNormal;
    float bias;
};

// A pass's fixed-function stages as the device keeps them.
struct TextureCombinerSetGLES20
{
    int count;
    TextureStage* stages;
};

struct GLES20BlendState : DeviceBlendState
{
    explicit GLES20BlendState(const BlendStateDesc& d) : DeviceBlendState(d) {}
};

struct GLES20DepthState : DeviceDepthState
{
    explicit GLES20DepthState(const DepthStateDesc& d);
    // What the device's cache compares, and whether the test is off.
    int CacheKey() const;
    bool TestOff() const;
    unsigned glFunc;
};

struct GLES20StencilState : DeviceStencilState
{
    explicit GLES20StencilState(const StencilStateDesc& d);
    // Function, stencil-fail, depth-fail and pass operations of the front, then of the back.
    unsigned glFront[4];
    unsigned glBack[4];
};

struct GLES20RasterState : DeviceRasterState
{
    explicit GLES20RasterState(const RasterStateDesc& d) : DeviceRasterState(d) {}
};

// What the device last sent to GL; -1 (or -1000 for polygon offsets) is "unknown".
struct GLES20StateCache
{
    struct MatrixSet
    {
        Matrix4x4f world;
        Matrix4x4f view;
        Matrix4x4f projection;
        Matrix4x4f projectionCopy; // what GetProjectionMatrix returns
        Matrix4x4f worldView;
        uint32_t dirty;            // bit 0 world, bit 1 view, bit 2 projection
    };

    unsigned deviceFramebuffer;
    int depthFunc;
    int depthWrite;
    int blending;
    int srcBlend, dstBlend, srcBlendAlpha, dstBlendAlpha;
    int blendOp, blendOpAlpha;
    int alphaFunc;
    float alphaValue;
    int culling;
    uint8_t negativeScale;
    uint8_t userBackface;
    int normalization;
    int scissor;
    uint8_t lighting;
    uint8_t separateSpecular;
    float matDiffuse[4], matAmbient[4], matSpecular[4], matEmissive[4];
    float ambient[4];
    float matShininess;
    int colorMaterial;
    float offsetFactor, offsetUnits;
    int colorWriteMask;
    float color[4];
    GLES20TextureUnit textures[kMaxTextureUnitsGLES20];
    int textureCount;
    int activeTextureUnit;
    uint32_t texGenPositionMask;
    uint32_t texGenNormalMask;
    int lightCount;
    int lightTypes[kMaxLightsGLES20];
    MatrixSet matrices;
    DynamicGLES2VBO* dynamicVBO;
    uint8_t vertexColorsPresent;
    int viewport[4];
    int scissorRect[4];
    GpuProgram* activeGpuProgram;
    const Lumaform::PropertySheet* programProperties;
    int currentProgram;

    GfxStateCache<BlendStateDesc, DeviceBlendState> blendStates;
    GfxStateCache<DepthStateDesc, DeviceDepthState> depthStates;
    GfxStateCache<StencilStateDesc, DeviceStencilState> stencilStates;
    GfxStateCache<RasterStateDesc, DeviceRasterState> rasterStates;
    const DeviceBlendState* currentBlend;
    const DeviceDepthState* currentDepth;
    const DeviceStencilState* currentStencil;
    int currentStencilRef;
    const DeviceRasterState* currentRaster;

    MaterialPropertyBlock propertyBlock;
};

// The graphics device on an OpenGL ES 2.0 context.
class GfxDeviceGLES20 : public GLESDeviceCommon<GfxDeviceGLES20>
{
    friend class GLESDeviceCommon<GfxDeviceGLES20>;
    static const GLESSurfaceCalls kSurfaceCalls;
    typedef GLES20BlendState BlendStateType;
    typedef GLES20DepthState DepthStateType;
    typedef GLES20StencilState StencilStateType;
    typedef GLES20RasterState RasterStateType;
    typedef GLES2VBO VBOType;
    typedef DynamicGLES2VBO DynamicVBOType;

public:
    GfxDeviceGLES20();
    ~GfxDeviceGLES20() override;

    void InvalidateState() override;
    void ResetCachedStateObjects() override {}

    void SetBlendState(const DeviceBlendState* state, float alphaRef) override;
    void SetRasterState(const DeviceRasterState* state) override;

    void SetWorldMatrix(const Matrix4x4f& matrix) override;
    void SetViewMatrix(const Matrix4x4f& matrix) override;
    void SetProjectionMatrix(const Matrix4x4f& matrix) override;
    void GetWorldViewMatrix(Matrix4x4f& outMatrix) const override;
    const Matrix4x4f& GetWorldMatrix() const override { return m_State.matrices.world; }
    const Matrix4x4f& GetViewMatrix() const override { return m_State.matrices.view; }
    const Matrix4x4f& GetProjectionMatrix() const override { return m_State.matrices.projectionCopy; }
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
    bool IsShaderActive(ShaderProgramType) const override { return m_State.activeGpuProgram != nullptr; }

    void DisableLights(int startLight) override;
    void SetLight(int light, const VertexLightDesc& data) override;
    void SetAmbient(const float ambient[4]) override;
    void EnableFog(const FogParams& fog) override;
    void DisableFog() override;


    void UploadTextureCube(TextureID texture, const uint8_t* srcData, int faceDataSize, int size, int format, int mipCount) override;
    void UploadTexture3D(TextureID texture, const uint8_t* srcData, int srcSize, int width, int height, int depth,
                         int format, int mipCount, uint32_t uploadFlags) override;
    void DeleteTexture(TextureID texture) override;

    bool NeedsStandaloneFrame() const override { return true; }

    void ImmediateVertex(float x, float y, float z) override;
    void ImmediateNormal(float x, float y, float z) override;
    void ImmediateColor(float r, float g, float b, float a) override;
    void ImmediateTexCoordAll(float x, float y, float z) override;
    void ImmediateTexCoord(int unit, float x, float y, float z) override;
    void ImmediateBegin(GfxPrimitiveType type) override;
    void ImmediateEnd() override;

    void BeforeDrawCall(bool immediateMode) override;
    bool IsPositionRequiredForTexGenUnit(int unit) const override;
    bool IsNormalRequiredForTexGenUnit(int unit) const override;
    bool IsPositionRequiredForTexGen() const override;
    bool IsNormalRequiredForTexGen() const override;

    void ReleaseAllResources() override;

    void ActivateTextureUnit(int unit);
    void ResetTextureUnit(int unit);
    void UpdateTexGenMasks(int unit);
    void UseProgramCached(unsigned program);
    unsigned GetDeviceFramebuffer();
    void SetVertexColorsPresent(bool present) { m_State.vertexColorsPresent = present ? 1 : 0; }

    const GLES20StateCache& GetState() const { return m_State; }

private:
    void ResetStateCache();
    void ResetMatrixSet();
    void ApplyFrontFace();
    void UpdateWorldView() const;

    mutable GLES20StateCache m_State;
    GLES20ImmediateBatch* m_Immediate;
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
// The texture-format probe of the capability fill: can a colour texture of this GL form be rendered into.
bool ProbeRenderTextureFormat(unsigned format, unsigned type);
