#pragma once

#include "platform/streams/stream.h"

#include <memory>
#include <string>
#include <string_view>

namespace tavrolin {

// Kinds of difference: added, deleted, or any of the three changes together.
inline constexpr Byte dfAdded = 0x01;
inline constexpr Byte dfDeleted = 0x02;
inline constexpr Byte dfDateTime = 0x04;
inline constexpr Byte dfSize = 0x08;
inline constexpr Byte dfAttr = 0x10;
inline constexpr Byte dfAll = dfAdded | dfDeleted | dfDateTime | dfSize | dfAttr;

/// An entry in the first (old) and the second (new) scan; all 0 for a scan that lacks it.
struct TChangeRec {
    Byte Kind = 0;
    Longint OldTime = 0;
    Longint NewTime = 0;
    Longint OldSize = 0;
    Longint NewSize = 0;
    Byte OldAttr = 0;
    Byte NewAttr = 0;

    friend bool operator==(const TChangeRec&, const TChangeRec&) = default;
};

/// One file or directory that differs between two scans. It shares the text of its path with
/// `previous`, which may be null, when that lies in the same directory.
class TDifference {
public:
    static constexpr Word StreamType = 1100;

    TDifference(const TDifference* previous, Byte drive, std::string_view dirPath,
                std::string_view name, const TChangeRec& change);
    /// An empty name or a drive beyond Z is stCorrupt.
    TDifference(TStream& stream, const TDifference* previous);

    void Store(TStream& stream) const;

    /// The directory that holds the entry, ending in a backslash: "C:\DOS\". A path too long for a
    /// file comes back from it cut and without that backslash, and must not be acted on.
    const std::string& DirPath() const { return *PathRef; }

    /// The directory path and the name, as a person reads them: a cut directory path is kept apart
    /// from the name by a backslash all the same.
    std::string ShownPath() const;

    bool IsDirectory() const;

    /// The path, shortened to a column of 36, and what changed.
    std::string LineText() const;

    /// Not 0 while the item is marked in a list; an undo run notes its outcome here. Not stored.
    Byte Marked = 0;
    Byte Drive = 0; ///< 1 = A
    std::string Name;
    TChangeRec Change;

private:
    void SetPath(const TDifference* previous, std::string_view dirPath);

    std::shared_ptr<const std::string> PathRef;
};

} // namespace tavrolin
