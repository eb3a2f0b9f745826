#pragma once

#include "platform/dos/search.h"
#include "platform/ui/list_viewer.h"

namespace tavrolin {

/// Broadcast by a file list to its owner whenever an entry gets the focus.
inline constexpr Word cmFileFocused = 806;

/// A directory in two columns: the files that fit a wildcard, then the sub-directories, then "..".
/// Typing finds a file by its first letters, or a directory when the first is a capital. A double
/// click is cmOK.
class TFileList : public TListViewer {
public:
    TFileList(const TRect& bounds, TScrollBar& scrollBar)
        : TListViewer(bounds, 2, nullptr, &scrollBar) {}

    /// `directory` ends in a backslash. When there is no such directory, the list stays as it is.
    void ReadDirectory(const std::string& directory, const std::string& wildCard);

    /// Null when the list is empty.
    const TDosEntry* FocusedEntry() const { return Range > 0 ? &Entries[Focused] : nullptr; }

    std::string GetText(int item) const override;
    void FocusItem(int item) override;
    void SelectItem(int item) override;
    void HandleEvent(TEvent& event) override;

private:
    void Seek(char typed);

    std::vector<TDosEntry> Entries;
    std::string Sought;
    bool SeekingDirectory = false;
};

} // namespace tavrolin
