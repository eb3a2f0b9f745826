/*
 * Passes drawing, state changes and events from a group down to its subviews, and runs a view
 * modally inside it. Views lists the subviews from back to front, while Owned holds those that the
 * group also destroys. Events enter through HandleEvent, which chooses the candidates and hands
 * each one over through Deliver. The selection moves through SetCurrent, which keeps the selected
 * and focused states in step with it. Detach counts Removals, and VisitWhile reads that count to
 * notice that a subview it was about to visit may be gone.
 */
#include "platform/ui/group.h"

#include "platform/base/scope.h"
#include "platform/ui/application.h"

#include <algorithm>

namespace tavrolin {
namespace {

constexpr TPoint ShadowSize = {2, 1};
constexpr TAttr ShadowAttr = 0x08;

/// The subviews of every visit under way, stacked, so that a broadcast allocates nothing.
std::vector<TView*> Visiting;

// Puts 30 by 9 cells within 80 by 25 at {25, 8}. A view larger than its surroundings starts at 0,
// so its top left corner stays in sight.
TPoint Centered(TPoint size, TPoint within) {
    return {std::max((within.X - size.X) / 2, 0), std::max((within.Y - size.Y) / 2, 0)};
}

// Broadcasts and idle events reach hidden and disabled views too, as long as EventMask admits
// them. Other events need a view that is visible and enabled.
void Deliver(TView& view, TEvent& event) {
    const bool forAll = (event.What & (evBroadcast | evIdle)) != 0;
    if ((view.EventMask & event.What) != 0 &&
        (forAll || (view.GetState(sfVisible) && view.Enabled()))) {
        view.HandleEvent(event);
    }
}

} // namespace

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
    Options |= ofSelectable;
    EventMask = 0xFFFF;
}

TGroup::~TGroup() {
    // Owner is cleared before anything is destroyed, so a dying subview no longer finds this
    // half-destroyed group through it.
    for (TView* view : Views) {
        view->Owner = nullptr;
    }
    Views.clear();
    Selected = nullptr;
    // Destroys the views in the reverse of the order in which they were added, which the vector's
    // own destructor does not promise.
    while (!Owned.empty()) {
        Owned.pop_back();
    }
}

void TGroup::Attach(TView& view) {
    view.Owner = this;
    Views.push_back(&view);
    if ((view.Options & ofCentered) != 0) {
        view.Origin = Centered(view.Size, Size);
    }
    if (GetState(sfActive)) {
        view.SetState(sfActive, true);
    }
    // The first selectable view becomes current. After that, only one with ofTopSelect takes the
    // selection from another.
    if (view.CanSelect() && (Selected == nullptr || (view.Options & ofTopSelect) != 0)) {
        SetCurrent(&view);
    }
    DrawView();
}

void TGroup::Detach(TView& view) {
    const bool wasSelected = Selected == &view;
    if (wasSelected) {
        SetCurrent(nullptr);
    }
    std::erase(Views, &view);
    // Tells the visits under way that their copied pointers need checking with Holds before use.
    ++Removals;
    view.Owner = nullptr;
    // Selected is null by now, so the backward search begins at the front and the frontmost
    // selectable view inherits the selection.
    if (wasSelected) {
        SetCurrent(NextSelectable(false));
    }
    DrawView();
}

std::unique_ptr<TView> TGroup::Remove(TView& view) {
    Detach(view);
    std::unique_ptr<TView> removed;
    if (const auto held = std::ranges::find(Owned, &view, &std::unique_ptr<TView>::get);
        held != Owned.end()) {
        // The pointer is moved out first, since erasing it while it still held the view would
        // destroy the view. The result is null for a view that was only attached.
        removed = std::move(*held);
        Owned.erase(held);
    }
    return removed;
}

// Compares addresses and never looks into the view, so it can be asked about null or about a view
// that has since been destroyed.
bool TGroup::Holds(const TView* view) const {
    return std::ranges::find(Views, view) != Views.end();
}

void TGroup::PutAt(TView& view, std::size_t index) {
    std::erase(Views, &view);
    // The index counts the views that remain once this one is out, and one beyond the end means
    // the front. Owner, selection and Removals stay as they are, because the view never really
    // leaves.
    Views.insert(Views.begin() + static_cast<std::ptrdiff_t>(std::min(index, Views.size())), &view);
    DrawView();
}

void TGroup::SetCurrent(TView* view) {
    if (view == Selected) {
        return;
    }
    // Selected already names the new view while the former one loses its states. Focus goes before
    // selection and comes after it, so a focused view is also a selected one.
    if (TView* former = std::exchange(Selected, view)) {
        former->SetState(sfFocused, false);
        former->SetState(sfSelected, false);
    }
    if (view != nullptr) {
        view->SetState(sfSelected, true);
        if (GetState(sfFocused)) {
            view->SetState(sfFocused, true);
        }
    }
}

