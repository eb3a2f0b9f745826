#pragma once

namespace tavrolin {

/// The Search Scans command: opens the "Search Criteria" dialog, or brings it to the front.
void OpenSearchCriteria();

} // namespace tavrolin
