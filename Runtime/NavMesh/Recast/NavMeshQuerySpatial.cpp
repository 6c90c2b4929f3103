/*
 * Answers local questions about the mesh: which polygons a box touches, the nearest point on a
 * polygon, its height, the portal between two polygons and the walls around one. Lookups by
 * reference go through LookUpPoly, and work that several methods share sits in the InTile methods,
 * which take the tile and polygon already found. FindNearestPoly chains the parts: QueryPolygons
 * collects candidates, ClosestPointOnPoly finds the point on each, and GetPolyHeightInTile
 * supplies its height. Results go to buffers of the caller, and a full polygon or segment buffer
 * adds a detail to a successful status instead of failing. Walks and spreading searches are passed
 * on to helper objects.
 */
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/Private/NavMeshLocalSearch.h"
#include "Runtime/NavMesh/Recast/Private/NavMeshNode.h"
#include "Runtime/NavMesh/Recast/Private/NavMeshPolyAccess.h"
#include "Runtime/NavMesh/Recast/Private/NavMeshRaycasts.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include <cfloat>

namespace
{
const int kMaxTilesPerCell = 32;
const int kMaxNearestCandidates = 128;
const int kMaxEdgeIntervals = 16;

// The point of the polygon nearest pos in 2D: pos itself when inside, else on the nearest edge.
// verts receives the polygon's corners.
bool NearestPointOnOutline(const NavMeshTile* tile, const NavMeshPoly* poly, const float* pos, float* verts,
                           float* closest)
{
    float edged[kNavMeshVertsPerPoly];
    float edget[kNavMeshVertsPerPoly];
    const int nv = CopyPolyVerts(tile, poly, verts);
    // Fills edged with the squared distance to each edge and edget with the position along that
    // edge, both needed only when pos lies outside. A point inside keeps its own height, so
    // callers that want the surface height must set it afterwards.
    if (navDistancePtPolyEdgesSqr(pos, verts, nv, edged, edget))
    {
        navVcopy(closest, pos);
        return true;
    }
    int imin = 0;
    for (int i = 1; i < nv; ++i)
    {
        if (edged[i] < edged[imin])
            imin = i;
    }
    // Edge i runs from corner i to the next one, and the modulo closes the outline: with 5
    // corners, edge 4 ends at corner 0. The height is interpolated along the edge too.
    navVlerp(closest, &verts[imin * 3], &verts[((imin + 1) % nv) * 3], edget[imin]);
    return false;
}

// False without a mesh or for an invalid reference.
bool LookUpPoly(const TiledNavMesh* mesh, PolyRef ref, const NavMeshTile** tile, const NavMeshPoly** poly)
{
    // The mesh test comes first, so without a mesh tile and poly are not written. Callers may read
    // them only after a true result.
    return mesh && !NavStatusFailed(mesh->GetTileAndPolyByRef(ref, tile, poly));
}

// A stretch of one polygon edge in steps of 1/255 of its length, with the polygon behind it, or
// ref 0 for the end markers. The bounds are signed and wider than a byte because the markers use
// -1 and 256.
struct SegInterval
{
    PolyRef ref;
    short tmin, tmax;
};

// Keeps the list sorted by tmin, which the gap search in GetPolyWallSegments depends on. An
// interval with an equal tmin goes behind those already there, and one that finds the list full is
// dropped. With starts 0 and 100 held, a start of 50 gets index 1 and the 100 moves up to 2.
void InsertInterval(SegInterval* ints, int& nints, int maxInts, short tmin, short tmax, PolyRef ref)
{
    if (nints + 1 > maxInts)
        return;
    int idx = 0;
    while (idx < nints && ints[idx].tmin <= tmin)
        idx++;
    // Runs from the back so that no entry is overwritten before it has been moved.
    for (int i = nints; i > idx; --i)
        ints[i] = ints[i - 1];
    ints[idx].ref = ref;
    ints[idx].tmin = tmin;
    ints[idx].tmax = tmax;
    nints++;
}

// Collects segments into the caller's arrays. It is filled by a braced list in
// GetPolyWallSegments, so the order of the fields matters.
struct SegmentWriter
{
    float* verts;
    PolyRef* refs;
    int count;
    int capacity;
    NavStatus status;

