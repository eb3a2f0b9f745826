/*
 * Formats matches as lines and shows them in a list that grows while a search runs. The list
 * refers to the run's collection, so that collection must outlive it. New matches become visible
 * when FocusLastMatch is called.
 */
#include "windows/search/found_file_list.h"

#include "platform/base/text.h"
#include "platform/dos/path.h"
#include "platform/ui/group.h"
#include "scanstore/format.h"
#include "shell/controls/commands.h"

#include <algorithm>

namespace tavrolin {
namespace {

constexpr int SizeWidth = 11;

// The other columns have fixed widths, so comparing this length finds the longest line without
// formatting each one.
int PathLength(const TFoundFile& found) {
    return Length(found.Path) + Length(found.Name) + (found.IsDirectory() ? 1 : 0);
}

} // namespace

std::string FoundFileLine(const TFoundFile& found, const std::string& gap) {
    const TSplitPath name = FSplit(found.Name);
    // Pads name and extension apart, so README.TXT becomes "README  .TXT" and the extensions line
    // up.
    return FormatStr("%-8s%-4s", {name.Name, name.Ext}) + gap +
           FormatNumber(found.Size, SizeWidth) + gap +
           FormatPackedDateTime(found.Time, fdDate | fdTime) + gap +
           LowerCase(AttrLetters(found.Attr) + gap + found.Path + found.Name) +
           (found.IsDirectory() ? "\\" : "");
}

TFoundFileList::TFoundFileList(const TRect& bounds, TScrollBar& horizontal, TScrollBar& vertical,
                               const TFoundFileCollection& matches)
    : TScrollingList(bounds, horizontal, vertical), Matches(matches) {
    UpdateScrollRange();
}

// Range is the number of matches already taken in. With Range 3 and 5 matches, items 3 and 4 are
// measured and item 4 gets the focus. The early return also keeps max_element from an empty range,
// whose result could not be dereferenced.
void TFoundFileList::FocusLastMatch() {
    if (Range == Matches.Count()) {
        return;
    }
    const auto longest =
        std::ranges::max_element(Matches.begin() + Range, Matches.end(), {}, PathLength);
    MaxWidth = std::max(MaxWidth, Length(FoundFileLine(*longest, " ")));
    UpdateScrollRange();
    SetRange(Matches.Count());
    FocusItem(Range - 1);
}

void TFoundFileList::FocusItem(int item) {
    TScrollingList::FocusItem(item);
    Message(*Owner, evBroadcast, cmListFocusChanged, this);
}

void TFoundFileList::ChangeBounds(const TRect& bounds) {
    TScrollingList::ChangeBounds(bounds);
    UpdateScrollRange();
}

// At width 125 in a list 59 columns wide, the bar runs from 0 to 67.
void TFoundFileList::UpdateScrollRange() {
    HScrollBar->SetRange(0, MaxWidth + 1 - Size.X);
}

} // namespace tavrolin
