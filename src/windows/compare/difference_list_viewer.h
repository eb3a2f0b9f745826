#pragma once

#include "scanstore/difference_list.h"
#include "shell/controls/scrolling_list.h"

namespace tavrolin {

/// The lines of a difference list. The focused line is always marked; Shift marks a block and Ctrl
/// adds to the marks. The vertical scroll bar moves the view and leaves focus and marks alone.
class TDifferenceListViewer : public TScrollingList {
public:
    TDifferenceListViewer(const TRect& bounds, TScrollBar& horizontal, TScrollBar& vertical,
                          TDifferenceList& list);

    /// Takes the marked differences out of the list.
    void DeleteMarked();

    std::string GetText(int item) const override { return List.At(item).LineText(); }
    bool IsSelected(int item) const override { return List.At(item).Marked != 0; }
    void FocusItem(int item) override;
    void ChangeBounds(const TRect& bounds) override;
    void HandleEvent(TEvent& event) override;

private:
    Byte ItemColor(int item) const override;
    void ScrollBy(int items) override;
    void UpdateScrollBars();
    void ClearMarks();
    void MarkRange(int a, int b);
    int BlockAnchor(int target, int direction) const;
    void MoveFocus(int target, Byte shiftState);
    void TrackMouse(TEvent& event);

    TDifferenceList& List;
    int Direction = 0; ///< in which the marked block last grew
    int LongestLine = 0;
};

} // namespace tavrolin
