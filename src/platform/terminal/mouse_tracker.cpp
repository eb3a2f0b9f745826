/*
 * Follows one held button through the stream of mouse reports and makes inputs of it. Track first
 * settles whether the held button has come up, then takes the new position, then looks for a drag,
 * press or wheel step. Held governs the rest: it blocks other presses and the wheel, and it gives
 * Deadline a time for the caller to call Repeat.
 */
#include "platform/terminal/mouse_tracker.h"

#include "platform/terminal/mouse.h"

namespace tavrolin {
namespace {

using TAction = TMouseReport::TAction;
using TButton = TMouseReport::TButton;
using TKind = TInput::TKind;

constexpr TDuration TimerTick = std::chrono::microseconds(54'925);
// About 439 ms before the first repeat, then one every 55 ms or so.
constexpr TDuration RepeatDelay = 8 * TimerTick;
constexpr TDuration RepeatInterval = TimerTick;

/// True when a report shows that `held` is up. A release outside the window may never be told.
bool ShowsReleased(const TMouseReport& report, TButton held) {
    switch (report.Action) {
    case TAction::Press:
        return report.Button == held;
    case TAction::Release:
        return report.Button == held || report.Button == TButton::None;
    case TAction::Move:
        return report.Button == TButton::None;
    default:
        return false;
    }
}

} // namespace

std::vector<TInput> TMouseTracker::Track(const TMouseReport& report, TInstant now) {
    std::vector<TInput> inputs;
    if (report.Action == TAction::Release) {
        // Taken early so that the MouseUp below carries the place of the release. For a release
        // that was missed, it carries the last known place instead.
        Where = report.Where;
    }
    // A second press of the held button gives a MouseUp here and then, with Held empty, a
    // MouseDown below.
    if (Held && ShowsReleased(report, *Held)) {
        inputs.push_back(Release());
    }
    const bool moved = Where != report.Where;
    Where = report.Where;

    if (Held) {
        if (moved) {
            inputs.push_back(Input(TKind::MouseMove));
        }
    } else if (report.Action == TAction::Press && report.Button == TButton::Middle) {
        // The middle button yields no input, but it does break up a double click.
        FirstClick.reset();
    } else if (report.Action == TAction::Press) {
        inputs.push_back(Press(report, now));
    } else if (report.Action == TAction::WheelUp || report.Action == TAction::WheelDown) {
        FirstClick.reset();
        inputs.push_back(Input(TKind::Wheel));
        inputs.back().WheelSteps = report.Action == TAction::WheelUp ? -1 : 1;
    }
    return inputs;
}

std::optional<TInstant> TMouseTracker::Deadline() const {
    return Held ? std::optional(NextRepeat) : std::nullopt;
}

TInput TMouseTracker::Repeat(TInstant now) {
    // Counted from now, not from the time that was due, so late calls do not pile up repeats.
    NextRepeat = now + RepeatInterval;
    return Input(TKind::MouseAuto);
}

TInput TMouseTracker::Press(const TMouseReport& report, TInstant now) {
    Held = report.Button;
    NextRepeat = now + RepeatDelay;

    TInput input = Input(TKind::MouseDown);
    input.Double = FirstClick && FirstClick->Button == report.Button &&
                   FirstClick->Where == Where && now - FirstClick->When <= DoubleDelay * TimerTick;
    // A double click is forgotten once made: with the standard delay, presses in one cell at 0,
    // 200 and 400 ms are single, double, single.
    FirstClick = input.Double ? std::nullopt : std::optional(TPress{report.Button, Where, now});
    return input;
}

TInput TMouseTracker::Release() {
    // Held is cleared first, so a MouseUp has no buttons set.
    Held.reset();
    return Input(TKind::MouseUp);
}

TInput TMouseTracker::Input(TKind kind) const {
    TInput input = {.Kind = kind, .Where = Where};
    if (Held) {
        // Held keeps the physical button, and the swap is made here: with MouseReverse, the right
        // one counts as mbLeftButton.
        input.Buttons = (*Held == TButton::Left) != MouseReverse ? mbLeftButton : mbRightButton;
    }
    return input;
}

} // namespace tavrolin
