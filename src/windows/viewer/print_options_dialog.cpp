/*
 * Asks which part of a scan to print and whether to keep to the visible rows. Two check boxes take
 * the same place in the dialog, and the chosen scope decides which of them shows, if any. The
 * radio buttons announce a change of scope by a broadcast, on which the dialog swaps the boxes.
 */
#include "windows/viewer/print_options_dialog.h"

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "shell/controls/notify_cluster.h"

namespace tavrolin {
namespace {

class TPrintScanOptionsDialog : public TDialog {
public:
    TPrintScanOptionsDialog() : TDialog({0, 0, 47, 12}, "Print Scan Options", hcPrintScanOptions) {
        Add<TLabel>({2, 2, 24, 3}, "Print:", ScopeButtons);
        Add<TButton>({10, 9, 22, 11}, "O~k~", cmOK, bfDefault).WithHelp(hcOkButton);
        Add<TButton>({25, 9, 37, 11}, "Cancel", cmCancel).WithHelp(hcCancelButton);
        UpdateClipBoxes();
    }

    TPrintScanOptions GetData() const {
        // For Both, ClipDirs is picked but not consulted, because the scope is tested first. A
        // tick left in a hidden box therefore has no effect.
        const TCheckBoxes& clip = Scope() == TPrintScope::Files ? ClipFiles : ClipDirs;
        return {Scope(), Scope() != TPrintScope::Both && clip.GetData() != 0};
    }

    void HandleEvent(TEvent& event) override {
        TDialog::HandleEvent(event);
        if (event.IsBroadcast(cmPrintScopeChanged)) {
            // The boxes are swapped first, so that SelectNext() already finds the right one
            // showing.
            UpdateClipBoxes();
            SelectNext();
            ClearEvent(event);
        }
    }

private:
    // The button's number is cast to the enum, so the labels must keep the order Files,
    // Directories, Both.
    TPrintScope Scope() const { return static_cast<TPrintScope>(ScopeButtons.GetData()); }

    void UpdateClipBoxes() {
        ClipFiles.Show(Scope() == TPrintScope::Files);
        ClipDirs.Show(Scope() == TPrintScope::Directories);
    }

    // These initializers run in this order and before the constructor's body, so the clusters
    // exist when the label and UpdateClipBoxes() use them.
    TRadioButtons& ScopeButtons =
        Add<TNotifyRadioButtons>({3, 3, 44, 6},
                                 {"~F~iles in current directory", "~D~irectories as expanded",
                                  "~B~oth (dirs as expanded & files)"},
                                 cmPrintScopeChanged)
            .WithHelp(hcPrintScopeCluster);
    TCheckBoxes& ClipFiles =
        Add<TCheckBoxes>({3, 7, 44, 8}, {"~O~nly print files currently visible"})
            .WithHelp(hcClipFilesBox);
    TCheckBoxes& ClipDirs = Add<TCheckBoxes>({3, 7, 44, 8}, {"~O~nly print dirs currently visible"})
                                .WithHelp(hcClipDirsBox);
};

} // namespace

std::optional<TPrintScanOptions> AskPrintScanOptions() {
    TPrintScanOptionsDialog dialog;
    return ExecuteDialog(dialog) == cmOK ? std::optional(dialog.GetData()) : std::nullopt;
}

} // namespace tavrolin
