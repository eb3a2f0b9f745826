#include "fuzz/fuzzer.h"
#include "platform/streams/memory_stream.h"
#include "platform/streams/objects.h"
#include "scanstore/difference_list.h"
#include "scanstore/format.h"

namespace tavrolin {

/// The input is what follows a comparison file's header, which is all that has a checksum. A list
/// that loads can be shown, and is stored so that it loads again.
void Fuzz(std::vector<Byte> input) {
    TMemoryStream stream(input);
    const auto list = Get<TDifferenceList>(stream);
    if (list == nullptr) {
        return;
    }
    Require(!CatalogueEntryText(list->First).empty() && !CatalogueEntryText(list->Second).empty());
    for (const TDifference& difference : *list) {
        Require(!difference.Name.empty() && difference.LineText().size() <= MaxStoredString);
    }
    TMemoryStream copy;
    Put(copy, *list);
    copy.Seek(0);
    const auto again = Get<TDifferenceList>(copy);
    Require(again != nullptr && again->Count() == list->Count());
}

} // namespace tavrolin
