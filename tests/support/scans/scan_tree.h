#pragma once

#include "scanstore/scan_reader.h"

#include <string>
#include <vector>

namespace tavrolin {

/// One line of a tree's description. A path is relative to the root, and a directory's ends in a
/// backslash. The directories that lead to an entry need no lines of their own.
struct TTreeEntry {
    std::string Path;
    Longint Size = 0;
    Longint Time = 0;
    Byte Attr = 0; ///< 0 stands for faArchive, or for faDirectory

    friend bool operator==(const TTreeEntry&, const TTreeEntry&) = default;
};

/// In any order: `{{"README.TXT", 120}, {"DOS\\EDIT.COM", 1000}, {"EMPTY\\"}}`.
using TTree = std::vector<TTreeEntry>;

/// The bytes of a sound scan file of the tree. The header's counts and checksum are filled in.
std::string ScanFileOf(const TTree& tree, TScanHeaderRec header = {.Drive = 3});

/// A reader on a copy of the bytes.
TScanReader ReaderOf(std::string_view scanFile);

/// All below the reader's root, in stored order and with every field spelt out.
TTree TreeOf(TScanReader& reader);

} // namespace tavrolin
