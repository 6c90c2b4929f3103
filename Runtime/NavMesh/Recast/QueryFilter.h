#pragma once

#include "Runtime/NavMesh/Recast/NavMeshTypes.h"

struct NavMeshTile;

// Which polygons a query may enter and what crossing them costs; copied by value.
class QueryFilter
{
public:
    QueryFilter() { Reset(); }

    // Area costs 1, include every flag, exclude none.
    void Reset();
    // The defaults with the include flags of a layer mask.
    void ResetForLayerMask(unsigned int includeFlags);

    bool PassFilter(PolyRef ref, const NavMeshTile* tile, const NavMeshPoly* poly) const;
    // Cost of moving from pa to pb across poly.
    float GetCost(const float* pa, const float* pb, const NavMeshTile* tile, const NavMeshPoly* poly) const;

    // Areas outside the table (32 to 63) cost 1.
    float GetAreaCost(int area) const { return area >= 0 && area < kNavMeshMaxAreas ? m_AreaCost[area] : 1.0f; }
    void SetAreaCost(int area, float cost)
    {
        if (area >= 0 && area < kNavMeshMaxAreas)
            m_AreaCost[area] = cost;
    }

    unsigned int GetIncludeFlags() const { return m_IncludeFlags; }
    void SetIncludeFlags(unsigned int flags) { m_IncludeFlags = flags; }
    unsigned int GetExcludeFlags() const { return m_ExcludeFlags; }
    void SetExcludeFlags(unsigned int flags) { m_ExcludeFlags = flags; }

private:
    float m_AreaCost[kNavMeshMaxAreas];
    unsigned int m_IncludeFlags;
    unsigned int m_ExcludeFlags;
};
