/*
 * Lets the user choose a drive, walk it and store the result as a scan. Choosing a drive and New
 * media both go through PrepareDrive, which reads the identity of the disk and makes a fresh
 * builder. Scan fills that builder, and Store has it sorted, written and entered in the catalogue.
 * Enabling and disabling cmScanDisk and cmStoreScan keeps these steps in order.
 */
#include "windows/scan/scan_disk_dialog.h"

#include "platform/base/scope.h"
#include "platform/dos/path.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "platform/ui/input_line.h"
#include "platform/ui/static_text.h"
#include "scanstore/catalogue.h"
#include "scanstore/drive_walk.h"
#include "scanstore/drives.h"
#include "scanstore/format.h"
#include "scanstore/media_id.h"
#include "scanstore/messages.h"
#include "shell/controls/busy_box.h"
#include "shell/controls/command_button.h"
#include "shell/controls/commands.h"
#include "shell/controls/common_dialogs.h"
#include "shell/controls/help_contexts.h"
#include "shell/controls/pickers.h"
#include "windows/scan/scan_building.h"
#include "windows/scan/store_scan.h"

namespace tavrolin {
namespace {

/// Storing more files than this shows the busy box.
constexpr int QuickStoreFiles = 500;

class TScanDiskDialog : public TDialog {
public:
    TScanDiskDialog();

    /// False when the user picks no drive, or the drive cannot be made ready for a scan.
    bool ChangeDrive();

    void HandleEvent(TEvent& event) override;

private:
    void AddLine(int row, std::string format, std::function<TFormatParam()> param);
    bool PrepareDrive();
    void ShowDriveInfo(bool prepared);
    void ShowDescription(bool visible);
    bool NewMedia();
    void Scan();
    bool Walk();
    void Store();
    bool StoreScan();

    // True while ScanDrive works on behalf of this dialog, which must not be closed in that time.
    bool Scanning = false;
    int Drive = 0;
    Byte DriveType = dtNone;
    TMediaIdRec MediaId;
    std::string SerialText;
    std::string LabelText;
    // Null before the first PrepareDrive and after some failures, so the text lines and StoreScan
    // test it.
    std::unique_ptr<TScanBuilder> Builder;

