/*
 * Draws a terrain as patches of differing detail, where level 0 is the finest and the root at
 * level m_Levels covers the whole heightmap. For each camera, RenderStep1 sets node states by
 * distance and error, RenderStep2 refines nodes whose neighbours across an edge are much finer,
 * and RenderStep3 turns the states into meshes and draws. state holds the current choice and
 * previousState what the last Render left; comparing the two decides which meshes are built, kept
 * or destroyed. Through m_Neighbors the repair can also change nodes of another renderer.
 */
#include "Runtime/Terrain/Drawing/TerrainRenderer.h"

#include <math.h>

#include <algorithm>
#include <limits>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Renderers/IntermediateRenderer.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Terrain/Drawing/Private/SplatMaterials.h"
#include "Runtime/Terrain/TerrainData.h"

namespace TerrainRendererDetail
{
const int kPatchMeshHideFlags = 4;

Vector3f CameraWorldPosition(Camera* camera)
{
    Vorna::GameObject* go = camera != nullptr ? camera->GetGameObject() : nullptr;
    Transform* transform = go != nullptr ? go->QueryComponent<Transform>() : nullptr;
    return transform != nullptr ? transform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
}

// Gives how far a point lies outside a box along one axis: distance -7 with extent 5 gives 2,
// distance 3 gives 0.
inline float ExcessBeyond(float distance, float extent)
{
    const float excess = fabsf(distance) - extent;
    return excess > 0.0f ? excess : 0.0f;
}
} // namespace TerrainRendererDetail

using namespace TerrainRendererDetail;

// The level count must be read before BuildQuadTree, whose loops run on m_Levels. With no asset it
// stays 0 and the node list stays empty.
TerrainRenderer::TerrainRenderer(SInt32, PPtr<TerrainData> terrainData, const Vector3f& position, int lightmapIndex)
    : m_Scale(1.0f, 1.0f, 1.0f), m_Levels(0), m_Position(position), m_CastShadows(false), m_CameraPosition(0.0f, 0.0f, 0.0f),
      m_MaxLevel(0), m_ErrorScale(0.0f), m_SplatDistanceSqr(0.0f), m_Layer(0), m_Camera(nullptr), m_BasemapMaterial(nullptr),
      m_PassCount(0), m_PassMaterials(nullptr), m_TerrainData(terrainData), m_LightmapIndex(lightmapIndex)
{
    std::fill(m_Neighbors, m_Neighbors + 4, nullptr);
    if (TerrainData* terrain = m_TerrainData)
    {
        m_Scale = terrain->GetHeightmap().GetScale();
        m_Levels = terrain->GetHeightmap().GetLevels();
    }
    m_SplatMaterials.reset(new SplatMaterials(m_TerrainData));
    BuildQuadTree();
}

TerrainRenderer::~TerrainRenderer()
{
    Cleanup();
}

void TerrainRenderer::Cleanup()
{
    for (QuadTreeNode& node : m_Nodes)
    {
        DestroyMesh(node);
        node.state = node.previousState = kNotSelected;
    }
    if (m_SplatMaterials)
        m_SplatMaterials->DestroyMaterials();
    m_BasemapMaterial = nullptr;
    m_PassMaterials = nullptr;
    m_PassCount = 0;
}

TerrainData* TerrainRenderer::GetTerrainData() const
{
    return m_TerrainData;
}

TerrainData* TerrainRenderer::GetDrawableTerrainData() const
{
    TerrainData* terrain = m_TerrainData;
    if (terrain == nullptr || m_Nodes.empty())
        return nullptr;
    const Heightmap& heightmap = terrain->GetHeightmap();
    // After SetTerrainData brings in a heightmap of another size, this gives null until ReloadAll,
    // so old node coordinates are not used on it.
    if (heightmap.GetLevels() != m_Levels || heightmap.GetPatchCount() != (int)m_Nodes.size())
        return nullptr;
    return terrain;
}

const Heightmap* TerrainRenderer::GetHeightmap() const
{
    TerrainData* terrain = GetDrawableTerrainData();
    return terrain != nullptr ? &terrain->GetHeightmap() : nullptr;
}

const HeightmapNeighbors* TerrainRenderer::GetNeighbor(Side side) const
{
    return m_Neighbors[side];
}

