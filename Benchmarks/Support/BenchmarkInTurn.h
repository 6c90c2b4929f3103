#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A measured case and its reference stepped in turn in one benchmark, so that both see the same
// spells of a shared host: each turn runs one side's step and then the other's (which goes first
// changes each turn and each round), each step timed on the thread's CPU clock. Whole repetitions
// of the one after the other's would let a spell of the host fall on one side alone.
class SteppedPair
{
public:
    virtual ~SteppedPair() {}
    virtual void StepMeasured() = 0;
    virtual void StepReference() = 0;
};

struct InTurnRounds
{
    // Per round: the CPU time of the measured side's steps and of the reference's, and their ratio.
    std::vector<double> measuredNs, referenceNs, ratios;
};

// The body of a benchmark whose iterations are rounds: each makes a fresh pair and steps it turns
// times. Register it with UseManualTime (the time set is both sides'); rounds collects the times.
void RunRoundsInTurn(benchmark::State& state, InTurnRounds& rounds, const std::function<std::unique_ptr<SteppedPair>()>& makePair,
                     int turns);

// A ratio judged on the median of the rounds' ratios, printed (and counted in the targets line) by
// RunBenchmarksWithRatios after its own ratios; the ratio of each side's fastest round is printed
// beside it. rounds must outlive that call.
void AddInTurnRatio(const std::string& label, const InTurnRounds* rounds, double target);

// Prints the ratios added; counts each met or missed. Called by RunBenchmarksWithRatios.
void PrintInTurnRatios(int& met, int& missed);
bool HasInTurnRatios();
