#pragma once

#include "platform/streams/buf_stream.h"
#include "scanstore/scan_header.h"

namespace tavrolin {

/// A scan in the making: its header and two temporary files. ScanDrive fills it once, SortScan puts
/// it in order, and WriteScanFile makes a scan file of it. The files stay on the disk afterwards.
class TScanBuilder {
public:
    /// Creates both files empty. An earlier builder that still lives keeps its own, without names.
    TScanBuilder(std::string_view dataName, std::string_view nameName);

    TScanHeaderRec Header;
    /// The whole path of the directory that the walk has entered last.
    std::string CurDir;
    /// After a walk that met a directory of more files than a scan can count: that directory's
    /// whole path, such as "C:\BIG" or "C:\". Empty otherwise.
    std::string OverfullDir;
    TBufStream DataStream;
    TBufStream NameStream;

    bool StreamsOk() const { return DataStream.Ok() && NameStream.Ok(); }
};

/// Gives the builder's header its checksum and writes it at the start of the data file.
void WriteScanHeader(TScanBuilder& builder);

} // namespace tavrolin
