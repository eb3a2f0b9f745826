/*
 * Feeds a modal view with events and decides when to paint. Posted events come first, then an idle
 * pass if one is owed, then input, and sleep last. Pass marks an idle pass as owed after each
 * event it delivers, and RunIdle pays that debt. Input marks the screen stale, and Refresh paints
 * it and sets the time of the next frame.
 */
#include "platform/ui/event_loop.h"

#include "platform/ui/application.h"

#include <algorithm>

namespace tavrolin {
namespace {

constexpr TDuration FrameTime = std::chrono::microseconds(16'667);
constexpr TDuration LongestSleep = std::chrono::hours(1);

Word EventClass(TInput::TKind kind) {
    switch (kind) {
    case TInput::TKind::Key:
        return evKeyDown;
    case TInput::TKind::MouseDown:
        return evMouseDown;
    case TInput::TKind::MouseUp:
        return evMouseUp;
    case TInput::TKind::MouseMove:
        return evMouseMove;
    case TInput::TKind::MouseAuto:
        return evMouseAuto;
    case TInput::TKind::Wheel:
        return evMouseWheel;
    // A resize needs no event of its own, because Translate has already fitted the application to
    // the screen.
    case TInput::TKind::Resize:
        break;
    }
    return evNothing;
}

} // namespace

TEvent TEventLoop::Next(const TView& modal) {
    if (const auto posted = TakePosted(modal)) {
        return Pass(*posted);
    }
    if (!IdleOwed) {
        auto input = PollInput();
        // TInstant::min() means that KeepIdling was called, so there is no sleep and another idle
        // pass follows. Otherwise the screen is brought up to date before the wait. A wait that
        // ends without input also falls through to RunIdle, which is how WakeAt gets its pass.
        if (!input && WakeTime != TInstant::min()) {
            Refresh();
            input = WaitInput(std::min(WakeTime, Now() + LongestSleep));
        }
        if (const TEvent event = Translate(input); event.What != evNothing) {
            return Pass(event);
        }
    }
    return RunIdle();
}

TEvent TEventLoop::Poll(const TView& view) {
    if (const auto posted = TakePosted(view)) {
        return Pass(*posted);
    }
    if (const auto input = PollInput()) {
        return Pass(Translate(input));
    }
    if (const TInstant now = Now(); now >= NextPolledIdle) {
        NextPolledIdle = now + FrameTime;
        // Makes a frame due at once, so that RunIdle can show what this pass changed.
        NextFrame = now;
        const TEvent event = RunIdle();
        // Work that was held up must go on afterwards without waiting for input.
        IdleOwed = IdleOwed || IdleSuspended;
        return event;
    }
    return {};
}

TEvent TEventLoop::WaitForInput() {
    while (true) {
        // A resize translates to evNothing and goes round again, so the screen is painted in its
        // new size before the next wait.
        ScreenStale = true;
        auto input = PollInput();
        if (!input) {
            Refresh();
            input = WaitInput(Now() + LongestSleep);
        }
        if (const TEvent event = Translate(input); event.What != evNothing) {
            return event;
        }
    }
}

TEvent TEventLoop::PollForInput() {
    RefreshIfDue();
    return Translate(PollInput());
}

void TEventLoop::Put(const TEvent& event) {
    Posted.push_back(event);
}

void TEventLoop::Forget(const TView& view) {
    // The queue holds plain pointers and TakePosted follows Target, so a view's events must go
    // before the view does.
    std::erase_if(Posted, [&](const TEvent& event) {
        return event.Target == &view || (event.What != evNothing && event.Info.View == &view);
    });
}

std::optional<TEvent> TEventLoop::TakePosted(const TView& recipient) {
    // Takes the earliest event that fits. One posted to a view outside the recipient stays queued,
    // in its place, until a loop that covers that view asks.
    const auto found = std::ranges::find_if(Posted, [&](const TEvent& event) {
        return event.Target == nullptr || event.Target->IsWithin(recipient);
    });
    if (found == Posted.end()) {
        return std::nullopt;
    }
    const TEvent event = *found;
    Posted.erase(found);
    return event;
}

TEvent TEventLoop::Translate(const std::optional<TInput>& input) {
    if (!input) {
        return {};
    }
    ScreenStale = true;
    FitScreen();
    return {.What = EventClass(input->Kind),
            .Key = input->Key,
            .Where = input->Where,
            .Buttons = input->Buttons,
            .Double = input->Double,
            .WheelSteps = input->WheelSteps};
}

TEvent TEventLoop::Pass(TEvent event) {
    App.GetEvent(event);
    IdleOwed = true;
    ScreenStale = true;
    return event;
}

TEvent TEventLoop::RunIdle() {
    IdleOwed = false;
    // Reset before App.Idle, so that wishes made during the pass count and those from the last one
    // do not linger.
    WakeTime = TInstant::max();
    if (!IdleSuspended) {
        App.Idle();
    }
    TEvent nothing;
    App.GetEvent(nothing);
    RefreshIfDue();
    return nothing;
}

void TEventLoop::RefreshIfDue() {
    if (ScreenStale && Now() >= NextFrame) {
        Refresh();
    }
}

void TEventLoop::FitScreen() {
    if (App.Size != ScreenBuffer.Size) {
        App.ChangeBounds(TRect::At({}, ScreenBuffer.Size));
    }
}

void TEventLoop::Refresh() {
    // Drawing can read a file, fail, and so prompt the user, who may resize the terminal meanwhile.
    // That is why the picture is painted aside.
    for (FitScreen(); ScreenStale; FitScreen()) {
        // Cleared before drawing, so that a change made while drawing marks the screen again and
        // is not lost.
        ScreenStale = false;
        TScreenImage picture{App.Size, std::vector<TCell>(ScreenBuffer.Cells.size())};
        TCanvas canvas(picture);
        App.Draw(canvas);
        // A picture of the old size is dropped, and FitScreen adjusts the application before the
        // loop decides whether to paint again.
        if (picture.Size == ScreenBuffer.Size) {
            ScreenBuffer = std::move(picture);
            PresentScreen();
            NextFrame = Now() + FrameTime;
            return;
        }
    }
}

} // namespace tavrolin
