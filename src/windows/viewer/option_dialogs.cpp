/*
 * Runs two dialogs that edit view options: one for the defaults of new viewers, one for the fields
 * that a single viewer shows. The controls are filled from the options before a dialog runs and
 * read back only when it was not cancelled, so cancelling changes nothing. Both dialogs share the
 * same field boxes.
 */
#include "windows/viewer/option_dialogs.h"

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/cluster.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"
#include "shell/controls/help_contexts.h"

namespace tavrolin {
namespace {

// The mask of shown fields serves directly as the data of the boxes, so the order of the labels
// has to agree with the bits of ffSize, ffTime and ffAttr.
TCheckBoxes& AddFieldBoxes(TDialog& dialog, const TRect& bounds, Byte shownFields) {
    auto& boxes = dialog.Add<TCheckBoxes>(bounds, {"~S~ize", "~D~ate", "~A~ttributes"})
                      .WithHelp(hcShownFieldsCluster);
    boxes.SetData(shownFields);
    return boxes;
}

/// A labelled row of two buttons, of which the first stands for true.
TRadioButtons& AddChoice(TDialog& dialog, int row, std::string label,
                         std::initializer_list<std::string> items, Word help, bool value) {
    auto& buttons = dialog.Add<TRadioButtons>({22, row, 53, row + 1}, items).WithHelp(help);
    // The data is the number of the chosen button: true selects button 0 and false button 1.
    // Callers turn it back with GetData() == 0.
    buttons.SetData(value ? 0 : 1);
    dialog.Add<TLabel>({2, row, 22, row + 1}, std::move(label), buttons);
    return buttons;
}

} // namespace

void EditScanViewDefaults() {
    TViewOptionsRec& defaults = ScanViewDefaults;
    TDialog dialog({0, 0, 56, 18}, "Default Options For New Scan Views", hcScanDefaultsDialog);
    auto& key = dialog
                    .Add<TRadioButtons>({3, 3, 23, 8}, {"~N~ame", "~E~xtension", "~S~ize", "~D~ate",
                                                        "~A~ttributes"})
                    .WithHelp(hcSortKeyCluster);
    // The sort key doubles as the button's number, so the labels above must stay in the order of
    // the fk constants.
    key.SetData(defaults.SortKey);
    dialog.Add<TLabel>({2, 2, 24, 3}, "Sort files on:", key);
    auto& fields = AddFieldBoxes(dialog, {28, 3, 53, 6}, defaults.ShownFields);
    dialog.Add<TLabel>({28, 2, 53, 3}, "Show fields:", fields);
    const auto& order = AddChoice(dialog, 9, "Sort files", {"~A~scending", "~D~escending"},
                                  hcSortOrderCluster, defaults.Ascending);
    const auto& dirCase = AddChoice(dialog, 11, "Show directories", {"~U~ppercase", "~L~owercase"},
                                    hcDirCaseCluster, defaults.DirsUpperCase);
    const auto& fileCase = AddChoice(dialog, 13, "Show files", {"~U~ppercase", "~L~owercase"},
                                     hcFileCaseCluster, defaults.FilesUpperCase);
    dialog.Add<TButton>({11, 15, 25, 17}, "O~k~", cmOK, bfDefault).WithHelp(hcOkButton);
    dialog.Add<TButton>({31, 15, 45, 17}, "Cancel", cmCancel).WithHelp(hcCancelButton);

    // Replaces the whole record. An option that is added to it later needs a control and an entry
    // here, or accepting the dialog resets it to its initial value.
    if (ExecuteDialog(dialog) != cmCancel) {
        defaults = {.SortKey = static_cast<Byte>(key.GetData()),
                    .Ascending = order.GetData() == 0,
                    .ShownFields = static_cast<Byte>(fields.GetData()),
                    .FilesUpperCase = fileCase.GetData() == 0,
                    .DirsUpperCase = dirCase.GetData() == 0};
    }
}

// Changes ShownFields alone and leaves sorting and case as they are. Nothing is broadcast from
// here, while the file list works out its columns anew on cmViewOptionsChanged, so the caller has
// to see to that.
void EditShownFields(TViewOptionsRec& options) {
    TDialog dialog({0, 0, 35, 11}, "File Display Options", hcFileDisplayOptions);
    auto& fields = AddFieldBoxes(dialog, {3, 3, 30, 6}, options.ShownFields);
    dialog.Add<TLabel>({2, 2, 24, 3}, "Show:", fields);
    dialog.Add<TButton>({4, 8, 16, 10}, "O~k~", cmOK, bfDefault).WithHelp(hcOkButton);
    dialog.Add<TButton>({19, 8, 31, 10}, "Cancel", cmCancel).WithHelp(hcCancelButton);
    if (ExecuteDialog(dialog) == cmOK) {
        options.ShownFields = static_cast<Byte>(fields.GetData());
    }
}

} // namespace tavrolin
