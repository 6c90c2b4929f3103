/*
 * Times three ways to run Update on the same script behaviours: the behaviour manager's pass, a
 * loop over an unmanaged thunk, and a loop over mono_runtime_invoke. main sets up the script frame
 * once, and the benchmarks then share s_Scene, which grows but never shrinks. Each benchmark
 * compares the script class's static counter before and after its loop, so a run that missed or
 * repeated an Update is reported as an error. The manager's pass is finally set against the thunk
 * loop of the same size.
 */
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
// Must stay ascending: GrowScene cannot remove behaviours, so a size below the current one fails.
const int kSizes[] = { 1000, 10000, 100000 };
const ScriptTest::TestScripts kScripts = { "BenchScriptUpdateScripts.dll", "Benchmarks/ScriptUpdate/Managed", "BenchScripts" };

// Mono's unmanaged thunk takes the instance and then one extra pointer, through which a thrown
// exception comes back.
typedef void (*VoidThunk)(MonoObject* self, MonoException** exception);

// The game objects, each with one Counted behaviour, and what the embedding loops call directly.
struct Scene
{
    ::testing::Environment* frame = nullptr;
    MonoScript* script = nullptr;
    // Raw pointers are safe here: each behaviour pins its instance with a strong handle.
    std::vector<MonoObject*> instances;
    MonoMethod* update = nullptr;
    MonoVTable* countedVTable = nullptr;
    MonoClassField* count = nullptr;
};

Scene s_Scene;

// A running total over the class's whole life. Callers take a difference of two reads, so it is
// never reset.
int UpdateCount()
{
    int count = 0;
    mono_field_static_get_value(s_Scene.countedVTable, s_Scene.count, &count);
    return count;
}

// Fills the handles in s_Scene that the benchmarks use. The script is tested for null before its
// class is asked for, and a false result makes main exit with status 1.
bool StartFrame()
{
    s_Scene.frame = ScriptTest::AddScriptFrameEnvironment({ kScripts, nullptr, nullptr, &RegisterMonoBehaviourInternalCalls });
    s_Scene.frame->SetUp();
    s_Scene.script = ScriptTest::Script("Counted");
    if (::testing::Test::HasFailure() || s_Scene.script == nullptr || s_Scene.script->GetClass() == nullptr)
        return false;
    s_Scene.update = s_Scene.script->GetMethod(MonoScript::kUpdate);
    // Static fields live per domain, so reading count needs the class's vtable in the current
    // domain and not just the class.
    s_Scene.countedVTable = mono_class_vtable(mono_domain_get(), s_Scene.script->GetClass());
    s_Scene.count = mono_class_get_field_from_name(s_Scene.script->GetClass(), "count");
    return s_Scene.update != nullptr && s_Scene.countedVTable != nullptr && s_Scene.count != nullptr;
}

// The scene grows to the size a benchmark asks for (sizes run smallest first).
bool GrowScene(int behaviours)
{
    // With 1000 behaviours present, a request for 1000 succeeds without work, so the three
    // benchmarks of one size share the scene; with 10000 present the same request fails.
    if ((int)s_Scene.instances.size() >= behaviours)
        return (int)s_Scene.instances.size() == behaviours;
    while ((int)s_Scene.instances.size() < behaviours)
    {
        Vorna::GameObject* gameObject = NewGameObject("Counted", { 4 }, true);
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(Object::CreateObjectByClassID(ClassID(MonoBehaviour), 0, kMemBaseObject, CreateAndRegister));
        behaviour->SetScript(PPtr<MonoScript>(s_Scene.script));
        behaviour->Reset();
        gameObject->AddComponentInternal(behaviour);
        // Checked before the instance is stored, so the direct loops never meet a null.
        if (behaviour->GetInstance() == nullptr || !behaviour->IsAddedToManager())
            return false;
        s_Scene.instances.push_back(behaviour->GetInstance());
    }
    // The first frame moves the new behaviours from the pending list and runs their Start.
    int before = UpdateCount();
    ScriptTest::RunFrame();
    // The older behaviours update in this frame too: growing from 1000 to 10000 must add 10000 to
    // the count, not 9000.
    return UpdateCount() - before == behaviours;
}

