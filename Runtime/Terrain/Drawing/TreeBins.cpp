/*
 * Sorts tree instances into a binary tree of bins split by vertical planes, then picks for a
 * camera which trees are drawn as meshes, as single billboards or as whole-bin billboard meshes.
 * BuildTreeBins splits down to leaves, InjectTreeIntoBins adds one tree along the same planes, and
 * SelectTrees walks the bins and fills the lists in the selection. Inner bins keep bounds and a
 * plane, while leaves hold the trees. A leaf's billboard mesh is reused until the leaf goes back
 * to kUnused, as it does when a tree is injected.
 */
#include "Runtime/Terrain/Drawing/TreeBins.h"

#include <math.h>

#include <algorithm>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Geometry/Intersection.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"

namespace
{
const TreeBinPrototype* BinPrototypeOf(const TreeBinTerrain& terrain, const TreeInstance& tree)
{
    if (terrain.prototypes == nullptr || tree.index < 0 || size_t(tree.index) >= terrain.prototypes->size())
        return nullptr;
    return &(*terrain.prototypes)[size_t(tree.index)];
}

void EncapsulateBox(MinMaxAABB& box, const AABB& bounds)
{
    box.Encapsulate(bounds.GetMin());
    box.Encapsulate(bounds.GetMax());
}

// The prototype list ends up sorted and without duplicates, so trees with indices 3, 1, 3 give {1,
// 3}.
void RecomputeBinSummary(const TreeBinTerrain& terrain, TreeBin& bin)
{
    bin.prototypes.clear();
    if (bin.trees.empty())
    {
        bin.bounds = AABB();
        return;
    }
    MinMaxAABB box;
    box.Encapsulate(terrain.GetWorldPosition(bin.trees[0]));
    for (const TreeInstance& tree : bin.trees)
    {
        EncapsulateBox(box, terrain.GetWorldBounds(tree));
        bin.prototypes.push_back(tree.index);
    }
    std::sort(bin.prototypes.begin(), bin.prototypes.end());
    bin.prototypes.erase(std::unique(bin.prototypes.begin(), bin.prototypes.end()), bin.prototypes.end());
    bin.bounds = AABB(box);
}

// The early returns leave the bin a complete leaf, as its trees move to children just at the end.
// A leaf can exceed maxPerLeaf when its trees stand at nearly the same horizontal place.
void SplitTreeBin(const TreeBinTerrain& terrain, TreeBin& bin, int maxPerLeaf)
{
    RecomputeBinSummary(terrain, bin);
    if (bin.trees.size() <= size_t(std::max(maxPerLeaf, 0)))
        return;
    MinMaxAABB positions;
    for (const TreeInstance& tree : bin.trees)
        positions.Encapsulate(terrain.GetWorldPosition(tree));
    const Vector3f extent = positions.GetExtent();
    if (fabsf(extent.x) < 1e-6f && fabsf(extent.z) < 1e-6f)
        return;
    // Cuts across the wider horizontal side, halfway between the outermost tree positions: x from
    // 0 to 10 puts the plane at x = 5.
    const Vector3f normal = extent.x > extent.z ? Vector3f(1.0f, 0.0f, 0.0f) : Vector3f(0.0f, 0.0f, 1.0f);
    const Plane plane(normal, -Dot(normal, positions.GetCenter()));

    std::unique_ptr<TreeBin> left(new TreeBin()), right(new TreeBin());
    // The left child takes the positive side, so x = 7 goes left and x = 5 goes right.
    // InjectTreeIntoBins and SelectTrees rely on the same rule.
    for (const TreeInstance& tree : bin.trees)
        (plane.GetDistanceToPoint(terrain.GetWorldPosition(tree)) > 0.0f ? left : right)->trees.push_back(tree);
    if (left->trees.empty() || right->trees.empty())
        return;
    bin.splitPlane = plane;
    bin.trees.clear();
    bin.trees.shrink_to_fit();
    bin.prototypes.clear();
    SplitTreeBin(terrain, *left, maxPerLeaf);
    SplitTreeBin(terrain, *right, maxPerLeaf);
    bin.left = std::move(left);
    bin.right = std::move(right);
}

float HorizontalSqrDistanceToBox(const Vector3f& point, const AABB& box)
{
    const Vector3f min = box.GetMin(), max = box.GetMax();
    const float dx = std::max(std::max(min.x - point.x, 0.0f), point.x - max.x);
    const float dz = std::max(std::max(min.z - point.z, 0.0f), point.z - max.z);
    return dx * dx + dz * dz;
}

void DestroyBinMesh(TreeBin& bin)
{
    if (bin.billboardMesh != nullptr)
        DestroySingleObject(bin.billboardMesh);
    bin.billboardMesh = nullptr;
}

// Two triangles over four vertices: t = 2 gives 8, 9, 10, 10, 9, 11. The 16-bit indices hold while
// t is at most 16383, so callers cap the tree count.
void WriteQuadIndices(UInt16* out, UInt32 t)
{
    const UInt16 base = UInt16(4 * t);
    out[0] = base;
    out[1] = UInt16(base + 1);
    out[2] = UInt16(base + 2);
    out[3] = UInt16(base + 2);
    out[4] = UInt16(base + 1);
    out[5] = UInt16(base + 3);
}

// Indexed by octant. Entries point from the bin towards the camera; entry 4, the middle cell, has
// no direction.
const Vector3f kTreeOctantDirections[9] = {
    Vector3f(-1, 0, 1), Vector3f(0, 0, 1), Vector3f(1, 0, 1), Vector3f(-1, 0, 0), Vector3f(0, 0, 0),
    Vector3f(1, 0, 0), Vector3f(-1, 0, -1), Vector3f(0, 0, -1), Vector3f(1, 0, -1),
};
} // namespace

