#pragma once

#include <memory>
#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Shaders/Base/MaterialPropertyBlock.h"
#include "Runtime/Terrain/Drawing/ImposterRenderTexture.h"
#include "Runtime/Terrain/Drawing/TreeBins.h"

class Camera;
class Light;
class Mesh;
class TerrainData;
class TreeDatabase;
namespace Vorna { class Material; }

// Draws one terrain's trees for a camera: near ones as bent meshes, far ones as billboards of the
// prototypes' imposter pictures, with a cross-fade between the two.
class TreeRenderer
{
public:
    enum { kMaxLights = 16, kTreesPerBillboardMesh = 16384 };

    TreeRenderer(PPtr<TerrainData> terrainData, const Vector3f& position, int lightmapIndex);
    ~TreeRenderer();
    TreeRenderer(const TreeRenderer&) = delete;
    TreeRenderer& operator=(const TreeRenderer&) = delete;

    void Render(Camera& camera, const std::vector<Light*>& lights, float meshTreeDistance, float billboardDistance, float crossFadeLength,
                int maximumMeshTrees, int layer);
    void InjectTree(const TreeInstance& tree);
    void ReloadTrees();
    void InvalidateImposters();

    int GetLightmapIndex() const { return m_LightmapIndex; }
    void SetLightmapIndex(int index) { m_LightmapIndex = index; }

    bool HasDatabase() const { return m_Database != nullptr; }
    const TreeBin* GetRoot() const { return m_Root.get(); }
    const std::vector<Mesh*>& GetBillboardMeshes() const { return m_BillboardMeshes; }
    Vorna::Material* GetBillboardMaterial() const { return m_BillboardMaterial; }
    ImposterRenderTexture* GetImposterTexture() const { return m_ImposterTexture.get(); }
    // The distances the last render used, after clamping.
    float GetMeshTreeDistance() const { return m_MeshTreeDistance; }
    float GetCrossFadeLength() const { return m_CrossFadeLength; }

private:
    void MakeImposterTexture();
    void RebuildBins();
    void DrawMeshTree(Camera& camera, const SelectedTree& selected, float time, float squash, const Vector3f& forward, int layer);

    MaterialPropertyBlock m_Block;
    TreeDatabase* m_Database;
    PPtr<TerrainData> m_TerrainData;
    Vorna::Material* m_BillboardMaterial;
    TreeBinTerrain m_Terrain;
    std::vector<TreeBinPrototype> m_Prototypes;
    std::vector<ImposterTree> m_ImposterTrees;
    std::unique_ptr<TreeBin> m_Root;
    float m_BillboardDistanceSqr;
    float m_CrossFadeLength;
    float m_CrossFadeEndSqr;
    float m_MeshTreeDistance;
    int m_LightmapIndex;
    // Single billboards of the frame, 16,384 trees to a mesh so 16-bit indices reach every vertex.
    std::vector<Mesh*> m_BillboardMeshes;
    std::vector<TreeBin*> m_FarBins;
    std::unique_ptr<ImposterRenderTexture> m_ImposterTexture;
};
