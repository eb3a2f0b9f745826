/*
 * Measures what the event loop costs: a million polls or busy idle passes against as many host
 * calls, then processor time, wake-ups, frames and bytes against fixed limits. TBenchApp runs a
 * step from Idle, so the work is done inside the real loop until the step gives false. Each
 * benchmark creates its terminal before its application, because the application has to find it on
 * standard input and output and has to be gone before these are restored.
 */
#include "e2e/demo/demo_app.h"
#include "platform/terminal/keys.h"
#include "support/pseudo_terminal.h"
#include "support/ratio.h"

#include <cstdlib>
#include <thread>

#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tavrolin {
namespace {

using namespace std::chrono_literals;
using TSeconds = std::chrono::duration<double>;

constexpr int Passes = 1'000'000;
constexpr int Rounds = 2;

/// The demonstration program, with something to do in each idle pass.
class TBenchApp : public TDemoApp {
public:
    TBenchApp() { Events.Refresh(); }

    /// Runs the event loop until `step` gives false.
    void RunWhile(std::function<bool()> step) {
        Step = std::move(step);
        Run();
    }

    void Idle() override {
        TDemoApp::Idle();
        // The step is dropped only after its call has returned, since a function must not be
        // destroyed while it runs. If it stayed, a later idle pass could call a lambda whose
        // captured variables are gone.
        if (Step && !Step()) {
            Step = nullptr;
            EndModal(cmQuit);
        }
    }

    /// Counts to Passes on the screen, a step to each idle pass.
    void Count() {
        Counter = 0;
        // The counter is raised before the comparison, so the step of pass 1,000,000 gives false
        // and there are exactly Passes draws.
        RunWhile([this] {
            DrawView();
            KeepIdling();
            return ++Counter < Passes;
        });
    }

private:
    std::function<bool()> Step;
};

/// The peer: the least that asking the host for input on every pass would cost.
void AskTheHostEachTime() {
    pollfd input = {.fd = STDIN_FILENO, .events = POLLIN};
    for (int pass = 0; pass < Passes; ++pass) {
        // A timeout of zero returns at once whether or not there is input, which leaves little but
        // the system call to be timed.
        poll(&input, 1, 0);
    }
}

void PollForStop(benchmark::State& state) {
    const TPseudoTerminal terminal;
    TBenchApp app;
    const auto poll = [&] {
        for (int pass = 0; pass < Passes; ++pass) {
            app.PollEvent();
        }
    };
    ReportRatio(state, 1.0, {poll}, {AskTheHostEachTime}, Rounds);
}
RATIO_BENCHMARK(PollForStop);

void PassWithWorkPending(benchmark::State& state) {
    const TPseudoTerminal terminal;
    TBenchApp app;
    ReportRatio(state, 1.0, {[&] { app.Count(); }}, {AskTheHostEachTime}, Rounds);
}
RATIO_BENCHMARK(PassWithWorkPending);

// The rest are budgets, not races: each counter has its limit beside it.

double SecondsSince(TInstant start) {
    return TSeconds(Now() - start).count();
}

void IdleWithAClock(benchmark::State& state) {
    const auto processorSeconds = [] {
        // Counts the processor time of the calling thread only, so the thread that reads the
        // pseudo-terminal is not charged to the application.
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    const auto wakeUps = [] {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        // A voluntary context switch happens when the thread blocks, so their number tells how
        // often it went to sleep and had to be woken.
        return static_cast<double>(usage.ru_nvcsw);
    };
    const TPseudoTerminal terminal;
    TBenchApp app;
    for ([[maybe_unused]] const auto round : state) {
        const TInstant start = Now();
        const double processorBefore = processorSeconds();
        const double wakeUpsBefore = wakeUps();
        app.RunWhile([&] {
            app.Counter = static_cast<int>(SecondsSince(start));
            // The next wake-up is reckoned from the start and not from the present moment, so
            // delays do not add up. At 1.4 seconds the counter is 1 and the loop is to wake at
            // 2.0; once the counter reaches 3, the step gives false.
            app.Events.WakeAt(start + (app.Counter + 1) * 1s);
            TView::DrawView();
            return app.Counter < 3;
        });
        const double seconds = SecondsSince(start);
        // The limit is a percentage of one core: over three seconds, 0.2 percent is 6 ms of
        // processor time.
        ReportBudget(state, "core_percent", 100 * (processorSeconds() - processorBefore) / seconds,
                     0.2);
        ReportBudget(state, "wakeups_per_s", (wakeUps() - wakeUpsBefore) / seconds, 3);
    }
}
BENCHMARK(IdleWithAClock)->Iterations(1)->Unit(benchmark::kMillisecond);

void CounterRedrawnAMillionTimes(benchmark::State& state) {
    TPseudoTerminal terminal;
    TBenchApp app;
    for ([[maybe_unused]] const auto round : state) {
        long framesBefore = 0;
        double seconds = 0;
        state.counters["bytes"] = terminal.BytesSentBy([&] {
            // Read inside the action, after BytesSentBy has let earlier output arrive, so the
            // frames of the start-up are not counted.
            framesBefore = terminal.Frames;
            const TInstant start = Now();
            app.Count();
            seconds = SecondsSince(start);
        });
        // The limit grows with the time that the loop took, plus one frame for the start: a run of
        // 2.5 seconds may send 151 frames, however many times the view was drawn.
        ReportBudget(state, "frames", static_cast<double>(terminal.Frames - framesBefore),
                     60 * seconds + 1);
    }
}
BENCHMARK(CounterRedrawnAMillionTimes)->Iterations(1)->Unit(benchmark::kMillisecond);

void ListFocusMovedByOneRow(benchmark::State& state) {
    TPseudoTerminal terminal;
    TBenchApp app;
    const auto moveDown = [&] {
        TEvent down = {.What = evKeyDown, .Key = kbDown};
        // The event goes to the application directly and no loop is running, so drawing and
        // refreshing have to follow here by hand.
        app.HandleEvent(down);
        TView::DrawView();
        app.Events.Refresh();
    };
    for ([[maybe_unused]] const auto round : state) {
        // The screen has 80 * 25 = 2,000 cells, so sending each of them again would exceed the
        // 1,024 bytes. The second figure below is taken on the 22nd move, far down the list.
        ReportBudget(state, "bytes", terminal.BytesSentBy(moveDown), 1024);
        for (int row = 0; row < 20; ++row) {
            moveDown();
        }
        ReportBudget(state, "bytes_scrolling", terminal.BytesSentBy(moveDown), 1024);
    }
}
BENCHMARK(ListFocusMovedByOneRow)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavrolin
