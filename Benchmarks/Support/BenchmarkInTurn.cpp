/*
 * Compares two pieces of work by stepping them alternately on one thread, so that slow drifts of
 * the machine fall on both sides alike. RunRoundsInTurn fills an InTurnRounds with the CPU time of
 * each side per round. AddInTurnRatio registers such a record with a target, and PrintInTurnRatios
 * judges it after the benchmarks have run.
 */
#include "Benchmarks/Support/BenchmarkInTurn.h"

#include <time.h>

#include <algorithm>
#include <cstdio>

#include "Benchmarks/Support/BenchmarkChild.h"

namespace
{
// Counts only this thread's CPU time: waiting, and work on other threads, is left out.
double ThreadCpuNs()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e9 + now.tv_nsec;
}

struct InTurnRatio
{
    std::string label;
    // Not owned and read only when printing, so the caller's record must live until then.
    const InTurnRounds* rounds;
    double target;
};

std::vector<InTurnRatio>& InTurnRatios()
{
    // Created on first use, so ratios can be added even while other static objects are being
    // initialised.
    static std::vector<InTurnRatio> ratios;
    return ratios;
}

double Smallest(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

double Largest(const std::vector<double>& values)
{
    return *std::max_element(values.begin(), values.end());
}

const char* FormatNs(double ns, char* text, size_t size)
{
    if (ns >= 1e6)
        std::snprintf(text, size, "%.1f ms", ns / 1e6);
    else
        std::snprintf(text, size, "%.1f us", ns / 1e3);
    return text;
}
} // namespace

void RunRoundsInTurn(benchmark::State& state, InTurnRounds& rounds, const std::function<std::unique_ptr<SteppedPair>()>& makePair,
                     int turns)
{
    // Google Benchmark may call a benchmark function several times while it settles on an
    // iteration count; the reset leaves the last call's rounds only.
    rounds = InTurnRounds();
    int round = 0;
    for (auto _ : state)
    {
        std::unique_ptr<SteppedPair> pair = makePair();
        double measured = 0, reference = 0;
        for (int i = 0; i < turns; ++i)
        {
            for (int side = 0; side < 2; ++side)
            {
                // Which side goes first alternates by turn and by round: round 0 starts with
                // measured, its turn 1 with reference, and round 1 starts with reference.
                const bool measuredNow = ((i + round + side) % 2) == 0;
                const double start = ThreadCpuNs();
                if (measuredNow)
                    pair->StepMeasured();
                else
                    pair->StepReference();
                (measuredNow ? measured : reference) += ThreadCpuNs() - start;
            }
        }
        pair.reset();
        round++;
        // Takes seconds, and counts only for a benchmark registered with manual time.
        state.SetIterationTime((measured + reference) / 1e9);
        rounds.measuredNs.push_back(measured);
        rounds.referenceNs.push_back(reference);
        rounds.ratios.push_back(reference > 0 ? measured / reference : 0);
    }
    if (rounds.ratios.empty())
        return;
    state.counters["measured_ms"] = MedianOf(rounds.measuredNs) / 1e6;
    state.counters["reference_ms"] = MedianOf(rounds.referenceNs) / 1e6;
    // The median of the rounds' ratios, not the ratio of the medians: rounds of 2/1, 9/3 and 4/4
    // give 2, while the medians 4 and 3 would give 1.33.
    state.counters["ratio"] = MedianOf(rounds.ratios);
}

void AddInTurnRatio(const std::string& label, const InTurnRounds* rounds, double target)
{
    InTurnRatios().push_back(InTurnRatio{ label, rounds, target });
}

bool HasInTurnRatios()
{
    return !InTurnRatios().empty();
}

void PrintInTurnRatios(int& met, int& missed)
{
    for (const InTurnRatio& entry : InTurnRatios())
    {
        const InTurnRounds& rounds = *entry.rounds;
        // Such an entry counts as neither met nor missed, and the test keeps the division by the
        // fastest reference below from dividing by zero.
        if (rounds.ratios.empty() || Smallest(rounds.referenceNs) <= 0)
        {
            std::printf("ratio %s: not measured (filtered out or failed)\n", entry.label.c_str());
            continue;
        }
        const double ratio = MedianOf(rounds.ratios);
        const bool meets = ratio <= entry.target;
        (meets ? met : missed)++;
        std::printf("rounds of %s (measured / reference, CPU):", entry.label.c_str());
        // FormatNs returns the buffer it is given, so two values in one printf need two buffers.
        char a[32], b[32];
        for (size_t i = 0; i < rounds.ratios.size(); ++i)
            std::printf(" %s/%s", FormatNs(rounds.measuredNs[i], a, sizeof a), FormatNs(rounds.referenceNs[i], b, sizeof b));
        std::printf("\n");
        std::printf("ratio %s: %.2f cpu (median of %zu rounds' ratios stepped in turn, %.2f-%.2f; medians: measured %s, reference %s "
                    "cpu; fastest of each: %.2f; target <= %.2f on cpu: %s)\n",
                    entry.label.c_str(), ratio, rounds.ratios.size(), Smallest(rounds.ratios), Largest(rounds.ratios),
                    FormatNs(MedianOf(rounds.measuredNs), a, sizeof a), FormatNs(MedianOf(rounds.referenceNs), b, sizeof b),
                    Smallest(rounds.measuredNs) / Smallest(rounds.referenceNs), entry.target, meets ? "met" : "MISSED");
    }
}
