#pragma once

#include "scanstore/difference_list.h"
#include "shell/printing/printer.h"

namespace tavrolin {

/// Asks for a destination and prints the list there.
void PrintComparison(const TDifferenceList& list);

/// Describes the two scans of a list, with an empty line after each.
void PrintComparedScans(TPrinter& printer, const TDifferenceList& list);

} // namespace tavrolin
