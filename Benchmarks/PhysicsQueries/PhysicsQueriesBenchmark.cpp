#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <random>
#include <stdio.h>
#include <string>
#include <vector>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/CapsuleCollider.h"
#include "Runtime/Dynamics/PhysicsClasses.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/ScriptBindings/InternalCallRegistry.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"

namespace PhysicsQueriesBenchmarkDetail
{
const int kCallsPerBatch = 1000;
const int kRowColliders = 100;
const int kCapsules = 500;
const float kOverlapRadius = 20;

struct Loops
{
    MonoMethod* raycastAll = nullptr;
    MonoMethod* overlapSphere = nullptr;
    MonoMethod* noOp = nullptr;
    MonoVTable* benchVTable = nullptr;
    MonoClassField* collections = nullptr;
    Vector3f overlapCentre;
    int expectedOverlap = -1;
};

Loops s_Loops;
// Nanoseconds per managed call of each benchmark's last run, for the figures above the no-op.
std::map<std::string, double> s_PerCall;

MonoArray* NoOpCall(void*, void*, float, int)
{
    return nullptr;
}

void RegisterClasses()
{
    RegisterPhysicsClasses();
    RegisterAllClasses();
    Object::InitializeAllClasses();
    Vorna::GameObject::InitializeMessageIdentifiers();
    InitializeManagerTable();
    Object::CallPostInitializeClasses();
    Vorna::GameObject::InitializeMessageHandlers();
}

void CreateManagers()
{
    Object* physics = Object::CreateObjectByClassID(PhysicsManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister);
    SetManager(ManagerTable::kPhysicsManager, static_cast<GameManager*>(physics));
    physics->AwakeAfterLoad(0);
    Object* time = Object::CreateObjectByClassID(TimeManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister);
    time->Reset();
    time->AwakeAfterLoad(0);
    SetManager(ManagerTable::kTimeManager, static_cast<GameManager*>(time));
}

Vorna::GameObject* NewCollider(int classID, const Vector3f& position)
{
    const char* names[] = { "Transform", nullptr };
    Vorna::GameObject* object = CreateGameObject("Collider", names);
    object->QueryComponent<Transform>()->SetPosition(position);
    AddComponent(*object, classID);
    return object;
}

// A row of unit boxes along +x, 2 m apart, and capsules standing on a 100 m square beside it.
void BuildScene()
{
    for (int i = 0; i < kRowColliders; i++)
        NewCollider(BoxCollider::GetClassIDStatic(), Vector3f(5.0f + 2.0f * i, 0, 0));
    std::mt19937 random(500);
    std::uniform_real_distribution<float> place(0, 100);
    for (int i = 0; i < kCapsules; i++)
    {
        Vorna::GameObject* object = NewCollider(CapsuleCollider::GetClassIDStatic(), Vector3f(place(random), 1, 20 + place(random)));
        CapsuleCollider* capsule = object->QueryComponent<CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(2);
    }
    s_Loops.overlapCentre = Vector3f(50, 1, 70);
}

bool StartScripts(const std::string& managed)
{
    InstallInternalCallRegistration();
    if (!InitializeScriptRuntime(std::vector<std::string>(1, managed), managed))
        return false;
    mono_add_internal_call("PhysicsQueriesBench::INTERNAL_CALL_NoOp", reinterpret_cast<const void*>(&NoOpCall));
    SetCurrentDirectory(DeleteLastPathNameComponent(managed));
    MonoManager* manager = static_cast<MonoManager*>(Object::CreateObjectByClassID(MonoManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    SetManager(ManagerTable::kMonoManager, manager);
    manager->SetAssemblyNames({ "VornaEngine.dll", "VornaEditor.dll", "BenchPhysicsQueriesScripts.dll" });
    if (manager->ReloadAssembly(manager->GetAvailableAssemblyMask()) != MonoManager::kEverythingLoaded)
        return false;
    MonoClass* bench = mono_class_from_name(manager->GetImage(MonoManager::kScriptAssemblies), "", "PhysicsQueriesBench");
    if (bench == nullptr)
        return false;
    s_Loops.raycastAll = mono_class_get_method_from_name(bench, "RaycastAllLoop", 3);
    s_Loops.overlapSphere = mono_class_get_method_from_name(bench, "OverlapSphereLoop", 3);
    s_Loops.noOp = mono_class_get_method_from_name(bench, "NoOpLoop", 3);
    s_Loops.benchVTable = mono_class_vtable(mono_domain_get(), bench);
    s_Loops.collections = mono_class_get_field_from_name(bench, "collections");
    return s_Loops.raycastAll != nullptr && s_Loops.overlapSphere != nullptr && s_Loops.noOp != nullptr &&
        s_Loops.benchVTable != nullptr && s_Loops.collections != nullptr;
}

int Collections()
{
    int count = 0;
    mono_field_static_get_value(s_Loops.benchVTable, s_Loops.collections, &count);
    return count;
}

// Runs the loop once; the loop's answer, or -2 where it threw.
int RunLoop(MonoMethod* loop, int calls, void* second, void* third)
{
    void* arguments[] = { &calls, second, third };
    MonoObject* exception = nullptr;
    MonoObject* result = mono_runtime_invoke(loop, nullptr, arguments, &exception);
    if (exception != nullptr || result == nullptr)
        return -2;
    return *static_cast<int*>(mono_object_unbox(result));
}

void MeasureLoop(benchmark::State& state, const char* name, MonoMethod* loop, void* second, void* third, int expected)
{
    int collectionsBefore = Collections();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        if (RunLoop(loop, kCallsPerBatch, second, third) != expected)
        {
            state.SkipWithError("the calls did not answer the expected count");
            return;
        }
    }
    double elapsed = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    double calls = (double)state.iterations() * kCallsPerBatch;
    s_PerCall[name] = elapsed / calls;
    state.counters["ns_per_call"] = elapsed / calls;
    state.counters["gc_per_1e6_calls"] = (Collections() - collectionsBefore) * 1e6 / calls;
    state.counters["answer"] = expected;
}

void BM_RaycastAll100Hits(benchmark::State& state)
{
    Vector3f origin(0, 0, 0), direction(1, 0, 0);
    MeasureLoop(state, "RaycastAll", s_Loops.raycastAll, &origin, &direction, kRowColliders);
}

void BM_OverlapSphere500Capsules(benchmark::State& state)
{
    float radius = kOverlapRadius;
    MeasureLoop(state, "OverlapSphere", s_Loops.overlapSphere, &s_Loops.overlapCentre, &radius, s_Loops.expectedOverlap);
}

void BM_NoOpInternalCall(benchmark::State& state)
{
    Vector3f origin(0, 0, 0), direction(1, 0, 0);
    MeasureLoop(state, "NoOp", s_Loops.noOp, &origin, &direction, kCallsPerBatch);
}

BENCHMARK(BM_NoOpInternalCall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastAll100Hits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlapSphere500Capsules)->Unit(benchmark::kMicrosecond);

bool SetUp(const std::string& managed)
{
    RegisterClasses();
    CreateManagers();
    if (!StartScripts(managed))
        return false;
    BuildScene();
    // The native query's answer is what the managed one must return; none or all would prove nothing.
    s_Loops.expectedOverlap = (int)GetPhysicsManagerPtr()->OverlapSphere(s_Loops.overlapCentre, kOverlapRadius, -1).size();
    if (s_Loops.expectedOverlap <= 0 || s_Loops.expectedOverlap >= kCapsules)
        return false;
    Vector3f origin(0, 0, 0), direction(1, 0, 0);
    float radius = kOverlapRadius;
    return RunLoop(s_Loops.raycastAll, 1, &origin, &direction) == kRowColliders &&
        RunLoop(s_Loops.overlapSphere, 1, &s_Loops.overlapCentre, &radius) == s_Loops.expectedOverlap;
}
} // namespace PhysicsQueriesBenchmarkDetail

int main(int argc, char** argv)
{
    using namespace PhysicsQueriesBenchmarkDetail;
    if (!SetUp(VORNA_BENCH_MANAGED_DIR))
    {
        fprintf(stderr, "bench_physics_queries: the physics scene with the script queries could not be set up\n");
        return 1;
    }
    int status = RunBenchmarksWithRatios(argc, argv, {});
    if (s_PerCall.count("NoOp"))
    {
        for (const char* name : { "RaycastAll", "OverlapSphere" })
            if (s_PerCall.count(name))
                PrintBenchmarkFigure(std::string(name) + " above the no-op internal call (same run)", s_PerCall[name] - s_PerCall["NoOp"], "ns per call", 0);
    }
    CleanupScriptRuntime();
    return status;
}
