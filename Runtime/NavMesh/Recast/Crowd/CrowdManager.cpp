/*
 * Simulates a crowd of agents on a navigation mesh. An agent is known by its slot index, which is
 * shared by the parallel arrays of agents, filters and link traversals and stays the same when
 * those arrays grow, while pointers into them do not. Init has to succeed before agents can join.
 * Each Update then serves path requests, finds neighbours, corners and links, lets the steering
 * helper plan and integrate velocities, and finally pulls the agents back onto their corridors.
 * Agents crossing an off-mesh link leave the corridor handling and are moved by their traversal
 * record until they land.
 */
#include "Runtime/NavMesh/Recast/Crowd/CrowdManager.h"

#include "Runtime/NavMesh/Recast/Crowd/NavContext.h"
#include "Runtime/NavMesh/Recast/Crowd/Private/CrowdMoveRequests.h"
#include "Runtime/NavMesh/Recast/Crowd/Private/CrowdSteering.h"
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
// Walking time, in the units of dt, that an agent gathers before its path topology may be
// optimised; steps of 0.02 reach it after about 25 updates.
const float kTopologyOptimizationTime = 0.5f;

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

// An empty span counts as finished. A link of zero length crossed at maxSpeed 0 has t, t0 and t1
// all 0, and the result 1 puts the agent on the end point.
float SafeTween(float t, float t0, float t1)
{
    return t1 - t0 > 0 ? navTween(t, t0, t1) : 1.0f;
}

// Keeps the maxNeis nearest neighbours in no particular order. With room for 2 and distances 9 and
// 4 stored, a new 1 replaces the 9, while a new 9 is dropped because a tie does not displace.
// UpdateNeighbours passes squared distances, which order the same way. maxNeis must not exceed the
// size of neis.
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
    // Grow builds the agents by placement new in raw memory, so their destructors have to be run
    // by hand before the block is freed. m_MaxAgents must therefore match the number of
    // constructed agents at all times.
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

// Returns the crowd to its unstarted state and may be called repeatedly, since each pointer is
// nulled. It neither informs owners nor clears the occupied bits of links being crossed;
// RemoveAgent does the latter, so agents should be removed first while the mesh still exists.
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
    // Half extents of the box in which AddAgent looks for a polygon: a radius of 0.6 gives 1.2
    // sideways and 0.9 up and down. m_MaxAgentRadius also has to be set before Grow, which sizes
    // the grid cells from it.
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
        // The mesh is recorded only once the query works on it. Grow refuses a count of 0 or less,
        // so Init with such a count fails as well.
        m_NavMesh = nav;
        m_MoveRequestCount = 0;
        ok = Grow(maxAgents);
    }
    // A crowd that failed to start keeps no query, so no agent can join it.
    if (!ok)
        Purge();
    return ok;
}

// Enlarges all slot arrays together or changes nothing. Everything is allocated before the old
// arrays are touched, so a failure leaves the crowd running at its old size. Success invalidates
// every pointer to an agent, filter or traversal, but not the slot indices.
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
            // Agents are moved, not copied byte by byte, and the emptied originals are still
            // destroyed by FreeAgentArrays below. The active list and the grid need no copying
            // because Update refills them.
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

    // FreeAgentArrays sets the request count to zero, so it is saved across the call.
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

// Takes the first free slot, or grows the crowd, and gives the slot index or -1. It fails without
// a query, when no polygon accepted by the agent's filter lies within m_Ext of pos, or when the
// corridor cannot be set up. The slot becomes active only at the end, so a failure leaves it free
// for the next call.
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
        // Doubling puts the new free slots behind the old ones, so the first of them has the old
        // count as its index: growing from 4 to 8 gives slot 4.
        idx = oldCount;
    }

    // These references are taken only after a possible Grow, which would have left them pointing
    // into freed arrays.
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
    // A zero polyRef tells EndTraversal that this agent holds no link, so a former user's link is
    // not released by mistake.
    std::memset(&m_Traversals[idx], 0, sizeof(OffMeshLinkTraversal));
    return idx;
}

void CrowdManager::RemoveAgent(int idx)
{
    if (!IsActiveSlot(idx))
        return;
    // Frees a link the agent may be crossing, which would otherwise stay occupied and block
    // others. It has to run while the slot is still active, since it ignores inactive ones.
    CompleteOffMeshLink(idx);
    // A request left behind would be taken for the next agent in this slot.
    CrowdMoveRequests(*this).RemoveMoveRequests(idx);
    CrowdAgent& ag = m_Agents[idx];
    ag.active = 0;
    ag.pendingRequest = 0;
    ag.corridor.Release();
}

// Changed include flags reach the agent's filter at the next GetAgentFilter call, not here.
void CrowdManager::UpdateAgentParameters(int idx, const CrowdAgentParams& params)
{
    if (idx >= 0 && idx < m_MaxAgents)
        m_Agents[idx].params = params;
}

