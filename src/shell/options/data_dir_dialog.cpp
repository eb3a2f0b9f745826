/*
 * Asks for the directory that holds the scans, typed in or picked by browsing. The input is
 * trimmed and expanded to a full path each time it is read, and that path is what gets checked and
 * returned. OK closes the dialog only after the path has passed both the test for existence and
 * the test for the form that the settings accept.
 */
#include "shell/options/data_dir_dialog.h"

#include "platform/dos/path.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/input_line.h"
#include "platform/ui/static_text.h"
#include "scanstore/file_checks.h"
#include "scanstore/messages.h"
#include "scanstore/settings.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "shell/options/set_directory_dialog.h"

namespace tavrolin {
namespace {

class TDataDirDialog : public TDialog {
public:
    explicit TDataDirDialog(std::string_view dir)
        : TDialog({0, 0, 63, 8}, "Set Data Directory", hcDataDirDialog),
          Input(Add<TInputLine>({26, 2, 60, 3}, MaxDataDirLength).WithHelp(hcDataDirInput)) {
        Add<TLabel>({2, 2, 25, 3}, "Directory for scans", Input);
        Add<TButton>({2, 5, 16, 7}, "~B~rowse", cmBrowseDirectory).WithHelp(hcBrowseButton);
        Add<TButton>({30, 5, 44, 7}, "O~k~", cmOK, bfDefault).WithHelp(hcOkButton);
        Add<TButton>({46, 5, 60, 7}, "Cancel", cmCancel).WithHelp(hcCancelButton);
        Input.SetData(dir);
    }

    std::string Directory() const { return ExpandDir(Trim(Input.GetData())); }

    void HandleEvent(TEvent& event) override {
        TDialog::HandleEvent(event);
        if (event.IsCommand(cmBrowseDirectory)) {
            ClearEvent(event);
            // Cancelling the browser gives nothing, and the typed text then stays.
            if (const auto chosen = BrowseForDirectory(UpperCase(Input.GetData()))) {
                Input.SetData(*chosen);
            }
        }
    }

    bool Valid(Word command) override {
        // Other commands, such as Cancel, skip the checks, so a bad path cannot hold the user in
        // the dialog.
        if (command != cmOK) {
            return TDialog::Valid(command);
        }
        const std::string dir = Directory();
        if (IsWild(dir) || !DirectoryExists(dir)) {
            MessageBoxSized(40, 9, "\3Path does not exist !",
                            mfError | mfOKButton | mfCancelButton);
            return false;
        }
        // Comes second, so a path that does not exist gets the message about that and not the one
        // about its length.
        if (!IsDataDirName(dir)) {
            ShowPathTooLong();
            return false;
        }
        return true;
    }

private:
    TInputLine& Input;
};

} // namespace

bool IsDataDirName(std::string_view name) {
    // The strict comparison keeps one character free for a closing backslash. A name counts as
    // full when expanding it changes nothing, so a relative path fails.
    return Length(name) < MaxDataDirLength && name == ExpandDir(name) &&
           DriveNumber(name[0]) != 0 && !IsWild(name);
}

std::optional<std::string> EditDataDirectory(std::string_view dir) {
    TDataDirDialog dialog(dir);
    // Read after the dialog has ended; it expands the same input that Valid accepted.
    return ExecuteDialog(dialog) == cmOK ? std::optional(dialog.Directory()) : std::nullopt;
}

} // namespace tavrolin
