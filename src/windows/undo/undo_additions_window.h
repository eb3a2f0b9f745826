#pragma once

namespace tavrolin {

/// Opens the Undo Additions window, or brings it to the front.
void OpenUndoAdditions();

} // namespace tavrolin
