#pragma once

#include "platform/dos/host/resolver.h"

#include <string>
#include <vector>

namespace tavrolin {

/// The open directories of the path that was resolved last, from its root on. The next path still
/// asks the host about each of its components; it is spared only opening and closing those that
/// prove to be the same. While a directory is open, no other can take its identity.
class TTrail {
public:
    /// A path is about to be resolved from its root.
    void Restart() { Depth = 0; }

    /// Gives the kept directory, with its present status, when the next component is the one that
    /// it was and still leads to it. Otherwise the trail ends here.
    bool Retrace(int parent, const std::string& hostName, THostDirectory& directory);

    /// Keeps what was opened after Retrace had nothing.
    void Extend(const std::string& hostName, const THostDirectory& directory);

    void Clear() { Steps.clear(); }

private:
    struct TStep {
        std::string HostName;
        THostDirectory Directory;
    };

    std::vector<TStep> Steps;
    std::size_t Depth = 0;
};

} // namespace tavrolin
