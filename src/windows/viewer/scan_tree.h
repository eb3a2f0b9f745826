#pragma once

#include "platform/ui/outline_viewer.h"
#include "scanstore/found_file.h"
#include "scanstore/scan_cursor.h"
#include "windows/viewer/view_options.h"

namespace tavrolin {

/// A viewer's left pane: the directories of a scan, as far as they are expanded.
class TScanTree : public TOutlineViewer {
public:
    /// The options are the window's. The cursor stands at the root.
    TScanTree(const TRect& bounds, TScrollBar& horizontal, TScrollBar& vertical,
              const TViewOptionsRec& options, const TScanCursor& root);

    TDirPos DirPosAt(int row) const;
    /// "C:\DOS\UTILS", as stored.
    std::string FocusedPath() const;

    /// Broadcasts cmDirFocused or cmLoadDirNow to the window, with the focused row's TDirPos.
    void AnnounceFocus(Word command);

    std::string GetText(const TOutlineNode& node) const override;
    TPalette GetPalette() const override { return PaletteRun<6, 4>; }
    /// Announces each change of the focused row, and answers cmShowFoundItem.
    void HandleEvent(TEvent& event) override;

private:
    TOutlineNodes ReadChildren(const TOutlineNode& node) override;
    void ReadFailed() override;

    void ShowFoundItem(const TFoundFile& found);
    bool FocusChild(std::string_view name);

    const TViewOptionsRec& ViewOptions;
    TScanCursor Cursor;
    int LastFocused = 0;
    bool Failed = false;
};

} // namespace tavrolin
