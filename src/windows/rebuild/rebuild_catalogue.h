#pragma once

namespace tavrolin {

/// The Rebuild Catalogue command. It is refused while a window shows or holds scans.
void RebuildCatalogue();

} // namespace tavrolin