// Tree positions are fractions of the terrain size: 0.25 on a terrain 200 wide at x = 100 gives
// 150.
Vector3f TreeBinTerrain::GetWorldPosition(const TreeInstance& tree) const
{
    return Vector3f(tree.position.x * size.x + position.x, tree.position.y * size.y + position.y, tree.position.z * size.z + position.z);
}

// A tree with no matching prototype gets a box of zero size at its position.
AABB TreeBinTerrain::GetWorldBounds(const TreeInstance& tree) const
{
    const Vector3f p = GetWorldPosition(tree);
    const TreeBinPrototype* prototype = BinPrototypeOf(*this, tree);
    if (prototype == nullptr)
        return AABB(p, Vector3f(0.0f, 0.0f, 0.0f));
    const Vector3f scale(tree.widthScale, tree.heightScale, tree.widthScale);
    const Vector3f& c = prototype->bounds.GetCenter();
    const Vector3f& e = prototype->bounds.GetExtent();
    return AABB(Vector3f(c.x * scale.x, c.y * scale.y, c.z * scale.z) + p, Vector3f(fabsf(e.x * scale.x), fabsf(e.y * scale.y), fabsf(e.z * scale.z)));
}

TreeBin::~TreeBin()
{
    DestroyBinMesh(*this);
}

std::unique_ptr<TreeBin> BuildTreeBins(const std::vector<TreeInstance>& instances, const TreeBinTerrain& terrain, int maxPerLeaf)
{
    std::unique_ptr<TreeBin> root(new TreeBin());
    if (!instances.empty())
    {
        root->trees = instances;
        SplitTreeBin(terrain, *root, maxPerLeaf);
    }
    return root;
}

// Never splits a leaf, but lets it fill to twice maxPerLeaf: with 50, the 101st tree returns
// false. That tree is not stored, though the bounds along its path have grown.
bool InjectTreeIntoBins(TreeBin& root, const TreeInstance& tree, const TreeBinTerrain& terrain, int maxPerLeaf)
{
    const Vector3f p = terrain.GetWorldPosition(tree);
    const AABB treeBounds = terrain.GetWorldBounds(tree);
    TreeBin* bin = &root;
    for (;;)
    {
        if (bin->IsLeaf() && bin->trees.empty())
            break;
        MinMaxAABB grown(bin->bounds);
        EncapsulateBox(grown, treeBounds);
        bin->bounds = AABB(grown);
        if (bin->IsLeaf())
            break;
        bin = bin->splitPlane.GetDistanceToPoint(p) > 0.0f ? bin->left.get() : bin->right.get();
    }
    bin->sortedOctant = -1;
    // The billboard mesh lacks the new tree. Going back to kUnused makes PrepareFarBin rebuild it.
    if (bin->used != TreeBin::kUnused)
    {
        DestroyBinMesh(*bin);
        bin->used = TreeBin::kUnused;
    }
    if (bin->trees.empty())
    {
        bin->trees.push_back(tree);
        RecomputeBinSummary(terrain, *bin);
        return true;
    }
    if (bin->trees.size() >= 2 * size_t(std::max(maxPerLeaf, 0)))
        return false;
    bin->trees.push_back(tree);
    RecomputeBinSummary(terrain, *bin);
    return true;
}

