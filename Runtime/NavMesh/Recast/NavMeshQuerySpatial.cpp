#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/Private/NavMeshNode.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include <cfloat>

namespace
{
const int kMaxTilesPerCell = 32;
const int kMaxNearestCandidates = 128;
const int kMaxLocalStack = 48;
const int kMaxEdgeNeighbours = 8;
const int kMaxEdgeIntervals = 16;

int CopyPolyVerts(const NavMeshTile* tile, const NavMeshPoly* poly, float* verts)
{
    const int nv = poly->vertCount;
    for (int i = 0; i < nv; ++i)
        navVcopy(&verts[i * 3], &tile->verts[poly->verts[i] * 3]);
    return nv;
}

// The point of the polygon nearest pos in 2D: pos itself when inside, else on the nearest edge.
// verts receives the polygon's corners.
bool NearestPointOnOutline(const NavMeshTile* tile, const NavMeshPoly* poly, const float* pos, float* verts,
                           float* closest)
{
    float edged[kNavMeshVertsPerPoly];
    float edget[kNavMeshVertsPerPoly];
    const int nv = CopyPolyVerts(tile, poly, verts);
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
    navVlerp(closest, &verts[imin * 3], &verts[((imin + 1) % nv) * 3], edget[imin]);
    return false;
}

const float* PolyVert(const NavMeshTile* tile, const NavMeshPoly* poly, int i)
{
    return &tile->verts[poly->verts[i] * 3];
}

// False without a mesh or for an invalid reference.
bool LookUpPoly(const TiledNavMesh* mesh, PolyRef ref, const NavMeshTile** tile, const NavMeshPoly** poly)
{
    return mesh && !NavStatusFailed(mesh->GetTileAndPolyByRef(ref, tile, poly));
}

// Target of poly's first link on the given edge, or 0.
PolyRef RefOnEdge(const NavMeshTile* tile, const NavMeshPoly* poly, int edge)
{
    for (unsigned int i = poly->firstLink; i != kNavNullLink; i = tile->links[i].next)
    {
        if (tile->links[i].edge == edge)
            return tile->links[i].ref;
    }
    return 0;
}

const NavMeshLink* LinkTo(const NavMeshTile* tile, const NavMeshPoly* poly, PolyRef target)
{
    for (unsigned int i = poly->firstLink; i != kNavNullLink; i = tile->links[i].next)
    {
        if (tile->links[i].ref == target)
            return &tile->links[i];
    }
    return nullptr;
}

// Internal links and links whose portal spans the whole edge.
bool CoversWholeEdge(const NavMeshLink* link)
{
    return link->side == 0xff || (link->bmin == 0 && link->bmax == 255);
}

// Distance from pos to its nearest point on the edge va-vb (in 2D), which nearest receives.
float NearestOnEdge(const float* pos, const float* va, const float* vb, float* nearest)
{
    float s;
    navDistancePtSegSqr2D(pos, va, vb, s);
    navVlerp(nearest, va, vb, s);
    return navVdist(pos, nearest);
}

// Edge normal (dz, 0, -dx) of the edge from va to vb, normalised.
void EdgeNormal(float* normal, const float* va, const float* vb)
{
    navVset(normal, vb[2] - va[2], 0, -(vb[0] - va[0]));
    const float len = navVlen(normal);
    if (len > 0)
        navVscale(normal, normal, 1.0f / len);
}

struct SegInterval
{
    PolyRef ref;
    short tmin, tmax;
};

void InsertInterval(SegInterval* ints, int& nints, int maxInts, short tmin, short tmax, PolyRef ref)
{
    if (nints + 1 > maxInts)
        return;
    int idx = 0;
    while (idx < nints && ints[idx].tmin <= tmin)
        idx++;
    for (int i = nints; i > idx; --i)
        ints[i] = ints[i - 1];
    ints[idx].ref = ref;
    ints[idx].tmin = tmin;
    ints[idx].tmax = tmax;
    nints++;
}

struct SegmentWriter
{
    float* verts;
    PolyRef* refs;
    int count;
    int capacity;
    NavStatus status;

