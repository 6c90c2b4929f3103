/*
 * Holds the platform-neutral part of the graphics device and the process-wide state around it.
 * Material, fog and blend properties are resolved to plain numbers here and passed on to the
 * setters that take plain values. Skinning and the two kinds of batching are begin, add, end
 * sequences: the begin call resets the state, each mesh adds to it, and the end call waits for the
 * jobs or issues the draw. Batch state is shared by every device object, so one static and one
 * dynamic batch can be open at a time. Hooks supply device creation, property lookup, skinning and
 * reloading, and must be installed before the calls that need them.
 */
#include "Runtime/GfxDevice/GfxDevice.h"

#include <string.h>

#include <algorithm>
#include <atomic>

#include "Platform/System/SystemTime.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/BatchRendering.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Threads/JobScheduler.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
const int kShaderVecScale = 40; // "vorna_Scale"

GfxDevice* s_GfxDevice = nullptr;
NullGfxDevice* s_FallbackDevice = nullptr;
// Atomic, so threads that ask at the same moment get different IDs.
std::atomic<unsigned int> s_TextureIDCounter(0);

GfxDeviceSetupHooks s_SetupHooks = {nullptr, nullptr};
GfxPropertyResolvers s_Resolvers = {nullptr, nullptr};
GfxReloadHooks s_ReloadHooks = {nullptr, nullptr, nullptr};
// An infoSize of 0 or a null skinJob means that no hooks are installed, and SkinMesh then refuses
// to run.
SkinMeshHooks s_SkinHooks = {0, nullptr, nullptr, nullptr};

// Collects the indices of meshes that share one vertex buffer. The indices buffer is allocated by
// the first batch and kept for later ones, so resetting a batch must not clear that pointer. The
// vertex range is half open: meshes covering vertices 100 to 149 and 300 to 319 give a lowest of
// 100, a highest end of 320 and a total of 70.
struct StaticBatchState
{
    bool active;
    uint64_t startTime;
    ChannelAssigns channels;
    uint32_t indexCount;
    uint32_t totalVertices;
    uint32_t meshCount;
    bool strip;
    uint32_t lowestFirstVertex;
    uint32_t highestEndVertex;
    uint16_t* indices;
};
StaticBatchState s_StaticBatch = {};

// Tracks how much of a dynamic VBO chunk has been filled. The write pointers are valid only while
// chunkGranted is true, and they advance together with vertexCount and indexCount.
struct DynamicBatchState
{
    bool chunkGranted;
    uint64_t startTime;
    ChannelAssigns channels;
    uint32_t maxVertices;
    uint32_t maxIndices;
    uint32_t vertexCount;
    uint32_t indexCount;
    uint32_t meshCount;
    bool strip;
    uint32_t stride;
    uint8_t* vertexWrite;
    uint16_t* indexWrite;
};
DynamicBatchState s_DynamicBatch = {};

// Frees the static index buffer at program exit. The object is declared after s_StaticBatch and is
// therefore destroyed before it, while the pointer can still be read.
struct StaticBatchBufferOwner
{
    ~StaticBatchBufferOwner()
    {
        if (s_StaticBatch.indices != nullptr)
            VORNA_FREE(kMemBatchedGeometry, s_StaticBatch.indices);
        s_StaticBatch.indices = nullptr;
    }
};
StaticBatchBufferOwner s_StaticBatchBufferOwner;

// Indices a mesh adds to a batch: strips after the first get two stitching indices, odd ones one more.
uint64_t BatchIndexCount(uint32_t count, bool strip, bool stitch)
{
    if (!strip)
        return count;
    // The sum is 64-bit so that a huge count cannot wrap and pass the capacity checks. Five strip
    // indices take 6 places as the first mesh and 8 as a later one; the total stays even, so the
    // next strip keeps its winding.
    return uint64_t(count) + (stitch ? 2 : 0) + (count & 1);
}

// Reads the hook when the job runs, not when it is submitted, so the skin hooks must stay the same
// until EndSkinning has waited for the group.
void* RunSkinJob(void* info)
{
    return s_SkinHooks.skinJob(info);
}
}

