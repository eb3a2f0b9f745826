#pragma once

#include "platform/ui/application.h"
#include "scanstore/catalogue.h"
#include "scanstore/scan_cursor.h"

namespace tavrolin {

/// Says why a viewer cannot go on, and has it closed: its scan cannot be read or, where that is
/// sound, memory is short.
inline void FailViewer(TView& window, const TScanCursor& scan) {
    if (scan.Ok()) {
        Application->OutOfMemory();
    } else {
        ShowScanAccessError();
    }
    PostEvent(window, evCommand, cmClose);
}

} // namespace tavrolin
