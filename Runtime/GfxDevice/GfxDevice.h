#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string>

#include "Runtime/GfxDevice/BuiltinParamValues.h"
#include "Runtime/GfxDevice/DeviceFrameStats.h"
#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/Math/Color.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"
#include "Runtime/Utilities/LinkedList.h"
#include "Runtime/Allocator/dynamic_array.h"

class ChannelAssigns;
class DynamicVBO;
class GpuProgram;
class ImageRef;
class MaterialPropertyBlock;
class RenderTexture;
class ShaderErrors;
class SubProgram;
class VBO;
struct IndexUploadData;
struct SkinMeshInfo;
struct TextureStage;
struct VertexUploadData;
namespace Lumaform { class PropertySheet; }

// A device's fixed-function combiner set; null object is none.
struct TextureCombinersHandle
{
    TextureCombinersHandle() : object(nullptr) {}
    explicit TextureCombinersHandle(void* o) : object(o) {}
    bool IsValid() const { return object != nullptr; }
    void* object;
};

enum
{
    kStaticBatchIndexBytes = 98304,
    kStaticBatchIndexCapacity = kStaticBatchIndexBytes / 2,
};

// The one abstract graphics device every engine part renders through.
class GfxDevice
{
public:
    GfxDevice();
    virtual ~GfxDevice();
    GfxDevice(const GfxDevice&) = delete;
    GfxDevice& operator=(const GfxDevice&) = delete;

    virtual void InvalidateState() = 0;
    virtual void SetMaxBufferedFrames(int count) { m_MaxBufferedFrames = count; }
    virtual void ResetCachedStateObjects() = 0;
    virtual void Clear(uint32_t clearFlags, const float color[4], float depth, int stencil) = 0;
    virtual void SetInvertProjectionMatrix(bool enable) = 0;
    virtual bool GetInvertProjectionMatrix() const = 0;

    virtual DeviceBlendState* CreateBlendState(const BlendStateDesc& state) = 0;
    virtual DeviceDepthState* CreateDepthState(const DepthStateDesc& state) = 0;
    virtual DeviceStencilState* CreateStencilState(const StencilStateDesc& state) = 0;
    virtual DeviceRasterState* CreateRasterState(const RasterStateDesc& state) = 0;

    virtual void SetBlendStateWithProperty(const DeviceBlendState* state, const FloatPropertyValue& alphaRef, const Lumaform::PropertySheet* props);
    virtual void SetBlendState(const DeviceBlendState* state, float alphaRef) = 0;
    virtual void SetRasterState(const DeviceRasterState* state) = 0;
    virtual void SetDepthState(const DeviceDepthState* state) = 0;
    virtual void SetStencilState(const DeviceStencilState* state, int stencilRef) = 0;
    virtual void SetSRGBWrite(bool enable) = 0;
    virtual bool GetSRGBWrite() = 0;
    virtual void SetUserBackfaceMode(bool enable) = 0;

    // SetWorldMatrix, then SetNormalizationBackface with (type AND 6, bit 3 of type).
    virtual void SetWorldMatrixAndType(const Matrix4x4f& matrix, int transformType);
    virtual void SetWorldMatrix(const Matrix4x4f& matrix) = 0;
    virtual void SetViewMatrix(const Matrix4x4f& matrix) = 0;
    virtual void SetProjectionMatrix(const Matrix4x4f& matrix) = 0;
    // view x world.
    virtual void GetWorldViewMatrix(Matrix4x4f& outMatrix) const = 0;
    virtual const Matrix4x4f& GetWorldMatrix() const = 0;
    virtual const Matrix4x4f& GetViewMatrix() const = 0;
    virtual const Matrix4x4f& GetProjectionMatrix() const = 0;
    virtual const Matrix4x4f& GetDeviceProjectionMatrix() const = 0;
    // The built-in vector "vorna_Scale" becomes (0, 0, 0, s).
    virtual void SetScaleParam(float s);
    virtual void SetNormalizationBackface(NormalizationMode mode, bool backface) = 0;
    virtual void SetLighting(bool on, bool separateSpecular, ColorMaterialMode colorMaterial) = 0;
    virtual void SetMaterialFromProperties(const ColorPropertyValue& ambient, const ColorPropertyValue& diffuse,
                                           const ColorPropertyValue& specular, const ColorPropertyValue& emissive,
                                           const FloatPropertyValue& shininess, const Lumaform::PropertySheet* props);
    virtual void SetMaterial(const float ambient[4], const float diffuse[4], const float specular[4],
                             const float emissive[4], float shininess) = 0;
    virtual void SetColorFromProperty(const ColorPropertyValue& color, const Lumaform::PropertySheet* props);
    virtual void SetColor(const float color[4]) = 0;
    virtual void SetViewport(int x, int y, int width, int height) = 0;
    virtual void GetViewport(int* outValues) const = 0;
    virtual void SetScissorRect(int x, int y, int width, int height) = 0;
    virtual void DisableScissor() = 0;
    virtual bool IsScissorEnabled() const = 0;
    virtual void GetScissorRect(int values[4]) const = 0;