    void Add(const float* va, const float* vb, float tmin, float tmax, PolyRef ref)
    {
        // Unlike in QueryPolygons, the detail is set only when a segment really had to be left
        // out, not when the last one just fits. Later calls end here too, so the segments kept are
        // the first ones found.
        if (count >= capacity)
        {
            status |= kNavBufferTooSmall;
            return;
        }
        // One segment takes 6 floats, so segment 2 starts at float 12 and its end point at float
        // 15.
        navVlerp(&verts[count * 6], va, vb, tmin);
        navVlerp(&verts[count * 6 + 3], va, vb, tmax);
        if (refs)
            refs[count] = ref;
        count++;
    }
};
}

NavStatus NavMeshQuery::QueryPolygons(const float* center, const float* extents, const QueryFilter* filter,
                                      PolyRef* polys, int* polyCount, int maxPolys) const
{
    *polyCount = 0;
    if (!m_NavMesh || !filter || maxPolys < 0)
        return kNavFailure | kNavInvalidParam;

    float bmin[3], bmax[3];
    // The extents are half sizes: a centre of 10 with an extent of 2 covers 8 to 12 on that axis.
    navVsub(bmin, center, extents);
    navVadd(bmax, center, extents);

    int minx, miny, maxx, maxy;
    // A box that meets no tiles is a normal empty result, not an error.
    if (!m_NavMesh->GetTileRange(bmin, bmax, minx, miny, maxx, maxy))
        return kNavSuccess;

    int n = 0;
    for (int y = miny; y <= maxy; ++y)
    {
        for (int x = minx; x <= maxx; ++x)
        {
            // Several tiles can share one grid cell, so each cell yields a list rather than a
            // single tile.
            const NavMeshTile* tiles[kMaxTilesPerCell];
            const int tileCount = m_NavMesh->GetTilesAt(x, y, tiles, kMaxTilesPerCell);
            for (int j = 0; j < tileCount; ++j)
            {
                // Each tile writes behind the results so far and is told only the room that
                // remains.
                n += m_NavMesh->QueryPolygonsInTile(tiles[j], bmin, bmax, filter, polys + n, maxPolys - n);
                // Stops as soon as the buffer is full, so the detail does not prove that another
                // polygon was waiting. With maxPolys 0 the first tile already ends the search
                // here.
                if (n >= maxPolys)
                {
                    *polyCount = n;
                    return kNavSuccess | kNavBufferTooSmall;
                }
            }
        }
    }
    *polyCount = n;
    return kNavSuccess;
}

NavStatus NavMeshQuery::FindNearestPoly(const float* center, const float* extents, const QueryFilter* filter,
                                        PolyRef* nearestRef, float* nearestPt) const
{
    *nearestRef = 0;
    PolyRef polys[kMaxNearestCandidates];
    int polyCount = 0;
    const NavStatus status = QueryPolygons(center, extents, filter, polys, &polyCount, kMaxNearestCandidates);
    // A full candidate buffer does not count as a failure; the nearest is then chosen among the
    // polygons collected up to that point.
    if (NavStatusFailed(status))
        return status;

    PolyRef nearest = 0;
    float nearestDistanceSqr = FLT_MAX;
    float best[3] = { 0, 0, 0 };
    for (int i = 0; i < polyCount; ++i)
    {
        float closest[3];
        if (NavStatusFailed(ClosestPointOnPoly(polys[i], center, closest)))
            continue;
        const float d = navVdistSqr(center, closest);
        // Squared distances sort like plain ones and save the root. The strict comparison keeps
        // the earlier candidate on a tie.
        if (d < nearestDistanceSqr)
        {
            nearestDistanceSqr = d;
            navVcopy(best, closest);
            nearest = polys[i];
        }
    }
    // Finding nothing is still a success, so callers have to test nearestRef and not just the
    // status.
    if (nearest && nearestPt)
        navVcopy(nearestPt, best);
    *nearestRef = nearest;
    return kNavSuccess;
}

