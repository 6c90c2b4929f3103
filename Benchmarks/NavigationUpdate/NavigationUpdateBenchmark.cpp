/*
 * Times one navigation step of 1/30 second over the same field in two ways: through the engine's
 * objects and directly on a CrowdManager. Both sides load the bytes of FieldTileSet and take their
 * starts and targets from AgentPlan, so they begin from equal input and differ in the path to the
 * crowd code. All the building and teardown stays outside the timed loops. main pairs the two
 * timings at 100 and 500 agents and passes the pairs on to be judged.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Runtime/NavMesh/Recast/Crowd/CrowdManager.h"
#include "Runtime/NavMesh/Recast/Crowd/NavContext.h"
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"
#include "Runtime/NavMesh/Recast/NavMeshTileSet.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/NavMesh/NavMesh.h"
#include "Runtime/NavMesh/NavMeshAgent.h"
#include "Runtime/NavMesh/NavMeshClasses.h"
#include "Runtime/NavMesh/NavMeshSettings.h"
#include "Runtime/NavMesh/NavigationRuntime.h"
#include "Tools/NavMeshWriter/NavMeshGridWriter.h"

namespace
{
const int kCells = 40;
const float kStep = 1.0f / 30.0f;

// The set holds a single tile at origin 0. Its width and height equal kCells, so a cell is one
// unit on a side and the field spans 0 to 40 in x and z. maxPolys leaves room for one polygon per
// cell, 40 * 40 = 1600.
std::vector<unsigned char> FieldTileSet()
{
    NavMeshGridTile tile;
    tile.cellsX = kCells;
    tile.cellsZ = kCells;
    tile.portalDirs = 0;
    NavMeshParams params;
    params.origin[0] = params.origin[1] = params.origin[2] = 0.0f;
    params.tileWidth = params.tileHeight = (float)kCells;
    params.maxTiles = 4;
    params.maxPolys = kCells * kCells;
    NavMeshTileEntries entries;
    entries.push_back(std::make_pair(NavMeshGridTileRef(params, 1, 0), WriteNavMeshGridTile(params, tile)));
    return WriteNavMeshTileSet(params, entries);
}

void RegisterBenchmarkClasses()
{
    // The library calls a benchmark function several times, for each argument and while it settles
    // the iteration count, but the classes may be set up just once per process.
    static bool s_Registered = false;
    if (s_Registered)
        return;
    s_Registered = true;
    RegisterNavMeshClasses();
    RegisterAllClasses();
    Object::InitializeAllClasses();
    Vorna::GameObject::InitializeMessageIdentifiers();
    InitializeManagerTable();
    Object::CallPostInitializeClasses();
    Vorna::GameObject::InitializeMessageHandlers();
}

// Agents on a grid of starting points, each sent across the field; the same for both sides.
struct AgentPlan
{
    // Parallel arrays: starts[i] and targets[i] belong to agent i.
    std::vector<Vector3f> starts, targets;
    explicit AgentPlan(int count)
    {
        // The fixed seed gives both benchmarks the same points. Each agent takes its draws in
        // turn, so the plan for 100 agents equals the first 100 of the plan for 500. The range 0.5
        // to 39.5 keeps points half a cell away from the border.
        std::mt19937 random(57);
        std::uniform_real_distribution<float> anywhere(0.5f, kCells - 0.5f);
        for (int i = 0; i < count; i++)
        {
            starts.push_back(Vector3f(anywhere(random), 0.0f, anywhere(random)));
            targets.push_back(Vector3f(anywhere(random), 0.0f, anywhere(random)));
        }
    }
};

void BM_NavigationRuntimeUpdate(benchmark::State& state)
{
    RegisterBenchmarkClasses();
    const int count = (int)state.range(0);
    const std::vector<unsigned char> bytes = FieldTileSet();
    NavMesh* mesh = static_cast<NavMesh*>(Object::CreateObjectByClassID(NavMesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    mesh->SetMeshData(bytes.data(), bytes.size());
    mesh->AwakeAfterLoad(kDidLoadFromDisk);
    NavMeshSettings* settings =
        static_cast<NavMeshSettings*>(Object::CreateObjectByClassID(NavMeshSettings::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    SetManager(ManagerTable::kNavMeshSettings, settings);
    // The mesh already has its data and has been awoken when the settings receive it, and the
    // settings are awoken only once they hold it.
    settings->SetNavMesh(mesh);
    settings->AwakeAfterLoad(kDidLoadFromDisk);

    AgentPlan plan(count);
    std::vector<Vorna::GameObject*> objects;
    const char* const names[] = { "Transform", NULL };
    for (int i = 0; i < count; i++)
    {
        Vorna::GameObject* gameObject = CreateGameObject("Agent", names);
        // The position is set before the agent component is added, so the component finds its
        // object already at the start point.
        gameObject->QueryComponent<Transform>()->SetPosition(plan.starts[i]);
        NavMeshAgent* agent = static_cast<NavMeshAgent*>(AddComponent(*gameObject, NavMeshAgent::GetClassIDStatic()));
        agent->SetDestination(plan.targets[i]);
        objects.push_back(gameObject);
    }
    NavigationRuntime* runtime = GetNavigationRuntime();
    // Nothing is reset between iterations: the agents walk on from where the previous step left
    // them, as in the crowd benchmark.
    for (auto _ : state)
        runtime->UpdateWithDeltaTime(kStep);

    for (Vorna::GameObject* gameObject : objects)
        DestroyObjectImmediate(gameObject);
    // The settings let go of the mesh and leave the manager table before either object is
    // destroyed, so nothing here still refers to a deleted one when the next run builds its own.
    settings->SetNavMesh(NULL);
    settings->AwakeAfterLoad(kDidLoadFromDisk);
    SetManager(ManagerTable::kNavMeshSettings, NULL);
    DestroySingleObject(settings);
    DestroySingleObject(mesh);
}

void BM_CrowdManagerUpdate(benchmark::State& state)
{
    const int count = (int)state.range(0);
    const std::vector<unsigned char> bytes = FieldTileSet();
    TiledNavMesh* mesh = CreateTiledNavMesh();
    LoadNavMeshTileSet(mesh, bytes.data(), (int)bytes.size());
    CrowdManager* crowd = CreateCrowdManager();
    // Capacity and path iterations come from NavigationRuntime's constants, so a change there
    // reaches this side too.
    crowd->Init(NavigationRuntime::kInitialAgentCount, 5.0f, mesh, NavigationRuntime::kPathIterationsPerUpdate);

    AgentPlan plan(count);
    for (int i = 0; i < count; i++)
    {
        CrowdAgentParams params = {};
        params.radius = 0.5f;
        params.height = 2.0f;
        params.maxAcceleration = 8.0f;
        params.maxSpeed = 3.5f;
        params.updateFlags = kCrowdSeparation | kCrowdOptimizeVisibility | kCrowdOptimizeTopology | kCrowdObstacleAvoidance | kCrowdAutoTraverseOffMeshLink;
        params.obstacleAvoidanceType = 4;
        params.includeFlags = 0xFFFFFFFFu;
        const int slot = crowd->AddAgent(plan.starts[i].GetPtr(), params);
        PolyRef ref = 0;
        float nearest[3];
        // The move request needs a polygon and a point on it, so the raw target is first resolved
        // with this agent's own filter.
        crowd->GetNavMeshQuery()->FindNearestPolyForDestination(plan.targets[i].GetPtr(), crowd->GetQueryExtents(), crowd->GetAgentFilter(slot), &ref,
                                                                nearest);
        crowd->RequestMoveTarget(slot, ref, nearest);
    }
    for (auto _ : state)
    {
        dtContext context;
        crowd->Update(kStep, NULL, &context);
    }

    // The crowd goes first because it was initialised with the mesh.
    DestroyCrowdManager(crowd);
    DestroyTiledNavMesh(mesh);
}
} // namespace

BENCHMARK(BM_NavigationRuntimeUpdate)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdManagerUpdate)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // The names are the function name plus "/" and the Arg value, so they must change together
    // with the registrations above. With a limit of 1.2, a crowd step of 500 microseconds allows
    // the runtime 600.
    const std::vector<BenchmarkRatio> ratios = {
        { "navigation update, 100 agents", "BM_NavigationRuntimeUpdate/100", "BM_CrowdManagerUpdate/100", 1.2 },
        { "navigation update, 500 agents", "BM_NavigationRuntimeUpdate/500", "BM_CrowdManagerUpdate/500", 1.2 },
    };
    return RunBenchmarksWithRatios(argc, argv, ratios);
}
