#include "shell/controls/popup_menu.h"

#include "platform/terminal/mouse.h"

namespace tavrolin {
namespace {

TPoint PlaceAround(TPoint where, TPoint size) {
    TPoint origin = {where.X, where.Y + 1};
    if (origin.X + size.X > ScreenBuffer.Size.X - 1) {
        origin.X -= size.X;
    }
    if (origin.Y + size.Y > ScreenBuffer.Size.Y) {
        origin.Y -= size.Y + 1;
    }
    if (origin.Y < 0) {
        origin = {origin.X + 1, 0};
    }
    return origin;
}

} // namespace

TPopupMenu::TPopupMenu(TPoint where, const TMenu& menu)
    : TMenuBox(PlaceAround(where, SizeFor(menu)), menu) {}

TPoint LocalMenuPosition(const TEvent& event) {
    return event.What == evCommand && ButtonCount > 0 ? MouseWhere : event.Where;
}

} // namespace tavrolin