// Numbers the 3 by 3 cells around the box, with x rising by column and z falling by row. For a box
// from 0 to 10 on both axes, a camera at x = -5, z = 5 gives 0 + 3 = 3.
int GetTreeBinOctant(const Vector3f& camera, const AABB& bounds)
{
    const Vector3f min = bounds.GetMin(), max = bounds.GetMax();
    const int column = camera.x <= min.x ? 0 : (camera.x <= max.x ? 1 : 2);
    const int row = camera.z > max.z ? 0 : (camera.z > min.z ? 3 : 6);
    return column + row;
}

void SelectTrees(const TreeBinTerrain& terrain, TreeBin& bin, TreeSelection& selection)
{
    const float d2 = HorizontalSqrDistanceToBox(selection.camera, bin.bounds);
    if (selection.billboardDistanceSqr < d2)
        return;
    if (selection.frustum != nullptr && !IntersectAABBFrustum(bin.bounds, selection.frustum))
        return;
    if (!bin.IsLeaf())
    {
        // The child across the plane from the camera is visited first, so far bins are listed back
        // to front across each split.
        if (bin.splitPlane.GetDistanceToPoint(selection.camera) > 0.0f)
        {
            SelectTrees(terrain, *bin.right, selection);
            SelectTrees(terrain, *bin.left, selection);
        }
        else
        {
            SelectTrees(terrain, *bin.left, selection);
            SelectTrees(terrain, *bin.right, selection);
        }
        return;
    }
    if (bin.trees.empty())
        return;
    // The whole bin lies past the cross-fade, so one mesh serves its trees. PrepareFarBin comes
    // before the sort check because building a mesh resets sortedOctant to -1, which forces new
    // indices.
    if (selection.crossFadeEndSqr < d2)
    {
        bin.octant = GetTreeBinOctant(selection.camera, bin.bounds);
        PrepareFarBin(terrain, bin, selection);
        if (bin.octant != bin.sortedOctant)
        {
            bin.sortedOctant = bin.octant;
            SortFarBin(bin, bin.octant);
        }
        return;
    }
    for (const TreeInstance& tree : bin.trees)
    {
        if (selection.frustum != nullptr && !IntersectAABBFrustum(terrain.GetWorldBounds(tree), selection.frustum))
            continue;
        const Vector3f p = terrain.GetWorldPosition(tree);
        const float dx = p.x - selection.camera.x, dz = p.z - selection.camera.z;
        const float s = dx * dx + dz * dz;
        // With limits of 50 and 100, stored squared, a tree at 30 gives 900 and becomes a mesh,
        // one at 80 gives 6400 and becomes a billboard, and one past 100 is dropped.
        if (s < selection.crossFadeEndSqr)
            selection.meshTrees.push_back({ tree, s });
        else if (s < selection.billboardDistanceSqr)
            selection.billboards.push_back({ tree, s });
    }
}

