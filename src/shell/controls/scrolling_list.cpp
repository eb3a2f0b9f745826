#include "shell/controls/scrolling_list.h"

namespace tavrolin {

int TScrollingList::DragTarget(TPoint mouse) {
    const TPoint beyond = Overshoot(mouse, LongestDragStep);
    HScrollBar->SetValue(HScrollBar->GetValue() + beyond.X);
    return Focused + beyond.Y;
}

void THeaderLine::Draw(TCanvas& canvas) const {
    TView::Draw(canvas);
    canvas.WriteStr({-ScrollBar.GetValue(), 0}, Text, GetColor(clFramePassive));
}

} // namespace tavrolin
