#include "shell/dispatch.h"

#include "shell/catalogue_setup.h"
#include "shell/configuration.h"
#include "shell/controls/commands.h"
#include "shell/controls/recent_list.h"
#include "shell/dos_commands.h"
#include "shell/help/help.h"
#include "shell/introduction.h"
#include "shell/options/colors.h"
#include "shell/options/column_mode_dialog.h"
#include "shell/options/mouse_dialog.h"
#include "shell/options/screen_saver_dialog.h"
#include "shell/options/video_modes.h"
#include "shell/printing/configure_printers.h"
#include "shell/printing/destination_dialog.h"
#include "shell/window_commands.h"
#include "shell/window_list.h"
#include "windows/compare/compare_dialog.h"
#include "windows/compare/comparison_window.h"
#include "windows/rebuild/rebuild_catalogue.h"
#include "windows/scan/scan_disk_dialog.h"
#include "windows/scans/scans_dialog.h"
#include "windows/search/criteria_dialog.h"
#include "windows/undo/undo_additions_window.h"
#include "windows/viewer/open_scan.h"
#include "windows/viewer/option_dialogs.h"

namespace tavrolin {
namespace {

struct THandler {
    Word Command;
    void (*Run)();
};

constexpr THandler Handlers[] = {
    // File
    {cmPrint, [] { SelectOutputDestination("Print"); }}, // when no window has printed
    {cmPrinterSetup, ConfigurePrinters},
    {cmExecuteDos, ExecuteDosCommand},
    {cmShellToDos, DosShell},

    // Scans
    {cmNewScan, OpenScanDisk},
    {cmViewScan, ViewScan},
    {cmCompareScans, OpenCompareScans},
    {cmSearchScans, OpenSearchCriteria},
    {cmRebuildCatalogue, RebuildCatalogue},
    {cmDeleteScan, DeleteScans},

    // Comparisons
    {cmViewComparison, OpenComparisonFile},
    {cmUndoAdditions, OpenUndoAdditions},

    // Options
    {cmToggleWideMode, ToggleWideMode},
    {cmFont8x16, UseFont8x16},
    {cmFont8x14, UseFont8x14},
    {cmFont8x8, UseFont8x8},
    {cmSetupWideMode, Setup132ColumnMode},
    {cmScreenSaver, SetupScreenSaver},
    {cmDirectories, ChangeDirectories},
    {cmMouseOptions, EditMouseOptions},
    {cmColors, SetupColors},
    {cmScanViewDefaults, EditScanViewDefaults},
    {cmSaveOptions, SaveConfiguration},
    {cmReloadOptions, ReloadOptions},

    // Window
    {cmCloseAll, CloseAllWindows},
    {cmWindowList, ShowWindowList},

    // Help
    {cmHelpContents, ShowHelpContents},
    {cmAbout, ShowAbout},
};

} // namespace

bool Dispatch(Word command) {
    if (command >= cmReopenRecent && command < cmReopenRecent + TRecentList::MaxItems) {
        RecentList.OpenItem(command);
        return true;
    }
    for (const THandler& handler : Handlers) {
        if (handler.Command == command) {
            handler.Run();
            return true;
        }
    }
    return false;
}

} // namespace tavrolin
