/*
 * Starts the program if there is a terminal and the machine accepts it; otherwise prints the
 * refusal and returns 2.
 */
#include "platform/dos/machine.h"
#include "platform/terminal/plain_terminal.h"
#include "shell/program.h"

#include <cstdio>

int main() {
    using namespace tavrolin;

    const auto refusal = HasTerminal() ? StartMachine() : "Tavrolin needs a terminal.";
    if (refusal) {
        std::fprintf(stderr, "%s\n", refusal->c_str());
        return 2;
    }
    return RunProgram();
}
