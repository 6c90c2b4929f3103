#pragma once

#include <memory>
#include <vector>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Geometry/Plane.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Terrain/TreeInstance.h"

class Mesh;

// What the bins read of one tree prototype's render record, with its imposter rectangle.
struct TreeBinPrototype
{
    AABB bounds;
    float treeWidth = 0.0f;
    float treeHeight = 0.0f;
    float treeVisibleHeight = 0.0f;
    Rectf imposterArea;
};

// Where a terrain's trees stand: its position, its size and its prototypes.
struct TreeBinTerrain
{
    Vector3f position;
    Vector3f size;
    const std::vector<TreeBinPrototype>* prototypes = nullptr;

    Vector3f GetWorldPosition(const TreeInstance& tree) const;
    AABB GetWorldBounds(const TreeInstance& tree) const;
};

// A node of the partition; trees only in leaves.
struct TreeBin
{
    enum { kUnused = 0, kUsed = 1, kUsedLastFrame = -1 };

    TreeBin() = default;
    ~TreeBin();
    TreeBin(const TreeBin&) = delete;
    TreeBin& operator=(const TreeBin&) = delete;

    bool IsLeaf() const { return left == nullptr; }

    std::vector<TreeInstance> trees;
    AABB bounds;
    // The quads of a leaf drawn as a far bin; destroyed with the bin.
    Mesh* billboardMesh = nullptr;
    int sortedOctant = -1;
    int octant = -1;
    int used = kUnused;
    // Internal nodes: the left child holds the trees on the positive side.
    Plane splitPlane;
    std::vector<int> prototypes;
    std::unique_ptr<TreeBin> left;
    std::unique_ptr<TreeBin> right;
};

// A tree picked for this frame with its squared horizontal distance to the camera.
struct SelectedTree
{
    TreeInstance tree;
    float sortDistance;
};

// One frame's walk from a camera: its inputs and the lists it fills.
struct TreeSelection
{
    float billboardDistanceSqr = 0.0f;
    float crossFadeEndSqr = 0.0f;
    Vector3f camera;
    const Plane* frustum = nullptr;

    std::vector<SelectedTree> meshTrees;
    std::vector<SelectedTree> billboards;
    std::vector<TreeBin*> farBins;
};

enum { kDefaultTreesPerLeaf = 500 };
// A 16-bit quad mesh holds this many trees.
enum { kMaxBillboardTreesPerMesh = 16384 };

std::unique_ptr<TreeBin> BuildTreeBins(const std::vector<TreeInstance>& instances, const TreeBinTerrain& terrain, int maxPerLeaf = kDefaultTreesPerLeaf);
// False when the leaf reached is full: the caller rebuilds the bins.
bool InjectTreeIntoBins(TreeBin& root, const TreeInstance& tree, const TreeBinTerrain& terrain, int maxPerLeaf = kDefaultTreesPerLeaf);
void SelectTrees(const TreeBinTerrain& terrain, TreeBin& bin, TreeSelection& selection);
// The camera octant against the bounds (0 .. 8; 4 above the bin).
int GetTreeBinOctant(const Vector3f& camera, const AABB& bounds);
void PrepareFarBin(const TreeBinTerrain& terrain, TreeBin& bin, TreeSelection& selection);
// The quads drawn back to front from the octant's side; list order from above.
void SortFarBin(TreeBin& bin, int octant);
// Four vertices per tree of at most kMaxBillboardTreesPerMesh trees, and in list order the indices.
void FillBillboardMesh(const TreeBinTerrain& terrain, Mesh& mesh, const TreeInstance* trees, size_t count, bool makeIndices);
