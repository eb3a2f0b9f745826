/*
 * Carries out an undo under a modal dialog, one step per idle pass, so that the user can stop it
 * between steps. A posted command starts it, Idle() drives Step(), and Step() leaves through
 * Finish() or End(). The undo run calls back through the privately inherited TUndoUser methods to
 * show an item, ask about it or report a failure.
 */
#include "windows/undo/undo_progress_dialog.h"

#include "platform/dos/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "scanstore/error_text.h"
#include "scanstore/file_names.h"
#include "scanstore/messages.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "shell/controls/progress_bar.h"
#include "windows/undo/choice_dialogs.h"
#include "windows/undo/undo_run.h"

namespace tavrolin {
namespace {

class TUndoProgressDialog final : public TDialog, private TUndoUser {
public:
    TUndoProgressDialog(TDifferenceList& list, Byte deleteOptions,
                        std::function<void()> whenFinished);

    void HandleEvent(TEvent& event) override;

private:
    void ShowItem(const std::string& path) override;
    Word ConfirmDeletion(const std::string& path) override;
    Word ReportFailure(const TDifference& item, int error) override;

    bool HandleCommand(Word command);
    void Begin();
    void AskToStop();
    void Idle();
    void Step();
    void Finish();
    void End(Word command);

    TSavedCommands SavedCommands;
    // Gets *this before the constructor body sets ItemText, so its own constructor must not call
    // ShowItem().
    TUndoRun Run;
    std::function<void()> WhenFinished;
    TVarText* ItemText;
    TView* CloseButton;
    // Kept between questions so that one box serves many; ReportFailure() drops it and
    // ConfirmDeletion() makes it anew.
    std::optional<TConfirmationBox> ConfirmBox;
    bool Running = false;
};

TUndoProgressDialog::TUndoProgressDialog(TDifferenceList& list, Byte deleteOptions,
                                         std::function<void()> whenFinished)
    : TDialog({0, 0, 50, 11}, "Undo Progress", hcUndoProgress),
      Run(list, deleteOptions, *this),
      WhenFinished(std::move(whenFinished)) {
    Add<TStaticText>({3, 2, 13, 3}, "Deleting:");
    ItemText = &Add<TVarText>({13, 2, 48, 3}, "");
    Add<TStaticText>({10, 4, 20, 5}, " Progress");
    Add<TProgressBar>({10, 5, 40, 6}, 100).WithOptions(ofFramed);
    Add<TButton>({10, 8, 24, 10}, "~S~top", cmStopUndo).WithHelp(hcStopButton);
    CloseButton =
        &Add<TButton>({26, 8, 40, 10}, "~C~lose", cmCloseUndoProgress).WithHelp(hcCloseButton);

    // Close stays disabled until Finish() enables it and disables Stop.
    DisableCommands({cmCloseUndoProgress});
    PostEvent(*this, evCommand, cmBeginUndo);
}

void TUndoProgressDialog::HandleEvent(TEvent& event) {
    if (event.What == evIdle) {
        Idle();
    } else if (event.What == evCommand && HandleCommand(event.Command)) {
        ClearEvent(event);
    } else {
        TDialog::HandleEvent(event);
    }
}

bool TUndoProgressDialog::HandleCommand(Word command) {
    if (command == cmBeginUndo) {
        Begin();
    } else if (Running && (command == cmStopUndo || command == cmClose || command == cmCancel)) {
        // While the run goes on, closing or cancelling the dialog also leads to this question;
        // afterwards those commands fall through to TDialog.
        AskToStop();
    } else if (command == cmCloseUndoProgress) {
        End(command);
    } else {
        return false;
    }
    return true;
}

void TUndoProgressDialog::Begin() {
    if (!Run.DeletesUnasked()) {
        // The box is put up before the first question, and Select() then makes this dialog the
        // current one again.
        Desktop->Attach(ConfirmBox.emplace());
        Select();
    }
    Running = true;
    Message(*this, evBroadcast, cmProgressStart, TEventInfo::OfNumber(Run.AddedCount()));
}

void TUndoProgressDialog::AskToStop() {
    if (MessageBoxSized(36, 9, "\3Abandon deleting ?", mfConfirmation | mfYesButton | mfNoButton) ==
        cmYes) {
        End(cmCancel);
    }
}

void TUndoProgressDialog::Idle() {
    // Idle passes go on under a question and under the help window. Deleting does not.
    if (Running && &Application->TopView() == this) {
        Step();
    } else {
        Run.Rest();
    }
}

void TUndoProgressDialog::Step() {
    // With nothing to delete this is skipped and the run finishes at once. A step that takes the
    // last item also finishes in the same pass.
    if (Run.HasMore()) {
        Message(*this, evBroadcast, cmProgressStep, TEventInfo::OfNumber(1));
        Run.NextStep();
    }
    if (Run.DeletesUnasked() || !Run.HasMore()) {
        // Comes after NextStep(), during which the box may be executing a question. Once no more
        // questions can follow, it is taken away.
        ConfirmBox.reset();
    }
    // Tested before HasMore(), so a cancelled run ends without Finish() and thus without the
    // callback.
    if (Run.WasCancelled()) {
        End(cmCancel);
    } else if (Run.HasMore()) {
        KeepIdling();
    } else {
        Finish();
    }
}

void TUndoProgressDialog::Finish() {
    Running = false;
    Run.Rest();
    ItemText->SetText("(finished)");
    EnableCommands({cmCloseUndoProgress});
    DisableCommands({cmStopUndo});
    // Close has to be enabled before it can take the focus.
    CloseButton->Select();
    // Called last, with the dialog in its finished state and still open.
    WhenFinished();
}

void TUndoProgressDialog::End(Word command) {
    Running = false;
    EndModal(command);
}

void TUndoProgressDialog::ShowItem(const std::string& path) {
    // The text view is 35 columns wide, from 48 - 13, and a longer path is shortened to that.
    ItemText->SetText(ShortenPath(path, ItemText->Size.X));
}

Word TUndoProgressDialog::ConfirmDeletion(const std::string& path) {
    if (!ConfirmBox) {
        ConfirmBox.emplace();
    }
    return ConfirmBox->Ask(path);
}

Word TUndoProgressDialog::ReportFailure(const TDifference& item, int error) {
    // Takes the confirmation box away so that it does not stand behind the error box.
    ConfirmBox.reset();
    // Upper case matters for the drive number below: 'C' - 'A' is 2, while 'c' - 'A' would be 34.
    const std::string path = UpperCase(item.ShownPath());
    const std::string reason = error == errFileChanged
                                   ? "Changed since the comparison"
                                   : DosErrorText(error, PathDriveLetter(path) - 'A', item.Name);
    return AskSkipOrCancel("Unable to erase: (" + reason + ")", path);
}

} // namespace

void RunUndo(TDifferenceList& list, Byte deleteOptions, std::function<void()> whenFinished) {
    TUndoProgressDialog dialog(list, deleteOptions, std::move(whenFinished));
    ExecuteDialog(dialog);
}

} // namespace tavrolin
