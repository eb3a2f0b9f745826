#include "windows/scan/store_scan.h"

#include "platform/base/text.h"
#include "platform/dos/directory.h"
#include "platform/dos/search.h"
#include "scanstore/catalogue.h"
#include "scanstore/settings.h"
#include "windows/scan/scan_building.h"

namespace tavrolin {
namespace {

constexpr int ScanFileNames = 10000;

/// Nothing when the directory cannot be searched, or every name is taken.
std::optional<std::string> NextScanFileName() {
    for (int number = 0; number < ScanFileNames; ++number) {
        const std::string name = FormatStr("Scan%04d.kvt", {number});
        if (TSearchRec found; FindFirst(DataDirPath() + name, faAnyFile, found)) {
            continue;
        }
        if (const int error = std::exchange(DosError, errNone);
            error != errNoMoreFiles && error != errFileNotFound) {
            break;
        }
        if (!Catalogue->HasFileName(name)) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace

bool CatalogueBuiltScan(TScanHeaderRec header) {
    const auto name = NextScanFileName();
    if (!name || Rename(DataDirPath() + BuiltScanName, DataDirPath() + *name) != errNone) {
        return false;
    }
    header.FileName = *name;
    if (Catalogue->Insert(header)) {
        return true;
    }
    // A damaged catalogue may hold the record after all, and its repair will want the file.
    if (!Catalogue->IsDamaged()) {
        std::ignore = Erase(DataDirPath() + *name);
    }
    return false;
}

} // namespace tavrolin
