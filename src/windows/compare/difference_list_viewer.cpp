/*
 * Shows the lines of a difference list and lets keys and mouse move the focus and mark blocks for
 * deletion. Keys and clicks pass through MoveFocus, which settles the marks from the shift state
 * before FocusItem moves the focus. The marks live in the differences themselves, and Direction
 * remembers which way the last Shift step went. Range has to match the list's count, so
 * DeleteMarked sets it anew.
 */
#include "windows/compare/difference_list_viewer.h"

#include "platform/base/text.h"
#include "platform/terminal/input.h"

namespace tavrolin {

TDifferenceListViewer::TDifferenceListViewer(const TRect& bounds, TScrollBar& horizontal,
                                             TScrollBar& vertical, TDifferenceList& list)
    : TScrollingList(bounds, horizontal, vertical), List(list) {
    for (const TDifference& difference : List) {
        LongestLine = std::max(LongestLine, Length(difference.LineText()));
    }
    Range = List.Count();
    UpdateScrollBars();
    FocusItemNum(0);
}

void TDifferenceListViewer::UpdateScrollBars() {
    HScrollBar->SetRange(0, LongestLine + 1 - Size.X);
    VScrollBar->SetRange(0, Range - Rows());
}

void TDifferenceListViewer::ChangeBounds(const TRect& bounds) {
    TScrollingList::ChangeBounds(bounds);
    UpdateScrollBars();
}

void TDifferenceListViewer::DeleteMarked() {
    const auto marked = [](const TDifference& difference) { return difference.Marked != 0; };
    // The focus moves up by the number of marked items before it, counted while the old positions
    // still hold. With 3, 4 and 5 marked and the focus on 5 it becomes 5 - 2 = 3, where the old
    // item 6 will stand.
    Focused -= static_cast<int>(std::count_if(List.begin(), List.begin() + Focused, marked));
    List.FreeIf(marked);
    Range = List.Count();
    UpdateScrollBars();
    FocusItemNum(Focused);
}

Byte TDifferenceListViewer::ItemColor(int item) const {
    // In the active list a marked block looks like one long focus.
    return TScrollingList::ItemColor(IsSelected(item) && GetState(sfActive | sfSelected) ? Focused
                                                                                         : item);
}

void TDifferenceListViewer::FocusItem(int item) {
    Focused = item;
    List.At(item).Marked = 1;
    // Scrolls no further than needed: with 10 rows and the focus on 25, a TopItem of 0 becomes 16,
    // which makes 25 the bottom row.
    TopItem = std::clamp(TopItem, item - Rows() + 1, item);
    VScrollBar->SetValue(TopItem);
}

void TDifferenceListViewer::ScrollBy(int items) {
    VScrollBar->SetValue(TopItem + items);
}

void TDifferenceListViewer::ClearMarks() {
    for (TDifference& difference : List) {
        difference.Marked = 0;
    }
}

void TDifferenceListViewer::MarkRange(int a, int b) {
    for (int item = std::min(a, b); item <= std::max(a, b); ++item) {
        List.At(item).Marked = 1;
    }
}

// Gives the fixed end of the block that a Shift step marks. Say Shift steps down have marked 3 to
// 7, with the focus on 7. A step down to 8 starts from 3 and marks 3 to 8, a step up to 6 starts
// from 7 and marks 6 to 7, and a jump up to 0 leaves the block and starts from 3, marking 0 to 3.
int TDifferenceListViewer::BlockAnchor(int target, int direction) const {
    int first = Focused;
    int last = Focused;
    for (int item = 0; item < Range; ++item) {
        if (IsSelected(item)) {
            first = std::min(first, item);
            last = std::max(last, item);
        }
    }
    if (direction == Direction) {
        return direction > 0 ? first : last;
    }
    if (target >= first && target <= last) {
        return Focused;
    }
    return direction > 0 ? last : first;
}

void TDifferenceListViewer::MoveFocus(int target, Byte shiftState) {
    if (Range == 0) {
        return;
    }
    target = std::clamp(target, 0, Range - 1);
    const int direction = (shiftState & kbShift) != 0 ? (target > Focused) - (target < Focused) : 0;
    if (direction != 0) {
        const int anchor = BlockAnchor(target, direction);
        ClearMarks();
        MarkRange(anchor, target);
    } else if ((shiftState & (kbShift | kbCtrlShift)) == 0) {
        ClearMarks();
    }
    Direction = direction;
    FocusItem(target);
}

void TDifferenceListViewer::TrackMouse(TEvent& event) {
    Byte shiftState = GetShiftState();
    MoveFocus(ItemAt(MakeLocal(event.Where)), shiftState);
    while (MouseEvent(event) && Range > 0) {
        const TPoint mouse = MakeLocal(event.Where);
        const int wanted = GetExtent().Contains(mouse) ? ItemAt(mouse)
                           : event.What == evMouseAuto ? DragTarget(mouse)
                                                       : Focused;
        const int target = std::clamp(wanted, 0, Range - 1);
        if (target == Focused) {
            continue;
        }
        const Byte before = std::exchange(shiftState, GetShiftState());
        // While kbCtrlShift stays held, the drag adds the items between the old and the new focus
        // to the marks, including those a fast mouse skipped. After a change of the shift state,
        // MoveFocus decides about the marks instead.
        if (shiftState == before && (shiftState & kbCtrlShift) != 0) {
            MarkRange(Focused, target);
            FocusItem(target);
        } else {
            MoveFocus(target, shiftState);
        }
    }
}

void TDifferenceListViewer::HandleEvent(TEvent& event) {
    if (event.What == evMouseDown) {
        TView::HandleEvent(event);
        TrackMouse(event);
        ClearEvent(event);
    } else if (event.What == evKeyDown) {
        if (const auto target = KeyTarget(event.Key)) {
            MoveFocus(*target, GetShiftState());
            ClearEvent(event);
        }
    } else if (event.IsBroadcast(cmScrollBarChanged, VScrollBar)) {
        // Scrolling by the bar moves the view and leaves the focus where it is.
        TopItem = VScrollBar->GetValue();
    } else {
        TScrollingList::HandleEvent(event);
    }
}

} // namespace tavrolin
