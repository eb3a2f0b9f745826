#pragma once

#include "platform/streams/stream.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavrolin {

/// Something that the user opened and may want again.
class TRecentItem {
public:
    virtual ~TRecentItem() = default;

    /// What the menu shows after the entry's number.
    virtual std::string GetText(int maxLength) const = 0;
    /// True when `other` stands for the same scan or file.
    virtual bool Equals(const TRecentItem& other) const = 0;
    /// Opens it again. False, after telling the user why, when that is no longer possible.
    virtual bool Open() const = 0;
    /// Writes its type word and its fields.
    virtual void Store(TStream& stream) const = 0;
};

/// The numbered entries at the end of the File menu, newest first. The menu follows every change.
class TRecentList {
public:
    static constexpr Word StreamType = 110;
    /// The most entries that there are commands for.
    static constexpr int MaxItems = 5;

    /// Reads one item, type word first: null for no object. It may fail the stream with stCorrupt
    /// only after reading the whole item, which is then left out.
    using TItemReader = std::function<std::unique_ptr<TRecentItem>(TStream&)>;

    /// Puts an item first, in place of an equal one; the oldest makes room when the list is full.
    void Add(std::unique_ptr<TRecentItem> item);

    /// Opens the entry that has this command, and removes it if that fails.
    void OpenItem(Word command);

    /// Writes the list as a whole object, type word first.
    void Store(TStream& stream) const;

    /// Takes the stored list in place of this one, unless the stream fails or holds no list. A
    /// stored length of list from 1 to MaxItems is kept, and one of text while the File menu stays
    /// within 80 columns; others fall back to the program's own. The entries always follow Exit,
    /// on the commands from cmReopenRecent.
    void Load(TStream& stream, const TItemReader& readItem);

private:
    void UpdateMenu() const;

    static constexpr int DefaultTextLength = 19;

    std::vector<std::shared_ptr<const TRecentItem>> Items;
    int Most = MaxItems;
    int TextLength = DefaultTextLength; ///< asked of each item for its entry
};

inline TRecentList RecentList;

} // namespace tavrolin
