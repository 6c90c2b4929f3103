/*
 * Times a managed GUI dispatch against a managed plain hit-test loop, both called from native code
 * through unmanaged thunks. SetUp starts the script runtime, creates the GUI state, finds the
 * bench class and fills the two thunk pointers, which the benchmarks then call once per iteration.
 * It must succeed before the benchmarks run, since they call those pointers without a check.
 */
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <string>
#include <vector>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Runtime/ScriptBindings/InternalCallRegistry.h"
#include "Runtime/GUI/GUIClip.h"
#include "Runtime/GUI/GUIEventManager.h"
#include "Runtime/GUI/IDList.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"

namespace
{
typedef void (*VoidThunk)(MonoException** exception);

VoidThunk s_Dispatch = nullptr;
VoidThunk s_PlainLoop = nullptr;

// A thunk reports a managed exception through its last argument. The pointer is cleared before
// each call, so a non-null value afterwards belongs to that call.
bool Call(VoidThunk thunk)
{
    MonoException* exception = nullptr;
    thunk(&exception);
    return exception == nullptr;
}

void BM_GUIDispatch(benchmark::State& state)
{
    for (auto _ : state)
    {
        if (!Call(s_Dispatch))
            state.SkipWithError("a GUI call threw");
    }
    // One dispatch counts as 10 * 50 * 2 = 1000 controls. The flags scale that by the iterations,
    // divide by the time and invert the result, which gives time per control: a dispatch of 500
    // microseconds shows as 500 nanoseconds.
    state.counters["per_control"] = benchmark::Counter(10 * 50 * 2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PlainHitTestLoop(benchmark::State& state)
{
    for (auto _ : state)
    {
        if (!Call(s_PlainLoop))
            state.SkipWithError("the plain loop threw");
    }
}

BENCHMARK(BM_GUIDispatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainHitTestLoop)->Unit(benchmark::kMicrosecond);

// Returns false at the first step that fails. The runtime has to be up before the domain, the
// assembly or any class can be asked for.
bool SetUp(const std::string& managed, const std::string& benchAssembly)
{
    InstallInternalCallRegistration();
    if (!InitializeScriptRuntime(std::vector<std::string>(1, managed), managed))
        return false;
    CreateGUIEventManager();
    GUIClip::CreateState();
    MonoAssembly* assembly = mono_domain_assembly_open(mono_domain_get(), benchAssembly.c_str());
    if (assembly == nullptr)
        return false;
    MonoClass* bench = mono_class_from_name(mono_assembly_get_image(assembly), "", "GUIDispatchBench");
    if (bench == nullptr)
        return false;
    // Methods are found by name and parameter count, so a changed signature in the managed class
    // makes the lookup return null.
    MonoMethod* setup = mono_class_get_method_from_name(bench, "Setup", 1);
    MonoMethod* dispatch = mono_class_get_method_from_name(bench, "Dispatch", 0);
    MonoMethod* plain = mono_class_get_method_from_name(bench, "PlainLoop", 0);
    if (setup == nullptr || dispatch == nullptr || plain == nullptr)
        return false;
    // The owners' control-ID list records live as long as the process.
    MonoArray* records = mono_array_new(mono_domain_get(), mono_get_intptr_class(), 10);
    for (int i = 0; i < 10; i++)
    {
        void* record = new IDListRecord { new IDList(), 0 };
        mono_array_set(records, void*, i, record);
    }
    void* arguments[] = { records };
    MonoObject* exception = nullptr;
    // Setup runs once, so the slower general invoke will do. The null object means a static
    // method, and a throw lands in exception.
    mono_runtime_invoke(setup, nullptr, arguments, &exception);
    if (exception != nullptr)
        return false;
    s_Dispatch = reinterpret_cast<VoidThunk>(mono_method_get_unmanaged_thunk(dispatch));
    s_PlainLoop = reinterpret_cast<VoidThunk>(mono_method_get_unmanaged_thunk(plain));
    // One untimed call of each shows that neither throws and gets its first-call compilation out
    // of the way.
    return Call(s_Dispatch) && Call(s_PlainLoop);
}
} // namespace

int main(int argc, char** argv)
{
    if (!SetUp(VORNA_BENCH_MANAGED_DIR, VORNA_BENCH_ASSEMBLY))
    {
        fprintf(stderr, "bench_gui_dispatch: the script runtime with the GUI bench could not be set up\n");
        return 1;
    }
    // The status is held back until the GUI state and then the runtime are torn down, in the
    // reverse of the order in which SetUp created them.
    int status = RunBenchmarksWithRatios(argc, argv, { { "GUI dispatch / plain hit-test loop", "BM_GUIDispatch", "BM_PlainHitTestLoop", 10.0 } });
    GUIClip::DestroyState();
    DestroyGUIEventManager();
    CleanupScriptRuntime();
    return status;
}
