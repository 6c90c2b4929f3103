#pragma once

#include "Runtime/NavMesh/Recast/Crowd/CrowdManager.h"
#include "Tests/Runtime/NavMesh/Recast/NavMeshTestBuilder.h"

#include <vector>

class NavMeshQuery;

// The corridor's polygons, in order.
std::vector<PolyRef> PathOf(const PathCorridor& corridor);

// Centre of a cell of a test tile, at the tile's height.
void TestCellCenter(const NavMeshParams& params, const TestTileDesc& desc, int i, int k, float* out);

// A point within 0.001 (horizontally) of a polygon that passes the default filter.
bool TestIsOnMesh(const NavMeshQuery* query, const float* pos);

// Parameters as the agent component sets them, with avoidance and automatic link traversal.
CrowdAgentParams TestAgentParams(float radius = 0.4f, float maxSpeed = 3.5f);

void TestRunCrowd(CrowdManager& crowd, int steps, float dt = 1.0f / 30.0f);

// While alive, the next `allowed` navigation allocations succeed and every later one fails.
class TestAllocFailure
{
public:
    explicit TestAllocFailure(int allowed);
    ~TestAllocFailure();
    TestAllocFailure(const TestAllocFailure&) = delete;
    TestAllocFailure& operator=(const TestAllocFailure&) = delete;
};
