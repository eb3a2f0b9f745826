/*
 * Gives the input to the scan catalogue as a file and uses what it loads. Each whole block of
 * header size first gets a fitting checksum, since changed bytes would seldom carry one; a shorter
 * rest stays as it is.
 */
#include "fuzz/fuzzer.h"
#include "platform/dos/path.h"
#include "scanstore/checksum.h"
#include "scanstore/format.h"
#include "scanstore/scan_catalogue.h"
#include "support/host/sandbox.h"

namespace tavrolin {

/// Whatever is loaded can be sorted, shown and removed, and names no file but a scan's.
void Fuzz(std::vector<Byte> input) {
    for (std::size_t start = 0; start + ScanHeaderSize <= input.size(); start += ScanHeaderSize) {
        SetHeaderChecksum(std::span(input).subspan(start, ScanHeaderSize));
    }
    static const TSandbox box;
    box.Write("Z/fuzzed.cat", AsText(input));
    TBufStream stream("Z:\\fuzzed.cat", stOpen);
    TScanCatalogue catalogue(stream);

    // The number of whole headers picks the sort key, and the remainder keeps it between 0 and
    // skDescription.
    catalogue.SetSort(static_cast<Byte>(input.size() / ScanHeaderSize % (skDescription + 1)));
    for (int index = 0; index < catalogue.Count(); ++index) {
        const auto record = catalogue.LoadRecord(index);
        Require(record && IsDosName(record->FileName) && !CatalogueEntryText(*record).empty());
    }
    if (catalogue.Count() > 0) {
        Require(catalogue.Remove(0) != catalogue.IsDamaged());
    }
}

} // namespace tavrolin
