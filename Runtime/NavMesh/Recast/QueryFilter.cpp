/*
 * Decides which polygons a query may enter, by flags and off-mesh state, and prices movement as
 * distance times an area or connection factor.
 */
#include "Runtime/NavMesh/Recast/QueryFilter.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

void QueryFilter::Reset()
{
    for (int i = 0; i < kNavMeshMaxAreas; ++i)
        m_AreaCost[i] = 1.0f;
    m_IncludeFlags = 0xffffffffu;
    m_ExcludeFlags = 0;
}

void QueryFilter::ResetForLayerMask(unsigned int includeFlags)
{
    Reset();
    m_IncludeFlags = includeFlags;
}

bool QueryFilter::PassFilter(PolyRef, const NavMeshTile*, const NavMeshPoly* poly) const
{
    // One shared include bit is enough to pass, one exclude bit is enough to refuse, and a polygon
    // with no flags is refused.
    if ((poly->flags & m_IncludeFlags) == 0 || (poly->flags & m_ExcludeFlags) != 0)
        return false;
    if (poly->GetType() == kPolyTypeOffMeshConnection)
        return (poly->OffMeshStateFlags() & kOffMeshActivated) != 0;
    return true;
}

float QueryFilter::GetCost(const float* pa, const float* pb, const NavMeshTile* tile, const NavMeshPoly* poly) const
{
    const float distance = navVdist(pa, pb);
    if (poly->GetType() == kPolyTypeOffMeshConnection && (poly->OffMeshStateFlags() & kOffMeshCostOverride))
    {
        // Connections are indexed from offMeshBase: with base 10, polygon 12 reads offMeshCons[2].
        const int index = static_cast<int>(poly - tile->polys) - tile->header->offMeshBase;
        return distance * tile->offMeshCons[index].costModifier;
    }
    return distance * GetAreaCost(poly->GetArea());
}