bool CrowdManager::RequestMoveTarget(int idx, PolyRef ref, const float* pos)
{
    return CrowdMoveRequests(*this).RequestMoveTarget(idx, ref, pos);
}

bool CrowdManager::AdjustMoveTarget(int idx, PolyRef ref, const float* pos)
{
    return CrowdMoveRequests(*this).AdjustMoveTarget(idx, ref, pos);
}

// Replaces the agent's path without losing its place. An empty corridor takes the path whole; a
// path that contains the agent's polygon is cut to begin there; another path is kept only if
// walking it leads to that polygon. If none of these work, the corridor shrinks to the current
// polygon, is marked invalid, and the agent goes idle. A link being crossed is released in every
// case.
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
            // The agent may have moved on since the path was planned: with path 5, 7, 9 and the
            // agent on 7, the corridor becomes 7, 9.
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

// Drops path and request and leaves the agent idle on its current polygon. Only the desired
// velocity is cleared; the actual velocity stays as it was.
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

// The position is taken back from the corridor, so the agent ends where the mesh let it go, which
// can be short of pos.
void CrowdManager::MoveAgent(int idx, const float* pos)
{
    if (!IsActiveSlot(idx))
        return;
    CrowdAgent& ag = m_Agents[idx];
    ag.corridor.MovePosition(pos, m_NavQuery, GetAgentFilter(idx));
    navVcopy(ag.pos, ag.corridor.GetPos());
}

// Writes the position without moving the corridor; MoveCorridors brings the two together in the
// next Update, unless the agent is on a link.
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

// Frees the link on the mesh and forgets it, so a second call does nothing. idx is not checked
// here; callers pass a valid slot.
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

// Fills the list in slot order. A place in the list is not a slot number: with slots 0, 2 and 5
// active, slot 5 sits at place 2.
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
    // Refreshing the flags on each fetch keeps the filter in line with params, which
    // UpdateAgentParameters may have replaced.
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

// Optimises at most one agent per step, the one that has waited longest past the limit, which
// spreads the cost over frames. With waits of 0.6 and 0.8 the second goes now and restarts at 0,
// while the first keeps its time. Agents that are not walking, or whose path has two polygons or
// fewer, gather no time.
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

// Collects the agents and walls that avoidance has to consider. It runs before UpdateCorners, so
// the corners it reads are those of the step before.
void CrowdManager::UpdateNeighbours(CrowdAgent** agents, int nagents)
{
    const NavMeshTile* tile0 = m_NavMesh->GetTile(0);
    // With no tile 0 to ask, FLT_MAX keeps the height test below from rejecting neighbours.
    const float walkableHeight = tile0 && tile0->header ? tile0->header->walkableHeight : FLT_MAX;
    const int maxNeis = navMin(nagents, int(kCrowdMaxNeighbours));

    for (int i = 0; i < nagents; ++i)
    {
        CrowdAgent& ag = *agents[i];
        ag.nneis = 0;
        if (ag.state == kCrowdAgentStateOffMesh || !(ag.params.updateFlags & kCrowdObstacleAvoidance))
            continue;

        // Faster agents look further ahead: radius 0.5 at speed 3 gives a range of 6, so
        // neighbours are accepted up to 12 away, or 144 squared.
        const float range = navMax(ag.params.radius, 2.0f * navVlen(ag.vel));
        unsigned short ids[kMaxNeighbourIds];
        const int nids = m_Grid->QueryItems(ag.pos[0], ag.pos[2], 2.0f * range, ids, kMaxNeighbourIds);
        // The agent is in the grid itself, so a single hit means that nobody else is near.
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
                // The stored index is a place in this step's active list, not a slot, and means
                // nothing once the list is rebuilt.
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

        // Aims at the second corner when there is one, otherwise at the only one: 3 corners give
        // index 1, 1 corner gives index 0.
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
            // The costs include the area costs of the filter, so a straight line can lose: direct
            // 10 against 4 + 5 = 9 keeps the way round the corner.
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

// Re-tests the near part of each corridor against the agent's filter, since flags may have changed
// after planning. It checks up to the polygon of the first corner, or just the first two polygons
// when there are no corners; a blocked polygon beyond that is noticed only as the agent comes
// closer.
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

// Starts link crossings. An agent within 2.25 radii of a link corner, or 1.125 for radius 0.5,
// first enters the waiting state and is tested again each step until the link is activated and
// free. If it is no longer close, it goes back to walking.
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
        // This moves the corridor past the link, so it comes after the tests that could still make
        // the agent wait.
        if (!ag.corridor.MoveOverOffmeshConnection(linkRef, refs, startPos, endPos, m_NavQuery))
            continue;

        // Marked at once, so a later agent in this same loop finds the link taken and waits; the
        // lower slot goes first.
        m_NavMesh->SetOffMeshConnectionOccupied(linkRef, true);
        OffMeshLinkTraversal& anim = m_Traversals[SlotOf(&ag)];
        navVcopy(anim.initPos, ag.pos);
        navVcopy(anim.startPos, startPos);
        navVcopy(anim.endPos, endPos);
        anim.polyRef = refs[1];
        anim.t = 0;
        // Progress is measured as horizontal distance, so a steep link is crossed sooner than its
        // true length suggests.
        anim.tmax = navVdist2D(startPos, endPos);
        anim.active = 1;
        ag.state = kCrowdAgentStateOffMesh;
        ag.ncorners = 0;
        ag.nneis = 0;
    }
}

