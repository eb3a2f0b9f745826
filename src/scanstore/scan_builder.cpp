#include "scanstore/scan_builder.h"

#include "platform/dos/directory.h"

#include <tuple>

namespace tavrolin {
namespace {

/// A file that cannot be erased is missing, or will be reported when it cannot be created either.
std::string_view Vacated(std::string_view path) {
    std::ignore = EraseName(path);
    return path;
}

} // namespace

TScanBuilder::TScanBuilder(std::string_view dataName, std::string_view nameName)
    : DataStream(Vacated(dataName), stCreate), NameStream(Vacated(nameName), stCreate) {}

void WriteScanHeader(TScanBuilder& builder) {
    builder.Header.UpdateChecksum();
    builder.DataStream.WriteAt(0, EncodeScanHeader(builder.Header));
    builder.DataStream.Flush();
}

} // namespace tavrolin