    virtual TextureCombinersHandle CreateTextureCombiners(int count, const TextureStage* stages, const Lumaform::PropertySheet* props,
                                                          bool hasVertexColorOrLighting, bool usesAddSpecular) = 0;
    virtual void DeleteTextureCombiners(TextureCombinersHandle& textureCombiners) = 0;
    virtual void SetTextureCombiners(TextureCombinersHandle textureCombiners, const Lumaform::PropertySheet* props) = 0;
    virtual void SetTexture(int unit, TextureID texture, TextureDimension dim) = 0;
    virtual void SetTextureParams(TextureID texture, TextureDimension dim, int filter, int wrap, int anisoLevel, bool hasMipMap) = 0;
    virtual void SetTextureBias(int unit, float bias) = 0;
    virtual void SetTextureTransform(int unit, TextureDimension dim, int texGen, bool identity, const float matrix[16]) = 0;
    virtual void SetMaterialProperties(const MaterialPropertyBlock& block) = 0;

    // The base is CreateGpuProgramFromSource.
    virtual GpuProgram* CreateGpuProgram(SubProgram& owner, const std::string& source, ShaderErrors& outErrors);
    virtual void SetShaders(SubProgram* vertex, SubProgram* fragment, const Lumaform::PropertySheet* props) = 0;
    virtual bool IsShaderActive(ShaderProgramType type) const = 0;
    // Null is ignored.
    virtual void DestroySubProgram(SubProgram* subprogram) = 0;

    virtual void DisableLights(int startLight) = 0;
    virtual void SetLight(int light, const VertexLightDesc& data) = 0;
    virtual void SetAmbient(const float ambient[4]) = 0;

    virtual void EnableFogFromProperties(FogMode mode, const FloatPropertyValue& start, const FloatPropertyValue& end,
                                         const FloatPropertyValue& density, const ColorPropertyValue& color,
                                         const Lumaform::PropertySheet* props);
    virtual void EnableFog(const FogParams& fog) = 0;
    virtual void DisableFog() = 0;

    virtual VBO* CreateVBO() = 0;
    virtual void DeleteVBO(VBO* vbo) = 0;
    virtual DynamicVBO& GetDynamicVBO() = 0;

    virtual void BeginSkinning(int maxSkinCount);
    // A failed map of the target frees the description's owned buffer and queues nothing.
    virtual bool SkinMesh(const SkinMeshInfo& skin, VBO* vbo);
    virtual void EndSkinning();

    virtual void BeginStaticBatching(const ChannelAssigns& channels, bool strip);
    virtual void StaticBatchMesh(uint32_t firstVertex, uint32_t vertexCount, const IndexUploadData& indices,
                                 uint32_t firstIndexByte, uint32_t indexCount);
    virtual void EndStaticBatching(VBO& vbo, const Matrix4x4f& matrix, int transformType, int triangleCount,
                                   uint32_t missingChannels, uint32_t bufferChannels);

    virtual void BeginDynamicBatching(const ChannelAssigns& channels, uint32_t channelMask, uint32_t maxVertices,
                                      uint32_t maxIndices, bool strip);
    // Returns the batch's vertex count so far.
    virtual uint32_t DynamicBatchMesh(const Matrix4x4f& matrix, const VertexUploadData& vertices, uint32_t firstVertex,
                                      uint32_t vertexCount, const IndexUploadData& indices, uint32_t firstIndexByte,
                                      uint32_t indexCount);
    virtual void EndDynamicBatching(int transformType, int triangleCount);

