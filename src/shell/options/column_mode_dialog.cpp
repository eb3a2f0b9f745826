/*
 * Lets the user choose the 132 column mode by number, with a trial on the real screen. The dialog
 * remembers the last number that the user confirmed as displaying correctly, and OK is enabled
 * only while the input holds that number. Before the dialog opens, the display is brought back to
 * the normal mode; afterwards the setting is stored if accepted, and applied.
 */
#include "shell/options/column_mode_dialog.h"

#include "platform/terminal/mouse.h"
#include "platform/ui/button.h"
#include "platform/ui/input_line.h"
#include "platform/ui/static_text.h"
#include "scanstore/messages.h"
#include "scanstore/settings.h"
#include "shell/controls/busy_box.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "shell/options/screen_saver.h"
#include "shell/options/video_modes.h"

namespace tavrolin {
namespace {

constexpr std::chrono::seconds TestTime{5};
constexpr Word YesOrNo = mfYesButton | mfNoButton;

/// Drops all input until Esc or the deadline, and keeps the screen drawn while the terminal
/// resizes.
void WaitForEsc(TInstant deadline) {
    // Each input, including a resize, starts another round, which redraws the view and refreshes
    // the application. Other keys are dropped without extending the deadline.
    while (Now() < deadline) {
        TView::DrawView();
        Application->Events.Refresh();
        const auto input = WaitInput(deadline);
        if (input && input->Kind == TInput::TKind::Key && input->Key == kbEsc) {
            return;
        }
    }
}

void ShowModeBriefly(Word mode) {
    const TBusyBox busy("Testing video mode...");
    // Read before the switch, as SetScreenMode below is given it to return to the former mode.
    const Word before = ScreenMode;
    HideMouse();
    Application->SetScreenMode(mode);
    WaitForEsc(Now() + TestTime);
    Application->SetScreenMode(before);
    ScreenMode = LowByte(ScreenMode);
    ShowMouse();
    ScreenSaver->Wake();
}

class TColumnModeDialog : public TDialog {
public:
    // Two characters are enough for numbers up to HighestWideMode, 99. A higher limit of three
    // digits would need a longer input as well.
    explicit TColumnModeDialog(Word mode)
        : TDialog({0, 0, 42, 8}, "Set 132 Column Mode Number", hcColumnModeDialog),
          Input(Add<TInputLine>({26, 2, 30, 3}, 2,
                                std::make_unique<TRangeValidator>(1, HighestWideMode))
                    .WithOptions(ofValidate)
                    .WithHelp(hcModeNumber)) {
        Add<TLabel>({10, 2, 25, 3}, "Mode Number", Input);
        Add<TButton>({2, 5, 14, 7}, "~T~est", cmTestMode).WithHelp(hcTestModeButton);
        Add<TButton>({15, 5, 27, 7}, "O~k~", cmAcceptMode, bfDefault).WithHelp(hcOkButton);
        Add<TButton>({28, 5, 40, 7}, "Cancel", cmCancel).WithHelp(hcCancelButton);
        // An unset mode, 0, is shown as an empty input, the reverse of what Mode() does.
        Input.SetData(mode != 0 ? std::to_string(mode) : "");
        UpdateCommands();
    }

    /// 0 while the input is empty.
    Word Mode() const { return static_cast<Word>(ParseNumber(Input.GetData()).value_or(0)); }

    void HandleEvent(TEvent& event) override {
        TDialog::HandleEvent(event);
        if (event.IsCommand(cmTestMode)) {
            ClearEvent(event);
            TestMode();
        }
        // cmAcceptMode is this dialog's own command, so the dialog itself has to end on it.
        EndModalOn(event, {cmAcceptMode});
        // Repeated after every event, since typing changes the number and a test changes
        // TestedMode.
        UpdateCommands();
    }

private:
    void UpdateCommands() {
        EnableCommands({cmTestMode}, Mode() != 0);
        // After a confirmed test of 35, typing 36 disables OK and going back to 35 enables it
        // again. The test for 0 is needed because TestedMode starts at 0, which would match an
        // empty input.
        EnableCommands({cmAcceptMode}, Mode() != 0 && Mode() == TestedMode);
    }

    void TestMode() {
        if (MessageBoxSized(60, 11,
                            "This mode will be selected for 5 seconds or until ESC is pressed "
                            "before returning to the current mode\r\r\3Okay to proceed ?",
                            mfConfirmation | YesOrNo) != cmYes) {
            return;
        }
        ShowModeBriefly(Mode());
        if (MessageBoxSized(50, 9, "\3Did that mode display correctly ?",
                            mfConfirmation | YesOrNo) == cmYes) {
            // Answering No leaves an earlier confirmed number valid.
            TestedMode = Mode();
        }
    }

    TSavedCommands SavedCommands;
    TInputLine& Input;
    Word TestedMode = 0;
};

} // namespace

void Setup132ColumnMode() {
    if (WideModeIsOn()) {
        if (MessageBoxSized(50, 10,
                            "\3The display is already in hi-res mode\r\r"
                            "\3Okay to switch to normal before proceeding ?",
                            mfWarning | YesOrNo) != cmYes) {
            // Declining the switch leaves both the display and the setting as they were.
            return;
        }
        ToggleWideMode();
    }
    if (TColumnModeDialog dialog(Settings.WideMode); ExecuteDialog(dialog) == cmAcceptMode) {
        Settings.WideMode = dialog.Mode();
    }
    // Also reached when the dialog is cancelled, with the setting then unchanged.
    FollowWideModeSetting();
}

} // namespace tavrolin
