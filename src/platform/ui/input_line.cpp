/*
 * Edits a single line held as a string, with the selection lying between Anchor and Cursor. Keys
 * go through HandleKey and the mouse through TrackMouse, and both end in MoveCursor or Replace,
 * apart from the keys that only switch a mode. Replace is where typed changes are checked against
 * the length and the validator, whereas SetData only cuts the text to length. MoveCursor keeps the
 * cursor inside the text and scrolls FirstShown to keep it in view.
 */
#include "platform/ui/input_line.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/terminal/input.h"

#include <algorithm>

namespace tavrolin {

TInputLine::TInputLine(const TRect& bounds, int maxLength, std::unique_ptr<TValidator> validator)
    : TView(bounds), Validator(std::move(validator)), MaxLen(maxLength) {
    Options |= ofSelectable | ofFirstClick;
}

void TInputLine::SetData(std::string_view text) {
    Data = Copy(text, 0, MaxLen);
    SelectAll();
    DrawView();
}

void TInputLine::SelectAll() {
    Anchor = 0;
    FirstShown = 0;
    MoveCursor(Length(Data), true);
}

void TInputLine::MoveCursor(int position, bool extend) {
    Cursor = std::clamp(position, 0, Length(Data));
    if (!extend) {
        Anchor = Cursor;
    }
    // Scrolls no further than needed: with room for 8, moving the cursor to 12 from a line shown
    // from 0 shows it from 4.
    FirstShown = std::clamp(FirstShown, std::max(Cursor - Room(), 0), Cursor);
}

void TInputLine::Replace(int from, int to, std::string_view text) {
    // Backspace at the start asks for -1 and so changes nothing. Delete at the end asks for one
    // too many, which string::replace cuts short.
    from = std::max(from, 0);
    std::string edited = Data;
    edited.replace(from, to - from, text);
    // The edit is made on a copy, so a refused one leaves the text, cursor and selection as they
    // were.
    if (Length(edited) <= MaxLen && (!Validator || Validator->IsValidInput(edited))) {
        Data = edited;
        MoveCursor(from + Length(text), false);
    }
}

void TInputLine::Draw(TCanvas& canvas) const {
    const bool focused = GetState(sfFocused);
    // A line that is not selected shows its beginning, wherever it was scrolled to.
    const int first = GetState(sfSelected) ? FirstShown : 0;
    canvas.Fill(GetExtent(), ' ', GetColor(clInput));

    // Leaves a cell free on either side for the arrows, which is why Room is two less than the
    // width.
    TCanvas text = canvas.Part({1, 0, Size.X - 1, 1});
    text.WriteStr({-first, 0}, Data, GetColor(clInput));
    if (focused) {
        const auto [from, to] = std::minmax(Anchor, Cursor);
        text.Recolor({from - first, 0, to - first, 1}, GetColor(clInputSelected));
    }
    if (first > 0) {
        canvas.WriteChar({0, 0}, Glyph(U'◄'), GetColor(clInputArrows));
    }
    if (Length(Data) - first > Room()) {
        canvas.WriteChar({Size.X - 1, 0}, Glyph(U'►'), GetColor(clInputArrows));
    }
    if (focused) {
        canvas.PlaceCursor({Cursor - first + 1, 0}, Overwrite);
    }
}

void TInputLine::SetState(Word state, bool enable) {
    TView::SetState(state, enable);
    if (state == sfSelected && enable) {
        SelectAll();
    }
}

void TInputLine::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (!GetState(sfSelected)) {
        return;
    }
    if (event.What == evMouseDown) {
        TrackMouse(event);
        ClearEvent(event);
    } else if (event.What == evKeyDown && HandleKey(CtrlToArrow(event.Key))) {
        ClearEvent(event);
    }
}

bool TInputLine::HandleKey(KeyCode key) {
    const bool extend = (GetShiftState() & kbShift) != 0;
    const int from = std::min(Anchor, Cursor);
    const int to = std::max(Anchor, Cursor);
    // Without a selection at 5, Backspace removes 4 to 5 and Delete 5 to 6. With one, both remove
    // just the selection.
    const int oneIfNoSelection = from == to ? 1 : 0;
    switch (key) {
    case kbLeft:
        MoveCursor(Cursor - 1, extend);
        return true;
    case kbRight:
        MoveCursor(Cursor + 1, extend);
        return true;
    case kbHome:
        MoveCursor(0, extend);
        return true;
    case kbEnd:
        MoveCursor(Length(Data), extend);
        return true;
    case kbBack:
        Replace(from - oneIfNoSelection, to, "");
        return true;
    case kbDel:
        Replace(from, to + oneIfNoSelection, "");
        return true;
    case kbIns:
        Overwrite = !Overwrite;
        return true;
    case CtrlKey('Y'):
        Replace(0, Length(Data), "");
        return true;
    default:
        // Keys without a printable character are left in the event for other views.
        if (LowByte(key) < ' ') {
            return false;
        }
        Replace(from, to + (Overwrite ? oneIfNoSelection : 0), std::string(1, CharCode(key)));
        return true;
    }
}

void TInputLine::TrackMouse(TEvent& event) {
    if (event.Double) {
        SelectAll();
        return;
    }
    const auto position = [&] {
        // A pointer beyond either edge counts as one cell outside, so dragging there scrolls by
        // one position per event.
        return FirstShown + std::clamp(MakeLocal(event.Where).X - 1, -1, Room() + 1);
    };
    // The press sets the anchor, and the events that follow extend the selection from it.
    MoveCursor(position(), false);
    while (MouseEvent(event)) {
        MoveCursor(position(), true);
    }
}

bool TInputLine::Valid(Word command) {
    // Cancelling must work even with a text that the validator would refuse.
    if (command == cmCancel || !Validator || Validator->IsValid(Data)) {
        return true;
    }
    Validator->Error();
    Select();
    return false;
}

} // namespace tavrolin
