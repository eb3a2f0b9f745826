#pragma once

#include "platform/ui/menu.h"

namespace tavrolin {

/// The six pull-down menus. The recent list adds its entries to the first.
TMenu NewMainMenuBar();

/// Opens the desktop's local menu for a right click or cmLocalMenu, and queues the choice. The
/// event is left alone when it is meant for a selected window with a local menu of its own.
void ShowLocalMenu(TEvent& event);

} // namespace tavrolin
