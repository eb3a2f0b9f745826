#pragma once

#include "scanstore/difference_list.h"

#include <string>

namespace tavrolin {

/// Asks for a destination and prints there what an undo run has noted in the list.
void PrintUndoReport(const TDifferenceList& list, const std::string& undoFileName);

} // namespace tavrolin
