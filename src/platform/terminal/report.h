/*
 * Plain values for one piece of decoded terminal input, a key or a mouse event, compared member by
 * member.
 */
#pragma once

#include "platform/base/geometry.h"
#include "platform/terminal/keys.h"

#include <variant>

namespace tavrolin {

struct TKeyReport {
    KeyCode Key = kbNoKey;
    Byte ShiftState = 0;

    friend bool operator==(TKeyReport, TKeyReport) = default;
};

struct TMouseReport {
    enum class TAction { Press, Release, Move, WheelUp, WheelDown };
    // Left, Middle and Right must stay 0 to 2 and None 3, because MouseReport casts button bits to
    // this type.
    enum class TButton { Left, Middle, Right, None };

    TAction Action = TAction::Move;
    TButton Button = TButton::None;
    TPoint Where;
    Byte ShiftState = 0;

    friend bool operator==(TMouseReport, TMouseReport) = default;
};

/// What one character or sequence from the terminal says.
using TReport = std::variant<TKeyReport, TMouseReport>;

} // namespace tavrolin
