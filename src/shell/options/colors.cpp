/*
 * Runs the colour dialog on the application palette and stores the result unless the user cancels.
 * The groups link the names shown in the dialog to palette entries.
 */
#include "shell/options/colors.h"

#include "platform/ui/application.h"

namespace tavrolin {
namespace {

std::vector<TColorGroup> ColorGroups() {
    // The numbers are palette indexes and must match the views: Help starts at 156, just as
    // THelpWindow's palette run does.
    return {
        {"Desktop", DesktopColorItems()},
        {"Menus", MenuColorItems()},
        {"Dialog boxes", DialogColorItems()},
        {"Windows", WindowColorItems()},
        {"Scan viewers",
         FramedColorItems(128, {"Directories", "Current dir", "Expandable dirs", "Highlighted dir",
                                "File details", "Highlighted file", "File info text",
                                "Scan info text", "Scan info hi-text"})},
        {"Screen saver", {{"Frame", 149}, {"Normal text", 153}}},
        {"Help", FramedColorItems(156, {"Text normal", "Text shortcut", "Text selected"})},
    };
}

} // namespace

void SetupColors() {
    TColorDialog dialog(Application->AppPalette(), ColorGroups(), ColorIndexes);
    if (ExecuteDialog(dialog) != cmCancel) {
        Application->AppPalette() = dialog.GetData();
    }
}

} // namespace tavrolin