// m_CurrentDeviceMatrices starts out pointing at this object's own unset table, so it can be read
// before any bindings are set. A skin job group of -1 stands for no group.
GfxDevice::GfxDevice()
    : m_Renderer(kGfxRendererNull),
      m_ActiveRenderTexture(nullptr),
      m_RenderTextureMemory(0),
      m_UsesOpenGLTextureCoords(true),
      m_UsesHalfTexelOffset(false),
      m_MaxBufferedFrames(1),
      m_CurrentDeviceMatrices(m_UnsetDeviceMatrices),
      m_SkinJobs(kMemSkinning),
      m_FreeSkinInfos(kMemSkinning),
      m_SkinInfoBlockSize(0),
      m_SkinJobGroup(-1),
      m_SkinningActive(false)
{
    for (int i = 0; i < kShaderDeviceMatrixCount; ++i)
        m_UnsetDeviceMatrices[i] = DeviceMatrixBinding{-1, 0, 0};
}

GfxDevice::~GfxDevice()
{
    // An open pass must end first: its jobs may still use their info blocks, and EndSkinning is
    // what moves those blocks to the free list released next.
    if (m_SkinningActive)
        EndSkinning();
    FreeSkinInfoBlocks();
    ClearVBOList();
}

void GfxDevice::SetBlendStateWithProperty(const DeviceBlendState* state, const FloatPropertyValue& alphaRef, const Lumaform::PropertySheet* props)
{
    SetBlendState(state, ResolveFloatPropertyValue(alphaRef, props));
}

// Splits transformType into bit fields: bits 1 and 2 give the normalization mode and bit 3 the
// backface flag. A value of 10 gives mode 2 with the flag set.
void GfxDevice::SetWorldMatrixAndType(const Matrix4x4f& matrix, int transformType)
{
    SetWorldMatrix(matrix);
    SetNormalizationBackface(NormalizationMode(transformType & 6), (transformType & 8) != 0);
}

void GfxDevice::SetScaleParam(float s)
{
    m_BuiltinParamValues.SetVectorParam(kShaderVecScale, Vector4f(0.0f, 0.0f, 0.0f, s));
}

void GfxDevice::SetMaterialFromProperties(const ColorPropertyValue& ambient, const ColorPropertyValue& diffuse,
                                          const ColorPropertyValue& specular, const ColorPropertyValue& emissive,
                                          const FloatPropertyValue& shininess, const Lumaform::PropertySheet* props)
{
    const ColorRGBAf a = ResolveColorPropertyValue(ambient, props);
    const ColorRGBAf d = ResolveColorPropertyValue(diffuse, props);
    const ColorRGBAf s = ResolveColorPropertyValue(specular, props);
    const ColorRGBAf e = ResolveColorPropertyValue(emissive, props);
    // The pointers refer to locals, so an implementation of SetMaterial must take the values
    // before it returns.
    SetMaterial(a.GetPtr(), d.GetPtr(), s.GetPtr(), e.GetPtr(), ResolveFloatPropertyValue(shininess, props));
}

void GfxDevice::SetColorFromProperty(const ColorPropertyValue& color, const Lumaform::PropertySheet* props)
{
    const ColorRGBAf c = ResolveColorPropertyValue(color, props);
    SetColor(c.GetPtr());
}

GpuProgram* GfxDevice::CreateGpuProgram(SubProgram& owner, const std::string& source, ShaderErrors& outErrors)
{
    return CreateGpuProgramFromSource(owner, source, outErrors);
}

void GfxDevice::EnableFogFromProperties(FogMode mode, const FloatPropertyValue& start, const FloatPropertyValue& end,
                                        const FloatPropertyValue& density, const ColorPropertyValue& color,
                                        const Lumaform::PropertySheet* props)
{
    FogParams fog;
    fog.mode = mode;
    const ColorRGBAf c = ResolveColorPropertyValue(color, props);
    fog.color[0] = c.r;
    fog.color[1] = c.g;
    fog.color[2] = c.b;
    fog.color[3] = c.a;
    fog.start = ResolveFloatPropertyValue(start, props);
    fog.end = ResolveFloatPropertyValue(end, props);
    fog.density = ResolveFloatPropertyValue(density, props);
    // The properties are resolved once, at this call; a later change to the sheet has no effect on
    // the fog until the function is called again.
    EnableFog(fog);
}

