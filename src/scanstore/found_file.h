#pragma once

#include "scanstore/scan_id.h"
#include "scanstore/scan_records.h"

#include <string>

namespace tavrolin {

/// A file or directory that a search found: `TFoundFile{entry, scan, path}`.
struct TFoundFile : TScanFileRec {
    TScanId Scan{};
    std::string Path; ///< of the directory that holds it, whole
};

} // namespace tavrolin
