/*
 * Opens the help window, either at the contents or at the topic for the user's present place. The
 * context is worked out first, then the help file is read afresh and moved into a modal window.
 */
#include "shell/help/help.h"

#include "platform/base/scope.h"
#include "platform/streams/buf_stream.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "scanstore/settings.h"
#include "shell/controls/help_contexts.h"
#include "shell/help/help_window.h"

namespace tavrolin {
namespace {

Word CurrentHelpContext() {
    const TView* view = &Application->TopView();
    const Word context = view->GetHelpCtx();
    if (context < hcControlFirst || context >= hcWindowFirst) {
        return context;
    }
    // A control's context only chooses a hint; the topic is that of its window.
    while (view != nullptr && !view->GetState(sfFocused | sfActive)) {
        const auto* group = dynamic_cast<const TGroup*>(view);
        // A view that is no group ends the walk with null, and the contents topic is used.
        view = group != nullptr ? group->Current() : nullptr;
    }
    return view != nullptr ? view->HelpCtx : ContentsTopic;
}

std::optional<THelpFile> ReadHelpFile() {
    TBufStream stream(ProgramDir + "wimbrelo.hlp", stOpenRead);
    THelpFile file(stream);
    // Tested after the THelpFile is constructed, so a failure while it reads from the stream
    // counts as well as a failed opening.
    return stream.Ok() ? std::optional(std::move(file)) : std::nullopt;
}

void ShowHelp(Word context) {
    // Lasts until the function returns, so the flag also covers the error message.
    const auto active = ScopedValue(HelpActive, true);
    auto file = ReadHelpFile();
    if (!file) {
        MessageBox("Could not open help file.", mfError | mfOKButton);
    } else if (ValidView()) {
        THelpWindow window(std::move(*file), context);
        Application->ExecView(window);
    }
}

} // namespace

void ShowContextHelp() {
    const Word context = CurrentHelpContext();
    ShowHelp(context == hcMessageBox || context == hcInputBox ? ContentsTopic : context);
}

void ShowHelpContents() {
    ShowHelp(ContentsTopic);
}

} // namespace tavrolin
