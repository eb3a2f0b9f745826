#pragma once

#include "scanstore/scan_header.h"
#include "shell/printing/destination_dialog.h"
#include "shell/printing/printer.h"

#include <functional>

namespace tavrolin {

/// Writes the lines and codes of a printout.
using TPrintout = std::function<void(TPrinter&)>;

/// Prints to the destination that was chosen last:
///
///     if (SelectOutputDestination()) {
///         Print("Search Results", [&](TPrinter& printer) { PrintHeading(printer, "..."); });
///     }
void Print(const std::string& jobTitle, const TPrintout& printout);

/// One whole job: its start, the progress window, the printout, a form feed and its end. The
/// printout is not called when the job does not start. Every failure is reported to the user, and
/// no background work runs meanwhile.
void RunPrintJob(TPrinter& printer, const std::string& jobTitle, const TPrintout& printout);

/// Before or behind the text of a line, this gives an empty line.
inline const std::string EmptyLine = "\n\r";

/// The heading in expanded print, and an empty line.
void PrintHeading(TPrinter& printer, const std::string& heading);

/// The four lines that describe a scan, each behind `indent` blanks.
void PrintScanInfo(TPrinter& printer, const TScanHeaderRec& header, int indent = 5);

} // namespace tavrolin
