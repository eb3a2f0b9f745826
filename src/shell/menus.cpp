/*
 * Builds the menu bar and the desktop's local menu, and runs the latter. Every item ties a text to
 * a command and a help context, so choosing one has no effect here beyond yielding that command.
 * Items found in both menus are defined once as constants and placed in each. The local menu runs
 * at once when asked for, and its result is queued as a command event for the normal event
 * handling.
 */
#include "shell/menus.h"

#include "platform/ui/application.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "shell/controls/popup_menu.h"

namespace tavrolin {
namespace {

// Items that the local menu shares with the menu bar.
const TMenuItem PrinterSetupItem =
    NewItem("P~r~inter setup...", cmPrinterSetup, hcPrinterSetupItem);
// The tildes enclose an item's shortcut letter. A shared item needs one that is free in both
// menus: E and D are unused by the other items of the File menu and of the local menu.
const TMenuItem ExecuteDosItem =
    NewItem("~E~xecute DOS command...", cmExecuteDos, hcExecuteDosItem);
const TMenuItem DosShellItem = NewItem("~D~OS shell", cmShellToDos, hcDosShell);
// The three font items differ in their last digits, so those serve as shortcuts: 6, 4 and 8.
const TMenuItem Font8x16Item = NewItem("Use 8x1~6~ font", cmFont8x16, hcFont8x16Item);
const TMenuItem Font8x14Item = NewItem("Use 8x1~4~ font", cmFont8x14, hcFont8x14Item);
const TMenuItem Font8x8Item = NewItem("Use 8x~8~ font", cmFont8x8, hcFont8x8Item);

TMenu NewFileMenuItems() {
    return {
        NewItem("~P~rint", cmPrint, hcPrintMenuItem),
        PrinterSetupItem,
        NewLine(),
        ExecuteDosItem,
        DosShellItem,
        NewLine(),
        NewItem("E~x~it", "Alt+X", kbAltX, cmQuit, hcExit),
    };
}

// The key name in quotes is merely the displayed text, and the kb constant is the key that works.
// The two have to be changed together.
TMenu NewScansMenuItems() {
    return {
        NewItem("~N~ew Scan...", "F2", kbF2, cmNewScan, hcNewScanItem),
        NewItem("~V~iew Scan...", "F3", kbF3, cmViewScan, hcViewScanItem),
        NewItem("~C~ompare Scans...", "F7", kbF7, cmCompareScans, hcCompareScansItem),
        NewItem("~S~earch Scans...", "F8", kbF8, cmSearchScans, hcSearchScansItem),
        NewLine(),
        NewItem("~R~ebuild catalogue...", cmRebuildCatalogue, hcRebuildItem),
        NewLine(),
        NewItem("~D~elete Scan...", cmDeleteScan, hcDeleteScanItem),
    };
}

TMenu NewComparisonsMenuItems() {
    return {
        NewItem("~V~iew/Edit...", cmViewComparison, hcViewComparisonItem),
        NewItem("~U~ndo additions...", cmUndoAdditions, hcUndoAdditionsItem),
    };
}

// The shortcuts 6, 4 and 8 come from the shared font items, and the 132 column setup takes 1. A
// new item needs a letter or digit not yet used in this menu, where T, V, D, M, C, W, S and R are
// taken too.
TMenu NewOptionsMenuItems() {
    return {
        NewItem("~T~oggle 80/132 column mode", cmToggleWideMode, hcToggleWideModeItem),
        NewLine(),
        Font8x16Item,
        Font8x14Item,
        Font8x8Item,
        NewLine(),
        NewItem("Setup ~1~32 column mode...", cmSetupWideMode, hcSetupWideModeItem),
        NewItem("Screen Sa~v~er...", cmScreenSaver, hcScreenSaverItem),
        NewItem("~D~irectories...", cmDirectories, hcDirectoriesItem),
        NewItem("~M~ouse...", cmMouseOptions, hcMouseItem),
        NewItem("~C~olors...", cmColors, hcColorsItem),
        NewItem("Scan vie~w~s...", cmScanViewDefaults, hcScanViewsItem),
        NewLine(),
        NewItem("~S~ave options", cmSaveOptions, hcSaveOptionsItem),
        NewItem("~R~e-load options", cmReloadOptions, hcReloadOptionsItem),
    };
}

TMenu NewWindowMenuItems() {
    return {
        NewItem("~T~ile", cmTile, hcTile),
        NewItem("C~a~scade", cmCascade, hcCascade),
        NewItem("Cl~o~se all", cmCloseAll, hcCloseAll),
        NewLine(),
        NewItem("~S~ize/Move", "Ctrl+F5", kbCtrlF5, cmResize, hcResize),
        NewItem("~Z~oom", "F5", kbF5, cmZoom, hcZoom),
        NewItem("~N~ext", "F6", kbF6, cmNext, hcNext),
        NewItem("~P~revious", "Shift+F6", kbShiftF6, cmPrev, hcPrev),
        NewItem("~C~lose", "Alt+F3", kbAltF3, cmClose, hcClose),
        NewLine(),
        NewItem("~L~ist...", cmWindowList, hcWindowListItem),
    };
}

TMenu NewHelpMenuItems() {
    return {
        NewItem("~C~ontents", cmHelpContents, hcContentsItem),
        NewItem("Con~t~ext sensitive", cmContextHelp, hcContextHelpItem),
        NewLine(),
        NewItem("~A~bout...", cmAbout, hcAboutItem),
    };
}

// Repeats commands of the File and Options menus under the same help contexts. Toggling the mode
// and printing have wordings of their own here, so they are not among the shared constants.
TMenu NewLocalMenuItems() {
    return {
        NewItem("~T~oggle low/hires modes", cmToggleWideMode, hcToggleWideModeItem),
        NewLine(),
        Font8x16Item,
        Font8x14Item,
        Font8x8Item,
        NewLine(),
        NewItem("~P~rint...", cmPrint, hcPrintMenuItem),
        PrinterSetupItem,
        NewLine(),
        ExecuteDosItem,
        DosShellItem,
    };
}

} // namespace

// The order here is the order on the bar. The first entry has to remain the File menu, because the
// recent list adds to whichever comes first.
TMenu NewMainMenuBar() {
    return {
        NewSubMenu("~F~ile", hcFileMenu, NewFileMenuItems()),
        NewSubMenu("~S~cans", hcScansMenu, NewScansMenuItems()),
        NewSubMenu("~C~omparisons", hcComparisonsMenu, NewComparisonsMenuItems()),
        NewSubMenu("~O~ptions", hcOptionsMenu, NewOptionsMenuItems()),
        NewSubMenu("~W~indow", hcWindowMenu, NewWindowMenuItems()),
        NewSubMenu("~H~elp", hcHelpMenu, NewHelpMenuItems()),
    };
}

void ShowLocalMenu(TEvent& event) {
    // Taken from the event before it is cleared below.
    const TPoint where = LocalMenuPosition(event);
    // Asks the views on the desktop whether one has a local menu of its own; null means that none
    // answered.
    const TView* window = Message(*Desktop, evCommand, cmQueryLocalMenu);
    // All three conditions are needed: a window that answers but is not selected, or does not lie
    // under the position, does not keep the desktop's menu from opening.
    if (window != nullptr && window->MouseInView(where) && window->GetState(sfSelected)) {
        return;
    }
    // Marks the click or command as handled before the menu starts its own event loop.
    Application->ClearEvent(event);
    // Execute returns after the menu has closed, so the command is carried out later, from the
    // queue, and not inside this call.
    PutEvent({evCommand, TPopupMenu(where, NewLocalMenuItems()).Execute()});
}

} // namespace tavrolin
