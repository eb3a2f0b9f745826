/*
 * Shows a range of numbered items in columns filled from top to bottom, and keeps TopItem, Focused
 * and the vertical scroll bar in step. Keys, wheel, mouse and scroll bar messages reach
 * HandleEvent and become an item number; FocusItemNum clamps it, and FocusItem scrolls, updates
 * the bar and redraws. Helpers such as KeyTarget and DragTarget may therefore give numbers that no
 * item has.
 */
#include "platform/ui/list_viewer.h"

#include "platform/ui/group.h"
#include "platform/ui/markers.h"

#include <algorithm>

namespace tavrolin {
namespace {

// Palette indexes in the order of GetPalette, from 1. Draw puts markers on items whose colour is
// FocusedColor or above, so the order matters.
enum : Byte { ActiveColor = 1, PassiveColor, FocusedColor, MarkedColor, DividerColor };

} // namespace

TListViewer::TListViewer(const TRect& bounds, int columns, TScrollBar* horizontal,
                         TScrollBar* vertical)
    : TView(bounds), NumCols(columns), HScrollBar(horizontal), VScrollBar(vertical) {
    Options |= ofSelectable | ofFirstClick;
    EventMask |= evBroadcast | evMouseWheel;
    // During construction PageStep resolves to this class's version, so a descendant's own step
    // counts only from a later SetScrollSteps.
    SetScrollSteps();
}

void TListViewer::SetScrollSteps() {
    if (HScrollBar != nullptr) {
        HScrollBar->PgStep = Size.X / NumCols;
    }
    if (VScrollBar != nullptr) {
        VScrollBar->PgStep = NumCols == 1 ? Rows() - 1 : PageStep();
        VScrollBar->ArStep = NumCols == 1 ? 1 : Rows();
    }
}

void TListViewer::SelectItem(int /*item*/) {
    Message(*Owner, evBroadcast, cmListItemSelected, this);
}

// Needs an item in range. With several columns TopItem moves to a column boundary: for 2 columns
// of 10 rows and TopItem 0, item 25 gives start 20 and TopItem 20 + 10 - 20 = 10, so items 10 to
// 29 show. With one column of 10 rows, item 12 gives TopItem 3 and lands on the last row.
void TListViewer::FocusItem(int item) {
    Focused = item;
    // Several columns scroll by whole columns.
    const int unit = NumCols == 1 ? 1 : Rows();
    const int start = item - item % unit;
    if (item < TopItem) {
        TopItem = start;
    } else if (item >= TopItem + ItemsShown()) {
        TopItem = start + unit - ItemsShown();
    }
    if (VScrollBar != nullptr) {
        // Focused is already set, so HandleEvent ignores a cmScrollBarChanged that brings back
        // this value.
        VScrollBar->SetValue(item);
    }
    DrawView();
}

void TListViewer::FocusItemNum(int item) {
    // Without items the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (Range > 0) {
        FocusItem(std::clamp(item, 0, Range - 1));
    }
}

void TListViewer::SetRange(int count) {
    Range = count;
    if (Focused >= Range) {
        Focused = 0;
        TopItem = 0;
    }
    if (VScrollBar != nullptr) {
        VScrollBar->SetParams(Focused, 0, Range - 1);
    }
    DrawView();
}

void TListViewer::ChangeBounds(const TRect& bounds) {
    TView::ChangeBounds(bounds);
    SetScrollSteps();
}

Byte TListViewer::ItemColor(int item) const {
    const bool active = GetState(sfActive | sfSelected);
    if (active && item == Focused) {
        return FocusedColor;
    }
    // By default IsSelected holds for the focused item, so an inactive list still shows it, as
    // marked.
    return IsSelected(item) ? MarkedColor : active ? ActiveColor : PassiveColor;
}

void TListViewer::Draw(TCanvas& canvas) const {
    canvas.Fill(GetExtent(), ' ',
                GetColor(GetState(sfActive | sfSelected) ? ActiveColor : PassiveColor));
    for (int column = 0; column < NumCols; ++column) {
        const int left = column * ColumnWidth();
        // The last column runs to the view's edge, and its divider falls just outside. With Size.X
        // 30 and 2 columns, ColumnWidth() is 16 and the dividers go to 15 and 30.
        const int right = column == NumCols - 1 ? Size.X : left + ColumnWidth() - 1;
        const int first = TopItem + column * Rows();
        for (int row = 0; row < Size.Y && first + row < Range; ++row) {
            TCanvas cell = canvas.Part({left, row, right, row + 1});
            DrawItem(cell, first + row);
            if (const Byte color = ItemColor(first + row); color >= FocusedColor) {
                const TMarkers& markers = color == FocusedColor ? FocusedMarkers : SelectedMarkers;
                markers.Draw(cell, {0, 0, right - left, 1}, GetColor(color));
            }
        }
        canvas.Fill({right, 0, right + 1, Size.Y}, Glyph(U'│'), GetColor(DividerColor));
    }
}

