/*
 * Turns the outcomes that an undo run leaves in the Marked bytes of a list into a printout: a
 * heading, both scans, then a line for each marked item. Nothing is printed until a destination
 * has been chosen. The printing has to happen while the run still lives, because its destructor
 * sets the marks back to 0.
 */
#include "windows/undo/undo_report.h"

#include "platform/base/text.h"
#include "scanstore/file_names.h"
#include "shell/printing/printout.h"
#include "windows/undo/undo_run.h"

namespace tavrolin {
namespace {

constexpr int PathWidth = 80;

// Any mark but uoDeleted and uoDeclined reads as a failure, so the caller has to leave out items
// marked 0.
std::string UndoReportLine(const TDifference& item) {
    const char* outcome = item.Marked == uoDeleted    ? " Deleted successfully"
                          : item.Marked == uoDeclined ? " Not deleted by request"
                                                      : " Unable to delete";
    return PadRight(ShortenPath(item.ShownPath(), PathWidth), ' ', PathWidth) + outcome;
}

void WriteReport(TPrinter& printer, const TDifferenceList& list, const std::string& undoFileName) {
    PrintHeading(printer, "UNDO COMPLETION REPORT:");
    printer.WriteLn("Undo file name " + undoFileName + EmptyLine);
    printer.WriteLn("Original compared scans:" + EmptyLine);
    printer.WriteLn("First Scan:");
    PrintScanInfo(printer, list.First);
    printer.WriteLn(EmptyLine + "Second Scan:");
    PrintScanInfo(printer, list.Second);
    printer.WriteLn(EmptyLine);
    printer.WriteLn("Results:" + EmptyLine);
    // The path alone is padded to 80 columns and the outcome follows it, so these lines run wider
    // than 80.
    printer.SendCode(pcCondensedOn);
    for (const TDifference& item : list) {
        if (item.Marked != 0) {
            printer.WriteLn(UndoReportLine(item));
        }
    }
}

} // namespace

void PrintUndoReport(const TDifferenceList& list, const std::string& undoFileName) {
    if (SelectOutputDestination("Print")) {
        Print("Undo Report", [&](TPrinter& printer) { WriteReport(printer, list, undoFileName); });
    }
}

} // namespace tavrolin