NavStatus NavMeshQuery::FindNearestPolyForDestination(const float* center, const float* extents,
                                                      const QueryFilter* filter, PolyRef* nearestRef,
                                                      float* nearestPt) const
{
    const NavStatus status = FindNearestPoly(center, extents, filter, nearestRef, nearestPt);
    // FindNearestPoly zeroes nearestRef before anything can go wrong, so the centre is also
    // written when the query itself failed, while the status still tells of the failure.
    if (!*nearestRef && nearestPt)
        navVcopy(nearestPt, center);
    return status;
}

NavStatus NavMeshQuery::ClosestPointOnPoly(PolyRef ref, const float* pos, float* closest) const
{
    const NavMeshTile* tile;
    const NavMeshPoly* poly;
    if (!LookUpPoly(m_NavMesh, ref, &tile, &poly))
        return kNavFailure | kNavInvalidParam;
    return ClosestPointOnPolyInTile(ref, tile, poly, pos, closest);
}

NavStatus NavMeshQuery::ClosestPointOnPolyInTile(PolyRef ref, const NavMeshTile* tile, const NavMeshPoly* poly,
                                                 const float* pos, float* closest) const
{
    // The answer for a connection is one of its two end points, never a point between them; at
    // equal distance the second is taken.
    if (poly->GetType() == kPolyTypeOffMeshConnection)
    {
        const float* v0 = PolyVert(tile, poly, 0);
        const float* v1 = PolyVert(tile, poly, 1);
        navVcopy(closest, navVdistSqr(pos, v0) < navVdistSqr(pos, v1) ? v0 : v1);
        return kNavSuccess;
    }

    float verts[kNavMeshVertsPerPoly * 3];
    // Settles the position in 2D first. The height is then looked up at that point rather than at
    // pos, which may lie outside the polygon.
    NearestPointOnOutline(tile, poly, pos, verts, closest);
    const int nv = poly->vertCount;

    float h;
    if (!NavStatusFailed(GetPolyHeightInTile(ref, tile, poly, closest, &h)))
    {
        closest[1] = h;
    }
    else if (tile->header->flags & kTileHeightMesh)
    {
        for (int i = 2; i < nv; ++i)
        {
            if (navClosestHeightPointTriangle(closest, &verts[0], &verts[(i - 1) * 3], &verts[i * 3], h))
            {
                closest[1] = h;
                break;
            }
        }
    }
    return kNavSuccess;
}

NavStatus NavMeshQuery::ClosestPointOnPolyBoundary(PolyRef ref, const float* pos, float* closest) const
{
    const NavMeshTile* tile;
    const NavMeshPoly* poly;
    if (!LookUpPoly(m_NavMesh, ref, &tile, &poly))
        return kNavFailure | kNavInvalidParam;

    float verts[kNavMeshVertsPerPoly * 3];
    // Only the 2D step is done here: the height is that of pos when it lies inside, or that of the
    // edge when it does not.
    NearestPointOnOutline(tile, poly, pos, verts, closest);
    return kNavSuccess;
}

NavStatus NavMeshQuery::GetPolyHeight(PolyRef ref, const float* pos, float* height) const
{
    const NavMeshTile* tile;
    const NavMeshPoly* poly;
    if (!LookUpPoly(m_NavMesh, ref, &tile, &poly))
        return kNavFailure | kNavInvalidParam;
    return GetPolyHeightInTile(ref, tile, poly, pos, height);
}

