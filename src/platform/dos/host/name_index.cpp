/*
 * Maps DOS names to host names, and notes apart which DOS names several host names share. Find
 * answers from the map where a name has one owner, and otherwise from a settled list of the
 * clashing entries. Changes that may alter that list drop it, and Settled builds it again when
 * next asked.
 */
#include "platform/dos/host/name_index.h"

#include <algorithm>

namespace tavrolin {

void TNameIndex::Add(std::string_view hostName) {
    const TDosName name = DosNameOf(hostName);
    const auto next = Entries.lower_bound(name);
    if (next != Entries.end() && next->first == name) {
        if (Locate(name, hostName) != Entries.end()) {
            return;
        }
        SharedNames.insert(name);
    }
    Entries.emplace_hint(next, name, hostName);
    // Even a name without a rival drops the list: settling asks the map which names are taken, and
    // this one now is.
    SettledEntries.reset();
}

void TNameIndex::Remove(std::string_view hostName) {
    const TDosName name = DosNameOf(hostName);
    const auto entry = Locate(name, hostName);
    if (entry == Entries.end()) {
        return;
    }
    Entries.erase(entry);
    if (SharedNames.contains(name)) {
        SettledEntries.reset();
        // With one owner left the name is no longer shared, and Find goes back to answering it
        // from the map.
        if (Entries.count(name) == 1) {
            SharedNames.erase(name);
        }
    }
}

TNameMatch TNameIndex::Find(int directory, const TDosName& name) {
    const auto entry = Entries.find(name);
    if (entry != Entries.end() && !SharedNames.contains(name)) {
        return {entry->second};
    }
    // A name missing from the map is looked for here too, since settling a clash may have given it
    // out.
    const auto& settled = Settled(directory);
    const auto match = std::ranges::find(settled, name, &TClashingEntry::Name);
    return match == settled.end() ? TNameMatch{} : TNameMatch{match->HostName, true};
}

TNameIndex::TEntries::iterator TNameIndex::Locate(const TDosName& name, std::string_view hostName) {
    for (auto entry = Entries.lower_bound(name); entry != Entries.end() && entry->first == name;
         ++entry) {
        if (entry->second == hostName) {
            return entry;
        }
    }
    return Entries.end();
}

const std::vector<TClashingEntry>& TNameIndex::Settled(int directory) {
    if (!SettledEntries) {
        SettledEntries.emplace();
        for (const TDosName& name : SharedNames) {
            for (auto [entry, end] = Entries.equal_range(name); entry != end; ++entry) {
                SettledEntries->push_back({name, entry->second});
            }
        }
        SettleClashes(directory, *SettledEntries,
                      [this](const TDosName& name) { return Entries.contains(name); });
    }
    return *SettledEntries;
}

} // namespace tavrolin
