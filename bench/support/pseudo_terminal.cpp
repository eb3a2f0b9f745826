/*
 * Puts a pseudo-terminal in the place of this process's standard input and output and counts what
 * is written to it. A thread reads the master side and keeps the counts of bytes and frames, which
 * are atomic because the benchmark reads them from another thread. The original descriptors are
 * kept from construction to destruction, when they are put back.
 */
#include "support/pseudo_terminal.h"

#include <array>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tavrolin {

TPseudoTerminal::TPseudoTerminal()
    : Master(posix_openpt(O_RDWR | O_NOCTTY)),
      Input(dup(STDIN_FILENO)),
      Output(dup(STDOUT_FILENO)) {
    if (Master < 0 || unlockpt(Master) != 0) {
        throw std::runtime_error("There is no pseudo-terminal");
    }
    const int line = open(ptsname(Master), O_RDWR | O_NOCTTY);
    const winsize size = {.ws_row = 25, .ws_col = 80};
    ioctl(line, TIOCSWINSZ, &size);
    dup2(line, STDIN_FILENO);
    dup2(line, STDOUT_FILENO);
    close(line);
    setenv("TERM", "xterm-256color", 1);
    unsetenv("NO_COLOR");
    Reader = std::thread([this] { ReadAll(); });
}

TPseudoTerminal::~TPseudoTerminal() {
    // Putting the old descriptors back closes the terminal's line, and that makes the read on
    // Master fail and ends the thread. Joining before this would wait for ever.
    dup2(Input, STDIN_FILENO);
    dup2(Output, STDOUT_FILENO);
    Reader.join();
    for (const int descriptor : {Master, Input, Output}) {
        close(descriptor);
    }
}

double TPseudoTerminal::BytesSentBy(const std::function<void()>& action) {
    const long before = Settle();
    action();
    return static_cast<double>(Settle() - before);
}

long TPseudoTerminal::Settle() {
    // Gives the reading thread time to take in what has been written; without it, late bytes would
    // be charged to the wrong action.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return Bytes;
}

void TPseudoTerminal::ReadAll() {
    constexpr std::string_view endOfFrame = "\x1B[?2026l";
    std::array<char, 4096> buffer;
    std::size_t matched = 0;
    for (ssize_t count = 0; (count = read(Master, buffer.data(), buffer.size())) > 0;) {
        Bytes += count;
        for (const char c : std::span(buffer.data(), count)) {
            // The match is carried over from one read to the next, so a sequence split between two
            // buffers still counts. Escape occurs only at the start of the sequence, so a mismatch
            // can fall back to 1 or 0 without looking at earlier characters.
            matched = c == endOfFrame[matched] ? matched + 1 : c == endOfFrame[0] ? 1 : 0;
            if (matched == endOfFrame.size()) {
                ++Frames;
                matched = 0;
            }
        }
    }
}

} // namespace tavrolin
