/*
 * Runs a catalogue rebuild in the idle time of a modal dialog, so that its buttons keep working
 * meanwhile. Each idle event does one step, redraws the counters and acts on the state the run has
 * reached. The run puts its questions about deletions back to the dialog through TRebuildUser. A
 * completed run waits for Save, which swaps the catalogues; the other endings close the dialog or
 * leave it open with Cancel.
 */
#include "windows/rebuild/rebuild_progress_dialog.h"

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"
#include "scanstore/catalogue.h"
#include "scanstore/format.h"
#include "scanstore/messages.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"

namespace tavrolin {
namespace {

void ShowError(std::string_view text) {
    MessageBoxSized(40, 9, text, mfError | mfOKButton);
}

// Holds a reference to the run's own counters, so a redraw is enough to show the latest numbers.
class TRebuildCountersView : public TView {
public:
    TRebuildCountersView(const TRect& bounds, const TRebuildCounters& counters)
        : TView(bounds), Counters(counters) {}

    void Draw(TCanvas& canvas) const override {
        const TColorPair colors = GetColors(clStaticText, clLabelSelected);
        const auto line = [&](int row, const std::string& caption, int count) {
            // The tilde switches to the second colour of the pair, which sets the number off from
            // its caption.
            canvas.MoveCStr({0, row}, caption + "~" + FormatNumber(count), colors);
        };
        canvas.Fill({0, 0, Size.X, Size.Y}, ' ', colors.Normal);
        line(0, "Scans in original catalogue...: ", Counters.Original);
        line(2, "Files checked.................: ", Counters.Checked);
        line(3, "Files deleted.................: ", Counters.Deleted);
        line(5, "Scans in new catalogue........: ", Counters.Catalogued);
    }

private:
    const TRebuildCounters& Counters;
};

class TRebuildProgressDialog final : public TDialog, private TRebuildUser {
public:
    explicit TRebuildProgressDialog(const TRebuildOptions& options);

    void HandleEvent(TEvent& event) override;

private:
    Word ConfirmDeletion(const std::string& fileName, TScanVerdict verdict) override;
    void ReportEraseFailure(const std::string& fileName) override;

    // Between the user's confirmed stop and the end of the modal loop the run itself still says
    // Running. Abandoned keeps further steps from being taken in that time.
    bool Running() const { return Run.State() == TRebuildState::Running && !Abandoned; }
    bool HandleCommand(Word command);
    void AskToStop();
    void Step();
    void Finish();
    void Save();

