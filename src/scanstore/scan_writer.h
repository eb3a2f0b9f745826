#pragma once

#include "scanstore/scan_builder.h"

namespace tavrolin {

struct TScanWriteResult {
    /// The file is whole, closed and on the disk.
    bool Ok = false;
    /// How the file itself fared. A failure of the temporary files is in the builder's streams.
    TStreamResult Output;
};

/// Makes a scan file of a builder's temporary files, with the header that WriteScanHeader wrote
/// last and in the order that they are in. It replaces a file of that name; after a failure a part
/// of it may be left.
[[nodiscard]] TScanWriteResult WriteScanFile(std::string_view fileName, TScanBuilder& builder);

} // namespace tavrolin
