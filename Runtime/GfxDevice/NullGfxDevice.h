/*
 * Declares a graphics device that takes the full set of device calls, remembers part of what it is
 * given and renders nothing. State setters store into members that the getters at the end of the
 * device class return, while calls with nothing worth keeping have empty bodies or fixed answers.
 * The device owns its vertex buffers and one dynamic buffer, both of which hold their vertices in
 * ordinary memory, so callers can inspect what was uploaded.
 */
#pragma once

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxStateCache.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Math/Matrix4x4.h"

// A vertex buffer that keeps its data in memory and draws nothing.
class NullVBO : public VBO
{
public:
    NullVBO();
    ~NullVBO() override;

    // Can be called again at any size; the data given replaces what was there.
    void UpdateVertexData(const VertexUploadData& data) override;
    void UpdateIndexData(const IndexUploadData& data) override;
    void DrawVBO(const ChannelAssigns& channels, uint32_t firstIndexByte, uint32_t indexCount, int topology,
                 uint32_t triangleCount, uint32_t firstVertex, uint32_t vertexCount, uint32_t missingChannels) override;
    void DrawCustomIndexed(const ChannelAssigns& channels, const void* indices, uint32_t indexCount, int topology,
                           uint32_t triangleCount, uint32_t firstVertex, uint32_t endVertex, uint32_t vertexCount,
                           uint32_t missingChannels) override;
    // False while no vertex data was given.
    bool MapVertexStream(VertexUploadData& outData) override;
    // Only clears the mapped flag, since the mapped pointers lead to the buffer itself.
    void UnmapVertexStream() override;
    // The data lies in memory this object owns, so there is no device loss that could take it
    // away.
    bool IsVertexBufferLost() const override { return false; }
    // Vertex and index bytes together, although the index bytes are only counted and not held.
    int GetRuntimeMemorySize() const override;

    // Null while there is no vertex data. The pointer is good until the next UpdateVertexData or
    // the destructor.
    const uint8_t* GetVertexData() const { return m_VertexData; }
    uint32_t GetChannelMask() const { return m_ChannelMask; }
    // Set by DrawVBO, and by DrawCustomIndexed through it; 0 before the first draw.
    uint32_t GetLastDrawIndexCount() const { return m_LastDrawIndexCount; }

private:
    // Owned by this object, with the channels interleaved in channel order.
    uint8_t* m_VertexData;
    size_t m_VertexDataSize;
    // Bit c stands for shader channel c. MapVertexStream works out the offsets and the stride from
    // this mask, so it has to match the stored data.
    uint32_t m_ChannelMask;
    uint32_t m_VertexCount;
    // In bytes, and only a number: no index memory goes with it.
    size_t m_IndexDataSize;
    uint32_t m_LastDrawIndexCount;
};

// The shared dynamic buffer of the null device: chunks in client memory.
class NullDynamicVBO : public DynamicVBO
{
public:
    NullDynamicVBO();
    ~NullDynamicVBO() override;

    // After a successful call ReleaseChunk must follow before the next GetChunk, which otherwise
    // returns false.
    bool GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, RenderMode mode,
                  void** outVertices, void** outIndices) override;
    // Takes the counts really written, which may be below the maxima asked for. Zero vertices, or
    // zero indices in an indexed mode, turn the following DrawChunk into a no-op.
    void ReleaseChunk(uint32_t actualVertices, uint32_t actualIndices) override;
    // Draws what the latest ReleaseChunk described.
    void DrawChunk(const ChannelAssigns& channels, int triangleCount) override;

    // Makes GetChunk refuse (as a device out of buffer space would).
    void SetChunksAvailable(bool available) { m_ChunksAvailable = available; }
    int GetLastRenderMode() const { return m_LastRenderMode; }
    uint32_t GetLastChunkVertices() const { return m_LastChunkVertices; }
    uint32_t GetLastChunkIndices() const { return m_LastChunkIndices; }
    // Becomes 0 when the chunk was released empty, whatever mask GetChunk was given.
    uint32_t GetLastChunkChannels() const { return m_LastChunkChannels; }
    // Holds the latest chunk until the next GetChunk, which lends the same block again or frees it
    // for a larger one.
    const uint8_t* GetVertexMemory() const { return m_Vertices; }
    const uint16_t* GetIndexMemory() const { return m_Indices; }
    // Counts drawn chunks only; draws of empty chunks are left out.
    int GetDrawCount() const { return m_DrawCount; }

