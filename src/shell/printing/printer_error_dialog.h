#pragma once

#include "shell/printing/printer.h"

#include <functional>

namespace tavrolin {

/// The "Printer Error" dialog. Retry calls `check`, and the dialog stays while that finds an error.
/// True when the printer is ready again, false when the user gives up.
bool OfferRetry(const TPrinterRec& printer, TPrintError error, std::function<TPrintError()> check);

} // namespace tavrolin
