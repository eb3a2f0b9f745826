#pragma once

namespace tavrolin {

/// The last words on the plain terminal: the farewell for exit code 0, and for any other a boxed
/// report that waits for a key.
void ShowExitReport(int exitCode);

} // namespace tavrolin
