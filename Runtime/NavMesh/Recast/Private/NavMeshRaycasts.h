#pragma once

#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

// The 2D walks of a navigation mesh query along a segment from one polygon to the next: the raycast to
// the first wall, and the surface cast that also sums the crossed polygons' cost.
class NavMeshRaycasts
{
public:
    explicit NavMeshRaycasts(const NavMeshQuery& query);

    NavStatus Raycast(PolyRef startRef, const float* startPos, const float* endPos, const QueryFilter* filter, float* t, float* hitNormal,
                      float* hitPoint, PolyRef* path, int* pathCount, int maxPath) const;
    NavStatus SurfaceCast(PolyRef startRef, const float* startPos, const float* endPos, const QueryFilter* filter, float* t,
                          float* hitNormal, unsigned int* hitFlags, float* cost) const;

private:
    const NavMeshQuery& m_NavQuery;
};
