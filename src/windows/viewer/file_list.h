#pragma once

#include "scanstore/scan_cursor.h"
#include "shell/controls/scrolling_list.h"
#include "windows/viewer/scan_files.h"

namespace tavrolin {

struct TFileTotals {
    std::int64_t TotalSize = 0;
    int FileCount = 0;
};

/// A viewer's right pane: the files of the directory that the tree announced last. They are read
/// one to an idle event, so that moving through the tree never waits for them.
class TScanFileList : public TScrollingList {
public:
    /// The options are the window's. The cursor may stand anywhere in the scan.
    TScanFileList(const TRect& bounds, TScrollBar& horizontal, TScrollBar& vertical,
                  const TViewOptionsRec& options, TScanCursor scan);

    using TScrollingList::ItemsShown;

    /// Reads the rest of the directory now. False when the list has failed, which has been
    /// reported.
    bool FinishLoading();

    std::string GetText(int item) const override;
    /// Scrolls by single items, also with several columns.
    void FocusItem(int item) override;

    void ChangeBounds(const TRect& bounds) override;
    void Draw(TCanvas& canvas) const override;
    TPalette GetPalette() const override { return PaletteOf<10, 10, 11, 10, 10>; }
    void SetState(Word state, bool enable) override;
    void HandleEvent(TEvent& event) override;

private:
    int DragTarget(TPoint mouse) override;

    void CalcColumns();
    void LoadDir(TDirPos position);
    void LoadStep();
    void SelectFile(std::string_view name);

    const TViewOptionsRec& ViewOptions;
    TScanCursor Cursor;
    TScanFileCollection Files;
    TFileTotals Totals;
    bool Loading = false;
};

/// The size and number of the files that were last loaded to the end.
class TFileTotalsLine : public TView {
public:
    explicit TFileTotalsLine(const TRect& bounds) : TView(bounds) { EventMask = evBroadcast; }

    void Draw(TCanvas& canvas) const override;
    TPalette GetPalette() const override { return PaletteOf<12>; }
    void HandleEvent(TEvent& event) override;

private:
    TFileTotals Totals;
};

} // namespace tavrolin