    virtual RenderSurfaceHandle CreateRenderColorSurface(TextureID textureID, int width, int height, int format, uint32_t flags) = 0;
    virtual RenderSurfaceHandle CreateRenderDepthSurface(TextureID textureID, int width, int height, int depthFormat, uint32_t flags) = 0;
    virtual void DestroyRenderSurface(RenderSurfaceHandle& handle) = 0;
    virtual void SetRenderTarget(int count, RenderSurfaceHandle* colorHandles, RenderSurfaceHandle depthHandle, int face) = 0;
    virtual void SetRenderTargets(int count, RenderSurfaceHandle* colorHandles, RenderSurfaceHandle depthHandle, int face);
    virtual void DiscardContents(RenderSurfaceHandle&) {}
    virtual void ResolveColorSurface(RenderSurfaceHandle&) {}
    virtual RenderSurfaceHandle GetActiveRenderColorSurface(int index) = 0;
    virtual RenderSurfaceHandle GetActiveRenderDepthSurface() = 0;
    // Both sides within the maximum render-texture size.
    virtual bool IsRenderTextureSizeSupported(int width, int height) const;

    // First ID 1; safe from any thread.
    virtual TextureID CreateTextureID();
    virtual void ReleaseTextureID(TextureID) {}
    virtual void UploadTexture2D(TextureID texture, TextureDimension dimension, const uint8_t* srcData, int srcSize,
                                 int width, int height, int format, int mipCount, uint32_t uploadFlags, int skipMipLevels) = 0;
    virtual void UploadTextureSubData2D(TextureID texture, const uint8_t* srcData, int mipLevel, int x, int y,
                                        int width, int height, int format) = 0;
    virtual void UploadTextureCube(TextureID texture, const uint8_t* srcData, int faceDataSize, int size, int format, int mipCount) = 0;
    virtual void UploadTexture3D(TextureID texture, const uint8_t* srcData, int srcSize, int width, int height, int depth,
                                 int format, int mipCount, uint32_t uploadFlags) = 0;
    virtual void DeleteTexture(TextureID texture) = 0;

    virtual void BeginFrame() = 0;
    virtual void BeginFrameForStandaloneRender() { BeginFrame(); }
    virtual void EndFrame() = 0;
    virtual bool NeedsStandaloneFrame() const = 0;
    virtual void PresentFrame() = 0;
    virtual bool IsValidState() = 0;
    virtual bool HandleInvalidState() { return true; }
    virtual void ResetDynamicResources() {}
    virtual void FinishRendering() = 0;
    virtual int GetFrameIndex() const { return 0; }
    virtual bool UsesGPUSkinning() const { return false; }
    virtual void ReleaseMeshResource(void*) {}

    virtual void ImmediateVertex(float x, float y, float z) = 0;
    virtual void ImmediateNormal(float x, float y, float z) = 0;
    virtual void ImmediateColor(float r, float g, float b, float a) = 0;
    virtual void ImmediateTexCoordAll(float x, float y, float z) = 0;
    virtual void ImmediateTexCoord(int unit, float x, float y, float z) = 0;
    virtual void ImmediateBegin(GfxPrimitiveType type) = 0;
    virtual void ImmediateEnd() = 0;

    // RGBA8 pixels.
    virtual bool CaptureScreenshot(int left, int bottom, int width, int height, uint8_t* rgba32) = 0;
    virtual bool ReadbackImage(ImageRef& image, int left, int bottom, int width, int height, int destX, int destY) = 0;
    virtual bool GrabIntoRenderTexture(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y, int width, int height) = 0;
    // Copies a colour surface's pixels as they are into the current render target, corner on
    // corner and of the surface's size, whatever the viewport, scissor and blending; false where
    // the device has no such copy (the caller draws the surface's texture instead).
    virtual bool CopyColorSurfaceToTarget(RenderSurfaceHandle) { return false; }

    virtual void BeforeDrawCall(bool immediateMode) = 0;
    virtual bool IsPositionRequiredForTexGenUnit(int unit) const = 0;
    virtual bool IsNormalRequiredForTexGenUnit(int unit) const = 0;
    virtual bool IsPositionRequiredForTexGen() const = 0;
    virtual bool IsNormalRequiredForTexGen() const = 0;

