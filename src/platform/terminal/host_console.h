#pragma once

#include "platform/terminal/console.h"

namespace tavrolin {

/// The terminal on standard input and output.
TConsole& HostConsole();

/// What the environment (TERM, COLORTERM, NO_COLOR) says about the terminal.
TTerminalType TerminalTypeFromEnvironment();

} // namespace tavrolin
