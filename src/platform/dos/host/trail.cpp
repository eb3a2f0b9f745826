/*
 * Keeps a path's directories open and hands them out again while the host still shows the same
 * ones. Retrace counts every component and cuts the trail at the first mismatch; Extend then
 * appends there.
 */
#include "platform/dos/host/trail.h"

#include <algorithm>

namespace tavrolin {
namespace {

constexpr std::size_t MaxSteps = 16;

bool IsSameDirectory(const THostStatus& kept, const THostStatus& now) {
    // Mode and owner count too, as a changed one may alter who can enter.
    return kept.Id == now.Id && kept.Mount == now.Mount && kept.Born == now.Born &&
           kept.Mode == now.Mode && kept.Owner == now.Owner;
}

} // namespace

bool TTrail::Retrace(int parent, const std::string& hostName, THostDirectory& directory) {
    const std::size_t depth = Depth++;
    THostStatus status;
    if (depth < Steps.size() && Steps[depth].HostName == hostName &&
        HostStat(parent, hostName.c_str(), status) == 0 &&
        IsSameDirectory(Steps[depth].Directory.Status, status)) {
        directory = {Steps[depth].Directory.Descriptor, status};
        return true;
    }
    Steps.resize(std::min(depth, Steps.size()));
    return false;
}

void TTrail::Extend(const std::string& hostName, const THostDirectory& directory) {
    // The sizes agree only without a gap: once a sealed directory is left out, nothing below it is
    // kept.
    if (Steps.size() + 1 == Depth && Steps.size() < MaxSteps && !directory.IsSealed()) {
        Steps.push_back({hostName, directory});
    }
}

} // namespace tavrolin
