#pragma once

#include "shell/printing/printer_rec.h"

namespace tavrolin {

/// Prints a line in each pitch and style on that printer, whatever the destination of printouts.
void RunTestPrintout(const TPrinterRec& setup);

} // namespace tavrolin
