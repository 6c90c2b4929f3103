#pragma once

#include "Runtime/NavMesh/Recast/Crowd/LocalBoundary.h"
#include "Runtime/NavMesh/Recast/Crowd/ObstacleAvoidance.h"
#include "Runtime/NavMesh/Recast/Crowd/PathCorridor.h"
#include "Runtime/NavMesh/Recast/Crowd/PathQueue.h"
#include "Runtime/NavMesh/Recast/NavMeshTypes.h"
#include "Runtime/NavMesh/Recast/QueryFilter.h"

class TiledNavMesh;
class NavMeshQuery;
class ProximityGrid;
class dtContext;

enum
{
    kCrowdMaxNeighbours = 8,
    kCrowdMaxCorners = 4,
    kCrowdMaxObstacleAvoidanceParams = 8,
    kCrowdMaxPathResult = 256,
    kCrowdMaxTempPath = 32,
};

enum CrowdAgentState
{
    kCrowdAgentStateIdle = 0,
    kCrowdAgentStateWalking = 1,
    kCrowdAgentStateOffMesh = 2,
    kCrowdAgentStateWaitForOffMesh = 3,
};

enum CrowdUpdateFlags
{
    kCrowdAnticipateTurns = 0x01,
    kCrowdObstacleAvoidance = 0x02,
    kCrowdSeparation = 0x04,
    kCrowdOptimizeVisibility = 0x08,
    kCrowdOptimizeTopology = 0x10,
    kCrowdAutoTraverseOffMeshLink = 0x20,
};

struct CrowdAgentParams
{
    float radius;
    float height;
    float maxAcceleration;
    float maxSpeed;
    unsigned char updateFlags;
    // Index of the obstacle avoidance parameter set, 0 to 7.
    unsigned char obstacleAvoidanceType;
    unsigned int includeFlags;
    // The component that owns the agent.
    void* owner;
};

struct CrowdNeighbour
{
    // Index in the update's list of active agents.
    int idx;
    // Squared horizontal distance.
    float dist;
};

struct CrowdAgent
{
    PathCorridor corridor;
    LocalBoundary boundary;
    CrowdAgentParams params;

    // Valid only within the update that found them.
    CrowdNeighbour neis[kCrowdMaxNeighbours];
    int nneis;

    PolyRef cornerPolys[kCrowdMaxCorners];
    float cornerVerts[kCrowdMaxCorners * 3];
    unsigned char cornerFlags[kCrowdMaxCorners];
    int ncorners;

    float pos[3];
    float disp[3];
    float dvel[3];
    float vel[3];
    float nvel[3];
    // The position before the frame's integration; after the update, the observed velocity.
    float prevPos[3];

    float topologyOptTime;
    float desiredSpeed;

    unsigned char state;
    unsigned char active;
    unsigned char stopped;
    unsigned char braking;
    unsigned char pendingRequest;
};

struct OffMeshLinkTraversal
{
    float initPos[3];
    float startPos[3];
    float endPos[3];
    PolyRef polyRef;
    float t;
    float tmax;
    unsigned char active;
};

enum CrowdMoveRequestState
{
    kMoveRequestFailed = 0,
    kMoveRequestValid = 1,
    kMoveRequestRequesting = 2,
    kMoveRequestWaitingForPath = 3,
    kMoveRequestAdjust = 4,
};

struct CrowdMoveRequest
{
    unsigned char state;
    int idx;
    PolyRef ref;
    float pos[3];
    PathQueueRef pathqRef;
    // Pending target adjustment; 0 = none.
    PolyRef aref;
    float apos[3];
    // Follows the target while it is adjusted during the search.
    PolyRef temp[kCrowdMaxTempPath];
    int ntemp;
};

struct CrowdAgentDebugInfo
{
    // Slot of the agent to record.
    int idx;
    float optStart[3];
    float optEnd[3];
    ObstacleAvoidanceDebugData* vod;
};

// Moves all agents of a mesh together once per update. Agents are addressed by slot. Its move
// requests and its steering are classes of their own that it hands those jobs to.
class CrowdManager
{
public:
    CrowdManager();
    ~CrowdManager();
    CrowdManager(const CrowdManager&) = delete;
    CrowdManager& operator=(const CrowdManager&) = delete;

    bool Init(int maxAgents, float maxAgentRadius, TiledNavMesh* nav, int maxPathQueueIterations);
    // Frees every agent and buffer; the crowd then has no query until initialised again.
    void Purge();