void TGroup::KeepSelectionVisible() {
    if (Selected == nullptr || !Selected->GetState(sfVisible)) {
        // A hidden control gives way to the next in the order of Tab, a hidden window to the one
        // behind it. If nothing can be selected, the selection becomes null.
        SetCurrent(NextSelectable(Selected == nullptr || (Selected->Options & ofTopSelect) == 0));
    }
}

TView* TGroup::NextSelectable(bool forwards) const {
    const auto count = std::ssize(Views);
    auto index = std::ranges::find(Views, Selected) - Views.begin();
    // Without a selection the search finds the end. Going forwards, -1 makes the first step land
    // on 0; going backwards, the step from count lands on count - 1.
    if (index == count && forwards) {
        index = -1;
    }
    for (auto tried = 0; tried < count; ++tried) {
        // Adding count - 1 steps back by one without going negative: from 0 among 4 views, (0 + 3)
        // % 4 is 3. Selected itself is tried last, and an empty group never gets here.
        index = (index + (forwards ? 1 : count - 1)) % count;
        if (Views[index]->CanSelect()) {
            return Views[index];
        }
    }
    return nullptr;
}

void TGroup::SelectNext() {
    SetCurrent(NextSelectable(true));
}

void TGroup::FocusNext(bool forwards) {
    if (TView* next = NextSelectable(forwards)) {
        next->Focus();
    }
}

Word TGroup::ExecView(TView& view) {
    // The scopes unwind in reverse once the result is known: the modal state is undone first, then
    // the commands.
    const TSavedCommands commands;
    const TModalScope modal(*this, view);
    return Execute(view);
}

Word TGroup::Execute(TView& view) {
    while (true) {
        // Also reached when Valid has refused the command, so the view carries on as if it had not
        // been ended.
        view.EndState = cmNone;
        while (view.EndState == cmNone) {
            TEvent event = Application->Events.Next(view);
            if (event.What != evNothing) {
                view.HandleEvent(event);
            }
            // Nested modal loops leave freed views alone, because handlers further down the stack
            // may still be using them.
            if (&view == Application) {
                Application->DestroyFreedViews();
            }
        }
        if (const Word command = view.EndState; view.Valid(command)) {
            return command;
        }
    }
}

void TGroup::ChangeBounds(const TRect& bounds) {
    const TPoint oldSize = Size;
    TView::ChangeBounds(bounds);
    // Subviews are placed relative to the group, so a mere move leaves them alone.
    if (Size != oldSize) {
        for (TView* view : Views) {
            Refit(*view, oldSize);
        }
    }
}

void TGroup::Refit(TView& view, TPoint oldSize) const {
    // When the width goes from 80 to 100, a flagged edge at 23 moves to 43, or with gfGrowRel to
    // (2300 + 40) / 80 = 29, rounded to nearest. An owner that had no size cannot be scaled from,
    // so the edge is shifted instead.
    const auto follow = [&](int edge, Byte flag, int from, int to) {
        if ((view.GrowMode & flag) == 0) {
            return edge;
        }
        const bool inProportion = (view.GrowMode & gfGrowRel) != 0 && from > 0;
        return inProportion ? (edge * to + from / 2) / from : edge + to - from;
    };
    // Starting from the same bounds each time, a window comes back whole from a tiny terminal.
    if (!view.Fit || view.Fit->Result != view.GetBounds()) {
        view.Fit = TFit{view.GetBounds(), oldSize};
    }
    const TRect old = view.Fit->Given;
    oldSize = view.Fit->OwnerSize;
    const Word options = view.Options;
    view.Locate({follow(old.Left, gfGrowLoX, oldSize.X, Size.X),
                 follow(old.Top, gfGrowLoY, oldSize.Y, Size.Y),
                 follow(old.Right, gfGrowHiX, oldSize.X, Size.X),
                 follow(old.Bottom, gfGrowHiY, oldSize.Y, Size.Y)});
    // Undoes whatever Locate does to Options, so that being refitted does not count as being
    // placed anew.
    view.Options = options;

    if ((options & ofCentered) != 0) {
        view.Origin = Centered(view.Size, Size);
    } else if (view.GetState(sfShadow)) {
        // What floats, a window or a menu, must not be left out of reach.
        view.Origin = {std::max(std::min(view.Origin.X, Size.X - view.Size.X), 0),
                       std::max(std::min(view.Origin.Y, Size.Y - view.Size.Y), 0)};
    }
    // Taken after centring and clamping. Otherwise the next Refit would mistake those adjustments
    // for a move and start from them.
    view.Fit->Result = view.GetBounds();
}

void TGroup::Draw(TCanvas& canvas) const {
    for (const TView* view : Views) {
        if (!view->GetState(sfVisible)) {
            continue;
        }
        // The shadow recolours what the views behind have already drawn, and the view then covers
        // its own part of it.
        if (view->GetState(sfShadow) && !ShowMarkers) {
            canvas.Recolor(view->GetBounds().Moved(ShadowSize), ShadowAttr);
        }
        TCanvas part = canvas.Part(view->GetBounds());
        view->Draw(part);
    }
}

