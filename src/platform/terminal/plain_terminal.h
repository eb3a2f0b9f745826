#pragma once

// The terminal as the shell has it: before InitVideo, and after DoneVideo and DoneEvents.

#include "platform/base/geometry.h"

#include <string_view>

namespace tavrolin {

/// False when standard input or output is no terminal, so that the program cannot run.
bool HasTerminal();

/// Writes code page text. Carriage return and line feed act; every other byte shows its picture.
void PrintStr(std::string_view text);

/// Blanks the terminal and puts the cursor in the top left corner.
void ClearTerminal();

/// Puts the cursor on a cell, counted from (0, 0).
void MoveTerminalCursor(TPoint to);

/// Drops what was typed ahead and waits for one key, without echo. Returns at once when the
/// terminal has gone.
void WaitForKey();

} // namespace tavrolin
