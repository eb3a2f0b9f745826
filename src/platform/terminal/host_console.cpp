/*
 * Joins the program to the terminal on standard input and output. Poll and Wait both lead to
 * Receive, which waits for input, reads what is there, collects any disturbance and sets the time
 * before which Poll will not look again. Raw mode, rescue sequences and output go to the terminal
 * guard. The terminal's type is worked out from environment variables alone.
 */
#include "platform/terminal/host_console.h"

#include "platform/terminal/terminal_guard.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace tavrolin {
namespace {

using namespace std::chrono_literals;

constexpr TDuration PollInterval = 2ms;
constexpr TDuration LongestSleep = 1h;

/// For a line that does not know its size, as serial lines do not.
constexpr TPoint AssumedSize = {80, 24};

// An unset variable and an empty one look the same to the callers.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The refusals come first, so NO_COLOR wins over COLORTERM. A term of vt100 gets no colour,
// vte-256color passes the vt test and gets the palette, and plain xterm gets sixteen unless
// COLORTERM says more.
TColorDepth ColorDepth(std::string_view term) {
    const auto has = [term](std::string_view part) { return term.find(part) != term.npos; };
    if (!Environment("NO_COLOR").empty() || term.empty() || term == "dumb" || has("-mono") ||
        term.ends_with("-m") || (term.starts_with("vt") && !term.starts_with("vte"))) {
        return TColorDepth::None;
    }
    const std::string_view colorTerm = Environment("COLORTERM");
    if (has("256color") || has("direct") || colorTerm == "truecolor" || colorTerm == "24bit") {
        return TColorDepth::Palette;
    }
    return TColorDepth::Sixteen;
}

class THostConsole final : public TConsole {
public:
    bool IsTerminal() override { return isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0; }
    TTerminalType Type() override { return TerminalTypeFromEnvironment(); }

    TPoint Size() override {
        winsize size{};
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
            return AssumedSize;
        }
        return {size.ws_col, size.ws_row};
    }

    void SetRaw(bool raw) override { GuardRawMode(raw); }

    void SetRescue(std::string_view leave, std::string_view enter) override {
        GuardSequences(leave, enter);
    }

    void Write(std::string_view bytes) override { WriteToTerminal(bytes); }

    // Between looks this answers with an empty arrival and no read, so a busy loop may call it
    // freely. News of a disturbance waits for the next look too.
    TArrival Poll() override { return Now() < NextPoll ? TArrival{} : Receive(0ns); }

    TArrival Wait(TInstant deadline) override {
        const TInstant now = Now();
        // A deadline of TInstant::max() becomes a sleep of an hour, so callers must expect an
        // empty arrival before their deadline.
        return deadline <= now ? Poll() : Receive(std::min(deadline - now, LongestSleep));
    }

    void DiscardInput() override { tcflush(STDIN_FILENO, TCIFLUSH); }

private:
    TArrival Receive(TDuration patience) {
        TArrival arrival;
        if (AwaitTerminal(patience)) {
            std::array<char, 4096> buffer;
            const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
            if (count > 0) {
                arrival.Bytes.assign(buffer.data(), static_cast<std::size_t>(count));
            } else {
                // A read of 0 bytes is the end of input. An interrupted read, or one that found
                // nothing after all, is no reason to give the terminal up.
                arrival.Gone = count == 0 || (errno != EINTR && errno != EAGAIN);
            }
        }
        arrival.Disturbed = TakeDisturbance();
        NextPoll = Now() + PollInterval;
        return arrival;
    }

    TInstant NextPoll;
};

} // namespace

TConsole& HostConsole() {
    static THostConsole console;
    return console;
}

TTerminalType TerminalTypeFromEnvironment() {
    const std::string_view term = Environment("TERM");
    return {ColorDepth(term), term.starts_with("rxvt") ? TKeyDialect::Rxvt : TKeyDialect::Xterm};
}

} // namespace tavrolin
