/*
 * Answers queries around a point by flooding outward from a start polygon across shared edges. The
 * nearest-edge query is a best-first search on the query object's m_NodePool and m_OpenList, the
 * same pair the sliced path search uses, so running it between slices discards that path's nodes.
 * The surface move and the neighbourhood query instead flood breadth-first with m_TinyNodePool and
 * a small local array. All three clear their pool first, mark nodes closed to avoid repeated work
 * and record parents through pidx, where 0 means no parent.
 */
#include "Runtime/NavMesh/Recast/Private/NavMeshLocalSearch.h"

#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/Private/NavMeshNode.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include <cfloat>
#include "Runtime/NavMesh/Recast/Private/NavMeshPolyEdges.h"

using NavMeshPolyEdges::CopyPolyVerts;
using NavMeshPolyEdges::PolyVert;
using NavMeshPolyEdges::RefOnEdge;
using NavMeshPolyEdges::LinkTo;
using NavMeshPolyEdges::EdgeNormal;

namespace
{
// The stack's first node, taken off it.
NavNode* PopFront(NavNode** stack, int& count)
{
    // Taking the oldest entry makes the array a queue, so polygons are expanded in breadth-first
    // order. count must be at least 1, because the first slot is read unchecked.
    NavNode* first = stack[0];
    for (int i = 0; i < count - 1; ++i)
        stack[i] = stack[i + 1];
    count--;
    return first;
}
} // namespace

namespace
{
// Bounds the polygons waiting for expansion at one time; a push onto a full array is skipped, so
// the flood then covers less ground.
const int kMaxLocalStack = 48;
// A border edge can link to several polygons of other tiles; those past the eighth that pass the
// filter are ignored.
const int kMaxEdgeNeighbours = 8;

// Distance from pos to its nearest point on the edge va-vb (in 2D), which nearest receives.
float NearestOnEdge(const float* pos, const float* va, const float* vb, float* nearest)
{
    float s;
    navDistancePtSegSqr2D(pos, va, vb, s);
    navVlerp(nearest, va, vb, s);
    // The nearest point is picked in the x-z plane, but this distance is 3D, so a height
    // difference between pos and the edge adds to it.
    return navVdist(pos, nearest);
}

}

NavMeshLocalSearch::NavMeshLocalSearch(NavMeshQuery& query) : m_NavQuery(query)
{
}