    TInputLine* Description;
    TLabel* DescriptionLabel;
    TVarButton* ScanButton;
};

TScanDiskDialog::TScanDiskDialog() : TDialog({0, 0, 70, 15}, "Scan Disk", hcScanDiskDialog) {
    // The values are passed as functions, so each line can fetch what is current and needs no
    // update when a member changes.
    AddLine(2, "Selected drive    : %-20s", [this] { return std::string{DriveLetter(Drive)}; });
    AddLine(4, "Serial Number     : %-20s", [this] { return SerialText; });
    AddLine(5, "Volume Label      : %-12s", [this] { return LabelText; });
    AddLine(7, "Directories found : %d", [this] { return Builder ? Builder->Header.DirCount : 0; });
    AddLine(8, "Files found       : %d",
            [this] { return Builder ? Builder->Header.FileCount : 0; });
    AddLine(9, "Current Directory : %-30s", [this] { return Builder ? Builder->CurDir : ""; });
    Description =
        &Add<TInputLine>({2, 12, 50, 13}, MaxDescriptionLength).WithHelp(hcScanDescription);
    DescriptionLabel = &Add<TLabel>({1, 11, 51, 12}, "User Description  :", *Description);
    Add<TButton>({52, 2, 68, 4}, "Change ~D~rive", cmChangeDrive).WithHelp(hcChangeDriveButton);
    Add<TButton>({52, 4, 68, 6}, "~N~ew media", cmNewMedia).WithHelp(hcNewMediaButton);
    ScanButton =
        &Add<TVarButton>({52, 6, 68, 8}, "S~c~an Disk", cmScanDisk).WithHelp(hcScanDiskButton);
    Add<TButton>({52, 8, 68, 10}, "~S~tore Scan", cmStoreScan, bfDefault)
        .WithHelp(hcStoreScanButton);
    Add<TButton>({52, 12, 68, 14}, "~C~lose", cmCloseScanDisk).WithHelp(hcCloseButton);
    ScanButton->Select();
}

void TScanDiskDialog::AddLine(int row, std::string format, std::function<TFormatParam()> param) {
    Add<TParamText>({2, row, 51, row + 1}, std::move(format),
                    [param = std::move(param)] { return TParamText::TParams{param()}; });
}

bool TScanDiskDialog::PrepareDrive() {
    // Clears any older error, so that IOResult below speaks only of the two calls in between.
    InOutRes = errNone;
    DriveType = GetDriveType(Drive);
    MediaId = ReadScanIdentity(Drive, DriveType);
    int error = IOResult();

    // The old builder has to go first, because the new one uses the same two temporary files.
    Builder.reset();
    Builder = NewScanBuilder();
    // An error from reading the disk takes precedence. After that the data stream's error is
    // preferred, and the name stream's is used when the data stream is sound.
    if (error == errNone && !Builder->StreamsOk()) {
        error = (Builder->DataStream.Ok() ? Builder->NameStream : Builder->DataStream).ErrorInfo;
    }

    const bool prepared = error == errNone;
    if (prepared) {
        ShowDescription(false);
    }
    // Also needed after a failure: it empties the lines and disables scanning before the error box
    // appears.
    ShowDriveInfo(prepared);
    if (!prepared) {
        ShowErrorDialog(error, "");
    }
    return prepared;
}

// Puts the dialog back to the state before a scan, and needs a Builder for that. It also serves
// after a stopped walk, with `prepared` true so that scanning can be tried again.
void TScanDiskDialog::ShowDriveInfo(bool prepared) {
    // For these two drive types "N/A" is shown in place of a serial number.
    const bool hasSerial = DriveType != dtCdRom && DriveType != dtNetwork;
    SerialText = !prepared ? "" : hasSerial ? FormatSerial(MediaId.Serial) : "    N/A    ";
    LabelText = prepared ? MediaId.VolumeLabel : "";
    Builder->Header.DirCount = 0;
    Builder->Header.FileCount = 0;
    Builder->CurDir.clear();
    Description->SetData("");
    EnableCommands({cmScanDisk}, prepared);
    DisableCommands({cmStoreScan});
}

void TScanDiskDialog::ShowDescription(bool visible) {
    Description->Show(visible);
    DescriptionLabel->Show(visible);
}

bool TScanDiskDialog::ChangeDrive() {
    const auto drive = SelectDrive();
    // Picking no drive leaves the present one and its results as they were.
    if (!drive) {
        return false;
    }
    Drive = *drive;
    return PrepareDrive();
}

bool TScanDiskDialog::NewMedia() {
    const bool prepared = PrepareDrive();
    ScanButton->Select();
    return prepared;
}

void TScanDiskDialog::Scan() {
    // A builder with a failed stream is reported and dropped. The next attempt finds none, skips
    // this test and gets a fresh one from NewMedia.
    if (Builder && !BuilderStreamsOk(*Builder)) {
        Builder.reset();
        return;
    }
    // Reads the disk's identity again, since another disk may be in the drive by now, and starts
    // from an empty builder.
    if (!NewMedia()) {
        return;
    }
    if (!Walk()) {
        // False means that the user stopped the walk, and the counts go back to zero. After a real
        // failure they stay on view.
        if (!ReportWalkFailure(*Builder)) {
            ShowDriveInfo(true);
        }
        return;
    }
    // The identity has to be in the header before Store, because BuildScanFile writes the header
    // out.
    Builder->Header.Label = MediaId.VolumeLabel;
    Builder->Header.Serial = MediaId.Serial;
    Builder->Header.DriveType = DriveType;
    EnableCommands({cmStoreScan});
    // Another scan needs Change Drive or New media first, as PrepareDrive enables this command
    // again.
    DisableCommands({cmScanDisk});
    ShowDescription(true);
    Description->Select();
}

// Turns the scan button into a Stop button for the length of the walk. Scanning returns to its
// former value when the function is left.
bool TScanDiskDialog::Walk() {
    const TSavedCommands commands({cmOK});
    const auto scanning = ScopedValue(Scanning, true);
    ScanButton->SetTitle("~S~top", cmStopScan, hcStopButton);
    // Shows the Stop button before ScanDrive takes over.
    Application->Events.Refresh();
    const bool complete = ScanDrive(this, Drive, *Builder);
    ScanButton->SetTitle("~S~can Disk", cmScanDisk, hcScanDiskButton);
    return complete;
}

void TScanDiskDialog::Store() {
    // A refusal leaves the scan and its description in place, so Store can be chosen again later.
    if (!CatalogueChangeAllowed()) {
        return;
    }
    if (!StoreScan()) {
        MessageBoxSized(50, 10, "\3Error saving scan !!", mfError | mfOKButton);
        return;
    }
    // Sent only after the scan is in the catalogue, so that views which respond find the new
    // entry.
    Message(*Application, evBroadcast, cmCatalogueChanged, this);
    DisableCommands({cmStoreScan});
    Description->SetData("");
    ShowDescription(false);
}

bool TScanDiskDialog::StoreScan() {
    if (!Builder) {
        return false;
    }
    std::optional<TBusyBox> busy;
    // 500 files are sorted without the box, 501 with it.
    if (Builder->Header.FileCount > QuickStoreFiles) {
        busy.emplace("Sorting files....Please wait");
    }
    // Fetched only now, so that it holds what the user typed after the walk, and before the header
    // is written.
    Builder->Header.Description = Description->GetData();
    if (!BuildScanFile(*Builder)) {
        // After this, storing fails at once until a new builder is made.
        Builder.reset();
        return false;
    }
    return CatalogueBuiltScan(Builder->Header);
}

void TScanDiskDialog::HandleEvent(TEvent& event) {
    // These arrive during a walk. The redraw is enough, since the lines fetch the new counts
    // themselves.
    if (event.IsBroadcast(cmFileFound) || event.IsBroadcast(cmDirFound)) {
        DrawView();
        return;
    }
    // Closing now would take the dialog away while ScanDrive is still using it.
    if (event.IsCommand(cmClose) && Scanning) {
        return;
    }
    TDialog::HandleEvent(event);

    if (event.IsCommand(cmChangeDrive)) {
        ChangeDrive();
    } else if (event.IsCommand(cmNewMedia)) {
        NewMedia();
    } else if (event.IsCommand(cmScanDisk)) {
        Scan();
    } else if (event.IsCommand(cmStoreScan)) {
        Store();
    } else if (event.IsCommand(cmCloseScanDisk)) {
        Close();
    } else if (!event.IsBroadcast(cmFindScanDisk)) {
        return;
    }
    ClearEvent(event);
}

} // namespace

void OpenScanDisk() {
    if (SelectOpenWindow(cmFindScanDisk)) {
        return;
    }
    // The drive is chosen before the window is inserted. If that fails or is given up, the dialog
    // is destroyed without having been on the desktop.
    if (auto dialog = std::make_unique<TScanDiskDialog>(); dialog->ChangeDrive()) {
        InsertWindow(std::move(dialog));
    }
}

} // namespace tavrolin
