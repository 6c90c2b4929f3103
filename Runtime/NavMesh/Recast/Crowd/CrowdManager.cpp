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

namespace
{
const int kPathQueueMaxPath = 256;
const int kPathQueueMaxNodes = 4096;
const int kCrowdQueryMaxNodes = 512;
const int kCorridorMaxPath = 256;
const int kMaxObstacleCircles = 8;
const int kMaxObstacleSegments = 8;
const int kMaxNeighbourIds = 64;
const int kCollisionIterations = 4;
const float kTopologyOptimizationTime = 0.5f;
const float kCollisionResolveFactor = 0.7f;
const float kSeparationWeight = 0.7f;

enum CrowdTimerLabel
{
    kCrowdTimerAvoidance = 1,
    kCrowdTimerRequests = 2,
    kCrowdTimerSteering = 3,
    kCrowdTimerIntegration = 4,
};

void StartTimer(dtContext* ctx, int label)
{
    if (ctx)
        ctx->StartTimer(label);
}

void StopTimer(dtContext* ctx, int label)
{
    if (ctx)
        ctx->StopTimer(label);
}

// Scales dir to unit length; zero when it is too short to point anywhere.
void NormalizeOrZero(float* dir)
{
    const float len = navVlen(dir);
    if (len > 1e-6f)
        navVscale(dir, dir, 1.0f / len);
    else
        navVset(dir, 0, 0, 0);
}

// Horizontal unit vector from a to b; zero when the two points coincide.
void HorizontalDirection(float* dir, const float* a, const float* b)
{
    navVset(dir, b[0] - a[0], 0, b[2] - a[2]);
    NormalizeOrZero(dir);
}

void SmoothSteerDirection(const CrowdAgent& ag, float* dir)
{
    const float* p0 = &ag.cornerVerts[0];
    const float* p1 = &ag.cornerVerts[navMin(1, ag.ncorners - 1) * 3];
    float dir0[3], dir1[3];
    navVset(dir0, p0[0] - ag.pos[0], 0, p0[2] - ag.pos[2]);
    navVset(dir1, p1[0] - ag.pos[0], 0, p1[2] - ag.pos[2]);
    const float len0 = navVlen(dir0);
    const float len1 = navVlen(dir1);
    if (len1 > 0.001f)
        navVscale(dir1, dir1, 1.0f / len1);

    navVset(dir, dir0[0] - dir1[0] * len0 * 0.5f, 0, dir0[2] - dir1[2] * len0 * 0.5f);
    NormalizeOrZero(dir);
}

// Horizontal distance to the end of the path, at most range; range when the end is not in sight.
float DistanceToGoal(const CrowdAgent& ag, float range)
{
    if (ag.ncorners <= 1)
        return navMin(range, navVdist2D(ag.pos, ag.corridor.GetTarget()));
    const int last = ag.ncorners - 1;
    if (ag.cornerFlags[last] & kStraightPathEnd)
        return navMin(range, navVdist2D(ag.pos, &ag.cornerVerts[last * 3]));
    return range;
}

float SafeTween(float t, float t0, float t1)
{
    return t1 - t0 > 0 ? navTween(t, t0, t1) : 1.0f;
}

void AddNeighbour(CrowdAgent& ag, int idx, float dist, int maxNeis)
{
    if (ag.nneis < maxNeis)
    {
        ag.neis[ag.nneis].idx = idx;
        ag.neis[ag.nneis].dist = dist;
        ag.nneis++;
        return;
    }
    int farthest = 0;
    for (int k = 1; k < ag.nneis; ++k)
    {
        if (ag.neis[k].dist > ag.neis[farthest].dist)
            farthest = k;
    }
    if (ag.nneis > 0 && dist < ag.neis[farthest].dist)
    {
        ag.neis[farthest].idx = idx;
        ag.neis[farthest].dist = dist;
    }
}

}

CrowdManager* CreateCrowdManager()
{
    return NavNew<CrowdManager>();
}

void DestroyCrowdManager(CrowdManager* crowd)
{
    NavDelete(crowd);
}

CrowdManager::CrowdManager()
    : m_MaxAgents(0)
    , m_MaxPathQueueIterations(0)
    , m_Agents(nullptr)
    , m_Filters(nullptr)
    , m_Traversals(nullptr)
    , m_ActiveAgents(nullptr)
    , m_ObstacleQuery(nullptr)
    , m_Grid(nullptr)
    , m_PathResult(nullptr)
    , m_MaxAgentRadius(0)
    , m_MoveRequests(nullptr)
    , m_MoveRequestCount(0)
    , m_NavMesh(nullptr)
    , m_NavQuery(nullptr)
    , m_VelocitySampleCount(0)
{
    navVset(m_Ext, 0, 0, 0);
    for (ObstacleAvoidanceParams& params : m_ObstacleQueryParams)
        ResetObstacleAvoidanceParams(params);
}

CrowdManager::~CrowdManager()
{
    Purge();
}

void CrowdManager::FreeAgentArrays()
{
    for (int i = 0; i < m_MaxAgents; ++i)
        m_Agents[i].~CrowdAgent();
    NavFree(m_Agents);
    m_Agents = nullptr;
    NavFree(m_Filters);
    m_Filters = nullptr;
    NavFree(m_Traversals);
    m_Traversals = nullptr;
    NavFree(m_ActiveAgents);
    m_ActiveAgents = nullptr;
    NavFree(m_MoveRequests);
    m_MoveRequests = nullptr;
    NavDelete(m_Grid);
    m_Grid = nullptr;
    m_MaxAgents = 0;
    m_MoveRequestCount = 0;
}