    // The slot, or -1 when the position is not near the mesh or the crowd cannot grow.
    int AddAgent(const float* pos, const CrowdAgentParams& params);
    void RemoveAgent(int idx);
    void UpdateAgentParameters(int idx, const CrowdAgentParams& params);

    bool RequestMoveTarget(int idx, PolyRef ref, const float* pos);
    // Moves the target of the current or pending path without a new search.
    bool AdjustMoveTarget(int idx, PolyRef ref, const float* pos);
    void SetCorridorPath(int idx, const float* target, const PolyRef* path, int npath, bool partial);
    void ResetPath(int idx);
    // Moves the agent along the surface at once.
    void MoveAgent(int idx, const float* pos);
    // The corridor follows the new position in the next update.
    void SetAgentPosition(int idx, const float* pos);
    void SetAgentVelocity(int idx, const float* vel);
    void SetAgentStopped(int idx);
    void ClearAgentStopped(int idx);
    void MarkPathStale(int idx);
    void CompleteOffMeshLink(int idx);

    // Nothing happens for a time step that is not above 0.
    void Update(float dt, CrowdAgentDebugInfo* debug, dtContext* ctx);

    const CrowdAgent* GetAgent(int idx) const;
    // The slot capacity.
    int GetAgentCount() const { return m_MaxAgents; }
    int GetActiveAgents(CrowdAgent** agents, int maxAgents);

    // The agent's include flags are copied in first.
    QueryFilter* GetAgentFilter(int idx);
    QueryFilter* GetAgentFilter(const CrowdAgent* agent);
    const OffMeshLinkTraversal* GetAgentTraversal(int idx) const;
    const OffMeshLinkTraversal* GetAgentTraversal(const CrowdAgent* agent) const;
    // The first corner, or the corridor target when there is none.
    const float* GetSteeringTarget(const CrowdAgent* agent) const;

    const ObstacleAvoidanceParams* GetObstacleAvoidanceParams(int idx) const;
    // Indices above 7 are ignored.
    void SetObstacleAvoidanceParams(int idx, const ObstacleAvoidanceParams& params);

    const float* GetQueryExtents() const { return m_Ext; }
    NavMeshQuery* GetNavMeshQuery() { return m_NavQuery; }
    const NavMeshQuery* GetNavMeshQuery() const { return m_NavQuery; }
    TiledNavMesh* GetNavMesh() const { return m_NavMesh; }
    int GetVelocitySampleCount() const { return m_VelocitySampleCount; }
    int GetMoveRequestCount() const { return m_MoveRequestCount; }

private:
    friend class CrowdMoveRequests;
    friend class CrowdSteering;

    bool Grow(int maxAgents);
    void FreeAgentArrays();
    int SlotOf(const CrowdAgent* agent) const { return int(agent - m_Agents); }
    bool IsActiveSlot(int idx) const { return idx >= 0 && idx < m_MaxAgents && m_Agents[idx].active; }
    // Ends any traversal: the link is no longer occupied by this agent.
    void EndTraversal(int idx);

    void UpdateTopologyOptimization(CrowdAgent** agents, int nagents, float dt);
    void UpdateNeighbours(CrowdAgent** agents, int nagents);
    void UpdateCorners(CrowdAgent** agents, int nagents, CrowdAgentDebugInfo* debug);
    void CheckPaths(CrowdAgent** agents, int nagents);
    void TriggerOffMeshConnections(CrowdAgent** agents, int nagents);
    void MoveCorridors(CrowdAgent** agents, int nagents);
    void UpdateOffMeshTraversals(CrowdAgent** agents, int nagents, float dt);

    int m_MaxAgents;
    int m_MaxPathQueueIterations;
    CrowdAgent* m_Agents;
    QueryFilter* m_Filters;
    OffMeshLinkTraversal* m_Traversals;
    CrowdAgent** m_ActiveAgents;

    PathQueue m_PathQueue;
    ObstacleAvoidanceQuery* m_ObstacleQuery;
    ProximityGrid* m_Grid;
    PolyRef* m_PathResult;

    float m_Ext[3];
    float m_MaxAgentRadius;

    CrowdMoveRequest* m_MoveRequests;
    int m_MoveRequestCount;

    TiledNavMesh* m_NavMesh;
    NavMeshQuery* m_NavQuery;
    ObstacleAvoidanceParams m_ObstacleQueryParams[kCrowdMaxObstacleAvoidanceParams];
    int m_VelocitySampleCount;
};

CrowdManager* CreateCrowdManager();
void DestroyCrowdManager(CrowdManager* crowd);
