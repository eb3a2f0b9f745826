/*
 * Runs the user's shell in the current DOS directory and waits for it to end. The directory is
 * resolved first, the command line is translated, and the terminal is taken back afterwards. The
 * result tells whether the shell could be started, not how it ended.
 */
#include "platform/dos/interpreter.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/dos/host/failure.h"
#include "platform/dos/host/process.h"
#include "platform/dos/host/resolver.h"

#include <cerrno>
#include <cstdlib>

#include <unistd.h>

namespace tavrolin {
namespace {

constexpr std::string_view CommandSwitch = "/C";

std::string InterpreterName() {
    for (const char* variable : {"COMSPEC", "SHELL"}) {
        // A variable that is set but empty is passed over.
        if (const char* name = std::getenv(variable); name != nullptr && *name != '\0') {
            return name;
        }
    }
    return "/bin/sh";
}

} // namespace

std::string InterpreterTitle() {
    const std::string name = InterpreterName();
    return FromUtf8(name.substr(name.rfind('/') + 1));
}

int RunInterpreter(std::string_view commandLine) {
    // Run anywhere else, a command would act on the wrong files.
    THostDirectory directory;
    if (const int error = ResolveDirectory("", directory)) {
        return error;
    }
    if (directory.IsSealed()) {
        // Its descriptor would be -1, which StartProcess takes as leave to stay in our own
        // directory.
        return errAccessDenied;
    }
    TCommand command = {{InterpreterName()}, directory.Get()};
    // "/C dir" becomes "-c" and " dir"; with any other text the shell starts without arguments.
    if (SameText(commandLine.substr(0, CommandSwitch.size()), CommandSwitch)) {
        command.Arguments.emplace_back("-c");
        command.Arguments.push_back(ToUtf8(commandLine.substr(CommandSwitch.size())));
    }

    // Ctrl+C is meant for the shell while we wait.
    const TIgnoredSignal interrupt(SIGINT);
    const TIgnoredSignal quit(SIGQUIT);
    const bool inForeground = tcgetpgrp(STDIN_FILENO) == getpgrp();
    pid_t process = 0;
    if (const int error = StartProcess(std::move(command), process)) {
        return error == EAGAIN ? errNotEnoughMemory : DosErrorOf(error);
    }
    AwaitProcess(process);
    // A shell that was killed has not handed the terminal back.
    if (inForeground) {
        // Changing the foreground group from the background raises SIGTTOU, which would stop us.
        const TIgnoredSignal background(SIGTTOU);
        tcsetpgrp(STDIN_FILENO, getpgrp());
    }
    return errNone;
}

} // namespace tavrolin
