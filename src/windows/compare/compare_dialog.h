#pragma once

namespace tavrolin {

/// Opens the Compare Scans dialog, or brings it to the front.
void OpenCompareScans();

} // namespace tavrolin
