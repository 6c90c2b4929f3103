#pragma once

#include <memory>
#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Terrain/Drawing/HeightmapPatchGeometry.h"

class Camera;
class Mesh;
class SplatMaterials;
class TerrainData;
namespace Vorna { class Material; }

// Draws one terrain's heightmap as a quadtree of patches whose level of detail follows the camera,
// in three steps per camera: pick levels, repair neighbour differences, emit the draws.
class TerrainRenderer : public HeightmapNeighbors
{
public:
    enum NodeState { kNotSelected = 0, kSplit = 1, kDrawn = 2 };

    struct QuadTreeNode
    {
        Mesh* mesh = nullptr;
        int edgeMask = -1;
        float error = 0.0f;
        int state = kNotSelected;
        int previousState = kNotSelected;
        int x = 0, y = 0, level = 0;
        AABB bounds;
        bool useSplat = false;
    };

    TerrainRenderer(SInt32 instanceID, PPtr<TerrainData> terrainData, const Vector3f& position, int lightmapIndex);
    ~TerrainRenderer() override;
    TerrainRenderer(const TerrainRenderer&) = delete;
    TerrainRenderer& operator=(const TerrainRenderer&) = delete;

    // Destroys every patch mesh and the splat materials' materials.
    void Cleanup();

    void SetNeighbors(TerrainRenderer* left, TerrainRenderer* top, TerrainRenderer* right, TerrainRenderer* bottom);
    void RenderStep1(Camera* camera, int maxLodLevel, float pixelError, float splatDistance);
    // Only after every terrain's first step of this camera.
    void RenderStep2();
    void RenderStep3(Camera* camera, int layer, bool castShadows);

    void ReloadAll();
    void ReloadBounds();
    void ReloadPrecomputedError();

    TerrainData* GetTerrainData() const;
    void SetTerrainData(PPtr<TerrainData> terrainData) { m_TerrainData = terrainData; }
    int GetLightmapIndex() const { return m_LightmapIndex; }
    void SetLightmapIndex(int index) { m_LightmapIndex = index; }

    const Heightmap* GetHeightmap() const override;
    const HeightmapNeighbors* GetNeighbor(Side side) const override;

    const std::vector<QuadTreeNode>& GetNodes() const { return m_Nodes; }
    // The node of patch (x, y) at the level, past an edge in the neighbouring terrain; null when none.
    QuadTreeNode* GetNode(int x, int y, int level, TerrainRenderer** owner = nullptr);
    int GetMaxLevel() const { return m_MaxLevel; }
    float GetErrorScale() const { return m_ErrorScale; }

private:
    enum Direction { kDirectionLeft, kDirectionRight, kDirectionTop, kDirectionBottom };

    void BuildQuadTree();
    // The asset when it resolves and still matches the quadtree built from it.
    TerrainData* GetDrawableTerrainData() const;
    int NodeIndex(int x, int y, int level) const;
    QuadTreeNode* FindNode(int x, int y, int level, TerrainRenderer** owner = nullptr);
    QuadTreeNode& Root() { return m_Nodes.back(); }
    QuadTreeNode* Child(const QuadTreeNode& node, int child);
    QuadTreeNode* SideNeighbor(const QuadTreeNode& node, int direction, TerrainRenderer** owner = nullptr);
    float SqrDistanceToNode(const QuadTreeNode& node) const;

    void Select(QuadTreeNode& node);
    void ClearDescendants(QuadTreeNode& node);
    void MarkDrawn(QuadTreeNode& node);
    void RepairDrawnNode(QuadTreeNode& node);
    void RepairNeighbors(QuadTreeNode& node);
    void ForceSplit(QuadTreeNode& node);
    void ResetStates();

    void Render(QuadTreeNode& node, TerrainData& terrain);
    void ReleaseSubtree(QuadTreeNode& node);
    void ReleaseChildren(QuadTreeNode& node);
    void DestroyMesh(QuadTreeNode& node);
    void CreatePatchMesh(QuadTreeNode& node, TerrainData& terrain, int mask);
    void AddDraws(QuadTreeNode& node);

    TerrainRenderer* m_Neighbors[4];
    Vector3f m_Scale;
    std::vector<QuadTreeNode> m_Nodes;
    int m_Levels;
    std::unique_ptr<SplatMaterials> m_SplatMaterials;
    Vector3f m_Position;
    bool m_CastShadows;
    Vector3f m_CameraPosition;
    int m_MaxLevel;
    float m_ErrorScale;
    float m_SplatDistanceSqr;
    int m_Layer;
    Camera* m_Camera;
    Vorna::Material* m_BasemapMaterial;
    int m_PassCount;
    Vorna::Material** m_PassMaterials;
    PPtr<TerrainData> m_TerrainData;
    int m_LightmapIndex;
};
