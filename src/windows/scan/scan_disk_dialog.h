#pragma once

namespace tavrolin {

/// Asks for a drive and opens the Scan Disk dialog on it, or brings the open one to the front.
void OpenScanDisk();

} // namespace tavrolin
