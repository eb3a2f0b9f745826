/*
 * Draws a push button and turns a click, Space, its hot key or an Enter broadcast into its
 * command. HandleEvent sorts the input: a mouse press goes to TrackMouse, which waits for the
 * release, while keys and the broadcast post at once. Draw and HandleEvent both ask IsDefault, so
 * the button shown as the default is the one that answers Enter.
 */
#include "platform/ui/button.h"

#include "platform/ui/group.h"
#include "platform/ui/markers.h"

#include <algorithm>

namespace tavrolin {

TButton::TButton(const TRect& bounds, std::string title, Word command, TButtonKind kind)
    : TView(bounds), Title(std::move(title)), Command(command), Kind(kind) {
    // HandleEvent answers the hot key without asking for the focus, hence ofPostProcess. Enter
    // arrives as the broadcast cmDefault, so the mask must let broadcasts in.
    Options |= ofSelectable | ofFirstClick | ofPostProcess;
    EventMask |= evBroadcast;
}

bool TButton::Enabled() const {
    return TView::Enabled() && CommandEnabled(Command);
}

bool TButton::Claims() const {
    return Enabled() && (ClaimsEnter || GetState(sfSelected));
}

// A button that claims Enter takes it from the bfDefault one. With OK as bfDefault and Cancel
// selected, Cancel claims, so cmDefault presses Cancel and OK loses its highlight.
bool TButton::IsDefault() const {
    const auto claims = [](const TView* view) {
        const auto* button = dynamic_cast<const TButton*>(view);
        return button != nullptr && button->Claims();
    };
    return Claims() ||
           (Kind == bfDefault && CanSelect() && std::ranges::none_of(Owner->Subviews(), claims));
}

// Leaves a column on each side and the bottom row for the shadow: a button of 12 by 2 has a face
// of 10 by 1.
TRect TButton::Face() const {
    return {1, 0, Size.X - 1, Size.Y - 1};
}

void TButton::Draw(TCanvas& canvas) const {
    const bool selected = GetState(sfActive | sfSelected) && Enabled();
    const bool isDefault = GetState(sfActive) && IsDefault();
    const Byte color = selected ? clButtonSelected : isDefault ? clButtonDefault : clButton;
    const TColorPair colors = Enabled() ? GetColors(color, clButtonShortcut)
                                        : GetColors(clButtonDisabled, clButtonDisabled);
    const TAttr shadow = GetColor(clButtonShadow);
    const TRect face = Face().Moved({Down && !ShowMarkers ? 1 : 0, 0});

    canvas.Fill(GetExtent(), ' ', shadow);
    if (!Down && !ShowMarkers) {
        // Empty for a face one row high, as it then runs from row 1 to row 1.
        canvas.Fill({face.Right, 1, Size.X, face.Bottom}, Glyph(U'█'), shadow);
        canvas.WriteChar({face.Right, 0}, Glyph(U'▄'), shadow);
        canvas.Fill({2, face.Bottom, Size.X, Size.Y}, Glyph(U'▀'), shadow);
    }
    canvas.Fill(face, ' ', colors.Normal);

    const int row = (face.Height() - 1) / 2;
    const TRect line = {face.Left, row, face.Right, row + 1};
    TMarkers{'[', ']'}.Draw(canvas, line, colors.Normal);
    if (isDefault) {
        (selected ? FocusedMarkers : SelectedMarkers).Draw(canvas, line.Grown({1, 0}), shadow);
    }
    // The marks take no cell, so "O~k~" counts as 2 columns and starts at column 4 of 10. A title
    // that is too wide starts at 0 and loses only its end.
    canvas.Part(line).MoveCStr({std::max((line.Width() - CStrLen(Title)) / 2, 0), 0}, Title,
                               colors);
}

void TButton::HandleEvent(TEvent& event) {
    if (event.What == evMouseDown) {
        TrackMouse(event);
    } else if (IsHotKey(event, Title) || (event.IsKey(kbSpace) && GetState(sfFocused)) ||
               (event.IsBroadcast(cmDefault) && IsDefault())) {
        PostEvent(*Owner, evCommand, Command, this);
        ClearEvent(event);
    }
}

void TButton::TrackMouse(TEvent& event) {
    const auto onFace = [&] { return Face().Contains(MakeLocal(event.Where)); };
    // Cancel must work from a field that will not give up the focus.
    if (onFace() && (Command == cmCancel || Focus())) {
        do {
            Down = onFace();
        } while (MouseEvent(event));
        Down = false;
        // Letting go outside the face calls the press off.
        if (onFace()) {
            PostEvent(*Owner, evCommand, Command, this);
        }
    }
    ClearEvent(event);
}

} // namespace tavrolin