    void Add(const float* va, const float* vb, float tmin, float tmax, PolyRef ref)
    {
        if (count >= capacity)
        {
            status |= kNavBufferTooSmall;
            return;
        }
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
    navVsub(bmin, center, extents);
    navVadd(bmax, center, extents);

    int minx, miny, maxx, maxy;
    if (!m_NavMesh->GetTileRange(bmin, bmax, minx, miny, maxx, maxy))
        return kNavSuccess;

    int n = 0;
    for (int y = miny; y <= maxy; ++y)
    {
        for (int x = minx; x <= maxx; ++x)
        {
            const NavMeshTile* tiles[kMaxTilesPerCell];
            const int tileCount = m_NavMesh->GetTilesAt(x, y, tiles, kMaxTilesPerCell);
            for (int j = 0; j < tileCount; ++j)
            {
                n += m_NavMesh->QueryPolygonsInTile(tiles[j], bmin, bmax, filter, polys + n, maxPolys - n);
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
        if (d < nearestDistanceSqr)
        {
            nearestDistanceSqr = d;
            navVcopy(best, closest);
            nearest = polys[i];
        }
    }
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
    if (poly->GetType() == kPolyTypeOffMeshConnection)
    {
        const float* v0 = PolyVert(tile, poly, 0);
        const float* v1 = PolyVert(tile, poly, 1);
        navVcopy(closest, navVdistSqr(pos, v0) < navVdistSqr(pos, v1) ? v0 : v1);
        return kNavSuccess;
    }

    float verts[kNavMeshVertsPerPoly * 3];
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
        const float sum = d0 + d1;
        *height = sum > 0 ? v0[1] + (v1[1] - v0[1]) * d0 / sum : v0[1];
        return kNavSuccess;
    }

    if (m_HeightQuery)
        return m_HeightQuery->GetHeight(ref, pos, height);

    const int ip = static_cast<int>(poly - tile->polys);
    const NavMeshDetailMesh* dm = &tile->detailMeshes[ip];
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
        if (!found || h > best)
            best = h;
        found = true;
    }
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
    const NavMeshLink* link = LinkTo(fromTile, fromPoly, to);
    if (!link)
        return kNavFailure | kNavInvalidParam;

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
    navVcopy(end, PolyVert(tile, poly, (edge + 1) % poly->vertCount));
    return true;
}

NavStatus NavMeshQuery::Raycast(PolyRef startRef, const float* startPos, const float* endPos,
                                const QueryFilter* filter, float* t, float* hitNormal, float* hitPoint,
                                PolyRef* path, int* pathCount, int maxPath) const
{
    *t = 0;
    navVset(hitNormal, 0, 0, 0);
    if (pathCount)
        *pathCount = 0;
    if (!m_NavMesh || !filter || !m_NavMesh->IsValidPolyRef(startRef))
        return kNavFailure | kNavInvalidParam;

    NavStatus status = kNavSuccess;
    int n = 0;
    // A straight ray crosses each convex polygon once; more steps than polygons means bad data.
    int stepsLeft = m_NavMesh->GetTotalPolyCount() + 1;
    PolyRef curRef = startRef;
    while (curRef && stepsLeft-- > 0)
    {
        const NavMeshTile* tile;
        const NavMeshPoly* poly;
        m_NavMesh->GetTileAndPolyByRefUnsafe(curRef, &tile, &poly);

        float verts[kNavMeshVertsPerPoly * 3];
        const int nv = CopyPolyVerts(tile, poly, verts);
        float tmin, tmax;
        int segMin, segMax;
        if (!navIntersectSegmentPoly2D(startPos, endPos, verts, nv, tmin, tmax, segMin, segMax) && segMax != -1)
            break;
        if (tmax > *t)
            *t = tmax;

        if (path)
        {
            if (n < maxPath)
                path[n++] = curRef;
            else
                status |= kNavBufferTooSmall;
        }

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
            m_NavMesh->GetTileAndPolyByRefUnsafe(link->ref, &nextTile, &nextPoly);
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
                float s;
                navDistancePtSegSqr2D(hitPoint, va, vb, s);
                hitPoint[1] = va[1] + (vb[1] - va[1]) * s;
            }
            break;
        }
        curRef = nextRef;
    }
    if (hitPoint && *t != FLT_MAX && navVlenSqr(hitNormal) == 0)
        navVlerp(hitPoint, startPos, endPos, *t);
    if (pathCount)
        *pathCount = n;
    return status;
}

