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
    double target;
};

// Runs the registered benchmarks (honouring the usual --benchmark_* flags), then prints one line
// per pair: "ratio LABEL: R (measured T1, reference T2; target <= X)". Returns the exit status.
int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<BenchmarkRatio>& ratios);

// Prints a plain figure measured outside Google Benchmark (a start-up time, say) in the same
// style: "figure LABEL: VALUE UNIT (target <= X UNIT)"; a target of 0 prints none.
void PrintBenchmarkFigure(const std::string& label, double value, const char* unit, double target);