    virtual void ResetFrameStats() { m_Stats.Reset(); }
    virtual void BeginFrameStats() { m_Stats.BeginFrame(); }
    virtual void EndFrameStats() { m_Stats.EndFrame(); }
    virtual void SaveStats() { m_SavedStats.CopyCountersFrom(m_Stats); }
    virtual void RestoreStats() { m_Stats.CopyCountersFrom(m_SavedStats); }

    // Rebuild after a context loss.
    virtual void ReleaseAllResources() = 0;
    virtual int GetDefaultRTFormat() const { return kRTFormatARGB32; }
    virtual int GetDefaultHDRRTFormat() const { return kRTFormatARGBHalf; }
    virtual void IssuePluginEvent(int) {}

    // Not virtual: recorded values of the mesh code; nothing to wait for on these devices.
    uint32_t GetSkinJobHandle() const { return 0; }
    void WaitForDeviceUse(uint32_t) {}
    // The names other engine parts use.
    void SetInverseScale(float s) { SetScaleParam(s); }
    void FreeTextureID(TextureID texture) { ReleaseTextureID(texture); }

    // Every VBO recreates its device buffers, then the dynamic VBO does.
    void RecreateAllBuffers();
    // kReloadTextures, kReloadShaders, kReloadRenderTextures, handled in that order.
    void ReloadGraphicsResources(int kinds);
    int GetStaticBatchIndexCapacity() const { return kStaticBatchIndexCapacity; }

    GfxDeviceRenderer GetRenderer() const { return m_Renderer; }
    bool UsesOpenGLTextureCoords() const { return m_UsesOpenGLTextureCoords; }
    bool UsesHalfTexelOffset() const { return m_UsesHalfTexelOffset; }
    int GetMaxBufferedFrames() const { return m_MaxBufferedFrames; }

    BuiltinParamValues& GetBuiltinParamValues() { return m_BuiltinParamValues; }
    const BuiltinParamValues& GetBuiltinParamValues() const { return m_BuiltinParamValues; }
    const FogParams& GetFogParams() const { return m_FogParams; }
    DeviceFrameStats& GetFrameStats() { return m_Stats; }
    const DeviceFrameStats& GetSavedFrameStats() const { return m_SavedStats; }

    RenderTexture* GetActiveRenderTexture() const { return m_ActiveRenderTexture; }
    void SetActiveRenderTexture(RenderTexture* rt) { m_ActiveRenderTexture = rt; }
    // The running total of render-texture memory in bytes.
    int64_t GetRenderTextureMemory() const { return m_RenderTextureMemory; }
    void AddRenderTextureMemory(int64_t bytes) { m_RenderTextureMemory += bytes; }

    const DeviceMatrixBinding* GetCurrentDeviceMatrices() const { return m_CurrentDeviceMatrices; }
    // Null goes back to the device's own table of unset bindings.
    void SetCurrentDeviceMatrices(const DeviceMatrixBinding* bindings);

    bool IsSkinningActive() const { return m_SkinningActive; }
    size_t GetPendingSkinJobCount() const { return m_SkinJobs.size(); }
    size_t GetVBOCount() const { return m_VBOList.size(); }

protected:
    void AddVBOToList(VBO* vbo);
    // Only when linked.
    void RemoveVBOFromList(VBO* vbo);
    void ClearVBOList();
    void FreeSkinInfoBlocks();

    struct SkinJob
    {
        SkinMeshInfo* info; // the device's copy
        VBO* vbo;
    };

    BuiltinParamValues m_BuiltinParamValues;
    FogParams m_FogParams;
    DeviceFrameStats m_Stats;
    DeviceFrameStats m_SavedStats;
    GfxDeviceRenderer m_Renderer;
    RenderTexture* m_ActiveRenderTexture;
    int64_t m_RenderTextureMemory;
    bool m_UsesOpenGLTextureCoords;
    bool m_UsesHalfTexelOffset;
    int m_MaxBufferedFrames;
    const DeviceMatrixBinding* m_CurrentDeviceMatrices;
    DeviceMatrixBinding m_UnsetDeviceMatrices[kShaderDeviceMatrixCount];
    List<VBO> m_VBOList;