// Builds the mesh without indices, which SortFarBin supplies. The selection gets a plain pointer,
// so the bin must outlive its use there.
void PrepareFarBin(const TreeBinTerrain& terrain, TreeBin& bin, TreeSelection& selection)
{
    if (bin.used == TreeBin::kUnused)
    {
        DestroyBinMesh(bin);
        Mesh* mesh = static_cast<Mesh*>(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        mesh->Reset();
        mesh->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        mesh->SetHideFlags(4);
        mesh->SetName("tree billboard");
        bin.billboardMesh = mesh;
        FillBillboardMesh(terrain, *mesh, bin.trees.data(), bin.trees.size(), false);
        bin.sortedOctant = -1;
    }
    bin.used = TreeBin::kUsed;
    selection.farBins.push_back(&bin);
}

// Rewrites the indices and leaves the vertices alone. Trees furthest from the camera's side have
// the smallest keys and are drawn first. Octant 4, or one out of range, keeps the stored order.
void SortFarBin(TreeBin& bin, int octant)
{
    if (bin.billboardMesh == nullptr)
        return;
    const size_t count = std::min(bin.trees.size(), size_t(kMaxBillboardTreesPerMesh));
    std::vector<UInt32> order(count);
    for (size_t t = 0; t < count; ++t)
        order[t] = UInt32(t);
    if (octant != 4 && octant >= 0 && octant < 9)
    {
        const Vector3f& direction = kTreeOctantDirections[octant];
        std::vector<float> keys(count);
        for (size_t t = 0; t < count; ++t)
            keys[t] = Dot(bin.trees[t].position, direction);
        std::sort(order.begin(), order.end(), [&keys](UInt32 a, UInt32 b) { return keys[a] < keys[b]; });
    }
    std::vector<UInt16> indices(count * 6);
    for (size_t t = 0; t < count; ++t)
        WriteQuadIndices(&indices[t * 6], order[t]);
    bin.billboardMesh->SetSubMeshIndices(indices.data(), UInt32(indices.size()), 0, kMeshIndices16Bit);
}

// The four vertices of a tree share its position, and the second UV set carries their offsets from
// it. Trees past the cap are left out.
void FillBillboardMesh(const TreeBinTerrain& terrain, Mesh& mesh, const TreeInstance* trees, size_t count, bool makeIndices)
{
    count = std::min(count, size_t(kMaxBillboardTreesPerMesh));
    const UInt32 vertexCount = UInt32(count * 4);
    std::vector<Vector3f> positions(vertexCount);
    std::vector<ColorRGBA32> colors(vertexCount);
    std::vector<Vector2f> uvs(vertexCount), corners(vertexCount);
    MinMaxAABB box;
    for (size_t t = 0; t < count; ++t)
    {
        const TreeInstance& tree = trees[t];
        const Vector3f p = terrain.GetWorldPosition(tree);
        const ColorRGBAf color(tree.color), lightmap(tree.lightmapColor);
        const ColorRGBA32 c(ColorRGBAf(color.r * lightmap.r, color.g * lightmap.g, color.b * lightmap.b, color.a * lightmap.a));
        TreeBinPrototype none;
        const TreeBinPrototype* found = BinPrototypeOf(terrain, tree);
        const TreeBinPrototype& r = found != nullptr ? *found : none;
        const float w = r.treeWidth * tree.widthScale;
        const float h = r.treeHeight * tree.heightScale;
        // A tree wider than tall is padded to a square. Width 6, height 4 and visible height 3 at
        // scale 1 give pad 1, top 4 and bottom 2, so the quad is 6 high.
        const float pad = r.treeWidth > r.treeHeight ? (r.treeWidth - r.treeHeight) * 0.5f : 0.0f;
        const float top = tree.heightScale * (r.treeVisibleHeight + pad);
        const float bottom = tree.heightScale * (r.treeHeight - r.treeVisibleHeight + pad);
        const float half = tree.widthScale * std::max(r.treeWidth, r.treeHeight) * 0.5f;
        const Rectf& a = r.imposterArea;
        const size_t v = t * 4;
        for (size_t k = 0; k < 4; ++k)
        {
            positions[v + k] = p;
            colors[v + k] = c;
        }
        uvs[v] = Vector2f(a.x, -half);
        uvs[v + 1] = Vector2f(a.x + a.width, -half);
        uvs[v + 2] = Vector2f(a.x, half);
        uvs[v + 3] = Vector2f(a.x + a.width, half);
        corners[v] = Vector2f(-w * 0.5f, -bottom);
        corners[v + 1] = Vector2f(w * 0.5f, -bottom);
        corners[v + 2] = Vector2f(-w * 0.5f, top);
        corners[v + 3] = Vector2f(w * 0.5f, top);
        // The box uses the unpadded height: that same tree reaches from 1 below its position to 3
        // above.
        const Vector3f center(p.x, p.y + tree.heightScale * (r.treeVisibleHeight - r.treeHeight * 0.5f), p.z);
        EncapsulateBox(box, AABB(center, Vector3f(fabsf(w) * 0.5f, fabsf(h) * 0.5f, fabsf(w) * 0.5f)));
    }
    const uint32_t channels = kVertexChannelMaskPosition | kVertexChannelMaskColor | kVertexChannelMaskTexCoord0 | kVertexChannelMaskTexCoord1;
    mesh.SetSubMeshCount(1);
    mesh.SetSubMeshIndices(nullptr, 0, 0, kMeshIndices16Bit);
    mesh.ResizeVertices(vertexCount, channels);
    mesh.SetVertices(positions.data(), vertexCount);
    mesh.SetColors32(colors.data(), vertexCount);
    mesh.SetUVs(0, uvs.data(), vertexCount);
    mesh.SetUVs(1, corners.data(), vertexCount);
    // With no trees the box has taken in no point, so a zero box is set instead.
    mesh.SetBounds(count != 0 ? AABB(box) : AABB(Vector3f(0, 0, 0), Vector3f(0, 0, 0)));
    mesh.SetChannelsDirty(channels, false);
    if (makeIndices)
    {
        std::vector<UInt16> indices(count * 6);
        for (size_t t = 0; t < count; ++t)
            WriteQuadIndices(&indices[t * 6], UInt32(t));
        mesh.SetSubMeshIndices(indices.data(), UInt32(indices.size()), 0, kMeshIndices16Bit);
    }
}
