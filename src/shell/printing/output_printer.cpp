/*
 * Chooses the printer object for the destination in PrinterSet and runs the job on it. With a
 * printer as destination but none selected, Print does nothing.
 */
#include "shell/printing/file_printer.h"
#include "shell/printing/port_printer.h"
#include "shell/printing/printer_set.h"
#include "shell/printing/printout.h"

namespace tavrolin {
namespace {

constexpr int NoCodesStop = 2007;

/// Null when the destination is a printer and none is selected.
std::unique_ptr<TPrinter> GetOutputPrinter() {
    const TPrinterRec* selected =
        PrinterSet.Selected != NoPrinter ? &PrinterSet.At(PrinterSet.Selected) : nullptr;
    if (PrinterSet.Destination == dnPrinter) {
        return selected != nullptr ? std::make_unique<TPortPrinter>(*selected) : nullptr;
    }
    const bool withCodes = PrinterSet.Destination == dnCodedFile;
    // Halt ends the program, so `selected` is not null where its codes are read below.
    if (withCodes && selected == nullptr) {
        Halt(NoCodesStop);
    }
    // Set anew for each file job, so that a plain one does not inherit the codes of an earlier
    // coded one.
    PrinterSet.FilePrinter.Codes = withCodes ? selected->Codes : TPrinterCodes{};
    return std::make_unique<TFilePrinter>(PrinterSet.FilePrinter);
}

} // namespace

void Print(const std::string& jobTitle, const TPrintout& printout) {
    if (const auto printer = GetOutputPrinter()) {
        RunPrintJob(*printer, jobTitle, printout);
    }
}

} // namespace tavrolin
