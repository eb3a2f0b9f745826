#pragma once

#include "scanstore/scan_builder.h"

namespace tavrolin {

class TView;

/// Records a whole drive (1 = A) in a new builder, and stamps its header with the drive and the
/// time. Each entry is announced to the desktop by cmFileFound or cmDirFound, and `progress`, which
/// may be null, is polled for a stop before every directory and file.
///
/// When it is false, a stream of the builder has failed, or else DosError tells why the drive could
/// not be read (errTooManyOpenFiles: a directory with more files than a scan can count, which the
/// builder's OverfullDir names), or else the user stopped it.
[[nodiscard]] bool ScanDrive(TView* progress, int drive, TScanBuilder& builder);

} // namespace tavrolin
