#pragma once

#include "platform/terminal/keys.h"
#include "support/drivers/input_bytes.h"
#include "support/drivers/screen_shot.h"

#include <cstdlib>
#include <string>

namespace tavrolin {

/// Where the mouse goes: "Cancel", {"Cancel", 1} for the second of them, or a cell {3, 4}.
struct TTarget {
    TTarget(const char* text, int occurrence = 0) : Text(text), Occurrence(occurrence) {}
    TTarget(std::string text, int occurrence = 0) : Text(std::move(text)), Occurrence(occurrence) {}
    TTarget(TPoint cell) : Cell(cell) {}
    TTarget(int x, int y) : Cell(TPoint{x, y}) {}

    std::optional<TPoint> On(const TScreenShot& screen) const {
        return Cell ? Cell : screen.Find(Text, Occurrence);
    }

    std::string Text;
    int Occurrence = 0;
    std::optional<TPoint> Cell;
};

/// What a person does at the keyboard and with the mouse. Every action returns the driver.
/// A driver adds Send(bytes), and Sight(target): the screen on which to look for a target.
template <typename Driver>
class TUser {
public:
    Driver& Press(KeyCode key, Byte shiftState = 0) {
        return Self().Send(KeyBytes(key, shiftState));
    }

    Driver& Type(std::string_view utf8) { return Self().Send(utf8); }

    Driver& Click(const TTarget& target, Byte shiftState = 0) {
        return Clicks(TMouseButton::Left, target, shiftState, 1);
    }

    Driver& DoubleClick(const TTarget& target, Byte shiftState = 0) {
        return Clicks(TMouseButton::Left, target, shiftState, 2);
    }

    Driver& RightClick(const TTarget& target, Byte shiftState = 0) {
        return Clicks(TMouseButton::Right, target, shiftState, 1);
    }

    /// Picks a line of a list.
    Driver& Choose(const TTarget& target) { return DoubleClick(target); }

    /// Presses the left button. Unlike Click, this can be the second half of a double click.
    Driver& MouseDown(const TTarget& target, Byte shiftState = 0) {
        if (!Aim(target)) {
            return Self();
        }
        Held = TMouseButton::Left;
        HeldShiftState = shiftState;
        return Self().Send(PressBytes(Held, Mouse, shiftState));
    }

    /// Moves the mouse, with the button and the modifiers of a MouseDown if one is in force.
    Driver& MouseMove(const TTarget& target) {
        return Aim(target) ? Self().Send(MoveBytes(Held, Mouse, HeldShiftState)) : Self();
    }

    Driver& MouseUp() {
        const TMouseButton button = std::exchange(Held, TMouseButton::None);
        return Self().Send(ReleaseBytes(button, Mouse, std::exchange(HeldShiftState, 0)));
    }

    Driver& Drag(const TTarget& from, const TTarget& to, Byte shiftState = 0) {
        Clicks(TMouseButton::Left, from, 0, 0);
        return MouseDown(from, shiftState).MouseMove(to).MouseUp();
    }

    /// Turns the wheel over a target; negative steps are up.
    Driver& Wheel(const TTarget& target, int steps) {
        if (!Aim(target)) {
            return Self();
        }
        std::string bytes;
        for (int step = 0; step < std::abs(steps); ++step) {
            bytes += PressBytes(steps < 0 ? TMouseButton::WheelUp : TMouseButton::WheelDown, Mouse);
        }
        return Self().Send(bytes);
    }

private:
    Driver& Self() { return static_cast<Driver&>(*this); }

    Driver& Clicks(TMouseButton button, const TTarget& target, Byte shiftState, int count) {
        return Aim(target) ? Self().Send(ClickBytes(button, Mouse, shiftState, count)) : Self();
    }

    bool Aim(const TTarget& target) {
        const TScreenShot screen = Self().Sight(target);
        const auto cell = target.On(screen);
        if (!cell) {
            ADD_FAILURE() << "Cannot point at \"" << target.Text << "\" on " << screen;
        }
        Mouse = cell.value_or(Mouse);
        return cell.has_value();
    }

    TPoint Mouse;
    TMouseButton Held = TMouseButton::None;
    Byte HeldShiftState = 0;
};

} // namespace tavrolin