NavStatus NavMeshQuery::SurfaceCast(PolyRef startRef, const float* startPos, const float* endPos,
                                    const QueryFilter* filter, float* t, float* hitNormal, unsigned int* hitFlags,
                                    float* cost) const
{
    *t = 0;
    *cost = 0;
    if (hitFlags)
        *hitFlags = 0;
    navVset(hitNormal, 0, 0, 0);
    if (!m_NavMesh || !filter || !m_NavMesh->IsValidPolyRef(startRef))
        return kNavFailure | kNavInvalidParam;

    const float dir[3] = { endPos[0] - startPos[0], 0, endPos[2] - startPos[2] };
    const float lengthSqr = navVdot2D(dir, dir);
    const float length = std::sqrt(lengthSqr);

    float normal[3] = { 0, 0, 0 };
    int stepsLeft = m_NavMesh->GetTotalPolyCount() + 1;
    PolyRef curRef = startRef;
    while (curRef && stepsLeft-- > 0)
    {
        const NavMeshTile* tile;
        const NavMeshPoly* poly;
        m_NavMesh->GetTileAndPolyByRefUnsafe(curRef, &tile, &poly);
        if (!filter->PassFilter(curRef, tile, poly))
        {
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
            side[i] = dir[0] * rel[i * 3 + 2] - dir[2] * rel[i * 3 + 0];
        }

        float bestT = 1.0f;
        PolyRef nextRef = 0;
        for (int h = 0; h < nv; ++h)
        {
            const int j = (h + 1) % nv;
            const bool crossed = (side[h] > 0.0001f && side[j] <= 0) || (side[h] >= 0 && side[j] < -0.0001f);
            if (!crossed)
                continue;
            const float s = side[h] / (side[h] - side[j]);
            float crossing[3];
            navVlerp(crossing, &rel[h * 3], &rel[j * 3], s);
            const float param = lengthSqr > 0 ? navVdot2D(crossing, dir) / lengthSqr : 0;
            if (param < bestT || (param == bestT && !nextRef))
            {
                bestT = param;
                nextRef = RefOnEdge(tile, poly, h);
                navVset(normal, rel[j * 3 + 2] - rel[h * 3 + 2], 0, -(rel[j * 3 + 0] - rel[h * 3 + 0]));
            }
        }

        *cost += length * (bestT - *t) * filter->GetAreaCost(poly->GetArea());
        if (bestT > 0.9999f)
        {
            *t = 1.0f;
            return kNavSuccess;
        }
        *t = navMax(bestT, 0.0f);
        curRef = nextRef;
    }

    const float len = navVlen(normal);
    if (len > 0)
        navVscale(hitNormal, normal, 1.0f / len);
    return kNavSuccess;
}

