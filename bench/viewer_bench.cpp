// The scan viewer, on the real executable in a terminal. The peer is one frame of the screen.

#include "support/ratio.h"
#include "support/running_program.h"
#include "support/tree.h"

#include <thread>

namespace tavrolin {
namespace {

using namespace std::chrono_literals;

const TContender OneFrame = {[] { std::this_thread::sleep_for(16'667us); }};

void OpenViewer(TRunningProgram& program) {
    program.WaitFor("Press any key").Press(kbEnter);
    TakeScan(program);
    program.Press(kbF3).Press(kbEnter).WaitFor("Scan of Drive");
}

/// The arguments are the sort key, and whether the order is descending.
void List16000FilesAgainstOneFrame(benchmark::State& state) {
    constexpr std::string_view sortKeys[] = {"", "se", "ss", "st", "sb"};
    // The root gets 15,999 files and its one sub-directory 16,000.
    TRunningProgram program(InstallProgram(GeneratedTree(32'000, 1, TFiles::Varied)));
    OpenViewer(program);
    for (const std::string_view keys : {sortKeys[state.range(0)], {state.range(1) ? "d" : ""}}) {
        if (!keys.empty()) {
            program.Press(kbAltF10).WaitFor("Sort files by").Type(keys).WaitForNo("Sort files by");
        }
    }
    program.Type("+");
    ReportRatio(state, 2,
                {[&] { program.Press(kbDown).WaitFor(" in 16000 files"); },
                 [&] { program.Press(kbUp).WaitFor(" in 15999 files"); }},
                OneFrame);
}
RATIO_BENCHMARK(List16000FilesAgainstOneFrame)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}});

} // namespace
} // namespace tavrolin