// Opens a pass that collects skin jobs until EndSkinning. A pass still open is finished first,
// because its group handle would otherwise be overwritten and its streams left mapped. The count
// is clamped for reserve, where a negative value would turn into a huge size.
void GfxDevice::BeginSkinning(int maxSkinCount)
{
    if (m_SkinningActive)
        EndSkinning();
    m_SkinJobGroup = GetJobScheduler().BeginGroup(maxSkinCount);
    m_SkinJobs.reserve(size_t(std::max(maxSkinCount, 0)));
    m_SkinningActive = true;
}

// Queues one mesh for skinning and returns true once its job is submitted or has run. A mapped vbo
// stays mapped until EndSkinning, so it cannot be drawn before then. A null vbo skips the mapping
// and leaves the output pointer in skin as the caller set it.
bool GfxDevice::SkinMesh(const SkinMeshInfo& skin, VBO* vbo)
{
    if (s_SkinHooks.skinJob == nullptr || s_SkinHooks.infoSize == 0)
    {
        ErrorString("Skinning needs the mesh code's skin hooks");
        return false;
    }
    VertexUploadData mapped;
    if (vbo != nullptr && !vbo->MapVertexStream(mapped))
    {
        if (s_SkinHooks.freeOwnedBuffers)
            s_SkinHooks.freeOwnedBuffers(const_cast<SkinMeshInfo&>(skin));
        return false;
    }
    // Each copy has its own block: running jobs hold its address while the job array grows.
    // Blocks come back to a free list at the end of the pass, so a steady frame allocates none.
    if (m_SkinInfoBlockSize != s_SkinHooks.infoSize)
    {
        FreeSkinInfoBlocks();
        m_SkinInfoBlockSize = s_SkinHooks.infoSize;
    }
    SkinMeshInfo* copy;
    if (!m_FreeSkinInfos.empty())
    {
        copy = m_FreeSkinInfos.back();
        m_FreeSkinInfos.pop_back();
    }
    else
        copy = static_cast<SkinMeshInfo*>(VORNA_MALLOC(kMemSkinning, m_SkinInfoBlockSize));
    // Copies infoSize bytes, which the hooks define, not sizeof(SkinMeshInfo). The copy is
    // shallow: pointers in it refer to the same buffers as the caller's struct, and EndSkinning
    // hands this copy to freeOwnedBuffers.
    memcpy(static_cast<void*>(copy), &skin, s_SkinHooks.infoSize);
    if (vbo != nullptr && s_SkinHooks.setOutputVertices)
        s_SkinHooks.setOutputVertices(*copy, mapped.channelData[0]);

    SkinJob job = {copy, vbo};
    m_SkinJobs.push_back(job);
    // Without a group, or when the scheduler does not take the job, the work is done here on the
    // calling thread. EndSkinning treats both cases alike.
    if (m_SkinJobGroup < 0 || !GetJobScheduler().SubmitJob(m_SkinJobGroup, RunSkinJob, copy, nullptr))
        RunSkinJob(copy);
    return true;
}

void GfxDevice::EndSkinning()
{
    // The wait has to come before the loop: running jobs may still write to the mapped streams and
    // read the blocks that the loop unmaps and recycles.
    if (m_SkinJobGroup >= 0)
        GetJobScheduler().WaitForGroup(m_SkinJobGroup);
    m_SkinJobGroup = -1;
    for (size_t i = 0; i < m_SkinJobs.size(); ++i)
    {
        SkinJob& job = m_SkinJobs[i];
        if (job.vbo != nullptr)
            job.vbo->UnmapVertexStream();
        if (s_SkinHooks.freeOwnedBuffers)
            s_SkinHooks.freeOwnedBuffers(*job.info);
        // The block is kept for the next pass; FreeSkinInfoBlocks returns it to the allocator.
        m_FreeSkinInfos.push_back(job.info);
    }
    m_SkinJobs.resize_uninitialized(0);
    m_SkinningActive = false;
}

