/*
 * Works out how agents move in one update, in passes over the same list of agents. UpdateSteering
 * sets the desired velocity from the path corners, UpdateSeparation bends it away from neighbours,
 * and PlanVelocities turns it into a new velocity that takes obstacles into account. Integrate
 * then moves the positions and accelerates, and ResolveCollisions pushes overlapping agents apart.
 * Later passes read what earlier ones wrote, so the order matters, and neighbour indices fit only
 * the list they were found in.
 */
#include "Runtime/NavMesh/Recast/Crowd/Private/CrowdSteering.h"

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
const int kCollisionIterations = 4;
// One pass corrects 70 percent of an overlap and leaves the rest to the next iterations.
const float kCollisionResolveFactor = 0.7f;
// Upper limit of the push one neighbour can give, approached as the distance nears zero.
const float kSeparationWeight = 0.7f;

// Offset from one position to another in the ground plane (y dropped); returns its squared length.
float GroundOffset(float* diff, const float* from, const float* to)
{
    navVset(diff, to[0] - from[0], 0, to[2] - from[2]);
    return navVlenSqr(diff);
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

// Takes half the first corner's distance, along the direction to the second corner, off the way to
// the first, so the agent swings wide before a bend. From the origin with corners at (2, 0) and
// (2, 2) in x and z, this gives about (1.29, -0.71) before scaling. Needs at least one corner.
void SmoothSteerDirection(const CrowdAgent& ag, float* dir)
{
    const float* p0 = &ag.cornerVerts[0];
    // With a single corner both points are the same, and the result is the plain direction to it.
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
    // UpdateSteering passes its slow-down radius, and getting the same value back means no slowing
    // down.
    return range;
}

}

CrowdSteering::CrowdSteering(CrowdManager& crowd) : m_Crowd(crowd)
{
}

void CrowdSteering::UpdateSteering(CrowdAgent** agents, int nagents, float dt)
{
    // Integrate skips the acceleration limit for braking agents, so a flag left from the last
    // update would make a cruising agent jump to its desired velocity.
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
        // Stopped and waiting agents keep a speed of 0, so the direction found above has no effect
        // on them.
        if (!ag.stopped && ag.state != kCrowdAgentStateWaitForOffMesh)
        {
            const float slowDownRadius = ag.params.radius * 2.0f;
            const float dist = DistanceToGoal(ag, slowDownRadius);
            // This is the step Integrate takes when the agent does not brake, since it moves by
            // the velocity of the last update.
            const float travel = dt * navVlen(ag.vel);
            // The second test is for steps longer than the slow-down radius, where dist is capped
            // too low to tell. With a radius of 1, a step of 1.5 and the goal 1.2 away, dist is 1
            // and the first test fails, but 1.5 > 1.2 still counts as arrival.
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
                // Full speed holds down to a third of the slow-down radius, then falls in
                // proportion. At an agent radius of 0.5 the slow-down radius is 1, and a distance
                // of 0.2 gives 0.6 of the top speed. With a radius of 0, dist is 0 as well, so
                // this division is not reached.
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

void CrowdSteering::UpdateSeparation(CrowdAgent** agents, int nagents)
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
            const float distSqr = GroundOffset(diff, nei.pos, ag.pos);
            // Agents at almost the same point give no direction to push in, and dividing by their
            // distance would blow up.
            if (distSqr < 0.00001f || distSqr >= navSqr(separationDist))
                continue;
            const float dist = std::sqrt(distSqr);
            // The push fades with the square of the distance. At an agent radius of 0.4 the range
            // is 1, so a neighbour 0.5 away weighs 0.7 * 0.75 = 0.525. Dividing by dist below
            // makes the offset a unit vector.
            const float weight = kSeparationWeight * (1.0f - navSqr(dist / separationDist));
            navVmad(disp, disp, diff, weight / dist);
            count++;
        }
        if (!count)
            continue;

        navVmad(ag.dvel, ag.dvel, disp, 1.0f / float(count));
        const float speedSqr = navVlenSqr(ag.dvel);
        const float desiredSqr = navSqr(ag.desiredSpeed);
        // Separation may turn the agent but not take it above its desired speed. A desired speed
        // of 0 gives zero velocity, so neighbours do not set a halted agent moving here.
        if (speedSqr > desiredSqr)
            navVscale(ag.dvel, ag.dvel, desiredSqr / speedSqr);
    }
}