NavStatus NavMeshQuery::FindClosestEdge(PolyRef startRef, const float* centerPos, const QueryFilter* filter,
                                        float* hitPos, float* hitNormal, unsigned int* hitFlags)
{
    if (!m_NavMesh || !m_NodePool || !filter || !m_NavMesh->IsValidPolyRef(startRef))
        return kNavFailure | kNavInvalidParam;

    m_NodePool->Clear();
    m_OpenList->Clear();

    NavNode* startNode = m_NodePool->GetNode(startRef);
    navVcopy(startNode->pos, centerPos);
    startNode->pidx = 0;
    startNode->cost = 0;
    startNode->total = 0;
    startNode->id = startRef;
    startNode->flags = kNavNodeOpen;
    m_OpenList->Push(startNode);

    NavNode* found = nullptr;
    unsigned int foundFlags = 0;
    while (!m_OpenList->Empty())
    {
        NavNode* bestNode = m_OpenList->Pop();
        bestNode->flags = (bestNode->flags & ~kNavNodeOpen) | kNavNodeClosed;

        // Every wall shares the node of reference 0.
        if (bestNode->id == 0)
        {
            found = bestNode;
            break;
        }
        const NavMeshTile* tile;
        const NavMeshPoly* poly;
        m_NavMesh->GetTileAndPolyByRefUnsafe(bestNode->id, &tile, &poly);
        if (!filter->PassFilter(bestNode->id, tile, poly))
        {
            found = bestNode;
            foundFlags = poly->flags;
            break;
        }

        for (int j = 0; j < poly->vertCount; ++j)
        {
            const PolyRef neighbourRef = RefOnEdge(tile, poly, j);
            NavNode* neighbourNode = m_NodePool->GetNode(neighbourRef);
            if (!neighbourNode || (neighbourNode->flags & kNavNodeClosed))
                continue;

            const float* va = PolyVert(tile, poly, j);
            const float* vb = PolyVert(tile, poly, (j + 1) % poly->vertCount);
            float nearest[3];
            const float cost = NearestOnEdge(centerPos, va, vb, nearest);
            if (neighbourNode->flags & kNavNodeOpen)
            {
                if (cost < neighbourNode->cost)
                {
                    neighbourNode->cost = cost;
                    neighbourNode->total = cost;
                    neighbourNode->pidx = m_NodePool->GetNodeIdx(bestNode);
                    m_OpenList->Modify(neighbourNode);
                }
            }
            else
            {
                neighbourNode->id = neighbourRef;
                neighbourNode->cost = cost;
                neighbourNode->total = cost;
                neighbourNode->pidx = m_NodePool->GetNodeIdx(bestNode);
                neighbourNode->flags = kNavNodeOpen;
                m_OpenList->Push(neighbourNode);
            }
        }
    }

    if (!found || !found->pidx)
        return kNavSuccess;

    // The winning edge is the parent's first nearest edge that leads to the found node.
    const NavNode* parent = m_NodePool->GetNodeAtIdx(found->pidx);
    const NavMeshTile* tile;
    const NavMeshPoly* poly;
    m_NavMesh->GetTileAndPolyByRefUnsafe(parent->id, &tile, &poly);
    float bestCost = FLT_MAX;
    for (int j = 0; j < poly->vertCount; ++j)
    {
        if (RefOnEdge(tile, poly, j) != found->id)
            continue;
        const float* va = PolyVert(tile, poly, j);
        const float* vb = PolyVert(tile, poly, (j + 1) % poly->vertCount);
        float nearest[3];
        const float cost = NearestOnEdge(centerPos, va, vb, nearest);
        if (cost < bestCost)
        {
            bestCost = cost;
            navVcopy(hitPos, nearest);
            EdgeNormal(hitNormal, va, vb);
        }
    }
    if (hitFlags)
        *hitFlags = foundFlags;
    return kNavSuccess;
}

