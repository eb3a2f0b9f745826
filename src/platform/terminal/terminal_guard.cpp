#include "platform/terminal/terminal_guard.h"

#include "platform/base/scope.h"
#include "platform/terminal/crash.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace tavrolin {
namespace {

constexpr std::array EndingSignals = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGILL, SIGTRAP,
                                      SIGABRT, SIGBUS,  SIGFPE,  SIGSEGV, SIGSYS, SIGXCPU,
                                      SIGALRM, SIGUSR1, SIGUSR2, SIGPIPE, SIGXFSZ};

/// A text that a handler can read even when the heap is in ruins.
class TFixedText {
public:
    void Assign(std::string_view text) { Size = text.copy(Bytes.data(), Bytes.size()); }
    std::string_view View() const { return {Bytes.data(), Size}; }
    std::span<char> Chars() { return {Bytes.data(), Size}; }

private:
    std::array<char, 2048> Bytes{};
    std::size_t Size = 0;
};

// Outside the handlers these change only while signals are held back.
TFixedText Leave;
TFixedText Enter;
TFixedText CrashReport;
bool Raw = false;
termios FoundMode;
bool Installed = false;
std::array<struct sigaction, NSIG> FoundActions;

std::atomic<bool> GivenBack = false;
std::atomic<bool> Disturbed = false;

/// Holds signals back for a scope.
class TSignalBlock {
public:
    TSignalBlock() {
        sigset_t all;
        sigfillset(&all);
        // A background job must be stopped when it reaches for the terminal.
        sigdelset(&all, SIGTTOU);
        sigprocmask(SIG_BLOCK, &all, &Before);
    }
    ~TSignalBlock() { sigprocmask(SIG_SETMASK, &Before, nullptr); }

    sigset_t Before;
};

void ApplyRawMode() {
    termios mode = FoundMode;
    cfmakeraw(&mode);
    mode.c_oflag = FoundMode.c_oflag;
    mode.c_cflag = FoundMode.c_cflag;
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
}

void RestoreFoundMode() {
    // Mouse reports that nobody read would be typed at the shell.
    tcflush(STDIN_FILENO, TCIFLUSH);
    tcsetattr(STDIN_FILENO, TCSANOW, &FoundMode);
}

void GiveBack() {
    if (GivenBack.exchange(true)) {
        return;
    }
    WriteToTerminal(Leave.View());
    if (Raw) {
        RestoreFoundMode();
    }
}

void TakeAgain() {
    // First, because in the background this stops the program until it is brought forward.
    if (Raw) {
        ApplyRawMode();
    }
    // SIGSTOP gives no chance to leave, and some sequences must not be sent twice in a row.
    if (!GivenBack.exchange(false)) {
        WriteToTerminal(Leave.View());
    }
    WriteToTerminal(Enter.View());
    Disturbed = true;
}

/// Touches neither the heap nor any state but this file's: all else may be in ruins.
[[noreturn]] void ReportCrash(int code, const void* context) {
    FillCrashReport(CrashReport.Chars(), code, context);
    if (Raw) {
        // Only the mode is taken again, and a signal during the wait still puts it back.
        Leave.Assign("");
        GivenBack = false;
        ApplyRawMode();
    }
    WriteToTerminal(CrashReport.View());
    pollfd input = {.fd = STDIN_FILENO, .events = POLLIN};
    while (poll(&input, 1, -1) < 0 && errno == EINTR) {
    }
    GiveBack();
    _exit(1);
}

void OnEnd(int signal, siginfo_t* info, void* context) {
    GiveBack();
    // A handler that the process came with, a sanitizer's for one, has more to say.
    if (const auto code = CrashCode(*info);
        code && FoundActions[signal].sa_handler == SIG_DFL && !CrashReport.View().empty()) {
        ReportCrash(*code, context);
    }
    sigaction(signal, &FoundActions[signal], nullptr);
    raise(signal);
}

void OnStop(int signal, siginfo_t* /*info*/, void* /*context*/) {
    const auto keepErrno = ScopedValue(errno, 0);
    GiveBack();
    struct sigaction ours {};
    sigaction(signal, &FoundActions[signal], &ours);
    raise(signal);
    sigaction(signal, &ours, nullptr);

    // The stop is dropped when no shell is there to continue the program.
    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&pending, SIGCONT) == 0) {
        TakeAgain();
    }
}

