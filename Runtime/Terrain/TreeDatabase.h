/*
 * Holds one terrain's trees as three lists: the prototypes, the placed instances, and the render
 * records derived from the prototypes. An instance names its prototype by an integer index into
 * the prototype list, so removing or reordering prototypes changes what existing indices refer to.
 * Callers may edit the first two lists through references, while the render records are built by
 * the class itself.
 */
#pragma once

#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Terrain/TreeInstance.h"
#include "Runtime/Terrain/TreePrototype.h"

class Mesh;
class TerrainData;
namespace Vorna { class GameObject; class Material; }

// What the tree renderer needs of one tree prototype, derived from its prefab.
struct TreeRenderRecord
{
    TreeRenderRecord();
    ~TreeRenderRecord();
    // Not copyable, so the database keeps records by pointer; growing its list moves the pointers
    // and leaves the records at their addresses.
    TreeRenderRecord(const TreeRenderRecord&) = delete;
    TreeRenderRecord& operator=(const TreeRenderRecord&) = delete;

    PPtr<Vorna::GameObject> prefab;
    PPtr<Mesh> mesh;
    std::vector<float> inverseAlphaCutoff;
    std::vector<PPtr<Vorna::Material> > materials;
    std::vector<ColorRGBAf> originalMaterialColors;
    std::vector<PPtr<Vorna::Material> > imposterMaterials;
    float treeHeight;
    float treeVisibleHeight;
    float treeWidth;
    float treeAspectRatio;
    AABB bounds;
    float bendFactor;
};

// The trees of one terrain: prototypes, placed instances and per-prototype render records.
class TreeDatabase
{
public:
    explicit TreeDatabase(TerrainData* owner);
    ~TreeDatabase();

    // Writing through this reference runs no code of the database, so the render records do not
    // follow such an edit by themselves.
    std::vector<TreePrototype>& GetTreePrototypes() { return m_Prototypes; }
    const std::vector<TreePrototype>& GetTreePrototypes() const { return m_Prototypes; }
    std::vector<TreeInstance>& GetInstances() { return m_Instances; }
    const std::vector<TreeInstance>& GetInstances() const { return m_Instances; }
    // The const covers the list, not the records it points to.
    const std::vector<TreeRenderRecord*>& GetRenderRecords() const { return m_RenderRecords; }

    void SetTreePrototypes(const std::vector<TreePrototype>& prototypes);
    void RefreshPrototypes();
    int ValidateTrees();
    void UpdateTreeInstances();
    void AddTree(const TreeInstance& tree);
    // position: normalised (x, z); prototypeIndex -1 takes every kind. The number removed.
    int RemoveTrees(const Vector2f& position, float radius, int prototypeIndex);
    void RecalculateTreePositions();
    void RemoveTreePrototype(int index);

private:
    void ClearRenderRecords();
    void BuildRenderRecord(const TreePrototype& prototype, TreeRenderRecord& record);

    TerrainData* m_Owner;
    std::vector<TreePrototype> m_Prototypes;
    std::vector<TreeInstance> m_Instances;
    // Raw pointers: emptying the vector alone would not free the records.
    std::vector<TreeRenderRecord*> m_RenderRecords;
};
