/*
 * Starts programs, waits for them and shields this process from signals meanwhile. StartProcess
 * prepares descriptors, directory and signals through posix_spawn, and AwaitProcess collects the
 * exit status of the process it started. Signals that a TIgnoredSignal holds back here still work
 * in the new process, which gets them all reset.
 */
#include "platform/dos/host/process.h"

#include "platform/dos/host/calls.h"

#include <cerrno>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrolin {

int StartProcess(TCommand command, pid_t& process) {
    if (const int injected = AskHook(THostCall::Spawn)) {
        return injected;
    }
    // Were it ignored, as our own parent may have left it, exit statuses would be lost.
    std::signal(SIGCHLD, SIG_DFL);

    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (command.Directory >= 0) {
        posix_spawn_file_actions_addfchdir_np(&actions, command.Directory);
    }
    // The order matters: standard error copies the standard output just opened, and the
    // descriptors above 2 are closed last because Directory and Input may be among them.
    if (command.Input >= 0) {
        posix_spawn_file_actions_adddup2(&actions, command.Input, STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        flags |= POSIX_SPAWN_SETSID;
    }
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, flags);
    sigset_t signals;
    // Ignored signals stay ignored across an exec, so each is put back to its default explicitly.
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);

    std::vector<char*> arguments;
    for (std::string& argument : command.Arguments) {
        // These pointers lead into the strings of `command`, which is held by value and outlives
        // the call.
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);
    const int error =
        posix_spawnp(&process, arguments[0], &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::optional<bool> AwaitProcess(pid_t process, std::optional<std::chrono::seconds> patience) {
    // The host's own clock, because no wound one would make the process finish sooner.
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds pause(2);
    const auto start = Clock::now();
    // With patience this polls every 2 ms, and at least once; without, waitpid itself blocks. An
    // interrupted wait is tried again.
    do {
        int status = 0;
        const pid_t ended = waitpid(process, &status, patience ? WNOHANG : 0);
        if (ended > 0 || (ended < 0 && errno != EINTR)) {
            // Status 0 means a normal exit with code 0. Exit code 1, death by a signal and a
            // failed wait all give false.
            return ended > 0 && status == 0;
        }
        std::this_thread::sleep_for(pause);
    } while (!patience || Clock::now() - start < *patience);
    return std::nullopt;
}

TIgnoredSignal::TIgnoredSignal(int signal) : Signal(signal) {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(Signal, &ignore, &Before);
}

// Restores the action found at the start, so objects for the same signal must end in reverse
// order.
TIgnoredSignal::~TIgnoredSignal() {
    sigaction(Signal, &Before, nullptr);
}

} // namespace tavrolin
