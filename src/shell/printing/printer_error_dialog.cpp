/*
 * Shows a printer error and lets the user retry or give up the job. Retry runs the caller's check
 * from within the dialog's event handling, and its result replaces the error on show. Only peNone
 * closes the dialog with cmOK, which OfferRetry reports as true; any other ending gives false.
 */
#include "shell/printing/printer_error_dialog.h"

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"

namespace tavrolin {
namespace {

std::string ErrorText(TPrintError error) {
    switch (error) {
    case pePaperOut:
        return "Paper Out";
    case peNotReady:
        return "Printer not ready / offline";
    case peTimedOut:
        return "Printer not on / timed out";
    default:
        return "Unknown error";
    }
}

class TPrinterErrorDialog : public TDialog {
public:
    TPrinterErrorDialog(const TPrinterRec& printer, TPrintError error,
                        std::function<TPrintError()> check)
        : TDialog({0, 0, 50, 10}, "Printer Error", hcPrinterError),
          Error(error),
          Check(std::move(check)) {
        Add<TStaticText>({2, 2, 40, 3},
                         "Printer : " + printer.Name + " (" + printer.PortName() + ")");
        Add<TButton>({9, 7, 21, 9}, "~R~etry", cmRetryPrinting, bfDefault).WithHelp(hcRetryButton);
        Add<TButton>({28, 7, 40, 9}, "~C~ancel", cmCancelPrinting).WithHelp(hcAbortPrintButton);
    }

    void Draw(TCanvas& canvas) const override {
        // The base class paints first, so that it does not cover the error line. That line is
        // drawn from Error because a retry can change it, unlike the printer's name above.
        TDialog::Draw(canvas);
        canvas.WriteStr({2, 4}, "Error   : " + ErrorText(Error), GetColor(clFramePassive));
    }

    void HandleEvent(TEvent& event) override {
        TDialog::HandleEvent(event);
        if (event.IsCommand(cmRetryPrinting)) {
            // If paper has been loaded but the printer is now off, for example, pePaperOut gives
            // way to peTimedOut and the dialog stays open.
            Error = Check();
            if (Error == peNone) {
                EndModal(cmOK);
            }
            ClearEvent(event);
        } else if (event.IsCommand(cmCancelPrinting)) {
            EndModal(cmCancel);
            ClearEvent(event);
        }
    }

private:
    TPrintError Error;
    std::function<TPrintError()> Check;
};

} // namespace

bool OfferRetry(const TPrinterRec& printer, TPrintError error, std::function<TPrintError()> check) {
    TPrinterErrorDialog dialog(printer, error, std::move(check));
    return ExecuteDialog(dialog) == cmOK;
}

} // namespace tavrolin