private:
    uint8_t* m_Vertices;
    // In bytes, like m_IndexCapacity, and not in vertices or indices. Neither capacity shrinks.
    size_t m_VertexCapacity;
    uint16_t* m_Indices;
    size_t m_IndexCapacity;
    // True from the start, so GetChunk refuses on this ground only after
    // SetChunksAvailable(false).
    bool m_ChunksAvailable;
    int m_DrawCount;
};

// A device with no GL behind it, for headless runs and tests: it keeps the state it is given
// and draws nothing.
class NullGfxDevice : public GfxDevice
{
public:
    // The renderer value is stored for the base class; nothing in this class chooses its behaviour
    // by it.
    explicit NullGfxDevice(GfxDeviceRenderer renderer = kGfxRendererNull);
    // Deletes the listed vertex buffers and the dynamic buffer, so pointers to them must not be
    // used after the device is gone.
    ~NullGfxDevice() override;

    void InvalidateState() override {}
    void ResetCachedStateObjects() override;
    void Clear(uint32_t, const float[4], float, int) override {}
    void SetInvertProjectionMatrix(bool) override {}
    // Stays false even after SetInvertProjectionMatrix(true), because the setter drops its
    // argument.
    bool GetInvertProjectionMatrix() const override { return false; }

    // The four Create calls ask the cache of their state type. The matching Set calls store the
    // pointer as given and do not look inside it.
    DeviceBlendState* CreateBlendState(const BlendStateDesc& state) override { return m_BlendStates.FindOrCreate(state); }
    DeviceDepthState* CreateDepthState(const DepthStateDesc& state) override { return m_DepthStates.FindOrCreate(state); }
    DeviceStencilState* CreateStencilState(const StencilStateDesc& state) override { return m_StencilStates.FindOrCreate(state); }
    DeviceRasterState* CreateRasterState(const RasterStateDesc& state) override { return m_RasterStates.FindOrCreate(state); }

    void SetBlendState(const DeviceBlendState* state, float alphaRef) override;
    void SetRasterState(const DeviceRasterState* state) override { m_CurrentRaster = state; }
    void SetDepthState(const DeviceDepthState* state) override { m_CurrentDepth = state; }
    void SetStencilState(const DeviceStencilState* state, int stencilRef) override;
    void SetSRGBWrite(bool) override {}
    // The value given to SetSRGBWrite is not kept, so a caller cannot read back what it set.
    bool GetSRGBWrite() override { return false; }
    void SetUserBackfaceMode(bool enable) override { m_UserBackface = enable; }

    void SetWorldMatrix(const Matrix4x4f& matrix) override { m_World = matrix; }
    // Also resets the world matrix to identity.
    void SetViewMatrix(const Matrix4x4f& matrix) override;
    void SetProjectionMatrix(const Matrix4x4f& matrix) override { m_Projection = matrix; }
    void GetWorldViewMatrix(Matrix4x4f& outMatrix) const override;
    const Matrix4x4f& GetWorldMatrix() const override { return m_World; }
    const Matrix4x4f& GetViewMatrix() const override { return m_View; }
    const Matrix4x4f& GetProjectionMatrix() const override { return m_Projection; }
    // The same matrix as GetProjectionMatrix: no conversion for a graphics API takes place.
    const Matrix4x4f& GetDeviceProjectionMatrix() const override { return m_Projection; }
    void SetNormalizationBackface(NormalizationMode mode, bool backface) override;
    void SetLighting(bool, bool, ColorMaterialMode) override {}
    void SetMaterial(const float[4], const float[4], const float[4], const float[4], float) override {}
    void SetColor(const float color[4]) override;
    void SetViewport(int x, int y, int width, int height) override;
    void GetViewport(int* outValues) const override;
    void SetScissorRect(int x, int y, int width, int height) override;
    // Clears only the flag; GetScissorRect still returns the last rectangle.
    void DisableScissor() override { m_ScissorEnabled = false; }
    bool IsScissorEnabled() const override { return m_ScissorEnabled; }
    void GetScissorRect(int values[4]) const override;

