#pragma once

#include "scanstore/difference_list.h"
#include "scanstore/scan_reader.h"

namespace tavrolin {

class TView;

/// How two entries of one name differ; 0 when they do not. One of them may be null: the entry was
/// added (no `before`) or deleted (no `after`).
Byte ChangeKind(const TScanFileRec* before, const TScanFileRec* after);
TChangeRec MakeChange(const TScanFileRec* before, const TScanFileRec* after);

/// Adds to `list` all that differs between an old and a new scan, in stored order. `progress`,
/// which may be null, is polled between directories, though not inside a branch that only one scan
/// has. False after a stop, or when either stream has failed; what was found until then stays
/// listed. A list that becomes truncated is no failure. The readers are left at their roots.
[[nodiscard]] bool CompareScans(TView* progress, TDifferenceList& list, TScanReader& first,
                                TScanReader& second);

} // namespace tavrolin
