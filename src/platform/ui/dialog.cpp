/*
 * Turns Esc into a posted cmCancel and Enter into a broadcast, and ends a modal dialog on the
 * commands that close it.
 */
#include "platform/ui/dialog.h"

#include <algorithm>

namespace tavrolin {

TDialog::TDialog(const TRect& bounds, std::string title, Word helpContext)
    : TWindow(bounds, std::move(title)) {
    Options |= ofCentered;
    Flags = wfMove | wfClose;
    GrowMode = 0;
    HelpCtx = helpContext;
}

void TDialog::HandleEvent(TEvent& event) {
    // The controls come first: a key that one of them clears matches none of the tests below.
    TWindow::HandleEvent(event);
    if (event.IsKey(kbEsc)) {
        PostEvent(*this, evCommand, cmCancel);
        ClearEvent(event);
    } else if (event.IsKey(kbEnter)) {
        Message(*this, evBroadcast, cmDefault, this);
        ClearEvent(event);
    } else if (event.What == evCommand) {
        EndModalOn(event, {cmOK, cmCancel, cmYes, cmNo});
    }
}

bool TDialog::Valid(Word command) {
    return command == cmCancel || TWindow::Valid(command);
}

void TDialog::EndModalOn(TEvent& event, std::initializer_list<Word> commands) {
    // When the dialog is not modal, the command is left uncleared for others to handle.
    if (event.What == evCommand && GetState(sfModal) &&
        std::ranges::find(commands, event.Command) != commands.end()) {
        EndModal(event.Command);
        ClearEvent(event);
    }
}

} // namespace tavrolin
