/*
 * Runs the registered Google Benchmark cases and turns their times into judged ratios. A console
 * reporter prints the usual table and also keeps one time per benchmark name; once the runs are
 * over, each requested pair is looked up by name, divided and compared with its target. Ratios
 * from benchmarks stepped in turn are printed afterwards and add to the same met and missed
 * counts. Names in the pairs must match the library's full run names, suffixes included, because
 * the suffix also picks the clock a pair is judged on.
 */
#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Benchmarks/Support/BenchmarkInTurn.h"

#include <benchmark/benchmark.h>

#include <sched.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <map>

namespace
{
// A fresh entry's rank of -1 is below the rank of any stored run, so the first usable run for a
// name is kept.
struct Times
{
    double realNs = 0;
    double cpuNs = 0;
    // 2 median aggregate, 1 mean aggregate, 0 a single run.
    int rank = -1;
};

// Real and CPU time per iteration in nanoseconds, by benchmark name: of repeated runs the median
// aggregate, else the mean, else the single run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, Times> times;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            // A failed run leaves no entry, so a ratio that needs it prints as not measured.
            if (run.error_occurred)
                continue;
            int rank = 0;
            if (run.run_type == Run::RT_Aggregate)
            {
                if (run.aggregate_name == "median")
                    rank = 2;
                else if (run.aggregate_name == "mean")
                    rank = 1;
                else
                    continue;
            }
            // The adjusted times are per iteration in the run's own unit: 2.5 from a benchmark in
            // milliseconds is stored as 2.5e6 ns.
            double scale = 1.0;
            switch (run.time_unit)
            {
            case benchmark::kSecond: scale = 1e9; break;
            case benchmark::kMillisecond: scale = 1e6; break;
            case benchmark::kMicrosecond: scale = 1e3; break;
            default: break;
            }
            // run_name leaves out the aggregate's suffix, so the single runs, mean and median of
            // one benchmark meet in one entry. A lower rank cannot replace a higher one; an equal
            // rank does, so the last of them stays.
            Times& entry = times[run.run_name.str()];
            if (rank < entry.rank)
                continue;
            entry.realNs = run.GetAdjustedRealTime() * scale;
            entry.cpuNs = run.GetAdjustedCPUTime() * scale;
            entry.rank = rank;
        }
    }
};

// Switches unit at 1e3 and 1e6 ns: 1234567 becomes "1.235 ms" and 850 becomes "850.0 ns".
std::string FormatTime(double ns)
{
    char text[64];
    if (ns >= 1e6)
        std::snprintf(text, sizeof text, "%.3f ms", ns / 1e6);
    else if (ns >= 1e3)
        std::snprintf(text, sizeof text, "%.3f us", ns / 1e3);
    else
        std::snprintf(text, sizeof text, "%.1f ns", ns);
    return text;
}

bool EndsWith(const std::string& text, const char* suffix)
{
    size_t n = std::strlen(suffix);
    // The length test comes first: with a suffix longer than the text the unsigned start position
    // would wrap around.
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// Matches by prefix, so "--benchmark_repetitions" also finds "--benchmark_repetitions=3". The
// search starts after the program's name.
bool HasFlag(int argc, char** argv, const char* flag)
{
    for (int i = 1; i < argc; i++)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
            return true;
    return false;
}
} // namespace

int BenchmarkCoreCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // If the mask cannot be read one core is assumed, so ratios with a minCores above 1 are
    // skipped rather than judged.
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return CPU_COUNT(&set);
}

void PrintBenchmarkMachine()
{
    double load[3] = { 0, 0, 0 };
    // With fewer than three samples all three print as -1, which cannot be mistaken for a real
    // load.
    if (getloadavg(load, 3) != 3)
        load[0] = load[1] = load[2] = -1;
    std::printf("machine: %d core(s) available to this program, load average %.2f %.2f %.2f\n", BenchmarkCoreCount(), load[0],
                load[1], load[2]);
#ifdef VORNA_BENCH_UNOPTIMIZED
    std::printf("warning: the benchmark programs were built at -O0 (VORNA_OPTIMIZE_TESTS=OFF): the figures mean nothing\n");
#endif
    std::fflush(stdout);
}

