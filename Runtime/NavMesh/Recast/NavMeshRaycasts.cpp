/*
 * Walks a straight segment across the mesh polygon by polygon, looking only at x and z, and
 * reports how far along it the walk got as a fraction t. Both casts find the edge where the
 * segment leaves the current polygon, then step to the polygon linked behind that edge until the
 * target, a wall or a filtered polygon ends the walk. Raycast tests the filter on neighbours
 * before entering them and signals a reached target with FLT_MAX. SurfaceCast tests the polygon it
 * stands in, the start included, signals the target with 1 and adds up area cost.
 */
#include "Runtime/NavMesh/Recast/Private/NavMeshRaycasts.h"

#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/Private/NavMeshNode.h"
#include "Runtime/NavMesh/Recast/Private/NavMeshPolyAccess.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include <cfloat>

NavMeshRaycasts::NavMeshRaycasts(const NavMeshQuery& query) : m_NavQuery(query)
{
}

NavStatus NavMeshRaycasts::Raycast(PolyRef startRef, const float* startPos, const float* endPos,
                                   const QueryFilter* filter, float* t, float* hitNormal, float* hitPoint,
                                   PolyRef* path, int* pathCount, int maxPath) const
{
    *t = 0;
    // The outputs are reset before the arguments are checked, so a failed call still leaves t, the
    // normal and the count at zero. hitPoint is not touched in that case.
    navVset(hitNormal, 0, 0, 0);
    if (pathCount)
        *pathCount = 0;
    if (!m_NavQuery.m_NavMesh || !filter || !m_NavQuery.m_NavMesh->IsValidPolyRef(startRef))
        return kNavFailure | kNavInvalidParam;

    NavStatus status = kNavSuccess;
    int n = 0;
    // A straight ray crosses each convex polygon once; more steps than polygons means bad data.
    int stepsLeft = m_NavQuery.m_NavMesh->GetTotalPolyCount() + 1;
    PolyRef curRef = startRef;
    while (curRef && stepsLeft-- > 0)
    {
        const NavMeshTile* tile;
        const NavMeshPoly* poly;
        // The unchecked lookup relies on curRef being either startRef, which was validated above,
        // or a ref taken from a link of the mesh.
        m_NavQuery.m_NavMesh->GetTileAndPolyByRefUnsafe(curRef, &tile, &poly);

        float verts[kNavMeshVertsPerPoly * 3];
        const int nv = CopyPolyVerts(tile, poly, verts);
        float tmin, tmax;
        int segMin, segMax;
        if (!navIntersectSegmentPoly2D(startPos, endPos, verts, nv, tmin, tmax, segMin, segMax) && segMax != -1)
            break;
        // t only ever grows, so a polygon touched at a corner cannot pull the result back towards
        // the start.
        if (tmax > *t)
            *t = tmax;

        if (path)
        {
            // A full path buffer does not stop the cast: t and the normal are still worked out,
            // and the status carries kNavBufferTooSmall. Without a path buffer n stays 0, and so
            // does the reported count.
            if (n < maxPath)
                path[n++] = curRef;
            else
                status |= kNavBufferTooSmall;
        }

        // With no exit edge the segment ends inside this polygon, so the target was reached.
        if (segMax == -1)
        {
            *t = FLT_MAX;
            if (hitPoint)
                navVcopy(hitPoint, endPos);
            if (pathCount)
                *pathCount = n;
            return status;
        }

        PolyRef nextRef = 0;
        for (unsigned int i = poly->firstLink; i != kNavNullLink; i = tile->links[i].next)
        {
            const NavMeshLink* link = &tile->links[i];
            if (link->edge != segMax)
                continue;
            const NavMeshTile* nextTile;
            const NavMeshPoly* nextPoly;
            m_NavQuery.m_NavMesh->GetTileAndPolyByRefUnsafe(link->ref, &nextTile, &nextPoly);
            // Off-mesh connections are skipped because the ray may only cross between polygons
            // that share an edge.
            if (nextPoly->GetType() == kPolyTypeOffMeshConnection)
                continue;
            if (!filter->PassFilter(link->ref, nextTile, nextPoly))
                continue;
            if (CoversWholeEdge(link))
            {
                nextRef = link->ref;
                break;
            }

            // A partial portal: the crossing must lie inside the link's range.
            const int axis = NavPortalAxis(link->side);
            if (axis < 0)
                continue;
            const float* left = &verts[link->edge * 3];
            const float* right = &verts[((link->edge + 1) % nv) * 3];
            const float s = 1.0f / 255.0f;
            // The range is stored as bytes, 0 to 255 along the edge. For an edge from 10 to 20 on
            // the axis, bmin 51 gives 10 + 10 * 0.2 = 12.
            float lmin = left[axis] + (right[axis] - left[axis]) * (link->bmin * s);
            float lmax = left[axis] + (right[axis] - left[axis]) * (link->bmax * s);
            if (lmin > lmax)
                navSwap(lmin, lmax);
            const float x = startPos[axis] + (endPos[axis] - startPos[axis]) * *t;
            if (x >= lmin && x <= lmax)
            {
                nextRef = link->ref;
                break;
            }
        }

        if (!nextRef)
        {
            const float* va = &verts[segMax * 3];
            const float* vb = &verts[((segMax + 1) % nv) * 3];
            EdgeNormal(hitNormal, va, vb);
            if (hitPoint)
            {
                navVlerp(hitPoint, startPos, endPos, *t);
                // The height comes from the wall edge, not from the segment. If the edge rises
                // from 1 to 3 and the hit lies a quarter along it, y becomes 1.5.
                float s;
                navDistancePtSegSqr2D(hitPoint, va, vb, s);
                hitPoint[1] = va[1] + (vb[1] - va[1]) * s;
            }
            break;
        }
        curRef = nextRef;
    }
    // Covers leaving the loop without a wall normal; the point then lies at t on the segment
    // itself.
    if (hitPoint && *t != FLT_MAX && navVlenSqr(hitNormal) == 0)
        navVlerp(hitPoint, startPos, endPos, *t);
    if (pathCount)
        *pathCount = n;
    return status;
}

