#pragma once

#include <vector>

class CrowdManager;
class HeightMeshQuery;
class NavMeshQuery;
class TiledNavMesh;
struct HeightmapData;

// The one owner of the crowd: set up on the level's mesh, stepped once a frame.
class NavigationRuntime
{
public:
    enum
    {
        kInitialAgentCount = 4,
        kPathIterationsPerUpdate = 100,
    };

    NavigationRuntime();
    ~NavigationRuntime();
    NavigationRuntime(const NavigationRuntime&) = delete;
    NavigationRuntime& operator=(const NavigationRuntime&) = delete;

    // mesh and heightmaps may be null.
    void SetNavMeshData(TiledNavMesh* mesh, const std::vector<HeightmapData>* heightmaps);
    // When the crowd runs on this mesh, its agents leave and it is purged.
    void ReleaseCrowdForMesh(const TiledNavMesh* mesh);
    // Steps the crowd by the frame's delta time, then lets each agent write its result back.
    void Update();
    void UpdateWithDeltaTime(float dt);
    // Re-plans the crowd's agents whose filter had another cost for the layer.
    void ApplyLayerCost(int layer, float cost);

    CrowdManager* GetCrowd() const { return m_Crowd; }
    // Null when there is no crowd or it has no mesh.
    NavMeshQuery* GetCrowdQuery() const;
    TiledNavMesh* GetCrowdMesh() const;
    HeightMeshQuery* GetHeightQuery() const { return m_HeightQuery; }

private:
    void RemoveAllAgents();

    CrowdManager* m_Crowd;
    HeightMeshQuery* m_HeightQuery;
};

// Null outside the time between the settings class's set-up and clean-up.
NavigationRuntime* GetNavigationRuntime();
void CreateNavigationRuntime();
void DestroyNavigationRuntime();
// The player loop's navigation step.
void UpdateNavigationRuntime();
