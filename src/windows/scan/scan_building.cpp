#include "windows/scan/scan_building.h"

#include "scanstore/messages.h"
#include "scanstore/scan_sort.h"
#include "scanstore/scan_writer.h"
#include "scanstore/settings.h"

namespace tavrolin {
namespace {

const std::string TempDataName = "DataOnly.dat";
const std::string TempNamesName = "NameOnly.dat";

} // namespace

std::unique_ptr<TScanBuilder> NewScanBuilder() {
    return std::make_unique<TScanBuilder>(DataDirPath() + TempDataName,
                                          DataDirPath() + TempNamesName);
}

bool BuilderStreamsOk(const TScanBuilder& builder) {
    if (!builder.DataStream.Ok()) {
        ShowErrorDialog(builder.DataStream.ErrorInfo, DataDirPath() + TempDataName);
    }
    if (!builder.NameStream.Ok()) {
        ShowErrorDialog(builder.NameStream.ErrorInfo, DataDirPath() + TempNamesName);
    }
    return builder.StreamsOk();
}

bool ReportWalkFailure(const TScanBuilder& builder) {
    if (!BuilderStreamsOk(builder)) {
        return true;
    }
    if (DosError == errNone) {
        return false;
    }
    ShowErrorDialog(DosError, "");
    return true;
}

bool BuildScanFile(TScanBuilder& builder) {
    WriteScanHeader(builder);
    if (!SortScan(builder)) {
        BuilderStreamsOk(builder);
        return false;
    }
    const std::string path = DataDirPath() + BuiltScanName;
    const TScanWriteResult written = WriteScanFile(path, builder);
    if (!written.Ok && BuilderStreamsOk(builder)) {
        ShowErrorDialog(written.Output.ErrorInfo, path);
    }
    return written.Ok;
}

} // namespace tavrolin
