#pragma once

#include "platform/dos/host/clashes.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tavrolin {

/// What a DOS name stands for in a directory.
struct TNameMatch {
    std::string HostName; ///< empty when there is no such entry
    bool Ambiguous = false;
};

/// The host names of one directory, by DOS name.
class TNameIndex {
public:
    /// Adding a name that is there, or removing one that is not, changes nothing.
    void Add(std::string_view hostName);
    void Remove(std::string_view hostName);

    TNameMatch Find(int directory, const TDosName& name);

    std::size_t Size() const { return Entries.size(); }

private:
    using TEntries = std::multimap<TDosName, std::string>;

    TEntries::iterator Locate(const TDosName& name, std::string_view hostName);
    const std::vector<TClashingEntry>& Settled(int directory);

    TEntries Entries;
    std::set<TDosName> SharedNames;
    /// Worked out when first needed.
    std::optional<std::vector<TClashingEntry>> SettledEntries;
};

} // namespace tavrolin
