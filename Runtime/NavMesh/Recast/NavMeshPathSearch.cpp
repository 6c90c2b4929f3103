/*
 * Runs an A* search over polygon links that can be spread across several calls. InitSlicedFindPath
 * stores the request and queues the start node, UpdateSlicedFindPath expands a limited number of
 * nodes per call, and one of the finalize calls writes the path and clears the query. The state
 * between calls lives in the query object's m_Query, m_NodePool and m_OpenList, so nothing else
 * may reset these until the path is finalized. The node nearest the goal is tracked throughout, so
 * an unfinished or blocked search can still give a partial path.
 */
#include "Runtime/NavMesh/Recast/Private/NavMeshPathSearch.h"

#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMemory.h"
#include "Runtime/NavMesh/Recast/Private/NavMeshNode.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include <cstring>

namespace
{
// Keeps the estimate slightly below the straight distance, so 10 units count as 9.99.
const float kHeuristicScale = 0.999f;
}

NavMeshPathSearch::NavMeshPathSearch(NavMeshQuery& query) : m_NavQuery(query)
{
}

float NavMeshPathSearch::HeuristicTo(PolyRef ref, const NavMeshTile* tile, const NavMeshPoly* poly,
                                     const float* endPos) const
{
    // Measures from the polygon's closest point to the goal, so the estimate depends only on the
    // polygon and not on where the route enters it.
    float closest[3];
    m_NavQuery.ClosestPointOnPolyInTile(ref, tile, poly, endPos, closest);
    return navVdist(endPos, closest) * kHeuristicScale;
}

NavStatus NavMeshPathSearch::InitSlicedFindPath(PolyRef startRef, PolyRef endRef, const float* startPos,
                                                const float* endPos, const QueryFilter* filter)
{
    m_NavQuery.ClearSlicedQuery();
    // The query starts out failed, so a rejected request leaves nothing for UpdateSlicedFindPath
    // to continue.
    m_NavQuery.m_Query.status = kNavFailure;
    m_NavQuery.m_Query.startRef = startRef;
    m_NavQuery.m_Query.endRef = endRef;
    navVcopy(m_NavQuery.m_Query.startPos, startPos);
    navVcopy(m_NavQuery.m_Query.endPos, endPos);
    // Only the pointer is kept, and each update uses it, so the filter must outlive the search.
    m_NavQuery.m_Query.filter = filter;

    if (!m_NavQuery.m_NavMesh || !m_NavQuery.m_NodePool || !filter || !startRef || !endRef ||
        !m_NavQuery.m_NavMesh->IsValidPolyRef(startRef) || !m_NavQuery.m_NavMesh->IsValidPolyRef(endRef))
        return kNavFailure | kNavInvalidParam;

    // Nothing needs searching here. No node is created, and the finalize calls recognise equal
    // references and write that single polygon.
    if (startRef == endRef)
    {
        m_NavQuery.m_Query.status = kNavSuccess;
        return kNavSuccess;
    }

    m_NavQuery.m_NodePool->Clear();
    m_NavQuery.m_OpenList->Clear();

    const NavMeshTile* startTile;
    const NavMeshPoly* startPoly;
    m_NavQuery.m_NavMesh->GetTileAndPolyByRefUnsafe(startRef, &startTile, &startPoly);
    NavNode* startNode = m_NavQuery.m_NodePool->GetNode(startRef);
    navVcopy(startNode->pos, startPos);
    startNode->pidx = 0;
    startNode->cost = 0;
    startNode->total = HeuristicTo(startRef, startTile, startPoly, endPos);
    startNode->id = startRef;
    startNode->flags = kNavNodeOpen;
    m_NavQuery.m_OpenList->Push(startNode);

    m_NavQuery.m_Query.status = kNavInProgress;
    // The start node is the first candidate for a partial path, so finalizing before any update
    // still has a node to trace from.
    m_NavQuery.m_Query.lastBestNode = startNode;
    m_NavQuery.m_Query.lastBestNodeCost = startNode->total;
    return m_NavQuery.m_Query.status;
}

