/*
 * Switches and queries buttons by broadcast, so that a window needs only a command number and no
 * pointer to the button.
 */
#include "shell/controls/command_button.h"

#include "shell/controls/commands.h"

namespace tavrolin {
namespace {

struct TButtonState {
    Word Command;
    bool Enabled;
};

} // namespace

void TCommandButton::HandleEvent(TEvent& event) {
    if (event.IsBroadcast(cmSetButtonState)) {
        // A state meant for another command leaves the event uncleared, so the broadcast goes on
        // to the next view.
        if (const auto& state = event.Info.As<TButtonState>(); state.Command == Command) {
            SetState(sfDisabled, !state.Enabled);
            ClearEvent(event);
        }
    } else if (event.IsBroadcast(cmQueryButtonState) && event.Info.Number == Command) {
        // Clearing is the whole answer: Message returns the view that cleared the event, and
        // IsCommandButtonEnabled reads the state from that view.
        ClearEvent(event);
    } else {
        TButton::HandleEvent(event);
    }
}

void TVarButton::SetTitle(std::string title, Word command, Word helpContext) {
    Title = std::move(title);
    Command = command;
    HelpCtx = helpContext;
    // The fields are set directly, so the new title shows only after this.
    DrawView();
}

void EnableCommandButton(TView& view, Word command, bool enable) {
    Message(view, evBroadcast, cmSetButtonState, TEventInfo::Of(TButtonState{command, enable}));
}

void DisableCommandButton(TView& view, Word command) {
    EnableCommandButton(view, command, false);
}

bool IsCommandButtonEnabled(TView& view, Word command) {
    const TView* button =
        Message(view, evBroadcast, cmQueryButtonState, TEventInfo::OfNumber(command));
    return button != nullptr && button->Enabled();
}

} // namespace tavrolin
