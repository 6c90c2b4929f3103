#pragma once

#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

// The sliced A* search of a navigation mesh query over polygons: begun between two polygons, continued
// a number of iterations at a time, and finished into a polygon path, whole or toward a path already
// held.
class NavMeshPathSearch
{
public:
    explicit NavMeshPathSearch(NavMeshQuery& query);

    float HeuristicTo(PolyRef ref, const NavMeshTile* tile, const NavMeshPoly* poly, const float* endPos) const;
    NavStatus InitSlicedFindPath(PolyRef startRef, PolyRef endRef, const float* startPos, const float* endPos, const QueryFilter* filter);
    NavStatus UpdateSlicedFindPath(int maxIter, int* doneIters);
    NavStatus FinalizeSlicedFindPath(PolyRef* path, int* pathCount, int maxPath);
    NavStatus FinalizeSlicedFindPathPartial(const PolyRef* existing, int existingSize, PolyRef* path, int* pathCount, int maxPath);

private:
    NavMeshQuery& m_NavQuery;
};
