/*
 * Shows a list in a modal dialog and returns the value behind the chosen line. SelectDrive and
 * SelectDiskType build the lines, Pick runs the dialog and returns a row number, and the caller
 * turns that row into its value. The lines must therefore stay in the order of the values.
 */
#include "shell/controls/pickers.h"

#include "platform/dos/path.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_text.h"
#include "scanstore/drives.h"
#include "shell/controls/help_contexts.h"
#include "shell/controls/pick_list_box.h"

#include <algorithm>

namespace tavrolin {
namespace {

// Holds what differs between the two dialogs; Pick fixes the height and the rows of the list.
struct TPickerLayout {
    const char* Title;
    Word HelpCtx;
    int Width;
    const char* Label;
    Word ListHelpCtx;
    TRect OkButton;
    TRect CancelButton;
};

constexpr TPickerLayout DrivePicker = {"Select Drive",  hcSelectDriveDialog, 48,
                                       "Drives:",       hcDriveList,         {10, 10, 22, 12},
                                       {26, 10, 38, 12}};
constexpr TPickerLayout DiskTypePicker = {
    "Select Disk Type", hcSelectDiskTypeDialog, 38, "Types:", hcDiskTypeList,
    {6, 10, 16, 12},    {20, 10, 30, 12}};

/// In the order of their names.
constexpr std::array DiskTypes = {dtCdRom, dtFloppy, dtHardDisk, dtNetwork, dtRemovable};

/// Network names are shown from this drive on.
constexpr int FirstNetworkDrive = 4;

// Returns the focused row, counted from 0, or nothing on cancel. The bar is added before the list
// and the list before its label, as each is passed to the next.
std::optional<int> Pick(const TPickerLayout& layout, std::vector<std::string> lines) {
    const int right = layout.Width - 4;
    TDialog dialog({0, 0, layout.Width, 13}, layout.Title, layout.HelpCtx);
    auto& bar = dialog.Add<TScrollBar>({right, 3, right + 1, 9});
    auto& list = dialog.Add<TPickListBox>({3, 3, right, 9}, bar).WithHelp(layout.ListHelpCtx);
    dialog.Add<TLabel>({2, 2, 25, 3}, layout.Label, list);
    dialog.Add<TButton>(layout.OkButton, "O~k~", cmOK, bfDefault).WithHelp(hcAcceptButton);
    dialog.Add<TButton>(layout.CancelButton, "Cancel", cmCancel).WithHelp(hcCancelButton);

    list.NewList(std::move(lines));
    if (ExecuteDialog(dialog) == cmCancel) {
        return std::nullopt;
    }
    return list.Focused;
}

std::string DriveLine(int drive) {
    // Drive 4 is D, so A to C are listed without a lookup.
    const auto network = drive >= FirstNetworkDrive ? FindRedirection(drive) : std::nullopt;
    return FormatStr("%c: %s[%s]", {DriveLetter(drive), network ? *network + " " : "",
                                    DriveTypeName(GetDriveType(drive))});
}

} // namespace

std::optional<int> SelectDrive() {
    std::vector<int> drives;
    std::vector<std::string> lines;
    for (int drive = 1; drive <= LastDrive; ++drive) {
        if (DriveExists(drive)) {
            // Both vectors grow together, which skips the gaps: with only A, C and D present, row
            // 1 stands for drive 3.
            drives.push_back(drive);
            lines.push_back(DriveLine(drive));
        }
    }
    const auto picked = Pick(DrivePicker, std::move(lines));
    return picked ? std::optional(drives.at(*picked)) : std::nullopt;
}

std::optional<Byte> SelectDiskType() {
    std::vector<std::string> lines;
    // One line for each entry in array order, so the row serves directly as the index: row 2 is
    // dtHardDisk.
    std::ranges::transform(DiskTypes, std::back_inserter(lines), DriveTypeName);
    const auto picked = Pick(DiskTypePicker, std::move(lines));
    return picked ? std::optional(DiskTypes[*picked]) : std::nullopt;
}

} // namespace tavrolin
