/*
 * Arranges the windows on the desktop in answer to commands. The windows see an event before the
 * desktop does, and what they leave is matched against four commands. Tiling and cascading work on
 * the visible tileable views, in subview order.
 */
#include "platform/ui/desktop.h"

#include "platform/base/code_page.h"
#include "platform/ui/application.h"

#include <algorithm>

namespace tavrolin {

TDesktop::TDesktop(const TRect& bounds) : TGroup(bounds) {
    GrowMode = gfGrowHiX | gfGrowHiY;
}

std::vector<TView*> TDesktop::TileableViews() const {
    std::vector<TView*> views;
    std::ranges::copy_if(Subviews(), std::back_inserter(views), [](const TView* view) {
        return (view->Options & ofTileable) != 0 && view->GetState(sfVisible);
    });
    return views;
}

void TDesktop::Tile() {
    const auto views = TileableViews();
    const int count = static_cast<int>(views.size());
    int columns = 1;
    // The number of columns is the whole part of the square root of the count. Seven windows give
    // 2 columns, since 3 * 3 is more than 7; the divisions below then put 3 in the first and 4 in
    // the second. With no windows the single column has no rows.
    while ((columns + 1) * (columns + 1) <= count) {
        ++columns;
    }
    for (int column = 0; column < columns; ++column) {
        const int first = count * column / columns;
        const int rows = count * (column + 1) / columns - first;
        for (int row = 0; row < rows; ++row) {
            views[first + row]->Locate({Size.X * column / columns, Size.Y * row / rows,
                                        Size.X * (column + 1) / columns,
                                        Size.Y * (row + 1) / rows});
        }
    }
}

void TDesktop::Cascade() {
    int step = 0;
    for (TView* view : TileableViews()) {
        // A window shifted by more than this room would have less than its minimum size left. The
        // outer max keeps the offset at 0 when the desktop is smaller than that minimum.
        const TPoint room = Size - view->SizeLimits().Min;
        const int offset = std::max(std::min({step++, room.X, room.Y}), 0);
        view->Locate({offset, offset, Size.X, Size.Y});
    }
}

void TDesktop::SendToBack() {
    // Needs a current view, which HandleEvent has checked. When the focus finds nowhere else to
    // go, the order stays as it was.
    TView& former = *Current();
    FocusNext(false);
    if (Current() != &former) {
        PutAt(former, 0);
    }
}

void TDesktop::Draw(TCanvas& canvas) const {
    canvas.Fill(GetExtent(), Glyph(U'░'), GetColor(clDesktop));
    TGroup::Draw(canvas);
}

void TDesktop::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    if (event.What != evCommand || Current() == nullptr) {
        return;
    }
    switch (event.Command) {
    case cmNext:
        SendToBack();
        break;
    case cmPrev:
        FocusNext(true);
        break;
    case cmTile:
        Tile();
        break;
    case cmCascade:
        Cascade();
        break;
    default:
        return;
    }
    ClearEvent(event);
}

TGroup& ModalHost() {
    if (Application->Current() == Desktop) {
        return *Desktop;
    }
    return *Application;
}

} // namespace tavrolin
