/*
 * Lays out items in columns and turns clicks and keys into a selection and a value. Draw and
 * FindSel share ItemArea, so a click hits what is shown there. TrackMouse and HandleKey look after
 * the selection but leave the value to the virtual Press and Steer: check boxes flip a bit, while
 * radio buttons store a number and also choose whatever the arrows reach.
 */
#include "platform/ui/cluster.h"

#include "platform/base/text.h"
#include "platform/ui/markers.h"

#include <algorithm>

namespace tavrolin {

TCluster::TCluster(const TRect& bounds, std::vector<std::string> items, std::string box,
                   int markPosition)
    : TView(bounds), Strings(std::move(items)), Box(std::move(box)), MarkPos(markPosition) {
    Options |= ofSelectable | ofFirstClick | ofPostProcess;
}

void TCluster::SetData(std::uint32_t value) {
    Value = value;
    DrawView();
}

// Adds up the full columns before the item's own, each as wide as the box, a space, its widest
// text and another space. With 2 rows, a box of 4 and the items "Red", "Green" and "Blue", item 2
// starts at 4 + 1 + 5 + 1 = 11.
int TCluster::Column(int item) const {
    int x = 0;
    for (int first = 0; first + Rows() <= item; first += Rows()) {
        int widest = 0;
        for (int i = first; i < std::min(first + Rows(), Count()); ++i) {
            widest = std::max(widest, CStrLen(Strings[i]));
        }
        x += Length(Box) + 1 + widest + 1;
    }
    return x;
}

TRect TCluster::ItemArea(int item) const {
    // The last column reaches to the view's right edge, so its highlight and its clickable area do
    // too.
    const bool lastColumn = item / Rows() == (Count() - 1) / Rows();
    const int row = item % Rows();
    return {Column(item), row, lastColumn ? Size.X : Column(item + Rows()), row + 1};
}

std::optional<int> TCluster::FindSel(TPoint point) const {
    for (int item = 0; item < Count(); ++item) {
        if (ItemArea(item).Intersection(GetExtent()).Contains(point)) {
            return item;
        }
    }
    return std::nullopt;
}

void TCluster::Draw(TCanvas& canvas) const {
    canvas.Fill(GetExtent(), ' ', GetColor(clCluster));
    for (int item = 0; item < Count(); ++item) {
        const bool focused = item == Sel && GetState(sfFocused);
        const TColorPair colors =
            Enabled() ? GetColors(focused ? clClusterSelected : clCluster, clClusterShortcut)
                      : GetColors(clClusterDisabled, clClusterDisabled);
        const TRect area = ItemArea(item);
        // In " [ ]", position 2 is the blank between the brackets.
        const TPoint mark = area.Origin() + TPoint{MarkPos, 0};
        canvas.Fill(area, ' ', colors.Normal);
        canvas.WriteStr(area.Origin(), Box, colors.Normal);
        canvas.WriteStr(mark, Mark(item), colors.Normal);
        canvas.MoveCStr(area.Origin() + TPoint{Length(Box) + 1, 0}, Strings[item], colors);
        if (focused) {
            FocusedMarkers.Draw(canvas, area, colors.Normal);
            // Comes after the item's text and markers, since drawing over the cursor would remove
            // it.
            canvas.PlaceCursor(mark);
        }
    }
}

Word TCluster::GetHelpCtx() const {
    // Adding the selection to hcNoContext would make a topic out of none.
    return HelpCtx == hcNoContext ? hcNoContext : static_cast<Word>(HelpCtx + Sel);
}

void TCluster::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.What == evMouseDown) {
        TrackMouse(event);
        ClearEvent(event);
    } else if (event.What == evKeyDown && HandleKey(event)) {
        ClearEvent(event);
    }
}

void TCluster::TrackMouse(TEvent& event) {
    const auto pressed = FindSel(MakeLocal(event.Where));
    // A press beside the items keeps the old selection.
    Sel = pressed.value_or(Sel);
    while (MouseEvent(event)) {
    }
    // The item is pressed only if the button is let go over it. Going down on item 1 and up on
    // item 2 selects 1 and leaves the value alone.
    if (pressed && FindSel(MakeLocal(event.Where)) == pressed) {
        Press(Sel);
    }
}

bool TCluster::HandleKey(const TEvent& event) {
    if (GetState(sfFocused)) {
        const KeyCode key = CtrlToArrow(event.Key);
        if (key == kbUp || key == kbDown || key == kbLeft || key == kbRight) {
            Steer(key);
            return true;
        }
        if (key == kbSpace) {
            Press(Sel);
            return true;
        }
    }
    for (int item = 0; item < Count(); ++item) {
        if (IsHotKey(event, Strings[item])) {
            // When the present view keeps the focus, nothing is pressed, but the key still counts
            // as handled.
            if (Focus()) {
                Sel = item;
                Press(item);
            }
            return true;
        }
    }
    return false;
}

void TCluster::Steer(KeyCode arrow) {
    const int last = Count() - 1;
    if (arrow == kbUp) {
        Sel = Sel > 0 ? Sel - 1 : last;
    } else if (arrow == kbDown) {
        Sel = Sel < last ? Sel + 1 : 0;
    } else if (arrow == kbRight) {
        // Past the last column comes the next row of the first.
        Sel = Sel + Rows() <= last ? Sel + Rows() : (Sel + 1) % Rows();
        // With fewer items than rows the next row may hold nothing: a single item in 2 rows would
        // give 1, which goes back to 0.
        Sel = Sel > last ? 0 : Sel;
    } else if (Sel >= Rows()) {
        Sel -= Rows();
    } else {
        // Left from the first column goes to the last column, one row up, or to the last item if
        // that column is too short. With 3 rows and 4 items, item 2 would lead to 3 + 2 - 1 = 4
        // and so lands on 3.
        Sel = Sel == 0 ? last : std::min(last / Rows() * Rows() + Sel - 1, last);
    }
}

TCheckBoxes::TCheckBoxes(const TRect& bounds, std::vector<std::string> items)
    : TCluster(bounds, std::move(items), " [ ]", 2) {}

std::string TCheckBoxes::Mark(int item) const {
    // A value of 5 marks items 0 and 2. There are 32 bits, so item numbers must stay below 32.
    return (Value >> item & 1) != 0 ? "X" : " ";
}

void TCheckBoxes::Press(int item) {
    Value ^= 1U << item;
}

TRadioButtons::TRadioButtons(const TRect& bounds, std::vector<std::string> items)
    : TCluster(bounds, std::move(items), " ( )", 2) {}

void TRadioButtons::SetData(std::uint32_t value) {
    TCluster::SetData(value);
    // The selection starts on the chosen item. A value of 9 among 3 items selects the last one and
    // marks none.
    Sel = std::min(static_cast<int>(value), Count() - 1);
}

std::string TRadioButtons::Mark(int item) const {
    return static_cast<int>(Value) == item ? "•"_cp : " ";
}

void TRadioButtons::Press(int item) {
    Value = item;
}

void TRadioButtons::Steer(KeyCode arrow) {
    TCluster::Steer(arrow);
    // Moving is choosing here, so the arrows change the value too, unlike in check boxes.
    Press(Sel);
}

} // namespace tavrolin
