#pragma once

#include "platform/base/bytes.h"

#include <memory>
#include <string>
#include <string_view>

namespace tavrolin {

// File attributes.
inline constexpr Byte faReadOnly = 0x01;
inline constexpr Byte faHidden = 0x02;
inline constexpr Byte faSystem = 0x04;
inline constexpr Byte faVolumeLabel = 0x08;
inline constexpr Byte faDirectory = 0x10;
inline constexpr Byte faArchive = 0x20;
inline constexpr Byte faAnyFile = 0x3F;

/// What a directory says about one file or sub-directory.
struct TDosEntry {
    Byte Attr = 0;
    Longint Time = 0; ///< packed
    Longint Size = 0;
    std::string Name;

    bool IsDirectory() const { return (Attr & faDirectory) != 0; }

    friend bool operator==(const TDosEntry&, const TDosEntry&) = default;
};

struct TSearchState;

/// The entry found last, and where the search goes on. Needs no closing.
struct TSearchRec : TDosEntry {
    std::shared_ptr<TSearchState> State;
};

/// Finds the first entry that fits the wildcards of `pattern`. Hidden, system, directory and label
/// entries are found only when `attributes` has their bits. Sets DosError; false is errNoMoreFiles
/// when nothing fits and errPathNotFound when the directory is missing.
bool FindFirst(std::string_view pattern, Byte attributes, TSearchRec& search);

/// Finds the next entry. Sets DosError, to errNoMoreFiles at the end.
bool FindNext(TSearchRec& search);

/// True when the path names an existing directory.
bool IsDir(std::string_view path);

} // namespace tavrolin