// The parameters run left, top, right, bottom, but the slots run left, right, top, bottom. The
// pointers are borrowed, not owned.
void TerrainRenderer::SetNeighbors(TerrainRenderer* left, TerrainRenderer* top, TerrainRenderer* right, TerrainRenderer* bottom)
{
    m_Neighbors[kDirectionLeft] = left;
    m_Neighbors[kDirectionRight] = right;
    m_Neighbors[kDirectionTop] = top;
    m_Neighbors[kDirectionBottom] = bottom;
}

inline int TerrainRenderer::NodeIndex(int x, int y, int level) const
{
    // The finer levels come first: 4^L + 4^(L-1) + ... + 4^(L-level+1) = (4^(L+1) - 4^(L-level+1)) / 3 nodes.
    const long long before = ((1LL << (2 * (m_Levels + 1))) - (1LL << (2 * (m_Levels - level + 1)))) / 3;
    // With m_Levels 2, level 0 takes indices 0 to 15, level 1 takes 16 to 19 and the root 20.
    // Root() relies on the root being last.
    return int(before) + x + y * (1 << (m_Levels - level));
}

void TerrainRenderer::BuildQuadTree()
{
    TerrainData* terrain = m_TerrainData;
    if (terrain == nullptr)
    {
        m_Nodes.clear();
        return;
    }
    const Heightmap& heightmap = terrain->GetHeightmap();
    m_Nodes.resize((size_t)heightmap.GetPatchCount());
    for (int level = 0; level <= m_Levels; ++level)
    {
        const int side = 1 << (m_Levels - level);
        for (int y = 0; y < side; ++y)
        {
            for (int x = 0; x < side; ++x)
            {
                QuadTreeNode& node = m_Nodes[(size_t)NodeIndex(x, y, level)];
                node.x = x;
                node.y = y;
                node.level = level;
                node.error = heightmap.GetPrecomputedError(x, y, level);
                const AABB local = GetPatchBounds(heightmap, x, y, level);
                node.bounds = AABB(local.GetCenter() + m_Position, local.GetExtent());
            }
        }
    }
}

TerrainRenderer::QuadTreeNode* TerrainRenderer::GetNode(int x, int y, int level, TerrainRenderer** owner)
{
    return FindNode(x, y, level, owner);
}

// Follows a coordinate one step past an edge into the adjoining terrain. With 4 patches a side, x
// = -1 becomes x = 3 in the left neighbour and x = 4 becomes x = 0 in the right one. Coordinates
// further out give null, and owner is written just on success.
inline TerrainRenderer::QuadTreeNode* TerrainRenderer::FindNode(int x, int y, int level, TerrainRenderer** owner)
{
    if (level < 0)
        return nullptr;
    TerrainRenderer* renderer = this;
    // Each hop crosses one edge; a ring of neighbours cannot loop longer than this.
    for (int hops = 0; hops < 8 && renderer != nullptr && renderer->m_Levels >= level && !renderer->m_Nodes.empty(); ++hops)
    {
        const int n = 1 << (renderer->m_Levels - level);
        if (x >= 0 && x < n && y >= 0 && y < n)
        {
            if (owner != nullptr)
                *owner = renderer;
            return &renderer->m_Nodes[(size_t)renderer->NodeIndex(x, y, level)];
        }
        if (x == -1 && renderer->m_Neighbors[kDirectionLeft] != nullptr)
        {
            renderer = renderer->m_Neighbors[kDirectionLeft];
            x = n - 1;
        }
        else if (x == n && renderer->m_Neighbors[kDirectionRight] != nullptr)
        {
            renderer = renderer->m_Neighbors[kDirectionRight];
            x = 0;
        }
        else if (y == n && renderer->m_Neighbors[kDirectionTop] != nullptr)
        {
            renderer = renderer->m_Neighbors[kDirectionTop];
            y = 0;
        }
        else if (y == -1 && renderer->m_Neighbors[kDirectionBottom] != nullptr)
        {
            renderer = renderer->m_Neighbors[kDirectionBottom];
            y = n - 1;
        }
        else
            return nullptr;
    }
    return nullptr;
}

