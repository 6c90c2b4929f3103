/*
 * Owns the single crowd and ties it to the level's mesh. SetNavMeshData empties the old crowd,
 * starts it on the new mesh and prepares height queries, link states and avoidance presets; each
 * frame the player loop's step then advances the crowd and lets the agents read their results.
 * Agents have to leave before their crowd is purged or destroyed, because the crowd itself tells
 * no owner that its slots are gone.
 */
#include "Runtime/NavMesh/NavigationRuntime.h"

#include "Runtime/NavMesh/Recast/Crowd/CrowdManager.h"
#include "Runtime/NavMesh/Recast/Crowd/NavContext.h"
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/NavMesh/HeightMeshQuery.h"
#include "Runtime/NavMesh/NavMesh.h"
#include "Runtime/NavMesh/NavMeshAgent.h"

namespace
{
NavigationRuntime* s_NavigationRuntime = NULL;

// The crowd update's context: logging and timers on, nothing recorded.
class VornaContext : public dtContext
{
public:
    VornaContext() : dtContext(true, true) {}
};

struct AvoidanceSampling
{
    unsigned char divisions, rings, depth;
};
const AvoidanceSampling kAvoidanceSets[4] = { { 5, 2, 1 }, { 5, 2, 2 }, { 7, 2, 3 }, { 7, 3, 3 } };

// Gives NULL both for a free slot and for an active agent that was added without an owner;
// RemoveAllAgents has to tell these two apart.
NavMeshAgent* CrowdSlotOwner(CrowdManager* crowd, int slot)
{
    const CrowdAgent* agent = crowd->GetAgent(slot);
    return agent != NULL && agent->active ? static_cast<NavMeshAgent*>(agent->params.owner) : NULL;
}
} // namespace

NavigationRuntime::NavigationRuntime() : m_Crowd(NULL), m_HeightQuery(NULL)
{
}

NavigationRuntime::~NavigationRuntime()
{
    if (m_Crowd != NULL)
    {
        RemoveAllAgents();
        DestroyCrowdManager(m_Crowd);
    }
    // The crowd's query was handed this object, so it is deleted after the crowd.
    delete m_HeightQuery;
}

NavMeshQuery* NavigationRuntime::GetCrowdQuery() const
{
    return m_Crowd != NULL ? m_Crowd->GetNavMeshQuery() : NULL;
}

TiledNavMesh* NavigationRuntime::GetCrowdMesh() const
{
    return m_Crowd != NULL && m_Crowd->GetNavMeshQuery() != NULL ? m_Crowd->GetNavMesh() : NULL;
}

// Needs a crowd. Owned agents leave through their owner, so that the owner knows it has no slot
// any more; active slots without an owner are removed directly.
void NavigationRuntime::RemoveAllAgents()
{
    for (int slot = 0; slot < m_Crowd->GetAgentCount(); slot++)
    {
        if (NavMeshAgent* owner = CrowdSlotOwner(m_Crowd, slot))
            owner->LeaveCrowd();
        else if (const CrowdAgent* agent = m_Crowd->GetAgent(slot))
        {
            if (agent->active)
                m_Crowd->RemoveAgent(slot);
        }
    }
}

void NavigationRuntime::ReleaseCrowdForMesh(const TiledNavMesh* mesh)
{
    if (m_Crowd == NULL || mesh == NULL || m_Crowd->GetNavMesh() != mesh)
        return;
    RemoveAllAgents();
    m_Crowd->Purge();
}

