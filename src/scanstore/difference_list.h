#pragma once

#include "platform/streams/collection.h"
#include "scanstore/difference.h"
#include "scanstore/scan_header.h"

namespace tavrolin {

/// The outcome of a comparison. When it is full or memory runs short it becomes Truncated.
class TDifferenceList : public TTruncating<TCollection<TDifference>> {
public:
    static constexpr Word StreamType = 1101;

    /// An empty list that keeps the kinds of difference in `mask`.
    explicit TDifferenceList(Byte mask = dfAll);
    /// Comes back Truncated when memory does not suffice, and then perhaps with nothing else read.
    /// Impossible counts, and items that are not sound differences, are stCorrupt.
    explicit TDifferenceList(TStream& stream);

    void Store(TStream& stream);

    /// Appends a difference, reduced to the kinds in Mask. False when none of those is left or the
    /// list is truncated.
    bool Insert(Byte drive, std::string_view dirPath, std::string_view name, TChangeRec change);

    TScanHeaderRec First;  ///< of the old scan
    TScanHeaderRec Second; ///< of the new scan
    bool Complete = true;  ///< false once the list has been stored truncated
    Byte Mask = dfAll;

private:
    const TDifference* Last() const { return Count() > 0 ? &At(Count() - 1) : nullptr; }
};

} // namespace tavrolin
