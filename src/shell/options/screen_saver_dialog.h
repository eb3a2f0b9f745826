#pragma once

namespace tavrolin {

/// Lets the user change whether and when the screen saver starts, and how often its box moves.
void SetupScreenSaver();

} // namespace tavrolin
