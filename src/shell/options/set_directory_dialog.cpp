/*
 * Lets the user pick a directory by typing it or by walking a tree. The dialog keeps two views of
 * the choice, an input line and a list, and ShowDirectory sets both together. Choosing a line or
 * pressing "Set dir" arrives as cmChangeDir, which rebuilds the tree around the focused directory.
 * Typing alters the input line alone, and its text is what gets checked and returned on OK.
 */
#include "shell/options/set_directory_dialog.h"

#include "platform/dos/path.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/history.h"
#include "platform/ui/input_line.h"
#include "platform/ui/list_viewer.h"
#include "platform/ui/static_text.h"
#include "scanstore/drives.h"
#include "scanstore/messages.h"
#include "scanstore/settings.h"
#include "shell/controls/commands.h"
#include "shell/controls/file_select_dialog.h"
#include "shell/controls/help_contexts.h"
#include "shell/options/directory_tree.h"

namespace tavrolin {
namespace {

// Shows one TDirectoryTree at a time. Range, focus and the selected mark are derived from Tree, so
// a new tree has to come in through NewDirectory, which brings them into line.
class TSetDirListBox : public TListViewer {
public:
    TSetDirListBox(const TRect& bounds, TScrollBar& scrollBar)
        : TListViewer(bounds, 1, nullptr, &scrollBar) {}

    /// What Enter presses while the tree has the focus.
    TButton* SetDirButton = nullptr;

    void NewDirectory(const std::string& dir) {
        Tree = ReadDirectoryTree(dir);
        TopItem = 0;
        SetRange(static_cast<int>(Tree.Entries.size()));
        FocusItem(Tree.Cur);
    }

    // The index is not checked, so a tree with at least one entry must have been loaded.
    std::string FocusedDirectory() const { return Tree.Entries[Focused].Directory; }

    std::string GetText(int item) const override { return Tree.Entries[item].DisplayText; }
    bool IsSelected(int item) const override { return item == Tree.Cur; }
    // Posting the command instead of entering the directory here keeps Tree from being replaced
    // while the viewer is still handling the event.
    void SelectItem(int /*item*/) override { PostEvent(*Owner, evCommand, cmChangeDir); }

    // A space is kept from the base viewer and stays uncleared.
    void HandleEvent(TEvent& event) override {
        if (!event.IsKey(kbSpace)) {
            TListViewer::HandleEvent(event);
        }
    }

    // The button is the default one just while the list has the focus, so Enter there changes
    // directory instead of accepting the dialog. SetDirButton is used unchecked and must be set
    // before the focus first gets here.
    void SetState(Word state, bool enable) override {
        TListViewer::SetState(state, enable);
        if (state == sfFocused) {
            SetDirButton->MakeDefault(enable);
        }
    }

private:
    TDirectoryTree Tree;
};

class TSetDirectoryDialog : public TDialog {
public:
    explicit TSetDirectoryDialog(const std::string& start)
        : TDialog({0, 0, 48, 18}, "Set Directory", hcSetDirectoryDialog) {
        DirInput = &Add<TInputLine>({3, 3, 30, 4}, MaxDataDirLength).WithHelp(hcDirNameInput);
        Add<TLabel>({2, 2, 17, 3}, "Directory ~n~ame", *DirInput);
        Add<THistory>({30, 3, 33, 4}, *DirInput);
        auto& bar = Add<TScrollBar>({32, 6, 33, 16});
        DirList = &Add<TSetDirListBox>({3, 6, 32, 16}, bar).WithHelp(hcDirTree);
        Add<TLabel>({2, 5, 17, 6}, "Directory ~t~ree", *DirList);
        Add<TButton>({34, 7, 45, 9}, "O~K~", cmOK, bfDefault).WithHelp(hcOkButton);
        DirList->SetDirButton =
            &Add<TButton>({34, 10, 45, 12}, "~S~et dir", cmChangeDir).WithHelp(hcSetDirButton);
        Add<TButton>({34, 13, 45, 15}, "~C~ancel", cmCancel).WithHelp(hcCancelButton);

        // A blank start is tested before expansion, which could turn it into a real path. Blank,
        // too long or invalid starts open the list of drives.
        const std::string full = ExpandDir(start);
        const bool usable =
            !Trim(start).empty() && Length(full) <= MaxDataDirLength && DirectoryPathValid(full);
        ShowDirectory(usable ? full : DrivesEntry);
    }

    const std::string& GetData() const { return DirInput->GetData(); }

    void HandleEvent(TEvent& event) override {
        TDialog::HandleEvent(event);
        if (event.IsCommand(cmChangeDir)) {
            ClearEvent(event);
            EnterDirectory(DirList->FocusedDirectory());
        }
    }

    bool Valid(Word command) override {
        // The text is expanded for the check alone; GetData still returns it as typed. "Drives"
        // gets no special treatment here and is checked like another name.
        if (command == cmOK && !DirectoryPathValid(FExpand(GetData()))) {
            MessageBox("\3Invalid directory.", mfError | mfOKButton);
            return false;
        }
        return TDialog::Valid(command);
    }

private:
    void ShowDirectory(const std::string& dir) {
        DirList->NewDirectory(dir);
        DirInput->SetData(dir);
    }

    // DrivesEntry is compared before the drive test, which would otherwise take its first letter
    // for drive D. When the drive does not exist, nothing changes and no message appears.
    void EnterDirectory(const std::string& dir) {
        if (Length(dir) > MaxDataDirLength) {
            // Cut to fit the input line, it would name another directory.
            ShowPathTooLong();
        } else if (dir == DrivesEntry || DriveExists(DriveNumber(dir[0]))) {
            ShowDirectory(dir);
            // The button may have taken the focus; giving it back lets the user go on through the
            // tree.
            DirList->Select();
        }
    }

    TInputLine* DirInput;
    TSetDirListBox* DirList;
};

} // namespace

std::optional<std::string> BrowseForDirectory(const std::string& start) {
    TSetDirectoryDialog dialog(start);
    return ExecuteDialog(dialog) == cmOK ? std::optional(dialog.GetData()) : std::nullopt;
}

void ShowPathTooLong() {
    MessageBoxSized(40, 9, "\3Path is too long !", mfError | mfOKButton);
}

} // namespace tavrolin
