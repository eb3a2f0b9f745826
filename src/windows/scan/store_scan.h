#pragma once

#include "scanstore/scan_header.h"

namespace tavrolin {

/// Gives the file that BuildScanFile made the next free scan file name, and enters it in the
/// catalogue under `header`. When this is false the catalogue and its scans are as they were.
[[nodiscard]] bool CatalogueBuiltScan(TScanHeaderRec header);

} // namespace tavrolin
