#pragma once

// Everything about the host's terminal that signal handlers touch. While raw mode is on or a
// sequence is guarded, a signal that ends or stops the program first puts the terminal back as it
// was found. At other times the process has the signal handling that it came with.

#include "platform/base/clock.h"

#include <string_view>

namespace tavrolin {

void GuardRawMode(bool raw);

/// Sets what is sent before the program dies or stops, and what when it is continued.
void GuardSequences(std::string_view leave, std::string_view enter);

/// Sets what is sent after a crash, once the terminal is as it was found.
void GuardCrashReport(std::string_view bytes);

/// Writes all of `bytes`, unless the terminal has gone.
void WriteToTerminal(std::string_view bytes);

/// Sleeps until the terminal can be read or has gone (true), or until a disturbance or the end of
/// `patience` (false).
bool AwaitTerminal(TDuration patience);

/// True once after the terminal was resized or the program continued.
bool TakeDisturbance();

} // namespace tavrolin