void GfxDevice::FreeSkinInfoBlocks()
{
    for (size_t i = 0; i < m_FreeSkinInfos.size(); ++i)
        VORNA_FREE(kMemSkinning, m_FreeSkinInfos[i]);
    m_FreeSkinInfos.resize_uninitialized(0);
}

void GfxDevice::BeginStaticBatching(const ChannelAssigns& channels, bool strip)
{
    StaticBatchState& b = s_StaticBatch;
    // Allocated on first use and reused by later batches; StaticBatchBufferOwner frees it.
    if (b.indices == nullptr)
        b.indices = static_cast<uint16_t*>(VORNA_MALLOC_ALIGNED(kMemBatchedGeometry, kStaticBatchIndexBytes, 32));
    b.startTime = mach_absolute_time();
    b.channels = channels;
    b.indexCount = 0;
    b.totalVertices = 0;
    b.meshCount = 0;
    // Starting at the largest value lets the first mesh's std::min take its own firstVertex.
    b.lowestFirstVertex = 0xFFFFFFFFu;
    b.highestEndVertex = 0;
    b.strip = strip;
    b.active = true;
}

void GfxDevice::StaticBatchMesh(uint32_t firstVertex, uint32_t vertexCount, const IndexUploadData& indices,
                                uint32_t firstIndexByte, uint32_t indexCount)
{
    StaticBatchState& b = s_StaticBatch;
    if (!b.active || indices.indices == nullptr)
        return;
    // A mesh whose indices (stitching included) do not fit is left out.
    if (uint64_t(b.indexCount) + BatchIndexCount(indexCount, b.strip, b.indexCount > 0) > kStaticBatchIndexCapacity)
    {
        ErrorString("Static batch exceeds its index capacity");
        return;
    }
    b.totalVertices += vertexCount;
    b.lowestFirstVertex = std::min(b.lowestFirstVertex, firstVertex);
    b.highestEndVertex = std::max(b.highestEndVertex, firstVertex + vertexCount);
    // firstIndexByte is an offset in bytes, so it is added before the cast to 16-bit indices:
    // index 6 lies at byte 12. No vertex offset is passed to the copy, so the meshes must all
    // index the vertex buffer given to EndStaticBatching.
    const uint16_t* source = reinterpret_cast<const uint16_t*>(static_cast<const uint8_t*>(indices.indices) + firstIndexByte);
    CopyStaticBatchIndices(b.indices, b.indexCount, source, indexCount, b.strip);
    b.meshCount++;
}

// Draws the collected indices in one call with a single world matrix, so the meshes in a batch
// must share a transform. Clearing active makes a second end call, or a mesh added after it, do
// nothing.
void GfxDevice::EndStaticBatching(VBO& vbo, const Matrix4x4f& matrix, int transformType, int triangleCount,
                                  uint32_t missingChannels, uint32_t)
{
    StaticBatchState& b = s_StaticBatch;
    if (!b.active)
        return;
    SetWorldMatrixAndType(matrix, transformType);
    vbo.DrawCustomIndexed(b.channels, b.indices, b.indexCount, b.strip ? kPrimitiveTopologyTriangleStrip : kPrimitiveTopologyTriangles,
                          uint32_t(triangleCount), b.lowestFirstVertex, b.highestEndVertex, b.totalVertices, missingChannels);
    m_Stats.AddBatch(TriangleCountFromIndices(int(b.indexCount), b.strip), int(b.totalVertices), int(b.meshCount),
                     mach_absolute_time() - b.startTime);
    b.active = false;
}

