/*
 * Compares the disk now in a drive with what two scans recorded, to find signs that it is another
 * one. Both scans are held against the disk in the second one's drive, and an unreadable disk
 * leaves that part of the answer false.
 */
#include "windows/undo/disk_doubt.h"

#include "platform/base/text.h"
#include "platform/dos/errors.h"
#include "platform/dos/path.h"
#include "scanstore/drives.h"

namespace tavrolin {
namespace {

constexpr std::string_view NoLabel = "N/A";

bool IsOtherDisk(const TScanHeaderRec& scan, const TMediaIdRec& disk) {
    const std::string label = KnownLabel(scan.Label);
    // A scan with serial 0 and label "WORK" is judged by its label alone, and a disk without a
    // label then counts as another disk.
    return (scan.Serial != 0 && scan.Serial != disk.Serial) ||
           (!label.empty() && label != KnownLabel(disk.VolumeLabel));
}

std::optional<TMediaIdRec> ReadPresentDisk(int drive) {
    const Byte type = drive >= 1 && drive <= LastDrive ? GetDriveType(drive) : dtNone;
    if (type == dtNone) {
        return std::nullopt;
    }
    // Clears an earlier error, which IOResult() would otherwise report as a failure of this read.
    InOutRes = errNone;
    TMediaIdRec disk = ReadScanIdentity(drive, type);
    return IOResult() == errNone ? std::optional(disk) : std::nullopt;
}

} // namespace

TDiskDoubt DoubtTheDisk(const TScanHeaderRec& first, const TScanHeaderRec& second) {
    TDiskDoubt doubt;
    doubt.ScansDiffer = first.Drive != second.Drive ||
                        (first.Serial != 0 && second.Serial != 0 && first.Serial != second.Serial);
    doubt.Present = ReadPresentDisk(second.Drive);
    doubt.DiskDiffers = doubt.Present &&
                        (IsOtherDisk(first, *doubt.Present) || IsOtherDisk(second, *doubt.Present));
    return doubt;
}

std::string KnownLabel(std::string_view label) {
    std::string text = Trim(label);
    return text == NoLabel ? "" : text;
}

} // namespace tavrolin
