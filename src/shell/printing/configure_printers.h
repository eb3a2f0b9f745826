#pragma once

namespace tavrolin {

/// The Printer setup command. It works on a copy of PrinterSet, which replaces it when accepted.
void ConfigurePrinters();

} // namespace tavrolin
