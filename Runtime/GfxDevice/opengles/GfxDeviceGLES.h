/*
 * Drives an OpenGL ES 1.1 context, where lights, fog, matrices and texture combiners are GL state
 * instead of shader inputs. The shared base is instantiated with the device class itself, so it
 * can pick up the types, constants and factories of the private section at compile time, while
 * callers come in through the virtual overrides. What GL was last told is recorded in one state
 * struct, next to the three matrices and the immediate-mode batch. That record has to follow GL: a
 * GL call that changes a cached value without updating the record leaves later comparisons working
 * on stale data.
 */
#pragma once

#include <stdint.h>

#include <vector>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GLESCore/GLESCachedState.h"
#include "Runtime/GfxDevice/GLESCore/GLESDepthState.h"
#include "Runtime/GfxDevice/GLESCore/GLESDeviceCommon.h"
#include "Runtime/GfxDevice/GLESCore/GLESStencilState.h"
#include "Runtime/GfxDevice/GLESCore/GLESTextureUnit.h"
#include "Runtime/GfxDevice/GLESCore/ImmediateBatchGLES.h"
#include "Runtime/Math/Matrix4x4.h"

// Used here just as pointers and typedef targets, so declarations are enough; code that needs the
// members includes Private/VBOGLES.h.
class DynamicGLESVBO;
class GLESVBO;

// ES 1.1 guarantees eight lights but as few as two texture units, so the unit count here is the
// size of the cache and no promise about the hardware. 252 is a multiple of 2, 3 and 4, so a batch
// of that many vertices holds whole lines, triangles and quads: 63 quads, well below the 256 that
// the index table covers.
enum
{
    kMaxTextureUnitsGLES = 8,
    kMaxLightsGLES = 8,
    kImmediateQuadCountGLES = 256,
    kImmediateBatchVerticesGLES = 252,
};

// One texture unit as the ES 1.1 device last set it.
struct TextureUnitStateGLES : GLESTextureUnit
{
    // A unit's combiner words use all bits set for "none sent", so zero-filling the struct is not
    // the same as forgetting its state.
    void Reset();

    uint32_t colorCombiner;   // words last sent; all bits set is none
    uint32_t alphaCombiner;
    uint8_t identityLoaded;   // GL's texture matrix of the unit is identity
    uint8_t enabled;          // GL_TEXTURE_2D is on
};

// Holds just a light's switch, quadratic attenuation and spot angle. GL transforms a light's
// position by the modelview matrix in force when the position is set, so an equal position alone
// would not prove that the light is unchanged.
struct LightStateGLES
{
    int enabled;
    float quadAtten;
    float spotAngle;
};

// A pass's fixed-function stages; the pass owns the stages and outlives the set.
struct TextureCombinersGLES
{
    int count;
    const TextureStage* stages;
};

// The alpha test is fixed-function state in ES 1.1, so its comparison travels with the blend
// state. The reference value is not part of the record; it arrives with each SetBlendState call,
// and one state object can serve several references.
struct BlendStateGLES : DeviceBlendState
{
    explicit BlendStateGLES(const BlendStateDesc& d);
    unsigned glAlphaFunc;
};

// Depth and stencil add no fields of their own for ES 1.1, so the shared records are used as they
// are.
typedef GLESDepthState DepthStateGLES;
typedef GLESStencilState StencilStateGLES;

// One immediate-mode vertex as GL reads it (92 bytes).
typedef ImmediateBatchGLES<2>::Vertex ImmediateVertexGLES;

// What the ES 1.1 device last sent to GL besides what both devices cache.
struct DeviceStateGLES : GLESCachedState
{
    int lighting;
    TextureUnitStateGLES textures[kMaxTextureUnitsGLES];
    LightStateGLES lights[kMaxLightsGLES];
    DynamicGLESVBO* dynamicVBO = nullptr;
    // Plain pointers that keep neither the combiner set nor the property sheet alive, so they say
    // which objects were last used and nothing about their lifetime.
    const TextureCombinersGLES* lastCombiners = nullptr;
    const Lumaform::PropertySheet* lastCombinerProps = nullptr;

    // Six indices for each quad, drawn as two triangles of four shared vertices. 256 quads take
    // 1536 indices and refer to vertices 0 to 1023, which fits 16 bits.
    uint16_t quadIndices[kImmediateQuadCountGLES * 6];
};

// The graphics device on an OpenGL ES 1.1 context: the fixed-function pipeline itself.
class GfxDeviceGLES : public GLESDeviceCommon<GfxDeviceGLES>
{
    // The base is a template over this class and needs the private names below, which it could not
    // reach without friendship.
    friend class GLESDeviceCommon<GfxDeviceGLES>;
    static const GLESSurfaceCalls kSurfaceCalls;
    static const bool kUnknownCullTurnsOff = false;
    typedef BlendStateGLES BlendStateType;
    static DeviceDepthState* NewDepthState(const DepthStateDesc& d);
    static DeviceStencilState* NewStencilState(const StencilStateDesc& d);
    typedef GLESVBO VBOType;
    typedef DynamicGLESVBO DynamicVBOType;
    static const int kImmediateBatchVertices = kImmediateBatchVerticesGLES;
    // Matches the size of the texture unit cache, so a coordinate set has a unit entry to go with
    // it.
    int ImmediateTexCoordSets() const { return kMaxTextureUnitsGLES; }

public:
    GfxDeviceGLES();
    ~GfxDeviceGLES() override;

