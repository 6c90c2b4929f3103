#pragma once

#include <string>
#include <vector>

// A pair of benchmarks whose times are compared: the engine's code against a reference measured
// in the same run. The ratio printed is measured / reference; target is the ratio aimed for.
struct BenchmarkRatio
{
    std::string label;
    std::string measured;
    std::string reference;
    // A target of 0 prints the ratio for comparison and judges nothing.
    double target;
    // Where set, the measured time too has a target (nanoseconds, on the clock the ratio is judged on).
    double timeTargetNs = 0;
    // The cores the ratio needs to mean anything (workers against one thread, say): with fewer it
    // prints "not measured" and is neither met nor missed.
    int minCores = 1;
};

// Runs the registered benchmarks (honouring the usual --benchmark_* flags; five repetitions unless
// the flags or the benchmark say otherwise), then prints one line per pair:
// "ratio LABEL: R cpu, R wall (measured ..., reference ...; target <= X, met|missed)".
// Every time is the median of the repetitions. "cpu" is the CPU time of the measured thread
// (of the whole process for benchmarks registered with MeasureProcessCPUTime); the target is
// judged on it, or on wall time for benchmarks registered with UseRealTime (worker threads or
// child processes, whose CPU the measured thread does not see). Benchmarks with a manual time
// (UseManualTime) set it to a child process's CPU time and are judged on it. Returns the exit status.
//
// With interleavedGroups (benchmark filters) and no filter or interleaving flag of the user's,
// each group runs in turn with its benchmarks' repetitions interleaved in a random order, so that
// a measured benchmark and its reference see the same spells of a shared host and the same heap,
// while one group's leavings (a larger heap, say) do not reach the next.
int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<BenchmarkRatio>& ratios,
                            const std::vector<std::string>& interleavedGroups = std::vector<std::string>());

// Prints a plain figure measured outside Google Benchmark (a start-up time, say) in the same
// style: "figure LABEL: VALUE UNIT (target <= X UNIT)"; a target of 0 prints none.
void PrintBenchmarkFigure(const std::string& label, double value, const char* unit, double target);

// The cores this process may run on (its affinity mask, so taskset narrows it).
int BenchmarkCoreCount();

// Prints the cores the program has and the machine's load, the first line of every program's output.
void PrintBenchmarkMachine();
