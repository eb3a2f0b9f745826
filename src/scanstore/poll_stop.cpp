/*
 * Keeps a view responsive during long work by taking one event, checking whether it asks to stop,
 * and passing it on.
 */
#include "scanstore/poll_stop.h"

#include "platform/ui/commands.h"
#include "platform/ui/view.h"
#include "scanstore/commands.h"

namespace tavrolin {

bool PollStop(TView* view) {
    if (view == nullptr) {
        return false;
    }
    TEvent event = view->PollEvent();
    bool stop = false;
    if (event.What == evCommand) {
        const bool closes = event.Command == cmCancel || event.Command == cmClose;
        stop = closes || event.Command == cmStopScan;
        if (!closes) {
            // The view receives an empty event instead, so no other command starts in mid-work.
            event = {};
        }
    }
    view->HandleEvent(event);
    return stop;
}

} // namespace tavrolin
