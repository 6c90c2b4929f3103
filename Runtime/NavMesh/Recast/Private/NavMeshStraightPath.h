#pragma once

#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

// String pulling over a polygon path: the corner points of the straight path through the portals
// between its polygons.
class NavMeshStraightPath
{
public:
    explicit NavMeshStraightPath(const NavMeshQuery& query);

    NavStatus FindStraightPath(const float* startPos, const float* endPos, const PolyRef* path, int pathSize, float* straightPath,
                               unsigned char* straightPathFlags, PolyRef* straightPathRefs, int* straightPathCount,
                               int maxStraightPath) const;

private:
    const NavMeshQuery& m_NavQuery;
};