    // Constructed before the constructor's body disables any commands, and so from the set as it
    // was before.
    TSavedCommands SavedCommands;
    TRebuildRun Run;
    TView* SaveButton;
    TView* CancelButton;
    bool Abandoned = false;
};

// The run receives the dialog as its user while the dialog is still being built. That works
// because the run only stores the reference and asks nothing before its first NextStep.
TRebuildProgressDialog::TRebuildProgressDialog(const TRebuildOptions& options)
    : TDialog({0, 0, 50, 12}, "Rebuild Catalogue (Progress)", hcRebuildProgress),
      Run(options, *this) {
    Add<TRebuildCountersView>({3, 2, 49, 8}, Run.Counters());
    Add<TButton>({2, 9, 16, 11}, "~S~top", cmStopRebuild).WithHelp(hcStopRebuildButton);
    SaveButton =
        &Add<TButton>({18, 9, 32, 11}, "Sa~v~e", cmSaveRebuild).WithHelp(hcSaveRebuildButton);
    CancelButton =
        &Add<TButton>({34, 9, 48, 11}, "~C~ancel", cmCancelRebuild).WithHelp(hcCancelButton);
    // Neither has a use until the run has ended; Finish enables them.
    DisableCommands({cmSaveRebuild, cmCancelRebuild});
}

void TRebuildProgressDialog::HandleEvent(TEvent& event) {
    if (event.What == evIdle) {
        // Idle passes go on under a box. The rebuild does not.
        if (Running() && &Application->TopView() == this) {
            Step();
        }
    } else if (event.What == evCommand && HandleCommand(event.Command)) {
        ClearEvent(event);
    } else {
        TDialog::HandleEvent(event);
    }
}

// During the run, Stop and the usual ways to close a dialog all lead to the same question.
// Afterwards cmClose and cmCancel give false here, and TDialog deals with them.
bool TRebuildProgressDialog::HandleCommand(Word command) {
    if (Running() && (command == cmStopRebuild || command == cmClose || command == cmCancel)) {
        AskToStop();
    } else if (command == cmSaveRebuild && Run.State() == TRebuildState::Complete) {
        Save();
    } else if (command == cmCancelRebuild) {
        EndModal(cmCancel);
    } else {
        return false;
    }
    return true;
}

// Any answer but Yes changes nothing, and the rebuild goes on with a later idle event.
void TRebuildProgressDialog::AskToStop() {
    if (MessageBoxSized(40, 9, "\3Abandon re-building ?",
                        mfConfirmation | mfYesButton | mfNoButton) == cmYes) {
        Abandoned = true;
        EndModal(cmCancel);
    }
}

void TRebuildProgressDialog::Step() {
    Run.NextStep();
    // Drawn before the state is examined, so that the counters are up to date beneath any error
    // box.
    DrawView();
    switch (Run.State()) {
    case TRebuildState::Running:
        // The next step depends on another idle event, so one is asked for.
        KeepIdling();
        break;
    case TRebuildState::Complete:
        Finish();
        break;
    case TRebuildState::Cancelled:
        EndModal(cmCancel);
        break;
    case TRebuildState::CreateFailed:
        ShowError("\3Unable to create temporary catalogue file");
        EndModal(cmCancel);
        break;
    case TRebuildState::SearchFailed:
        // Unlike a failed creation, this keeps the dialog open with its counters, and Finish
        // leaves Cancel as the way out.
        ShowErrorDialog(Run.SearchError(), ScanFileMask);
        Finish();
        break;
    case TRebuildState::WriteFailed:
        ShowCatalogueError();
        Finish();
        break;
    }
}

// Ends the running phase for success and failure alike. Save is enabled only for a complete
// catalogue. The commands are set first, so that the button is already enabled when it is
// selected.
void TRebuildProgressDialog::Finish() {
    const bool complete = Run.State() == TRebuildState::Complete;
    DisableCommands({cmStopRebuild});
    EnableCommands({cmSaveRebuild}, complete);
    EnableCommands({cmCancelRebuild});
    (complete ? SaveButton : CancelButton)->Select();
}

void TRebuildProgressDialog::Save() {
    if (!Run.Install()) {
        ShowError("\3Could not rename catalogue files !");
    }
    // Install closes the catalogue in use even when it fails, so it has to be loaded again in both
    // cases.
    if (LoadCatalogue() != errNone) {
        ShowError("\3Could not re-open new catalogue !\rSelect OK to exit program");
        // Posted instead of carried out here, so the dialog can end before the program does.
        PostEvent(*Application, evCommand, cmQuit);
    }
    // RunRebuild ignores the result, so cmCancel serves to end the dialog after a successful save
    // too.
    EndModal(cmCancel);
}

// The run asks about bad files only, so a verdict other than Corrupt means Unreadable here.
Word TRebuildProgressDialog::ConfirmDeletion(const std::string& fileName, TScanVerdict verdict) {
    const char* trouble = verdict == TScanVerdict::Corrupt ? " is not a disk scan or is corrupt !"
                                                           : " could not be opened !";
    TDialog box({0, 0, 61, 9}, "Error", hcMessageBox);
    box.Add<TStaticText>({2, 2, 59, 4}, "The file " + fileName + trouble);
    box.Add<TStaticText>({2, 4, 59, 5}, "\3Okay to delete ?");
    box.Add<TButton>({5, 6, 20, 8}, "~Y~es", cmYes).WithHelp(hcYesButton);
    box.Add<TButton>({23, 6, 38, 8}, "~N~o", cmNo).WithHelp(hcNoButton);
    box.Add<TButton>({41, 6, 56, 8}, "Cancel", cmCancel).WithHelp(hcCancelButton);
    // The answer goes back to the run as it is: cmNo keeps this one file, cmCancel gives up the
    // whole rebuild.
    return Application->ExecView(box);
}

void TRebuildProgressDialog::ReportEraseFailure(const std::string& fileName) {
    ShowError("Error erasing file " + fileName);
}

} // namespace

void RunRebuild(const TRebuildOptions& options) {
    TRebuildProgressDialog dialog(options);
    ExecuteDialog(dialog);
}

} // namespace tavrolin
