#pragma once

#include "platform/dos/host/resolver.h"

#include <cstdint>
#include <string>

namespace tavrolin {

inline constexpr int LabelLength = 11;

// What identifies the medium in a drive. `root` is the drive's root, just opened.

/// In upper case and at most LabelLength long, its first eight characters being the stem of the
/// label's directory entry; empty when there is none.
std::string VolumeLabel(int drive, const THostDirectory& root, bool rootIsEmpty);

/// A label as a directory search reports it: with a dot after the stem, if more follows.
std::string LabelEntryName(std::string_view label);

std::uint32_t VolumeSerial(int drive, const THostDirectory& root);

/// The host's name for the kind of file system, in upper case.
std::string FileSystemName(const THostDirectory& root);

bool HasNoEntries(const THostDirectory& directory);

} // namespace tavrolin