int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<BenchmarkRatio>& ratios, const std::vector<std::string>& interleavedGroups)
{
    PrintBenchmarkMachine();
    // Medians of repetitions by default; the program's own flags come later and win.
    std::vector<char*> args(argv, argv + argc);
    // Writable arrays, since the argument list holds char*; both go in right after the program's
    // name.
    static char repetitions[] = "--benchmark_repetitions=5";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    if (!HasFlag(argc, argv, "--benchmark_repetitions"))
        args.insert(args.begin() + 1, repetitions);
    if (!HasFlag(argc, argv, "--benchmark_report_aggregates_only") && !HasFlag(argc, argv, "--benchmark_display_aggregates_only"))
        args.insert(args.begin() + 1, aggregatesOnly);
    // A filter or an interleaving asked for on the command line runs as asked, in one go.
    const bool inGroups = !interleavedGroups.empty() && !HasFlag(argc, argv, "--benchmark_filter") &&
                          !HasFlag(argc, argv, "--benchmark_enable_random_interleaving");
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    if (inGroups)
        args.insert(args.begin() + 1, interleaved);
    // The closing null is not counted, as with argc. Initialize takes out the flags it knows and
    // lowers count, so whatever remains after the program's name is reported as an error.
    int count = (int)args.size();
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;
    // One reporter serves all groups, so a pair is found even when its two sides ran in different
    // groups.
    RatioReporter reporter;
    if (inGroups)
    {
        for (const std::string& group : interleavedGroups)
            benchmark::RunSpecifiedBenchmarks(&reporter, group);
    }
    else
        benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    int met = 0, missed = 0;
    for (const BenchmarkRatio& ratio : ratios)
    {
        auto measured = reporter.times.find(ratio.measured);
        auto reference = reporter.times.find(ratio.reference);
        // The reference times are divisors below, so a zero is treated like a missing benchmark.
        if (measured == reporter.times.end() || reference == reporter.times.end() || reference->second.realNs <= 0 ||
            reference->second.cpuNs <= 0)
        {
            std::printf("ratio %s: not measured (filtered out or failed)\n", ratio.label.c_str());
            continue;
        }
        if (BenchmarkCoreCount() < ratio.minCores)
        {
            std::printf("ratio %s: not measured (it needs %d cores, this program has %d)\n", ratio.label.c_str(), ratio.minCores,
                        BenchmarkCoreCount());
            continue;
        }
        Times m = measured->second;
        Times r = reference->second;
        // A manual time is a child process's CPU time, which the measured thread does not see.
        const bool manual = EndsWith(ratio.measured, "/manual_time");
        if (manual)
        {
            m.cpuNs = m.realNs;
            r.cpuNs = r.realNs;
        }
        const double cpu = m.cpuNs / r.cpuNs;
        const double wall = m.realNs / r.realNs;
        // The library ends the name with /real_time under UseRealTime. Only the measured side's
        // name is looked at, so both sides of a pair should be registered with the same clock.
        const bool byWall = EndsWith(ratio.measured, "/real_time");
        const char* clock = manual ? "child process cpu" : EndsWith(ratio.measured, "/process_time") ? "process cpu" : "cpu";
        std::printf("ratio %s: %.2f %s, %.2f wall (medians: measured %s %s, %s wall; reference %s %s, %s wall; ", ratio.label.c_str(),
                    cpu, clock, wall, FormatTime(m.cpuNs).c_str(), clock, FormatTime(m.realNs).c_str(), FormatTime(r.cpuNs).c_str(), clock,
                    FormatTime(r.realNs).c_str());
        if (ratio.target > 0)
        {
            // Equality meets the target: 300 ns against 150 ns is 2.00 and passes a target of 2.0.
            const bool meets = (byWall ? wall : cpu) <= ratio.target;
            (meets ? met : missed)++;
            std::printf("target <= %.2f on %s: %s)\n", ratio.target, byWall ? "wall" : clock, meets ? "met" : "MISSED");
        }
        else
            std::printf("for comparison, no target)\n");
        // Counted apart from the ratio, so one entry can add two results to the totals.
        if (ratio.timeTargetNs > 0)
        {
            const double judged = byWall ? m.realNs : m.cpuNs;
            const bool timeMeets = judged <= ratio.timeTargetNs;
            (timeMeets ? met : missed)++;
            std::printf("time %s: %s %s (target <= %s: %s)\n", ratio.label.c_str(), FormatTime(judged).c_str(), byWall ? "wall" : clock,
                        FormatTime(ratio.timeTargetNs).c_str(), timeMeets ? "met" : "MISSED");
        }
    }
    PrintInTurnRatios(met, missed);
    if (!ratios.empty() || HasInTurnRatios())
        std::printf("targets: %d met, %d missed\n", met, missed);
    std::fflush(stdout);
    // Missed targets show in the output but leave the exit status at 0.
    return 0;
}

// The verdict is printed at once and does not enter the met and missed totals.
void PrintBenchmarkFigure(const std::string& label, double value, const char* unit, double target)
{
    if (target > 0)
        std::printf("figure %s: %.2f %s (target <= %.2f %s: %s)\n", label.c_str(), value, unit, target, unit,
                    value <= target ? "met" : "MISSED");
    else
        std::printf("figure %s: %.2f %s\n", label.c_str(), value, unit);
    std::fflush(stdout);
}