NavStatus NavMeshQuery::MoveAlongSurface(PolyRef startRef, const float* startPos, const float* endPos,
                                         const QueryFilter* filter, float* resultPos, PolyRef* visited,
                                         int* visitedCount, int maxVisitedSize)
{
    *visitedCount = 0;
    if (!m_NavMesh || !m_TinyNodePool || !filter || !m_NavMesh->IsValidPolyRef(startRef))
        return kNavFailure | kNavInvalidParam;

    NavStatus status = kNavSuccess;
    m_TinyNodePool->Clear();

    NavNode* stack[kMaxLocalStack];
    int nstack = 0;

    NavNode* startNode = m_TinyNodePool->GetNode(startRef);
    startNode->pidx = 0;
    startNode->cost = 0;
    startNode->total = 0;
    startNode->id = startRef;
    startNode->flags = kNavNodeClosed;
    stack[nstack++] = startNode;

    float bestPos[3];
    navVcopy(bestPos, startPos);
    float bestDist = FLT_MAX;
    NavNode* bestNode = nullptr;

    float searchPos[3];
    navVlerp(searchPos, startPos, endPos, 0.5f);
    const float searchRadSqr = navSqr(navVdist(startPos, endPos) / 2.0f + 0.001f);

    float verts[kNavMeshVertsPerPoly * 3];
    while (nstack)
    {
        NavNode* curNode = stack[0];
        for (int i = 0; i < nstack - 1; ++i)
            stack[i] = stack[i + 1];
        nstack--;

        const PolyRef curRef = curNode->id;
        const NavMeshTile* curTile;
        const NavMeshPoly* curPoly;
        m_NavMesh->GetTileAndPolyByRefUnsafe(curRef, &curTile, &curPoly);
        const int nv = CopyPolyVerts(curTile, curPoly, verts);

        if (navPointInPolygon(endPos, verts, nv))
        {
            bestNode = curNode;
            navVcopy(bestPos, endPos);
            break;
        }

        for (int j = 0; j < nv; ++j)
        {
            const float* vj = &verts[j * 3];
            const float* vk = &verts[((j + 1) % nv) * 3];

            float tseg;
            const float distSqr = navDistancePtSegSqr2D(endPos, vj, vk, tseg);
            if (distSqr < bestDist)
            {
                navVlerp(bestPos, vj, vk, tseg);
                bestDist = distSqr;
                bestNode = curNode;
            }

            PolyRef neis[kMaxEdgeNeighbours];
            int nneis = 0;
            if (curPoly->neis[j] & kNavExtLink)
            {
                for (unsigned int k = curPoly->firstLink; k != kNavNullLink; k = curTile->links[k].next)
                {
                    const NavMeshLink* link = &curTile->links[k];
                    if (link->edge != j || !link->ref)
                        continue;
                    const NavMeshTile* neiTile;
                    const NavMeshPoly* neiPoly;
                    m_NavMesh->GetTileAndPolyByRefUnsafe(link->ref, &neiTile, &neiPoly);
                    if (filter->PassFilter(link->ref, neiTile, neiPoly) && nneis < kMaxEdgeNeighbours)
                        neis[nneis++] = link->ref;
                }
            }
            else if (curPoly->neis[j])
            {
                const unsigned int idx = curPoly->neis[j] - 1u;
                const PolyRef ref = m_NavMesh->GetPolyRefBase(curTile) | idx;
                if (filter->PassFilter(ref, curTile, &curTile->polys[idx]))
                    neis[nneis++] = ref;
            }
            if (nneis == 0)
                continue;

            // Only neighbours whose shared edge touches the search circle.
            if (navDistancePtSegSqr2D(searchPos, vj, vk, tseg) > searchRadSqr)
                continue;
            for (int k = 0; k < nneis; ++k)
            {
                NavNode* neighbourNode = m_TinyNodePool->GetNode(neis[k]);
                if (!neighbourNode || (neighbourNode->flags & kNavNodeClosed))
                    continue;
                if (nstack < kMaxLocalStack)
                {
                    neighbourNode->pidx = m_TinyNodePool->GetNodeIdx(curNode);
                    neighbourNode->flags = neighbourNode->flags | kNavNodeClosed;
                    stack[nstack++] = neighbourNode;
                }
            }
        }
    }

    int n = 0;
    if (bestNode)
        n = WritePathFromNode(m_TinyNodePool, bestNode, visited, maxVisitedSize, status);
    navVcopy(resultPos, bestPos);
    *visitedCount = n;
    return status;
}