void NavigationRuntime::SetNavMeshData(TiledNavMesh* mesh, const std::vector<HeightmapData>* heightmaps)
{
    ReleaseCrowdForMesh(mesh);
    if (mesh == NULL)
    {
        if (m_Crowd != NULL)
        {
            RemoveAllAgents();
            m_Crowd->Purge();
        }
        return;
    }
    // Tile 0 speaks for the whole mesh: its header supplies the agent radius, the climb height and
    // the height-mesh flag used below.
    const NavMeshTile* tile = mesh->GetTileCapacity() > 0 ? mesh->GetTile(0) : NULL;
    if (tile == NULL || tile->header == NULL)
        return;

    if (m_Crowd == NULL)
        m_Crowd = CreateCrowdManager();
    else
        RemoveAllAgents();
    // Init purges the crowd and starts with empty slots, which is why the agents were made to
    // leave first. A walkableRadius of 0.5 gives a largest agent radius of 5.
    m_Crowd->Init(kInitialAgentCount, 10.0f * tile->header->walkableRadius, mesh, kPathIterationsPerUpdate);

    NavMeshQuery* query = m_Crowd->GetNavMeshQuery();
    const bool heightProvider = (heightmaps != NULL && !heightmaps->empty()) || (tile->header->flags & kTileHeightMesh) != 0;
    if (query != NULL)
    {
        if (heightProvider)
        {
            if (m_HeightQuery == NULL)
                m_HeightQuery = new HeightMeshQuery();
            m_HeightQuery->Init(query, heightmaps, 1.05f * tile->header->walkableClimb);
            query->SetHeightQuery(m_HeightQuery);
        }
        else
            query->SetHeightQuery(NULL);
    }

    // The assignment replaces the whole state, so each link ends up activated and unoccupied. A
    // link that should be off must be switched off again after this, as
    // OffMeshLink::AwakeAfterLoad does.
    for (int i = 0; i < mesh->GetTileCapacity(); i++)
    {
        const NavMeshTile* each = mesh->GetTile(i);
        if (each == NULL || each->header == NULL)
            continue;
        for (int p = 0; p < each->header->polyCount; p++)
        {
            if (each->polys[p].GetType() == kPolyTypeOffMeshConnection)
                each->polys[p].OffMeshStateFlags() = kOffMeshActivated;
        }
    }

    if (const ObstacleAvoidanceParams* base = m_Crowd->GetObstacleAvoidanceParams(0))
    {
        // Set 0 keeps the defaults and the table fills sets 1 to 4: row 0 (5, 2, 1) goes to set 1
        // and row 3 (7, 3, 3) to set 4.
        for (int set = 0; set < 4; set++)
        {
            ObstacleAvoidanceParams params = *base;
            params.adaptiveDivs = kAvoidanceSets[set].divisions;
            params.adaptiveRings = kAvoidanceSets[set].rings;
            params.adaptiveDepth = kAvoidanceSets[set].depth;
            m_Crowd->SetObstacleAvoidanceParams(set + 1, params);
        }
    }
}

void NavigationRuntime::Update()
{
    if (TimeManager* time = GetTimeManagerPtr())
        UpdateWithDeltaTime(time->GetDeltaTime());
}

void NavigationRuntime::UpdateWithDeltaTime(float dt)
{
    if (m_Crowd == NULL || m_Crowd->GetNavMeshQuery() == NULL)
        return;
    if (dt == 0.0f)
        return;
    VornaContext context;
    m_Crowd->Update(dt, NULL, &context);
    // Owners are called only after the whole crowd has stepped, so each sees the positions of one
    // finished step.
    for (int slot = 0; slot < m_Crowd->GetAgentCount(); slot++)
    {
        if (NavMeshAgent* owner = CrowdSlotOwner(m_Crowd, slot))
            owner->UpdateState(dt);
    }
}

void NavigationRuntime::ApplyLayerCost(int layer, float cost)
{
    if (m_Crowd == NULL || m_Crowd->GetNavMeshQuery() == NULL)
        return;
    for (int slot = 0; slot < m_Crowd->GetAgentCount(); slot++)
    {
        const CrowdAgent* agent = m_Crowd->GetAgent(slot);
        if (agent == NULL || !agent->active)
            continue;
        QueryFilter* filter = m_Crowd->GetAgentFilter(slot);
        // Filters that already have this cost are skipped, so setting the same cost twice does not
        // make paths stale again.
        if (filter == NULL || filter->GetAreaCost(layer) == cost)
            continue;
        filter->SetAreaCost(layer, cost);
        m_Crowd->MarkPathStale(slot);
    }
}

NavigationRuntime* GetNavigationRuntime()
{
    return s_NavigationRuntime;
}

void CreateNavigationRuntime()
{
    if (s_NavigationRuntime == NULL)
        s_NavigationRuntime = new NavigationRuntime();
}

void DestroyNavigationRuntime()
{
    NavigationRuntime* runtime = s_NavigationRuntime;
    // The global is cleared before the delete, so code called while the agents leave finds no
    // runtime instead of a half-destroyed one.
    s_NavigationRuntime = NULL;
    delete runtime;
}

void UpdateNavigationRuntime()
{
    if (s_NavigationRuntime != NULL)
        s_NavigationRuntime->Update();
}
