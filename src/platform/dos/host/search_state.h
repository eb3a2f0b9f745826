#pragma once

#include "platform/dos/host/listing.h"
#include "platform/dos/host/name_pattern.h"

#include <memory>
#include <vector>

namespace tavrolin {

/// A wildcard search under way.
///
/// A walk of a tree is spared two costs. The sub-directory that a search has just reported is
/// opened from its parent. And a search for directories that follows at once on a finished search
/// for the files of the same directory takes over its listing. No other search sees old data.
struct TSearchState {
    TSearchState(std::shared_ptr<TListing> listing, TNamePattern pattern, Byte attributes);
    ~TSearchState();

    TSearchState(const TSearchState&) = delete;
    TSearchState& operator=(const TSearchState&) = delete;

    /// One attempt; errNoMoreFiles at the end.
    int Advance(TDosEntry& entry);

    std::shared_ptr<TListing> Listing;
    TNamePattern Pattern;
    Byte Attributes;
    int Drive;
    /// The label, or "." and "..", still to come; the next is the last.
    std::vector<TDosEntry> Leading;
    std::size_t Next = 0;
    bool AtDirectory = false;
};

/// True when a search with these attributes finds an entry with those.
bool Admits(Byte searchAttributes, Byte entryAttributes);

/// Gets the listing for a new search of a full path in upper case without a final backslash.
/// Nothing when the short cuts above do not apply; else the DOS error of one attempt.
std::optional<int> ContinueWalk(std::string_view path, Byte attributes,
                                std::shared_ptr<TListing>& listing);

/// Lets go of the listing of the search that finished last.
void ForgetFinishedSearch();

} // namespace tavrolin