NavStatus NavMeshQuery::FindLocalNeighbourhood(PolyRef startRef, const float* centerPos, float radius,
                                               const QueryFilter* filter, PolyRef* resultRef,
                                               PolyRef* resultParent, int* resultCount, int maxResult)
{
    *resultCount = 0;
    if (!m_NavMesh || !m_TinyNodePool || !filter || !m_NavMesh->IsValidPolyRef(startRef))
        return kNavFailure | kNavInvalidParam;

    m_TinyNodePool->Clear();
    NavNode* stack[kMaxLocalStack];
    int nstack = 0;

    NavNode* startNode = m_TinyNodePool->GetNode(startRef);
    startNode->pidx = 0;
    startNode->id = startRef;
    startNode->flags = kNavNodeClosed;
    stack[nstack++] = startNode;

    const float radiusSqr = navSqr(radius);
    NavStatus status = kNavSuccess;
    int n = 0;
    if (n < maxResult)
    {
        resultRef[n] = startRef;
        if (resultParent)
            resultParent[n] = 0;
        ++n;
    }
    else
    {
        status |= kNavBufferTooSmall;
    }

    float pa[kNavMeshVertsPerPoly * 3];
    float pb[kNavMeshVertsPerPoly * 3];
    while (nstack)
    {
        NavNode* curNode = stack[0];
        for (int i = 0; i < nstack - 1; ++i)
            stack[i] = stack[i + 1];
        nstack--;

        const PolyRef curRef = curNode->id;
        const NavMeshTile* curTile;
        const NavMeshPoly* curPoly;
        m_NavMesh->GetTileAndPolyByRefUnsafe(curRef, &curTile, &curPoly);

        for (unsigned int i = curPoly->firstLink; i != kNavNullLink; i = curTile->links[i].next)
        {
            const PolyRef neighbourRef = curTile->links[i].ref;
            if (!neighbourRef)
                continue;
            NavNode* neighbourNode = m_TinyNodePool->GetNode(neighbourRef);
            if (!neighbourNode || (neighbourNode->flags & kNavNodeClosed))
                continue;

            const NavMeshTile* neighbourTile;
            const NavMeshPoly* neighbourPoly;
            m_NavMesh->GetTileAndPolyByRefUnsafe(neighbourRef, &neighbourTile, &neighbourPoly);
            if (neighbourPoly->GetType() == kPolyTypeOffMeshConnection)
                continue;
            if (!filter->PassFilter(neighbourRef, neighbourTile, neighbourPoly))
                continue;

            float va[3], vb[3];
            if (NavStatusFailed(GetPortalPointsInTiles(curRef, curPoly, curTile, neighbourRef, neighbourPoly,
                                                       neighbourTile, va, vb)))
                continue;
            float tseg;
            if (navDistancePtSegSqr2D(centerPos, va, vb, tseg) > radiusSqr)
                continue;

            neighbourNode->flags = neighbourNode->flags | kNavNodeClosed;
            neighbourNode->pidx = m_TinyNodePool->GetNodeIdx(curNode);

            const int npa = CopyPolyVerts(neighbourTile, neighbourPoly, pa);
            bool overlap = false;
            for (int j = 0; j < n; ++j)
            {
                const PolyRef pastRef = resultRef[j];
                // Polygons linked from the current one touch it and do not count as overlapping.
                if (LinkTo(curTile, curPoly, pastRef))
                    continue;
                const NavMeshTile* pastTile;
                const NavMeshPoly* pastPoly;
                m_NavMesh->GetTileAndPolyByRefUnsafe(pastRef, &pastTile, &pastPoly);
                const int npb = CopyPolyVerts(pastTile, pastPoly, pb);
                if (navOverlapPolyPoly2D(pa, npa, pb, npb))
                {
                    overlap = true;
                    break;
                }
            }
            if (overlap)
                continue;

            if (n < maxResult)
            {
                resultRef[n] = neighbourRef;
                if (resultParent)
                    resultParent[n] = curRef;
                ++n;
            }
            else
            {
                status |= kNavBufferTooSmall;
            }
            if (nstack < kMaxLocalStack)
                stack[nstack++] = neighbourNode;
        }
    }
    *resultCount = n;
    return status;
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

        if (poly->neis[i] & kNavExtLink)
        {
            SegInterval ints[kMaxEdgeIntervals];
            int nints = 0;
            for (unsigned int k = poly->firstLink; k != kNavNullLink; k = tile->links[k].next)
            {
                const NavMeshLink* link = &tile->links[k];
                if (link->edge != i || !link->ref)
                    continue;
                const NavMeshTile* neiTile;
                const NavMeshPoly* neiPoly;
                m_NavMesh->GetTileAndPolyByRefUnsafe(link->ref, &neiTile, &neiPoly);
                if (filter->PassFilter(link->ref, neiTile, neiPoly))
                    InsertInterval(ints, nints, kMaxEdgeIntervals, link->bmin, link->bmax, link->ref);
            }
            InsertInterval(ints, nints, kMaxEdgeIntervals, -1, 0, 0);
            InsertInterval(ints, nints, kMaxEdgeIntervals, 255, 256, 0);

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
            const unsigned int idx = poly->neis[i] - 1u;
            const PolyRef neiRef = m_NavMesh->GetPolyRefBase(tile) | idx;
            if (storePortals)
            {
                out.Add(vi, vk, 0, 1, neiRef);
                continue;
            }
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
    return poly->flags;
}

bool NavMeshQuery::PassesFilter(PolyRef ref, const QueryFilter* filter) const
{
    const NavMeshTile* tile;
    const NavMeshPoly* poly;
    if (!filter || !LookUpPoly(m_NavMesh, ref, &tile, &poly))
        return false;
    return filter->PassFilter(ref, tile, poly);
}
