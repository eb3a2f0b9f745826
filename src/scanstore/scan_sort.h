#pragma once

#include "scanstore/scan_builder.h"

namespace tavrolin {

/// Puts the files and the sub-directories of every directory of a walked drive in name order: by
/// unsigned bytes, a name before the longer ones that begin with it. When it is false, the reason
/// is in the builder's streams.
[[nodiscard]] bool SortScan(TScanBuilder& builder);

} // namespace tavrolin