NavStatus NavMeshLocalSearch::FindClosestEdge(PolyRef startRef, const float* centerPos, const QueryFilter* filter,
                                              float* hitPos, float* hitNormal, unsigned int* hitFlags)
{
    if (!m_NavQuery.m_NavMesh || !m_NavQuery.m_NodePool || !filter || !m_NavQuery.m_NavMesh->IsValidPolyRef(startRef))
        return kNavFailure | kNavInvalidParam;

    // Nodes from the previous search would otherwise be found again with stale flags and costs.
    // The queue holds pointers into the pool, so both are cleared together.
    m_NavQuery.m_NodePool->Clear();
    m_NavQuery.m_OpenList->Clear();

    NavNode* startNode = m_NavQuery.m_NodePool->GetNode(startRef);
    navVcopy(startNode->pos, centerPos);
    startNode->pidx = 0;
    startNode->cost = 0;
    startNode->total = 0;
    startNode->id = startRef;
    startNode->flags = kNavNodeOpen;
    m_NavQuery.m_OpenList->Push(startNode);

    NavNode* found = nullptr;
    unsigned int foundFlags = 0;
    while (!m_NavQuery.m_OpenList->Empty())
    {
        NavNode* bestNode = m_NavQuery.m_OpenList->Pop();
        // Closing the node on removal keeps later polygons from queueing it again.
        bestNode->flags = (bestNode->flags & ~kNavNodeOpen) | kNavNodeClosed;

        // Every wall shares the node of reference 0.
        if (bestNode->id == 0)
        {
            // This test has to come before the polygon lookup, because reference 0 names no
            // polygon. Nodes leave the queue in order of distance, so no edge still queued is
            // closer than this wall. foundFlags stays 0, which tells a plain wall from a filtered
            // polygon.
            found = bestNode;
            break;
        }
        const NavMeshTile* tile;
        const NavMeshPoly* poly;
        m_NavQuery.m_NavMesh->GetTileAndPolyByRefUnsafe(bestNode->id, &tile, &poly);
        if (!filter->PassFilter(bestNode->id, tile, poly))
        {
            // A polygon the filter rejects acts as a wall, and its flags are reported to the
            // caller. If the start polygon itself is rejected, found has no parent and the
            // function later returns without a hit.
            found = bestNode;
            foundFlags = poly->flags;
            break;
        }

        for (int j = 0; j < poly->vertCount; ++j)
        {
            const PolyRef neighbourRef = RefOnEdge(tile, poly, j);
            // A wall edge yields reference 0, which gets a pool node like a polygon does. A null
            // node means the pool is full, and that edge is skipped.
            NavNode* neighbourNode = m_NavQuery.m_NodePool->GetNode(neighbourRef);
            if (!neighbourNode || (neighbourNode->flags & kNavNodeClosed))
                continue;

            const float* va = PolyVert(tile, poly, j);
            const float* vb = PolyVert(tile, poly, (j + 1) % poly->vertCount);
            float nearest[3];
            // The cost is the direct distance from centerPos to this edge, not a sum along the
            // route. Crossing an edge 3 away and then meeting one 5 away gives the second a cost
            // of 5, not 8.
            const float cost = NearestOnEdge(centerPos, va, vb, nearest);
            if (neighbourNode->flags & kNavNodeOpen)
            {
                // A polygon, or the shared wall node, can be reached over several edges. The
                // closest one wins and also sets the parent, which the final step needs to find
                // the edge again. The cost only drops here, as Modify requires.
                if (cost < neighbourNode->cost)
                {
                    neighbourNode->cost = cost;
                    neighbourNode->total = cost;
                    neighbourNode->pidx = m_NavQuery.m_NodePool->GetNodeIdx(bestNode);
                    m_NavQuery.m_OpenList->Modify(neighbourNode);
                }
            }
            else
            {
                neighbourNode->id = neighbourRef;
                neighbourNode->cost = cost;
                neighbourNode->total = cost;
                neighbourNode->pidx = m_NavQuery.m_NodePool->GetNodeIdx(bestNode);
                neighbourNode->flags = kNavNodeOpen;
                m_NavQuery.m_OpenList->Push(neighbourNode);
            }
        }
    }

    // Without a wall in reach, or with a rejected start polygon, the call still succeeds, but
    // hitPos, hitNormal and hitFlags keep what the caller put in them.
    if (!found || !found->pidx)
        return kNavSuccess;

    // The winning edge is the parent's first nearest edge that leads to the found node.
    const NavNode* parent = m_NavQuery.m_NodePool->GetNodeAtIdx(found->pidx);
    const NavMeshTile* tile;
    const NavMeshPoly* poly;
    m_NavQuery.m_NavMesh->GetTileAndPolyByRefUnsafe(parent->id, &tile, &poly);
    // The node stores a cost but not which edge produced it, so the parent's edges are measured
    // again. Several can lead to the same node, such as two walls sharing reference 0; the strict
    // comparison keeps the first of equals.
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

// Floods from startRef towards endPos and returns endPos itself if a reached polygon contains it,
// or else the closest point found on the edges of the reached polygons. visited receives the
// polygon chain to the one that supplied the result.
NavStatus NavMeshLocalSearch::MoveAlongSurface(PolyRef startRef, const float* startPos, const float* endPos,
                                               const QueryFilter* filter, float* resultPos, PolyRef* visited,
                                               int* visitedCount, int maxVisitedSize)
{
    *visitedCount = 0;
    if (!m_NavQuery.m_NavMesh || !m_NavQuery.m_TinyNodePool || !filter || !m_NavQuery.m_NavMesh->IsValidPolyRef(startRef))
        return kNavFailure | kNavInvalidParam;

    NavStatus status = kNavSuccess;
    m_NavQuery.m_TinyNodePool->Clear();

    NavNode* stack[kMaxLocalStack];
    int nstack = 0;

    NavNode* startNode = m_NavQuery.m_TinyNodePool->GetNode(startRef);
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
    // The flood is limited to a circle centred midway between the two points and just large enough
    // to hold both. Moving from x = 0 to x = 4 gives centre 2 and radius 2.001; the extra 0.001
    // keeps edges right at the rim.
    navVlerp(searchPos, startPos, endPos, 0.5f);
    const float searchRadSqr = navSqr(navVdist(startPos, endPos) / 2.0f + 0.001f);

    float verts[kNavMeshVertsPerPoly * 3];
    while (nstack)
    {
        NavNode* curNode = PopFront(stack, nstack);

        const PolyRef curRef = curNode->id;
        const NavMeshTile* curTile;
        const NavMeshPoly* curPoly;
        m_NavQuery.m_NavMesh->GetTileAndPolyByRefUnsafe(curRef, &curTile, &curPoly);
        const int nv = CopyPolyVerts(curTile, curPoly, verts);

        // The target lies inside this polygon in the x-z plane, so nothing can be closer. endPos
        // is copied whole, so the result keeps its y and not the height of the polygon.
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
            // All edges compete here, including those that lead to a neighbour, since the flood
            // may stop before it crosses them. The point is stored at once because tseg is
            // overwritten by the circle test below.
            if (distSqr < bestDist)
            {
                navVlerp(bestPos, vj, vk, tseg);
                bestDist = distSqr;
                bestNode = curNode;
            }

            PolyRef neis[kMaxEdgeNeighbours];
            int nneis = 0;
            // Edges on a tile border keep their neighbours in the polygon's link list, so the
            // links of this edge are picked out by edge index.
            if (curPoly->neis[j] & kNavExtLink)
            {
                for (unsigned int k = curPoly->firstLink; k != kNavNullLink; k = curTile->links[k].next)
                {
                    const NavMeshLink* link = &curTile->links[k];
                    if (link->edge != j || !link->ref)
                        continue;
                    const NavMeshTile* neiTile;
                    const NavMeshPoly* neiPoly;
                    m_NavQuery.m_NavMesh->GetTileAndPolyByRefUnsafe(link->ref, &neiTile, &neiPoly);
                    if (filter->PassFilter(link->ref, neiTile, neiPoly) && nneis < kMaxEdgeNeighbours)
                        neis[nneis++] = link->ref;
                }
            }
            else if (curPoly->neis[j])
            {
                // An inner neighbour is stored as its index plus one, leaving 0 for a wall. A
                // stored 3 means polygon 2, whose reference is the tile's base reference combined
                // with 2.
                const unsigned int idx = curPoly->neis[j] - 1u;
                const PolyRef ref = m_NavQuery.m_NavMesh->GetPolyRefBase(curTile) | idx;
                if (filter->PassFilter(ref, curTile, &curTile->polys[idx]))
                    neis[nneis++] = ref;
            }
            // A wall or an edge with only rejected neighbours ends here; it has already taken part
            // in the closest-point test above.
            if (nneis == 0)
                continue;

            // Only neighbours whose shared edge touches the search circle.
            if (navDistancePtSegSqr2D(searchPos, vj, vk, tseg) > searchRadSqr)
                continue;
            for (int k = 0; k < nneis; ++k)
            {
                NavNode* neighbourNode = m_NavQuery.m_TinyNodePool->GetNode(neis[k]);
                if (!neighbourNode || (neighbourNode->flags & kNavNodeClosed))
                    continue;
                // The node is closed as it is queued, so each polygon enters the array at most
                // once. If the array is full the node stays unclosed and can still be queued later
                // from another polygon.
                if (nstack < kMaxLocalStack)
                {
                    neighbourNode->pidx = m_NavQuery.m_TinyNodePool->GetNodeIdx(curNode);
                    neighbourNode->flags = neighbourNode->flags | kNavNodeClosed;
                    stack[nstack++] = neighbourNode;
                }
            }
        }
    }

    int n = 0;
    // The parents recorded during the flood lead from bestNode back to the start node, whose pidx
    // is 0.
    if (bestNode)
        n = m_NavQuery.WritePathFromNode(m_NavQuery.m_TinyNodePool, bestNode, visited, maxVisitedSize, status);
    navVcopy(resultPos, bestPos);
    *visitedCount = n;
    return status;
}