bool Prepare(benchmark::State& state)
{
    if (!GrowScene((int)state.range(0)))
    {
        state.SkipWithError("the scene could not be grown to this size (sizes must run smallest first)");
        return false;
    }
    return true;
}

void CountPerBehaviour(benchmark::State& state, int before)
{
    const int behaviours = (int)s_Scene.instances.size();
    // For example, 50 passes over 1000 behaviours must add exactly 50000.
    if (UpdateCount() - before != (int)(state.iterations() * behaviours))
        state.SkipWithError("not every behaviour's Update ran once per pass");
    // The flags turn the count into time per behaviour: a pass of 20 us over 1000 behaviours shows
    // as 20 ns.
    state.counters["per_behaviour"] = benchmark::Counter(behaviours, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ScriptUpdatePass(benchmark::State& state)
{
    if (!Prepare(state))
        return;
    BaseBehaviourManager& manager = GetBehaviourManager();
    int before = UpdateCount();
    for (auto _ : state)
        manager.Update();
    CountPerBehaviour(state, before);
}

void BM_CachedThunkLoop(benchmark::State& state)
{
    if (!Prepare(state))
        return;
    // Fetched before the timed loop, so only the calls through it are measured.
    VoidThunk thunk = reinterpret_cast<VoidThunk>(mono_method_get_unmanaged_thunk(s_Scene.update));
    int before = UpdateCount();
    for (auto _ : state)
    {
        for (MonoObject* instance : s_Scene.instances)
        {
            // Cleared for each instance, so one throw is not seen again at the next.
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
    if (!Prepare(state))
        return;
    int before = UpdateCount();
    for (auto _ : state)
    {
        for (MonoObject* instance : s_Scene.instances)
        {
            MonoObject* exception = nullptr;
            // Update takes no arguments, hence the null. With the last pointer given, Mono hands
            // back an exception instead of leaving it unhandled.
            mono_runtime_invoke(s_Scene.update, instance, nullptr, &exception);
            if (exception != nullptr)
                state.SkipWithError("Update threw");
        }
    }
    CountPerBehaviour(state, before);
}
} // namespace

// setenv's last argument of 0 keeps a build folder already set in the environment. It has to run
// before StartFrame, which brings up the script support.
int main(int argc, char** argv)
{
    // The script support finds the built assemblies through the build folder.
    setenv("VORNA_BUILD_DIR", VORNA_BENCH_BUILD_DIR, 0);
    if (!StartFrame())
    {
        fprintf(stderr, "bench_script_update: the script frame could not be set up\n");
        return 1;
    }
    std::vector<BenchmarkRatio> ratios;
    for (int size : kSizes)
    {
        benchmark::RegisterBenchmark("BM_ScriptUpdatePass", BM_ScriptUpdatePass)->ArgName("behaviours")->Arg(size)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_CachedThunkLoop", BM_CachedThunkLoop)->ArgName("behaviours")->Arg(size)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_RuntimeInvokeLoop", BM_RuntimeInvokeLoop)->ArgName("behaviours")->Arg(size)->Unit(benchmark::kMicrosecond);
        // Has to equal the suffix Google Benchmark builds from ArgName and Arg, such as
        // "/behaviours:1000", or the ratio would name no benchmark.
        const std::string arg = "/behaviours:" + std::to_string(size);
        ratios.push_back({ "script update pass / cached thunk loop, " + std::to_string(size) + " behaviours", "BM_ScriptUpdatePass" + arg,
                           "BM_CachedThunkLoop" + arg, 1.3 });
    }
    int status = RunBenchmarksWithRatios(argc, argv, ratios);
    // Comes after the runs, since they use the managed instances and method handles of this frame.
    s_Scene.frame->TearDown();
    return status;
}
