#pragma once

#include "platform/base/code_page.h"
#include "platform/ui/canvas.h"
#include "platform/ui/palette.h"

namespace tavrolin {

/// What stands on either side of an item on a monochrome display.
struct TMarkers {
    char Left;
    char Right;

    /// Puts them in the first and last cell of a one-row area, where markers are shown at all.
    void Draw(TCanvas& canvas, const TRect& area, TAttr attr) const {
        if (ShowMarkers) {
            canvas.WriteChar(area.Origin(), Left, attr);
            canvas.WriteChar({area.Right - 1, area.Top}, Right, attr);
        }
    }
};

inline constexpr TMarkers FocusedMarkers = {Glyph(U'»'), Glyph(U'«')};
inline constexpr TMarkers SelectedMarkers = {Glyph(U'→'), Glyph(U'←')};

} // namespace tavrolin