void OnContinue(int /*signal*/, siginfo_t* /*info*/, void* /*context*/) {
    const auto keepErrno = ScopedValue(errno, 0);
    TakeAgain();
}

void OnResize(int /*signal*/, siginfo_t* /*info*/, void* /*context*/) {
    Disturbed = true;
}

void Catch(int signal, void (*handler)(int, siginfo_t*, void*), int flags,
           std::initializer_list<int> heldBack) {
    struct sigaction action {};
    action.sa_sigaction = handler;
    action.sa_flags = flags | SA_SIGINFO | SA_RESTART;
    for (const int other : heldBack) {
        sigaddset(&action.sa_mask, other);
    }
    sigaction(signal, &action, nullptr);
}

/// Lets OnEnd run when the crash is an overflow of the stack.
void ProvideSignalStack() {
    static std::array<char, 64 * 1024> memory;
    stack_t stack{};
    if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE) != 0) {
        stack = {.ss_sp = memory.data(), .ss_flags = 0, .ss_size = memory.size()};
        sigaltstack(&stack, nullptr);
    }
}

/// Remembers how a signal is handled. False when it is ignored, and so must stay.
bool Remember(int signal) {
    sigaction(signal, nullptr, &FoundActions[signal]);
    return FoundActions[signal].sa_handler != SIG_IGN;
}

void Install() {
    ProvideSignalStack();
    for (const int signal : EndingSignals) {
        if (Remember(signal)) {
            Catch(signal, OnEnd, SA_ONSTACK, {SIGTSTP, SIGCONT, SIGTTOU});
        }
    }
    if (Remember(SIGTSTP)) {
        Catch(SIGTSTP, OnStop, SA_NODEFER, {SIGCONT});
    }
    Remember(SIGCONT);
    Catch(SIGCONT, OnContinue, 0, {SIGTSTP});
    Remember(SIGWINCH);
    Catch(SIGWINCH, OnResize, 0, {});
}

void Uninstall() {
    for (const int signal : EndingSignals) {
        sigaction(signal, &FoundActions[signal], nullptr);
    }
    for (const int signal : {SIGTSTP, SIGCONT, SIGWINCH}) {
        sigaction(signal, &FoundActions[signal], nullptr);
    }
}

void UpdateHandlers() {
    const bool needed = Raw || !Leave.View().empty();
    if (needed != std::exchange(Installed, needed)) {
        needed ? Install() : Uninstall();
    }
}

} // namespace

void GuardRawMode(bool raw) {
    const TSignalBlock block;
    if (raw == Raw) {
        return;
    }
    if (raw) {
        // Waits for the foreground, so that the mode found is not that of the shell's editor.
        tcdrain(STDIN_FILENO);
        if (tcgetattr(STDIN_FILENO, &FoundMode) != 0) {
            return;
        }
        ApplyRawMode();
    } else {
        RestoreFoundMode();
    }
    Raw = raw;
    UpdateHandlers();
}

void GuardSequences(std::string_view leave, std::string_view enter) {
    const TSignalBlock block;
    Leave.Assign(leave);
    Enter.Assign(enter);
    UpdateHandlers();
}

void GuardCrashReport(std::string_view bytes) {
    const TSignalBlock block;
    CrashReport.Assign(bytes);
}

void WriteToTerminal(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno == EAGAIN) {
            pollfd output = {.fd = STDOUT_FILENO, .events = POLLOUT};
            poll(&output, 1, -1);
        } else if (errno != EINTR) {
            return;
        }
    }
}

bool AwaitTerminal(TDuration patience) {
    pollfd input = {.fd = STDIN_FILENO, .events = POLLIN};
    if (patience == TDuration::zero()) {
        return poll(&input, 1, 0) > 0;
    }
    const auto seconds = std::chrono::floor<std::chrono::seconds>(patience);
    const timespec timeout = {.tv_sec = seconds.count(), .tv_nsec = (patience - seconds).count()};

    // A signal between the test and the sleep would otherwise be slept through.
    const TSignalBlock block;
    return !Disturbed && ppoll(&input, 1, &timeout, &block.Before) > 0;
}

bool TakeDisturbance() {
    return Disturbed.exchange(false);
}

} // namespace tavrolin
