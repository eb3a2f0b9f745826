/*
 * Runs the window that loads a saved comparison, lets the user edit it and deletes the additions
 * it lists. Commands arrive in HandleCommand(); loading and editing both end in TakeList(), which
 * brings the file name, counts and buttons in line with the list. An undo passes a disk check and
 * a confirmation before RunUndo() takes over. The summary views read List and Counts by reference,
 * so the two have to change together.
 */
#include "windows/undo/undo_additions_window.h"

#include "platform/base/code_page.h"
#include "platform/dos/file.h"
#include "platform/dos/path.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/cluster.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"
#include "scanstore/file_names.h"
#include "scanstore/format.h"
#include "scanstore/messages.h"
#include "shell/controls/command_button.h"
#include "shell/controls/commands.h"
#include "shell/controls/common_dialogs.h"
#include "shell/controls/help_contexts.h"
#include "shell/controls/scan_info_view.h"
#include "shell/controls/select_field.h"
#include "windows/compare/comparison_file.h"
#include "windows/compare/comparison_window.h"
#include "windows/undo/disk_doubt.h"
#include "windows/undo/summary_views.h"
#include "windows/undo/undo_progress_dialog.h"
#include "windows/undo/undo_report.h"
#include "windows/undo/undo_run.h"

namespace tavrolin {
namespace {

constexpr int MaxFileLine = 79;
constexpr std::uint32_t ReportToPrinter = 1;

/// "C: 1A2B-3C4D WORK": what tells one disk from another, as far as it is known.
std::string DiskText(Byte drive, Longint serial, std::string_view label) {
    std::string text = std::string(1, DriveLetter(drive)) + ':';
    const std::string known = KnownLabel(label);
    // With serial 0 and the label "WORK" the result is "C: WORK"; the fallback text needs both to
    // be unknown.
    if (serial == 0 && known.empty()) {
        return text + " (no serial number or label)";
    }
    if (serial != 0) {
        text += " " + FormatSerial(serial);
    }
    return known.empty() ? text : text + " " + known;
}

/// Names what was scanned and what is in the drive now, and asks whether to go on all the same.
/// No is the answer that Enter gives.
bool AgreeToUndoOnOtherDisk(const TDifferenceList& list, const TDiskDoubt& doubt) {
    const std::string drive = std::string(1, DriveLetter(list.Second.Drive)) + ':';
    const auto scan = [](const TScanHeaderRec& header) {
        return DiskText(header.Drive, header.Serial, header.Label);
    };
    // If the scans differ and the disk does too, the heading speaks of the scans; the lines below
    // still show the present disk if it could be read.
    std::string text = doubt.ScansDiffer ? "\3The two scans are of different disks:"
                                         : "\3The disk in " + drive + " is not the one scanned:";
    text += "\r      First scan  : " + scan(list.First);
    text += "\r      Second scan : " + scan(list.Second);
    if (doubt.Present) {
        text += "\r      In " + drive + " now   : " +
                DiskText(list.Second.Drive, doubt.Present->Serial, doubt.Present->VolumeLabel);
    }
    text += "\r\3Everything on " + drive +
            " that the first scan lacks\r\3will be deleted. Proceed all the same ?";

    TDialog box({0, 0, 60, 13}, "Warning", hcMessageBox);
    box.Add<TStaticText>({3, 2, 57, 8}, text);
    box.Add<TButton>({18, 9, 28, 11}, "~Y~es", cmYes).WithHelp(hcYesButton);
    box.Add<TButton>({30, 9, 40, 11}, "~N~o", cmNo, bfDefault).WithHelp(hcNoButton).Select();
    return ExecuteDialog(box) == cmYes;
}

class TUndoAdditionsWindow : public TDialog {
public:
    TUndoAdditionsWindow();

    void HandleEvent(TEvent& event) override;

private:
    bool HandleCommand(Word command);
    void SelectUndoFile();
    void Modify();
    void ConfirmUndo();
    void TakeList(std::string_view fileName, bool modified);
    void UpdateButtons();

    // Empty until a file is loaded. Modify() shares it with the comparison window, whose edits
    // therefore land in this same object.
    std::shared_ptr<TDifferenceList> List;
    TChangeCounts Counts;
    std::string FileName;
    /// Held so that nobody changes or deletes it while it is shown.
    TFile ScanFile;
    bool Modified = false;

