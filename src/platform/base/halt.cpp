#include "platform/base/halt.h"

#include <vector>

namespace tavrolin {
namespace {

std::vector<std::function<void(int)>> ExitProcs;

} // namespace

void AddExitProc(std::function<void(int)> procedure) {
    ExitProcs.push_back(std::move(procedure));
}

void RunExitProcs(int exitCode) {
    while (!ExitProcs.empty()) {
        // Off the chain first, so that one that halts is not run again.
        const auto procedure = std::move(ExitProcs.back());
        ExitProcs.pop_back();
        procedure(exitCode);
    }
}

} // namespace tavrolin
