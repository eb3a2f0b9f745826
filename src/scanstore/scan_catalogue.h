#pragma once

#include "platform/streams/buf_stream.h"
#include "scanstore/resortable_collection.h"
#include "scanstore/scan_header.h"
#include "scanstore/scan_id.h"

#include <functional>
#include <memory>
#include <optional>

namespace tavrolin {

// What a catalogue can be sorted by. Ties are broken by all five, in this order.
inline constexpr Byte skDrive = 0;
inline constexpr Byte skDriveType = 1; ///< by the type's name
inline constexpr Byte skLabel = 2;
inline constexpr Byte skScanTime = 3;
inline constexpr Byte skDescription = 4;

/// One scan of a catalogue.
struct TCatalogueEntry {
    TScanId Id{};
    mutable std::int64_t Pos = 0;                      ///< of its record in the file
    mutable std::shared_ptr<const TScanHeaderRec> Rec; ///< null unless it is cached
};

/// The scans of a catalogue file, in ascending order. An index is a place in that order and holds
/// only until the next change or sort; a TScanId holds as long as its scan. Shows no messages.
class TScanCatalogue : private TResortableCollection<TCatalogueEntry> {
public:
    /// The most records that stay in memory between operations.
    static constexpr int MaxCached = 100;

    /// Loads the file, as far as it is sound, and finishes a Remove that was interrupted. The
    /// stream must outlive the catalogue.
    explicit TScanCatalogue(TBufStream& stream);

    TScanCatalogue(const TScanCatalogue&) = delete;
    TScanCatalogue& operator=(const TScanCatalogue&) = delete;

    /// True once the entries may no longer be all that the file holds: a record could not be
    /// loaded, or a failed change could not be taken back. Sound records stay readable; changes are
    /// refused.
    bool IsDamaged() const { return Damaged; }
    /// True when memory did not suffice for the load. The catalogue is then empty and damaged.
    bool RanOutOfMemory() const { return OutOfMemory; }

    using TResortableCollection::Count;
    using TResortableCollection::SortKey;
    void SetSort(Byte key);

    // Each look-up answers with nothing for a scan that is gone or a record that cannot be read.
    std::optional<TScanId> IdAt(int index) const;
    std::optional<int> IndexOf(TScanId scan) const;
    std::optional<TScanHeaderRec> LoadRecord(int index) const;
    std::optional<TScanHeaderRec> LoadRecord(TScanId scan) const;
    /// The first scan whose record IsSameScan as `record`.
    std::optional<TScanId> FindRecord(const TScanHeaderRec& record) const;
    /// True when a scan has this file name, in any case.
    bool HasFileName(std::string_view fileName) const;

    /// Appends a scan's header, whose FileName must be a bare name ending in ".kvt". True once the
    /// record is on the disk; otherwise nothing has changed. The caller announces the change.
    [[nodiscard]] bool Insert(TScanHeaderRec header);
    /// Takes a record out of the file and leaves the scan file alone. False when nothing changed.
    [[nodiscard]] bool Remove(int index);

    int CachedCount() const { return Cached; }

    /// The index chosen last in the scans dialog.
    int Selected = 0;

private:
    using TRecordPtr = std::shared_ptr<const TScanHeaderRec>;

    int Compare(const TCatalogueEntry& a, const TCatalogueEntry& b) const override;
    std::optional<TScanId> FirstThat(const std::function<bool(const TScanHeaderRec&)>& test) const;

    void LoadAll();
    void AddEntry(std::int64_t position, TScanHeaderRec record);

    TRecordPtr Load(const TCatalogueEntry& entry) const;
    void EvictWhile(const std::function<bool()>& needed, const TRecordPtr& keep = {}) const;
    void KeepMemoryFree() const;
    void TrimCache(const TRecordPtr& keep = {}) const;

    std::optional<TScanHeaderRec> ReadRecord(std::int64_t position, TScanHeaderBytes& bytes) const;
    void WriteRecord(std::int64_t position, const TScanHeaderBytes& bytes);
    void CutFile(std::int64_t size);
    bool ChangeFile(const std::function<void()>& change, const std::function<void()>& takeBack);
    std::int64_t FileSize() const { return std::int64_t{Count()} * ScanHeaderSize; }

    TBufStream& Stream;
    mutable int Cached = 0;
    mutable bool Damaged = false;
    bool OutOfMemory = false;
};

} // namespace tavrolin
