/*
 * Turns what the console delivers into a queue of inputs and hands them out one at a time.
 * PollInput and WaitInput fetch only when the queue is empty: Accept passes bytes through the
 * decoder, and mouse reports on through the tracker, and Deliver takes the front entry. InitEvents
 * resets this shared state before it asks for reports.
 */
#include "platform/terminal/input.h"

#include "platform/terminal/console.h"
#include "platform/terminal/decoder.h"
#include "platform/terminal/internal.h"
#include "platform/terminal/mouse_tracker.h"
#include "platform/terminal/video.h"

#include <deque>

namespace tavrolin {
namespace {

constexpr const char* StartReports = "\x1B[?1036s\x1B[?1036h" // Alt sends Esc
                                     "\x1B[>4;1m"             // Ctrl+Enter differs from Enter
                                     "\x1B[?1000h\x1B[?1002h" // presses and drags
                                     "\x1B[?1006h";           // in the SGR form
// Undoes the modes in reverse order. The final r restores the Alt setting that the s in
// StartReports saved.
constexpr const char* StopReports = "\x1B[?1006l\x1B[?1002l\x1B[?1000l\x1B[>4m\x1B[?1036r";

struct TQueuedInput {
    TInput Input;
    Byte ShiftState = 0;
};

TInputDecoder Decoder;
TMouseTracker Mouse;
std::deque<TQueuedInput> Queue;
Byte LatestShiftState = 0;

void Accept(const TArrival& arrival) {
    if (arrival.Gone) {
        throw THangUp{};
    }
    if (arrival.Disturbed) {
        // Carries the present shift state, so that delivering a resize does not alter
        // GetShiftState.
        Queue.push_back({{.Kind = TInput::TKind::Resize}, LatestShiftState});
    }
    // With a sequence unfinished, the decoder is fed even without bytes, since that is how a lone
    // Esc times out into a key.
    if (arrival.Bytes.empty() && !Decoder.Deadline()) {
        return;
    }
    const TInstant now = Now();
    bool pointerMoved = false;
    for (const TReport& report : Decoder.Feed(arrival.Bytes, now)) {
        if (const auto* key = std::get_if<TKeyReport>(&report)) {
            Queue.push_back({{.Key = key->Key}, key->ShiftState});
            continue;
        }
        const auto& mouse = std::get<TMouseReport>(report);
        pointerMoved |= MouseSeenAt(mouse.Where);
        for (const TInput& input : Mouse.Track(mouse, now)) {
            Queue.push_back({input, mouse.ShiftState});
        }
    }
    if (pointerMoved) {
        PresentScreen();
    }
}

std::optional<TInput> Deliver() {
    // Auto-repeat comes only when nothing is queued, so it cannot overtake a MouseUp.
    if (Queue.empty()) {
        const auto repeat = Mouse.Deadline();
        return repeat && Now() >= *repeat ? std::optional(Mouse.Repeat(Now())) : std::nullopt;
    }
    const TQueuedInput next = Queue.front();
    Queue.pop_front();
    LatestShiftState = next.ShiftState;
    // The screen changes size only now, so inputs taken earlier are handled at the old size.
    if (next.Input.Kind == TInput::TKind::Resize) {
        FollowTerminal();
    }
    return next.Input;
}

} // namespace

void InitEvents() {
    if (InForce(TChange::Reports)) {
        return;
    }
    ResetInput();
    Console().SetRaw(true);
    Change(TChange::Reports, StartReports, StopReports);
    UpdateMotionReports();
}

void DoneEvents() {
    // Undoing Motion asks for drag reports again, so it must come before Reports, which switches
    // them off.
    Revert(TChange::Motion);
    Revert(TChange::Reports);
    Console().SetRaw(false);
}

std::optional<TInput> PollInput() {
    if (Queue.empty()) {
        Accept(Console().Poll());
    }
    return Deliver();
}

std::optional<TInput> WaitInput(TInstant deadline) {
    if (Queue.empty()) {
        // Wakes for the earliest of the caller's deadline, an unfinished sequence and the next
        // auto-repeat.
        Accept(Console().Wait(std::min({deadline, Decoder.Deadline().value_or(deadline),
                                        Mouse.Deadline().value_or(deadline)})));
    }
    return Deliver();
}

Byte GetShiftState() {
    return LatestShiftState;
}

void ResetInput() {
    Decoder = TInputDecoder(Console().Type().Keys);
    Mouse = {};
    Queue.clear();
    LatestShiftState = 0;
}

} // namespace tavrolin
