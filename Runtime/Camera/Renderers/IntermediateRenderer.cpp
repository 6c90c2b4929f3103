/*
 * Builds short-lived renderers that are complete once constructed: both constructors end in
 * Initialize, which limits the layer and sub-mesh to valid values, links the renderer to its mesh,
 * computes the placement and fills the scene node. Render later draws through GetMesh, which
 * yields null once the link to the mesh is gone. Heap objects come from the class's own new and
 * delete, and ClearIntermediateRenderers destroys those a list holds.
 */
#include "Runtime/Camera/Renderers/IntermediateRenderer.h"

#include "Runtime/Allocator/MemoryPool.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/DrawUtil/DrawUtil.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Shaders/Base/MaterialPropertyBlock.h"

namespace
{
const int kIntermediatePoolBubbleSize = 65536;

MemoryPool& IntermediateRendererPool()
{
    // Never destroyed: renderers still queued at exit go back to it late.
    static MemoryPool* pool = new MemoryPool(false, "IntermediateRenderer", sizeof(IntermediateRenderer), kIntermediatePoolBubbleSize, kMemDefault);
    return *pool;
}

// Changed only by the class's operator new and delete, so it counts pool blocks and not objects
// built elsewhere.
size_t s_IntermediateLiveCount = 0;
} // namespace

void* IntermediateRenderer::operator new(size_t size)
{
    void* block = IntermediateRendererPool().Allocate(size);
    ++s_IntermediateLiveCount;
    return block;
}

void IntermediateRenderer::operator delete(void* block)
{
    if (block == nullptr)
        return;
    IntermediateRendererPool().Deallocate(block);
    --s_IntermediateLiveCount;
}

size_t IntermediateRenderer::GetPoolLiveCount()
{
    return s_IntermediateLiveCount;
}

size_t IntermediateRenderer::GetPoolBubbleCount()
{
    return IntermediateRendererPool().GetBubbleCount();
}

IntermediateRenderer::IntermediateRenderer(const Matrix4x4f& matrix, Mesh* mesh, PPtr<Vorna::Material> material, int layer,
                                           bool castShadows, bool receiveShadows, int subMeshIndex)
    : BaseRenderer(kRendererIntermediate)
    , m_MeshNode(this)
    , m_Material(material)
    , m_Mesh(nullptr)
    , m_Layer(0)
    , m_SubMeshIndex(0)
{
    Initialize(matrix, mesh, mesh != nullptr ? mesh->GetBounds() : AABB::zero, layer, castShadows, receiveShadows, subMeshIndex);
}

IntermediateRenderer::IntermediateRenderer(const Matrix4x4f& matrix, Mesh* mesh, const AABB& localBounds, PPtr<Vorna::Material> material,
                                           int layer, bool castShadows, bool receiveShadows, int subMeshIndex)
    : BaseRenderer(kRendererIntermediate)
    , m_MeshNode(this)
    , m_Material(material)
    , m_Mesh(nullptr)
    , m_Layer(0)
    , m_SubMeshIndex(0)
{
    Initialize(matrix, mesh, localBounds, layer, castShadows, receiveShadows, subMeshIndex);
}

IntermediateRenderer::~IntermediateRenderer()
{
    // Unlinks from the mesh's user list, which would otherwise keep a node inside freed memory.
    // The property block is freed by the base destructor.
    m_MeshNode.remove_from_list();
}

void IntermediateRenderer::Initialize(const Matrix4x4f& matrix, Mesh* mesh, const AABB& localBounds, int layer, bool castShadows,
                                      bool receiveShadows, int subMeshIndex)
{
    m_CastShadows = castShadows ? 1 : 0;
    m_ReceiveShadows = receiveShadows ? 1 : 0;
    // Out-of-range layers such as -1 or 32 become 0, so the shift in GetLayerMask stays within 32
    // bits.
    m_Layer = layer >= 0 && layer < 32 ? layer : 0;
    if (mesh != nullptr)
    {
        m_Mesh = mesh;
        // m_Mesh is not reset when the mesh goes away; this link tells GetMesh whether the pointer
        // may still be used, so read the mesh through GetMesh.
        mesh->AddIntermediateUser(m_MeshNode);
        m_SubMeshIndex = subMeshIndex >= 0 && subMeshIndex < mesh->GetSubMeshCount() ? subMeshIndex : 0;
    }
    else
        m_SubMeshIndex = subMeshIndex;

    m_TransformInfo.worldMatrix = matrix;
    float scale = 1.0f;
    m_TransformInfo.transformType = UInt32(ComputeTransformType(matrix, scale, 0.00001f));
    // Stored inverted: a scale of 2 becomes 0.5.
    m_TransformInfo.invScale = 1.0f / scale;
    m_TransformInfo.localAABB = localBounds;
    m_TransformInfo.worldAABB = TransformAABBByMatrix(localBounds, matrix);

    m_Node.renderer = this;
    m_Node.layer = UInt32(m_Layer);
    m_Node.noWillRender = 1;
    BecameVisible();
    // The matrix is fixed and UpdateTransformInfo is empty, so the placement counts as up to date
    // at once.
    m_TransformDirty = 0;
    m_BoundsDirty = 0;
}

void IntermediateRenderer::SetPropertyBlock(const MaterialPropertyBlock& block)
{
    if (m_CustomProperties == nullptr)
        m_CustomProperties = new MaterialPropertyBlock(block);
    else
        *m_CustomProperties = block;
}

// The subset argument is ignored in favour of the sub-mesh chosen at construction. The custom
// properties go to the device before the draw that needs them.
void IntermediateRenderer::Render(int, const ChannelAssigns& channels)
{
    Mesh* mesh = GetMesh();
    if (mesh == nullptr)
        return;
    if (m_CustomProperties != nullptr)
        GetGfxDevice().SetMaterialProperties(*m_CustomProperties);
    DrawMeshSubset(channels, *mesh, m_SubMeshIndex);
}

void ClearIntermediateRenderers(IntermediateRenderers& renderers, size_t firstIndex)
{
    // With five renderers and a first index of 3, entries 3 and 4 are deleted and three remain; an
    // index at or past the end changes nothing.
    for (size_t i = firstIndex; i < renderers.size(); ++i)
        delete renderers[i];
    if (firstIndex < renderers.size())
        renderers.resize_uninitialized(firstIndex);
}
