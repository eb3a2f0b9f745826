/*
 * Takes a drive walk from its temporary files to a finished scan file. NewScanBuilder names the
 * two temporary files that the walk fills; BuildScanFile then writes the header, sorts and
 * produces the output. The reporting functions look at the builder's streams first, so a failed
 * temporary file is named before other causes are considered.
 */
#include "windows/scan/scan_building.h"

#include "scanstore/file_names.h"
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
    // Tested before DosError, so the user sees which directory was too full and gets no second
    // message.
    if (!builder.OverfullDir.empty()) {
        // A scan that left the rest out would have a later Undo take the rest for additions.
        MessageBoxSized(62, 12,
                        "\3Cannot scan the directory\r\r\3" + ShortenPath(builder.OverfullDir, 54) +
                            "\r\r\3It holds more files than a scan can record !",
                        mfError | mfOKButton);
        // The cause has been told, so no error is left behind for later code to find.
        DosError = errNone;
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
        // Called for its messages only; the sort has failed either way.
        BuilderStreamsOk(builder);
        return false;
    }
    const std::string path = DataDirPath() + BuiltScanName;
    const TScanWriteResult written = WriteScanFile(path, builder);
    // The output file is blamed only when both temporary files are sound. Otherwise
    // BuilderStreamsOk has already reported the cause.
    if (!written.Ok && BuilderStreamsOk(builder)) {
        ShowErrorDialog(written.Output.ErrorInfo, path);
    }
    return written.Ok;
}

} // namespace tavrolin
