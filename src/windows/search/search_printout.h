#pragma once

#include "windows/search/search_run.h"

namespace tavrolin {

/// Asks for a destination and prints the criteria, the counters and the matches so far.
void PrintResults(const TSearchRun& run);

} // namespace tavrolin
