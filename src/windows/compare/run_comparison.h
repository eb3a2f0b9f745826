#pragma once

#include "platform/ui/view.h"

#include <string>

namespace tavrolin {

/// Compares two scan files of the data directory, polling `progress` for a stop, and shows the
/// differences of the kinds in `mask` in a new window; or says why there is none.
void CompareScanFiles(TView& progress, const std::string& firstName, const std::string& secondName,
                      Byte mask);

} // namespace tavrolin
