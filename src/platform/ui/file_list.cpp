/*
 * Fills a list from two directory searches, one for matching files and one for sub-directories,
 * and finds entries as the user types. Each move of the focus is broadcast to the owner and starts
 * the typed search afresh. Choosing an entry posts cmOK to the owner, which decides what that
 * means.
 */
#include "platform/ui/file_list.h"

#include "platform/base/text.h"
#include "platform/dos/errors.h"
#include "platform/streams/collection.h"
#include "platform/ui/group.h"
#include "platform/ui/message_box.h"

#include <algorithm>
#include <tuple>

namespace tavrolin {
namespace {

/// 1 January 1980, for a parent directory that tells no time of its own.
constexpr Longint EarliestTime = 0x00210000;

// False sorts before true, so files precede directories and ".." comes last. The key borrows the
// entry's name and must not outlive it.
auto SortKey(const TDosEntry& entry) {
    return std::tuple(entry.Name == "..", entry.IsDirectory(), std::string_view(entry.Name));
}

} // namespace

void TFileList::ReadDirectory(const std::string& directory, const std::string& wildCard) {
    TSearchRec search;
    bool found = FindFirst(directory + wildCard, faReadOnly | faArchive, search);
    if (DosError == errPathNotFound) {
        return;
    }

    TTruncating<TCollection<TDosEntry>> entries(5, 5);
    while (found && entries.Insert(search)) {
        found = FindNext(search);
    }
    TDosEntry parent = {faDirectory, EarliestTime, 0, ".."};
    for (found = FindFirst(directory + "*.*", faDirectory, search); found;
         found = FindNext(search)) {
        // The parent is kept apart from the collection, so it is found even when the collection is
        // full. For that reason the result of Insert does not stop this loop.
        if (search.Name == parent.Name) {
            parent = search;
        } else if (search.IsDirectory() && !search.Name.starts_with('.')) {
            entries.Insert(search);
        }
    }
    if (entries.Truncated) {
        MessageBox("\3Too many files.", mfWarning | mfOKButton);
    }

    Entries.assign(entries.begin(), entries.end());
    if (Length(directory) > Length("C:\\")) {
        Entries.push_back(parent);
    }
    std::ranges::sort(Entries, {}, SortKey);
    Sought.clear();
    Focused = 0;
    TopItem = 0;
    SetRange(static_cast<int>(Entries.size()));
    FocusItemNum(0);
}

std::string TFileList::GetText(int item) const {
    return Entries[item].Name + (Entries[item].IsDirectory() ? "\\" : "");
}

void TFileList::FocusItem(int item) {
    TListViewer::FocusItem(item);
    Sought.clear();
    Message(*Owner, evBroadcast, cmFileFocused, this);
}

void TFileList::SelectItem(int /*item*/) {
    PostEvent(*Owner, evCommand, cmOK);
}

void TFileList::HandleEvent(TEvent& event) {
    // Backspace edits the search while there is one; otherwise it goes on to the list viewer.
    if ((event.IsKey(kbBack) && !Sought.empty()) ||
        (event.What == evKeyDown && LowByte(event.Key) >= ' ')) {
        Seek(CharCode(event.Key));
        ClearEvent(event);
    }
    TListViewer::HandleEvent(event);
}

void TFileList::Seek(char typed) {
    std::string text = Sought + UpCase(typed);
    if (typed == CharCode(kbBack)) {
        text = Copy(Sought, 0, Length(Sought) - 1);
    } else if (Sought.empty()) {
        SeekingDirectory = typed == '.' || typed != LoCase(typed);
    } else if (const auto dot = Entries[Focused].Name.find('.');
               typed == '.' && dot != std::string::npos && dot >= Sought.size()) {
        text = Entries[Focused].Name.substr(0, dot + 1);
    }
    const auto match = std::ranges::find_if(Entries, [&](const TDosEntry& entry) {
        return entry.IsDirectory() == SeekingDirectory && entry.Name.starts_with(text);
    });
    if (match != Entries.end()) {
        FocusItem(static_cast<int>(match - Entries.begin()));
        // Set after FocusItem, which clears it. When nothing matches, the focus and the earlier
        // text both stay, so a mistyped letter has no effect.
        Sought = text;
    }
}

} // namespace tavrolin
