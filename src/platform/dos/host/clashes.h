#pragma once

#include "platform/dos/host/names.h"

#include <functional>
#include <span>
#include <string>

namespace tavrolin {

/// An entry that shares its DOS name with another.
struct TClashingEntry {
    TDosName Name;
    std::string HostName;
};

/// Gives each of a directory's clashing entries a name of its own: the oldest of a group keeps the
/// shared one. `isTaken` knows the names that the directory's entries have by themselves. The
/// outcome does not depend on the order of `entries`, and that order is kept.
void SettleClashes(int directory, std::span<TClashingEntry> entries,
                   const std::function<bool(const TDosName&)>& isTaken);

} // namespace tavrolin
