#pragma once

#include "platform/base/bytes.h"

namespace tavrolin {

// The commands that the scan store sends or listens for.

// A drive walk tells the view that started it about its progress, and ends when that view says so.
inline constexpr Word cmFileFound = 1000;
inline constexpr Word cmDirFound = 1001;
inline constexpr Word cmStopScan = 4002;

/// Broadcast before the catalogue changes; answered by a window that holds chosen scans.
inline constexpr Word cmHasSelectedScans = 4160;
/// Broadcast before the catalogue changes; answered by a window that cannot allow it.
inline constexpr Word cmLocksCatalogue = 4161;
/// Broadcast after a scan was added or removed.
inline constexpr Word cmCatalogueChanged = 4162;

} // namespace tavrolin