NavStatus NavMeshPathSearch::UpdateSlicedFindPath(int maxIter, int* doneIters)
{
    // A finished or failed query returns its status again, so extra calls are harmless; doneIters
    // is not written in that case.
    if (!NavStatusInProgress(m_NavQuery.m_Query.status))
        return m_NavQuery.m_Query.status;

    // The mesh may have changed since the last slice, so both ends are checked again before the
    // search goes on.
    if (!m_NavQuery.m_NavMesh->IsValidPolyRef(m_NavQuery.m_Query.startRef) || !m_NavQuery.m_NavMesh->IsValidPolyRef(m_NavQuery.m_Query.endRef))
    {
        m_NavQuery.m_Query.status = kNavFailure;
        return kNavFailure;
    }

    int iter = 0;
    while (iter < maxIter && !m_NavQuery.m_OpenList->Empty())
    {
        iter++;

        NavNode* bestNode = m_NavQuery.m_OpenList->Pop();
        bestNode->flags = (bestNode->flags & ~kNavNodeOpen) | kNavNodeClosed;

        // The end node is accepted when it leaves the queue and not when it is first seen, because
        // a cheaper way into it may turn up in between. Detail bits gathered so far, such as a
        // shortage of nodes, are kept in the status.
        if (bestNode->id == m_NavQuery.m_Query.endRef)
        {
            m_NavQuery.m_Query.lastBestNode = bestNode;
            m_NavQuery.m_Query.status = kNavSuccess | (m_NavQuery.m_Query.status & kNavStatusDetailMask);
            if (doneIters)
                *doneIters = iter;
            return m_NavQuery.m_Query.status;
        }

        const PolyRef bestRef = bestNode->id;
        const NavMeshTile* bestTile = nullptr;
        const NavMeshPoly* bestPoly = nullptr;
        // This node may have been queued in an earlier slice and its polygon removed since, so the
        // checked lookup is used.
        if (NavStatusFailed(m_NavQuery.m_NavMesh->GetTileAndPolyByRef(bestRef, &bestTile, &bestPoly)))
        {
            m_NavQuery.m_Query.status = kNavFailure;
            if (doneIters)
                *doneIters = iter;
            return m_NavQuery.m_Query.status;
        }

        PolyRef parentRef = 0;
        if (bestNode->pidx)
            parentRef = m_NavQuery.m_NodePool->GetNodeAtIdx(bestNode->pidx)->id;
        if (parentRef)
        {
            const NavMeshTile* parentTile = nullptr;
            const NavMeshPoly* parentPoly = nullptr;
            if (NavStatusFailed(m_NavQuery.m_NavMesh->GetTileAndPolyByRef(parentRef, &parentTile, &parentPoly)))
            {
                m_NavQuery.m_Query.status = kNavFailure;
                if (doneIters)
                    *doneIters = iter;
                return m_NavQuery.m_Query.status;
            }
        }

        for (unsigned int i = bestPoly->firstLink; i != kNavNullLink; i = bestTile->links[i].next)
        {
            // Stepping straight back into the parent could not shorten the route, so that link is
            // skipped.
            const PolyRef neighbourRef = bestTile->links[i].ref;
            if (!neighbourRef || neighbourRef == parentRef)
                continue;

            const NavMeshTile* neighbourTile = nullptr;
            const NavMeshPoly* neighbourPoly = nullptr;
            m_NavQuery.m_NavMesh->GetTileAndPolyByRefUnsafe(neighbourRef, &neighbourTile, &neighbourPoly);
            if (!m_NavQuery.m_Query.filter->PassFilter(neighbourRef, neighbourTile, neighbourPoly))
                continue;

            NavNode* neighbourNode = m_NavQuery.m_NodePool->GetNode(neighbourRef);
            if (!neighbourNode)
            {
                // The search goes on with the nodes it already has; the status bit tells the
                // caller that the result may not be the best one.
                m_NavQuery.m_Query.status |= kNavOutOfNodes;
                continue;
            }

            // The position is chosen once, when the node is first reached, and stays the same if a
            // cheaper parent is found later.
            if (neighbourNode->flags == 0)
            {
                float left[3], right[3];
                if (NavStatusFailed(m_NavQuery.GetPortalPointsInTiles(bestRef, bestPoly, bestTile, neighbourRef, neighbourPoly,
                                                           neighbourTile, left, right)))
                    return kNavFailure;
                // Aims for the portal point nearest the current position but stays 5% away from
                // its ends. On a portal from x = 0 to x = 10, a position at x = 12 gives t = 1,
                // clamped to 0.95, so the node lands at 9.5. Portals no longer than 0.01 use their
                // left point.
                if (navVdistSqr(left, right) > 0.0001f)
                {
                    float t;
                    navDistancePtSegSqr2D(bestNode->pos, left, right, t);
                    navVlerp(neighbourNode->pos, left, right, navClamp(t, 0.05f, 0.95f));
                }
                else
                {
                    navVcopy(neighbourNode->pos, left);
                }
            }

            const float curCost = m_NavQuery.m_Query.filter->GetCost(bestNode->pos, neighbourNode->pos, bestTile, bestPoly);
            float cost = bestNode->cost + curCost;
            float heuristic;
            // The last leg inside the end polygon is added as real cost and the estimate drops to
            // 0. The end node's total is then the full path cost and competes fairly with the
            // nodes still open.
            if (neighbourRef == m_NavQuery.m_Query.endRef)
            {
                cost += m_NavQuery.m_Query.filter->GetCost(neighbourNode->pos, m_NavQuery.m_Query.endPos, neighbourTile, neighbourPoly);
                heuristic = 0;
            }
            else
            {
                heuristic = HeuristicTo(neighbourRef, neighbourTile, neighbourPoly, m_NavQuery.m_Query.endPos);
            }
            const float total = cost + heuristic;

            // Ranks candidates for a partial path by the estimate alone, so the node nearest the
            // goal wins however costly it was to reach.
            if (heuristic < m_NavQuery.m_Query.lastBestNodeCost)
            {
                m_NavQuery.m_Query.lastBestNodeCost = heuristic;
                m_NavQuery.m_Query.lastBestNode = neighbourNode;
            }

            // An already known node is updated only for a strictly lower total. A closed one can
            // qualify too, and it is then reopened and queued again below.
            if ((neighbourNode->flags & (kNavNodeOpen | kNavNodeClosed)) && total >= neighbourNode->total)
                continue;

            neighbourNode->pidx = m_NavQuery.m_NodePool->GetNodeIdx(bestNode);
            neighbourNode->id = neighbourRef;
            neighbourNode->flags = neighbourNode->flags & ~kNavNodeClosed;
            neighbourNode->cost = cost;
            neighbourNode->total = total;
            if (neighbourNode->flags & kNavNodeOpen)
            {
                // The node is already in the queue and its total has just dropped, so it only
                // needs to move up.
                m_NavQuery.m_OpenList->Modify(neighbourNode);
            }
            else
            {
                neighbourNode->flags = neighbourNode->flags | kNavNodeOpen;
                m_NavQuery.m_OpenList->Push(neighbourNode);
            }
        }
    }

    // An empty queue means nothing reachable is left to expand. This counts as success even if the
    // end was not reached; FinalizeSlicedFindPath then compares lastBestNode with endRef and marks
    // the result partial.
    if (m_NavQuery.m_OpenList->Empty())
        m_NavQuery.m_Query.status = kNavSuccess | (m_NavQuery.m_Query.status & kNavStatusDetailMask);
    if (doneIters)
        *doneIters = iter;
    return m_NavQuery.m_Query.status;
}