    TextureCombinersHandle CreateTextureCombiners(int, const TextureStage*, const Lumaform::PropertySheet*, bool, bool) override
    {
        return TextureCombinersHandle();
    }
    // Clears the caller's handle through the reference. Nothing has to be freed, as
    // CreateTextureCombiners hands out a default handle.
    void DeleteTextureCombiners(TextureCombinersHandle& textureCombiners) override { textureCombiners.object = nullptr; }
    void SetTextureCombiners(TextureCombinersHandle, const Lumaform::PropertySheet*) override {}
    void SetTexture(int, TextureID, TextureDimension) override {}
    void SetTextureParams(TextureID, TextureDimension, int, int, int, bool) override {}
    void SetTextureBias(int, float) override {}
    void SetTextureTransform(int, TextureDimension, int, bool, const float[16]) override {}
    void SetMaterialProperties(const MaterialPropertyBlock&) override {}

    void SetShaders(SubProgram*, SubProgram*, const Lumaform::PropertySheet*) override {}
    bool IsShaderActive(ShaderProgramType) const override { return false; }
    // The null device keeps nothing of a sub-program: it is freed at once.
    void DestroySubProgram(SubProgram* subprogram) override { DeleteSubProgram(subprogram); }

    void DisableLights(int) override {}
    void SetLight(int, const VertexLightDesc&) override {}
    void SetAmbient(const float[4]) override {}
    // Copies the whole parameter set, while DisableFog changes only the mode and leaves the other
    // values as they were.
    void EnableFog(const FogParams& fog) override { m_FogParams = fog; }
    void DisableFog() override { m_FogParams.mode = kFogDisabled; }

    VBO* CreateVBO() override;
    void DeleteVBO(VBO* vbo) override;
    DynamicVBO& GetDynamicVBO() override;
    // The cast holds because GetDynamicVBO creates a NullDynamicVBO. A subclass that overrides
    // GetDynamicVBO must return that type as well. The first call creates the buffer.
    NullDynamicVBO& GetNullDynamicVBO() { return static_cast<NullDynamicVBO&>(GetDynamicVBO()); }

    // Colour and depth surfaces both come back as default handles, so two created surfaces cannot
    // be told apart by what is returned here.
    RenderSurfaceHandle CreateRenderColorSurface(TextureID, int, int, int, uint32_t) override { return RenderSurfaceHandle(); }
    RenderSurfaceHandle CreateRenderDepthSurface(TextureID, int, int, int, uint32_t) override { return RenderSurfaceHandle(); }
    void DestroyRenderSurface(RenderSurfaceHandle& handle) override { handle.Reset(); }
    void SetRenderTarget(int count, RenderSurfaceHandle* colorHandles, RenderSurfaceHandle depthHandle, int face) override;
    RenderSurfaceHandle GetActiveRenderColorSurface(int index) override;
    RenderSurfaceHandle GetActiveRenderDepthSurface() override { return m_ActiveDepth; }

    void UploadTexture2D(TextureID, TextureDimension, const uint8_t*, int, int, int, int, int, uint32_t, int) override {}
    void UploadTextureSubData2D(TextureID, const uint8_t*, int, int, int, int, int, int) override {}
    void UploadTextureCube(TextureID, const uint8_t*, int, int, int, int) override {}
    void UploadTexture3D(TextureID, const uint8_t*, int, int, int, int, int, int, uint32_t) override {}
    void DeleteTexture(TextureID) override {}

    // A flag and not a depth count: after two BeginFrame calls a single EndFrame already leaves
    // the frame.
    void BeginFrame() override { m_InsideFrame = true; }
    void EndFrame() override { m_InsideFrame = false; }
    bool NeedsStandaloneFrame() const override { return true; }
    // Counts presents whether or not a frame is open.
    void PresentFrame() override { m_PresentCount++; }
    // False while the device is marked lost.
    bool IsValidState() override { return !m_DeviceLost; }
    void FinishRendering() override {}

    void ImmediateVertex(float, float, float) override {}
    void ImmediateNormal(float, float, float) override {}
    void ImmediateColor(float, float, float, float) override {}
    void ImmediateTexCoordAll(float, float, float) override {}
    void ImmediateTexCoord(int, float, float, float) override {}
    void ImmediateBegin(GfxPrimitiveType) override {}
    void ImmediateEnd() override {}

