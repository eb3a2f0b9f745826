#pragma once

namespace tavrolin {

/// Arranges the last words on the plain terminal: the farewell for exit code 0, and for any other,
/// or a crash, a boxed report that waits for a key.
void InstallExitReport();

} // namespace tavrolin
