/*
 * Builds the window of one scan, with the tree on the left, the files and their totals on the
 * right and the scan's details along the bottom, and handles its commands. The window owns the
 * reader and the view options, and the panes are handed references to them. A choice from the
 * local menu is posted back as a command; HandleEvent then prints, or changes an option and
 * broadcasts that the options have changed.
 */
#include "windows/viewer/viewer_window.h"

#include "platform/base/text.h"
#include "platform/dos/packed_time.h"
#include "platform/dos/path.h"
#include "platform/terminal/input.h"
#include "scanstore/format.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "shell/controls/popup_menu.h"
#include "windows/viewer/option_dialogs.h"
#include "windows/viewer/scan_printout.h"

namespace tavrolin {
namespace {

constexpr TPoint SmallestViewer = {40, 8};
constexpr int LabelWidth = 12;
// Top and bottom move together, so the view keeps its height and follows the window's lower edge,
// while its right edge alone moves sideways and widens it.
constexpr Byte AlongBottom = gfGrowLoY | gfGrowHiX | gfGrowHiY;

class TViewerInfoPane : public TView {
public:
    TViewerInfoPane(const TRect& bounds, const TScanHeaderRec& header)
        : TView(bounds), Header(header) {}

    void Draw(TCanvas& canvas) const override {
        const TColorPair colors = GetColors(ValueColor, LabelColor);
        // The marks around the label switch to the second colour of the pair and back, which
        // leaves the value in the first.
        const auto field = [](const std::string& label, const std::string& value) {
            return ColorMark + label + ColorMark + ' ' + value;
        };
        // The base class draws first, so that the two lines of text end up on top.
        TView::Draw(canvas);
        canvas.MoveCStr({0, 0}, " " + field("Description :", Header.Description), colors,
                        ColorMark);
        canvas.MoveCStr({0, 1},
                        " " + field("Volume Label:", PadRight(Header.Label, ' ', LabelWidth)) +
                            "  " + field("Serial #:", FormatSerial(Header.Serial)) + "   " +
                            field("Files:", FormatNumber(Header.FileCount)),
                        colors, ColorMark);
    }

    TPalette GetPalette() const override { return PaletteRun<13, 2>; }

private:
    enum : Byte { LabelColor = 1, ValueColor };

