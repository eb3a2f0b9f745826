/*
 * Walks a drive under a small notice and turns what was found into a scan file. The walk fills the
 * builder, and sorting and writing begin only if it ran to its end. Otherwise ReportWalkFailure
 * decides whether there is anything to tell the user.
 */
#include "windows/compare/temporary_scan.h"

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "scanstore/commands.h"
#include "scanstore/drive_walk.h"
#include "shell/controls/var_text.h"
#include "windows/scan/scan_building.h"

namespace tavrolin {
namespace {

class TTempScanInfoDialog : public TDialog {
public:
    TTempScanInfoDialog()
        : TDialog({0, 0, 50, 7}, "Information"), StatusText(Add<TVarText>({2, 2, 48, 3}, "")) {
        Add<TButton>({18, 4, 32, 6}, "~A~bort", cmStopScan);
        Application->Attach(*this);
    }

    void ShowStatus(const std::string& text) {
        StatusText.SetText("\3" + text);
        // The text has to be on the screen before the long step that follows begins.
        Application->Events.Refresh();
    }

    void HandleEvent(TEvent& event) override {
        // The close icon only stops the walk; the dialog goes with its scope.
        if (!event.IsCommand(cmClose)) {
            TDialog::HandleEvent(event);
        }
    }

private:
    TVarText& StatusText;
};

bool Walk(TTempScanInfoDialog& info, int drive, TScanBuilder& builder) {
    // Lasts for the walk alone: it is gone before a failure is reported or the sorting starts.
    const TSavedCommands commands({cmOK});
    info.ShowStatus("Creating temporary scan...  scanning");
    return ScanDrive(&info, drive, builder);
}

} // namespace

bool TakeTemporaryScan(int drive) {
    const auto builder = NewScanBuilder();
    // Declared after the builder, so the notice disappears before the builder is destroyed.
    TTempScanInfoDialog info;
    if (!Walk(info, drive, *builder)) {
        ReportWalkFailure(*builder);
        return false;
    }
    info.ShowStatus("Sorting temporary scan");
    return BuildScanFile(*builder);
}

} // namespace tavrolin
