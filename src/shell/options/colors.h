#pragma once

#include "platform/ui/color_dialog.h"

namespace tavrolin {

/// Where the colour dialog was left, and opens again.
inline TColorIndexes ColorIndexes;

/// Lets the user change the palette of the present kind of display.
void SetupColors();

} // namespace tavrolin
