// The main road, on the real executable in a terminal.

#include "scanstore/drive_walk.h"
#include "support/ratio.h"
#include "support/running_program.h"
#include "support/tree.h"

#include <optional>
#include <thread>

namespace tavrolin {
namespace {

using namespace std::chrono_literals;

std::filesystem::path InstallOnLargeTree() {
    return InstallProgram(GeneratedTree(500'000, 20'000));
}

// Ends an earlier program, then brings a new one to the dialog with the file counter. The walk has
// not begun at that point: the next Enter starts it, so callers can time it from that key.
void OpenScanDisk(std::optional<TRunningProgram>& program,
                  const std::filesystem::path& executable) {
    program.reset();
    program.emplace(executable).WaitFor("Press any key").Press(kbEnter);
    program->Press(kbF2).Press(kbEnter).WaitFor("Files found");
}

void FirstScreenAgainstEmptyProgram(benchmark::State& state) {
    const auto executable = InstallOnLargeTree();
    std::optional<TRunningProgram> program;
    // As the preparation step, this kills the previous program before the clock starts.
    const auto end = [&] { program.reset(); };
    ReportRatio(state, 5, {[&] { program.emplace(executable).WaitFor("Press any key"); }, end},
                {[&] { program.emplace(EMPTY_PROGRAM_FILE).WaitForEnd(); }, end}, 50);
}
RATIO_BENCHMARK(FirstScreenAgainstEmptyProgram);

void WalkWithLiveCountersAgainstBareWalk(benchmark::State& state) {
    const auto executable = InstallOnLargeTree();
    std::optional<TRunningProgram> program;
    // Walks drive C within this process, without a program or a terminal. That works because
    // InstallProgram has also started the benchmark's own machine on the same tree.
    const auto bareWalk = [] {
        TScanBuilder builder("Z:\\BareData.dat", "Z:\\BareName.dat");
        if (!ScanDrive(nullptr, 3, builder)) {
            throw std::runtime_error("the walk failed");
        }
    };
    ReportRatio(state, 1.1,
                {[&] { program->Press(kbEnter).WaitFor("User Description"); },
                 [&] { OpenScanDisk(program, executable); }},
                {bareWalk});
}
RATIO_BENCHMARK(WalkWithLiveCountersAgainstBareWalk);

void StopAgainstOneFrame(benchmark::State& state) {
    const auto executable = InstallOnLargeTree();
    std::optional<TRunningProgram> program;
    const auto beginWalk = [&] {
        OpenScanDisk(program, executable);
        // Waits until the counter has left zero, so that the timed Enter stops a walk that is
        // really under way. The return of the zero is then the sign that the program has stopped.
        program->Press(kbEnter).WaitForNo("Files found       : 0");
    };
    // The peer sleeps for one frame at 60 a second, about 16.7 ms, so a target of 2 allows roughly
    // 33 ms from the key to the changed screen.
    ReportRatio(state, 2,
                {[&] { program->Press(kbEnter).WaitFor("Files found       : 0"); }, beginWalk},
                {[] { std::this_thread::sleep_for(16'667us); }});
}
RATIO_BENCHMARK(StopAgainstOneFrame);

} // namespace
} // namespace tavrolin
