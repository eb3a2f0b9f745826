/*
 * Attaches an unselectable, frameless-flag dialog to the desktop, sets it active by hand and
 * refreshes at once, before its maker starts work.
 */
#include "shell/controls/busy_box.h"

#include "platform/ui/application.h"
#include "platform/ui/static_text.h"

namespace tavrolin {

TBusyBox::TBusyBox(const std::string& text) : TDialog({0, 0, 50, 5}, "") {
    Options &= ~ofSelectable;
    Flags = 0;
    Add<TStaticText>({2, 2, 48, 3}, "\3" + text);
    Desktop->Attach(*this);
    TDialog::SetState(sfActive, true);
    Application->Events.Refresh();
}

} // namespace tavrolin