// Reserves room in the dynamic VBO for the largest size the batch may reach. If the chunk is
// refused there is no error result: DynamicBatchMesh then adds nothing and EndDynamicBatching
// draws nothing.
void GfxDevice::BeginDynamicBatching(const ChannelAssigns& channels, uint32_t channelMask, uint32_t maxVertices,
                                     uint32_t maxIndices, bool strip)
{
    DynamicBatchState& b = s_DynamicBatch;
    b.startTime = mach_absolute_time();
    b.channels = channels;
    b.maxVertices = maxVertices;
    b.maxIndices = maxIndices;
    b.strip = strip;
    b.vertexCount = 0;
    b.indexCount = 0;
    b.meshCount = 0;
    b.stride = uint32_t(GetVertexStride(channelMask));
    void* vertices = nullptr;
    void* indices = nullptr;
    b.chunkGranted = GetDynamicVBO().GetChunk(channelMask, maxVertices, maxIndices,
                                              strip ? DynamicVBO::kDrawIndexedTriangleStrip : DynamicVBO::kDrawIndexedTriangles,
                                              &vertices, &indices);
    b.vertexWrite = b.chunkGranted ? static_cast<uint8_t*>(vertices) : nullptr;
    b.indexWrite = b.chunkGranted ? static_cast<uint16_t*>(indices) : nullptr;
}

// Appends one mesh to the chunk and returns the number of vertices in the batch so far. A mesh
// that is left out does not change that number, so the caller can detect it by comparing with the
// previous result.
uint32_t GfxDevice::DynamicBatchMesh(const Matrix4x4f& matrix, const VertexUploadData& vertices, uint32_t firstVertex,
                                     uint32_t vertexCount, const IndexUploadData& indices, uint32_t firstIndexByte,
                                     uint32_t indexCount)
{
    DynamicBatchState& b = s_DynamicBatch;
    if (!b.chunkGranted || indexCount == 0 || indices.indices == nullptr || vertices.channelData[kShaderChannelVertex] == nullptr)
        return b.vertexCount;
    // The chunk holds what the begin call asked for; a mesh that does not fit is left out.
    if (uint64_t(b.vertexCount) + vertexCount > b.maxVertices ||
        uint64_t(b.indexCount) + BatchIndexCount(indexCount, b.strip, b.vertexCount > 0) > b.maxIndices)
    {
        ErrorString("Dynamic batch exceeds its reserved vertex or index count");
        return b.vertexCount;
    }
    // Must run before b.vertexCount advances, because the copy is given that count as the place of
    // the mesh's first vertex in the chunk.
    const uint32_t written = CopyDynamicBatchIndices(b.indexWrite, indices.indices, firstIndexByte, indexCount,
                                                     firstVertex, b.vertexCount, b.strip);
    TransformBatchVertices(b.vertexWrite, matrix, vertices, firstVertex, vertexCount);
    // Advances by the count actually written, which for strips can exceed indexCount. The vertex
    // pointer moves in bytes: 10 vertices with a stride of 24 take 240.
    b.indexWrite += written;
    b.vertexWrite += size_t(b.stride) * vertexCount;
    b.indexCount += written;
    b.vertexCount += vertexCount;
    b.meshCount++;
    return b.vertexCount;
}

void GfxDevice::EndDynamicBatching(int transformType, int triangleCount)
{
    DynamicBatchState& b = s_DynamicBatch;
    if (!b.chunkGranted)
        return;
    DynamicVBO& vbo = GetDynamicVBO();
    // The chunk is released with the counts in use, not those reserved, and this has to happen
    // before DrawChunk.
    vbo.ReleaseChunk(b.vertexCount, b.indexCount);
    // DynamicBatchMesh passed each mesh's matrix to the vertex transform, so the draw uses
    // identity; a real world matrix would apply a transform twice.
    Matrix4x4f identity;
    identity.SetIdentity();
    SetWorldMatrixAndType(identity, transformType);
    vbo.DrawChunk(b.channels, triangleCount);
    m_Stats.AddBatch(TriangleCountFromIndices(int(b.indexCount), b.strip), int(b.vertexCount), int(b.meshCount),
                     mach_absolute_time() - b.startTime);
    b.chunkGranted = false;
}

void GfxDevice::SetRenderTargets(int count, RenderSurfaceHandle* colorHandles, RenderSurfaceHandle depthHandle, int face)
{
    SetRenderTarget(count, colorHandles, depthHandle, face);
}

