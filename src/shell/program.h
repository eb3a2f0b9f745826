#pragma once

namespace tavrolin {

/// The program from start-up to its last words, on a machine that has been started. The result is
/// the process's exit status: 0, or 1 after a numbered stop, an exception or the terminal's loss.
int RunProgram();

} // namespace tavrolin
