/*
 * Lists the files of one directory, read from a scan cursor in small steps. A broadcast with a
 * directory position empties the collection and reads the first file, and while the load lasts, an
 * idle event reads one more. Only when no files are left are the range and the focus set and the
 * totals broadcast, which the totals line picks up. A failed cursor or a truncated collection ends
 * the load early, without totals.
 */
#include "windows/viewer/file_list.h"

#include "platform/base/text.h"
#include "scanstore/format.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "windows/viewer/viewer_failure.h"

namespace tavrolin {
namespace {

/// A blank on either side of a file's line.
constexpr int EntryMargins = 2;
constexpr int LongestColumnDragStep = 2;

} // namespace

TScanFileList::TScanFileList(const TRect& bounds, TScrollBar& horizontal, TScrollBar& vertical,
                             const TViewOptionsRec& options, TScanCursor scan)
    : TScrollingList(bounds, horizontal, vertical),
      ViewOptions(options),
      Cursor(std::move(scan)),
      Files(options) {
    HelpCtx = hcScanFileList;
    EventMask |= evIdle;
    CalcColumns();
}

std::string TScanFileList::GetText(int item) const {
    // During a load the range is still that of the directory before.
    return item < Files.Count() ? FormatFileLine(Files.At(item), ViewOptions) : "";
}

void TScanFileList::FocusItem(int item) {
    // Moves the view by the least that shows the item. With 10 items shown and item 25 focused,
    // TopItem is forced into 16 to 25: from 0 it goes to 16, and from 20 it stays.
    TopItem = std::clamp(TopItem, item + 1 - ItemsShown(), item);
    TScrollingList::FocusItem(item);
}

int TScanFileList::DragTarget(TPoint mouse) {
    if (NumCols == 1) {
        return TScrollingList::DragTarget(mouse);
    }
    const TPoint beyond = Overshoot(mouse, LongestColumnDragStep);
    // Going out sideways moves the focus by a whole column, which is Rows() items, and takes
    // precedence over going out above or below.
    return Focused + (beyond.X == 0 ? beyond.Y : beyond.X < 0 ? -Rows() : Rows());
}

void TScanFileList::CalcColumns() {
    const int entryWidth = FileLineWidth(ViewOptions) + EntryMargins;
    // Neighbouring columns have one cell between them, which the last column does without, hence
    // the 1 added on both sides. With every field shown an entry is 44 + 2 = 46 wide: 93 cells
    // give 94 / 47 = 2 columns, 92 give only 1.
    NumCols = std::max((Size.X + 1) / (entryWidth + 1), 1);
    HScrollBar->SetRange(0, entryWidth - Size.X);
    SetScrollSteps();
    FocusItemNum(Focused);
}

void TScanFileList::ChangeBounds(const TRect& bounds) {
    TScrollingList::ChangeBounds(bounds);
    CalcColumns();
}

void TScanFileList::Draw(TCanvas& canvas) const {
    TScrollingList::Draw(canvas);
    if (Files.Count() == 0) {
        canvas.WriteStr({}, PadRight(" No Files..", ' ', std::max(Size.X, 0)), GetColor(1));
    }
}

void TScanFileList::SetState(Word state, bool enable) {
    TScrollingList::SetState(state, enable);
    if (state == sfActive || state == sfSelected) {
        HScrollBar->Show(GetState(sfActive | sfSelected));
        VScrollBar->Show(GetState(sfActive | sfSelected));
    }
}

void TScanFileList::HandleEvent(TEvent& event) {
    TScrollingList::HandleEvent(event);
    if (event.What == evIdle && Loading) {
        LoadStep();
        KeepIdling();
    } else if (event.IsBroadcast(cmDirFocused)) {
        LoadDir(event.Info.As<TDirPos>());
        ClearEvent(event);
    } else if (event.IsBroadcast(cmLoadDirNow)) {
        // Unlike cmDirFocused, this loads to the end before the broadcast returns, so that the
        // sender can go on to pick a file from the complete list.
        LoadDir(event.Info.As<TDirPos>());
        FinishLoading();
        ClearEvent(event);
    } else if (event.IsBroadcast(cmSelectFileRec)) {
        SelectFile(event.Info.As<TScanFileRec>().Name);
    } else if (event.IsBroadcast(cmViewOptionsChanged)) {
        // The options are shared by reference, but the collection has to be told of a new order.
        // The fields shown may have changed too, and with them the width of a line.
        Files.SetSort(ViewOptions.SortKey, ViewOptions.Ascending);
        CalcColumns();
    }
}

void TScanFileList::LoadDir(TDirPos position) {
    Files.FreeAll();
    Totals = {};
    // A new position simply abandons a load that is still under way, as the files and totals
    // collected so far are dropped.
    Loading = Cursor.GotoDir(position);
    if (Loading) {
        LoadStep();
    } else {
        FailViewer(*Owner, Cursor);
    }
}

void TScanFileList::LoadStep() {
    // A failure between two steps is the tree's, which reports it.
    if (!Cursor.Ok()) {
        Loading = false;
        return;
    }
    if (Cursor.ReadFile() && Files.Insert(Cursor.CurFile)) {
        Totals.TotalSize += Cursor.CurFile.Size;
        ++Totals.FileCount;
    }
    // Tested before FilesLeft(), so that a failure on the last file is reported and not announced
    // as a finished load.
    if (!Cursor.Ok() || Files.Truncated) {
        Loading = false;
        FailViewer(*Owner, Cursor);
    } else if (Cursor.FilesLeft() == 0) {
        Loading = false;
        SetRange(Files.Count());
        FocusItemNum(0);
        Message(*Owner, evBroadcast, cmFileTotalsChanged, TEventInfo::Of(Totals));
    }
}

bool TScanFileList::FinishLoading() {
    while (Loading) {
        LoadStep();
    }
    // Loading is false after a failure as well as after success, so the result has to come from
    // the cursor and the collection.
    return Cursor.Ok() && !Files.Truncated;
}

// Searches only what has been read so far. A name that is not found leaves the focus where it was.
void TScanFileList::SelectFile(std::string_view name) {
    for (int item = 0; item < Files.Count(); ++item) {
        if (SameText(Files.At(item).Name, name)) {
            Select();
            FocusItemNum(item);
            return;
        }
    }
}

void TFileTotalsLine::Draw(TCanvas& canvas) const {
    TView::Draw(canvas);
    canvas.WriteStr(
        {}, FormatStr(" %s bytes in %d files", {FormatNumber(Totals.TotalSize), Totals.FileCount}),
        GetColor(1));
}

void TFileTotalsLine::HandleEvent(TEvent& event) {
    if (event.IsBroadcast(cmFileTotalsChanged)) {
        Totals = event.Info.As<TFileTotals>();
    }
}

} // namespace tavrolin
