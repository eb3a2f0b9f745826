#pragma once

#include "platform/base/clock.h"
#include "platform/terminal/input.h"
#include "platform/ui/event.h"

#include <deque>
#include <optional>

namespace tavrolin {

class TApplication;

/// Decides what happens next: a posted event, an idle pass, the user's input, or sleep. It also
/// paces the frames: at most 60 a second while work runs, and always one before sleeping.
///
/// An idle pass follows every event, so typing ahead meets the same state as typing slowly.
class TEventLoop {
public:
    explicit TEventLoop(TApplication& application) : App(application) {}

    /// The next event for a modal view, or evNothing after an idle pass. Sleeps when there is
    /// nothing to do.
    TEvent Next(const TView& modal);

    /// The same without sleeping, and with an idle pass only once a frame.
    TEvent Poll(const TView& view);

    // The keyboard and the mouse alone: nothing posted is taken and no idle work runs.

    TEvent WaitForInput();
    /// evNothing when there is none.
    TEvent PollForInput();

    void Put(const TEvent& event);
    /// Drops what was posted to, or by, a view that is going away.
    void Forget(const TView& view);

    /// Asks for another idle pass straight away.
    void KeepIdling() { WakeTime = TInstant::min(); }
    /// Asks for an idle pass no later than `time`. Each pass starts with no such wish.
    void WakeAt(TInstant time) { WakeTime = std::min(WakeTime, time); }

    /// While this is set no idle pass reaches the application, not even under a modal view.
    bool IdleSuspended = false;

    /// Shows the screen as it should be now. For code that is about to start a long step.
    void Refresh();

private:
    std::optional<TEvent> TakePosted(const TView& recipient);
    TEvent Translate(const std::optional<TInput>& input);
    TEvent Pass(TEvent event);
    TEvent RunIdle();
    void RefreshIfDue();
    void FitScreen();

    TApplication& App;
    std::deque<TEvent> Posted;
    TInstant WakeTime = TInstant::min();
    TInstant NextFrame = TInstant::min();
    TInstant NextPolledIdle = TInstant::min();
    bool IdleOwed = true;
};

} // namespace tavrolin
