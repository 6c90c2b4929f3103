/*
 * Turns target changes into new corridors over several updates. Requests sit in an unordered array
 * that the crowd manager owns, and an agent's existing request is reused before a new one is made.
 * A new target goes from requesting to waiting on the path queue, then to valid or failed; an
 * adjustment with no search pending moves the corridor's end directly. UpdateMoveRequests applies
 * adjustments and starts searches, while CollectPathResults joins finished paths to the corridors
 * and drops the entries that are done.
 */
#include "Runtime/NavMesh/Recast/Crowd/Private/CrowdMoveRequests.h"

#include "Runtime/NavMesh/Recast/Crowd/CrowdManager.h"

#include "Runtime/NavMesh/Recast/Crowd/NavContext.h"
#include "Runtime/NavMesh/Recast/Crowd/Private/ProximityGrid.h"
#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMemory.h"
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include <cfloat>
#include <cstring>
#include <new>
#include <utility>

CrowdMoveRequests::CrowdMoveRequests(CrowdManager& crowd) : m_Crowd(crowd)
{
}

// The returned pointer holds only until a request is removed, because removal moves the last entry
// into the gap.
CrowdMoveRequest* CrowdMoveRequests::FindMoveRequest(int idx)
{
    for (int i = 0; i < m_Crowd.m_MoveRequestCount; ++i)
    {
        if (m_Crowd.m_MoveRequests[i].idx == idx)
            return &m_Crowd.m_MoveRequests[i];
    }
    return nullptr;
}

CrowdMoveRequest* CrowdMoveRequests::NewMoveRequest(int idx, unsigned char state)
{
    // One entry per slot is enough, because TakeMoveRequest looks for the agent's existing request
    // first.
    if (m_Crowd.m_MoveRequestCount >= m_Crowd.m_MaxAgents)
        return nullptr;
    CrowdMoveRequest* req = &m_Crowd.m_MoveRequests[m_Crowd.m_MoveRequestCount++];
    // Zeroing leaves aref and ntemp at 0, which UpdateMoveRequests reads as no adjustment and no
    // follow path.
    std::memset(req, 0, sizeof(CrowdMoveRequest));
    req->idx = idx;
    req->state = state;
    return req;
}

void CrowdMoveRequests::RemoveMoveRequests(int idx)
{
    for (int i = 0; i < m_Crowd.m_MoveRequestCount;)
    {
        // The index stays put after a removal, since the entry brought in from the end has not
        // been looked at yet.
        if (m_Crowd.m_MoveRequests[i].idx == idx)
            m_Crowd.m_MoveRequests[i] = m_Crowd.m_MoveRequests[--m_Crowd.m_MoveRequestCount];
        else
            ++i;
    }
}

// newState applies only to a request created here. One already in the array keeps its state, so an
// adjustment made during a search does not disturb that search.
CrowdMoveRequest* CrowdMoveRequests::TakeMoveRequest(int idx, PolyRef ref, unsigned char newState)
{
    if (!m_Crowd.IsActiveSlot(idx) || !ref)
        return nullptr;
    CrowdMoveRequest* req = FindMoveRequest(idx);
    if (!req)
        req = NewMoveRequest(idx, newState);
    if (!req)
        return nullptr;

    CrowdAgent& ag = m_Crowd.m_Agents[idx];
    // An agent on an off-mesh link stays on it; an idle or waiting agent starts to walk.
    if (ag.state != kCrowdAgentStateOffMesh)
        ag.state = kCrowdAgentStateWalking;
    // UpdateMoveRequests fails a request whose agent has this flag cleared, so clearing it cancels
    // the move.
    ag.pendingRequest = 1;
    return req;
}

bool CrowdMoveRequests::RequestMoveTarget(int idx, PolyRef ref, const float* pos)
{
    CrowdMoveRequest* req = TakeMoveRequest(idx, ref, kMoveRequestRequesting);
    if (!req)
        return false;
    // A reused request may be waiting or adjusting, so its state is set again. Zeroing pathqRef
    // below lets go of any earlier search, whose result is then not read.
    req->state = kMoveRequestRequesting;
    req->ref = ref;
    navVcopy(req->pos, pos);
    req->pathqRef = 0;
    // A new target replaces any adjustment of the old one.
    req->aref = 0;
    req->temp[0] = ref;
    req->ntemp = 1;
    return true;
}

bool CrowdMoveRequests::AdjustMoveTarget(int idx, PolyRef ref, const float* pos)
{
    CrowdMoveRequest* req = TakeMoveRequest(idx, ref, kMoveRequestAdjust);
    if (!req)
        return false;
    // The move is only stored here; a second call before UpdateMoveRequests runs replaces the
    // first.
    req->aref = ref;
    navVcopy(req->apos, pos);
    return true;
}

