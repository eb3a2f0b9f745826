/*
 * Walks a DOS path down from its drive's root, matching one component at a time to a host entry.
 * Follow opens the directories, with Descend taking one step and FindName doing the matching;
 * ResolvePlace then looks up the final name and its status. A directory that may not be entered
 * becomes a sealed one, without a descriptor, rather than an error. Given a trail, Enter tries the
 * directories kept from the path before and opens just those that differ.
 */
#include "platform/dos/host/resolver.h"

#include "platform/base/code_page.h"
#include "platform/dos/host/drives.h"
#include "platform/dos/host/failure.h"
#include "platform/dos/host/mounts.h"
#include "platform/dos/host/name_cache.h"
#include "platform/dos/host/trail.h"
#include "platform/dos/path.h"

#include <cerrno>

namespace tavrolin {
namespace {

// The length of a drive's root, such as "C:\".
constexpr std::size_t RootLength = 3;
constexpr int DirectoryFlags = O_RDONLY | O_DIRECTORY;

bool IsRefusal(int hostError) {
    return hostError == EACCES || hostError == EPERM;
}

int OpenDirectory(int parent, const char* hostName, int flags, THostDirectory& directory) {
    directory.Descriptor = {};
    TDescriptor descriptor;
    if (const int error = HostOpen(parent, hostName, DirectoryFlags | flags, descriptor)) {
        return error;
    }
    directory.Descriptor = std::make_shared<TDescriptor>(std::move(descriptor));
    return HostStat(directory.Get(), "", directory.Status);
}

/// Takes a directory from the trail, if there is one and it has it, or else opens it.
template <typename Open>
int Enter(TTrail* trail, int parent, const std::string& hostName, THostDirectory& directory,
          Open open) {
    // Retrace has to come before Extend, even when it finds nothing, because it counts the depth
    // that Extend checks.
    if (trail != nullptr && trail->Retrace(parent, hostName, directory)) {
        return errNone;
    }
    const int error = open();
    if (trail != nullptr && error == errNone) {
        trail->Extend(hostName, directory);
    }
    return error;
}

/// Fills in the place's names. errFileNotFound when no entry has the name.
int FindName(std::string_view given, TPlace& place) {
    const auto spelling = CutToDosName(given);
    if (!spelling) {
        return errPathNotFound;
    }
    const TDosName name(*spelling);
    const THostDirectory& directory = place.Directory;
    TNameMatch match;
    // A sealed directory is not searched, so no name is found in it. ENOENT from the lookup means
    // that the directory itself has gone.
    if (const int error =
            directory.IsSealed() ? 0 : LookUpName(directory.Get(), directory.Status, name, match)) {
        return error == ENOENT ? errPathNotFound : DosErrorOf(error);
    }
    place.Name = name.Text();
    // These flags add up over all components, which is why ResolvePlace starts with a cleared
    // place.
    place.Cut |= *spelling != given;
    place.Ambiguous |= match.Ambiguous;
    if (match.HostName.empty()) {
        // Nothing has this name yet, so the given spelling serves as the host name of a new entry.
        place.HostName = ToUtf8(*spelling);
        return errFileNotFound;
    }
    place.HostName = std::move(match.HostName);
    return errNone;
}

int Descend(std::string_view given, TPlace& place, TTrail* trail) {
    if (const int error = FindName(given, place)) {
        // A missing directory on the way is a missing path. This also stops any path that goes on
        // below a sealed directory.
        return error == errFileNotFound ? errPathNotFound : error;
    }
    THostDirectory child;
    int error = Enter(trail, place.Directory.Get(), place.HostName, child, [&] {
        return OpenSubdirectory(place.Directory, place.HostName.c_str(), child);
    });
    // A mount that does not answer counts as a sealed directory: child has no descriptor at this
    // point. The parent is still needed for the question, so it is replaced only afterwards.
    if (error == errDriveNotReady && IsMountedOn(place.Directory.Get(), place.HostName)) {
        error = errNone;
    }
    place.Directory = std::move(child);
    return error;
}

int EnterRoot(int drive, THostDirectory& root, TTrail* trail) {
    const TDrive* found = FindDrive(drive);
    if (trail == nullptr || found == nullptr) {
        return OpenRoot(drive, root);
    }
    // Depth must be back at 0 before Enter compares the root with the first step kept.
    trail->Restart();
    // The slash lets a link be followed, as it is when a root is opened.
    return Enter(trail, AT_FDCWD, found->Directory + '/', root,
                 [&] { return OpenRoot(drive, root); });
}

/// Opens the directory that a full path without a final name leads to.
int Follow(std::string_view full, TPlace& place, TTrail* trail) {
    CatchUpOnNames();
    int error = EnterRoot(DriveNumber(full.front()), place.Directory, trail);
    // For "C:\DATA\OLD\" the rest is "DATA\OLD\", then "OLD\", then empty. The minimum covers a
    // last component without a backslash: "OLD" has 3 characters left to remove, not 4.
    for (full.remove_prefix(RootLength); error == errNone && !full.empty();) {
        const std::string_view component = full.substr(0, full.find('\\'));
        full.remove_prefix(std::min(component.size() + 1, full.size()));
        error = Descend(component, place, trail);
    }
    return error;
}

} // namespace

int DriveOf(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' ? DriveNumber(path[0]) : SelectedDrive;
}

int OpenRoot(int drive, THostDirectory& root) {
    const TDrive* found = FindDrive(drive);
    if (found == nullptr) {
        return errPathNotFound;
    }
    // Without O_NOFOLLOW, unlike in OpenSubdirectory, a drive's own directory may be a link.
    const int error = OpenDirectory(AT_FDCWD, found->Directory.c_str(), 0, root);
    return error == ENOENT || error == ENOTDIR ? errDriveNotReady : DosErrorOf(error);
}

int OpenSubdirectory(const THostDirectory& parent, const char* hostName, THostDirectory& child) {
    const int error = OpenDirectory(parent.Get(), hostName, O_NOFOLLOW, child);
    // Dropping the descriptor seals the child. On another mount, or where entry is denied, error
    // is still 0 and the caller gets a sealed directory as a success.
    if (error != 0 || child.Status.Mount != parent.Status.Mount ||
        !HostMayEnter(parent.Get(), hostName, child.Status)) {
        child.Descriptor = {};
    }
    if (error == ENOENT || error == ELOOP) {
        return errPathNotFound;
    }
    return IsRefusal(error) ? errNone : DosErrorOf(error);
}

int ResolveDirectory(std::string_view path, THostDirectory& directory) {
    TPlace place;
    const int error = Follow(FullPath(path), place, nullptr);
    directory = std::move(place.Directory);
    return error;
}

int ResolvePlace(std::string_view path, TPlace& place, TTrail* trail) {
    place = {};
    const std::string full = FullPath(path);
    // "C:\DATA\A.TXT" splits into "C:\DATA\", which is followed, and "A.TXT", which is looked up.
    const std::size_t nameStart = full.rfind('\\') + 1;
    if (const int error = Follow(std::string_view(full).substr(0, nameStart), place, trail)) {
        return error;
    }
    THostStatus status;
    int error = FindName(std::string_view(full).substr(nameStart), place);
    if (error == errNone) {
        error = DosErrorOf(StatEntry(place.Directory, place.HostName.c_str(), status));
    }
    if (error == errNone) {
        place.Status = status;
    }
    // A missing last name is a success with an empty Status, which is how callers tell a free name
    // from a taken one.
    return error == errFileNotFound ? errNone : error;
}

int StatEntry(const THostDirectory& directory, const char* hostName, THostStatus& status) {
    const int error = HostStat(directory.Get(), hostName, status);
    const bool unreachable = IsRefusal(error) || DosErrorOf(error) == errDriveNotReady;
    if (unreachable && IsMountedOn(directory.Get(), hostName)) {
        // The complement differs from the directory's own mount whatever that is, so IsMountPoint
        // holds for this made-up status.
        status = {.Mount = ~directory.Status.Mount, .Mode = S_IFDIR};
        return 0;
    }
    return error;
}

} // namespace tavrolin
