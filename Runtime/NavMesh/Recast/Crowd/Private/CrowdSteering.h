#pragma once

#include "Runtime/NavMesh/Recast/Crowd/CrowdManager.h"

// A crowd's steering in each update: each agent's desired velocity toward its corners, the separation
// from its neighbours, the velocity obstacle avoidance picks, the integration of the result and the
// resolution of overlaps.
class CrowdSteering
{
public:
    explicit CrowdSteering(CrowdManager& crowd);

    void UpdateSteering(CrowdAgent** agents, int nagents, float dt);
    void UpdateSeparation(CrowdAgent** agents, int nagents);
    void PlanVelocities(CrowdAgent** agents, int nagents, CrowdAgentDebugInfo* debug);
    void Integrate(CrowdAgent** agents, int nagents, float dt);
    void ResolveCollisions(CrowdAgent** agents, int nagents);

private:
    CrowdManager& m_Crowd;
};