bool GfxDevice::IsRenderTextureSizeSupported(int width, int height) const
{
    const int maxSize = gGraphicsCaps.maxRenderTextureSize;
    return width <= maxSize && height <= maxSize;
}

TextureID GfxDevice::CreateTextureID()
{
    // fetch_add returns the old value, so the first ID is 1, and 0 is not handed out unless the
    // 32-bit counter wraps.
    return TextureID(s_TextureIDCounter.fetch_add(1, std::memory_order_seq_cst) + 1);
}

// The shared dynamic VBO is recreated by a separate call after the buffers in the list.
void GfxDevice::RecreateAllBuffers()
{
    for (List<VBO>::iterator it = m_VBOList.begin(); it != m_VBOList.end(); ++it)
        it->RecreateVertexBuffers();
    GetDynamicVBO().Recreate();
}

// kinds is a bit mask, so several kinds can be handled in one call, in the order textures,
// shaders, render textures. A kind whose hook is null is skipped.
void GfxDevice::ReloadGraphicsResources(int kinds)
{
    if ((kinds & kReloadTextures) && s_ReloadHooks.reloadTextures)
        s_ReloadHooks.reloadTextures();
    if ((kinds & kReloadShaders) && s_ReloadHooks.reloadShaders)
        s_ReloadHooks.reloadShaders();
    if ((kinds & kReloadRenderTextures) && s_ReloadHooks.releaseRenderTextures)
        s_ReloadHooks.releaseRenderTextures();
}

// Keeps the pointer and copies nothing, so the bindings must outlive their use here. Null selects
// the unset table, which keeps the member from ever being null.
void GfxDevice::SetCurrentDeviceMatrices(const DeviceMatrixBinding* bindings)
{
    m_CurrentDeviceMatrices = bindings != nullptr ? bindings : m_UnsetDeviceMatrices;
}

void GfxDevice::AddVBOToList(VBO* vbo)
{
    m_VBOList.push_back(*vbo);
}

void GfxDevice::RemoveVBOFromList(VBO* vbo)
{
    // The check lets a buffer that is in no list be passed in.
    if (vbo->is_attached())
        vbo->remove_from_list();
}

void GfxDevice::ClearVBOList()
{
    m_VBOList.clear();
}

// The fallback is created on the first call that needs it and reused. DestroyGfxDevice does not
// delete it, so callers get it again once the real device is gone.
GfxDevice& GetGfxDevice()
{
    if (s_GfxDevice != nullptr)
        return *s_GfxDevice;
    // Before any device exists callers get an inert one rather than a null reference.
    if (s_FallbackDevice == nullptr)
        s_FallbackDevice = new NullGfxDevice();
    return *s_FallbackDevice;
}

// Returns a reference to the same device as GetGfxDevice; no copy is made.
GfxDevice& GetGfxDeviceCopy()
{
    return GetGfxDevice();
}

GfxDevice& GetUnderlyingGfxDevice()
{
    return GetGfxDevice();
}

// Replaces the pointer without deleting the previous device. The device set last is the one
// DestroyGfxDevice deletes, so it must have been allocated with new.
void SetGfxDevice(GfxDevice* device)
{
    s_GfxDevice = device;
}

// The fallback does not count: this can be false while GetGfxDevice still returns a usable
// reference.
bool IsGfxDevice()
{
    return s_GfxDevice != nullptr;
}

void SetGfxDeviceSetupHooks(const GfxDeviceSetupHooks& hooks)
{
    s_SetupHooks = hooks;
}

namespace
{
void (*s_SubProgramDeleter)(SubProgram*) = nullptr;
}

void SetDeferredDrawFlush(void (*flush)())
{
    s_DeferredDrawFlush = flush;
}

void SetSubProgramDeleter(void (*deleter)(SubProgram* subprogram))
{
    s_SubProgramDeleter = deleter;
}

// Does nothing for a null subprogram or while no deleter is set.
void DeleteSubProgram(SubProgram* subprogram)
{
    if (subprogram != nullptr && s_SubProgramDeleter != nullptr)
        s_SubProgramDeleter(subprogram);
}

