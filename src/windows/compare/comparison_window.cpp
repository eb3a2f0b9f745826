/*
 * Runs the window in which a difference list is viewed, pruned, printed and saved. The list is
 * shared with whoever supplied it, and the viewer works on the same object, so a deletion reaches
 * the other holders too. Modified records that list and file differ: DeleteMarked sets it, a
 * successful Save clears it, and AskSave consults it before the window closes or the program
 * quits. UpdateControls has to follow a change to the list or to Modified, since it sets the count
 * and the buttons.
 */
#include "windows/compare/comparison_window.h"

#include "platform/base/code_page.h"
#include "platform/dos/directory.h"
#include "platform/ui/application.h"
#include "platform/ui/file_dialog.h"
#include "scanstore/file_checks.h"
#include "scanstore/file_names.h"
#include "scanstore/format.h"
#include "scanstore/messages.h"
#include "shell/controls/command_button.h"
#include "shell/controls/commands.h"
#include "shell/controls/common_dialogs.h"
#include "shell/controls/help_contexts.h"
#include "shell/controls/scan_info_view.h"
#include "windows/compare/comparison_file.h"
#include "windows/compare/comparison_printout.h"

namespace tavrolin {

TComparisonWindow::TComparisonWindow(const std::string& fileName,
                                     std::shared_ptr<TDifferenceList> list, bool modified)
    : TDialog({0, 0, 72, 19}, "", hcComparisonWindow),
      List(std::move(list)),
      Modified(modified || fileName.empty()) {
    Flags |= wfGrow | wfZoom;
    GrowMode = gfGrowAll | gfGrowRel;
    auto& vertical = Add<TScrollBar>({69, 3, 70, 13}).WithOptions(ofPostProcess);
    auto& horizontal = Add<TScrollBar>({2, 13, 69, 14}).WithOptions(ofPreProcess);
    ListViewer = &Add<TDifferenceListViewer>({2, 3, 69, 13}, horizontal, vertical, *List)
                      .WithHelp(hcDifferenceList)
                      .WithGrowMode(gfGrowHiX | gfGrowHiY);
    CountLabel = &Add<TVarLabel>({1, 2, 50, 3}, "", *ListViewer);

    const auto addButton = [this](int left, std::string title, Word command, Word help) -> auto& {
        return Add<TCommandButton>({left, 15, left + 11, 17}, std::move(title), command)
            .WithHelp(help)
            .WithGrowMode(gfGrowLoY | gfGrowHiY);
    };
    addButton(1, "~S~ave", cmSaveComparison, hcSaveButton);
    addButton(12, "~P~rint", cmPrintComparison, hcPrintButton);
    addButton(23, "~I~nfo»"_cp, cmComparisonInfo, hcInfoButton);
    addButton(34, "~D~elete", cmDeleteDifferences, hcDeleteButton);
    addButton(59, "Close", cmCloseComparison, hcCloseButton).WithGrowMode(gfGrowAll);

    SetFileName(fileName);
    UpdateControls();
}

TSizeLimits TComparisonWindow::SizeLimits() const {
    return {{58, 12}, TDialog::SizeLimits().Max};
}

void TComparisonWindow::Draw(TCanvas& canvas) const {
    TDialog::Draw(canvas);
    std::string path;
    // An empty list has no focused item to look up, so the line is drawn blank.
    if (List->Count() > 0) {
        const TDifference& focused = List->At(ListViewer->Focused);
        path = focused.ShownPath();
    }
    canvas.WriteStr({1, Size.Y - 2}, PadRight(" " + path, ' ', Size.X - 2), GetColor(clInfoPane));
}

// The name comes by value because Save passes FileName itself, just to take hold of the file
// again.
void TComparisonWindow::SetFileName(std::string fileName) {
    FileName = std::move(fileName);
    Title = "Comparison Results (" + (FileName.empty() ? "Untitled" : FileNameOf(FileName)) + ")";
    if (!FileName.empty()) {
        std::ignore = ScanFile.Open(FileName, stOpen); // The list can be shown without it.
    }
}

void TComparisonWindow::UpdateControls() {
    const bool any = List->Count() > 0;
    CountLabel->SetText("Differences: (" + FormatNumber(List->Count()) + " in list)");
    EnableCommandButton(*this, cmDeleteDifferences, any);
    EnableCommandButton(*this, cmPrintComparison, any);
    EnableCommandButton(*this, cmSaveComparison, Modified);
    OfferPrint(any);
}

void TComparisonWindow::DeleteMarked() {
    ListViewer->DeleteMarked();
    Modified = true;
    UpdateControls();
}

// Returns whether closing may go on. After Yes that depends on Save, which leaves Modified set
// when its dialog is cancelled or the write fails. After No it is true although the changes are
// unsaved. Cancel leaves Modified set and so gives false.
bool TComparisonWindow::AskSave() {
    if (!Modified) {
        return true;
    }
    const std::string what =
        FileName.empty() ? "this comparison" : "changes to " + FileNameOf(FileName);
    const Word answer = MessageBoxSized(54, 8, "\3Do you want to save " + what + " ?",
                                        mfConfirmation | mfYesButton | mfNoButton | mfCancelButton);
    if (answer == cmYes) {
        Save();
    }
    return answer == cmNo || !Modified;
}

void TComparisonWindow::Save() {
    TFileDialog dialog(ComparisonWildCard, "Save Comparison (Binary File)", " File Name");
    dialog.HelpCtx = hcSaveComparisonDialog;
    if (!FileName.empty()) {
        dialog.SetData(RelativeFileName(FileName, GetCurDir()));
    }
    if (ExecuteDialog(dialog) != cmOK) {
        return;
    }

    const std::string& path = dialog.GetData();
    // The window's own hold on the file would get in the way of testing and replacing it, so it is
    // released first. Each way out below goes through SetFileName, which opens the file again.
    ScanFile.Close();
    const int error = CanOpenFile(path);
    // An existing file is overwritten after a confirmation, a missing one is created without a
    // question, and other errors lead to the message. Declining keeps the old name and leaves
    // Modified as it was.
    if (error == errNone && !ConfirmOverwrite(path)) {
        SetFileName(FileName);
    } else if ((error == errNone || IsMissingFile(error)) && WriteComparisonFile(path, *List)) {
        SetFileName(path);
        Modified = false;
        UpdateControls();
    } else {
        SetFileName(FileName);
        MessageBoxSized(40, 8, "Error saving file !", mfError | mfOKButton);
    }
}

void TComparisonWindow::CloseIfSaved(Word command) {
    if (!AskSave()) {
        return;
    }
    if (GetState(sfModal)) {
        EndModal(command);
    } else {
        Close();
    }
}

void TComparisonWindow::HandleEvent(TEvent& event) {
    if (event.IsCommand(cmClose) || event.IsCommand(cmCloseComparison)) {
        CloseIfSaved(event.Command);
    } else if (event.IsCommand(cmPrint) || event.IsCommand(cmPrintComparison)) {
        PrintComparison(*List);
    } else if (event.IsCommand(cmSaveComparison)) {
        Save();
    } else if (event.IsCommand(cmComparisonInfo)) {
        ShowComparedScansInfo(List->First, List->Second);
    } else if (event.IsCommand(cmDeleteDifferences) || event.IsKey(kbDel)) {
        // The Del key does not pass through the button, so its enabled state is checked here. That
        // keeps Del on an empty list from setting Modified.
        if (IsCommandButtonEnabled(*this, cmDeleteDifferences)) {
            DeleteMarked();
        }
    } else if (!event.IsBroadcast(cmFindComparisonWindow)) {
        // The broadcast cmFindComparisonWindow does not get here: it is cleared without further
        // action, which is the answer ShowComparison looks for.
        TDialog::HandleEvent(event);
        return;
    }
    ClearEvent(event);
}

// Closing commands are left out here because CloseIfSaved asks for them, and the user should not
// face the question twice.
bool TComparisonWindow::Valid(Word command) {
    return TDialog::Valid(command) && (command != cmQuit || AskSave());
}

void ShowComparison(const std::string& fileName, std::shared_ptr<TDifferenceList> list) {
    // Sent before the new window exists, so that the answer can come only from an older one.
    const TView* other = Message(*Desktop, evBroadcast, cmFindComparisonWindow);
    auto window = std::make_unique<TComparisonWindow>(fileName, std::move(list));
    PlaceNearView(*window, other);
    InsertWindow(std::move(window));
}

void OpenComparisonFile() {
    const auto path = SelectComparisonFile();
    if (auto list = path ? LoadComparisonFile(*path) : nullptr) {
        ShowComparison(*path, std::move(list));
    }
}

} // namespace tavrolin
