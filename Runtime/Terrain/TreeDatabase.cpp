/*
 * Keeps the placed trees and builds one render record per tree prototype from its prefab's mesh
 * and materials. Changing the prototypes clamps the trees, rebuilds the records and tells the
 * terrain's users; changing the trees clamps them and sends the tree message. Records own copies
 * of the prefab's materials, one set for the mesh and one for billboards, and destroy them when
 * deleted. Tree positions are fractions of the terrain from 0 to 1.
 */
#include "Runtime/Terrain/TreeDatabase.h"

#include <algorithm>
#include <math.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/ScriptMapper.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Utilities/LogAssert.h"

using Vorna::GameObject;
using Vorna::Material;

namespace
{
const int kTreeMaterialHideFlags = 13;

FastPropertyName TreePropertyName(const char* name)
{
    FastPropertyName property;
    property.Init(name);
    return property;
}

void TreeLogWithPrefab(const std::string& message, const Object* prefab)
{
    LogMessageString(message, 0, __FILE__, __LINE__, kLog, prefab->GetInstanceID());
}

void DestroyTreeMaterials(std::vector<PPtr<Material> >& materials)
{
    // Copies are followed by instance ID: unloading may have destroyed them already.
    for (const PPtr<Material>& reference : materials)
        if (Object* material = InstanceIDToObject(reference.GetInstanceID()))
            DestroySingleObject(material);
    materials.clear();
}
}

TreeRenderRecord::TreeRenderRecord()
    : treeHeight(0.0f), treeVisibleHeight(0.0f), treeWidth(0.0f), treeAspectRatio(0.0f), bendFactor(0.0f)
{
}

TreeRenderRecord::~TreeRenderRecord()
{
    DestroyTreeMaterials(materials);
    DestroyTreeMaterials(imposterMaterials);
}

TreeDatabase::TreeDatabase(TerrainData* owner) : m_Owner(owner)
{
}

TreeDatabase::~TreeDatabase()
{
    ClearRenderRecords();
}

void TreeDatabase::ClearRenderRecords()
{
    for (TreeRenderRecord* record : m_RenderRecords)
        delete record;
    m_RenderRecords.clear();
}

void TreeDatabase::SetTreePrototypes(const std::vector<TreePrototype>& prototypes)
{
    m_Prototypes = prototypes;
    ValidateTrees();
    RefreshPrototypes();
}

void TreeDatabase::RefreshPrototypes()
{
    ClearRenderRecords();
    for (const TreePrototype& prototype : m_Prototypes)
    {
        TreeRenderRecord* record = new TreeRenderRecord();
        BuildRenderRecord(prototype, *record);
        // A record is added even when building stopped early, so record i stays in step with
        // prototype i.
        m_RenderRecords.push_back(record);
    }
    if (m_Owner != NULL)
        m_Owner->UpdateUsers(kTerrainPrototypesChanged);
}

// An early return leaves the record's sizes at zero and its material lists empty; after a missing
// material the mesh is already set.
void TreeDatabase::BuildRenderRecord(const TreePrototype& prototype, TreeRenderRecord& record)
{
    record.prefab = prototype.prefab;
    GameObject* prefab = record.prefab;
    if (prefab == NULL)
    {
        LogString("A tree couldn't be loaded because the prefab is missing");
        return;
    }
    MeshFilter* filter = prefab->QueryComponent<MeshFilter>();
    Renderer* renderer = prefab->QueryComponent<Renderer>();
    Mesh* mesh = filter != NULL ? (Mesh*)filter->GetSharedMesh() : NULL;
    if (mesh == NULL || renderer == NULL)
    {
        TreeLogWithPrefab(std::string("The tree ") + prefab->GetName() + " couldn't be instanced because the prefab contains no valid mesh renderer", prefab);
        return;
    }
    record.mesh = PPtr<Mesh>(mesh);
    const int count = renderer->GetMaterialCount();
    // The whole list is checked before anything is copied, so a missing material cannot leave
    // half-filled arrays behind.
    for (int j = 0; j < count; j++)
    {
        if (renderer->GetMaterial(j).Resolve() == NULL)
        {
            TreeLogWithPrefab(std::string("The tree ") + prefab->GetName() + " couldn't be instanced because one of the materials is missing", prefab);
            return;
        }
    }
    record.originalMaterialColors.resize((size_t)count);
    record.inverseAlphaCutoff.resize((size_t)count);
    record.materials.assign((size_t)count, PPtr<Material>());
    record.imposterMaterials.assign((size_t)count, PPtr<Material>());
    for (int j = 0; j < count; j++)
    {
        Material* material = renderer->GetMaterial(j);
        const FastPropertyName color = TreePropertyName("_Color"), cutoff = TreePropertyName("_Cutoff");
        record.originalMaterialColors[(size_t)j] = material->HasProperty(color) ? material->GetColor(color) : ColorRGBAf(1, 1, 1, 1);
        // A cutoff of 0.25 gives 2, and a material without the property gets 1, the value a cutoff
        // of 0.5 would give.
        record.inverseAlphaCutoff[(size_t)j] = material->HasProperty(cutoff) ? 0.5f / material->GetFloat(cutoff) : 1.0f;
        record.materials[(size_t)j] = PPtr<Material>(Material::CreateMaterialCopy(*material, kTreeMaterialHideFlags));
        Material* imposter = Material::CreateMaterialCopy(*material, kTreeMaterialHideFlags);
        record.imposterMaterials[(size_t)j] = PPtr<Material>(imposter);
        // The billboard shader is named by a tag on the material. If no shader is found for it,
        // the imposter keeps its copied shader and a message is logged.
        const std::string billboardShader = imposter != NULL ? imposter->GetTag("BillboardShader", false, "") : std::string();
        Shader* shader = NULL;
        if (!billboardShader.empty() && GetScriptMapper() != NULL)
            shader = GetScriptMapper()->FindShader(billboardShader);
        if (shader != NULL)
            imposter->SetShader(shader);
        else
            TreeLogWithPrefab(std::string("The tree ") + prefab->GetName() +
                                " must use the Nature/Soft Occlusion shader. Otherwise billboarding/lighting will not work correctly.",
                            prefab);
    }
    record.bounds = mesh->GetBounds();
    const Vector3f centre = record.bounds.GetCenter();
    const Vector3f extent = record.bounds.GetExtent();
    const Vector3f low = centre - extent, high = centre + extent;
    record.treeHeight = extent.y * 2.0f;
    // Measured from the prefab's pivot, not from the bottom of the bounds: centre 1.5 and extent 2
    // give a height of 4 but a visible height of 3.5.
    record.treeVisibleHeight = centre.y + extent.y;
    // Uses the farthest reach from the pivot on x or z, so an off-centre mesh gets a larger width:
    // bounds of x -1 to 2 and z -1 to 1 give 1.9 * 2 = 3.8.
    record.treeWidth = 1.9f * std::max(std::max(fabsf(low.x), fabsf(high.x)), std::max(fabsf(low.z), fabsf(high.z)));
    record.treeAspectRatio = record.treeHeight != 0.0f ? record.treeWidth / record.treeHeight : 0.0f;
    record.bendFactor = prototype.bendFactor;
}