void SetGfxPropertyResolvers(const GfxPropertyResolvers& resolvers)
{
    s_Resolvers = resolvers;
}

// A ref of -1 marks a literal stored in val; another ref needs the resolver, and without one the
// result is 0.
float ResolveFloatPropertyValue(const FloatPropertyValue& value, const Lumaform::PropertySheet* props)
{
    if (s_Resolvers.resolveFloat)
        return s_Resolvers.resolveFloat(value, props);
    return value.ref == -1 ? value.val : 0.0f;
}

ColorRGBAf ResolveColorPropertyValue(const ColorPropertyValue& value, const Lumaform::PropertySheet* props)
{
    if (s_Resolvers.resolveColor)
        return s_Resolvers.resolveColor(value, props);
    // Without a colour resolver, a reference gives transparent black. A literal colour is still
    // resolved per component, as each has its own ref: literals of 0.5 in r, g and a, with b a
    // reference, give (0.5, 0.5, 0, 0.5) when no float resolver is set either.
    if (value.ref != -1)
        return ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f);
    return ColorRGBAf(ResolveFloatPropertyValue(value.r, props), ResolveFloatPropertyValue(value.g, props),
                      ResolveFloatPropertyValue(value.b, props), ResolveFloatPropertyValue(value.a, props));
}

void SetGfxReloadHooks(const GfxReloadHooks& hooks)
{
    s_ReloadHooks = hooks;
}

const GfxReloadHooks& GetGfxReloadHooks()
{
    return s_ReloadHooks;
}

void SetSkinMeshHooks(const SkinMeshHooks& hooks)
{
    s_SkinHooks = hooks;
}

// Needs the setup hooks in place: without a create hook the device is null and the result false.
// The colour space is set even then. Linear is chosen only when the capabilities report sRGB read
// and write and the hook asks for it; other answers become gamma.
bool InitializeGfxDevice()
{
    GfxDevice* device = s_SetupHooks.createPlatformGfxDevice ? s_SetupHooks.createPlatformGfxDevice() : nullptr;
    SetGfxDevice(device);
    int space = kGammaColorSpace;
    if (gGraphicsCaps.hasSRGBReadWrite && s_SetupHooks.getDesiredColorSpace)
        space = s_SetupHooks.getDesiredColorSpace();
    SetActiveColorSpace(space == kLinearColorSpace ? kLinearColorSpace : kGammaColorSpace);
    return device != nullptr;
}

void DestroyGfxDevice()
{
    GfxDevice* device = s_GfxDevice;
    // Cleared before the delete, so code that calls GetGfxDevice during destruction gets the
    // fallback and not a half-destroyed object. A second call only deletes null, which has no
    // effect.
    s_GfxDevice = nullptr;
    delete device;
}

// Maps a requested bit count to a format: 1 to 16 give the 16-bit format and anything above gives
// the 24-bit one, so a request for 32 also ends up with 24.
int GetDepthFormatFromBits(int bits)
{
    if (bits <= 0)
        return kDepthFormatNone;
    if (bits <= 16)
        return kDepthFormat16;
    return kDepthFormat24;
}

// Converts an OpenGL-style projection for devices whose clip depth runs from 0 to w. With glStyle
// set the matrix comes back unchanged, even if invertY is true.
Matrix4x4f ProjectionToDeviceSpace(const Matrix4x4f& matrix, bool glStyle, bool invertY)
{
    Matrix4x4f m = matrix;
    if (glStyle)
        return m;
    if (invertY)
    {
        for (int c = 0; c < 4; ++c)
            m.Get(1, c) = -m.Get(1, c);
    }
    // Replaces the z row by half of z plus half of w, which maps -w..w to 0..w. For w = 2, z
    // values of -2, 0 and 2 become 0, 1 and 2.
    for (int c = 0; c < 4; ++c)
        m.Get(2, c) = 0.5f * m.Get(2, c) + 0.5f * m.Get(3, c);
    return m;
}

