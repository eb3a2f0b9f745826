/*
 * Keeps a number within a range and turns clicks, drags, wheel steps and cursor keys into changes
 * of it. Each change goes through SetParams, which clamps the value and lets ScrollDraw tell the
 * owner, so a listener reads the new value from the bar itself. Scale works in both directions:
 * from value to thumb cell for drawing, and from cell back to value for dragging.
 */
#include "platform/ui/scroll_bar.h"

#include "platform/base/code_page.h"
#include "platform/terminal/input.h"
#include "platform/ui/group.h"

#include <algorithm>

namespace tavrolin {
namespace {

/// `part` of `whole`, scaled to `onto` and rounded.
int Scale(int part, int whole, int onto) {
    // The product is taken in 64 bits so that a wide range cannot overflow it, and half of `whole`
    // is added to round to nearest. An empty range gives 0 instead of a division by zero.
    return whole <= 0 ? 0 : static_cast<int>((std::int64_t{part} * onto + whole / 2) / whole);
}

} // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
    GrowMode = (Vertical() ? gfGrowLoX : gfGrowLoY) | gfGrowHiX | gfGrowHiY;
    EventMask |= evMouseWheel;
}

void TScrollBar::SetParams(int value, int min, int max) {
    Min = min;
    Max = std::max(max, min);
    DrawView();
    // Narrowing the range can move the value too: 40 in a new range of 0 to 30 becomes 30 and is
    // announced. Setting the same value again announces nothing, which ends any echo between a bar
    // and its listener.
    if (value = std::clamp(value, Min, Max); value != Value) {
        Value = value;
        ScrollDraw();
    }
}

void TScrollBar::ScrollDraw() {
    if (Owner != nullptr) {
        Message(*Owner, evBroadcast, cmScrollBarChanged, this);
    }
}

TPoint TScrollBar::Cell(int position) const {
    return Vertical() ? TPoint{0, position} : TPoint{position, 0};
}

int TScrollBar::ThumbPosition() const {
    // The thumb has the cells between the arrows, so its offset runs from 0 to the length less 3.
    // In a bar of 10 cells, 25 of 0 to 100 gives (25 * 7 + 50) / 100 = 2, and so cell 3.
    return 1 + Scale(Value - Min, Max - Min, Along(Size) - 3);
}

// The change that a press on this cell asks for: a small step on an arrow, a page on either side
// of the thumb, and 0 on the thumb itself, which TrackMouse takes as the start of a drag.
int TScrollBar::StepAt(int position) const {
    if (position == 0 || position == Along(Size) - 1) {
        return position == 0 ? -ArStep : ArStep;
    }
    return position < ThumbPosition() ? -PgStep : position > ThumbPosition() ? PgStep : 0;
}

void TScrollBar::Draw(TCanvas& canvas) const {
    const TAttr icons = GetColor(clScrollIcons);
    canvas.Fill(GetExtent(), Max > Min ? Glyph(U'▒') : Glyph(U'▓'), GetColor(clScrollPage));
    if (Max > Min) {
        canvas.WriteChar(Cell(ThumbPosition()), Glyph(U'■'), icons);
    }
    canvas.WriteChar(Cell(0), Vertical() ? Glyph(U'▲') : Glyph(U'◄'), icons);
    canvas.WriteChar(Cell(Along(Size) - 1), Vertical() ? Glyph(U'▼') : Glyph(U'►'), icons);
    if (GetState(sfFocused)) {
        canvas.PlaceCursor(Cell(ThumbPosition()));
    }
}

void TScrollBar::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.What == evMouseDown) {
        Message(*Owner, evBroadcast, cmScrollBarClicked, this);
        TrackMouse(event);
    } else if (event.What == evMouseWheel) {
        SetValue(Value + event.WheelSteps * WheelRows);
    } else if (event.What != evKeyDown || Max == Min || !HandleKey(CtrlToArrow(event.Key))) {
        return;
    }
    ClearEvent(event);
}

void TScrollBar::TrackMouse(TEvent& event) {
    const auto position = [&] { return Along(MakeLocal(event.Where)); };
    const int step = StepAt(position());
    if (step == 0) {
        while (MouseEvent(event)) {
            if (event.What == evMouseMove) {
                // The inverse of ThumbPosition: cell 4 of 10 in a range of 0 to 100 gives (3 * 100
                // + 3) / 7 = 43. SetValue clamps what a pointer beyond the ends would give.
                SetValue(Min + Scale(position() - 1, Along(Size) - 3, Max - Min));
            }
        }
        return;
    }
    do {
        // Mere movement does not step. Paging stops once the thumb reaches the pointer, since
        // StepAt then no longer returns the step that the press began with.
        if (event.What != evMouseMove && MouseInView(event.Where) && StepAt(position()) == step) {
            SetValue(Value + step);
        }
    } while (MouseEvent(event));
}

bool TScrollBar::HandleKey(KeyCode key) {
    const int step = !Vertical() && (GetShiftState() & kbCtrlShift) != 0 ? PgStep : ArStep;
    if (key == (Vertical() ? kbUp : kbLeft)) {
        SetValue(Value - step);
    } else if (key == (Vertical() ? kbDown : kbRight)) {
        SetValue(Value + step);
    } else if (key == (Vertical() ? kbCtrlPgUp : kbHome)) {
        SetValue(Min);
    } else if (key == (Vertical() ? kbCtrlPgDn : kbEnd)) {
        SetValue(Max);
    } else if (Vertical() && (key == kbPgUp || key == kbPgDn)) {
        SetValue(Value + (key == kbPgUp ? -PgStep : PgStep));
    } else {
        // The key stays uncleared in the event, so that other views may still take it.
        return false;
    }
    return true;
}

} // namespace tavrolin