    // This and the two calls below report failure and leave their output untouched, so callers
    // must not read pixels from it.
    bool CaptureScreenshot(int, int, int, int, uint8_t*) override { return false; }
    bool ReadbackImage(ImageRef&, int, int, int, int, int, int) override { return false; }
    bool GrabIntoRenderTexture(RenderSurfaceHandle, RenderSurfaceHandle, int, int, int, int) override { return false; }

    void BeforeDrawCall(bool) override {}
    // The per-unit answers are fixed at false, while the two for all units return what
    // SetTexGenRequirements stored. After SetTexGenRequirements(true, false), the position is
    // required overall but for no single unit.
    bool IsPositionRequiredForTexGenUnit(int) const override { return false; }
    bool IsNormalRequiredForTexGenUnit(int) const override { return false; }
    bool IsPositionRequiredForTexGen() const override { return m_PositionForTexGen; }
    bool IsNormalRequiredForTexGen() const override { return m_NormalForTexGen; }

    void ReleaseAllResources() override;

    // What tests set and read.
    void SetDeviceLost(bool lost) { m_DeviceLost = lost; }
    void SetTexGenRequirements(bool position, bool normal) { m_PositionForTexGen = position; m_NormalForTexGen = normal; }
    NormalizationMode GetNormalizationMode() const { return m_Normalization; }
    bool GetBackfaceFlip() const { return m_Backface; }
    bool GetUserBackface() const { return m_UserBackface; }
    // The current-state getters return null until a state is set, and again after
    // ResetCachedStateObjects.
    const DeviceBlendState* GetCurrentBlendState() const { return m_CurrentBlend; }
    const DeviceDepthState* GetCurrentDepthState() const { return m_CurrentDepth; }
    const DeviceRasterState* GetCurrentRasterState() const { return m_CurrentRaster; }
    const DeviceStencilState* GetCurrentStencilState() const { return m_CurrentStencil; }
    float GetAlphaRef() const { return m_AlphaRef; }
    int GetStencilRef() const { return m_StencilRef; }
    // Points at the four floats in the device, so a later SetColor shows through it.
    const float* GetColor() const { return m_Color; }
    int GetPresentCount() const { return m_PresentCount; }
    bool IsInsideFrame() const { return m_InsideFrame; }

private:
    GfxStateCache<BlendStateDesc, DeviceBlendState> m_BlendStates;
    GfxStateCache<DepthStateDesc, DeviceDepthState> m_DepthStates;
    GfxStateCache<StencilStateDesc, DeviceStencilState> m_StencilStates;
    GfxStateCache<RasterStateDesc, DeviceRasterState> m_RasterStates;
    // These four point to states without owning them; the destructor does not delete them.
    const DeviceBlendState* m_CurrentBlend;
    const DeviceDepthState* m_CurrentDepth;
    const DeviceStencilState* m_CurrentStencil;
    const DeviceRasterState* m_CurrentRaster;
    float m_AlphaRef;
    int m_StencilRef;

    // All three matrices start as identity. The world matrix goes back to it whenever the view is
    // set.
    Matrix4x4f m_World;
    Matrix4x4f m_View;
    Matrix4x4f m_Projection;
    NormalizationMode m_Normalization;
    bool m_Backface;
    bool m_UserBackface;
    // Starts as 1 in all four components.
    float m_Color[4];
    // Stored as x, y, width, height, as is the scissor rectangle; both start as zeros.
    int m_Viewport[4];
    int m_Scissor[4];
    bool m_ScissorEnabled;

    // The bound for both SetRenderTarget and GetActiveRenderColorSurface, so the array and the
    // checks change together.
    enum { kMaxColorSurfaces = 8 };
    RenderSurfaceHandle m_ActiveColor[kMaxColorSurfaces];
    RenderSurfaceHandle m_ActiveDepth;

    // Owned; null until GetDynamicVBO is first called.
    NullDynamicVBO* m_DynamicVBO;
    // Read by IsValidState alone: buffers and draws go on working while it is set.
    bool m_DeviceLost;
    bool m_PositionForTexGen;
    bool m_NormalForTexGen;
    bool m_InsideFrame;
    int m_PresentCount;
};
