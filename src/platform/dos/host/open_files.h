#pragma once

#include "platform/dos/host/calls.h"

#include <algorithm>
#include <map>

namespace tavrolin {

/// The files that this process has open for writing, by descriptor. Erasing consults this rather
/// than the locks, for which it would have to open every file that it erases.
inline std::map<int, TFileId>& FilesBeingWritten() {
    static auto& files = *new std::map<int, TFileId>; // Outlives the files that globals hold.
    return files;
}

inline bool IsBeingWritten(const TFileId& id) {
    return std::ranges::any_of(FilesBeingWritten(),
                               [&](const auto& file) { return file.second == id; });
}

} // namespace tavrolin