void CrowdManager::Purge()
{
    FreeAgentArrays();
    m_PathQueue.Purge();
    NavDelete(m_ObstacleQuery);
    m_ObstacleQuery = nullptr;
    NavFree(m_PathResult);
    m_PathResult = nullptr;
    DestroyNavMeshQuery(m_NavQuery);
    m_NavQuery = nullptr;
    m_NavMesh = nullptr;
    m_VelocitySampleCount = 0;
}

bool CrowdManager::Init(int maxAgents, float maxAgentRadius, TiledNavMesh* nav, int maxPathQueueIterations)
{
    Purge();
    if (!nav)
        return false;

    m_MaxAgentRadius = maxAgentRadius;
    navVset(m_Ext, maxAgentRadius * 2.0f, maxAgentRadius * 1.5f, maxAgentRadius * 2.0f);
    m_MaxPathQueueIterations = maxPathQueueIterations;

    m_ObstacleQuery = NavNew<ObstacleAvoidanceQuery>();
    bool ok = m_ObstacleQuery && m_ObstacleQuery->Init(kMaxObstacleCircles, kMaxObstacleSegments);
    for (ObstacleAvoidanceParams& params : m_ObstacleQueryParams)
        ResetObstacleAvoidanceParams(params);

    if (ok)
    {
        m_PathResult = NavAllocArray<PolyRef>(kCrowdMaxPathResult);
        ok = m_PathResult && m_PathQueue.Init(kPathQueueMaxPath, kPathQueueMaxNodes, nav);
    }
    if (ok)
    {
        m_NavQuery = CreateNavMeshQuery();
        ok = m_NavQuery && !NavStatusFailed(m_NavQuery->Init(nav, kCrowdQueryMaxNodes));
    }
    if (ok)
    {
        m_NavMesh = nav;
        m_MoveRequestCount = 0;
        ok = Grow(maxAgents);
    }
    // A crowd that failed to start keeps no query, so no agent can join it.
    if (!ok)
        Purge();
    return ok;
}

bool CrowdManager::Grow(int maxAgents)
{
    if (maxAgents <= m_MaxAgents)
        return false;

    CrowdAgent* agents = NavAllocArray<CrowdAgent>(maxAgents);
    CrowdMoveRequest* requests = NavAllocArray<CrowdMoveRequest>(maxAgents);
    QueryFilter* filters = NavAllocArray<QueryFilter>(maxAgents);
    OffMeshLinkTraversal* traversals = NavAllocArray<OffMeshLinkTraversal>(maxAgents);
    CrowdAgent** activeAgents = NavAllocArray<CrowdAgent*>(maxAgents);
    ProximityGrid* grid = NavNew<ProximityGrid>();
    // The grid keeps 4 cells per agent slot and ids of 16 bits.
    const bool sizeOk = maxAgents <= 0xffff / 4;
    if (!agents || !requests || !filters || !traversals || !activeAgents || !grid || !sizeOk ||
        !grid->Init(maxAgents * 4, m_MaxAgentRadius * 1.1f))
    {
        NavFree(agents);
        NavFree(requests);
        NavFree(filters);
        NavFree(traversals);
        NavFree(activeAgents);
        NavDelete(grid);
        return false;
    }

    for (int i = 0; i < maxAgents; ++i)
    {
        if (i < m_MaxAgents)
        {
            new (&agents[i]) CrowdAgent(std::move(m_Agents[i]));
            new (&filters[i]) QueryFilter(m_Filters[i]);
            traversals[i] = m_Traversals[i];
        }
        else
        {
            new (&agents[i]) CrowdAgent();
            new (&filters[i]) QueryFilter();
            std::memset(&traversals[i], 0, sizeof(OffMeshLinkTraversal));
        }
    }
    if (m_MoveRequestCount > 0)
        std::memcpy(requests, m_MoveRequests, sizeof(CrowdMoveRequest) * size_t(m_MoveRequestCount));

    const int moveRequestCount = m_MoveRequestCount;
    FreeAgentArrays();
    m_Agents = agents;
    m_MoveRequests = requests;
    m_MoveRequestCount = moveRequestCount;
    m_Filters = filters;
    m_Traversals = traversals;
    m_ActiveAgents = activeAgents;
    m_Grid = grid;
    m_MaxAgents = maxAgents;
    return true;
}

int CrowdManager::AddAgent(const float* pos, const CrowdAgentParams& params)
{
    if (!m_NavQuery)
        return -1;

    int idx = -1;
    for (int i = 0; i < m_MaxAgents; ++i)
    {
        if (!m_Agents[i].active)
        {
            idx = i;
            break;
        }
    }
    if (idx < 0)
    {
        const int oldCount = m_MaxAgents;
        if (!Grow(oldCount * 2))
            return -1;
        idx = oldCount;
    }

    CrowdAgent& ag = m_Agents[idx];
    QueryFilter& filter = m_Filters[idx];
    filter.ResetForLayerMask(params.includeFlags);

    PolyRef ref = 0;
    float nearest[3];
    navVcopy(nearest, pos);
    const NavStatus status = m_NavQuery->FindNearestPoly(pos, m_Ext, &filter, &ref, nearest);
    if (NavStatusFailed(status) || !ref)
        return -1;
    if (!ag.corridor.Init(m_NavMesh, kCorridorMaxPath))
        return -1;

    ag.corridor.Reset(ref, nearest);
    ag.boundary.Reset();
    ag.params = params;
    ag.nneis = 0;
    std::memset(ag.cornerPolys, 0, sizeof(ag.cornerPolys));
    std::memset(ag.cornerVerts, 0, sizeof(ag.cornerVerts));
    std::memset(ag.cornerFlags, 0, sizeof(ag.cornerFlags));
    ag.ncorners = 0;
    navVcopy(ag.pos, nearest);
    navVset(ag.disp, 0, 0, 0);
    navVset(ag.dvel, 0, 0, 0);
    navVset(ag.vel, 0, 0, 0);
    navVset(ag.nvel, 0, 0, 0);
    navVset(ag.prevPos, 0, 0, 0);
    ag.topologyOptTime = 0;
    ag.desiredSpeed = 0;
    ag.state = kCrowdAgentStateIdle;
    ag.active = 1;
    ag.stopped = 0;
    ag.braking = 0;
    ag.pendingRequest = 0;
    std::memset(&m_Traversals[idx], 0, sizeof(OffMeshLinkTraversal));
    return idx;
}

