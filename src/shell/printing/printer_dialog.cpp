/*
 * Runs the modal dialogs that define a printer. For a new one, AskNewPrinter gets a preset, fills
 * in its codes and passes the still nameless record to EditPrinter. That loads the record into a
 * TPrinterDialog, runs it, and copies the result back only after Ok. The dialog holds its own copy
 * of the codes, so cancelling it also drops changes made to them through the Set Codes button.
 */
#include "shell/printing/printer_dialog.h"

#include "platform/base/code_page.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/cluster.h"
#include "platform/ui/dialog.h"
#include "platform/ui/input_line.h"
#include "platform/ui/static_text.h"
#include "scanstore/messages.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "shell/printing/codes_dialog.h"

namespace tavrolin {
namespace {

// Indexed by TPreset, so the order must match that enum.
constexpr const char* PresetNotes[] = {"(no codes set)", "(Epson codes preset)",
                                       "(HP laser codes preset)"};

class TNumRangeValidator : public TRangeValidator {
public:
    using TRangeValidator::TRangeValidator;

    void Error() const override { MessageBoxSized(40, 8, ErrorText(), mfError | mfOKButton); }
};

// Blanks alone are refused too. A name is essential because TPrinterDialog::SetData takes a record
// with an empty name for a new printer.
class TPrinterNameValidator : public TValidator {
public:
    bool IsValid(std::string_view text) const override { return !Trim(text).empty(); }
    void Error() const override {
        MessageBoxSized(40, 8, "\3A name must be entered", mfError | mfOKButton);
    }
};

/// Radio buttons on which a double click also accepts the dialog.
class TPickRadioButtons : public TRadioButtons {
public:
    using TRadioButtons::TRadioButtons;

    void HandleEvent(TEvent& event) override {
        // Noted before the base class handles the event, as that may change it.
        const bool picked = event.What == evMouseDown && event.Double;
        TRadioButtons::HandleEvent(event);
        if (picked) {
            // Sent only after the base class has dealt with the click, so that the choice is made
            // before the dialog is told to close.
            Message(*Owner, evCommand, cmOK, this);
        }
    }
};

class TPrinterDialog : public TDialog {
public:
    explicit TPrinterDialog(const std::string& title);

    void SetData(const TPrinterRec& printer);
    /// For a dialog that has been accepted.
    TPrinterRec GetData() const;

    void HandleEvent(TEvent& event) override;

private:
    // These point to the controls that the constructor adds to the dialog.
    TInputLine* Name;
    TInputLine* Port;
    TInputLine* TimeOut;
    TCheckBoxes* BoxChars;
    // The working copy that the Set Codes button edits; no control in this dialog shows it.
    TPrinterCodes Codes;
};

TPrinterDialog::TPrinterDialog(const std::string& title)
    : TDialog({0, 0, 50, 12}, title, hcPrinterDefinition) {
    // Both numbers start at 1: the port goes up to 3 and the time-out up to 999. The input lines
    // below are given 1 and 3 characters to match, so a larger limit needs a longer line as well.
    const auto upTo = [](int max) { return std::make_unique<TNumRangeValidator>(1, max); };

    Name =
        &Add<TInputLine>({12, 2, 44, 3}, MaxPrinterName, std::make_unique<TPrinterNameValidator>())
             .WithHelp(hcPrinterName);
    Add<TLabel>({2, 2, 10, 3}, "Name:", *Name);
    Port = &Add<TInputLine>({12, 4, 15, 5}, 1, upTo(MaxPrinterPort)).WithHelp(hcPrinterPort);
    Add<TLabel>({2, 4, 10, 5}, "Port:", *Port);
    TimeOut =
        &Add<TInputLine>({39, 4, 44, 5}, 3, upTo(MaxPrinterTimeOut)).WithHelp(hcPrinterTimeOut);
    Add<TLabel>({22, 4, 38, 5}, "Time Out Delay:", *TimeOut);
    BoxChars = &Add<TCheckBoxes>({39, 6, 44, 7}, {" "}).WithHelp(hcBoxCharsBox);
    Add<TLabel>({2, 6, 39, 7}, "Printer has box drawing characters", *BoxChars);
    Add<TButton>({1, 9, 17, 11}, "~S~et Codes»"_cp, cmSetCodes).WithHelp(hcSetCodesButton);
    Add<TButton>({23, 9, 35, 11}, "~O~k", cmOK, bfDefault).WithHelp(hcOkButton);
    Add<TButton>({36, 9, 48, 11}, "~C~ancel", cmCancel).WithHelp(hcCancelButton);
}

void TPrinterDialog::SetData(const TPrinterRec& printer) {
    // Taken even from a nameless record, since a new printer arrives with its preset codes. Its
    // other fields are left alone, so the defaults of TPrinterRec do not appear as if the user had
    // entered them.
    Codes = printer.Codes;
    if (!printer.Name.empty()) {
        Name->SetData(printer.Name);
        Port->SetData(std::to_string(printer.Port));
        TimeOut->SetData(std::to_string(printer.TimeOut));
        BoxChars->SetData(printer.BoxChars ? 1 : 0);
    }
}

TPrinterRec TPrinterDialog::GetData() const {
    return {.Name = Name->GetData(),
            .Port = ParseNumber(Port->GetData()).value(),
            .TimeOut = ParseNumber(TimeOut->GetData()).value(),
            .BoxChars = BoxChars->GetData() != 0,
            .Codes = Codes};
}

void TPrinterDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    // The base class sees the event first. The command is then cleared here, so that nothing else
    // acts on it.
    if (event.IsCommand(cmSetCodes)) {
        EditPrinterCodes(Codes);
        ClearEvent(event);
    }
}

std::optional<TPreset> AskNewPrinterType() {
    TDialog dialog({0, 0, 40, 11}, "New Printer Type");
    auto& types = dialog.Add<TPickRadioButtons>({2, 3, 38, 6}, {"None", "Epson FX/LQ", "HP Laser"})
                      .WithHelp(hcPrinterType);
    dialog.Add<TLabel>({1, 2, 38, 3}, "Select printer to base codes on:", types);
    dialog.Add<TButton>({5, 8, 18, 10}, "~O~k", cmOK, bfDefault).WithHelp(hcOkButton);
    dialog.Add<TButton>({22, 8, 35, 10}, "~C~ancel", cmCancel).WithHelp(hcCancelButton);
    if (ExecuteDialog(dialog) != cmOK) {
        return std::nullopt;
    }
    // The position of the button is the preset, so the labels above must follow TPreset: 0 is
    // None, 1 Epson and 2 HP Laser.
    return static_cast<TPreset>(types.GetData());
}

} // namespace

bool EditPrinter(const std::string& title, TPrinterRec& printer) {
    TPrinterDialog dialog(title);
    dialog.SetData(printer);
    if (ExecuteDialog(dialog) != cmOK) {
        return false;
    }
    // Assigned only here, which is why a cancelled dialog leaves the caller's record untouched.
    printer = dialog.GetData();
    return true;
}

std::optional<TPrinterRec> AskNewPrinter() {
    const auto preset = AskNewPrinterType();
    if (!preset) {
        return std::nullopt;
    }
    // Name stays empty, which marks the record as new for SetData.
    TPrinterRec printer = {.Codes = PresetCodes(*preset)};
    const std::string note = PresetNotes[static_cast<int>(*preset)];
    return EditPrinter("Add Printer " + note, printer) ? std::optional(printer) : std::nullopt;
}

} // namespace tavrolin
