#pragma once

#include "platform/dos/host/devices_file.h"

#include <span>
#include <string>
#include <vector>

namespace tavrolin {

/// A line of the host's mount table. Nothing here touches the file system that it describes.
struct TMount {
    std::string Device; ///< "major:minor"
    std::string Root;   ///< the directory of the file system that is mounted
    std::string Point;
    std::string FileSystem;
    std::string Source;

    TDriveKind Kind() const;

    /// False for pseudo file systems, package images and second views of a disk.
    bool DeservesLetter() const;

    /// True for media, whose letter lasts only while they are mounted.
    bool ComesAndGoes() const;
};

/// In the table's order, without the mounts that a later one at the same point hides.
std::vector<TMount> ParseMounts(std::string_view table);

/// The mount that holds an absolute path, going by its spelling alone; null when there is none.
const TMount* MountHolding(std::span<const TMount> mounts, std::string_view path);

/// The path, free of links, that an open descriptor has now; empty when the host will not say.
std::string PathOf(int descriptor);

/// True when something is mounted on that entry of an open directory.
bool IsMountedOn(int directory, std::string_view hostName);

} // namespace tavrolin