void CrowdManager::RemoveAgent(int idx)
{
    if (!IsActiveSlot(idx))
        return;
    CompleteOffMeshLink(idx);
    // A request left behind would be taken for the next agent in this slot.
    RemoveMoveRequests(idx);
    CrowdAgent& ag = m_Agents[idx];
    ag.active = 0;
    ag.pendingRequest = 0;
    ag.corridor.Release();
}

void CrowdManager::UpdateAgentParameters(int idx, const CrowdAgentParams& params)
{
    if (idx >= 0 && idx < m_MaxAgents)
        m_Agents[idx].params = params;
}

CrowdMoveRequest* CrowdManager::FindMoveRequest(int idx)
{
    for (int i = 0; i < m_MoveRequestCount; ++i)
    {
        if (m_MoveRequests[i].idx == idx)
            return &m_MoveRequests[i];
    }
    return nullptr;
}

CrowdMoveRequest* CrowdManager::NewMoveRequest(int idx, unsigned char state)
{
    if (m_MoveRequestCount >= m_MaxAgents)
        return nullptr;
    CrowdMoveRequest* req = &m_MoveRequests[m_MoveRequestCount++];
    std::memset(req, 0, sizeof(CrowdMoveRequest));
    req->idx = idx;
    req->state = state;
    return req;
}

void CrowdManager::RemoveMoveRequests(int idx)
{
    for (int i = 0; i < m_MoveRequestCount;)
    {
        if (m_MoveRequests[i].idx == idx)
            m_MoveRequests[i] = m_MoveRequests[--m_MoveRequestCount];
        else
            ++i;
    }
}

CrowdMoveRequest* CrowdManager::TakeMoveRequest(int idx, PolyRef ref, unsigned char newState)
{
    if (!IsActiveSlot(idx) || !ref)
        return nullptr;
    CrowdMoveRequest* req = FindMoveRequest(idx);
    if (!req)
        req = NewMoveRequest(idx, newState);
    if (!req)
        return nullptr;

    CrowdAgent& ag = m_Agents[idx];
    if (ag.state != kCrowdAgentStateOffMesh)
        ag.state = kCrowdAgentStateWalking;
    ag.pendingRequest = 1;
    return req;
}

