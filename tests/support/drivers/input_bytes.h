#pragma once

// What an xterm sends for the things that a person does.

#include "platform/base/geometry.h"
#include "platform/terminal/keys.h"

#include <string>

namespace tavrolin {

/// Esc is sent in its long form, which needs no pause after it.
std::string KeyBytes(KeyCode key, Byte shiftState = 0);

/// The numbers by which a mouse report names its button.
enum class TMouseButton { Left = 0, Middle = 1, Right = 2, None = 3, WheelUp = 64, WheelDown = 65 };

std::string PressBytes(TMouseButton button, TPoint where, Byte shiftState = 0);
std::string MoveBytes(TMouseButton button, TPoint where, Byte shiftState = 0);
std::string ReleaseBytes(TMouseButton button, TPoint where, Byte shiftState = 0);

/// `count` clicks, which never make a double click with an earlier one.
std::string ClickBytes(TMouseButton button, TPoint where, Byte shiftState, int count);

} // namespace tavrolin
