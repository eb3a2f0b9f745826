/*
 * Runs the dialog in which the user picks a catalogued scan and something to compare it with:
 * another scan, or a drive that is scanned on the spot. The two sides hold the choices, and
 * CanStart derives from them and the check boxes whether Start is enabled, so a change of choice
 * has to be followed by UpdateStart. RunComparison loads the catalogue records and passes the file
 * names to CompareScanFiles. While it runs, the dialog takes commands without acting on them.
 */
#include "windows/compare/compare_dialog.h"

#include "platform/base/code_page.h"
#include "platform/base/scope.h"
#include "platform/dos/path.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "scanstore/catalogue.h"
#include "scanstore/difference.h"
#include "scanstore/format.h"
#include "scanstore/messages.h"
#include "shell/controls/commands.h"
#include "shell/controls/common_dialogs.h"
#include "shell/controls/help_contexts.h"
#include "shell/controls/notify_cluster.h"
#include "shell/controls/pickers.h"
#include "shell/controls/select_field.h"
#include "shell/controls/var_text.h"
#include "windows/compare/run_comparison.h"
#include "windows/compare/temporary_scan.h"
#include "windows/scan/scan_building.h"
#include "windows/scans/scans_dialog.h"

namespace tavrolin {
namespace {

constexpr int FieldLength = 50;

class TCompareDialog : public TDialog {
public:
    TCompareDialog();

    void HandleEvent(TEvent& event) override;

private:
    /// One of the two things to compare. Only the second can be a drive.
    struct TSide {
        TSelectField* Text = nullptr;
        std::optional<TScanId> Scan;
        std::optional<int> Drive;

        // Assigning a fresh side that keeps just the field pointer empties Scan and Drive
        // together, since both fall back to their initial nullopt.
        void Forget() {
            *this = {Text};
            Text->SetData("");
        }
    };

    bool ScanToScan() const { return Mode->GetData() == 0; }
    void ChooseScan(TSide& side, const TSide& other, const std::string& title);
    void ChooseDrive();
    bool CanStart() const;
    void UpdateStart() const { EnableCommands({cmStartCompare}, CanStart()); }
    void RunComparison();
    bool HandleCommand(Word command);
    void HandleBroadcast(TEvent& event);