NavStatus NavMeshQuery::GetPolyHeightInTile(PolyRef ref, const NavMeshTile* tile, const NavMeshPoly* poly,
                                            const float* pos, float* height) const
{
    if (poly->GetType() == kPolyTypeOffMeshConnection)
    {
        const float* v0 = PolyVert(tile, poly, 0);
        const float* v1 = PolyVert(tile, poly, 1);
        const float d0 = navVdist(pos, v0);
        const float d1 = navVdist(pos, v1);
        // The height is blended by the distances to both ends. With ends at heights 2 and 6 and
        // distances 1 and 3, it is 2 + 4 * 1 / 4 = 3. The sum is 0 only when pos and both ends
        // coincide, and the test then avoids a division by zero.
        const float sum = d0 + d1;
        *height = sum > 0 ? v0[1] + (v1[1] - v0[1]) * d0 / sum : v0[1];
        return kNavSuccess;
    }

    // A height provider replaces the detail mesh altogether: its status is returned as it is, with
    // no second try below. Connections never get this far.
    if (m_HeightQuery)
        return m_HeightQuery->GetHeight(ref, pos, height);

    // Detail meshes are stored in the order of the polygons, so the index is shared. The
    // subtraction is valid only if poly lies in this tile's own array.
    const int ip = static_cast<int>(poly - tile->polys);
    const NavMeshDetailMesh* dm = &tile->detailMeshes[ip];
    // In tiles with this flag the search goes through all triangles and keeps the highest hit; in
    // others the first hit is the answer.
    const bool highest = (tile->header->flags & kTileHeightMesh) != 0;
    const int nv = poly->vertCount;
    bool found = false;
    float best = 0;
    for (int j = 0; j < dm->triCount; ++j)
    {
        const unsigned short* t = &tile->detailTris[(dm->triBase + j) * kNavDetailTriStride];
        const float* v[3];
        for (int k = 0; k < 3; ++k)
        {
            // Indices below nv name the polygon's own corners, and higher ones count into the
            // extra detail vertices. With 5 corners, index 7 is extra vertex 2 behind vertBase.
            if (t[k] < nv)
                v[k] = PolyVert(tile, poly, t[k]);
            else
                v[k] = &tile->detailVerts[(dm->vertBase + (t[k] - nv)) * 3];
        }
        float h;
        if (!navClosestHeightPointTriangle(pos, v[0], v[1], v[2], h))
            continue;
        if (!highest)
        {
            *height = h;
            return kNavSuccess;
        }
        // Testing found first lets a negative height win over the initial 0.
        if (!found || h > best)
            best = h;
        found = true;
    }
    // No triangle lies under or over pos, so height is left as it was. ClosestPointOnPolyInTile
    // relies on this failure to try its fallback.
    if (!found)
        return kNavFailure | kNavInvalidParam;
    *height = best;
    return kNavSuccess;
}

NavStatus NavMeshQuery::GetPortalPoints(PolyRef from, PolyRef to, float* left, float* right,
                                        unsigned char* fromType, unsigned char* toType) const
{
    const NavMeshTile* fromTile;
    const NavMeshPoly* fromPoly;
    const NavMeshTile* toTile;
    const NavMeshPoly* toPoly;
    if (!LookUpPoly(m_NavMesh, from, &fromTile, &fromPoly) || !LookUpPoly(m_NavMesh, to, &toTile, &toPoly))
        return kNavFailure | kNavInvalidParam;
    // The types are written before the portal is looked up, so they are set even if the two
    // polygons turn out not to be linked.
    if (fromType)
        *fromType = fromPoly->GetType();
    if (toType)
        *toType = toPoly->GetType();
    return GetPortalPointsInTiles(from, fromPoly, fromTile, to, toPoly, toTile, left, right);
}

NavStatus NavMeshQuery::GetPortalPointsInTiles(PolyRef from, const NavMeshPoly* fromPoly, const NavMeshTile* fromTile,
                                               PolyRef to, const NavMeshPoly* toPoly, const NavMeshTile* toTile,
                                               float* left, float* right) const
{
    // Links have a direction: this one must lead from fromPoly to the target, and without it there
    // is no portal.
    const NavMeshLink* link = LinkTo(fromTile, fromPoly, to);
    if (!link)
        return kNavFailure | kNavInvalidParam;

    // For a connection, the link's edge number picks one of its end points. The portal is that
    // single point, so left and right are equal.
    if (fromPoly->GetType() == kPolyTypeOffMeshConnection)
    {
        if (link->edge >= fromPoly->vertCount)
            return kNavFailure | kNavInvalidParam;
        navVcopy(left, PolyVert(fromTile, fromPoly, link->edge));
        navVcopy(right, left);
        return kNavSuccess;
    }
    if (toPoly->GetType() == kPolyTypeOffMeshConnection)
    {
        // The link found above only names an edge of the ground polygon. The end point touched is
        // known to the connection's own link, so the reverse link is needed, and the call fails
        // when there is none.
        const NavMeshLink* back = LinkTo(toTile, toPoly, from);
        if (!back || back->edge >= toPoly->vertCount)
            return kNavFailure | kNavInvalidParam;
        navVcopy(left, PolyVert(toTile, toPoly, back->edge));
        navVcopy(right, left);
        return kNavSuccess;
    }

    const int nv = fromPoly->vertCount;
    if (link->edge >= nv)
        return kNavFailure | kNavInvalidParam;
    const float* v0 = PolyVert(fromTile, fromPoly, link->edge);
    const float* v1 = PolyVert(fromTile, fromPoly, (link->edge + 1) % nv);
    navVcopy(left, v0);
    navVcopy(right, v1);
    // A link may cover just part of an edge, with bounds in steps of 1/255. Bounds of 51 and 204
    // narrow the portal to the stretch from 0.2 to 0.8 of the edge.
    if (!CoversWholeEdge(link))
    {
        const float s = 1.0f / 255.0f;
        navVlerp(left, v0, v1, navMax(0.0f, link->bmin * s));
        navVlerp(right, v0, v1, navMin(1.0f, link->bmax * s));
    }
    return kNavSuccess;
}

