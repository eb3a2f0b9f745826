#pragma once

namespace tavrolin {

/// Scans a drive into the file BuiltScanName of the data directory, under a notice that lets the
/// user abort. False after an abort, or after telling the user what failed.
bool TakeTemporaryScan(int drive);

} // namespace tavrolin
