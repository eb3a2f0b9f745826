/*
 * Steps wildcard searches through a directory listing and lets a new search reuse the work of
 * others. Living searches register themselves in Running, and a completed search for files leaves
 * its listing in Finished. ContinueWalk consults both when a new search begins. This state is
 * shared by all searches and has no lock.
 */
#include "platform/dos/host/search_state.h"

#include "platform/base/clock.h"
#include "platform/dos/errors.h"

#include <algorithm>
#include <ranges>

namespace tavrolin {
namespace {

constexpr std::chrono::milliseconds AtOnce(500);
constexpr Byte FilesOrDirectories = faArchive | faDirectory;

std::vector<TSearchState*> Running;
std::shared_ptr<TListing> Finished;
TInstant FinishedAt;

bool HasJustReported(const TSearchState& search, std::string_view path) {
    if (!search.AtDirectory) {
        return false;
    }
    const std::string& parent = search.Listing->Path();
    // AtDirectory is set only after Next has moved past the entry, so Next - 1 is valid and names
    // it.
    const std::string_view name = search.Listing->Name(search.Next - 1);
    // Compares without building a string: "C:\DATA" and "OLD" need 7 + 1 + 3 = 11 characters, with
    // the backslash at index 7.
    return path.size() == parent.size() + 1 + name.size() && path.ends_with(name) &&
           path[parent.size()] == '\\' && path.starts_with(parent);
}

} // namespace

TSearchState::TSearchState(std::shared_ptr<TListing> listing, TNamePattern pattern, Byte attributes)
    : Listing(std::move(listing)),
      Pattern(pattern),
      Attributes(attributes),
      Drive(DriveOf(Listing->Path())) {
    Running.push_back(this);
}

TSearchState::~TSearchState() {
    // The search begins at the newest. base() points one past the element found, hence the - 1.
    Running.erase(std::find(Running.rbegin(), Running.rend(), this).base() - 1);
}

int TSearchState::Advance(TDosEntry& entry) {
    AtDirectory = false;
    if (!Leading.empty()) {
        entry = std::move(Leading.back());
        Leading.pop_back();
        return errNone;
    }
    for (; Attributes != faVolumeLabel && Next < Listing->Count(); ++Next) {
        if (((Attributes & faDirectory) == 0 && Listing->IsSurelyDirectory(Next)) ||
            !Pattern.Fits(Listing->Name(Next))) {
            continue;
        }
        const int error = Listing->Describe(Next, entry);
        if (error != errNone && error != errFileNotFound) {
            // Next stays where it is, so another attempt resumes at the same entry. An entry that
            // has vanished is skipped instead.
            return error;
        }
        if (error == errNone && Admits(Attributes, entry.Attr)) {
            ++Next;
            AtDirectory = entry.IsDirectory();
            return errNone;
        }
    }
    if ((Attributes & FilesOrDirectories) == faArchive) {
        Finished = Listing;
        FinishedAt = Now();
    }
    return errNoMoreFiles;
}

bool Admits(Byte searchAttributes, Byte entryAttributes) {
    if (searchAttributes == faVolumeLabel) {
        return entryAttributes == faVolumeLabel;
    }
    constexpr Byte onRequest = faHidden | faSystem | faDirectory | faVolumeLabel;
    // Only these four bits can exclude an entry: a search for faDirectory misses a hidden
    // directory, while faArchive on an entry never matters.
    return (entryAttributes & onRequest & ~searchAttributes) == 0;
}

std::optional<int> ContinueWalk(std::string_view path, Byte attributes,
                                std::shared_ptr<TListing>& listing) {
    // Any new search uses up the finished listing, whether it fits or not. When the result is
    // nothing, `listing` may still hold it, so callers must go by the result.
    listing = std::exchange(Finished, nullptr);
    if (listing && (attributes & FilesOrDirectories) == faDirectory && listing->Path() == path &&
        Now() - FinishedAt < AtOnce) {
        return errNone;
    }
    for (const TSearchState* search : Running | std::views::reverse) {
        if (HasJustReported(*search, path)) {
            return TListing::Open(search->Listing, search->Next - 1, listing);
        }
    }
    return std::nullopt;
}

void ForgetFinishedSearch() {
    Finished.reset();
}

} // namespace tavrolin