inline TerrainRenderer::QuadTreeNode* TerrainRenderer::Child(const QuadTreeNode& node, int child)
{
    if (node.level == 0)
        return nullptr;
    // Bit 0 of child picks the x half and bit 1 the y half: child 3 of node (1, 2) is (3, 5) one
    // level finer.
    return &m_Nodes[(size_t)NodeIndex(2 * node.x + (child & 1), 2 * node.y + (child >> 1), node.level - 1)];
}

inline TerrainRenderer::QuadTreeNode* TerrainRenderer::SideNeighbor(const QuadTreeNode& node, int direction, TerrainRenderer** owner)
{
    static const int kOffsets[4][2] = { { -1, 0 }, { 1, 0 }, { 0, 1 }, { 0, -1 } };
    return FindNode(node.x + kOffsets[direction][0], node.y + kOffsets[direction][1], node.level, owner);
}

// Measures to the nearest point of the world box, so it is 0 while the camera is inside.
inline float TerrainRenderer::SqrDistanceToNode(const QuadTreeNode& node) const
{
    const Vector3f offset = m_CameraPosition - node.bounds.GetCenter();
    const Vector3f& extent = node.bounds.GetExtent();
    const float dx = ExcessBeyond(offset.x, extent.x), dy = ExcessBeyond(offset.y, extent.y), dz = ExcessBeyond(offset.z, extent.z);
    return dx * dx + dy * dy + dz * dz;
}

void TerrainRenderer::RenderStep1(Camera* camera, int maxLodLevel, float pixelError, float splatDistance)
{
    // Select stops at this level, so 0 permits full detail and larger values coarsen the terrain.
    // Without the clamp to m_Levels, the descent from the root would never meet it and would run
    // out of children.
    m_MaxLevel = maxLodLevel >= 0 ? std::min(maxLodLevel, m_Levels) : 0;
    float fov = 60.0f, viewportHeight = 0.0f;
    if (camera != nullptr)
    {
        fov = camera->GetFov();
        viewportHeight = camera->GetScreenViewportRect().height;
    }
    const float halfAngle = fov * 0.5f / 360.0f * 2.0f * 3.14159265358979f;
    // Multiplied by a node's error, this gives the distance at which the error covers pixelError
    // pixels. A height of 1080, a field of view of 60 and a pixelError of 5 give about 187, so an
    // error of 0.5 is accepted beyond about 94 units.
    m_ErrorScale = viewportHeight / (2.0f * pixelError * fabsf(tanf(halfAngle)));
    m_CameraPosition = CameraWorldPosition(camera);
    m_SplatDistanceSqr = splatDistance * splatDistance;
    if (GetDrawableTerrainData() == nullptr)
        return;
    Select(Root());
}

// Stopping at an unselected child is enough, because nothing below an unselected node is selected.
void TerrainRenderer::ClearDescendants(QuadTreeNode& node)
{
    for (int i = 0; i < 4; ++i)
    {
        QuadTreeNode* child = Child(node, i);
        if (child == nullptr || child->state == kNotSelected)
            continue;
        child->state = kNotSelected;
        ClearDescendants(*child);
    }
}

// Clears finer choices left beneath the node by an earlier selection, which would otherwise stay
// marked under a drawn patch.
void TerrainRenderer::MarkDrawn(QuadTreeNode& node)
{
    node.state = kDrawn;
    node.useSplat = SqrDistanceToNode(node) < m_SplatDistanceSqr;
    ClearDescendants(node);
}

void TerrainRenderer::Select(QuadTreeNode& node)
{
    const float d2 = SqrDistanceToNode(node);
    const float allowed = m_ErrorScale * node.error;
    // An error of +infinity never passes the first test, so it splits down to the maximum level.
    if (d2 > allowed * allowed || node.level == m_MaxLevel)
    {
        MarkDrawn(node);
        return;
    }
    node.state = kSplit;
    for (int i = 0; i < 4; ++i)
        Select(*Child(node, i));
}

// The repair compares states across terrain edges, so a neighbour that has not yet selected for
// this camera would be judged by old states.
void TerrainRenderer::RenderStep2()
{
    if (GetDrawableTerrainData() == nullptr)
        return;
    RepairNeighbors(Root());
}

void TerrainRenderer::RepairNeighbors(QuadTreeNode& node)
{
    if (node.state == kSplit)
    {
        for (int i = 0; i < 4; ++i)
            RepairNeighbors(*Child(node, i));
    }
    else if (node.state == kDrawn)
        RepairDrawnNode(node);
}

