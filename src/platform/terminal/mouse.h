#pragma once

#include "platform/base/bytes.h"
#include "platform/base/geometry.h"

namespace tavrolin {

/// 0 until the terminal has reported a mouse.
inline int ButtonCount = 0;

/// The cell where the mouse was last seen.
inline TPoint MouseWhere;

/// Swaps the left and right buttons.
inline bool MouseReverse = false;

/// The longest pause within a double click, in timer ticks of 1/18.2 s.
inline constexpr Word StandardDoubleDelay = 8;
inline Word DoubleDelay = StandardDoubleDelay;

/// True while the program draws the pointer itself, by inverting the cell under the mouse.
inline bool SoftCursor = false;

void SoftMouseCursorOn();
void SoftMouseCursorOff();

/// Hides nest; a show too many is absorbed.
void ShowMouse();
void HideMouse();

} // namespace tavrolin
