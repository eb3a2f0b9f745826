/*
 * Two views that change a colour owned by someone else. Both call Attr whenever they need the
 * colour and keep no copy, so they show the present one even after its source has moved on.
 * TColorSelector touches four bits of it, while TMonoSelector replaces it whole and takes its
 * layout and keys from TRadioButtons.
 */
#include "platform/ui/color_selector.h"

#include "platform/base/code_page.h"

#include <algorithm>

namespace tavrolin {
namespace {

constexpr int ColorCount = 16;
constexpr int ColorMask = ColorCount - 1;
constexpr int BackgroundShift = 4;
constexpr int PatchesInRow = 8;
constexpr int Black = 0;
constexpr int LightGray = 7;
constexpr int DarkGray = 8;
constexpr int White = 15;

// In the order of the names that TMonoSelector gives its items, as an item's number is the index
// here.
constexpr TAttr MonoAttrs[] = {0x07, 0x0F, 0x08, 0x70, 0x7F};

// Right gives 1 and Up gives -8. Any other key gives 0, which HandleEvent takes as not meant for
// it.
int ColorStep(KeyCode key) {
    return (key == kbRight) - (key == kbLeft) + PatchesInRow * ((key == kbDown) - (key == kbUp));
}

} // namespace

TColorSelector::TColorSelector(const TRect& bounds, TAttrSource attr, THalf half)
    : TView(bounds), Attr(std::move(attr)), Shift(half == THalf::Background ? BackgroundShift : 0) {
    Options |= ofSelectable | ofFirstClick;
}

TRect TColorSelector::Patch(int color) const {
    const int width = Size.X / PatchesInRow;
    // In a view 24 wide a patch takes 3 columns, so colour 10 lies at column 6 of row 1.
    return TRect::At({color % PatchesInRow * width, color / PatchesInRow}, {width, 1});
}

int TColorSelector::Chosen() const {
    return Attr() >> Shift & ColorMask;
}

void TColorSelector::Choose(int color) {
    // The mask wraps a step past either end: 15 + 1 gives 0, and 0 - 1 gives 15. The other half
    // stays: background 2 turns 0x1F into 0x2F.
    Attr() = static_cast<TAttr>((Attr() & ~(ColorMask << Shift)) | (color & ColorMask) << Shift);
}

void TColorSelector::Draw(TCanvas& canvas) const {
    for (int color = 0; color < ColorCount; ++color) {
        // The diamond must stand out on its patch: white on 0 to 6 and 8, black on the others.
        const int ink = color < LightGray || color == DarkGray ? White : Black;
        const auto attr = static_cast<TAttr>(color << BackgroundShift | ink);
        const TRect patch = Patch(color);
        canvas.Fill(patch, ' ', attr);
        if (color == Chosen()) {
            const TPoint middle = patch.Origin() + TPoint{patch.Width() / 2, 0};
            canvas.WriteChar(middle, Glyph(U'♦'), attr);
            if (GetState(sfFocused)) {
                canvas.PlaceCursor(middle);
            }
        }
    }
}

void TColorSelector::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.What == evMouseDown) {
        do {
            for (int color = 0; color < ColorCount; ++color) {
                if (Patch(color).Contains(MakeLocal(event.Where))) {
                    // Runs for each mouse event while the button is held, so dragging changes the
                    // colour; outside the patches it stays as it is.
                    Choose(color);
                }
            }
        } while (MouseEvent(event));
        ClearEvent(event);
    } else if (const int step = event.What == evKeyDown ? ColorStep(CtrlToArrow(event.Key)) : 0) {
        Choose(Chosen() + step);
        ClearEvent(event);
    }
}

TMonoSelector::TMonoSelector(const TRect& bounds, TAttrSource attr)
    : TRadioButtons(bounds, {"Plain", "Bold", "Dim", "Reversed", "Bold reversed"}),
      Attr(std::move(attr)) {}

void TMonoSelector::SetState(Word state, bool enable) {
    TRadioButtons::SetState(state, enable);
    if (state == sfFocused && enable) {
        // The colour may have changed since the last visit, so the selection is looked up anew.
        // One that is not in the table gives 5 % 5 = 0, the first item.
        Sel = static_cast<int>(std::ranges::find(MonoAttrs, Attr()) - MonoAttrs) % Count();
    }
}

std::string TMonoSelector::Mark(int item) const {
    return Attr() == MonoAttrs[item] ? "•"_cp : " ";
}

void TMonoSelector::Press(int item) {
    // Writes to the colour and not to Value. The inherited Steer calls this too, so the arrows
    // change the colour as well.
    Attr() = MonoAttrs[item];
}

} // namespace tavrolin
