/*
 * Finds directory entries by DOS rules for wildcards and attributes. A pattern with wildcards gets
 * a search state that holds a directory listing, and FindNext draws the entries from it one by
 * one. A plain name is looked up directly and leaves no state, so a following FindNext reports the
 * end. Both searches run under WithRetries and leave their outcome in DosError.
 */
#include "platform/dos/search.h"

#include "platform/dos/host/failure.h"
#include "platform/dos/host/file_time.h"
#include "platform/dos/host/search_state.h"
#include "platform/dos/host/volume.h"
#include "platform/dos/path.h"

namespace tavrolin {
namespace {

// The length of "C:". A listing's path this short is a root, and a full path whose last backslash
// is at this index names something in the root.
constexpr std::size_t DriveLength = 2;

std::optional<TDosEntry> LabelEntry(int drive, const THostDirectory& root, bool rootIsEmpty) {
    std::string name = LabelEntryName(VolumeLabel(drive, root, rootIsEmpty));
    if (name.empty()) {
        return std::nullopt;
    }
    return TDosEntry{faVolumeLabel, PackFileTime(root.Status.Modified.Seconds), 0, std::move(name)};
}

void AddLeadingEntries(TSearchState& search) {
    const TListing& listing = *search.Listing;
    const auto add = [&](const TDosEntry& entry) {
        if (search.Pattern.Fits(entry.Name)) {
            search.Leading.push_back(entry);
        }
    };
    // Only a root has a label, and only a sub-directory has "." and "..". They go through the same
    // pattern and attribute checks before they are queued.
    if (listing.Path().size() == DriveLength) {
        if (Admits(search.Attributes, faVolumeLabel)) {
            if (const auto label =
                    LabelEntry(search.Drive, listing.Directory(), listing.Count() == 0)) {
                add(*label);
            }
        }
    } else if (Admits(search.Attributes, faDirectory)) {
        const Longint time = PackFileTime(listing.Directory().Status.Modified.Seconds);
        add({faDirectory, time, 0, ".."});
        add({faDirectory, time, 0, "."});
    }
}

int StartSearch(const TSplitPath& path, Byte attributes, TSearchRec& search) {
    const auto pattern = TNamePattern::Parse(path.Name + path.Ext);
    if (!pattern) {
        return errPathNotFound;
    }
    // A walk's paths are already in the form that listings have; others are just not recognised.
    std::shared_ptr<TListing> listing;
    // Stays without a value when no walk recognises the directory, which then has to be opened
    // afresh.
    std::optional<int> error;
    if (path.Dir.ends_with('\\')) {
        error = ContinueWalk({path.Dir.data(), path.Dir.size() - 1}, attributes, listing);
    }
    if (!error) {
        ForgetFinishedSearch();
        // The "*" gives the expanded path a last component to cut off, so the directory ends
        // without a backslash: "C:\*" leaves "C:".
        const std::string full = FExpand(path.Dir + "*");
        error = TListing::Open(full.substr(0, full.rfind('\\')), listing);
    }
    if (*error == errNone) {
        search.State = std::make_shared<TSearchState>(std::move(listing), *pattern, attributes);
        AddLeadingEntries(*search.State);
    }
    return *error;
}

// The entry counts only when errNone comes back, since it may be filled before its attributes turn
// it down.
int FindOne(std::string_view path, Byte attributes, TDosEntry& entry) {
    ForgetFinishedSearch();
    const std::string full = FExpand(path);
    TPlace place;
    // Such a path names a directory but no entry in it, so a directory that exists still yields
    // errNoMoreFiles.
    if (full.ends_with('\\')) {
        const int error = ResolveDirectory(full, place.Directory);
        return error != errNone ? error : errNoMoreFiles;
    }
    if (const int error = ResolvePlace(full, place)) {
        return error;
    }
    if (place.Status) {
        DescribeEntry(place.Directory, place.HostName.c_str(), *place.Status, entry);
        entry.Name = place.Name;
        if (Admits(attributes, entry.Attr)) {
            return errNone;
        }
    }
    // The label is tried only after a file or directory of that name was missing or not admitted.
    if (full.rfind('\\') == DriveLength && Admits(attributes, faVolumeLabel)) {
        // Whether the root is empty matters only for a label of this very name.
        auto label = LabelEntry(DriveOf(full), place.Directory, false);
        if (label && label->Name == place.Name) {
            label = LabelEntry(DriveOf(full), place.Directory, HasNoEntries(place.Directory));
            entry = label.value_or(entry);
            return label ? errNone : errNoMoreFiles;
        }
    }
    return errNoMoreFiles;
}

} // namespace

bool FindFirst(std::string_view pattern, Byte attributes, TSearchRec& search) {
    const TSplitPath path = FSplit(pattern);
    // Only the last component decides; a wildcard in the directory part does not start a listing.
    const bool wild = IsWild(path.Name) || IsWild(path.Ext);
    // Dropped first, so that a plain name or a failure leaves nothing of an earlier search for
    // FindNext to go on with.
    search.State.reset();
    DosError = WithRetries(DriveOf(pattern), TAccess::Read, [&] {
        return wild ? StartSearch(path, attributes, search) : FindOne(pattern, attributes, search);
    });
    // StartSearch only prepares the search. FindNext then fetches the first entry and sets
    // DosError again, to errNoMoreFiles if nothing fits.
    return DosError == errNone && (!wild || FindNext(search));
}

bool FindNext(TSearchRec& search) {
    if (!search.State) {
        DosError = errNoMoreFiles;
        return false;
    }
    // Copies of a search record share this state, so advancing one advances them all.
    TSearchState& state = *search.State;
    DosError = WithRetries(state.Drive, TAccess::Read, [&] { return state.Advance(search); });
    if (DosError != errNone) {
        // The end or an error finishes the search for good; later calls give errNoMoreFiles.
        search.State.reset();
    }
    return DosError == errNone;
}

// A failure of any kind, not just a missing directory, gives false.
bool IsDir(std::string_view path) {
    THostDirectory directory;
    return WithRetries(DriveOf(path), TAccess::Read,
                       [&] { return ResolveDirectory(path, directory); }) == errNone;
}

} // namespace tavrolin
