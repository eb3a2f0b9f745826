#pragma once

#include "platform/dos/host/devices_file.h"
#include "platform/dos/host/mounts.h"
#include "platform/dos/machine.h"

#include <map>
#include <string>

namespace tavrolin {

// The machine's drives, by number (1 = A). Nothing here touches a drive.

inline int SelectedDrive = ProgramDrive;

/// Replaces all drives with those of `devices`, the program's folder and what is discovered.
void SetUpDrives(const TDevices& devices, const TMachineSetup& setup);

/// Reads the mount table again, and gives and takes letters for what has changed.
void RefreshDrives();

const std::map<int, TDrive>& AllDrives();

/// Null when no drive has the letter, even after a fresh look at the mount table.
const TDrive* FindDrive(int drive);

TDriveKind KindOf(const TDrive& drive);

/// The mount that holds a host path, as of the last refresh; null when there is none.
const TMount* MountOf(std::string_view path);

/// A drive's current directory in upper case: empty for the root, else like "\DOS\BIN".
std::string DirectoryOn(int drive);
void SetDirectoryOn(int drive, std::string directory);

} // namespace tavrolin