// Collects the polygons connected to startRef whose entry edge lies within radius of centerPos,
// leaving out those that overlap earlier results in the x-z plane. The outcome is a flat patch
// without stacked floors. resultParent may be null; otherwise it receives the polygon each result
// was reached from, with 0 for the start.
NavStatus NavMeshLocalSearch::FindLocalNeighbourhood(PolyRef startRef, const float* centerPos, float radius,
                                                     const QueryFilter* filter, PolyRef* resultRef,
                                                     PolyRef* resultParent, int* resultCount, int maxResult)
{
    *resultCount = 0;
    if (!m_NavQuery.m_NavMesh || !m_NavQuery.m_TinyNodePool || !filter || !m_NavQuery.m_NavMesh->IsValidPolyRef(startRef))
        return kNavFailure | kNavInvalidParam;

    m_NavQuery.m_TinyNodePool->Clear();
    NavNode* stack[kMaxLocalStack];
    int nstack = 0;

    NavNode* startNode = m_NavQuery.m_TinyNodePool->GetNode(startRef);
    startNode->pidx = 0;
    startNode->id = startRef;
    startNode->flags = kNavNodeClosed;
    stack[nstack++] = startNode;

    const float radiusSqr = navSqr(radius);
    NavStatus status = kNavSuccess;
    int n = 0;
    // The start polygon is listed without a filter or radius test. With no room even for it, the
    // search still runs and reports the small buffer in the status.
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
        NavNode* curNode = PopFront(stack, nstack);

        const PolyRef curRef = curNode->id;
        const NavMeshTile* curTile;
        const NavMeshPoly* curPoly;
        m_NavQuery.m_NavMesh->GetTileAndPolyByRefUnsafe(curRef, &curTile, &curPoly);

        for (unsigned int i = curPoly->firstLink; i != kNavNullLink; i = curTile->links[i].next)
        {
            const PolyRef neighbourRef = curTile->links[i].ref;
            if (!neighbourRef)
                continue;
            NavNode* neighbourNode = m_NavQuery.m_TinyNodePool->GetNode(neighbourRef);
            if (!neighbourNode || (neighbourNode->flags & kNavNodeClosed))
                continue;

            const NavMeshTile* neighbourTile;
            const NavMeshPoly* neighbourPoly;
            m_NavQuery.m_NavMesh->GetTileAndPolyByRefUnsafe(neighbourRef, &neighbourTile, &neighbourPoly);
            // Connections are neither listed nor crossed, so the neighbourhood holds only ground
            // reachable over shared edges.
            if (neighbourPoly->GetType() == kPolyTypeOffMeshConnection)
                continue;
            if (!filter->PassFilter(neighbourRef, neighbourTile, neighbourPoly))
                continue;

            float va[3], vb[3];
            if (NavStatusFailed(m_NavQuery.GetPortalPointsInTiles(curRef, curPoly, curTile, neighbourRef, neighbourPoly,
                                                       neighbourTile, va, vb)))
                continue;
            float tseg;
            // The distance is taken to the shared edge and not to the polygon, so a large polygon
            // counts as soon as the edge leading into it is near enough.
            if (navDistancePtSegSqr2D(centerPos, va, vb, tseg) > radiusSqr)
                continue;

            // Closing comes before the overlap test, so a polygon rejected for overlap is not
            // tried again from another side. Those skipped by the earlier checks stay unclosed and
            // may still be accepted through a different edge.
            neighbourNode->flags = neighbourNode->flags | kNavNodeClosed;
            neighbourNode->pidx = m_NavQuery.m_TinyNodePool->GetNodeIdx(curNode);

            const int npa = CopyPolyVerts(neighbourTile, neighbourPoly, pa);
            bool overlap = false;
            // Compares the candidate with the results gathered so far, so on stacked floors the
            // one reached first is kept. Polygons that did not fit into resultRef play no part in
            // this.
            for (int j = 0; j < n; ++j)
            {
                const PolyRef pastRef = resultRef[j];
                // Polygons linked from the current one touch it and do not count as overlapping.
                if (LinkTo(curTile, curPoly, pastRef))
                    continue;
                const NavMeshTile* pastTile;
                const NavMeshPoly* pastPoly;
                m_NavQuery.m_NavMesh->GetTileAndPolyByRefUnsafe(pastRef, &pastTile, &pastPoly);
                const int npb = CopyPolyVerts(pastTile, pastPoly, pb);
                if (navOverlapPolyPoly2D(pa, npa, pb, npb))
                {
                    overlap = true;
                    break;
                }
            }
            if (overlap)
                continue;

            // A full result buffer only sets the status flag. The polygon is still queued, and the
            // flood goes on until the array runs empty.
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

