/*
 * Shows the keys that apply in the present help context and turns them, or clicks on them, into
 * commands. Drawing, hit testing and key handling all start from Items, which looks the context up
 * afresh each time. An event is rewritten in place as a command, so whoever passed it in carries
 * on with the result.
 */
#include "platform/ui/status_line.h"

#include "platform/base/code_page.h"
#include "platform/ui/application.h"
#include "platform/ui/menu.h"

namespace tavrolin {
namespace {

// A text of 7 columns takes 9, with a blank on each side. A hidden item has no width, so it can
// neither be seen nor clicked, though its key still works.
int Width(const TStatusItem& item) {
    return item.Text.empty() ? 0 : CStrLen(item.Text) + 2;
}

} // namespace

std::vector<TStatusItem> StdStatusKeys(std::vector<TStatusItem> items) {
    items.insert(items.end(), {{"", kbAltX, cmQuit},
                               {"", kbF10, cmMenu},
                               {"", kbAltF3, cmClose},
                               {"", kbF5, cmZoom},
                               {"", kbCtrlF5, cmResize},
                               {"", kbF6, cmNext},
                               {"", kbShiftF6, cmPrev}});
    return items;
}

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> definitions)
    : TView(bounds), Definitions(std::move(definitions)) {
    GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    // The application hands it what concerns it, ahead of any modal view.
    EventMask = evNothing;
}

std::span<const TStatusItem> TStatusLine::Items() const {
    const Word context = Application->TopView().GetHelpCtx();
    for (const TStatusDef& definition : Definitions) {
        // The first match wins, so a narrow range must stand before a wider one that contains it.
        if (context >= definition.First && context <= definition.Last) {
            return definition.Items;
        }
    }
    return {};
}

const TStatusItem* TStatusLine::ItemAt(TPoint onScreen) const {
    int x = 0;
    for (const TStatusItem& item : Items()) {
        if (TRect{x, 0, x + Width(item), 1}.Contains(MakeLocal(onScreen))) {
            return &item;
        }
        x += Width(item);
    }
    return nullptr;
}

void TStatusLine::Draw(TCanvas& canvas) const {
    canvas.Fill(GetExtent(), ' ', GetColor(clMenu));
    int x = 0;
    for (const TStatusItem& item : Items()) {
        // Pressed points into Definitions, as do the items walked here, so comparing addresses
        // finds the very item under the mouse.
        const TColorPair colors = MenuColors(*this, CommandEnabled(item.Command), &item == Pressed);
        canvas.Fill({x, 0, x + Width(item), 1}, ' ', colors.Normal);
        canvas.MoveCStr({x + 1, 0}, item.Text, colors);
        x += Width(item);
    }
    if (const std::string hint = Hint(Application->TopView().GetHelpCtx()); !hint.empty()) {
        canvas.WriteStr({x, 0}, "│ "_cp + hint, GetColor(clMenu));
    }
}

void TStatusLine::HandleEvent(TEvent& event) {
    const auto issue = [&](const TStatusItem* item) {
        if (item != nullptr && item->Command != cmNone && CommandEnabled(item->Command)) {
            event = {evCommand, item->Command};
        }
    };
    if (event.What == evMouseDown) {
        do {
            Pressed = ItemAt(event.Where);
        } while (MouseEvent(event));
        Pressed = nullptr;
        // The click is cleared before the command is issued; the other way round would wipe out
        // the command. The item under the pointer at release counts, so dragging off the line
        // cancels.
        ClearEvent(event);
        issue(ItemAt(event.Where));
        return;
    }
    for (const TStatusItem& item : Items()) {
        if (item.Key != kbNoKey && event.IsKey(item.Key)) {
            // A disabled command leaves the event as it was, and a later item with the same key
            // gets its turn.
            issue(&item);
        }
    }
}

} // namespace tavrolin
