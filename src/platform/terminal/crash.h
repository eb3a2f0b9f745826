#pragma once

#include <csignal>
#include <optional>
#include <span>

namespace tavrolin {

/// The number of the run-time error that a signal stands for. Nothing for a signal that is no
/// fault of the program's, such as one that another process sent.
std::optional<int> CrashCode(const siginfo_t& signal);

/// Writes over the marks of a report. The address is that of the failed instruction, counted from
/// the start of the executable. Safe in a signal handler, whose third argument is `context`.
void FillCrashReport(std::span<char> report, int code, const void* context);

} // namespace tavrolin
