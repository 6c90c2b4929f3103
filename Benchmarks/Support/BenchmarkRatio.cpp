#include "Benchmarks/Support/BenchmarkRatio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace
{
// Real time per iteration in nanoseconds, by benchmark name: of repeated runs the median
// aggregate where reported, else the mean.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> nanoseconds;
    std::map<std::string, bool> fromMedian;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            if (run.error_occurred)
                continue;
            std::string name = run.run_name.str();
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean" && !median)
                continue;
            if (!median && fromMedian[name])
                continue;
            double scale = 1.0;
            switch (run.time_unit)
            {
            case benchmark::kSecond: scale = 1e9; break;
            case benchmark::kMillisecond: scale = 1e6; break;
            case benchmark::kMicrosecond: scale = 1e3; break;
            default: break;
            }
            // A mean aggregate replaces the single repetitions of the same name.
            if (run.run_type == Run::RT_Aggregate || !nanoseconds.count(name))
                nanoseconds[name] = run.GetAdjustedRealTime() * scale;
            fromMedian[name] = fromMedian[name] || median;
        }
    }
};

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
}

int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<BenchmarkRatio>& ratios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (const BenchmarkRatio& ratio : ratios)
    {
        auto measured = reporter.nanoseconds.find(ratio.measured);
        auto reference = reporter.nanoseconds.find(ratio.reference);
        if (measured == reporter.nanoseconds.end() || reference == reporter.nanoseconds.end() ||
            reference->second <= 0)
        {
            std::printf("ratio %s: not measured (filtered out or failed)\n", ratio.label.c_str());
            continue;
        }
        std::printf("ratio %s: %.2f (measured %s, reference %s; target <= %.2f)\n", ratio.label.c_str(),
                    measured->second / reference->second, FormatTime(measured->second).c_str(),
                    FormatTime(reference->second).c_str(), ratio.target);
    }
    std::fflush(stdout);
    return 0;
}

void PrintBenchmarkFigure(const std::string& label, double value, const char* unit, double target)
{
    if (target > 0)
        std::printf("figure %s: %.2f %s (target <= %.2f %s)\n", label.c_str(), value, unit, target, unit);
    else
        std::printf("figure %s: %.2f %s\n", label.c_str(), value, unit);
    std::fflush(stdout);
}
