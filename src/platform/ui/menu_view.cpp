/*
 * Runs menus as a chain of views: each owns the box of its open submenu in Open, and that box
 * points back through Parent. Execute is a modal loop on the first view of the chain; it hands
 * keys to HandleKey and mouse events to HandleMouse until one gives an outcome. An outcome of
 * cmNone also ends the loop, whereas an empty one keeps the menu open. TMenuBar starts the loop
 * from its event handler and posts the chosen command as a new event.
 */
#include "platform/ui/menu_view.h"

#include "platform/base/code_page.h"
#include "platform/base/scope.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/frame.h"

#include <algorithm>

namespace tavrolin {
namespace {

// Searches depth first, in menu order. A disabled item is passed over, so a later enabled one with
// the same key can still be found. The result points into the menu itself.
const TMenuItem* FindKey(const TMenu& menu, KeyCode key) {
    for (const TMenuItem& item : menu) {
        if (item.Key == key && item.Enabled()) {
            return &item;
        }
        if (const TMenuItem* found = FindKey(item.Items, key)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Word TMenuView::Execute(TEvent first) {
    const TModalScope modal(*Application, *this);
    // Closes the submenus and clears the highlight on every way out; declared after the modal
    // scope, it runs before that scope ends.
    const TScopeExit close([this] { Highlight(std::nullopt); });
    Highlight(0);

    for (TEvent event = first;; event = Application->Events.Next(*this)) {
        TOutcome outcome;
        if (event.What == evKeyDown) {
            outcome = HandleKey(event.Key);
        } else if ((event.What & (evMouseDown | evMouseMove | evMouseUp)) != 0) {
            outcome = HandleMouse(event);
        }
        if (outcome) {
            return *outcome;
        }
    }
}

// Here `this` is the view that Execute runs on, while `active` is the innermost open box, or the
// same view when none is open.
TMenuView::TOutcome TMenuView::HandleKey(KeyCode key) {
    TMenuView& active = Deepest();
    switch (key = CtrlToArrow(key)) {
    case kbUp:
    case kbDown:
        if (active.Horizontal) {
            OpenSubMenu();
        } else {
            active.Step(key == kbUp ? -1 : 1);
        }
        return std::nullopt;
    case kbLeft:
    case kbRight:
        if (Horizontal) {
            // Step closes the submenu, so its state must be read beforehand. Moving along the bar
            // with a box open thus opens the neighbour's box.
            const bool wasOpen = Open != nullptr;
            Step(key == kbLeft ? -1 : 1);
            if (wasOpen) {
                OpenSubMenu();
            }
        } else if (key == kbRight) {
            active.OpenSubMenu();
        } else if (active.Parent != nullptr) {
            // This destroys `active`, which must not be used afterwards.
            active.Parent->Open.reset();
        }
        return std::nullopt;
    case kbHome:
    case kbEnd:
        active.Highlight(key == kbHome ? 0 : active.Count() - 1);
        return std::nullopt;
    case kbEnter:
        return active.Highlighted ? active.Choose(*active.Highlighted) : std::nullopt;
    case kbEsc:
        // Esc leaves the whole menu from its first view or from a box right under the bar; a
        // deeper box closes only itself.
        if (active.Parent == nullptr || active.Parent->Horizontal) {
            return cmNone;
        }
        active.Parent->Open.reset();
        return std::nullopt;
    default:
        break;
    }

    const char alt = AltChar(key);
    // Alt with a letter goes to the bar even while a box is open; a plain letter goes to the
    // innermost box. If neither finds an item, the key is tried as a shortcut throughout the menu.
    TMenuView& menu = alt != '\0' && Horizontal ? *this : active;
    if (const auto index = menu.FindHotKey(alt != '\0' ? alt : UpCase(CharCode(key)))) {
        return menu.Choose(*index);
    }
    const TMenuItem* item = FindShortcut(key);
    return item != nullptr ? TOutcome(item->Command) : std::nullopt;
}

TMenuView::TOutcome TMenuView::HandleMouse(const TEvent& event) {
    TMenuView* view = ViewAt(event.Where);
    const auto index = view != nullptr ? view->ItemAt(event.Where) : std::nullopt;
    if (!index) {
        // Only a press can close the menu here, and only outside its views or on an empty part of
        // the bar. A press on a box's frame or separator changes nothing.
        if (event.What != evMouseDown || (view != nullptr && !view->Horizontal)) {
            return std::nullopt;
        }
        if (view == nullptr) {
            PutEvent(event); // The click was meant for what lies there.
        }
        return cmNone;
    }
    // Highlight would close the submenu that is already open, so this case comes first. A press on
    // a bar item opens its box, the release over the same item leaves it open, and a second press
    // closes the menu.
    if (view->Highlighted == index && view->Open != nullptr) {
        return event.What == evMouseDown && view->Horizontal ? TOutcome(cmNone) : std::nullopt;
    }
    view->Highlight(index);
    // The bar reacts at once to a press or a move, but a box waits for the release, so the user
    // can drag through its items before picking one.
    return event.What == evMouseUp || view->Horizontal ? view->Choose(*index) : std::nullopt;
}

TMenuView::TOutcome TMenuView::Choose(int index) {
    Highlight(index);
    const TMenuItem& item = Menu[index];
    if (item.IsSubMenu()) {
        OpenSubMenu();
        return std::nullopt;
    }
    // A disabled item gives no outcome, so the menu stays open.
    return item.Enabled() ? TOutcome(item.Command) : std::nullopt;
}

void TMenuView::Highlight(std::optional<int> index) {
    // The open box belongs to the item highlighted before. Resetting it destroys all boxes further
    // down the chain too.
    Open.reset();
    Highlighted = index;
}

// Wraps around at both ends: with 5 items, -1 from item 0 gives (0 - 1 + 5) % 5 = 4. The menu
// needs at least one item that is not a separator, or the loop finds no end.
void TMenuView::Step(int direction) {
    int index = Highlighted.value_or(0);
    do {
        index = (index + direction + Count()) % Count();
    } while (Menu[index].IsLine());
    Highlight(index);
}

void TMenuView::OpenSubMenu() {
    if (!Highlighted || !Menu[*Highlighted].IsSubMenu()) {
        return;
    }
    // ItemRect is relative to this view, while a box is placed by its screen position.
    const TRect item = ItemRect(*Highlighted).Moved(Origin);
    Open = std::make_unique<TMenuBox>(TPoint{item.Left - (Horizontal ? 1 : 0), item.Bottom},
                                      Menu[*Highlighted].Items);
    Open->Parent = this;
    Open->Highlight(0);
    Application->Attach(*Open);
}

TMenuView& TMenuView::Deepest() {
    return Open != nullptr ? Open->Deepest() : *this;
}

TMenuView* TMenuView::ViewAt(TPoint onScreen) {
    // Starting from the innermost box finds the one in front where boxes overlap.
    TMenuView* view = &Deepest();
    while (view != nullptr && !view->MouseInView(onScreen)) {
        view = view->Parent;
    }
    return view;
}

std::optional<int> TMenuView::ItemAt(TPoint onScreen) const {
    for (int index = 0; index < Count(); ++index) {
        if (!Menu[index].IsLine() && ItemRect(index).Contains(MakeLocal(onScreen))) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<int> TMenuView::FindHotKey(char letter) const {
    for (int index = 0; index < Count() && letter != '\0'; ++index) {
        if (HotKey(Menu[index].Name) == letter && Menu[index].Enabled()) {
            return index;
        }
    }
    return std::nullopt;
}

const TMenuItem* TMenuView::FindShortcut(KeyCode key) const {
    // Submenus normally keep kbNoKey and always count as enabled, so without this test a search
    // for kbNoKey would find one of them.
    return key != kbNoKey ? FindKey(Menu, key) : nullptr;
}

Word TMenuView::GetHelpCtx() const {
    if (Open != nullptr) {
        return Open->GetHelpCtx();
    }
    return Highlighted ? Menu[*Highlighted].HelpCtx : hcNoContext;
}

void TMenuView::DrawItem(TCanvas& canvas, int index) const {
    const TMenuItem& item = Menu[index];
    const TRect area = ItemRect(index);
    const TColorPair colors = MenuColors(*this, item.Enabled(), Highlighted == index);
    const std::string param = item.IsSubMenu() && !Horizontal ? "►"_cp : item.Param;
    canvas.Fill(area, ' ', colors.Normal);
    canvas.MoveCStr({area.Left + 1, area.Top}, item.Name, colors);
    // WriteStr takes the suffix literally, whereas MoveCStr reads "~" in the name as a mark.
    // CStrLen leaves those marks out, so the suffix follows directly.
    canvas.WriteStr({area.Left + 1 + CStrLen(item.Name), area.Top}, item.Suffix, colors.Normal);
    canvas.WriteStr({area.Right - 1 - Length(param), area.Top}, param, colors.Normal);
}

TMenuBar::TMenuBar(const TRect& bounds, TMenu menu) : TMenuView(bounds, std::move(menu)) {
    Horizontal = true;
    GrowMode = gfGrowHiX;
    Options |= ofPostProcess;
}

TRect TMenuBar::ItemRect(int index) const {
    // Each item starts where the one before it ends, with a blank on either side of its name.
    // "~F~ile" as the first item takes columns 1 to 6, and the next begins at 7.
    const int left = index == 0 ? 1 : ItemRect(index - 1).Right;
    return {left, 0, left + CStrLen(Menu[index].Name) + 2, 1};
}

void TMenuBar::Draw(TCanvas& canvas) const {
    canvas.Fill(GetExtent(), ' ', GetColor(clMenu));
    for (int index = 0; index < Count(); ++index) {
        DrawItem(canvas, index);
    }
}

void TMenuBar::HandleEvent(TEvent& event) {
    const bool isKey = event.What == evKeyDown;
    Word command = cmNone;
    if (event.What == evMouseDown || event.IsCommand(cmMenu) ||
        (isKey && FindHotKey(AltChar(event.Key)))) {
        // Execute gets the same event, so the click or letter that started the menu also picks the
        // item in it. For cmMenu it does nothing more, and the first item is highlighted.
        command = Execute(event);
    } else if (const TMenuItem* item = isKey ? FindShortcut(event.Key) : nullptr) {
        command = item->Command;
    } else {
        return;
    }
    if (command != cmNone) {
        PutEvent({evCommand, command});
    }
    ClearEvent(event);
}

TMenuBox::TMenuBox(TPoint origin, TMenu menu) : TMenuView({}, std::move(menu)) {
    // The base class has taken over the argument's contents, so the size comes from Menu. Origin
    // depends on Size and must follow it.
    Size = SizeFor(Menu);
    // On a screen 80 wide, a box of width 20 asked for at 70 goes to 60. One larger than the
    // screen starts at 0.
    Origin = {std::max(std::min(origin.X, Application->Size.X - Size.X), 0),
              std::max(std::min(origin.Y, Application->Size.Y - Size.Y), 0)};
    TView::SetState(sfShadow, true);
}

TPoint TMenuBox::SizeFor(const TMenu& menu) {
    int width = 10;
    for (const TMenuItem& item : menu) {
        const int param = item.IsSubMenu() ? 3 : item.Param.empty() ? 0 : Length(item.Param) + 2;
        // The 6 is two cells of border and one blank on each side, as ItemRect and DrawItem use
        // them. "~O~pen" with "F3" needs 4 + 6 + 4 = 14, which leaves two blanks between name and
        // key.
        width = std::max(width, CStrLen(item.Name) + Length(item.Suffix) + 6 + param);
    }
    return {width, static_cast<int>(menu.size()) + 2};
}

TRect TMenuBox::ItemRect(int index) const {
    // Row 0 is the upper edge of the frame, so item 0 is on row 1.
    return {2, index + 1, Size.X - 2, index + 2};
}

void TMenuBox::Draw(TCanvas& canvas) const {
    // A separator is the lower edge of a pane that holds the items above it.
    std::vector<TRect> panes;
    for (int index = 0; index < Count(); ++index) {
        if (Menu[index].IsLine()) {
            panes.push_back({2, 1, Size.X - 2, index + 1});
        }
    }
    canvas.Fill(GetExtent(), ' ', GetColor(clMenu));
    DrawFrame(canvas, GetExtent().Grown({-1, 0}), false, GetColor(clMenu), panes);
    for (int index = 0; index < Count(); ++index) {
        if (!Menu[index].IsLine()) {
            DrawItem(canvas, index);
        }
    }
}

} // namespace tavrolin
