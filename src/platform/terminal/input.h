#pragma once

#include "platform/base/clock.h"
#include "platform/base/geometry.h"
#include "platform/terminal/keys.h"

#include <optional>

namespace tavrolin {

inline constexpr Byte mbLeftButton = 0x01;
inline constexpr Byte mbRightButton = 0x02;

/// One thing that the user did.
struct TInput {
    enum class TKind {
        Key,
        MouseDown,
        MouseUp,
        MouseMove, ///< with a button held
        MouseAuto, ///< a button is still held
        Wheel,
        Resize, ///< the screen has a new size, or must be drawn afresh
    };

    TKind Kind = TKind::Key;
    KeyCode Key = kbNoKey;
    TPoint Where = {};
    Byte Buttons = 0;
    bool Double = false; ///< the second press of a double click
    int WheelSteps = 0;  ///< negative is up
};

/// Thrown by the calls below when the terminal has gone away, so that the program unwinds and ends.
struct THangUp {};

/// Starts and stops listening to the keyboard and the mouse.
void InitEvents();
void DoneEvents();

/// The next input if there is one. Never waits, and most calls make no system call.
std::optional<TInput> PollInput();

/// Sleeps until the next input or until `deadline`. May give up early.
std::optional<TInput> WaitInput(TInstant deadline);

/// The modifier keys that were held for the latest input.
Byte GetShiftState();

} // namespace tavrolin
