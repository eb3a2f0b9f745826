#pragma once

// The terminal as the shell has it: before InitVideo, and after DoneVideo and DoneEvents.

#include <string_view>

namespace tavrolin {

/// False when standard input or output is no terminal, so that the program cannot run.
bool HasTerminal();

/// Writes code page text. Carriage return and line feed act; every other byte shows its picture.
void PrintStr(std::string_view text);

/// Blanks the terminal and puts the cursor in the top left corner.
void ClearTerminal();

/// Drops what was typed ahead and waits for one key, without echo. Returns at once when the
/// terminal has gone.
void WaitForKey();

// What a crash report holds where the number and the address of the error go.
inline constexpr std::string_view CrashCodeMark = "###";
inline constexpr std::string_view CrashAddressMark = "????:????";

/// Sets the text, as for PrintStr, with which a crash ends the program: the terminal is given back
/// and cleared, the text shown and a key awaited. The exit status is 1, and no exit procedure runs.
void SetCrashReport(std::string_view report);

} // namespace tavrolin
