#include "platform/dos/host/resolver.h"

#include "platform/base/code_page.h"
#include "platform/dos/host/drives.h"
#include "platform/dos/host/failure.h"
#include "platform/dos/host/mounts.h"
#include "platform/dos/host/name_cache.h"
#include "platform/dos/path.h"

#include <cerrno>

namespace tavrolin {
namespace {

constexpr std::size_t RootLength = 3;
constexpr int DirectoryFlags = O_RDONLY | O_DIRECTORY;

bool IsRefusal(int hostError) {
    return hostError == EACCES || hostError == EPERM;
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
    if (const int error =
            directory.IsSealed() ? 0 : LookUpName(directory.Get(), directory.Status, name, match)) {
        return error == ENOENT ? errPathNotFound : DosErrorOf(error);
    }
    place.Name = name.Text();
    place.Cut |= *spelling != given;
    place.Ambiguous |= match.Ambiguous;
    if (match.HostName.empty()) {
        place.HostName = ToUtf8(*spelling);
        return errFileNotFound;
    }
    place.HostName = std::move(match.HostName);
    return errNone;
}

int Descend(std::string_view given, TPlace& place) {
    if (const int error = FindName(given, place)) {
        return error == errFileNotFound ? errPathNotFound : error;
    }
    THostDirectory child;
    int error = OpenSubdirectory(place.Directory, place.HostName.c_str(), child);
    if (error == errDriveNotReady && IsMountedOn(place.Directory.Get(), place.HostName)) {
        error = errNone;
    }
    place.Directory = std::move(child);
    return error;
}

/// Opens the directory that a full path without a final name leads to.
int Follow(std::string_view full, TPlace& place) {
    CatchUpOnNames();
    int error = OpenRoot(DriveNumber(full.front()), place.Directory);
    for (full.remove_prefix(RootLength); error == errNone && !full.empty();) {
        const std::string_view component = full.substr(0, full.find('\\'));
        full.remove_prefix(std::min(component.size() + 1, full.size()));
        error = Descend(component, place);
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
    int error = HostOpen(AT_FDCWD, found->Directory.c_str(), DirectoryFlags, root.Descriptor);
    if (error == 0) {
        error = HostStat(root.Get(), "", root.Status);
    }
    return error == ENOENT || error == ENOTDIR ? errDriveNotReady : DosErrorOf(error);
}

int OpenSubdirectory(const THostDirectory& parent, const char* hostName, THostDirectory& child) {
    int error = HostOpen(parent.Get(), hostName, DirectoryFlags | O_NOFOLLOW, child.Descriptor);
    if (error == 0) {
        error = HostStat(child.Get(), "", child.Status);
    }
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
    const int error = Follow(FullPath(path), place);
    directory = std::move(place.Directory);
    return error;
}

int ResolvePlace(std::string_view path, TPlace& place) {
    place = {};
    const std::string full = FullPath(path);
    const std::size_t nameStart = full.rfind('\\') + 1;
    if (const int error = Follow(std::string_view(full).substr(0, nameStart), place)) {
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
    return error == errFileNotFound ? errNone : error;
}

int StatEntry(const THostDirectory& directory, const char* hostName, THostStatus& status) {
    const int error = HostStat(directory.Get(), hostName, status);
    const bool unreachable = IsRefusal(error) || DosErrorOf(error) == errDriveNotReady;
    if (unreachable && IsMountedOn(directory.Get(), hostName)) {
        status = {.Mount = ~directory.Status.Mount, .Mode = S_IFDIR};
        return 0;
    }
    return error;
}

} // namespace tavrolin