void TGroup::SetState(Word state, bool enable) {
    TView::SetState(state, enable);
    // Every subview learns of the active state, but the focus goes down only along the selection.
    if (state == sfActive) {
        for (TView* view : Views) {
            view->SetState(sfActive, enable);
        }
    } else if (state == sfFocused && Selected != nullptr) {
        Selected->SetState(sfFocused, enable);
    }
}

Word TGroup::GetHelpCtx() const {
    if (GetState(sfDragging)) {
        return hcDragging;
    }
    const Word context = Selected != nullptr ? Selected->GetHelpCtx() : hcNoContext;
    return context != hcNoContext ? context : HelpCtx;
}

// A visit may add, move or destroy subviews, so it goes over those that were there at the start,
// and passes over any that has left since.
template <typename Visit>
void TGroup::VisitWhile(bool frontFirst, Visit visit) {
    // This visit's part of the stack starts at `first`. Nested visits push above it and may
    // reallocate the vector, hence indexes and not iterators.
    const std::size_t first = Visiting.size();
    const std::size_t count = Views.size();
    const unsigned removals = Removals;
    Visiting.insert(Visiting.end(), Views.begin(), Views.end());
    const TScopeExit unstack([first] { Visiting.resize(first); });

    for (std::size_t i = 0; i < count; ++i) {
        TView* view = Visiting[first + (frontFirst ? count - 1 - i : i)];
        // The search in Holds is needed only once something has been removed since the visit
        // began.
        if ((Removals == removals || Holds(view)) && !visit(*view)) {
            return;
        }
    }
}

void TGroup::HandleEvent(TEvent& event) {
    // An event for a view inside this group goes straight to it, past the phases and the views
    // between.
    if (event.Target != nullptr && event.Target != this && event.Target->IsWithin(*this)) {
        event.Target->HandleEvent(event);
        return;
    }
    TView::HandleEvent(event);

    const auto offerTo = [&](Word option, bool frontFirst) {
        VisitWhile(frontFirst, [&](TView& view) {
            // An option of 0 matches every view, which is how broadcasts reach them all. The visit
            // ends once a view has cleared the event.
            if ((view.Options & option) == option) {
                Deliver(view, event);
            }
            return event.What != evNothing;
        });
    };
    if ((event.What & (evKeyDown | evCommand)) != 0) {
        // The former phase comes back on leaving, even when this call is nested in another one.
        const auto phase = ScopedValue(CurrentPhase, TPhase::PreProcess);
        offerTo(ofPreProcess, false);
        CurrentPhase = TPhase::Focused;
        if (Selected != nullptr) {
            Deliver(*Selected, event);
        }
        CurrentPhase = TPhase::PostProcess;
        offerTo(ofPostProcess, false);
    } else if ((event.What & evMouse) != 0) {
        VisitWhile(true, [&](TView& view) {
            const bool hit = view.GetState(sfVisible) && view.MouseInView(event.Where);
            if (hit) {
                Deliver(view, event);
            }
            // The frontmost visible view under the mouse ends the search even if it is disabled or
            // ignores the event, so clicks never fall through to what lies behind.
            return !hit;
        });
    } else if (event.What != evNothing) {
        offerTo(0, true);
    }
}

bool TGroup::Valid(Word command) {
    if (command == cmReleasedFocus) {
        return Selected == nullptr || (Selected->Options & ofValidate) == 0 ||
               Selected->Valid(command);
    }
    // Controls are asked in the order of Tab, windows from the front.
    const bool frontFirst = Selected != nullptr && (Selected->Options & ofTopSelect) != 0;
    bool valid = true;
    // The first refusal ends the visit, so the views after it are not asked. A group without
    // subviews is valid.
    VisitWhile(frontFirst, [&](TView& view) { return valid = view.Valid(command); });
    return valid;
}

TModalScope::TModalScope(TGroup& group, TView& view)
    : Group(group),
      View(view),
      FormerSelected(group.Selected),
      FormerTop(std::exchange(Application->Top, &view)) {
    if (view.Owner == &group) {
        // Noted before Select, which may change the order, so that the destructor can put the view
        // back.
        FormerIndex = std::ranges::find(group.Views, &view) - group.Views.begin();
        view.Select();
    } else {
        group.Attach(view);
    }
    view.SetState(sfModal, true);
    // Attach leaves the selection alone when the view lacks ofTopSelect and another is current, so
    // it is set here in any case.
    group.SetCurrent(&view);
    Application->Events.KeepIdling();
}

TModalScope::~TModalScope() {
    View.SetState(sfModal, false);
    // The former selection may have been null or have left meanwhile. Restoring it before Detach
    // keeps Detach from choosing a successor itself.
    if (Group.Holds(FormerSelected)) {
        Group.SetCurrent(FormerSelected);
    }
    if (FormerIndex) {
        Group.PutAt(View, *FormerIndex);
    } else {
        Group.Detach(View);
    }
    Application->Top = FormerTop;
    Application->Events.KeepIdling();
}

} // namespace tavrolin
