#pragma once

#include "shell/printing/printer_codes.h"

namespace tavrolin {

/// The "Printer Codes" dialog. The codes change only when it is accepted.
void EditPrinterCodes(TPrinterCodes& codes);

} // namespace tavrolin
