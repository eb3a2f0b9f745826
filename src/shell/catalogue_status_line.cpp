/*
 * Supplies the status line with its items, its hints and a notice of mouse clicks. The items are a
 * table built once at construction, in which each entry covers a range of help contexts, so what
 * is shown follows the context of the moment.
 */
#include "shell/catalogue_status_line.h"

#include "platform/base/code_page.h"
#include "platform/ui/application.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "shell/hints.h"

namespace tavrolin {
namespace {

// Each entry gives the first and last context of its range, then the items for it. A single
// context, such as hcDragging, is written as a range with equal ends. Items without a command are
// there to be read, as a reminder of the keys.
std::vector<TStatusDef> StatusDefinitions() {
    // The application takes F1 itself, wherever the focus is; the item is for the mouse.
    const TStatusItem help = {"~F1~ Help", kbNoKey, cmContextHelp};
    // Shared by two entries, so the key and command are the same in the local menu contexts and in
    // the general one.
    const TStatusItem localMenu = {"~Alt+F10~ Local Menu", kbAltF10, cmLocalMenu};
    return {
        {hcDragging,
         hcDragging,
         {{"~↑↓→←~ Move"_cp},
          {"~Shift+↑↓→~ Resize"_cp},
          {"~◄─┘~ Done"_cp},
          {"~Esc~ Cancel", kbNoKey, cmCancel}}},
        {hcControlFirst, hcControlLast, {help}},
        {hcHelpFirst,
         hcHelpLast,
         {{"~Alt+F1~ Last Topic", kbAltF1, cmHelpPrevTopic},
          {"~Shift+F1~ Contents", kbShiftF1, cmHelpContentsTopic},
          {"~Esc~ Close help", kbEsc, cmClose}}},
        {hcLocalMenuFirst, hcLocalMenuLast, {help, localMenu}},
        {hcWindowFirst, hcWindowLast, {help}},
        {hcNoContext, hcNoContext,
         StdStatusKeys({help,
                        {"~F2~ New", kbF2, cmNewScan},
                        {"~F3~ View", kbF3, cmViewScan},
                        {"~F7~ Compare", kbF7, cmCompareScans},
                        {"~F8~ Search", kbF8, cmSearchScans},
                        localMenu})},
    };
}

} // namespace

TCatalogueStatusLine::TCatalogueStatusLine(const TRect& bounds)
    : TStatusLine(bounds, StatusDefinitions()) {}

std::string TCatalogueStatusLine::Hint(Word context) const {
    return HintFor(context);
}

void TCatalogueStatusLine::HandleEvent(TEvent& event) {
    // Announced before the base class sees the click, because it may clear the event, and then the
    // test for evMouseDown would fail.
    if (event.What == evMouseDown) {
        Message(*Application, evBroadcast, cmStatusLineClicked);
    }
    TStatusLine::HandleEvent(event);
}

} // namespace tavrolin
