#pragma once

#include "shell/controls/scrolling_list.h"
#include "windows/search/search_run.h"

namespace tavrolin {

/// A match in one line: name, size, time, attributes and whole path, with `gap` between them.
std::string FoundFileLine(const TFoundFile& found, const std::string& gap);

/// Shows the matches of a run. Broadcasts cmListFocusChanged whenever an item is focused.
class TFoundFileList : public TScrollingList {
public:
    TFoundFileList(const TRect& bounds, TScrollBar& horizontal, TScrollBar& vertical,
                   const TFoundFileCollection& matches);

    /// Takes in the matches that have been added, if any, and focuses the last.
    void FocusLastMatch();

    std::string GetText(int item) const override { return FoundFileLine(Matches.At(item), " "); }
    void FocusItem(int item) override;
    void ChangeBounds(const TRect& bounds) override;

private:
    void UpdateScrollRange();

    const TFoundFileCollection& Matches;
    int MaxWidth = 125; ///< or the longest line, when a path needs more
};

} // namespace tavrolin
