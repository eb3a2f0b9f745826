#pragma once

#include "platform/dos/host/calls.h"

#include <memory>
#include <string>
#include <string_view>

namespace tavrolin {

// From DOS paths to host directories: always from the drive's root, a component at a time, never
// through a link or into another mount. Each function makes one attempt and returns a DOS error.

class TTrail;

/// A directory of a drive, open for listing.
struct THostDirectory {
    std::shared_ptr<const TDescriptor> Descriptor;
    THostStatus Status;

    int Get() const { return Descriptor ? Descriptor->Get() : -1; }

    /// Another mount, or not for this user to read: it counts as empty and nothing is done in it.
    bool IsSealed() const { return Descriptor == nullptr; }
};

/// Where a path leads: a name in a directory, and what is there now.
struct TPlace {
    THostDirectory Directory;
    std::string Name;     ///< as DOS has it
    std::string HostName; ///< of what is there, or else the one that a new entry gets
    std::optional<THostStatus> Status;
    bool Ambiguous = false; ///< some component shares its name with another entry
    bool Cut = false;       ///< some component was longer than 8.3

    bool IsMountPoint() const { return Status && Status->Mount != Directory.Status.Mount; }
    bool IsPlainFile() const { return Status && Status->IsRegular() && !IsMountPoint(); }
};

/// The drive that a path is on, or 0 when it names none.
int DriveOf(std::string_view path);

int OpenRoot(int drive, THostDirectory& root);

/// errPathNotFound when no directory has that host name.
int OpenSubdirectory(const THostDirectory& parent, const char* hostName, THostDirectory& child);

int ResolveDirectory(std::string_view path, THostDirectory& directory);

/// Succeeds when the directory exists, whether or not the last name does. That name is required.
/// Given a trail, it leaves the path's directories open there.
int ResolvePlace(std::string_view path, TPlace& place, TTrail* trail = nullptr);

/// Like HostStat, but a mount point that will not answer is reported as one rather than failing.
int StatEntry(const THostDirectory& directory, const char* hostName, THostStatus& status);

} // namespace tavrolin
