#pragma once

#include "platform/base/bytes.h"

#include <string>

namespace tavrolin {

/// What identifies the medium in a drive. A fresh record describes one that has no identity.
struct TMediaIdRec {
    Longint Serial = 0;
    std::string VolumeLabel = "    N/A    "; ///< always 11 characters
    std::string FileSystem = "   N/A  ";     ///< always 8 characters

    friend bool operator==(const TMediaIdRec&, const TMediaIdRec&) = default;
};

// Each of these leaves its failure in InOutRes.

/// Reads a floppy's or hard disk's identity; a label in the root takes the place of the boot
/// sector's. What cannot be read stays as it was.
void ReadMediaId(TMediaIdRec& id, int drive);

/// Reads only the label in the root, for a CD-ROM; the rest says that there is nothing to know.
void ReadVolumeLabel(TMediaIdRec& id, int drive);

/// What a scan of the drive records of the medium in it: the whole identity of a floppy or a hard
/// disk, only the label of a CD-ROM, and nothing of other drives.
TMediaIdRec ReadScanIdentity(int drive, Byte driveType);

/// Writes the identity into the boot sector.
void SetMediaId(const TMediaIdRec& id, int drive);

} // namespace tavrolin
