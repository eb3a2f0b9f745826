#pragma once

namespace tavrolin {

/// Enables those commands of the Window menu that the open windows allow, and disables the others.
void UpdateWindowCommands();

/// Closes windows from the front until one stays open.
void CloseAllWindows();

} // namespace tavrolin
