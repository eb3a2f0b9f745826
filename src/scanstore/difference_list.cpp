/*
 * Collects the differences of a comparison and stores or loads them with the headers of both
 * scans. Each new item is built with the last one as its predecessor, so that the two can share a
 * path. Once Truncated is set, Insert refuses further items.
 */
#include "scanstore/difference_list.h"

#include "platform/streams/objects.h"

namespace tavrolin {
namespace {

constexpr int FirstLimit = 500;
constexpr int GrowBy = 200;

} // namespace

TDifferenceList::TDifferenceList(Byte mask) : TTruncating(FirstLimit, GrowBy), Mask(mask) {}

TDifferenceList::TDifferenceList(TStream& stream) : TTruncating(0, 0) {
    const int count = LoadCounts(stream);
    const int limit = Limit();
    SetLimit(0); // so that the limit stays 0 when there is no memory for the stored one
    SetLimit(limit);
    if (Limit() != limit) {
        Truncated = true;
        return;
    }
    for (int loaded = 0; loaded < count && stream.Ok(); ++loaded) {
        if (stream.ReadWord() != TDifference::StreamType) {
            stream.MarkCorrupt();
        }
        // Built even after a wrong type word, but the stream is then no longer Ok, so the item is
        // dropped and the loop ends.
        TDifference item(stream, Last());
        if (stream.Ok()) {
            TTruncating::Insert(std::move(item));
        }
    }
    Complete = stream.ReadByte() != 0;
    Mask = stream.ReadByte();
    First = ReadScanHeader(stream, TChecksumTest::Skip);
    Second = ReadScanHeader(stream, TChecksumTest::Skip);
}

void TDifferenceList::Store(TStream& stream) {
    // Truncated is folded into Complete before writing, and a list that was once incomplete stays
    // so.
    Complete = Complete && !Truncated;
    StoreCounts(stream);
    for (const TDifference& item : *this) {
        Put(stream, item);
    }
    stream.WriteByte(Complete ? 1 : 0);
    stream.WriteByte(Mask);
    stream.Write(EncodeScanHeader(First));
    stream.Write(EncodeScanHeader(Second));
}

bool TDifferenceList::Insert(Byte drive, std::string_view dirPath, std::string_view name,
                             TChangeRec change) {
    // With a Mask of dfSize, a Kind of 0x0C becomes 0x08 and is kept, while 0x04 becomes 0 and is
    // refused.
    change.Kind &= Mask;
    return change.Kind != 0 && !Truncated &&
           TTruncating::Insert(TDifference(Last(), drive, dirPath, name, change));
}

} // namespace tavrolin
