#pragma once

#include "platform/ui/button.h"

namespace tavrolin {

/// A button for a command that the command set cannot hold. Its window switches it on and off with
/// the functions below.
class TCommandButton : public TButton {
public:
    using TButton::TButton;

    void HandleEvent(TEvent& event) override;
};

/// A button with two roles, such as Scan and Stop.
class TVarButton : public TCommandButton {
public:
    using TCommandButton::TCommandButton;

    void SetTitle(std::string title, Word command, Word helpContext);
};

// These reach the first button within `view` that has the command.

void EnableCommandButton(TView& view, Word command, bool enable = true);
void DisableCommandButton(TView& view, Word command);
/// False, too, when there is no such button.
bool IsCommandButtonEnabled(TView& view, Word command);

} // namespace tavrolin
