#include "shell/dispatch.h"

#include "shell/controls/commands.h"
#include "shell/controls/recent_list.h"
#include "shell/help/help.h"
#include "shell/introduction.h"
#include "shell/window_commands.h"
#include "windows/scan/scan_disk_dialog.h"
#include "windows/scans/scans_dialog.h"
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

    // Scans
    {cmNewScan, OpenScanDisk},
    {cmViewScan, ViewScan},
    {cmDeleteScan, DeleteScans},

    // Comparisons

    // Options
    {cmScanViewDefaults, EditScanViewDefaults},

    // Window
    {cmCloseAll, CloseAllWindows},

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