NavStatus NavMeshRaycasts::SurfaceCast(PolyRef startRef, const float* startPos, const float* endPos,
                                       const QueryFilter* filter, float* t, float* hitNormal, unsigned int* hitFlags,
                                       float* cost) const
{
    *t = 0;
    *cost = 0;
    if (hitFlags)
        *hitFlags = 0;
    navVset(hitNormal, 0, 0, 0);
    if (!m_NavQuery.m_NavMesh || !filter || !m_NavQuery.m_NavMesh->IsValidPolyRef(startRef))
        return kNavFailure | kNavInvalidParam;

    const float dir[3] = { endPos[0] - startPos[0], 0, endPos[2] - startPos[2] };
    const float lengthSqr = navVdot2D(dir, dir);
    const float length = std::sqrt(lengthSqr);

    float normal[3] = { 0, 0, 0 };
    int stepsLeft = m_NavQuery.m_NavMesh->GetTotalPolyCount() + 1;
    PolyRef curRef = startRef;
    while (curRef && stepsLeft-- > 0)
    {
        const NavMeshTile* tile;
        const NavMeshPoly* poly;
        m_NavQuery.m_NavMesh->GetTileAndPolyByRefUnsafe(curRef, &tile, &poly);
        if (!filter->PassFilter(curRef, tile, poly))
        {
            // Only a polygon refused by the filter reports its flags. A plain wall leaves hitFlags
            // at 0, which lets the caller tell the two apart.
            if (hitFlags)
                *hitFlags = poly->flags;
            break;
        }

        const int nv = poly->vertCount;
        float rel[kNavMeshVertsPerPoly * 3];
        float side[kNavMeshVertsPerPoly];
        for (int i = 0; i < nv; ++i)
        {
            navVsub(&rel[i * 3], PolyVert(tile, poly, i), startPos);
            // The sign tells on which side of the ray's line the vertex lies. For dir (10, 0, 0)
            // this is 10 times the vertex's z offset.
            side[i] = dir[0] * rel[i * 3 + 2] - dir[2] * rel[i * 3 + 0];
        }

        float bestT = 1.0f;
        PolyRef nextRef = 0;
        for (int h = 0; h < nv; ++h)
        {
            const int j = (h + 1) % nv;
            // Only a change from positive to negative counts, which picks the edge where the ray
            // leaves and ignores the one where it entered. The small tolerance drops edges lying
            // along the ray.
            const bool crossed = (side[h] > 0.0001f && side[j] <= 0) || (side[h] >= 0 && side[j] < -0.0001f);
            if (!crossed)
                continue;
            const float s = side[h] / (side[h] - side[j]);
            float crossing[3];
            navVlerp(crossing, &rel[h * 3], &rel[j * 3], s);
            // With dir (10, 0, 0) and an edge running from (4, 0, 2) to (4, 0, -2), s is 0.5, the
            // crossing is (4, 0, 0) and param is 40 / 100 = 0.4.
            const float param = lengthSqr > 0 ? navVdot2D(crossing, dir) / lengthSqr : 0;
            // On a tie, as when the ray passes through a shared vertex, an edge that leads to a
            // neighbour replaces one that does not.
            if (param < bestT || (param == bestT && !nextRef))
            {
                bestT = param;
                nextRef = RefOnEdge(tile, poly, h);
                navVset(normal, rel[j * 3 + 2] - rel[h * 3 + 2], 0, -(rel[j * 3 + 0] - rel[h * 3 + 0]));
            }
        }

        *cost += length * (bestT - *t) * filter->GetAreaCost(poly->GetArea());
        // A zero-length cast crosses no edge, so bestT keeps its initial 1 and the cast succeeds
        // here at no cost.
        if (bestT > 0.9999f)
        {
            *t = 1.0f;
            return kNavSuccess;
        }
        *t = navMax(bestT, 0.0f);
        curRef = nextRef;
    }

    // The normal is that of the last edge crossed. It stays zero when the start polygon itself was
    // refused.
    const float len = navVlen(normal);
    if (len > 0)
        navVscale(hitNormal, normal, 1.0f / len);
    return kNavSuccess;
}

