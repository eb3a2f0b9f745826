#pragma once

#include "platform/ui/view.h"
#include "scanstore/scan_id.h"

namespace tavrolin {

/// The View Scan command: asks for a scan and opens a viewer on it.
void ViewScan();

/// Opens a new viewer on a scan, and makes that the newest recent entry. Null when the scan is gone
/// or, after telling the user why, cannot be opened.
///
/// With `select` the viewer lists the root's files. Without, it waits to be shown a TFoundFile:
///
///     Message(*viewer, evBroadcast, cmShowFoundItem, TEventInfo::Of<TFoundFile>(found));
TView* OpenScanView(TScanId scan, bool select);

} // namespace tavrolin
