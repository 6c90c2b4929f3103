/*
 * Places points on test tiles, checks positions against the mesh, steps a crowd and makes
 * navigation allocations fail on demand. The failure helper works through one file-level counter:
 * its constructor sets the budget and installs the counting hook, and its destructor puts null
 * hooks back. Two overlapping instances would therefore share a budget, and the first to end would
 * unhook both.
 */
#include "Tests/Runtime/NavMesh/Recast/Crowd/CrowdTestMesh.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMemory.h"
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"

#include <cstdlib>

void TestCellCenter(const NavMeshParams& params, const TestTileDesc& desc, int i, int k, float* out)
{
    const float cw = params.tileWidth / desc.cellsX;
    const float cd = params.tileHeight / desc.cellsZ;
    // With a 4-unit tile at the origin split into 2 cells, cell 1 is centred at (1 + 0.5) * 2 = 3.
    out[0] = params.origin[0] + desc.x * params.tileWidth + (i + 0.5f) * cw;
    out[1] = desc.height;
    out[2] = params.origin[2] + desc.y * params.tileHeight + (k + 0.5f) * cd;
}

bool TestIsOnMesh(const NavMeshQuery* query, const float* pos)
{
    const float extents[3] = { 0.01f, 1.0f, 0.01f };
    QueryFilter filter;
    PolyRef ref = 0;
    float nearest[3];
    // A search can succeed and still find nothing, which leaves the reference 0, so both are
    // tested before nearest is read.
    if (NavStatusFailed(query->FindNearestPoly(pos, extents, &filter, &ref, nearest)) || !ref)
        return false;
    return navVdist2D(pos, nearest) < 0.001f;
}

CrowdAgentParams TestAgentParams(float radius, float maxSpeed)
{
    CrowdAgentParams params;
    params.radius = radius;
    params.height = 2.0f;
    params.maxAcceleration = 8.0f;
    params.maxSpeed = maxSpeed;
    params.updateFlags = kCrowdSeparation | kCrowdOptimizeVisibility | kCrowdOptimizeTopology |
                         kCrowdObstacleAvoidance | kCrowdAutoTraverseOffMeshLink;
    params.obstacleAvoidanceType = 0;
    params.includeFlags = 0xffffffffu;
    params.owner = nullptr;
    return params;
}

void TestRunCrowd(CrowdManager& crowd, int steps, float dt)
{
    for (int i = 0; i < steps; ++i)
        crowd.Update(dt, nullptr, nullptr);
}

namespace
{
int s_AllocationsLeft = 0;

void* CountedAlloc(size_t size)
{
    // A budget of 2 serves two requests and gives null from the third on.
    if (s_AllocationsLeft <= 0)
        return nullptr;
    s_AllocationsLeft--;
    return std::malloc(size);
}
}

TestAllocFailure::TestAllocFailure(int allowed)
{
    s_AllocationsLeft = allowed;
    NavSetAllocHooks(CountedAlloc, nullptr);
}

TestAllocFailure::~TestAllocFailure()
{
    NavSetAllocHooks(nullptr, nullptr);
}

std::vector<PolyRef> PathOf(const PathCorridor& corridor)
{
    return std::vector<PolyRef>(corridor.GetPath(), corridor.GetPath() + corridor.GetPathCount());
}
