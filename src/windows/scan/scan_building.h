#pragma once

#include "scanstore/scan_builder.h"

#include <memory>

namespace tavrolin {

// The steps from a drive to a scan file that Scan Disk and a comparison with a drive have in
// common. They work in the data directory, and tell the user what went wrong.

/// The scan file that BuildScanFile makes.
inline const std::string BuiltScanName = "BOTHDATA.DAT";

std::unique_ptr<TScanBuilder> NewScanBuilder();

/// Reports each temporary file that has failed.
bool BuilderStreamsOk(const TScanBuilder& builder);

/// Reports why ScanDrive was false. False, with nothing shown, when the user stopped it.
bool ReportWalkFailure(const TScanBuilder& builder);

/// Sorts a finished walk and writes it, with the builder's header as it is now.
bool BuildScanFile(TScanBuilder& builder);

} // namespace tavrolin