    TSide First;
    TSide Second;
    // Set for the length of RunComparison. HandleCommand looks at it first, so a second run or a
    // new choice cannot start inside the first.
    bool Running = false;
    TNotifyRadioButtons* Mode;
    TVarLabel* SecondLabel;
    TNotifyCheckBoxes* ShowBoxes;
    TButton* CloseButton;
};

TCompareDialog::TCompareDialog() : TDialog({0, 0, 65, 18}, "Compare Scans", hcCompareDialog) {
    Mode = &Add<TNotifyRadioButtons>({12, 2, 50, 3}, {"Scan to Scan", "Scan to Disk"},
                                     cmClusterChanged)
                .WithHelp(hcCompareMode);
    Add<TLabel>({1, 2, 12, 3}, "Compare:", *Mode);
    First.Text = &Add<TSelectField>({2, 5, 50, 6}, FieldLength, cmSelectFirst);
    Add<TLabel>({1, 4, 50, 5}, "First Scan :");
    Add<TButton>({50, 5, 63, 7}, "Select»"_cp, cmSelectFirst).WithHelp(hcSelectScanButton);
    Second.Text = &Add<TSelectField>({2, 8, 50, 9}, FieldLength, cmSelectSecond);
    SecondLabel = &Add<TVarLabel>({1, 7, 50, 8}, "Second Scan :");
    Add<TButton>({50, 8, 63, 10}, "Select»"_cp, cmSelectSecond).WithHelp(hcSelectScanButton);
    ShowBoxes = &Add<TNotifyCheckBoxes>({2, 11, 50, 14},
                                        {"New Files", "Deleted Files", "Changed Date/Time",
                                         "Changed Size", "Changed Attributes"},
                                        cmShowMaskChanged)
                     .WithHelp(hcShowMask);
    Add<TLabel>({1, 10, 50, 11}, "Show:", *ShowBoxes);
    Add<TButton>({10, 15, 25, 17}, "~S~tart", cmStartCompare, bfDefault)
        .WithHelp(hcStartCompareButton);
    CloseButton = &Add<TButton>({35, 15, 50, 17}, "~C~lose", cmCloseDialog).WithHelp(hcCloseButton);

    ShowBoxes->SetData(dfAll);
    UpdateStart();
}

// Cancelling the selection leaves the side as it was. After a choice the side is emptied before
// the checks, so a repeated scan or a record that fails to load leaves it empty and Start
// disabled.
void TCompareDialog::ChooseScan(TSide& side, const TSide& other, const std::string& title) {
    const auto scan = SelectScan(title);
    if (!scan) {
        return;
    }
    side.Forget();
    // An unset other side holds nullopt and so cannot equal the scan just chosen.
    if (scan == other.Scan) {
        MessageBoxSized(40, 8, "Same scan for both entries !", mfError | mfOKButton);
    } else if (const auto record = Catalogue->LoadRecord(*scan)) {
        side.Scan = scan;
        side.Text->SetData(CatalogueEntryText(*record));
    } else {
        ShowCatalogueError();
    }
}

void TCompareDialog::ChooseDrive() {
    if (const auto drive = SelectDrive()) {
        // Second.Scan is already empty here, because switching the mode forgets the second side.
        Second.Drive = drive;
        Second.Text->SetData(std::string{DriveLetter(*drive), ':'});
    }
}

bool TCompareDialog::CanStart() const {
    return First.Scan && (Second.Scan || Second.Drive) && ShowBoxes->GetData() != 0;
}

// Relies on CanStart having held when Start was enabled: First.Scan is dereferenced unchecked, and
// so is the drive when there is no second scan.
void TCompareDialog::RunComparison() {
    // Until the run is over, whatever would close the dialog only stops it.
    const auto running = ScopedValue(Running, true);
    const auto closeStops = ScopedValue(CloseButton->Command, cmStopScan);

    const auto first = Catalogue->LoadRecord(*First.Scan);
    const auto second = Second.Scan ? Catalogue->LoadRecord(*Second.Scan) : std::nullopt;
    // With a drive chosen there is no second record to load, so a missing one counts as an error
    // just when Second.Scan is set. For a drive, the temporary scan is taken first, and the
    // comparison follows if that succeeds, with BuiltScanName as the second file.
    if (!first || (Second.Scan && !second)) {
        ShowCatalogueError();
    } else if (second || TakeTemporaryScan(*Second.Drive)) {
        CompareScanFiles(*this, first->FileName, second ? second->FileName : BuiltScanName,
                         static_cast<Byte>(ShowBoxes->GetData()));
    }
}

bool TCompareDialog::HandleCommand(Word command) {
    if (Running) {
        return true;
    }
    switch (command) {
    case cmSelectFirst:
        ChooseScan(First, Second, "Select first scan for comparsion");
        break;
    case cmSelectSecond:
        if (ScanToScan()) {
            ChooseScan(Second, First, "Select second scan for comparsion");
        } else {
            ChooseDrive();
        }
        break;
    case cmStartCompare:
        RunComparison();
        break;
    case cmCloseDialog:
        Close();
        break;
    default:
        return false;
    }
    UpdateStart();
    return true;
}

void TCompareDialog::HandleBroadcast(TEvent& event) {
    switch (event.Command) {
    case cmClusterChanged:
        SecondLabel->SetText(ScanToScan() ? "Second Scan:" : "Drive:");
        // A scan cannot serve as a drive or the other way round, so the old choice goes with the
        // old mode.
        Second.Forget();
        UpdateStart();
        break;
    case cmShowMaskChanged:
        UpdateStart();
        break;
    case cmCatalogueChanged:
        // The chosen scans may be gone from the catalogue now. A chosen drive does not depend on
        // it and stays.
        First.Forget();
        if (ScanToScan()) {
            Second.Forget();
        }
        UpdateStart();
        break;
    case cmFindCompareDialog:
    case cmHasSelectedScans:
        // The cleared event tells the sender that this dialog is there.
        ClearEvent(event);
        break;
    default:
        break;
    }
}

void TCompareDialog::HandleEvent(TEvent& event) {
    if (event.What == evCommand && HandleCommand(event.Command)) {
        ClearEvent(event);
    } else if (event.What == evBroadcast) {
        HandleBroadcast(event);
    } else if (event.What == evIdle && !CanStart()) {
        // A modal dialog that changed the catalogue puts the commands back as it found them.
        UpdateStart();
    }
    TDialog::HandleEvent(event);
}

} // namespace

void OpenCompareScans() {
    if (!CatalogueIsEmpty() && !SelectOpenWindow(cmFindCompareDialog)) {
        InsertWindow(std::make_unique<TCompareDialog>());
    }
}

} // namespace tavrolin
