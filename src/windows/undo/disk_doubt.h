#pragma once

#include "scanstore/media_id.h"
#include "scanstore/scan_header.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrolin {

/// Why the disk that an undo would delete from may not be the one that was scanned.
struct TDiskDoubt {
    /// The two scans name other letters, or both have serial numbers and those differ.
    bool ScansDiffer = false;
    /// The disk in the second scan's drive has another serial number or label now than a scan
    /// recorded. What a scan did not record (a serial number of 0, no label) is not held against
    /// the disk.
    bool DiskDiffers = false;
    /// The disk in that drive now, as a scan would record it; nothing when it cannot be read.
    std::optional<TMediaIdRec> Present;

    explicit operator bool() const { return ScansDiffer || DiskDiffers; }
};

/// Reads the disk in the second scan's drive and holds it against both scans. A drive that is
/// missing or not ready adds no doubt: what lies on it fails item by item.
TDiskDoubt DoubtTheDisk(const TScanHeaderRec& first, const TScanHeaderRec& second);

/// The label without its padding; empty for a disk that has none, blank or "N/A".
std::string KnownLabel(std::string_view label);

} // namespace tavrolin
