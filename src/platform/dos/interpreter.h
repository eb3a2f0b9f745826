#pragma once

#include <string>
#include <string_view>

namespace tavrolin {

/// Runs the command interpreter (COMSPEC, else SHELL, else /bin/sh) in the current DOS directory
/// and waits for it. `commandLine` is empty for a shell, or "/C" and a command. The terminal must
/// have been given back first. The interpreter inherits no file or lock, and Ctrl+C ends only it.
/// Returns a DOS error when it could not be started; how the command fared is not reported.
[[nodiscard]] int RunInterpreter(std::string_view commandLine);

/// The interpreter's file name, for a message about it.
std::string InterpreterTitle();

} // namespace tavrolin
