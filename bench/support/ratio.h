#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace tavrolin {

/// One side of a measurement. Only Run is timed.
struct TContender {
    std::function<void()> Run;
    std::function<void()> Prepare = [] {};
};

/// Runs subject and peer in turn, `rounds` times after one round that warms the caches, and
/// reports the counters "ratio" (best subject time over best peer time), "target" (the largest
/// acceptable ratio), "subject_ms" and "peer_ms". A contender that throws fails the benchmark.
void ReportRatio(benchmark::State& state, double target, const TContender& subject,
                 const TContender& peer, int rounds = 7);

/// Registers a function that calls ReportRatio.
#define RATIO_BENCHMARK(function)                                                                  \
    BENCHMARK(function)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)

/// Reports a figure that has a limit instead of a peer.
void ReportBudget(benchmark::State& state, const std::string& name, double value, double limit);

/// Fails the benchmark unless the condition holds.
void Require(bool condition, const char* failure);

/// Runs a peer command with its output thrown away. Throws unless it succeeds.
void RunCommand(std::vector<std::string> arguments);

} // namespace tavrolin
