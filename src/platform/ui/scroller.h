#pragma once

#include "platform/ui/scroll_bar.h"

namespace tavrolin {

/// A view on something larger than itself. Its scroll bars show only while it is selected in the
/// active window.
class TScroller : public TView {
public:
    TScroller(const TRect& bounds, TScrollBar& horizontal, TScrollBar& vertical);

    /// The column and row at the view's top left corner.
    TPoint Delta() const { return {HScrollBar.GetValue(), VScrollBar.GetValue()}; }
    void ScrollTo(TPoint delta);

    /// Sets the size of what is looked at.
    void SetLimit(TPoint limit);

    void ChangeBounds(const TRect& bounds) override;
    void SetState(Word state, bool enable) override;
    void HandleEvent(TEvent& event) override;

private:
    TScrollBar& HScrollBar;
    TScrollBar& VScrollBar;
    TPoint Limit;
};

} // namespace tavrolin