    TInputLine* FileLine;
    TCluster* ReportOption;
    TCluster* DeleteOptions;
};

TUndoAdditionsWindow::TUndoAdditionsWindow()
    : TDialog({0, 0, 66, 21}, "Undo Additions", hcUndoWindow) {
    FileLine = &Add<TSelectField>({14, 2, 50, 3}, MaxFileLine, cmSelectUndoFile);
    Add<TLabel>({2, 2, 14, 3}, "Undo file", *FileLine);
    Add<TButton>({51, 2, 64, 4}, "~S~elect»"_cp, cmSelectUndoFile).WithHelp(hcUndoSelectButton);
    Add<TStaticText>({3, 4, 20, 5}, " Changes Summary");
    Add<TChangesSummaryView>({3, 5, 63, 6}, Counts).WithOptions(ofFramed);
    Add<TStaticText>({3, 8, 23, 9}, " Original Scan Info");
    Add<TComparedScansView>({3, 9, 63, 11}, List).WithOptions(ofFramed);
    ReportOption =
        &Add<TRadioButtons>({13, 13, 43, 14}, {"~N~one", "~P~rinter"}).WithHelp(hcUndoReport);
    Add<TLabel>({2, 13, 13, 14}, "Report", *ReportOption);
    DeleteOptions =
        &Add<TCheckBoxes>({13, 15, 60, 17},
                          {"Delete ~f~iles", "Promp~t~ before deletion", "Delete di~r~s"})
             .WithHelp(hcUndoOptions);
    Add<TLabel>({2, 15, 13, 16}, "Options", *DeleteOptions);
    Add<TCommandButton>({2, 18, 16, 20}, "~M~odify»"_cp, cmModifyUndo).WithHelp(hcModifyButton);
    Add<TCommandButton>({17, 18, 31, 20}, "~U~ndo", cmPerformUndo, bfDefault)
        .WithHelp(hcUndoButton);
    Add<TCommandButton>({32, 18, 46, 20}, "More ~I~nfo»"_cp, cmUndoInfo).WithHelp(hcInfoButton);
    Add<TCommandButton>({51, 18, 64, 20}, "~C~lose", cmCloseUndo).WithHelp(hcCloseButton);

    // Ticks files, prompt and directories to start with; ConfirmUndo() later passes the bits on to
    // RunUndo() as one byte.
    DeleteOptions->SetData(udFiles | udPrompt | udDirectories);
    UpdateButtons();
    // Posted rather than called, so that the file selection opens from the event loop once the
    // window is built.
    PostEvent(*this, evCommand, cmSelectUndoFile);
}

void TUndoAdditionsWindow::HandleEvent(TEvent& event) {
    // Taking the broadcast marks this window as the open one that OpenUndoAdditions() looks for.
    if (event.IsBroadcast(cmFindUndoWindow) ||
        (event.What == evCommand && HandleCommand(event.Command))) {
        ClearEvent(event);
    } else {
        TDialog::HandleEvent(event);
    }
}

// Returns true when the command was dealt with and the event is to be cleared. Info, Modify and
// Undo need a list; without one they count as unhandled and go on to TDialog.
bool TUndoAdditionsWindow::HandleCommand(Word command) {
    if (command == cmSelectUndoFile) {
        SelectUndoFile();
    } else if (command == cmCloseUndo) {
        Free();
    } else if (List && command == cmUndoInfo) {
        ShowComparedScansInfo(List->First, List->Second);
    } else if (List && command == cmModifyUndo) {
        Modify();
    } else if (List && command == cmPerformUndo) {
        ConfirmUndo();
    } else {
        return false;
    }
    return true;
}

void TUndoAdditionsWindow::SelectUndoFile() {
    const auto name = SelectComparisonFile();
    // Without a name or a loaded list nothing is touched, and the earlier list and its file stay
    // in place.
    if (auto list = name ? LoadComparisonFile(*name) : nullptr) {
        List = std::move(list);
        TakeList(*name, false);
    }
}

void TUndoAdditionsWindow::Modify() {
    // The comparison window holds the file while it is open, so this window's own hold is given up
    // first.
    ScanFile.Close();
    auto window = std::make_unique<TComparisonWindow>(FileName, List, Modified);
    ExecuteDialog(*window);

    // However the window ended, what it did to the list stands. It holds the file until it goes.
    const std::string name = window->GetFileName();
    const bool modified = window->IsModified();
    // The name and the flag are copied out above, since the window cannot be asked after this.
    // TakeList() opens the file again later.
    window.reset();
    // The list was shared with the closed window, so a Marked value set there would otherwise stay
    // on its items.
    for (TDifference& item : *List) {
        item.Marked = 0;
    }
    TakeList(name, modified);
}

void TUndoAdditionsWindow::ConfirmUndo() {
    // The disk is read afresh for each undo, since it may have been changed while the window was
    // open. A doubt adds a question ahead of the usual one and does not replace it.
    if (const TDiskDoubt doubt = DoubtTheDisk(List->First, List->Second);
        doubt && !AgreeToUndoOnOtherDisk(*List, doubt)) {
        return;
    }
    if (MessageBoxSized(44, 9, "\3Proceed with deleting new files ?",
                        mfConfirmation | mfYesButton | mfNoButton) != cmYes) {
        return;
    }
    // RunUndo() returns when its modal dialog has ended, so this window outlives the callback. A
    // cancelled undo never reaches the callback and prints no report.
    RunUndo(*List, static_cast<Byte>(DeleteOptions->GetData()), [this] {
        if (ReportOption->GetData() == ReportToPrinter) {
            PrintUndoReport(*List, FileName + (Modified ? " (modified)" : ""));
        }
    });
}

/// Follows a list that was loaded or edited.
void TUndoAdditionsWindow::TakeList(std::string_view fileName, bool modified) {
    FileName = UpperCase(fileName);
    Modified = modified;
    // A failure to open is ignored: the list is in memory already, and just the hold on the file
    // is missing.
    std::ignore = ScanFile.Open(FileName, stOpen);
    FileLine->SetData(FileNameOf(FileName) + (Modified ? " (Modified, not saved)" : ""));
    // Must come before UpdateButtons(), which decides by the new counts.
    Counts = CountChanges(*List);
    UpdateButtons();
}

void TUndoAdditionsWindow::UpdateButtons() {
    // Five deletions and no additions leave both buttons disabled, as there is nothing to undo;
    // the info button needs just a list.
    EnableCommandButton(*this, cmModifyUndo, Counts.Added > 0);
    EnableCommandButton(*this, cmPerformUndo, Counts.Added > 0);
    EnableCommandButton(*this, cmUndoInfo, List != nullptr);
}

} // namespace

void OpenUndoAdditions() {
    if (!SelectOpenWindow(cmFindUndoWindow)) {
        InsertWindow(std::make_unique<TUndoAdditionsWindow>());
    }
}

} // namespace tavrolin
