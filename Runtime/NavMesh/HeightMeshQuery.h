#pragma once

#include <vector>

#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

struct HeightmapData;

// Ground heights for the crowd's query: the tiles' detail triangles and the baked terrains.
class HeightMeshQuery : public dtHeightQuery
{
public:
    HeightMeshQuery();

    // heightmaps may be null; raise is how far the point is lifted before the search.
    void Init(const NavMeshQuery* query, const std::vector<HeightmapData>* heightmaps, float raise);

    // Success, or failure with the height set to the position's own y.
    NavStatus GetHeight(PolyRef ref, const float* pos, float* height) override;

    float GetRaise() const { return m_Raise; }

private:
    bool GetDetailHeight(PolyRef ref, const float* raised, float* height) const;
    bool GetTerrainHeight(const float* raised, float* height) const;

    const NavMeshQuery* m_Query;
    const std::vector<HeightmapData>* m_Heightmaps;
    float m_Raise;
};