    dynamic_array<SkinJob> m_SkinJobs;
    dynamic_array<SkinMeshInfo*> m_FreeSkinInfos;
    size_t m_SkinInfoBlockSize;
    int m_SkinJobGroup;
    bool m_SkinningActive;
};

GfxDevice& GetGfxDevice();
GfxDevice& GetGfxDeviceCopy();
// The device GPU programs are created for: the global device.
GfxDevice& GetUnderlyingGfxDevice();
void SetGfxDevice(GfxDevice* device);
bool IsGfxDevice();

// Calls into the layers above the device, registered by them.
struct GfxDeviceSetupHooks
{
    // The shell's CreatePlatformGfxDevice: window, view, context and the device of its API.
    GfxDevice* (*createPlatformGfxDevice)();
    // The player settings' desired colour space (0 gamma, 1 linear).
    int (*getDesiredColorSpace)();
};
void SetGfxDeviceSetupHooks(const GfxDeviceSetupHooks& hooks);

// The property look-ups of the shader system; without them only literal values resolve and
// property-backed ones read 0.
struct GfxPropertyResolvers
{
    float (*resolveFloat)(const FloatPropertyValue& value, const Lumaform::PropertySheet* props);
    ColorRGBAf (*resolveColor)(const ColorPropertyValue& value, const Lumaform::PropertySheet* props);
};
void SetGfxPropertyResolvers(const GfxPropertyResolvers& resolvers);
float ResolveFloatPropertyValue(const FloatPropertyValue& value, const Lumaform::PropertySheet* props);
ColorRGBAf ResolveColorPropertyValue(const ColorPropertyValue& value, const Lumaform::PropertySheet* props);

// Frees a sub-program record, the shader system's type, for devices that keep nothing of it;
// registered by the shader system, nothing happens before.
void SetSubProgramDeleter(void (*deleter)(SubProgram* subprogram));
void DeleteSubProgram(SubProgram* subprogram);

// Draws held back by a layer above the device (the GUI's pictures of a repaint) are drawn by the
// flush that layer sets while it holds any; code about to set the device up for a draw of its own
// (a shader pass), change the render target, clear or read pixels calls FlushDeferredDraws first.
// The flush is set to null again before it draws.
void SetDeferredDrawFlush(void (*flush)());
inline void (*s_DeferredDrawFlush)() = nullptr;
inline void FlushDeferredDraws()
{
    if (s_DeferredDrawFlush != nullptr)
        s_DeferredDrawFlush();
}

// What ReloadGraphicsResources asks of textures, shaders and render textures.
struct GfxReloadHooks
{
    void (*reloadTextures)();       // every loaded texture re-uploads itself
    void (*reloadShaders)();        // every loaded shader rebuilds its device programs
    void (*releaseRenderTextures)(); // screen made active; every render texture drops its surfaces
};
void SetGfxReloadHooks(const GfxReloadHooks& hooks);
// Owners change their own member of a copy of these and set it back.
const GfxReloadHooks& GetGfxReloadHooks();

// The mesh code's skin description, which the device copies whole into each job.
struct SkinMeshHooks
{
    size_t infoSize;
    void (*setOutputVertices)(SkinMeshInfo& info, void* vertices);
    void (*freeOwnedBuffers)(SkinMeshInfo& info);
    void* (*skinJob)(void* info); // runs on a worker with the device's copy
};
void SetSkinMeshHooks(const SkinMeshHooks& hooks);

// Creates the platform's device, makes it the global one and picks the colour space.
bool InitializeGfxDevice();
// Frees the device made by InitializeGfxDevice (its context must still be current).
void DestroyGfxDevice();

// 0 or less: none; up to 16: 16-bit; above: 24-bit.
int GetDepthFormatFromBits(int bits);
// GL-style: unchanged; otherwise row 1 negated when inverting Y, then row 2 = 0.5 row 2 + 0.5 row 3.
Matrix4x4f ProjectionToDeviceSpace(const Matrix4x4f& matrix, bool glStyle, bool invertY);
inline Matrix4x4f CalculateDeviceProjectionMatrix(const Matrix4x4f& matrix, bool glStyle, bool invertY)
{
    return ProjectionToDeviceSpace(matrix, glStyle, invertY);
}
