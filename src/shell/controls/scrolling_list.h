#pragma once

#include "platform/ui/list_viewer.h"

#include <string>

namespace tavrolin {

/// The base of the windows' lists. A page keeps the row at its edge in view, and dragging out of
/// the side scrolls sideways.
class TScrollingList : public TListViewer {
public:
    TScrollingList(const TRect& bounds, TScrollBar& horizontal, TScrollBar& vertical)
        : TListViewer(bounds, 1, &horizontal, &vertical) {}

protected:
    int ColumnWidth() const override { return (Size.X + 1) / NumCols; }
    int PageStep() const override { return ItemsShown() - 1; }
    int DragTarget(TPoint mouse) override;
};

/// A column heading that scrolls sideways with a list.
class THeaderLine : public TView {
public:
    THeaderLine(const TRect& bounds, std::string text, const TScrollBar& scrollBar)
        : TView(bounds), Text(std::move(text)), ScrollBar(scrollBar) {}

    void Draw(TCanvas& canvas) const override;

private:
    std::string Text;
    const TScrollBar& ScrollBar;
};

} // namespace tavrolin