    // Refers to the header inside the window's Reader, so that member has to stay in place while
    // the pane is in use.
    const TScanHeaderRec& Header;
};

std::string ViewerTitle(const TScanHeaderRec& header) {
    const DateTime time = UnpackTime(header.ScanTime);
    return FormatStr("Scan of Drive %c %s %s",
                     {DriveLetter(header.Drive), FormatTime(time, false), FormatDate(time)});
}

// The toggles name what choosing them will do, not the present state: while Ascending is true, the
// item offers descending. The menu therefore has to be built from the current options each time it
// opens.
TMenu NewViewerMenu(const TViewOptionsRec& options) {
    return {
        NewSubMenu("~S~ort files by", hcSortFilesMenu,
                   {NewItem("~N~ame", cmSortByName, hcSortByNameItem),
                    NewItem("~E~xtension", cmSortByExtension, hcSortByExtensionItem),
                    NewItem("~S~ize", cmSortBySize, hcSortBySizeItem),
                    NewItem("Da~t~e", cmSortByDate, hcSortByDateItem),
                    NewItem("Attri~b~utes", cmSortByAttr, hcSortByAttrItem)}),
        options.Ascending
            ? NewItem("Sort files ~d~escending", cmToggleSortOrder, hcSortDescendingItem)
            : NewItem("Sort files ~a~scending", cmToggleSortOrder, hcSortAscendingItem),
        options.FilesUpperCase
            ? NewItem("Show files in ~l~ower case", cmToggleFileCase, hcFilesLowerItem)
            : NewItem("Show files in ~u~pper case", cmToggleFileCase, hcFilesUpperItem),
        NewItem("File detail ~o~ptions...", cmFileDisplayOptions, hcFileDetailsItem),
        NewLine(),
        options.DirsUpperCase
            ? NewItem("Show dirs in ~l~ower case", cmToggleDirCase, hcDirsLowerItem)
            : NewItem("Show dirs in ~u~pper case", cmToggleDirCase, hcDirsUpperItem),
        NewLine(),
        NewItem("~P~rint...", cmPrint, hcPrintMenuItem),
    };
}

} // namespace

// The base class is initialised before Reader, so the title is made from the header before the
// reader is moved from.
TScanViewWindow::TScanViewWindow(TScanReader reader)
    : TWindow({0, 0, 72, 16}, ViewerTitle(reader.Header)), Reader(std::move(reader)) {
    HelpCtx = hcScanViewWindow;
    Options |= ofTileable | ofFirstClick;
    OfferPrint(true);
    AddTreePane();
    AddFilePane();
    Add<TViewerInfoPane>({1, 13, 71, 15}, Reader.Header).WithGrowMode(AlongBottom);
}

// The scroll bars come first because the tree takes them by reference. Nothing here grows
// sideways, so extra width goes to the files: when the window widens from 72 to 80 columns, the
// tree keeps its 23 and the file list goes from 46 to 54.
void TScanViewWindow::AddTreePane() {
    auto& vertical =
        Add<TScrollBar>({24, 1, 25, 12}).WithOptions(ofPostProcess).WithGrowMode(gfGrowHiY);
    auto& horizontal = Add<TScrollBar>({2, 12, 23, 13})
                           .WithOptions(ofPreProcess)
                           .WithGrowMode(gfGrowLoY | gfGrowHiY);
    Tree = &Add<TScanTree>({1, 1, 24, 12}, horizontal, vertical, ViewOptions, Reader)
                .WithOptions(ofFirstClick | ofFramed)
                .WithGrowMode(gfGrowHiY);
}

void TScanViewWindow::AddFilePane() {
    auto& vertical = Add<TScrollBar>({71, 1, 72, 10}).WithOptions(ofPostProcess);
    auto& horizontal = Add<TScrollBar>({26, 10, 70, 11}).WithOptions(ofPreProcess);
    FileList = &Add<TScanFileList>({25, 1, 71, 10}, horizontal, vertical, ViewOptions, Reader)
                    .WithOptions(ofFramed)
                    .WithGrowMode(gfGrowHiX | gfGrowHiY);
    Add<TFileTotalsLine>({25, 11, 71, 12}).WithOptions(ofFramed).WithGrowMode(AlongBottom);
}

TSizeLimits TScanViewWindow::SizeLimits() const {
    return {SmallestViewer, TWindow::SizeLimits().Max};
}

void TScanViewWindow::HandleEvent(TEvent& event) {
    if (event.What == evMouseDown && event.Buttons == mbRightButton) {
        // Calls TView directly, past TWindow, so a right click is not passed on to the panes. The
        // menu opens only if the window is selected after that.
        TView::HandleEvent(event);
        if (GetState(sfSelected)) {
            ShowViewerMenu(event);
        }
        return;
    }
    // The base class and the panes go first, and an event that they clear matches none of the
    // branches below.
    TWindow::HandleEvent(event);
    if (event.IsCommand(cmPrint)) {
        ClearEvent(event);
        PrintScan(*this);
    } else if (event.IsCommand(cmLocalMenu)) {
        ShowViewerMenu(event);
    } else if (event.IsCommand(cmQueryLocalMenu) || event.IsBroadcast(cmFindScanView)) {
        // Clearing the event is the whole answer to these two.
        ClearEvent(event);
    } else if (event.What == evCommand && ChangeOption(event.Command)) {
        // ViewOptions has already been changed and the tree reads it by reference, so the
        // broadcast carries no values.
        PostEvent(*this, evBroadcast, cmViewOptionsChanged);
        ClearEvent(event);
    }
}

void TScanViewWindow::ShowViewerMenu(TEvent& event) {
    const TSavedCommands saved;
    // Disables sorting by the key in use. The sort commands have to be numbered in the order of
    // TFileSortKey: for fkSize, which is 2, this is cmSortByName + 2.
    DisableCommands({static_cast<Word>(cmSortByName + ViewOptions.SortKey)});
    // The position is taken from the event, so it has to be worked out before the event is
    // cleared.
    const TPoint where = LocalMenuPosition(event);
    ClearEvent(event);
    // The chosen command goes through the event queue and comes back to HandleEvent, so menu
    // choices take the same path as other commands.
    PostEvent(*this, evCommand, TPopupMenu(where, NewViewerMenu(ViewOptions)).Execute());
}

bool TScanViewWindow::ChangeOption(Word command) {
    if (command >= cmSortByName && command <= cmSortByAttr) {
        // The reverse of the sum in ShowViewerMenu. The range check above keeps the result from 0
        // to cmSortByAttr - cmSortByName.
        ViewOptions.SortKey = static_cast<Byte>(command - cmSortByName);
    } else if (command == cmToggleSortOrder) {
        ViewOptions.Ascending = !ViewOptions.Ascending;
    } else if (command == cmToggleFileCase) {
        ViewOptions.FilesUpperCase = !ViewOptions.FilesUpperCase;
    } else if (command == cmToggleDirCase) {
        ViewOptions.DirsUpperCase = !ViewOptions.DirsUpperCase;
    } else if (command == cmFileDisplayOptions) {
        // Counts as a change whatever happens in the dialog, so the panes are notified in either
        // case.
        EditShownFields(ViewOptions);
    } else {
        // HandleEvent then leaves the event uncleared.
        return false;
    }
    return true;
}

} // namespace tavrolin