bool NavMeshQuery::GetPolyEdge(PolyRef ref, int edge, float* start, float* end) const
{
    const NavMeshTile* tile;
    const NavMeshPoly* poly;
    if (!LookUpPoly(m_NavMesh, ref, &tile, &poly))
        return false;
    if (edge < 0 || edge >= poly->vertCount)
        return false;
    navVcopy(start, PolyVert(tile, poly, edge));
    // The modulo makes the last edge end at corner 0 again.
    navVcopy(end, PolyVert(tile, poly, (edge + 1) % poly->vertCount));
    return true;
}

NavStatus NavMeshQuery::GetPolyWallSegments(PolyRef ref, const QueryFilter* filter, float* segmentVerts,
                                            PolyRef* segmentRefs, int* segmentCount, int maxSegments) const
{
    *segmentCount = 0;
    const NavMeshTile* tile;
    const NavMeshPoly* poly;
    if (!filter || !LookUpPoly(m_NavMesh, ref, &tile, &poly))
        return kNavFailure | kNavInvalidParam;

    SegmentWriter out = { segmentVerts, segmentRefs, 0, maxSegments, kNavSuccess };
    const bool storePortals = segmentRefs != nullptr;
    const int nv = poly->vertCount;
    const float s = 1.0f / 255.0f;
    for (int i = 0; i < nv; ++i)
    {
        const float* vi = PolyVert(tile, poly, i);
        const float* vk = PolyVert(tile, poly, (i + 1) % nv);

        // This flag has to be tested before the plain neighbour number below, because a flagged
        // entry is non-zero too but holds no polygon index of this tile.
        if (poly->neis[i] & kNavExtLink)
        {
            SegInterval ints[kMaxEdgeIntervals];
            int nints = 0;
            for (unsigned int k = poly->firstLink; k != kNavNullLink; k = tile->links[k].next)
            {
                const NavMeshLink* link = &tile->links[k];
                // The polygon's links form one list for all its edges, so those of other edges are
                // passed over, as are links without a target.
                if (link->edge != i || !link->ref)
                    continue;
                const NavMeshTile* neiTile;
                const NavMeshPoly* neiPoly;
                m_NavMesh->GetTileAndPolyByRefUnsafe(link->ref, &neiTile, &neiPoly);
                // A neighbour that the filter refuses is left out of the list, so its stretch
                // shows up as a gap and becomes a wall.
                if (filter->PassFilter(link->ref, neiTile, neiPoly))
                    InsertInterval(ints, nints, kMaxEdgeIntervals, link->bmin, link->bmax, link->ref);
            }
            // The two markers frame the edge so that gaps at its ends are found like those in the
            // middle. -1 sorts ahead of a link that starts at 0, and their inner bounds, 0 and
            // 255, are the ends of the edge.
            InsertInterval(ints, nints, kMaxEdgeIntervals, -1, 0, 0);
            InsertInterval(ints, nints, kMaxEdgeIntervals, 255, 256, 0);

            // Each gap between neighbouring intervals is a wall. A link from 51 to 204 yields
            // walls from 0 to 0.2 and from 0.8 to 1, plus the portal between them when portals are
            // wanted. An edge without links gives one wall over its full length, and a link from 0
            // to 255 gives none.
            for (int k = 1; k < nints; ++k)
            {
                if (storePortals && ints[k].ref)
                    out.Add(vi, vk, ints[k].tmin * s, ints[k].tmax * s, ints[k].ref);
                const int imin = ints[k - 1].tmax;
                const int imax = ints[k].tmin;
                if (imin != imax)
                    out.Add(vi, vk, imin * s, imax * s, 0);
            }
            continue;
        }

        if (poly->neis[i])
        {
            // Neighbours within the tile are stored as index plus one, leaving 0 for none: an
            // entry of 4 means polygon 3. Joined with the tile's base reference, the index gives
            // the full reference.
            const unsigned int idx = poly->neis[i] - 1u;
            const PolyRef neiRef = m_NavMesh->GetPolyRefBase(tile) | idx;
            if (storePortals)
            {
                out.Add(vi, vk, 0, 1, neiRef);
                continue;
            }
            // When only walls are wanted, an edge that leads to a passable neighbour is not
            // reported.
            if (filter->PassFilter(neiRef, tile, &tile->polys[idx]))
                continue;
        }
        out.Add(vi, vk, 0, 1, 0);
    }
    *segmentCount = out.count;
    return out.status;
}

