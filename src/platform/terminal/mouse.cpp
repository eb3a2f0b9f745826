#include "platform/terminal/mouse.h"

#include "platform/terminal/internal.h"
#include "platform/terminal/video.h"

#include <algorithm>

namespace tavrolin {
namespace {

constexpr int ButtonsInUse = 2;

int HideCount = 0;

/// False from switching the pointer on until the first show or move.
bool PointerPlaced = false;

} // namespace

void SoftMouseCursorOn() {
    SoftCursor = true;
    HideCount = 0;
    PointerPlaced = false;
    UpdateMotionReports();
}

void SoftMouseCursorOff() {
    SoftCursor = false;
    UpdateMotionReports();
}

// The terminal's own pointer is not the program's to hide.

void ShowMouse() {
    if (ButtonCount > 0 && SoftCursor) {
        HideCount = std::max(HideCount - 1, 0);
        PointerPlaced = true;
    }
}

void HideMouse() {
    if (ButtonCount > 0 && SoftCursor) {
        ++HideCount;
    }
}

bool MouseSeenAt(TPoint where) {
    const auto before = PointerCell();
    ButtonCount = ButtonsInUse;
    MouseWhere = {std::min(where.X, std::max(ScreenBuffer.Size.X - 1, 0)),
                  std::min(where.Y, std::max(ScreenBuffer.Size.Y - 1, 0))};
    PointerPlaced = true;
    return PointerCell() != before;
}

std::optional<TPoint> PointerCell() {
    if (!SoftCursor || HideCount > 0 || !PointerPlaced) {
        return std::nullopt;
    }
    return MouseWhere;
}

void UpdateMotionReports() {
    if (SoftCursor && InForce(TChange::Reports)) {
        // The kinds of tracking exclude each other, so the undoing asks for drags again.
        Change(TChange::Motion, "\x1B[?1003h", "\x1B[?1003l\x1B[?1002h");
    } else {
        Revert(TChange::Motion);
    }
}

void ResetMouse() {
    ButtonCount = 0;
    MouseWhere = {};
    MouseReverse = false;
    DoubleDelay = StandardDoubleDelay;
    SoftCursor = false;
}

} // namespace tavrolin