void CrowdMoveRequests::UpdateMoveRequests()
{
    for (int i = 0; i < m_Crowd.m_MoveRequestCount; ++i)
    {
        CrowdMoveRequest& req = m_Crowd.m_MoveRequests[i];
        CrowdAgent& ag = m_Crowd.m_Agents[req.idx];
        if (!ag.active || !ag.pendingRequest)
        {
            req.state = kMoveRequestFailed;
            continue;
        }
        const QueryFilter* filter = m_Crowd.GetAgentFilter(req.idx);

        if (req.aref)
        {
            if (req.state == kMoveRequestAdjust)
            {
                // No search is needed, so the request is finished at once and CollectPathResults
                // removes it.
                ag.corridor.MoveTargetPosition(req.apos, m_Crowd.m_NavQuery, filter);
                req.state = kMoveRequestValid;
            }
            else
            {
                // The search is still to come or under way: the follow path tracks the moved target.
                float result[3];
                PolyRef visited[kCrowdMaxMoveVisited];
                int nvisited = 0;
                // The move starts on the target's current polygon, the last in temp. If it fails,
                // the target stays where it was and the adjustment is dropped.
                if (req.ntemp > 0 &&
                    NavStatusSucceed(m_Crowd.m_NavQuery->MoveAlongSurface(req.temp[req.ntemp - 1], req.pos, req.apos,
                                                                  filter, result, visited, &nvisited,
                                                                  kCrowdMaxMoveVisited)))
                {
                    req.ntemp = MergeCorridorEndMoved(req.temp, req.ntemp, kCrowdMaxTempPath, visited, nvisited);
                    navVcopy(req.pos, result);
                }
                req.aref = 0;
            }
        }

        if (req.state == kMoveRequestRequesting)
        {
            if (!ag.corridor.GetPathCount())
            {
                req.state = kMoveRequestFailed;
                continue;
            }
            const PolyRef* path = ag.corridor.GetPath();
            req.pathqRef = m_Crowd.m_PathQueue.Request(path[0], req.ref, ag.corridor.GetPos(), req.pos, filter);
            // On a zero reference the state stays at requesting, so the next call tries again.
            if (req.pathqRef)
            {
                // The corridor is cut down to the polygon the search starts from;
                // CollectPathResults accepts the result only if the corridor still ends there.
                ag.corridor.SetCorridor(req.pos, path, 1, false);
                req.state = kMoveRequestWaitingForPath;
            }
        }
    }
}

void CrowdMoveRequests::CollectPathResults()
{
    for (int i = 0; i < m_Crowd.m_MoveRequestCount; ++i)
    {
        CrowdMoveRequest& req = m_Crowd.m_MoveRequests[i];
        if (req.state != kMoveRequestWaitingForPath)
            continue;
        const NavStatus status = m_Crowd.m_PathQueue.GetRequestStatus(req.pathqRef);
        if (NavStatusFailed(status))
        {
            req.pathqRef = 0;
            req.state = kMoveRequestFailed;
            continue;
        }
        // Neither failed nor succeeded means the search is still running, so the request is looked
        // at again next time.
        if (!NavStatusSucceed(status))
            continue;

        CrowdAgent& ag = m_Crowd.m_Agents[req.idx];
        const PolyRef* path = ag.corridor.GetPath();
        const int npath = ag.corridor.GetPathCount();
        float targetPos[3];
        navVcopy(targetPos, req.pos);
        PolyRef* res = m_Crowd.m_PathResult;
        int nres = 0;
        const NavStatus resultStatus = m_Crowd.m_PathQueue.GetPathResult(req.pathqRef, res, &nres, kCrowdMaxPathResult);
        req.pathqRef = 0;
        bool partial = (status & kNavPartialResult) != 0;
        bool valid = NavStatusSucceed(resultStatus) && nres > 0;

        if (valid && req.ntemp > 1)
            nres = MergeCorridorEndMoved(res, nres, kCrowdMaxPathResult, req.temp, req.ntemp);
        // The search started from the corridor's last polygon; the agent has moved on since.
        if (valid && (npath == 0 || res[0] != path[npath - 1]))
            valid = false;
        if (valid)
        {
            if (npath > 1)
            {
                // The corridor's last polygon is also the result's first, so the prefix leaves it
                // out. A corridor C, B, A and a result A, D, E give a prefix of 2 and the path C,
                // B, A, D, E.
                const int prefix = npath - 1;
                if (prefix + nres > kCrowdMaxPathResult)
                    nres = kCrowdMaxPathResult - prefix;
                // The result shifts within its own buffer, so the ranges can overlap, and it must
                // move before the prefix is written over the front.
                std::memmove(res + prefix, res, sizeof(PolyRef) * size_t(nres));
                std::memcpy(res, path, sizeof(PolyRef) * size_t(prefix));
                nres += prefix;
            }
            if (res[nres - 1] != req.ref)
            {
                // The path stops short of the target polygon: aim at its last polygon instead.
                float nearest[3];
                if (NavStatusSucceed(m_Crowd.m_NavQuery->ClosestPointOnPoly(res[nres - 1], targetPos, nearest)))
                    navVcopy(targetPos, nearest);
                else
                    valid = false;
            }
            // A path cut short (at 256 polygons) does not reach the target either.
            if (req.ntemp > 0 && res[nres - 1] != req.temp[req.ntemp - 1])
                partial = true;
        }

        if (valid)
        {
            ag.corridor.SetCorridor(targetPos, res, nres, partial);
            req.state = kMoveRequestValid;
        }
        else
        {
            // The corridor is left as it stands; only the request ends.
            req.state = kMoveRequestFailed;
        }
    }

    // Removal waits for a second pass, so that swapping entries cannot make the first one skip
    // any. This pass also clears requests that UpdateMoveRequests finished or failed.
    for (int i = 0; i < m_Crowd.m_MoveRequestCount;)
    {
        CrowdMoveRequest& req = m_Crowd.m_MoveRequests[i];
        if (req.state == kMoveRequestFailed || req.state == kMoveRequestValid)
        {
            // This must come before the swap, because req refers to the entry that is overwritten.
            m_Crowd.m_Agents[req.idx].pendingRequest = 0;
            m_Crowd.m_MoveRequests[i] = m_Crowd.m_MoveRequests[--m_Crowd.m_MoveRequestCount];
        }
        else
        {
            ++i;
        }
    }
}

