#pragma once

namespace tavrolin {

// Both give the terminal to the command interpreter, and take it back afterwards.

/// Asks for a command line and runs it. What it printed stays until a key is pressed.
void ExecuteDosCommand();

/// Runs the interpreter until the user leaves it.
void DosShell();

} // namespace tavrolin
