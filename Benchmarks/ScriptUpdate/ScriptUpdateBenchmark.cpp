#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <stdlib.h>
#include <vector>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Runtime/GameCode/BehaviourManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoBehaviourBindings.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Mono/ScriptFrameTestSupport.h"

namespace
{
const int kBehaviours = 10000;
const ScriptTest::TestScripts kScripts = { "BenchScriptUpdateScripts.dll", "Benchmarks/ScriptUpdate/Managed", "BenchScripts" };

typedef void (*VoidThunk)(MonoObject* self, MonoException** exception);

// The game objects, each with one Counted behaviour, and what the embedding loops call directly.
struct Scene
{
    ::testing::Environment* frame = nullptr;
    // Raw pointers are safe here: each behaviour pins its instance with a strong handle.
    std::vector<MonoObject*> instances;
    MonoMethod* update = nullptr;
    MonoVTable* countedVTable = nullptr;
    MonoClassField* count = nullptr;
};

Scene s_Scene;

int UpdateCount()
{
    int count = 0;
    mono_field_static_get_value(s_Scene.countedVTable, s_Scene.count, &count);
    return count;
}

bool BuildScene()
{
    s_Scene.frame = ScriptTest::AddScriptFrameEnvironment({ kScripts, nullptr, nullptr, &RegisterMonoBehaviourInternalCalls });
    s_Scene.frame->SetUp();
    MonoScript* script = ScriptTest::Script("Counted");
    if (::testing::Test::HasFailure() || script == nullptr || script->GetClass() == nullptr)
        return false;
    for (int i = 0; i < kBehaviours; i++)
    {
        Vorna::GameObject* gameObject = NewGameObject("Counted", { 4 }, true);
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(Object::CreateObjectByClassID(114, 0, kMemBaseObject, CreateAndRegister));
        behaviour->SetScript(PPtr<MonoScript>(script));
        behaviour->Reset();
        gameObject->AddComponentInternal(behaviour);
        if (behaviour->GetInstance() == nullptr || !behaviour->IsAddedToManager())
            return false;
        s_Scene.instances.push_back(behaviour->GetInstance());
    }
    s_Scene.update = script->GetMethod(MonoScript::kUpdate);
    s_Scene.countedVTable = mono_class_vtable(mono_domain_get(), script->GetClass());
    s_Scene.count = mono_class_get_field_from_name(script->GetClass(), "count");
    if (s_Scene.update == nullptr || s_Scene.countedVTable == nullptr || s_Scene.count == nullptr)
        return false;
    // The first frame moves the new behaviours from the pending list and runs their Start.
    ScriptTest::RunFrame();
    return UpdateCount() == kBehaviours;
}

void CountPerBehaviour(benchmark::State& state, int before)
{
    if (UpdateCount() - before != (int)(state.iterations() * kBehaviours))
        state.SkipWithError("not every behaviour's Update ran once per pass");
    state.counters["per_behaviour"] = benchmark::Counter(kBehaviours, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ScriptUpdatePass(benchmark::State& state)
{
    BaseBehaviourManager& manager = GetBehaviourManager();
    int before = UpdateCount();
    for (auto _ : state)
        manager.Update();
    CountPerBehaviour(state, before);
}

void BM_CachedThunkLoop(benchmark::State& state)
{
    VoidThunk thunk = reinterpret_cast<VoidThunk>(mono_method_get_unmanaged_thunk(s_Scene.update));
    int before = UpdateCount();
    for (auto _ : state)
    {
        for (MonoObject* instance : s_Scene.instances)
        {
            MonoException* exception = nullptr;
            thunk(instance, &exception);
            if (exception != nullptr)
                state.SkipWithError("Update threw");
        }
    }
    CountPerBehaviour(state, before);
}

void BM_RuntimeInvokeLoop(benchmark::State& state)
{
    int before = UpdateCount();
    for (auto _ : state)
    {
        for (MonoObject* instance : s_Scene.instances)
        {
            MonoObject* exception = nullptr;
            mono_runtime_invoke(s_Scene.update, instance, nullptr, &exception);
            if (exception != nullptr)
                state.SkipWithError("Update threw");
        }
    }
    CountPerBehaviour(state, before);
}

BENCHMARK(BM_ScriptUpdatePass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CachedThunkLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RuntimeInvokeLoop)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    // The script support finds the built assemblies through the build folder.
    setenv("VORNA_BUILD_DIR", VORNA_BENCH_BUILD_DIR, 0);
    if (!BuildScene())
    {
        fprintf(stderr, "bench_script_update: the script frame with %d behaviours could not be set up\n", kBehaviours);
        return 1;
    }
    int status = RunBenchmarksWithRatios(argc, argv, { { "script update pass / cached thunk loop", "BM_ScriptUpdatePass", "BM_CachedThunkLoop", 1.3 } });
    s_Scene.frame->TearDown();
    return status;
}
