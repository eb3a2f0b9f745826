/*
 * Edits a copy of the printer set in a dialog whose buttons send commands. HandleEvent carries out
 * a command on the copy, then refreshes the list's range and the enabled commands, so that these
 * follow the number of printers. ConfigurePrinters puts the copy in place of PrinterSet once the
 * dialog is accepted.
 */
#include "shell/printing/configure_printers.h"

#include "platform/base/code_page.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"
#include "scanstore/messages.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "shell/printing/printer_dialog.h"
#include "shell/printing/printer_list_box.h"
#include "shell/printing/sample_printout.h"

namespace tavrolin {
namespace {

class TConfigurePrintersDialog : public TDialog {
public:
    explicit TConfigurePrintersDialog(TPrinterSet& printers);

    void HandleEvent(TEvent& event) override;

private:
    void AddPrinter();
    void TestPrinter(const TPrinterRec& printer);
    void UpdatePrinterButtons();

    TSavedCommands Commands;
    TPrinterSet& Printers;
    // Shows the same set that the commands change, so its range must be renewed after an insertion
    // or removal.
    TPrinterListBox* List;
};

TConfigurePrintersDialog::TConfigurePrintersDialog(TPrinterSet& printers)
    : TDialog({0, 0, 62, 14}, "Configure Printers", hcConfigurePrinters), Printers(printers) {
    auto& bar = Add<TScrollBar>({41, 3, 42, 9});
    List = &Add<TPrinterListBox>({2, 3, 41, 9}, bar, printers).WithHelp(hcPrinterList);
    Add<TLabel>({1, 2, 41, 3}, "Currently installed printer(s):", *List);
    Add<TButton>({43, 2, 59, 4}, "~A~dd»"_cp, cmAddPrinter).WithHelp(hcAddPrinterButton);
    Add<TButton>({43, 4, 59, 6}, "~R~emove", cmRemovePrinter).WithHelp(hcRemovePrinterButton);
    Add<TButton>({43, 6, 59, 8}, "~M~odify»"_cp, cmModifyPrinter).WithHelp(hcModifyPrinterButton);
    Add<TButton>({43, 8, 59, 10}, "~T~est»"_cp, cmTestPrinter).WithHelp(hcTestPrinterButton);
    Add<TButton>({12, 11, 28, 13}, "~O~k", cmOK, bfDefault).WithHelp(hcOkButton);
    Add<TButton>({34, 11, 50, 13}, "~C~ancel", cmCancel).WithHelp(hcCancelButton);
    UpdatePrinterButtons();
}

// Remove, Modify and Test use the focused index unchecked. They rely on UpdatePrinterButtons,
// which disables these commands while the set is empty.
void TConfigurePrintersDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    if (event.IsCommand(cmAddPrinter)) {
        AddPrinter();
    } else if (event.IsCommand(cmRemovePrinter)) {
        Printers.AtFree(List->Focused);
    } else if (event.IsCommand(cmModifyPrinter)) {
        EditPrinter("Modify Printer", Printers.At(List->Focused));
    } else if (event.IsCommand(cmTestPrinter)) {
        TestPrinter(Printers.At(List->Focused));
    } else {
        // Leaves other events uncleared, and skips the refresh.
        return;
    }
    UpdatePrinterButtons();
    ClearEvent(event);
}

// Without an answer from AskNewPrinter the set stays as it was.
void TConfigurePrintersDialog::AddPrinter() {
    if (const auto printer = AskNewPrinter()) {
        Printers.Insert(*printer);
    }
}

// Works with the record in the edited copy, so new settings can be tried before they are accepted.
// Cancelling the dialog afterwards does not undo the printout.
void TConfigurePrintersDialog::TestPrinter(const TPrinterRec& printer) {
    if (MessageBoxSized(48, 10,
                        "\3Ok to proceed with sample printout ?\r\r\3 Printer: " + printer.Name,
                        mfConfirmation | mfYesButton | mfNoButton) == cmYes) {
        RunTestPrintout(printer);
    }
}

// The range comes first, for a removal may have shortened the list. Adding stops when the set has
// no room left.
void TConfigurePrintersDialog::UpdatePrinterButtons() {
    List->SetRange(Printers.Count());
    EnableCommands({cmRemovePrinter, cmModifyPrinter, cmTestPrinter}, Printers.Count() > 0);
    EnableCommands({cmAddPrinter}, Printers.HasRoom());
}

} // namespace

void ConfigurePrinters() {
    TPrinterSet printers = PrinterSet;
    TConfigurePrintersDialog dialog(printers);
    if (ExecuteDialog(dialog) == cmCancel) {
        return;
    }
    // Removing or inserting printers can shift the indexes, so an old selection may mean another
    // printer. It goes back to the first: with 2 selected out of three and entry 0 removed, 0 is
    // selected afterwards. With an empty set it becomes NoPrinter, and a set that had no selection
    // keeps none.
    if (printers.Selected != NoPrinter) {
        printers.Selected = printers.Count() > 0 ? 0 : NoPrinter;
    }
    PrinterSet = printers;
}

} // namespace tavrolin