unsigned int NavMeshQuery::GetPolyFlags(PolyRef ref) const
{
    const NavMeshTile* tile;
    const NavMeshPoly* poly;
    if (!LookUpPoly(m_NavMesh, ref, &tile, &poly))
        return 0xffff;
    // A mask test on the result also succeeds for an invalid reference, since 0xffff has the low
    // 16 bits set. Callers that care must check for that value first.
    return poly->flags;
}

bool NavMeshQuery::PassesFilter(PolyRef ref, const QueryFilter* filter) const
{
    const NavMeshTile* tile;
    const NavMeshPoly* poly;
    // A null filter lets nothing pass, and testing it first keeps the call below from using it.
    if (!filter || !LookUpPoly(m_NavMesh, ref, &tile, &poly))
        return false;
    return filter->PassFilter(ref, tile, poly);
}

// The walks along a segment and the searches spreading from a polygon, done by classes of their own.

NavStatus NavMeshQuery::Raycast(PolyRef startRef, const float* startPos, const float* endPos, const QueryFilter* filter, float* t,
                                float* hitNormal, float* hitPoint, PolyRef* path, int* pathCount, int maxPath) const
{
    return NavMeshRaycasts(*this).Raycast(startRef, startPos, endPos, filter, t, hitNormal, hitPoint, path, pathCount, maxPath);
}

NavStatus NavMeshQuery::SurfaceCast(PolyRef startRef, const float* startPos, const float* endPos, const QueryFilter* filter, float* t,
                                    float* hitNormal, unsigned int* hitFlags, float* cost) const
{
    return NavMeshRaycasts(*this).SurfaceCast(startRef, startPos, endPos, filter, t, hitNormal, hitFlags, cost);
}

NavStatus NavMeshQuery::FindClosestEdge(PolyRef startRef, const float* centerPos, const QueryFilter* filter, float* hitPos,
                                        float* hitNormal, unsigned int* hitFlags)
{
    // The search runs on the main pool and queue of this query, so the method cannot be const, and
    // nodes left there by an earlier search should not be relied on afterwards.
    return NavMeshLocalSearch(*this).FindClosestEdge(startRef, centerPos, filter, hitPos, hitNormal, hitFlags);
}

NavStatus NavMeshQuery::MoveAlongSurface(PolyRef startRef, const float* startPos, const float* endPos, const QueryFilter* filter,
                                         float* resultPos, PolyRef* visited, int* visitedCount, int maxVisitedSize)
{
    return NavMeshLocalSearch(*this).MoveAlongSurface(startRef, startPos, endPos, filter, resultPos, visited, visitedCount, maxVisitedSize);
}

NavStatus NavMeshQuery::FindLocalNeighbourhood(PolyRef startRef, const float* centerPos, float radius, const QueryFilter* filter,
                                               PolyRef* resultRef, PolyRef* resultParent, int* resultCount, int maxResult)
{
    return NavMeshLocalSearch(*this).FindLocalNeighbourhood(startRef, centerPos, radius, filter, resultRef, resultParent, resultCount,
                                                            maxResult);
}
