/*
 * Asks for a destination and a printer, and stores both in PrinterSet on OK. The dialog holds its
 * own Selected, which changes when a line of the list is chosen, and reads the destination from
 * the radio buttons. Either change leads to ShowSelection, which renews the printer's name and
 * decides whether OK is available.
 */
#include "shell/printing/destination_dialog.h"

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/input_line.h"
#include "platform/ui/static_text.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "shell/controls/notify_cluster.h"
#include "shell/printing/printer_list_box.h"

namespace tavrolin {
namespace {

class TOutputDestinationDialog : public TDialog {
public:
    TOutputDestinationDialog(const std::string& title, const TPrinterSet& printers);

    // Starts as the set's selection and may be NoPrinter. Moving the focus in the list does not
    // change it.
    int Selected;
    // The button's number is cast directly, so the labels must stand in the order of the enum's
    // values.
    TDestination Destination() const { return static_cast<TDestination>(Choice->GetData()); }

    void HandleEvent(TEvent& event) override;

private:
    void ShowSelection();

    TSavedCommands Commands;
    TRadioButtons* Choice;
    TInputLine* CurrentPrinter;
    TPrinterListBox* List;
};

TOutputDestinationDialog::TOutputDestinationDialog(const std::string& title,
                                                   const TPrinterSet& printers)
    : TDialog({0, 0, 44, 19}, title, hcOutputDestination), Selected(printers.Selected) {
    Choice = &Add<TNotifyRadioButtons>(
                  {11, 2, 41, 5}, {"Printer", "File (ASCII text)", "File (with printer codes)"},
                  cmDestinationChanged)
                  .WithHelp(hcPrintTo);
    Add<TLabel>({1, 2, 11, 3}, "Print to", *Choice);
    // Serves as a display: without ofSelectable the user cannot get into it to type.
    CurrentPrinter = &Add<TInputLine>({2, 7, 41, 8}, 37).WithoutOptions(ofSelectable);
    Add<TLabel>({1, 6, 41, 7}, "Currently selected printer:", *CurrentPrinter);
    auto& bar = Add<TScrollBar>({41, 10, 42, 15});
    List = &Add<TPrinterListBox>({2, 10, 41, 15}, bar, printers).WithHelp(hcAvailablePrinters);
    Add<TLabel>({1, 9, 41, 10}, "Available printer(s):", *List);
    Add<TButton>({7, 16, 19, 18}, "~O~k", cmOK, bfDefault).WithHelp(hcOkButton);
    Add<TButton>({25, 16, 37, 18}, "~C~ancel", cmCancel).WithHelp(hcCancelButton);

    // Must come before ShowSelection, which reads the destination back from the buttons.
    Choice->SetData(printers.Destination);
    ShowSelection();
}

void TOutputDestinationDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    // A plain text file needs no printer, so choosing one is ignored then. The earlier selection
    // is kept and shows again when the destination changes back.
    if (event.IsBroadcast(cmListItemSelected, List) && Destination() != dnTextFile) {
        Selected = List->Focused;
        ShowSelection();
    } else if (event.IsBroadcast(cmDestinationChanged)) {
        ShowSelection();
    }
}

void TOutputDestinationDialog::ShowSelection() {
    if (Destination() == dnTextFile) {
        CurrentPrinter->SetData("Not applicable");
    } else {
        // NoPrinter is no index into the list and must not reach GetText.
        CurrentPrinter->SetData(Selected == NoPrinter ? "" : List->GetText(Selected));
    }
    // A coded file needs a printer as much as printing does, because it takes that printer's
    // codes. Print halts the program if it finds none selected.
    EnableCommands({cmOK}, Destination() == dnTextFile || Selected != NoPrinter);
}

} // namespace

bool SelectOutputDestination(const std::string& title) {
    TOutputDestinationDialog dialog(title.empty() ? "Select Output Destination" : title,
                                    PrinterSet);
    if (ExecuteDialog(dialog) != cmOK) {
        return false;
    }
    // Stored for a text file too, so the selected printer outlasts that choice.
    PrinterSet.Selected = dialog.Selected;
    PrinterSet.Destination = dialog.Destination();
    return true;
}

} // namespace tavrolin