int TreeDatabase::ValidateTrees()
{
    const int count = (int)m_Prototypes.size();
    for (TreeInstance& tree : m_Instances)
    {
        tree.position.x = std::min(std::max(tree.position.x, 0.0f), 1.0f);
        tree.position.y = std::min(std::max(tree.position.y, 0.0f), 1.0f);
        tree.position.z = std::min(std::max(tree.position.z, 0.0f), 1.0f);
        // With two prototypes an index of 5 becomes 1. With none, count - 1 is -1 and each index
        // becomes -1, which the tree collider's range test rejects.
        tree.index = std::min(std::max(tree.index, 0), count - 1);
    }
    return count;
}

void TreeDatabase::UpdateTreeInstances()
{
    ValidateTrees();
    if (m_Owner != NULL)
        m_Owner->UpdateUsers(kTerrainTreeInstances);
}

void TreeDatabase::AddTree(const TreeInstance& tree)
{
    m_Instances.push_back(tree);
    if (m_Owner != NULL)
    {
        const Heightmap& heightmap = m_Owner->GetHeightmap();
        TreeInstance& added = m_Instances.back();
        // The given y is replaced by the ground height divided by the vertical scale: height 30
        // with scale 600 gives 0.05.
        added.position.y = heightmap.GetInterpolatedHeight(added.position.x, added.position.z) / heightmap.GetScale().y;
    }
    UpdateTreeInstances();
}

int TreeDatabase::RemoveTrees(const Vector2f& position, float radius, int prototypeIndex)
{
    std::vector<TreeInstance> kept;
    kept.reserve(m_Instances.size());
    const float radiusSquared = radius * radius;
    for (const TreeInstance& tree : m_Instances)
    {
        // Only the ground plane counts, with the y of the 2D position matched against the tree's
        // z. Radius 0.1 removes a tree offset by 0.03 and 0.04, as 0.0025 is below 0.01. A
        // prototype index of -1 matches trees of any prototype.
        const float dx = tree.position.x - position.x, dz = tree.position.z - position.y;
        if ((prototypeIndex == -1 || tree.index == prototypeIndex) && dx * dx + dz * dz <= radiusSquared)
            continue;
        kept.push_back(tree);
    }
    const int removed = (int)(m_Instances.size() - kept.size());
    // Nothing matched, so the list stays and users get no message.
    if (removed == 0)
        return 0;
    m_Instances.swap(kept);
    UpdateTreeInstances();
    return removed;
}

void TreeDatabase::RecalculateTreePositions()
{
    if (m_Owner != NULL)
    {
        const Heightmap& heightmap = m_Owner->GetHeightmap();
        // Trees keep their x and z; y is read afresh from the heightmap, so a height set by hand
        // is lost.
        for (TreeInstance& tree : m_Instances)
            tree.position.y = heightmap.GetInterpolatedHeight(tree.position.x, tree.position.z) / heightmap.GetScale().y;
    }
    UpdateTreeInstances();
}

void TreeDatabase::RemoveTreePrototype(int)
{
    // Logs an error and leaves prototypes and trees unchanged.
    ErrorString("only implemented in editor");
}
