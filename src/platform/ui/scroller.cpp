/*
 * Shows a window onto larger contents whose scroll position lives only in the two scroll bars.
 * SetLimit and ScrollTo write to the bars, and Delta reads back what they made of it after
 * clamping.
 */
#include "platform/ui/scroller.h"

namespace tavrolin {

TScroller::TScroller(const TRect& bounds, TScrollBar& horizontal, TScrollBar& vertical)
    : TView(bounds), HScrollBar(horizontal), VScrollBar(vertical) {
    Options |= ofSelectable;
    EventMask |= evBroadcast | evMouseWheel;
    HScrollBar.Hide();
    VScrollBar.Hide();
}

void TScroller::ScrollTo(TPoint delta) {
    HScrollBar.SetValue(delta.X);
    VScrollBar.SetValue(delta.Y);
}

void TScroller::SetLimit(TPoint limit) {
    Limit = limit;
    HScrollBar.PgStep = Size.X - 1;
    VScrollBar.PgStep = Size.Y - 1;
    // For 100 rows in a view of 20 the range is 0 to 80. Contents smaller than the view give a
    // negative maximum, which the bar raises to 0.
    HScrollBar.SetRange(0, Limit.X - Size.X);
    VScrollBar.SetRange(0, Limit.Y - Size.Y);
}

void TScroller::ChangeBounds(const TRect& bounds) {
    TView::ChangeBounds(bounds);
    // The ranges and page steps depend on Size, so they are worked out again once it has changed.
    SetLimit(Limit);
}

void TScroller::SetState(Word state, bool enable) {
    TView::SetState(state, enable);
    if (state == sfActive || state == sfSelected) {
        HScrollBar.Show(GetState(sfActive | sfSelected));
        VScrollBar.Show(GetState(sfActive | sfSelected));
    }
}

void TScroller::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.What == evMouseWheel) {
        VScrollBar.HandleEvent(event);
    }
}

} // namespace tavrolin
