#pragma once

#include "Runtime/NavMesh/Recast/Crowd/CrowdManager.h"

// A crowd's move requests: the targets its agents are asked to walk to, queued for the path queue, and
// the paths the queue finds written into the agents' corridors.
class CrowdMoveRequests
{
public:
    explicit CrowdMoveRequests(CrowdManager& crowd);

    CrowdMoveRequest* FindMoveRequest(int idx);
    CrowdMoveRequest* NewMoveRequest(int idx, unsigned char state);
    void RemoveMoveRequests(int idx);
    // The agent's request (or a new one in newState); the agent then walks and waits for it.
    CrowdMoveRequest* TakeMoveRequest(int idx, PolyRef ref, unsigned char newState);
    bool RequestMoveTarget(int idx, PolyRef ref, const float* pos);
    bool AdjustMoveTarget(int idx, PolyRef ref, const float* pos);
    void UpdateMoveRequests();
    void CollectPathResults();

private:
    CrowdManager& m_Crowd;
};
