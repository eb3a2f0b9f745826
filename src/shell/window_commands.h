#pragma once

namespace tavrolin {

/// Enables Print and the commands of the Window menu as far as the open windows allow them.
void UpdateWindowCommands();

/// Closes windows from the front until one stays open.
void CloseAllWindows();

} // namespace tavrolin