bool CrowdManager::RequestMoveTarget(int idx, PolyRef ref, const float* pos)
{
    CrowdMoveRequest* req = TakeMoveRequest(idx, ref, kMoveRequestRequesting);
    if (!req)
        return false;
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

bool CrowdManager::AdjustMoveTarget(int idx, PolyRef ref, const float* pos)
{
    CrowdMoveRequest* req = TakeMoveRequest(idx, ref, kMoveRequestAdjust);
    if (!req)
        return false;
    req->aref = ref;
    navVcopy(req->apos, pos);
    return true;
}

void CrowdManager::SetCorridorPath(int idx, const float* target, const PolyRef* path, int npath, bool partial)
{
    if (!IsActiveSlot(idx))
        return;
    CrowdAgent& ag = m_Agents[idx];
    PathCorridor& corridor = ag.corridor;
    EndTraversal(idx);
    ag.ncorners = 0;

    const PolyRef former = corridor.GetFirstPoly();
    if (npath > 0 && path)
    {
        if (corridor.GetPathCount() == 0)
        {
            corridor.SetCorridor(target, path, npath, partial);
            ag.state = kCrowdAgentStateWalking;
            return;
        }
        for (int k = 0; k < npath; ++k)
        {
            if (path[k] == former)
            {
                corridor.SetCorridor(target, path + k, npath - k, partial);
                ag.state = kCrowdAgentStateWalking;
                return;
            }
        }

        // The path starts elsewhere: walk from its start to the agent and keep it only when that arrives.
        const float farAway[3] = { FLT_MAX, FLT_MAX, FLT_MAX };
        corridor.Reset(path[0], farAway);
        corridor.SetCorridor(target, path, npath, partial);
        corridor.MovePosition(ag.pos, m_NavQuery, GetAgentFilter(idx));
        if (corridor.GetFirstPoly() == former)
        {
            ag.state = kCrowdAgentStateWalking;
            return;
        }
    }
    corridor.Reset(former, ag.pos);
    corridor.SetValid(false);
    ag.state = kCrowdAgentStateIdle;
}

void CrowdManager::ResetPath(int idx)
{
    if (!IsActiveSlot(idx))
        return;
    CrowdAgent& ag = m_Agents[idx];
    ag.ncorners = 0;
    ag.pendingRequest = 0;
    ag.corridor.Reset(ag.corridor.GetFirstPoly(), ag.pos);
    navVset(ag.dvel, 0, 0, 0);
    ag.state = kCrowdAgentStateIdle;
    EndTraversal(idx);
}

void CrowdManager::MoveAgent(int idx, const float* pos)
{
    if (!IsActiveSlot(idx))
        return;
    CrowdAgent& ag = m_Agents[idx];
    ag.corridor.MovePosition(pos, m_NavQuery, GetAgentFilter(idx));
    navVcopy(ag.pos, ag.corridor.GetPos());
}

void CrowdManager::SetAgentPosition(int idx, const float* pos)
{
    if (IsActiveSlot(idx))
        navVcopy(m_Agents[idx].pos, pos);
}

void CrowdManager::SetAgentVelocity(int idx, const float* vel)
{
    if (IsActiveSlot(idx))
        navVcopy(m_Agents[idx].vel, vel);
}

void CrowdManager::SetAgentStopped(int idx)
{
    if (IsActiveSlot(idx))
        m_Agents[idx].stopped = 1;
}

void CrowdManager::ClearAgentStopped(int idx)
{
    if (IsActiveSlot(idx))
        m_Agents[idx].stopped = 0;
}

void CrowdManager::MarkPathStale(int idx)
{
    if (IsActiveSlot(idx))
        m_Agents[idx].corridor.MarkStale();
}

void CrowdManager::EndTraversal(int idx)
{
    OffMeshLinkTraversal& anim = m_Traversals[idx];
    if (anim.polyRef && m_NavMesh)
        m_NavMesh->SetOffMeshConnectionOccupied(anim.polyRef, false);
    anim.polyRef = 0;
    anim.active = 0;
}

void CrowdManager::CompleteOffMeshLink(int idx)
{
    if (!IsActiveSlot(idx))
        return;
    CrowdAgent& ag = m_Agents[idx];
    ag.state = kCrowdAgentStateWalking;
    navVset(ag.vel, 0, 0, 0);
    EndTraversal(idx);
}

const CrowdAgent* CrowdManager::GetAgent(int idx) const
{
    return idx >= 0 && idx < m_MaxAgents ? &m_Agents[idx] : nullptr;
}

int CrowdManager::GetActiveAgents(CrowdAgent** agents, int maxAgents)
{
    int n = 0;
    for (int i = 0; i < m_MaxAgents && n < maxAgents; ++i)
    {
        if (m_Agents[i].active)
            agents[n++] = &m_Agents[i];
    }
    return n;
}

QueryFilter* CrowdManager::GetAgentFilter(int idx)
{
    if (idx < 0 || idx >= m_MaxAgents)
        return nullptr;
    m_Filters[idx].SetIncludeFlags(m_Agents[idx].params.includeFlags);
    return &m_Filters[idx];
}

QueryFilter* CrowdManager::GetAgentFilter(const CrowdAgent* agent)
{
    return agent ? GetAgentFilter(SlotOf(agent)) : nullptr;
}

const OffMeshLinkTraversal* CrowdManager::GetAgentTraversal(int idx) const
{
    return idx >= 0 && idx < m_MaxAgents ? &m_Traversals[idx] : nullptr;
}

const OffMeshLinkTraversal* CrowdManager::GetAgentTraversal(const CrowdAgent* agent) const
{
    return agent ? GetAgentTraversal(SlotOf(agent)) : nullptr;
}

const float* CrowdManager::GetSteeringTarget(const CrowdAgent* agent) const
{
    return agent->ncorners ? &agent->cornerVerts[0] : agent->corridor.GetTarget();
}

const ObstacleAvoidanceParams* CrowdManager::GetObstacleAvoidanceParams(int idx) const
{
    return idx >= 0 && idx < kCrowdMaxObstacleAvoidanceParams ? &m_ObstacleQueryParams[idx] : nullptr;
}

void CrowdManager::SetObstacleAvoidanceParams(int idx, const ObstacleAvoidanceParams& params)
{
    if (idx >= 0 && idx < kCrowdMaxObstacleAvoidanceParams)
        m_ObstacleQueryParams[idx] = params;
}

void CrowdManager::UpdateMoveRequests()
{
    for (int i = 0; i < m_MoveRequestCount; ++i)
    {
        CrowdMoveRequest& req = m_MoveRequests[i];
        CrowdAgent& ag = m_Agents[req.idx];
        if (!ag.active || !ag.pendingRequest)
        {
            req.state = kMoveRequestFailed;
            continue;
        }
        const QueryFilter* filter = GetAgentFilter(req.idx);

        if (req.aref)
        {
            if (req.state == kMoveRequestAdjust)
            {
                ag.corridor.MoveTargetPosition(req.apos, m_NavQuery, filter);
                req.state = kMoveRequestValid;
            }
            else
            {
                // The search is still to come or under way: the follow path tracks the moved target.
                float result[3];
                PolyRef visited[kCrowdMaxMoveVisited];
                int nvisited = 0;
                if (req.ntemp > 0 &&
                    NavStatusSucceed(m_NavQuery->MoveAlongSurface(req.temp[req.ntemp - 1], req.pos, req.apos,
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
            req.pathqRef = m_PathQueue.Request(path[0], req.ref, ag.corridor.GetPos(), req.pos, filter);
            if (req.pathqRef)
            {
                ag.corridor.SetCorridor(req.pos, path, 1, false);
                req.state = kMoveRequestWaitingForPath;
            }
        }
    }
}

void CrowdManager::CollectPathResults()
{
    for (int i = 0; i < m_MoveRequestCount; ++i)
    {
        CrowdMoveRequest& req = m_MoveRequests[i];
        if (req.state != kMoveRequestWaitingForPath)
            continue;
        const NavStatus status = m_PathQueue.GetRequestStatus(req.pathqRef);
        if (NavStatusFailed(status))
        {
            req.pathqRef = 0;
            req.state = kMoveRequestFailed;
            continue;
        }
        if (!NavStatusSucceed(status))
            continue;

        CrowdAgent& ag = m_Agents[req.idx];
        const PolyRef* path = ag.corridor.GetPath();
        const int npath = ag.corridor.GetPathCount();
        float targetPos[3];
        navVcopy(targetPos, req.pos);
        PolyRef* res = m_PathResult;
        int nres = 0;
        const NavStatus resultStatus = m_PathQueue.GetPathResult(req.pathqRef, res, &nres, kCrowdMaxPathResult);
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
                const int prefix = npath - 1;
                if (prefix + nres > kCrowdMaxPathResult)
                    nres = kCrowdMaxPathResult - prefix;
                std::memmove(res + prefix, res, sizeof(PolyRef) * size_t(nres));
                std::memcpy(res, path, sizeof(PolyRef) * size_t(prefix));
                nres += prefix;
            }
            if (res[nres - 1] != req.ref)
            {
                // The path stops short of the target polygon: aim at its last polygon instead.
                float nearest[3];
                if (NavStatusSucceed(m_NavQuery->ClosestPointOnPoly(res[nres - 1], targetPos, nearest)))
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
            req.state = kMoveRequestFailed;
        }
    }

    for (int i = 0; i < m_MoveRequestCount;)
    {
        CrowdMoveRequest& req = m_MoveRequests[i];
        if (req.state == kMoveRequestFailed || req.state == kMoveRequestValid)
        {
            m_Agents[req.idx].pendingRequest = 0;
            m_MoveRequests[i] = m_MoveRequests[--m_MoveRequestCount];
        }
        else
        {
            ++i;
        }
    }
}

void CrowdManager::UpdateTopologyOptimization(CrowdAgent** agents, int nagents, float dt)
{
    CrowdAgent* best = nullptr;
    for (int i = 0; i < nagents; ++i)
    {
        CrowdAgent& ag = *agents[i];
        if (ag.state != kCrowdAgentStateWalking || !(ag.params.updateFlags & kCrowdOptimizeTopology) ||
            ag.corridor.GetPathCount() <= 2)
            continue;
        ag.topologyOptTime += dt;
        if (ag.topologyOptTime >= kTopologyOptimizationTime && (!best || ag.topologyOptTime > best->topologyOptTime))
            best = &ag;
    }
    if (best)
    {
        best->corridor.OptimizePathTopology(m_NavQuery, GetAgentFilter(best));
        best->topologyOptTime = 0;
    }
}

void CrowdManager::UpdateNeighbours(CrowdAgent** agents, int nagents)
{
    const NavMeshTile* tile0 = m_NavMesh->GetTile(0);
    const float walkableHeight = tile0 && tile0->header ? tile0->header->walkableHeight : FLT_MAX;
    const int maxNeis = navMin(nagents, int(kCrowdMaxNeighbours));

    for (int i = 0; i < nagents; ++i)
    {
        CrowdAgent& ag = *agents[i];
        ag.nneis = 0;
        if (ag.state == kCrowdAgentStateOffMesh || !(ag.params.updateFlags & kCrowdObstacleAvoidance))
            continue;

        const float range = navMax(ag.params.radius, 2.0f * navVlen(ag.vel));
        unsigned short ids[kMaxNeighbourIds];
        const int nids = m_Grid->QueryItems(ag.pos[0], ag.pos[2], 2.0f * range, ids, kMaxNeighbourIds);
        if (nids >= 2)
        {
            const float queryRangeSqr = navSqr(2.0f * range);
            for (int j = 0; j < nids; ++j)
            {
                const CrowdAgent& nei = *agents[ids[j]];
                if (&nei == &ag)
                    continue;
                if (navAbs(ag.pos[1] - nei.pos[1]) > walkableHeight)
                    continue;
                const float distSqr = navVdist2DSqr(ag.pos, nei.pos);
                if (distSqr > queryRangeSqr)
                    continue;
                AddNeighbour(ag, ids[j], distSqr, maxNeis);
            }
        }

        const PathCorridor& corridor = ag.corridor;
        const bool nearEnd = ag.ncorners > 0 &&
                             (ag.cornerFlags[0] & (kStraightPathEnd | kStraightPathOffMeshConnection)) != 0;
        if (!corridor.GetPathCount() || corridor.GetFirstPoly() == corridor.GetLastPoly() || nearEnd)
            ag.boundary.Reset();
        else if (navVdist2DSqr(ag.pos, ag.boundary.GetCenter()) >= navSqr(0.25f * range))
            ag.boundary.Update(corridor.GetFirstPoly(), ag.pos, range, m_NavQuery, GetAgentFilter(&ag));
    }
}

void CrowdManager::UpdateCorners(CrowdAgent** agents, int nagents, CrowdAgentDebugInfo* debug)
{
    for (int i = 0; i < nagents; ++i)
    {
        CrowdAgent& ag = *agents[i];
        if (ag.state != kCrowdAgentStateWalking)
            continue;
        const QueryFilter* filter = GetAgentFilter(&ag);
        ag.ncorners = ag.corridor.FindCorners(ag.cornerVerts, ag.cornerFlags, ag.cornerPolys, kCrowdMaxCorners,
                                              m_NavQuery, filter);
        if (!(ag.params.updateFlags & kCrowdOptimizeVisibility) || ag.ncorners <= 0)
            continue;

        const float* target = &ag.cornerVerts[navMin(1, ag.ncorners - 1) * 3];
        bool optimize = true;
        if (ag.ncorners >= 2)
        {
            // Only shortcut when the straight way costs less than going round corner 0.
            const float* corner0 = &ag.cornerVerts[0];
            float t, normal[3];
            float direct = 0, toCorner = 0, fromCorner = 0;
            const PolyRef first = ag.corridor.GetFirstPoly();
            m_NavQuery->SurfaceCast(first, ag.pos, target, filter, &t, normal, nullptr, &direct);
            m_NavQuery->SurfaceCast(first, ag.pos, corner0, filter, &t, normal, nullptr, &toCorner);
            m_NavQuery->SurfaceCast(ag.cornerPolys[0], corner0, target, filter, &t, normal, nullptr, &fromCorner);
            optimize = direct < toCorner + fromCorner;
        }
        if (debug && debug->idx == SlotOf(&ag))
        {
            navVcopy(debug->optStart, ag.corridor.GetPos());
            navVcopy(debug->optEnd, target);
        }
        if (optimize)
            ag.corridor.OptimizePathVisibility(target, 30.0f * ag.params.radius, m_NavQuery, filter);
    }
}

void CrowdManager::CheckPaths(CrowdAgent** agents, int nagents)
{
    for (int i = 0; i < nagents; ++i)
    {
        CrowdAgent& ag = *agents[i];
        PathCorridor& corridor = ag.corridor;
        const int npath = corridor.GetPathCount();
        if (!npath)
            continue;
        const PolyRef* path = corridor.GetPath();
        const QueryFilter* filter = GetAgentFilter(&ag);

        bool valid = true;
        const int limit = ag.ncorners > 0 ? npath : navMin(2, npath);
        for (int k = 0; k < limit; ++k)
        {
            if (!m_NavQuery->PassesFilter(path[k], filter))
            {
                valid = false;
                break;
            }
            if (ag.ncorners > 0 && path[k] == ag.cornerPolys[0])
                break;
        }
        if (corridor.IsValid() != valid)
            corridor.SetValid(valid);
    }
}

void CrowdManager::TriggerOffMeshConnections(CrowdAgent** agents, int nagents)
{
    for (int i = 0; i < nagents; ++i)
    {
        CrowdAgent& ag = *agents[i];
        if (ag.state == kCrowdAgentStateOffMesh)
            continue;

        const int last = ag.ncorners - 1;
        const bool nearLink = last >= 0 && (ag.cornerFlags[last] & kStraightPathOffMeshConnection) &&
                              navVdist2DSqr(ag.pos, &ag.cornerVerts[last * 3]) < navSqr(2.25f * ag.params.radius);
        if (!nearLink)
        {
            if (ag.state == kCrowdAgentStateWaitForOffMesh)
                ag.state = kCrowdAgentStateWalking;
            continue;
        }

        ag.state = kCrowdAgentStateWaitForOffMesh;
        const PolyRef linkRef = ag.cornerPolys[last];
        unsigned short linkState = 0;
        if (NavStatusFailed(m_NavMesh->GetOffMeshConnectionStateFlags(linkRef, &linkState)) ||
            !(linkState & kOffMeshActivated) || (linkState & kOffMeshOccupied))
            continue;

        PolyRef refs[2];
        float startPos[3], endPos[3];
        if (!ag.corridor.MoveOverOffmeshConnection(linkRef, refs, startPos, endPos, m_NavQuery))
            continue;

        m_NavMesh->SetOffMeshConnectionOccupied(linkRef, true);
        OffMeshLinkTraversal& anim = m_Traversals[SlotOf(&ag)];
        navVcopy(anim.initPos, ag.pos);
        navVcopy(anim.startPos, startPos);
        navVcopy(anim.endPos, endPos);
        anim.polyRef = refs[1];
        anim.t = 0;
        anim.tmax = navVdist2D(startPos, endPos);
        anim.active = 1;
        ag.state = kCrowdAgentStateOffMesh;
        ag.ncorners = 0;
        ag.nneis = 0;
    }
}

void CrowdManager::UpdateSteering(CrowdAgent** agents, int nagents, float dt)
{
    for (int i = 0; i < nagents; ++i)
        agents[i]->braking = 0;

    for (int i = 0; i < nagents; ++i)
    {
        CrowdAgent& ag = *agents[i];
        if (ag.state != kCrowdAgentStateWalking && ag.state != kCrowdAgentStateWaitForOffMesh)
        {
            // An idle agent has nowhere to go, whatever it wanted before.
            if (ag.state == kCrowdAgentStateIdle)
            {
                navVset(ag.dvel, 0, 0, 0);
                ag.desiredSpeed = 0;
            }
            continue;
        }

        float dir[3] = { 0, 0, 0 };
        if ((ag.params.updateFlags & kCrowdAnticipateTurns) && ag.ncorners > 0)
            SmoothSteerDirection(ag, dir);
        else if (ag.state == kCrowdAgentStateWalking && ag.ncorners > 0)
            HorizontalDirection(dir, ag.pos, &ag.cornerVerts[0]);
        else if (ag.state == kCrowdAgentStateWalking && ag.corridor.GetPathCount() > 0)
            HorizontalDirection(dir, ag.pos, ag.corridor.GetTarget());

        float speed = 0;
        if (!ag.stopped && ag.state != kCrowdAgentStateWaitForOffMesh)
        {
            const float slowDownRadius = ag.params.radius * 2.0f;
            const float dist = DistanceToGoal(ag, slowDownRadius);
            const float travel = dt * navVlen(ag.vel);
            const bool arrived = (dist < travel + 0.0001f && slowDownRadius > dist) ||
                                 (slowDownRadius < travel && travel > DistanceToGoal(ag, travel));
            if (arrived)
            {
                ag.corridor.SnapToTarget();
                navVset(ag.vel, 0, 0, 0);
                navVcopy(ag.pos, ag.corridor.GetPos());
                ag.boundary.Reset();
                ag.braking = 1;
            }
            else if (slowDownRadius > dist)
            {
                speed = ag.params.maxSpeed * navMin(1.0f, 3.0f * dist / slowDownRadius);
                ag.boundary.Reset();
                ag.braking = 1;
            }
            else
            {
                speed = ag.params.maxSpeed;
            }
        }
        ag.desiredSpeed = speed;
        navVscale(ag.dvel, dir, speed);
    }
}

void CrowdManager::UpdateSeparation(CrowdAgent** agents, int nagents)
{
    for (int i = 0; i < nagents; ++i)
    {
        CrowdAgent& ag = *agents[i];
        if (!(ag.params.updateFlags & kCrowdSeparation))
            continue;

        const float separationDist = ag.params.radius * 2.5f;
        float disp[3] = { 0, 0, 0 };
        int count = 0;
        for (int j = 0; j < ag.nneis; ++j)
        {
            const CrowdAgent& nei = *agents[ag.neis[j].idx];
            float diff[3];
            navVset(diff, ag.pos[0] - nei.pos[0], 0, ag.pos[2] - nei.pos[2]);
            const float distSqr = navVlenSqr(diff);
            if (distSqr < 0.00001f || distSqr >= navSqr(separationDist))
                continue;
            const float dist = std::sqrt(distSqr);
            const float weight = kSeparationWeight * (1.0f - navSqr(dist / separationDist));
            navVmad(disp, disp, diff, weight / dist);
            count++;
        }
        if (!count)
            continue;

        navVmad(ag.dvel, ag.dvel, disp, 1.0f / float(count));
        const float speedSqr = navVlenSqr(ag.dvel);
        const float desiredSqr = navSqr(ag.desiredSpeed);
        if (speedSqr > desiredSqr)
            navVscale(ag.dvel, ag.dvel, desiredSqr / speedSqr);
    }
}

void CrowdManager::PlanVelocities(CrowdAgent** agents, int nagents, CrowdAgentDebugInfo* debug)
{
    for (int i = 0; i < nagents; ++i)
    {
        CrowdAgent& ag = *agents[i];
        if (ag.state == kCrowdAgentStateOffMesh)
            continue;
        // Quality values above 7 name no parameter set; those agents keep their desired velocity.
        if (!(ag.params.updateFlags & kCrowdObstacleAvoidance) ||
            ag.params.obstacleAvoidanceType >= kCrowdMaxObstacleAvoidanceParams)
        {
            navVcopy(ag.nvel, ag.dvel);
            continue;
        }

        m_ObstacleQuery->Reset();
        for (int j = 0; j < ag.nneis; ++j)
        {
            const CrowdAgent& nei = *agents[ag.neis[j].idx];
            m_ObstacleQuery->AddCircle(nei.pos, nei.params.radius, nei.vel, nei.dvel);
        }
        for (int j = 0; j < ag.boundary.GetSegmentCount(); ++j)
        {
            const LocalBoundary::Segment& seg = ag.boundary.GetSegment(j);
            if (navTriArea2D(ag.pos, seg.s, seg.s + 3) < 0.0f)
                continue;
            m_ObstacleQuery->AddSegment(seg.s, seg.s + 3, seg.flag);
        }

        ObstacleAvoidanceDebugData* vod = debug && debug->idx == SlotOf(&ag) ? debug->vod : nullptr;
        m_VelocitySampleCount += m_ObstacleQuery->SampleVelocityAdaptive(
            ag.pos, ag.params.radius, ag.params.maxSpeed, ag.vel, ag.dvel, ag.nvel,
            &m_ObstacleQueryParams[ag.params.obstacleAvoidanceType], vod);
    }
}

void CrowdManager::Integrate(CrowdAgent** agents, int nagents, float dt)
{
    for (int i = 0; i < nagents; ++i)
    {
        CrowdAgent& ag = *agents[i];
        navVcopy(ag.prevPos, ag.pos);
        if (ag.state == kCrowdAgentStateOffMesh)
            continue;
        if (ag.braking)
        {
            navVcopy(ag.nvel, ag.dvel);
            navVcopy(ag.vel, ag.dvel);
            navVmad(ag.pos, ag.pos, ag.vel, dt);
            continue;
        }
        navVmad(ag.pos, ag.pos, ag.vel, dt);
        float dv[3];
        navVsub(dv, ag.nvel, ag.vel);
        const float ds = navVlen(dv);
        const float maxDelta = ag.params.maxAcceleration * dt;
        if (ds > maxDelta)
            navVscale(dv, dv, maxDelta / ds);
        navVadd(ag.vel, ag.vel, dv);
    }
}

void CrowdManager::ResolveCollisions(CrowdAgent** agents, int nagents)
{
    for (int iter = 0; iter < kCollisionIterations; ++iter)
    {
        for (int i = 0; i < nagents; ++i)
        {
            CrowdAgent& ag = *agents[i];
            navVset(ag.disp, 0, 0, 0);
            if (ag.state == kCrowdAgentStateOffMesh)
                continue;

            const int slot = SlotOf(&ag);
            int count = 0;
            for (int j = 0; j < ag.nneis; ++j)
            {
                const CrowdAgent& nei = *agents[ag.neis[j].idx];
                float diff[3];
                navVset(diff, ag.pos[0] - nei.pos[0], 0, ag.pos[2] - nei.pos[2]);
                const float distSqr = navVlenSqr(diff);
                const float sumRadius = ag.params.radius + nei.params.radius;
                if (distSqr >= navSqr(sumRadius))
                    continue;
                const float dist = std::sqrt(distSqr);
                if (dist < 0.0001f)
                {
                    // Agents on top of each other part sideways, each to its own side by slot order.
                    if (SlotOf(&nei) < slot)
                        navVset(diff, -ag.dvel[2], 0, ag.dvel[0]);
                    else
                        navVset(diff, ag.dvel[2], 0, -ag.dvel[0]);
                    navVmad(ag.disp, ag.disp, diff, 0.01f);
                }
                else
                {
                    navVmad(ag.disp, ag.disp, diff, (sumRadius - dist) * 0.5f * kCollisionResolveFactor / dist);
                }
                count++;
            }
            if (count)
                navVscale(ag.disp, ag.disp, 1.0f / float(count));
        }

        for (int i = 0; i < nagents; ++i)
        {
            CrowdAgent& ag = *agents[i];
            if (ag.state != kCrowdAgentStateOffMesh)
                navVadd(ag.pos, ag.pos, ag.disp);
        }
    }
}

void CrowdManager::MoveCorridors(CrowdAgent** agents, int nagents)
{
    for (int i = 0; i < nagents; ++i)
    {
        CrowdAgent& ag = *agents[i];
        if (ag.state == kCrowdAgentStateOffMesh)
            continue;
        ag.corridor.MovePosition(ag.pos, m_NavQuery, GetAgentFilter(&ag));
        navVcopy(ag.pos, ag.corridor.GetPos());
    }
}

void CrowdManager::UpdateOffMeshTraversals(CrowdAgent** agents, int nagents, float dt)
{
    for (int i = 0; i < nagents; ++i)
    {
        CrowdAgent& ag = *agents[i];
        const int slot = SlotOf(&ag);
        OffMeshLinkTraversal& anim = m_Traversals[slot];
        if (!anim.active || ag.stopped || !(ag.params.updateFlags & kCrowdAutoTraverseOffMeshLink))
            continue;

        anim.t += dt * 2.0f * ag.params.maxSpeed;
        if (anim.t > anim.tmax)
        {
            anim.t = anim.tmax;
            navVcopy(ag.pos, anim.endPos);
            CompleteOffMeshLink(slot);
            continue;
        }

        const float ta = navMin(2.25f * ag.params.radius, 0.15f * anim.tmax);
        if (anim.t < ta)
            navVlerp(ag.pos, anim.initPos, anim.startPos, SafeTween(anim.t, 0, ta));
        else
            navVlerp(ag.pos, anim.startPos, anim.endPos, SafeTween(anim.t, ta, anim.tmax));
        navVset(ag.vel, 0, 0, 0);
        navVset(ag.dvel, 0, 0, 0);
    }
}

void CrowdManager::Update(float dt, CrowdAgentDebugInfo* debug, dtContext* ctx)
{
    if (!(dt > 0) || !m_NavQuery)
        return;

    m_VelocitySampleCount = 0;
    CrowdAgent** agents = m_ActiveAgents;
    const int nagents = GetActiveAgents(agents, m_MaxAgents);

    StartTimer(ctx, kCrowdTimerRequests);
    UpdateMoveRequests();
    m_PathQueue.Update(m_MaxPathQueueIterations);
    CollectPathResults();
    StopTimer(ctx, kCrowdTimerRequests);

    UpdateTopologyOptimization(agents, nagents, dt);

    StartTimer(ctx, kCrowdTimerAvoidance);
    m_Grid->Clear();
    for (int i = 0; i < nagents; ++i)
    {
        const CrowdAgent& ag = *agents[i];
        const float r = ag.params.radius;
        m_Grid->AddItem((unsigned short)i, ag.pos[0] - r, ag.pos[2] - r, ag.pos[0] + r, ag.pos[2] + r);
    }
    UpdateNeighbours(agents, nagents);

    StopTimer(ctx, kCrowdTimerAvoidance);
    StartTimer(ctx, kCrowdTimerSteering);
    UpdateCorners(agents, nagents, debug);
    CheckPaths(agents, nagents);
    TriggerOffMeshConnections(agents, nagents);
    UpdateSteering(agents, nagents, dt);
    UpdateSeparation(agents, nagents);

    StopTimer(ctx, kCrowdTimerSteering);
    StartTimer(ctx, kCrowdTimerAvoidance);
    PlanVelocities(agents, nagents, debug);

    StopTimer(ctx, kCrowdTimerAvoidance);
    StartTimer(ctx, kCrowdTimerIntegration);
    Integrate(agents, nagents, dt);
    ResolveCollisions(agents, nagents);

    StopTimer(ctx, kCrowdTimerIntegration);
    StartTimer(ctx, kCrowdTimerSteering);
    MoveCorridors(agents, nagents);
    UpdateOffMeshTraversals(agents, nagents, dt);

    for (int i = 0; i < nagents; ++i)
    {
        CrowdAgent& ag = *agents[i];
        navVsub(ag.prevPos, ag.pos, ag.prevPos);
        navVscale(ag.prevPos, ag.prevPos, 1.0f / dt);
    }
    StopTimer(ctx, kCrowdTimerSteering);
}
