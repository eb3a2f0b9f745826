/*
 * Sorts a signal into a run-time error number, and writes that number and the address of the
 * failed instruction into a report prepared beforehand. The report is overwritten in place at its
 * marks, so its length never changes and nothing is allocated.
 */
#include "platform/terminal/crash.h"

#include "platform/terminal/plain_terminal.h"

#include <cstdint>

#include <ucontext.h>
#include <unistd.h>

extern "C" const char __executable_start; // from the linker

namespace tavrolin {
namespace {

constexpr int DivisionByZero = 200;
constexpr int ArithmeticOverflow = 215;
constexpr int ProtectionFault = 216;
constexpr int Aborted = 217;

// Counted from the start of the executable, the address does not depend on where the system loaded
// it.
std::uintptr_t CodeAddress([[maybe_unused]] const ucontext_t& context) {
    [[maybe_unused]] const auto start = reinterpret_cast<std::uintptr_t>(&__executable_start);
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(context.uc_mcontext.gregs[REG_RIP]) - start;
#elif defined(__aarch64__)
    return context.uc_mcontext.pc - start;
#else
    return 0;
#endif
}

void FillMark(std::span<char> report, std::string_view mark, std::uintptr_t number, unsigned base) {
    const std::size_t start = std::string_view(report.data(), report.size()).find(mark);
    for (std::size_t i = start == mark.npos ? 0 : mark.size(); i-- > 0;) {
        if (mark[i] != ':') {
            report[start + i] = "0123456789ABCDEF"[number % base];
            number /= base;
        }
    }
}

} // namespace

std::optional<int> CrashCode(const siginfo_t& signal) {
    // abort() signals from within the process, with a code that the next test would turn away, so
    // this must come first.
    if (signal.si_signo == SIGABRT && signal.si_pid == getpid()) {
        return Aborted;
    }
    if (signal.si_code <= SI_USER) {
        return std::nullopt;
    }
    switch (signal.si_signo) {
    case SIGFPE:
        return DivisionByZero;
    case SIGILL: // The compiler's overflow trap is one of these two, by the processor.
    case SIGTRAP:
        return ArithmeticOverflow;
    case SIGSEGV:
    case SIGBUS:
        return ProtectionFault;
    default:
        return std::nullopt;
    }
}

void FillCrashReport(std::span<char> report, int code, const void* context) {
    FillMark(report, CrashCodeMark, static_cast<std::uintptr_t>(code), 10);
    FillMark(report, CrashAddressMark, CodeAddress(*static_cast<const ucontext_t*>(context)), 16);
}

} // namespace tavrolin
