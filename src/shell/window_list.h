#pragma once

namespace tavrolin {

/// Lists the open windows by title, and selects the one that the user picks.
void ShowWindowList();

} // namespace tavrolin