// Can be called before the search has finished, which yields the path to the best node so far. It
// clears the query on each way out, so a path can be collected only once.
NavStatus NavMeshPathSearch::FinalizeSlicedFindPath(PolyRef* path, int* pathCount, int maxPath)
{
    *pathCount = 0;
    if (!m_NavQuery.SearchStarted() || maxPath <= 0)
    {
        m_NavQuery.ClearSlicedQuery();
        return kNavFailure | (maxPath <= 0 ? NavStatus(kNavInvalidParam) : 0u);
    }

    int n = 0;
    NavStatus details = 0;
    if (m_NavQuery.m_Query.startRef == m_NavQuery.m_Query.endRef)
    {
        path[n++] = m_NavQuery.m_Query.startRef;
    }
    else
    {
        if (!m_NavQuery.m_Query.lastBestNode)
        {
            m_NavQuery.ClearSlicedQuery();
            return kNavFailure;
        }
        if (m_NavQuery.m_Query.lastBestNode->id != m_NavQuery.m_Query.endRef)
            m_NavQuery.m_Query.status |= kNavPartialResult;
        n = m_NavQuery.WritePathFromNode(m_NavQuery.m_NodePool, m_NavQuery.m_Query.lastBestNode, path, maxPath, m_NavQuery.m_Query.status);
    }
    // The detail bits have to be read before the query is cleared.
    details = m_NavQuery.m_Query.status & kNavStatusDetailMask;
    m_NavQuery.ClearSlicedQuery();
    *pathCount = n;
    return kNavSuccess | details;
}

// Follows an existing path as far as the search got and returns the searched route to that
// polygon. An empty existing path fails at once and leaves the query intact, while the other exits
// clear it.
NavStatus NavMeshPathSearch::FinalizeSlicedFindPathPartial(const PolyRef* existing, int existingSize, PolyRef* path,
                                                           int* pathCount, int maxPath)
{
    *pathCount = 0;
    if (existingSize <= 0)
        return kNavFailure;
    if (!m_NavQuery.SearchStarted() || maxPath <= 0)
    {
        m_NavQuery.ClearSlicedQuery();
        return kNavFailure | (maxPath <= 0 ? NavStatus(kNavInvalidParam) : 0u);
    }

    int n = 0;
    if (m_NavQuery.m_Query.startRef == m_NavQuery.m_Query.endRef)
    {
        path[n++] = m_NavQuery.m_Query.startRef;
    }
    else
    {
        // Walks the existing path from its end and takes the first polygon that has a node. For a
        // path A, B, C, D where the search reached A, B and C, the result leads to C. FindNode is
        // used because GetNode would create a node for an unreached polygon.
        NavNode* node = nullptr;
        for (int i = existingSize - 1; i >= 0 && !node; --i)
            node = m_NavQuery.m_NodePool->FindNode(existing[i]);
        if (!node)
        {
            m_NavQuery.ClearSlicedQuery();
            return kNavFailure;
        }
        n = m_NavQuery.WritePathFromNode(m_NavQuery.m_NodePool, node, path, maxPath, m_NavQuery.m_Query.status);
    }
    const NavStatus details = m_NavQuery.m_Query.status & kNavStatusDetailMask;
    m_NavQuery.ClearSlicedQuery();
    *pathCount = n;
    return kNavSuccess | details;
}

