#pragma once

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tavrolin {

struct TCommand {
    std::vector<std::string> Arguments; ///< the first names the program
    int Directory = -1;                 ///< where it starts, if not where we did
    int Input = -1;                     ///< given one, it runs unseen and away from the terminal
};

/// Returns 0 or an errno. The process gets no descriptor beyond the standard three, and every
/// signal in its default state.
int StartProcess(TCommand command, pid_t& process);

/// Whether the process succeeded; nothing when patience ran out and it was left running.
std::optional<bool> AwaitProcess(pid_t process, std::optional<std::chrono::seconds> patience = {});

/// Ignores a signal for as long as it lives.
class TIgnoredSignal {
public:
    explicit TIgnoredSignal(int signal);
    ~TIgnoredSignal();

    TIgnoredSignal(const TIgnoredSignal&) = delete;
    TIgnoredSignal& operator=(const TIgnoredSignal&) = delete;

private:
    int Signal;
    struct sigaction Before = {};
};

} // namespace tavrolin
