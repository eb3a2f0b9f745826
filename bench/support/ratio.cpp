/*
 * Times two contenders in turn and hands their best times and ratio to the benchmark library,
 * along with helpers for limits, checks and peer commands. Failures travel as exceptions from
 * Require, RunCommand or a contender up to ReportRatio, which turns them into a skipped benchmark.
 * Targets and limits are only reported beside the figures; nothing here compares them.
 */
#include "support/ratio.h"

#include "platform/dos/host/calls.h"
#include "platform/dos/host/process.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>

namespace tavrolin {
namespace {

double Seconds(const TContender& contender) {
    // Preparation ends before the clock is read, so a contender can restart machines or delete
    // files at no cost to its time.
    contender.Prepare();
    const auto start = std::chrono::steady_clock::now();
    contender.Run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

void ReportRatio(benchmark::State& state, double target, const TContender& subject,
                 const TContender& peer, int rounds) {
    double bestSubject = std::numeric_limits<double>::max();
    double bestPeer = bestSubject;
    try {
        while (state.KeepRunning()) {
            Seconds(subject);
            Seconds(peer);
            for (int round = 0; round < rounds; ++round) {
                // The best time is kept because disturbances can only make a run slower. With
                // bests of 30 ms and 20 ms, the ratio is 1.5.
                bestSubject = std::min(bestSubject, Seconds(subject));
                bestPeer = std::min(bestPeer, Seconds(peer));
            }
            // RATIO_BENCHMARK asks for manual time, so the library shows this value and not the
            // length of the whole loop.
            state.SetIterationTime(bestSubject);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    state.counters["ratio"] = bestSubject / bestPeer;
    state.counters["target"] = target;
    state.counters["subject_ms"] = bestSubject * 1000;
    state.counters["peer_ms"] = bestPeer * 1000;
}

void ReportBudget(benchmark::State& state, const std::string& name, double value, double limit) {
    state.counters[name] = value;
    state.counters[name + "_limit"] = limit;
}

void Require(bool condition, const char* failure) {
    if (!condition) {
        throw std::runtime_error(failure);
    }
}

void RunCommand(std::vector<std::string> arguments) {
    TDescriptor nothing;
    pid_t process = 0;
    // The chain stops at the first step that fails, so a process is awaited only if it was
    // started. Its input is /dev/null, which keeps it from reading the benchmark's own.
    if (HostOpen(AT_FDCWD, "/dev/null", O_RDONLY, nothing) != 0 ||
        StartProcess({.Arguments = arguments, .Input = nothing.Get()}, process) != 0 ||
        AwaitProcess(process) != true) {
        throw std::runtime_error(arguments.front() + " failed");
    }
}

} // namespace tavrolin
