/*
 * Renames all but one entry of each group that shares a DOS name: it sorts by name, birth time and
 * host name, then draws numbered aliases until one is free.
 */
#include "platform/dos/host/clashes.h"

#include "platform/dos/host/calls.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace tavrolin {

void SettleClashes(int directory, std::span<TClashingEntry> entries,
                   const std::function<bool(const TDosName&)>& isTaken) {
    std::vector<std::tuple<TDosName, THostTime, std::string_view, TClashingEntry*>> oldestFirst;
    for (TClashingEntry& entry : entries) {
        THostStatus status;
        HostStat(directory, entry.HostName.c_str(), status);
        oldestFirst.emplace_back(entry.Name, status.Born.value_or(THostTime{}), entry.HostName,
                                 &entry);
    }
    std::sort(oldestFirst.begin(), oldestFirst.end());

    std::set<TDosName> given;
    for (const auto& [shared, born, hostName, entry] : oldestFirst) {
        // The first of a group in sorted order gets its name in here and keeps it; the insert
        // fails for the rest, which go on to an alias.
        if (given.insert(shared).second) {
            continue;
        }
        unsigned round = 0;
        do {
            entry->Name = AliasOf(hostName, ++round);
        } while (isTaken(entry->Name) || !given.insert(entry->Name).second);
    }
}

} // namespace tavrolin
