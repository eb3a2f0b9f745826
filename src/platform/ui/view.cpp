/*
 * Gives each view its default behaviour within a tree of owners. Coordinates, colours, focus and
 * the end of a modal state are settled by climbing the Owner chain, while input and delayed
 * destruction go through the Application. Handlers share one convention: a handled event becomes
 * evNothing and carries the view that took it, which is how Message learns who answered.
 */
#include "platform/ui/view.h"

#include "platform/base/text.h"
#include "platform/ui/application.h"

#include <algorithm>
#include <limits>

namespace tavrolin {
namespace {

/// Loud, so that a palette that is too short gets noticed.
constexpr TAttr MissingColor = 0xCF;

} // namespace

TView::~TView() {
    if (Owner != nullptr) {
        Owner->Detach(*this);
    }
    if (Application != nullptr) {
        // Posted events hold a plain pointer to their target, so none may stay queued for a view
        // that is gone.
        Application->Events.Forget(*this);
    }
}

TPoint TView::MakeLocal(TPoint onScreen) const {
    for (const TView* view = this; view != nullptr; view = view->Owner) {
        onScreen = onScreen - view->Origin;
    }
    return onScreen;
}

// How far a point lies outside the view on each axis, at most `limit`: in a width of 10 with a
// limit of 2, column 12 is 3 beyond and gives 2, column -1 gives -1, and a column inside gives 0.
TPoint TView::Overshoot(TPoint point, int limit) const {
    const auto beyond = [limit](int position, int size) {
        return std::clamp(position < 0 ? position : std::max(position - size + 1, 0), -limit,
                          limit);
    };
    return {beyond(point.X, Size.X), beyond(point.Y, Size.Y)};
}

bool TView::IsWithin(const TView& view) const {
    return this == &view || (Owner != nullptr && Owner->IsWithin(view));
}

void TView::ChangeBounds(const TRect& bounds) {
    Origin = bounds.Origin();
    Size = bounds.Size();
    DrawView();
}

TSizeLimits TView::SizeLimits() const {
    // Even a negative size is kept, so that a layout squeezed by a tiny terminal comes back whole.
    using Limits = std::numeric_limits<int>;
    return {{Limits::min(), Limits::min()}, {Limits::max(), Limits::max()}};
}

void TView::Locate(const TRect& bounds) {
    const auto [least, most] = SizeLimits();
    // The minimum is applied last and so wins over a smaller maximum, a case in which std::clamp
    // would be undefined.
    const TPoint size = {std::max(std::min(bounds.Width(), most.X), least.X),
                         std::max(std::min(bounds.Height(), most.Y), least.Y)};
    Options &= ~ofCentered;
    ChangeBounds(TRect::At(bounds.Origin(), size));
}

void TView::Draw(TCanvas& canvas) const {
    canvas.Fill(GetExtent(), ' ', GetColor(1));
}

// Each palette on the way up translates the entry into one of its owner's: entry 2 through a
// palette of {4, 5} becomes 5, which is then looked up one level higher. What comes out at the top
// is the colour.
TAttr TView::GetColor(Byte entry) const {
    for (const TView* view = this; view != nullptr; view = view->Owner) {
        const TPalette palette = view->GetPalette();
        if (palette.empty()) {
            continue;
        }
        if (entry < 1 || entry > palette.size()) {
            return MissingColor;
        }
        entry = palette[entry - 1];
    }
    return entry;
}

TColorPair TView::GetColors(Byte normal, Byte marked) const {
    return {GetColor(normal), GetColor(marked)};
}

void TView::SetState(Word state, bool enable) {
    State = static_cast<Word>(enable ? State | state : State & ~state);
    DrawView();
    if (state == sfVisible && Owner != nullptr) {
        // Hiding or showing a view can change which one the owner should have selected.
        Owner->KeepSelectionVisible();
    }
}

bool TView::CanSelect() const {
    return (Options & ofSelectable) != 0 && GetState(sfVisible) && Enabled();
}

void TView::Select() {
    if (Owner == nullptr || (Options & ofSelectable) == 0) {
        return;
    }
    if ((Options & ofTopSelect) != 0) {
        MakeFirst();
    }
    Owner->SetCurrent(this);
}

bool TView::Focus() {
    // A modal view ends the climb, so focusing something inside it does not touch the views around
    // it.
    if (Owner == nullptr || GetState(sfModal)) {
        return true;
    }
    // The owners are focused first, from the outside in. The view that would lose the focus may
    // refuse through Valid, and then the selection in this owner stays as it is.
    if (!Owner->Focus() || (Owner->Current() != this && !Owner->Valid(cmReleasedFocus))) {
        return false;
    }
    Select();
    return true;
}

void TView::MakeFirst() {
    if (Owner != nullptr) {
        Owner->PutAt(*this, Owner->Subviews().size());
    }
}

Word TView::GetHelpCtx() const {
    return HelpCtx;
}

void TView::HandleEvent(TEvent& event) {
    if (event.What == evMouseDown && !GetState(sfSelected) && CanSelect()) {
        // The click that selects a view is used up by that, unless ofFirstClick lets it through.
        // Descendants that call this first must therefore look at event.What again afterwards.
        if (!Focus() || (Options & ofFirstClick) == 0) {
            ClearEvent(event);
        }
    }
}

void TView::ClearEvent(TEvent& event) {
    event.What = evNothing;
    event.Info.View = this;
}

bool TView::Valid(Word /*command*/) {
    return true;
}

// Ends the nearest modal view, which may be this one or any owner above it.
void TView::EndModal(Word command) {
    if (GetState(sfModal)) {
        EndState = command;
    } else if (Owner != nullptr) {
        Owner->EndModal(command);
    }
}

TEvent TView::PollEvent() {
    return Application->Events.Poll(*this);
}

// Waits for the next event of a mouse drag and returns false once the button is up. Wheel steps
// are dropped meanwhile.
bool TView::MouseEvent(TEvent& event) {
    TEvent next;
    do {
        next = Application->Events.WaitForInput();
    } while (next.What == evMouseWheel);

    if (next.What == evKeyDown || next.What == evMouseDown) {
        // The release happened where the terminal could not see it.
        PutEvent(next);
        // The key or new press is queued again for normal handling, and only What changes here, so
        // the event keeps its last known position.
        event.What = evMouseUp;
        return false;
    }
    event = next;
    return event.What != evMouseUp;
}

void TView::Free() {
    if (Owner != nullptr) {
        // Ownership passes from the owner to the application, which destroys the view later, so a
        // view may free itself from within its own handler.
        Application->DestroyLater(Owner->Remove(*this));
    }
}

bool TView::IsHotKey(const TEvent& event, std::string_view text) const {
    if (event.What != evKeyDown) {
        return false;
    }
    const char letter = HotKey(text);
    // A plain letter counts only when this view has the focus or the focused one has already let
    // the key pass; otherwise typing into an input line would set off hot keys. Alt with the
    // letter works in either case.
    const bool takesLetters =
        GetState(sfFocused) || (Owner != nullptr && Owner->Phase() == TPhase::PostProcess);
    return letter != '\0' && (AltChar(event.Key) == letter ||
                              (takesLetters && UpCase(CharCode(event.Key)) == letter));
}

// Delivers the event at once and returns the view that cleared it, or null if none did. PostEvent
// only queues, so it has no answer to give.
TView* Message(TView& receiver, Word what, Word command, const TEventInfo& info) {
    TEvent event{what, command, info};
    receiver.HandleEvent(event);
    return event.What == evNothing ? event.Info.View : nullptr;
}

void PostEvent(TView& receiver, Word what, Word command, const TEventInfo& info) {
    PutEvent({.What = what, .Command = command, .Info = info, .Target = &receiver});
}

void PutEvent(const TEvent& event) {
    Application->Events.Put(event);
}

} // namespace tavrolin
