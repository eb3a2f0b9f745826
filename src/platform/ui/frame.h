#pragma once

#include "platform/ui/canvas.h"

#include <span>

namespace tavrolin {

/// Blanks `extent` and draws a line along its edge, and a single line around each of `panes`,
/// joined wherever two lines meet.
void DrawFrame(TCanvas& canvas, const TRect& extent, bool doubleLine, TAttr attr,
               std::span<const TRect> panes = {});

} // namespace tavrolin
