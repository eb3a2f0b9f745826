#pragma once

#include "platform/ui/menu_view.h"

namespace tavrolin {

/// A menu that opens just below a point of the screen, or wherever around it there is room.
class TPopupMenu : public TMenuBox {
public:
    TPopupMenu(TPoint where, const TMenu& menu);
};

/// Where the local menu opens for a right click or for cmLocalMenu.
TPoint LocalMenuPosition(const TEvent& event);

} // namespace tavrolin
