/*
 * Keeps scan headers as records of one size in a stream and offers them as a sorted list. An entry
 * holds an id, the record's position and, while cached, the decoded header, which Load reads again
 * when it is gone. Look-ups and sorting go through Load and trim the cache afterwards. Insert and
 * Remove change the file first, through ChangeFile, which tries to undo what failed, and touch the
 * list only on success. Damaged makes both refuse.
 */
#include "scanstore/scan_catalogue.h"

#include "platform/base/text.h"
#include "platform/dos/path.h"
#include "scanstore/checksum.h"
#include "scanstore/drives.h"

#include <array>
#include <compare>

namespace tavrolin {
namespace {

constexpr int FirstLimit = 500;
constexpr int GrowBy = 50;
/// Records leave the cache to keep this much free whenever another is read.
constexpr std::int64_t MemoryToKeepFree = 32768;
constexpr int BadSortKeyStop = 1003;

using TRecordRef = const TScanHeaderRec&;
using TComparator = std::strong_ordering (*)(TRecordRef a, TRecordRef b);

/// By sort key.
constexpr std::array<TComparator, 5> CatalogueComparators = {
    [](TRecordRef a, TRecordRef b) { return a.Drive <=> b.Drive; },
    [](TRecordRef a, TRecordRef b) {
        return DriveTypeName(a.DriveType) <=> DriveTypeName(b.DriveType);
    },
    [](TRecordRef a, TRecordRef b) { return a.Label <=> b.Label; },
    [](TRecordRef a, TRecordRef b) { return a.ScanTime <=> b.ScanTime; },
    [](TRecordRef a, TRecordRef b) { return a.Description <=> b.Description; },
};

// Ids count up from 1 and belong to the entry, not to its place, so they stay good when the list
// is sorted again or another entry is removed.
TScanId NewScanId() {
    static std::uint32_t latest = 0;
    return TScanId{++latest};
}

// The name is joined to the data directory and erased, so it must not be able to mean anything
// else.
bool IsScanFileName(std::string_view name) {
    return IsDosName(name) && LowerCase(name).ends_with(".kvt");
}

std::optional<TScanHeaderRec> DecodeRecord(const TScanHeaderBytes& bytes) {
    TScanHeaderRec record;
    // The checksum is tested first, so the fields are decoded only from bytes that are intact.
    if (CheckHeaderChecksum(bytes) && DecodeScanHeader(bytes, record) &&
        IsScanFileName(record.FileName)) {
        return record;
    }
    return std::nullopt;
}

} // namespace

TScanCatalogue::TScanCatalogue(TBufStream& stream)
    : TResortableCollection(FirstLimit, GrowBy), Stream(stream) {
    LoadAll();
    TrimCache();
}

void TScanCatalogue::SetSort(Byte key) {
    // Compare uses the key as an index without a check of its own, so a bad one must stop here.
    if (key >= CatalogueComparators.size()) {
        Halt(BadSortKeyStop);
    }
    TResortableCollection::SetSort(key, true);
    // Sorting again may have loaded every record through Compare.
    TrimCache();
}

int TScanCatalogue::Compare(const TCatalogueEntry& a, const TCatalogueEntry& b) const {
    // Both pointers are held until the end: loading the second record may push the first out of
    // the cache, and only this share keeps it alive.
    const TRecordPtr first = Load(a);
    const TRecordPtr second = Load(b);
    if (!first || !second) {
        return (first ? 0 : 1) - (second ? 0 : 1); // what cannot be read goes last
    }
    std::strong_ordering order = CatalogueComparators[SortKey()](*first, *second);
    // Equal keys are settled by drive, type, label, time and description, in that order. Once a
    // field differs, the later ones no longer change the result.
    for (const TComparator breakTie : CatalogueComparators) {
        order = order == 0 ? breakTie(*first, *second) : order;
    }
    return order < 0 ? -1 : static_cast<int>(order > 0);
}

// Look-ups

std::optional<TScanId> TScanCatalogue::IdAt(int index) const {
    return index >= 0 && index < Count() ? std::optional(At(index).Id) : std::nullopt;
}

std::optional<int> TScanCatalogue::IndexOf(TScanId scan) const {
    for (int index = 0; index < Count(); ++index) {
        if (At(index).Id == scan) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<TScanHeaderRec> TScanCatalogue::LoadRecord(int index) const {
    const TRecordPtr record = IdAt(index) ? Load(At(index)) : nullptr;
    // The record just loaded is spared, so asking for it again needs no disk access.
    TrimCache(record);
    return record ? std::optional(*record) : std::nullopt;
}

std::optional<TScanHeaderRec> TScanCatalogue::LoadRecord(TScanId scan) const {
    const auto index = IndexOf(scan);
    return index ? LoadRecord(*index) : std::nullopt;
}

std::optional<TScanId> TScanCatalogue::FindRecord(const TScanHeaderRec& record) const {
    return FirstThat([&](TRecordRef other) { return record.IsSameScan(other); });
}

bool TScanCatalogue::HasFileName(std::string_view fileName) const {
    return FirstThat([&](TRecordRef other) { return SameText(other.FileName, fileName); })
        .has_value();
}

std::optional<TScanId>
TScanCatalogue::FirstThat(const std::function<bool(const TScanHeaderRec&)>& test) const {
    std::optional<TScanId> found;
    for (int index = 0; index < Count() && !found; ++index) {
        // A record that cannot be read is skipped. The search follows the current sort order, so
        // that order decides which of several matches is returned.
        if (const TRecordPtr record = Load(At(index)); record && test(*record)) {
            found = At(index).Id;
        }
    }
    TrimCache();
    return found;
}

// Loading and changing

void TScanCatalogue::LoadAll() {
    const std::int64_t size = Stream.GetSize();
    Damaged = !Stream.Ok();
    // FileSize() is the place of the next record here and has to advance with each entry added, or
    // the loop would not end. A record that fails ends the loading, and the entries before it
    // stay.
    while (FileSize() < size) {
        TScanHeaderBytes bytes;
        auto record = ReadRecord(FileSize(), bytes);
        if (!record) {
            return;
        }
        // A Remove that was cut short leaves the last record twice. Shown twice, it would invite
        // the user to delete the spare one, and the scan's only file with it.
        if (FileSize() + ScanHeaderSize == size && FindRecord(*record)) {
            // Nothing needs taking back, since the record cut off exists a second time. The
            // assignment comes after ChangeFile has set Damaged itself, so a failed cut still
            // blocks later changes.
            Damaged = !ChangeFile([&] { CutFile(FileSize()); }, [] {});
            return;
        }
        KeepMemoryFree();
        if (Count() == MaxCollectionSize || !CanAllocate(sizeof(TCatalogueEntry))) {
            // A list that is only partly loaded is given up whole. Damaged then keeps Insert and
            // Remove away from a file whose records are no longer all known.
            OutOfMemory = Damaged = true;
            FreeAll();
            Cached = 0;
            return;
        }
        AddEntry(FileSize(), std::move(*record));
    }
}

void TScanCatalogue::AddEntry(std::int64_t position, TScanHeaderRec record) {
    ++Cached;
    TResortableCollection::Insert(
        {NewScanId(), position, std::make_shared<const TScanHeaderRec>(std::move(record))});
}

bool TScanCatalogue::Insert(TScanHeaderRec header) {
    header.UpdateChecksum();
    const TScanHeaderBytes bytes = EncodeScanHeader(header);
    auto record = DecodeRecord(bytes); // just as a later load will find it
    const std::int64_t end = FileSize();
    // The order of the tests matters: ChangeFile comes last, so nothing is written when the
    // catalogue is damaged or full or the header would not load again. A failed write is cut off
    // at the old end.
    if (Damaged || !record || Count() == MaxCollectionSize ||
        !ChangeFile([&] { WriteRecord(end, bytes); }, [&] { CutFile(end); })) {
        return false;
    }
    AddEntry(end, std::move(*record));
    TrimCache();
    return true;
}

// The file's last record moves into the hole, and is on the disk there before its old place is cut
// off: at no moment is a remaining scan without a record.
bool TScanCatalogue::Remove(int index) {
    const std::int64_t hole = At(index).Pos;
    const std::int64_t last = FileSize() - ScanHeaderSize;
    TScanHeaderBytes removed;
    TScanHeaderBytes moved;
    // Both records are read before anything is written, because takeBack needs their bytes.
    if (Damaged || !ReadRecord(hole, removed) || !ReadRecord(last, moved)) {
        return false;
    }
    const auto change = [&] {
        // With records A, B and C, removing A writes C over it and cuts the third place, leaving
        // C, B. Removing C only cuts.
        if (hole != last) {
            WriteRecord(hole, moved);
        }
        CutFile(last);
    };
    const auto takeBack = [&] {
        // The moved record returns to its old place before the hole is overwritten, so it is in
        // the file throughout.
        WriteRecord(last, moved);
        WriteRecord(hole, removed);
    };
    if (!ChangeFile(change, takeBack)) {
        return false;
    }
    // This must come before AtFree, after which the index belongs to another entry.
    Cached -= At(index).Rec ? 1 : 0;
    AtFree(index);
    for (const TCatalogueEntry& entry : InOrder()) {
        // The entry of the moved record has to follow it, or its next load would read beyond the
        // end of the file.
        entry.Pos = entry.Pos == last ? hole : entry.Pos;
    }
    return true;
}

// The cache. It grows freely during an operation, memory allowing, and is trimmed at its end.

TScanCatalogue::TRecordPtr TScanCatalogue::Load(const TCatalogueEntry& entry) const {
    if (!entry.Rec) {
        // Room is made before the read. A failed read leaves the entry without a record, so the
        // next Load tries again.
        KeepMemoryFree();
        TScanHeaderBytes bytes;
        if (auto record = ReadRecord(entry.Pos, bytes)) {
            entry.Rec = std::make_shared<const TScanHeaderRec>(std::move(*record));
            ++Cached;
        }
    }
    return entry.Rec;
}

void TScanCatalogue::EvictWhile(const std::function<bool()>& needed, const TRecordPtr& keep) const {
    bool wanted = needed();
    // Goes from the end of the list to its start, so the first entries stay cached longest. Only
    // the records are dropped and the order is not touched, which lets this run in the middle of a
    // sort.
    for (const TCatalogueEntry& entry : InOrder() | std::views::reverse) {
        if (!wanted || Cached == 0) {
            return;
        }
        if (entry.Rec && entry.Rec != keep) {
            entry.Rec = nullptr;
            --Cached;
            wanted = needed();
        }
    }
}

void TScanCatalogue::KeepMemoryFree() const {
    EvictWhile([] { return MemAvail() < MemoryToKeepFree; });
}

void TScanCatalogue::TrimCache(const TRecordPtr& keep) const {
    EvictWhile([this] { return Cached > MaxCached; }, keep);
}

// The file. No failure is left in the stream, where it would hide the records that are sound.

std::optional<TScanHeaderRec> TScanCatalogue::ReadRecord(std::int64_t position,
                                                         TScanHeaderBytes& bytes) const {
    Stream.Seek(position);
    Stream.Read(bytes);
    auto record = Stream.Ok() ? DecodeRecord(bytes) : std::nullopt;
    // A good read does not clear the flag: one bad record is enough to block changes, while the
    // others can still be read.
    Damaged = Damaged || !record;
    Stream.Reset();
    return record;
}

void TScanCatalogue::WriteRecord(std::int64_t position, const TScanHeaderBytes& bytes) {
    Stream.Seek(position);
    Stream.Write(bytes);
    // Remove relies on this: the moved record must have reached the disk before the file is cut.
    Stream.Sync();
}

void TScanCatalogue::CutFile(std::int64_t size) {
    Stream.Seek(size);
    Stream.Truncate();
    Stream.Sync();
}

bool TScanCatalogue::ChangeFile(const std::function<void()>& change,
                                const std::function<void()>& takeBack) {
    change();
    if (Stream.Ok()) {
        return true;
    }
    Stream.Reset();
    takeBack();
    // When taking back succeeds, the file is as before and the catalogue stays usable, although
    // the caller is told of the failure. Otherwise the file's state is unknown, and Damaged stops
    // further changes.
    Damaged = !Stream.Ok();
    Stream.Reset();
    return false;
}

} // namespace tavrolin
