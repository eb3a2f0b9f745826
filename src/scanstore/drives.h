#pragma once

#include "platform/base/bytes.h"

#include <optional>
#include <string>

namespace tavrolin {

// Questions about a drive (1 = A). None shows a message.

// Drive types, as a scan's header stores them.
inline constexpr Byte dtNone = 0;
inline constexpr Byte dtFloppy = 1;
inline constexpr Byte dtHardDisk = 2;
inline constexpr Byte dtNetwork = 3;
inline constexpr Byte dtCdRom = 4;
inline constexpr Byte dtRemovable = 5;

/// Empty for an unknown code.
std::string DriveTypeName(Byte type);

/// True when DOS knows the letter; the drive is not touched. B does not exist where it is only a
/// second name for A.
bool DriveExists(int drive);

/// True when the root can be read and holds anything, be it only a label. Otherwise InOutRes is
/// errDriveNotReady.
bool DriveReady(int drive);

/// dtNone for a drive that does not exist. The drive is not touched.
Byte GetDriveType(int drive);

/// The network name that the drive is redirected to.
std::optional<std::string> FindRedirection(int drive);

/// Makes this the letter of a floppy drive that serves as both A and B, so that DOS does not ask
/// for another disk.
void SetLogicalDrive(int drive);

} // namespace tavrolin