// An unselected neighbour at the same level means that a coarser patch covers that place. If its
// parent is drawn, the difference is one level and is left alone; if the parent is unselected too,
// the gap is larger. A level 0 patch beside a drawn level 2 patch makes the latter break into four
// level 1 patches.
void TerrainRenderer::RepairDrawnNode(QuadTreeNode& node)
{
    for (int direction = 0; direction < 4; ++direction)
    {
        TerrainRenderer* owner = nullptr;
        QuadTreeNode* neighbor = SideNeighbor(node, direction, &owner);
        if (neighbor == nullptr || neighbor->state != kNotSelected)
            continue;
        QuadTreeNode* parent = owner->FindNode(neighbor->x / 2, neighbor->y / 2, neighbor->level + 1);
        if (parent != nullptr && parent->state == kNotSelected)
            owner->ForceSplit(*parent);
    }
}

// Makes the given node drawn by splitting its parent, not the node itself. If the parent is
// unselected too, the call first climbs to the drawn ancestor, then splits one level at a time on
// the way back. At the root nothing changes.
void TerrainRenderer::ForceSplit(QuadTreeNode& node)
{
    QuadTreeNode* parent = FindNode(node.x / 2, node.y / 2, node.level + 1);
    if (parent == nullptr)
        return;
    if (parent->state == kNotSelected)
        ForceSplit(*parent);
    if (parent->state == kDrawn)
    {
        for (int i = 0; i < 4; ++i)
            MarkDrawn(*Child(*parent, i));
        // The new patches are finer than the one they replace, so their surroundings may now be
        // too coarse. The chain ends because each round forces a coarser level.
        for (int i = 0; i < 4; ++i)
            RepairDrawnNode(*Child(*parent, i));
        parent->state = kSplit;
    }
}

void TerrainRenderer::RenderStep3(Camera* camera, int layer, bool castShadows)
{
    m_Camera = camera;
    m_Layer = layer;
    m_CastShadows = castShadows;
    TerrainData* terrain = GetDrawableTerrainData();
    if (terrain == nullptr)
    {
        // Nothing to draw from: let go of what the last frames kept.
        for (QuadTreeNode& node : m_Nodes)
        {
            DestroyMesh(node);
            node.state = node.previousState = kNotSelected;
        }
        return;
    }
    m_PassMaterials = m_SplatMaterials->GetSplatMaterials(m_PassCount);
    m_BasemapMaterial = m_SplatMaterials->GetBasemapMaterial();
    Render(Root(), *terrain);
}

// Acts on the change from previousState to state: a newly drawn node builds a mesh, one drawn
// twice running keeps it, and one that is no longer drawn gives it up.
void TerrainRenderer::Render(QuadTreeNode& node, TerrainData& terrain)
{
    if (node.state == kDrawn)
    {
        int mask = 0;
        for (int direction = 0; direction < 4; ++direction)
        {
            const QuadTreeNode* neighbor = SideNeighbor(node, direction);
            // A bit is set where the neighbour is as fine, finer or absent, and clear where it is
            // coarser. One coarser neighbour on the right gives 15 - 2 = 13.
            if (neighbor == nullptr || neighbor->state != kNotSelected)
                mask |= 1 << direction;
        }
        if (node.previousState == kDrawn && node.mesh != nullptr)
        {
            if (node.error == std::numeric_limits<float>::infinity())
                BuildPatchMesh(terrain.GetHeightmap(), *node.mesh, node.x, node.y, node.level, this);
            if (mask != node.edgeMask)
            {
                SetPatchIndices(*node.mesh, mask);
                node.edgeMask = mask;
            }
        }
        else
            CreatePatchMesh(node, terrain, mask);
        AddDraws(node);
        if (node.previousState == kSplit)
            ReleaseChildren(node);
    }
    else if (node.state == kSplit)
    {
        if (node.previousState == kDrawn)
            DestroyMesh(node);
        for (int i = 0; i < 4; ++i)
            Render(*Child(node, i), terrain);
    }
    else
    {
        if (node.previousState == kSplit)
            ReleaseChildren(node);
        else if (node.previousState == kDrawn)
            DestroyMesh(node);
    }
    node.previousState = node.state;
}

