#pragma once

#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

// The searches of a navigation mesh query that spread out from one polygon through its node pools: the
// closest boundary edge, a move along the surface, and the polygons of a local neighbourhood.
class NavMeshLocalSearch
{
public:
    explicit NavMeshLocalSearch(NavMeshQuery& query);

    NavStatus FindClosestEdge(PolyRef startRef, const float* centerPos, const QueryFilter* filter, float* hitPos, float* hitNormal,
                              unsigned int* hitFlags);
    NavStatus MoveAlongSurface(PolyRef startRef, const float* startPos, const float* endPos, const QueryFilter* filter, float* resultPos,
                               PolyRef* visited, int* visitedCount, int maxVisitedSize);
    NavStatus FindLocalNeighbourhood(PolyRef startRef, const float* centerPos, float radius, const QueryFilter* filter, PolyRef* resultRef,
                                     PolyRef* resultParent, int* resultCount, int maxResult);

private:
    NavMeshQuery& m_NavQuery;
};
