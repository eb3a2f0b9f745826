/*
 * Wraps a printout in one complete job and supplies pieces that printouts share.
 */
#include "shell/printing/printout.h"

#include "platform/base/scope.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "shell/controls/scan_info_view.h"

namespace tavrolin {

void RunPrintJob(TPrinter& printer, const std::string& jobTitle, const TPrintout& printout) {
    // A background step could change, or close, what is being printed.
    const auto noIdleWork = ScopedValue(Application->Events.IdleSuspended, true);
    printer.StartJob();
    if (!printer.Stopped()) {
        // The window lives until the end of this block, so it is gone before EndJob runs.
        const auto window = printer.OpenPrintWindow(jobTitle);
        printout(printer);
        printer.SendCode(pcFormFeed);
    }
    // Reached even when the job did not start or has stopped.
    printer.EndJob();
}

void PrintHeading(TPrinter& printer, const std::string& heading) {
    printer.SendCode(pcExpandedOn);
    // EmptyLine adds a second line feed to that of WriteLn: one ends the heading, the other leaves
    // a blank line.
    printer.WriteLn(heading + EmptyLine);
    printer.SendCode(pcExpandedOff);
}

void PrintScanInfo(TPrinter& printer, const TScanHeaderRec& header, int indent) {
    for (const TScanInfoLine& line : ScanInfoLines(header)) {
        std::string text = line.Caption + line.Value;
        if (!line.SecondCaption.empty()) {
            text = PadRight(text, ' ', ScanInfoLeftWidth) + line.SecondCaption + line.SecondValue;
        }
        printer.WriteLn(PadRight("", ' ', indent) + text);
    }
}

} // namespace tavrolin