void TerrainRenderer::ReleaseChildren(QuadTreeNode& node)
{
    for (int i = 0; i < 4; ++i)
        if (QuadTreeNode* child = Child(node, i))
            ReleaseSubtree(*child);
}

// Walks by previousState because MarkDrawn has already cleared state below the node. A
// kNotSelected entry ends the walk, as nothing under it holds a mesh.
void TerrainRenderer::ReleaseSubtree(QuadTreeNode& node)
{
    if (node.previousState == kNotSelected)
        return;
    if (node.previousState == kDrawn)
        DestroyMesh(node);
    else
        ReleaseChildren(node);
    node.previousState = kNotSelected;
}

void TerrainRenderer::DestroyMesh(QuadTreeNode& node)
{
    if (node.mesh != nullptr)
        DestroySingleObject(node.mesh);
    node.mesh = nullptr;
    // Masks from Render run from 0 to 15, so -1 matches none.
    node.edgeMask = -1;
}

void TerrainRenderer::CreatePatchMesh(QuadTreeNode& node, TerrainData& terrain, int mask)
{
    DestroyMesh(node);
    Mesh* mesh = static_cast<Mesh*>(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    mesh->Reset();
    mesh->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    mesh->SetHideFlags(kPatchMeshHideFlags);
    const Heightmap& heightmap = terrain.GetHeightmap();
    BuildPatchMesh(heightmap, *mesh, node.x, node.y, node.level, this);
    SetPatchIndices(*mesh, mask);
    // These bounds stay relative to the terrain, unlike node.bounds, because AddDraws supplies
    // m_Position through the matrix.
    mesh->SetBounds(GetPatchBounds(heightmap, node.x, node.y, node.level));
    node.mesh = mesh;
    node.edgeMask = mask;
}

// Near patches are drawn once per splat pass with one shared mesh, so 2 passes give 2 renderers;
// distant ones get a single basemap draw.
void TerrainRenderer::AddDraws(QuadTreeNode& node)
{
    Matrix4x4f matrix;
    matrix.SetTranslate(m_Position);
    const int draws = node.useSplat ? m_PassCount : 1;
    for (int i = 0; i < draws; ++i)
    {
        Vorna::Material* material = node.useSplat ? m_PassMaterials[i] : m_BasemapMaterial;
        IntermediateRenderer* renderer = new IntermediateRenderer(matrix, node.mesh, PPtr<Vorna::Material>(material), m_Layer, m_CastShadows, true, 0);
        renderer->SetLightmapIndex(m_LightmapIndex);
        AddIntermediateRenderer(renderer, m_Camera);
    }
}

void TerrainRenderer::ResetStates()
{
    for (QuadTreeNode& node : m_Nodes)
    {
        DestroyMesh(node);
        node.state = node.previousState = kNotSelected;
    }
}

void TerrainRenderer::ReloadAll()
{
    // Must come before BuildQuadTree, which may shrink or clear the node list and would lose the
    // mesh pointers still held in it.
    ResetStates();
    if (m_SplatMaterials)
        m_SplatMaterials->DestroyMaterials();
    m_PassMaterials = nullptr;
    m_BasemapMaterial = nullptr;
    m_PassCount = 0;
    if (TerrainData* terrain = m_TerrainData)
    {
        m_Scale = terrain->GetHeightmap().GetScale();
        m_Levels = terrain->GetHeightmap().GetLevels();
    }
    m_SplatMaterials.reset(new SplatMaterials(m_TerrainData));
    BuildQuadTree();
}

// Refreshes the boxes behind the detail and splat distances; existing patch meshes stay as they
// are.
void TerrainRenderer::ReloadBounds()
{
    const Heightmap* heightmap = GetHeightmap();
    if (heightmap == nullptr)
        return;
    for (QuadTreeNode& node : m_Nodes)
    {
        const AABB local = GetPatchBounds(*heightmap, node.x, node.y, node.level);
        node.bounds = AABB(local.GetCenter() + m_Position, local.GetExtent());
    }
}

// New errors affect the choice of level from the next RenderStep1.
void TerrainRenderer::ReloadPrecomputedError()
{
    const Heightmap* heightmap = GetHeightmap();
    if (heightmap == nullptr)
        return;
    for (QuadTreeNode& node : m_Nodes)
        node.error = heightmap->GetPrecomputedError(node.x, node.y, node.level);
}
