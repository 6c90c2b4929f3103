/*
 * Finds the ground height under a position on the navigation mesh. GetHeight lifts the point by
 * the raise set in Init, asks the polygon's detail triangles and the baked terrains separately,
 * and keeps the answer nearest to the lifted point. Either source may be absent, and only when
 * both give nothing does the query fail.
 */
#include "Runtime/NavMesh/HeightMeshQuery.h"

#include <math.h>

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Runtime/NavMesh/NavMesh.h"
#include "Runtime/NavMesh/NavMeshTerrainHooks.h"

HeightMeshQuery::HeightMeshQuery() : m_Query(NULL), m_Heightmaps(NULL), m_Raise(0.0f)
{
}

void HeightMeshQuery::Init(const NavMeshQuery* query, const std::vector<HeightmapData>* heightmaps, float raise)
{
    // Both pointers are borrowed, so the query and the heightmap list must outlive their use here.
    m_Query = query;
    m_Heightmaps = heightmaps;
    m_Raise = raise;
}

NavStatus HeightMeshQuery::GetHeight(PolyRef ref, const float* pos, float* height)
{
    const float raised[3] = { pos[0], pos[1] + m_Raise, pos[2] };
    float detail = 0.0f, terrain = 0.0f;
    const bool hasDetail = GetDetailHeight(ref, raised, &detail);
    const bool hasTerrain = GetTerrainHeight(raised, &terrain);
    if (!hasDetail && !hasTerrain)
    {
        *height = pos[1];
        return kNavFailure;
    }
    // A tie goes to the detail mesh. With the lifted point at 2.0, detail at 1.5 and terrain at
    // 1.8, the terrain wins by 0.2 against 0.5.
    if (hasDetail && hasTerrain)
        *height = fabsf(detail - raised[1]) <= fabsf(terrain - raised[1]) ? detail : terrain;
    else
        *height = hasDetail ? detail : terrain;
    return kNavSuccess;
}

bool HeightMeshQuery::GetDetailHeight(PolyRef ref, const float* raised, float* height) const
{
    if (m_Query == NULL || m_Query->GetAttachedNavMesh() == NULL)
        return false;
    const NavMeshTile* tile = NULL;
    const NavMeshPoly* poly = NULL;
    if (NavStatusFailed(m_Query->GetAttachedNavMesh()->GetTileAndPolyByRef(ref, &tile, &poly)))
        return false;

    // A connection is a segment between two vertices, so its height is blended by the distances to
    // both ends: end heights 0 and 4 with distances 1 and 3 give 1. Coinciding ends at the point
    // itself would divide by zero, hence the fallback to the first end.
    if (poly->GetType() == kPolyTypeOffMeshConnection)
    {
        const float* a = &tile->verts[poly->verts[0] * 3];
        const float* b = &tile->verts[poly->verts[1] * 3];
        const float da = navVdist(raised, a);
        const float db = navVdist(raised, b);
        *height = da + db > 0.0f ? a[1] + (b[1] - a[1]) * da / (da + db) : a[1];
        return true;
    }

    const int polyIndex = (int)(poly - tile->polys);
    const NavMeshDetailMesh& detail = tile->detailMeshes[polyIndex];
    const int vertCount = poly->vertCount;
    bool found = false;
    float best = 0.0f;
    for (int j = 0; j < detail.triCount; ++j)
    {
        const unsigned short* tri = &tile->detailTris[(detail.triBase + j) * kNavDetailTriStride];
        const float* v[3];
        // Indices below the polygon's vertex count name its own corners, and the rest name extra
        // detail vertices. With 4 corners and vertBase 10, index 6 reads detail vertex 12.
        for (int k = 0; k < 3; ++k)
            v[k] = tri[k] < vertCount ? &tile->verts[poly->verts[tri[k]] * 3] : &tile->detailVerts[(detail.vertBase + (tri[k] - vertCount)) * 3];
        float h;
        if (!navClosestHeightPointTriangle(raised, v[0], v[1], v[2], h))
            continue;
        if (!found || fabsf(h - raised[1]) < fabsf(best - raised[1]))
            best = h;
        found = true;
    }
    if (found)
        *height = best;
    return found;
}

bool HeightMeshQuery::GetTerrainHeight(const float* raised, float* height) const
{
    const NavMeshTerrainHooks& hooks = GetNavMeshTerrainHooks();
    if (m_Heightmaps == NULL || hooks.getHeightmapShape == NULL || hooks.getInterpolatedHeight == NULL)
        return false;
    bool found = false;
    float best = 0.0f;
    for (const HeightmapData& entry : *m_Heightmaps)
    {
        Object* terrainData = entry.terrainData.Resolve();
        int width = 0, depth = 0;
        Vector3f scale(0.0f, 0.0f, 0.0f);
        if (terrainData == NULL || !hooks.getHeightmapShape(terrainData, &width, &depth, &scale))
            continue;
        // A degenerate heightmap has no extent to divide by.
        if (width < 2 || depth < 2 || scale.x == 0.0f || scale.z == 0.0f)
            continue;
        // Normalized position across the terrain: 513 samples spaced 2 apart span 1024, so a point
        // 256 from the origin has u = 0.25.
        const float u = (raised[0] - entry.position.x) / ((float)(width - 1) * scale.x);
        const float v = (raised[2] - entry.position.z) / ((float)(depth - 1) * scale.z);
        // Written as a negated test so that NaN coordinates are rejected too.
        if (!(u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f))
            continue;
        const float h = entry.position.y + hooks.getInterpolatedHeight(terrainData, u, v);
        // Terrain at or above the lifted point is ignored, and among overlapping terrains the
        // highest one below it wins.
        if (h < raised[1] && (!found || h > best))
        {
            best = h;
            found = true;
        }
    }
    if (found)
        *height = best;
    return found;
}
