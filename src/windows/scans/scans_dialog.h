#pragma once

#include "scanstore/scan_id.h"

#include <optional>
#include <string>

namespace tavrolin {

// The dialog that lists the catalogue. In both its forms the user may sort the catalogue anew and
// erase scans, so no index outlives a call. An empty catalogue gives a warning instead.

/// Lets the user choose a scan. Nothing when the dialog is cancelled or no scan is left.
std::optional<TScanId> SelectScan(std::string title);

/// Lets the user erase scans, one at a time.
void DeleteScans();

} // namespace tavrolin
