#pragma once

#include "platform/dos/search.h"
#include "platform/streams/stream.h"

#include <cstddef>
#include <limits>

namespace tavrolin {

/// A file of a scan, and the shape in which a directory is shown, searched and compared too.
using TScanFileRec = TDosEntry;

inline constexpr int MaxFilesInDirectory = std::numeric_limits<Word>::max();

/// Where a directory's contents and its next sibling lie in the file; 0 for none.
struct TDirLinks {
    Longint FirstFile = 0;
    Word FileCount = 0;
    Longint FirstChild = 0;
    Longint NextSibling = 0;
};

/// A directory of a scan. The root is named for its drive: "C:".
struct TScanDirRec : TScanFileRec, TDirLinks {};

} // namespace tavrolin
