#pragma once

#include "scanstore/scan_builder.h"
#include "scanstore/temp_records.h"

#include <memory>
#include <vector>

namespace tavrolin {

// Where StageStream may put a copy.
inline constexpr Byte StageInEms = 0x01;
inline constexpr Byte StageOnHeap = 0x02;

/// A copy of the stream on the heap, where it leaves the safety pool alone, or else in expanded
/// memory. Null when the flags allow no place that has room.
std::unique_ptr<TStream> StageStream(TStream& stream, Byte flags);

/// Makes `to` hold all of `from` and nothing else. True when neither has failed.
bool CopyStream(TStream& from, TStream& to);

/// A record of the data file, with its name and the place where it was found.
template <typename TRecord>
struct TNamedRec {
    TRecord Rec;
    Longint Pos = 0;
    std::string Name;
};

using TNamedFile = TNamedRec<TTempFileRec>;
using TNamedDir = TNamedRec<TTempDirRec>;

/// One pass over the tree in a builder's files, on staged copies where there is memory for them.
/// Reading more records than the data file holds is stCorrupt, so a pass ends whatever the links
/// say.
class TTempTree {
public:
    explicit TTempTree(TScanBuilder& builder);

    bool Ok() const { return Data.Ok() && Names.Ok(); }

    TNamedDir ReadRoot();
    /// Fills `files` with the directory's, in stored order.
    void ReadFiles(const TDirLinks& dir, std::vector<TNamedFile>& files);
    std::vector<TNamedDir> ReadSubdirs(const TDirLinks& dir);

    template <typename TRecord>
    void Write(Longint position, const TRecord& record) {
        Data.Seek(position);
        WriteTempRec(Data, record);
        Changed = true;
    }

    /// Ends the pass: what was written, or else what went wrong, is in the builder's own streams
    /// afterwards. True when all went well.
    bool Finish();

private:
    template <typename TRecord>
    void Read(std::int64_t position, TNamedRec<TRecord>& named);

    TScanBuilder& Builder;
    std::unique_ptr<TStream> DataCopy;
    std::unique_ptr<TStream> NamesCopy;
    TStream& Data;
    TStream& Names;
    std::int64_t BytesUnread;
    bool Changed = false;
};

} // namespace tavrolin
