#pragma once

#include "shell/printing/printer_rec.h"

#include <optional>

namespace tavrolin {

/// The dialog that defines a printer. False, with the printer as it was, when it is cancelled. A
/// printer without a name is a new one, and starts with nothing but its codes.
bool EditPrinter(const std::string& title, TPrinterRec& printer);

/// Asks which codes to start from, and then for the rest. Nothing when either is cancelled.
std::optional<TPrinterRec> AskNewPrinter();

} // namespace tavrolin
