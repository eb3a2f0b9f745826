/*
 * Opens a scan's file through a buffered stream and hands its reader to a new viewer window,
 * noting the scan in the recent list on the way. The record is looked up first, then the file is
 * opened, and a failure of either returns null before any window is made.
 */
#include "windows/viewer/open_scan.h"

#include "platform/ui/application.h"
#include "scanstore/catalogue.h"
#include "scanstore/settings.h"
#include "shell/controls/commands.h"
#include "shell/controls/common_dialogs.h"
#include "windows/scans/scans_dialog.h"
#include "windows/viewer/recent_scan.h"
#include "windows/viewer/viewer_window.h"

namespace tavrolin {
namespace {

/// Small, because a tree is read in jumps from one directory to the next.
constexpr std::size_t ViewerBufferSize = 2048;

} // namespace

void ViewScan() {
    if (const auto scan = SelectScan("Select scan to view")) {
        OpenScanView(*scan, true);
    }
}

TView* OpenScanView(TScanId scan, bool select) {
    const auto record = Catalogue->LoadRecord(scan);
    if (!record) {
        return nullptr;
    }
    TScanReader reader(std::make_unique<TBufStream>(DataDirPath() + record->FileName, stOpenRead,
                                                    ViewerBufferSize));
    if (!reader.Ok()) {
        ShowScanOpenError(*reader.Stream, record->FileName);
        return nullptr;
    }
    // Added only once the file has opened, so that an unreadable scan does not become the newest
    // entry.
    RecentList.Add(std::make_unique<TRecentScan>(*record));
    reader.Header.FileName = record->FileName;

    auto window = std::make_unique<TScanViewWindow>(std::move(reader));
    // Asked before the new window is inserted, so the view that answers cannot be the new one.
    PlaceNearView(*window, Message(*Desktop, evBroadcast, cmFindScanView));
    TScanViewWindow* viewer = InsertWindow(std::move(window));
    if (viewer != nullptr && select) {
        viewer->Tree->AnnounceFocus(cmDirFocused);
    }
    return viewer;
}

} // namespace tavrolin
