#pragma once

#include <functional>

namespace tavrolin {

/// Unwinds the program to its main body. Not a std::exception, so nothing catches it by accident.
struct THalt {
    int ExitCode;
};

/// A numbered stop: ends the program for a state that only a programming error can produce.
[[noreturn]] inline void Halt(int exitCode) {
    throw THalt{exitCode};
}

/// Chains a procedure that runs however the program ends, and is told the exit code.
void AddExitProc(std::function<void(int exitCode)> procedure);

/// Runs the chained procedures, the latest first, each once.
void RunExitProcs(int exitCode);

} // namespace tavrolin