// Steering and collision handling move ag.pos freely; this walks the corridor after it and takes
// back a position on the mesh.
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
        // A stopped agent pauses in mid-link. Without the auto-traverse flag the record stays
        // active and the link occupied until CompleteOffMeshLink, a new path or a reset ends it.
        if (!anim.active || ag.stopped || !(ag.params.updateFlags & kCrowdAutoTraverseOffMeshLink))
            continue;

        // Links are crossed at twice maxSpeed: with dt 0.02 and maxSpeed 3.5, t grows by 0.14 per
        // step.
        anim.t += dt * 2.0f * ag.params.maxSpeed;
        if (anim.t > anim.tmax)
        {
            anim.t = anim.tmax;
            navVcopy(ag.pos, anim.endPos);
            CompleteOffMeshLink(slot);
            continue;
        }

        // The first stretch leads from where the agent stood to the link's start, the rest across
        // the link. Radius 0.5 and tmax 4 give min(1.125, 0.6) = 0.6, so the crossing itself runs
        // from t 0.6 to 4.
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
    // Written this way the test also turns away a NaN dt. Because a failed Init purges everything,
    // an existing query means that the grid, path queue and arrays exist too.
    if (!(dt > 0) || !m_NavQuery)
        return;

    m_VelocitySampleCount = 0;
    CrowdAgent** agents = m_ActiveAgents;
    const int nagents = GetActiveAgents(agents, m_MaxAgents);

    StartTimer(ctx, kCrowdTimerRequests);
    CrowdMoveRequests requests(*this);
    // The order lets a request be queued, worked on and collected in one step, if the iteration
    // budget suffices.
    requests.UpdateMoveRequests();
    m_PathQueue.Update(m_MaxPathQueueIterations);
    requests.CollectPathResults();
    StopTimer(ctx, kCrowdTimerRequests);

    UpdateTopologyOptimization(agents, nagents, dt);

    StartTimer(ctx, kCrowdTimerAvoidance);
    m_Grid->Clear();
    // The grid is rebuilt each step from the agents' bounding squares, and its ids are places in
    // this step's list.
    for (int i = 0; i < nagents; ++i)
    {
        const CrowdAgent& ag = *agents[i];
        const float r = ag.params.radius;
        m_Grid->AddItem((unsigned short)i, ag.pos[0] - r, ag.pos[2] - r, ag.pos[0] + r, ag.pos[2] + r);
    }
    UpdateNeighbours(agents, nagents);

    StopTimer(ctx, kCrowdTimerAvoidance);
    StartTimer(ctx, kCrowdTimerSteering);
    // The order matters: CheckPaths and the link test use the corners found here, and agents that
    // start a link are already in the off-mesh state when steering sees them.
    UpdateCorners(agents, nagents, debug);
    CheckPaths(agents, nagents);
    TriggerOffMeshConnections(agents, nagents);
    CrowdSteering steering(*this);
    steering.UpdateSteering(agents, nagents, dt);
    steering.UpdateSeparation(agents, nagents);

    StopTimer(ctx, kCrowdTimerSteering);
    StartTimer(ctx, kCrowdTimerAvoidance);
    steering.PlanVelocities(agents, nagents, debug);

    StopTimer(ctx, kCrowdTimerAvoidance);
    StartTimer(ctx, kCrowdTimerIntegration);
    steering.Integrate(agents, nagents, dt);
    steering.ResolveCollisions(agents, nagents);

    StopTimer(ctx, kCrowdTimerIntegration);
    StartTimer(ctx, kCrowdTimerSteering);
    // Runs after collision handling, the last step that pushes walking agents about. Link
    // traversals follow, so an agent that lands now stands on the end point and joins its corridor
    // in the next step.
    MoveCorridors(agents, nagents);
    UpdateOffMeshTraversals(agents, nagents, dt);

    // Turns prevPos from a position into the velocity actually achieved: x going from 1.4 to 1.5
    // in a dt of 0.05 leaves 2 there. Code that reads it after Update must not take it for a
    // position.
    for (int i = 0; i < nagents; ++i)
    {
        CrowdAgent& ag = *agents[i];
        navVsub(ag.prevPos, ag.pos, ag.prevPos);
        navVscale(ag.prevPos, ag.prevPos, 1.0f / dt);
    }
    StopTimer(ctx, kCrowdTimerSteering);
}
