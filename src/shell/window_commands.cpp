/*
 * Keeps the window commands in step with the desktop and closes windows one after another. What
 * the current window permits comes from its flags, while switching and arranging depend on the
 * desktop's subviews. Both functions work on the global Desktop and keep no state besides constant
 * command sets.
 */
#include "shell/window_commands.h"

#include "platform/ui/application.h"
#include "platform/ui/window.h"
#include "shell/controls/commands.h"
#include "shell/controls/printable.h"

#include <algorithm>

namespace tavrolin {

void UpdateWindowCommands() {
    static const TCommandSet closing = {cmClose, cmCloseAll};
    static const TCommandSet zooming = {cmZoom};
    static const TCommandSet dragging = {cmResize};
    static const TCommandSet switching = {cmNext, cmPrev};
    static const TCommandSet arranging = {cmTile, cmCascade};
    static const TCommandSet printing = {cmPrint};

    const auto& windows = Desktop->Subviews();
    const auto* current = dynamic_cast<const TWindow*>(Desktop->Current());
    const auto* printable = dynamic_cast<const TPrintable*>(current);
    // With no window in front the flags are zero, which disables closing, zooming and dragging.
    const Byte flags = current != nullptr ? current->Flags : 0;
    const auto tileable = [](const TView* view) { return (view->Options & ofTileable) != 0; };

    EnableCommands(closing, (flags & wfClose) != 0);
    EnableCommands(zooming, (flags & wfZoom) != 0);
    EnableCommands(dragging, (flags & (wfMove | wfGrow)) != 0);
    EnableCommands(switching, windows.size() > 1);
    EnableCommands(arranging, std::ranges::any_of(windows, tileable));
    EnableCommands(printing, printable != nullptr && printable->OffersPrint());
}

void CloseAllWindows() {
    while (const TView* window = Desktop->Current()) {
        Message(*Desktop, evCommand, cmClose);
        // A window that still has an owner has refused to close. Without this return the loop
        // would go on sending it cmClose.
        if (window->Owner != nullptr) {
            return;
        }
    }
}

} // namespace tavrolin
