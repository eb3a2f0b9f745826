/*
 * Prints a difference list to a destination the user selects: the two scans first, then two lines
 * per difference, with its numbered path above what ChangeColumns says of the change.
 */
#include "windows/compare/comparison_printout.h"

#include "platform/base/text.h"
#include "scanstore/format.h"
#include "shell/printing/printout.h"

namespace tavrolin {
namespace {

constexpr int NumberWidth = 8;
constexpr int SizeWidth = 11;

std::string ChangeColumns(const TChangeRec& change) {
    if (change.Kind == 0 || change.Kind == dfAdded || change.Kind == dfDeleted) {
        return change.Kind == 0         ? "NO CHANGE - ERROR"
               : change.Kind == dfAdded ? " Added"
                                        : " Deleted";
    }
    // An unchanged property still fills its column with blanks, so the columns line up from one
    // difference to the next. The size column needs 9 + 11 + 5 + 11 = 36 characters.
    const auto column = [&](Byte kind, int width, const std::string& was, const std::string& now) {
        return PadRight((change.Kind & kind) != 0 ? was + " Now:" + now : "", ' ', width);
    };
    return column(dfAttr, 29, "Attribs were:" + AttrLetters(change.OldAttr),
                  AttrLetters(change.NewAttr)) +
           column(dfDateTime, 51, "Time was:" + FormatPackedDateTime(change.OldTime, fdAll),
                  FormatPackedDateTime(change.NewTime, fdAll)) +
           column(dfSize, 36, "Size was:" + FormatNumber(change.OldSize, SizeWidth),
                  FormatNumber(change.NewSize, SizeWidth));
}

} // namespace

void PrintComparedScans(TPrinter& printer, const TDifferenceList& list) {
    printer.WriteLn("First Scan:");
    PrintScanInfo(printer, list.First);
    printer.WriteLn(EmptyLine + "Second Scan:");
    PrintScanInfo(printer, list.Second);
    printer.WriteLn(EmptyLine);
}

void PrintComparison(const TDifferenceList& list) {
    if (!SelectOutputDestination("Print")) {
        return;
    }
    Print("Comparsion Results", [&](TPrinter& printer) {
        PrintHeading(printer, "COMPARISON PRINTOUT:");
        PrintComparedScans(printer, list);
        // A line of changes can take 8 + 29 + 51 + 36 = 124 columns, too many for 80 columns of
        // normal type.
        printer.SendCode(pcCondensedOn);
        int number = 0;
        for (const TDifference& difference : list) {
            // Number 12 gets two blanks after it and is padded on the left to 8 characters. The
            // next line is indented by the same width, which puts the changes under the path.
            printer.WriteLn(PadLeft(std::to_string(++number) + "  ", ' ', NumberWidth) +
                            difference.ShownPath());
            printer.WriteLn(std::string(NumberWidth, ' ') + ChangeColumns(difference.Change));
        }
    });
}

} // namespace tavrolin