void CrowdSteering::PlanVelocities(CrowdAgent** agents, int nagents, CrowdAgentDebugInfo* debug)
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

        // The agents share one query, so the obstacles of the previous agent must go first.
        m_Crowd.m_ObstacleQuery->Reset();
        for (int j = 0; j < ag.nneis; ++j)
        {
            const CrowdAgent& nei = *agents[ag.neis[j].idx];
            m_Crowd.m_ObstacleQuery->AddCircle(nei.pos, nei.params.radius, nei.vel, nei.dvel);
        }
        for (int j = 0; j < ag.boundary.GetSegmentCount(); ++j)
        {
            const LocalBoundary::Segment& seg = ag.boundary.GetSegment(j);
            // A boundary segment counts from one side only; a negative signed area means the agent
            // is on the other side.
            if (navTriArea2D(ag.pos, seg.s, seg.s + 3) < 0.0f)
                continue;
            m_Crowd.m_ObstacleQuery->AddSegment(seg.s, seg.s + 3, seg.flag);
        }

        // Sampling is recorded for one slot at most, and debug may be null.
        ObstacleAvoidanceDebugData* vod = debug && debug->idx == m_Crowd.SlotOf(&ag) ? debug->vod : nullptr;
        m_Crowd.m_VelocitySampleCount += m_Crowd.m_ObstacleQuery->SampleVelocityAdaptive(
            ag.pos, ag.params.radius, ag.params.maxSpeed, ag.vel, ag.dvel, ag.nvel,
            &m_Crowd.m_ObstacleQueryParams[ag.params.obstacleAvoidanceType], vod);
    }
}

void CrowdSteering::Integrate(CrowdAgent** agents, int nagents, float dt)
{
    for (int i = 0; i < nagents; ++i)
    {
        CrowdAgent& ag = *agents[i];
        // Saved before the off-mesh check, so that agents on a link also have a previous position
        // for the observed velocity.
        navVcopy(ag.prevPos, ag.pos);
        if (ag.state == kCrowdAgentStateOffMesh)
            continue;
        if (ag.braking)
        {
            // A braking agent takes its desired velocity at once, without the planned velocity or
            // the acceleration limit, so that it can stop on its target.
            navVcopy(ag.nvel, ag.dvel);
            navVcopy(ag.vel, ag.dvel);
            navVmad(ag.pos, ag.pos, ag.vel, dt);
            continue;
        }
        // The position moves by the old velocity; the change worked out below takes effect in the
        // next update.
        navVmad(ag.pos, ag.pos, ag.vel, dt);
        float dv[3];
        navVsub(dv, ag.nvel, ag.vel);
        const float ds = navVlen(dv);
        const float maxDelta = ag.params.maxAcceleration * dt;
        // An acceleration of 8 and a step of 0.05 allow a change of 0.4, so a wanted change of 1
        // is scaled by 0.4. When nothing changes, ds is 0 and the division is skipped.
        if (ds > maxDelta)
            navVscale(dv, dv, maxDelta / ds);
        navVadd(ag.vel, ag.vel, dv);
    }
}

void CrowdSteering::ResolveCollisions(CrowdAgent** agents, int nagents)
{
    for (int iter = 0; iter < kCollisionIterations; ++iter)
    {
        for (int i = 0; i < nagents; ++i)
        {
            CrowdAgent& ag = *agents[i];
            // Displacements are first gathered from unmoved positions and applied in a loop of
            // their own, so the result does not depend on the order of agents.
            navVset(ag.disp, 0, 0, 0);
            if (ag.state == kCrowdAgentStateOffMesh)
                continue;

            const int slot = m_Crowd.SlotOf(&ag);
            int count = 0;
            for (int j = 0; j < ag.nneis; ++j)
            {
                const CrowdAgent& nei = *agents[ag.neis[j].idx];
                float diff[3];
                const float distSqr = GroundOffset(diff, nei.pos, ag.pos);
                const float sumRadius = ag.params.radius + nei.params.radius;
                if (distSqr >= navSqr(sumRadius))
                    continue;
                const float dist = std::sqrt(distSqr);
                if (dist < 0.0001f)
                {
                    // Agents on top of each other part sideways, each to its own side by slot order.
                    if (m_Crowd.SlotOf(&nei) < slot)
                        navVset(diff, -ag.dvel[2], 0, ag.dvel[0]);
                    else
                        navVset(diff, ag.dvel[2], 0, -ag.dvel[0]);
                    // Two such agents both heading along z at speed 2 move 0.02 apart in opposite
                    // x directions, which gives the next iteration a direction to work with.
                    navVmad(ag.disp, ag.disp, diff, 0.01f);
                }
                else
                {
                    // Each agent takes half the correction. Two radii of 0.5 at a distance of 0.6
                    // overlap by 0.4, so the push is 0.4 * 0.5 * 0.7 = 0.14.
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
            // Agents on a link are not moved, though they still push the neighbours that overlap
            // them.
            if (ag.state != kCrowdAgentStateOffMesh)
                navVadd(ag.pos, ag.pos, ag.disp);
        }
    }
}