    void InvalidateState() override;
    void ResetCachedStateObjects() override;

    void SetBlendState(const DeviceBlendState* state, float alphaRef) override;

    void SetWorldMatrix(const Matrix4x4f& matrix) override;
    void SetViewMatrix(const Matrix4x4f& matrix) override;
    void SetProjectionMatrix(const Matrix4x4f& matrix) override;
    void GetWorldViewMatrix(Matrix4x4f& outMatrix) const override;
    const Matrix4x4f& GetWorldMatrix() const override { return m_World; }
    const Matrix4x4f& GetViewMatrix() const override { return m_View; }
    const Matrix4x4f& GetProjectionMatrix() const override { return m_Projection; }
    // The projection is reported exactly as it was set; no separately converted device matrix is
    // kept.
    const Matrix4x4f& GetDeviceProjectionMatrix() const override { return m_Projection; }
    void SetNormalizationBackface(NormalizationMode mode, bool backface) override;
    void SetLighting(bool on, bool separateSpecular, ColorMaterialMode colorMaterial) override;
    void SetMaterial(const float ambient[4], const float diffuse[4], const float specular[4],
                     const float emissive[4], float shininess) override;
    void SetColor(const float color[4]) override;
    void DisableScissor() override;

    TextureCombinersHandle CreateTextureCombiners(int count, const TextureStage* stages, const Lumaform::PropertySheet* props,
                                                  bool hasVertexColorOrLighting, bool usesAddSpecular) override;
    // Takes the handle by reference, unlike SetTextureCombiners, so the caller's own handle can be
    // changed by the call.
    void DeleteTextureCombiners(TextureCombinersHandle& textureCombiners) override;
    void SetTextureCombiners(TextureCombinersHandle textureCombiners, const Lumaform::PropertySheet* props) override;
    void SetTexture(int unit, TextureID texture, TextureDimension dim) override;
    void SetTextureParams(TextureID texture, TextureDimension dim, int filter, int wrap, int anisoLevel, bool hasMipMap) override;
    void SetTextureBias(int unit, float bias) override;
    void SetTextureTransform(int unit, TextureDimension dim, int texGen, bool identity, const float matrix[16]) override;
    // Property blocks have no effect on this device: the call is accepted and ignored.
    void SetMaterialProperties(const MaterialPropertyBlock&) override {}

    void SetShaders(SubProgram* vertex, SubProgram* fragment, const Lumaform::PropertySheet* props) override;
    // ES 1.1 has no programmable stages, so the answer is false for every program type.
    bool IsShaderActive(ShaderProgramType) const override { return false; }

    void DisableLights(int startLight) override;
    void SetLight(int light, const VertexLightDesc& data) override;
    void SetAmbient(const float ambient[4]) override;
    void EnableFog(const FogParams& fog) override;
    void DisableFog() override;


    void UploadTextureCube(TextureID texture, const uint8_t* srcData, int faceDataSize, int size, int format, int mipCount) override;
    void UploadTexture3D(TextureID texture, const uint8_t* srcData, int srcSize, int width, int height, int depth,
                         int format, int mipCount, uint32_t uploadFlags) override;

    bool NeedsStandaloneFrame() const override { return false; }

    void ImmediateEnd() override;

    void BeforeDrawCall(bool immediateMode) override;
    bool IsPositionRequiredForTexGenUnit(int unit) const override;
    bool IsNormalRequiredForTexGenUnit(int unit) const override;
    // Tests the mask as a whole: one unit whose texture generation reads positions is enough. Use
    // the per-unit query to find out which unit it is.
    bool IsPositionRequiredForTexGen() const override { return m_State.texGenPositionMask != 0; }
    bool IsNormalRequiredForTexGen() const override { return m_State.texGenNormalMask != 0; }

    void ReleaseAllResources() override;

    // 0 until a render surface needs it (and again after InvalidateState).
    unsigned GetDeviceFramebuffer();
    // Gives a view of the live state, not a snapshot, so values read through the reference change
    // with later device calls.
    const DeviceStateGLES& GetState() const { return m_State; }
    const ImmediateVertexGLES& GetCurrentImmediateVertex() const { return m_ImmediateBatch.current; }
    size_t GetImmediateVertexCount() const { return m_ImmediateBatch.vertices.size(); }

private:
    void ResetDeviceState();
    void ApplyFrontFace();
    void ApplyCombinerWords(int unit, uint32_t colorWord, uint32_t alphaWord);

    DeviceStateGLES m_State;
    // GL has a single modelview matrix, so world and view are kept apart here; neither could be
    // read back from GL on its own.
    Matrix4x4f m_World;
    Matrix4x4f m_View;
    Matrix4x4f m_Projection;
    ImmediateBatchGLES<2> m_ImmediateBatch;
};

// The global device, which is an ES 1.1 device.
GfxDeviceGLES& GetGfxDeviceGLES();
// Fills the capability record from the current ES 1.1 context, then makes the device.
GfxDevice* CreateGfxDeviceGLES();
void InitGLESCaps();