void TListViewer::DrawItem(TCanvas& canvas, int item) const {
    const TAttr attr = GetColor(ItemColor(item));
    const int indent = HScrollBar != nullptr ? HScrollBar->GetValue() : 0;
    canvas.Fill({0, 0, Size.X, 1}, ' ', attr);
    // Text starts in cell 1 at any indent, which leaves cell 0 free for the left marker.
    canvas.Part({1, 0, Size.X, 1}).WriteStr({-indent, 0}, GetText(item), attr);
}

int TListViewer::ItemAt(TPoint mouse) const {
    // With TopItem 0, 10 rows and columns 16 wide, the point (20, 3) lies in column 1 and gives 0
    // + 3 + 10 = 13. The limits prevent a division by zero and a column past the last.
    return TopItem + mouse.Y + Rows() * std::min(mouse.X / std::max(ColumnWidth(), 1), NumCols - 1);
}

std::optional<int> TListViewer::KeyTarget(KeyCode key) const {
    switch (CtrlToArrow(key)) {
    case kbUp:
        return Focused - 1;
    case kbDown:
        return Focused + 1;
    case kbLeft:
        // A single column has no use for this key, so it stays unhandled for other views.
        return NumCols > 1 ? std::optional(Focused - Rows()) : std::nullopt;
    case kbRight:
        return NumCols > 1 ? std::optional(Focused + Rows()) : std::nullopt;
    case kbPgUp:
        return Focused - PageStep();
    case kbPgDn:
        return Focused + PageStep();
    case kbHome:
        return TopItem;
    case kbEnd:
        return TopItem + ItemsShown() - 1;
    case kbCtrlPgUp:
        return 0;
    case kbCtrlPgDn:
        return Range - 1;
    default:
        return std::nullopt;
    }
}

int TListViewer::DragTarget(TPoint mouse) {
    const TPoint beyond = Overshoot(mouse, LongestDragStep);
    if (NumCols == 1) {
        return Focused + beyond.Y;
    }
    if (beyond.X != 0) {
        return Focused + (beyond.X < 0 ? -Rows() : Rows());
    }
    // Above or below the view, the focus goes to the end of its own column: with 10 rows and item
    // 13 focused, to 10 or 19.
    const int columnTop = Focused - Focused % Rows();
    return beyond.Y < 0 ? columnTop : beyond.Y > 1 ? columnTop + Rows() - 1 : Focused;
}

void TListViewer::ScrollBy(int items) {
    if (NumCols == 1) {
        // The rows move along with the focus, which so keeps its place on the screen until an end
        // is reached. TopItem is among the upper limits so that a list already scrolled past Range
        // - Rows() does not jump back.
        TopItem = std::clamp(TopItem + items, 0, std::max({Range - Rows(), TopItem, 0}));
    }
    FocusItemNum(Focused + items);
}

void TListViewer::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.What == evMouseDown) {
        TrackMouse(event);
        ClearEvent(event);
    } else if (event.What == evMouseWheel) {
        ScrollBy(event.WheelSteps * WheelRows);
        ClearEvent(event);
    } else if (event.IsKey(kbSpace) && Focused < Range) {
        ClearEvent(event);
        SelectItem(Focused);
    } else if (const auto item = event.What == evKeyDown ? KeyTarget(event.Key) : std::nullopt) {
        FocusItemNum(*item);
        ClearEvent(event);
    } else if (event.IsBroadcast(cmScrollBarClicked, HScrollBar) ||
               event.IsBroadcast(cmScrollBarClicked, VScrollBar)) {
        Select();
    } else if (event.IsBroadcast(cmScrollBarChanged, VScrollBar) &&
               VScrollBar->GetValue() != Focused) {
        FocusItemNum(VScrollBar->GetValue());
    }
}

void TListViewer::TrackMouse(TEvent& event) {
    // Tested before the loop, which overwrites the event. A double click below the last item must
    // not choose the item that FocusItemNum clamps to.
    const bool chosen = event.Double && ItemAt(MakeLocal(event.Where)) < Range;
    do {
        const TPoint mouse = MakeLocal(event.Where);
        if (GetExtent().Contains(mouse)) {
            FocusItemNum(ItemAt(mouse));
        } else if (event.What == evMouseAuto) {
            FocusItemNum(DragTarget(mouse));
        }
    } while (MouseEvent(event));
    if (chosen) {
        SelectItem(Focused);
    }
}

void TListBox::NewList(std::vector<std::string> items) {
    Items = std::move(items);
    Focused = 0;
    TopItem = 0;
    // Items is replaced first because SetRange redraws, and GetText indexes Items without a check.
    SetRange(static_cast<int>(Items.size()));
    FocusItemNum(0);
}

} // namespace tavrolin
