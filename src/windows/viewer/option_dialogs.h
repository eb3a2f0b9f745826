#pragma once

#include "windows/viewer/view_options.h"

namespace tavrolin {

/// The dialog for ScanViewDefaults. Open viewers keep their own options.
void EditScanViewDefaults();

/// Lets the user choose the fields that one viewer shows.
void EditShownFields(TViewOptionsRec& options);

} // namespace tavrolin
