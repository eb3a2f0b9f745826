/*
 * Builds the modal boxes that ask about a deletion or report that one failed, and returns the
 * command that ended them. Both share a base that ends the box on the extra answers, and both show
 * a message line above a centred path.
 */
#include "windows/undo/choice_dialogs.h"

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "scanstore/file_names.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"

namespace tavrolin {
namespace {

constexpr int BoxWidth = 61;
constexpr TRect FirstLineBounds = {2, 2, 59, 4};
constexpr TRect SecondLineBounds = {2, 4, 59, 5};

// The leading \3 centres the line in static text. The path is shortened to 57 columns, from 59 -
// 2.
std::string CenteredPath(std::string_view path) {
    return "\3" + ShortenPath(path, SecondLineBounds.Width());
}

} // namespace

TChoiceDialog::TChoiceDialog(int height, std::string title)
    : TDialog({0, 0, BoxWidth, height}, std::move(title), hcMessageBox) {}

void TChoiceDialog::HandleEvent(TEvent& event) {
    // The base handles the event first; EndModalOn then looks for the answers that TDialog does
    // not end on by itself.
    TDialog::HandleEvent(event);
    EndModalOn(event, {cmYesAll, cmNoAll, cmSkip, cmSkipAll});
}

TConfirmationBox::TConfirmationBox()
    : TChoiceDialog(11, "Confirmation"),
      FirstLine(Add<TVarText>(FirstLineBounds, "")),
      SecondLine(Add<TVarText>(SecondLineBounds, "Okay to delete")) {
    Add<TButton>({4, 6, 17, 8}, "~Y~es", cmYes).WithHelp(hcYesButton);
    Add<TButton>({17, 6, 30, 8}, "Yes (all)", cmYesAll).WithHelp(hcYesAllButton);
    Add<TButton>({30, 6, 43, 8}, "~N~o", cmNo).WithHelp(hcNoButton);
    Add<TButton>({43, 6, 56, 8}, "No (all)", cmNoAll).WithHelp(hcNoAllButton);
    Add<TButton>({20, 8, 40, 10}, "Cancel", cmCancel).WithHelp(hcCancelButton);
}

Word TConfirmationBox::Ask(std::string_view path) {
    // Replaces the constructor's texts, which show if the box is put on the desktop before its
    // first question.
    FirstLine.SetText("Do you want to delete:");
    SecondLine.SetText(CenteredPath(path));
    return Desktop->ExecView(*this);
}

Word AskSkipOrCancel(std::string reason, std::string_view path) {
    TChoiceDialog box(9, "Error");
    box.Add<TStaticText>(FirstLineBounds, std::move(reason));
    box.Add<TStaticText>(SecondLineBounds, CenteredPath(path));
    box.Add<TButton>({4, 6, 20, 8}, "~S~kip", cmSkip).WithHelp(hcSkipButton);
    box.Add<TButton>({22, 6, 38, 8}, "Skip (all)", cmSkipAll).WithHelp(hcSkipAllButton);
    box.Add<TButton>({41, 6, 57, 8}, "Cancel", cmCancel).WithHelp(hcCancelButton);
    return Application->ExecView(box);
}

} // namespace tavrolin
