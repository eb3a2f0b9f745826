#pragma once

#include <optional>

namespace tavrolin {

enum class TPrintScope { Files, Directories, Both };

struct TPrintScanOptions {
    TPrintScope Scope = TPrintScope::Files;
    bool Clipped = false; ///< to the rows that are on the screen; never for Both
};

/// Asks what to print of a scan. Nothing when the dialog is cancelled.
std::optional<TPrintScanOptions> AskPrintScanOptions();

} // namespace tavrolin
