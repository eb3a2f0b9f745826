#pragma once

#include "platform/streams/stream.h"

namespace tavrolin {

/// What files can be sorted by. Ties are broken by all five, in this order.
enum TFileSortKey : Byte { fkName, fkExtension, fkSize, fkTime, fkAttr };

// The fields that a file's line can show behind the name.
inline constexpr Byte ffSize = 0x01;
inline constexpr Byte ffTime = 0x02;
inline constexpr Byte ffAttr = 0x04;
inline constexpr Byte ffAll = ffSize | ffTime | ffAttr;

/// How a scan viewer sorts and shows. Names that are not in upper case are turned to lower case.
struct TViewOptionsRec {
    Byte SortKey = fkName;
    bool Ascending = true;
    Byte ShownFields = ffAll;
    bool FilesUpperCase = false;
    bool DirsUpperCase = true;
};

/// What each new viewer starts with.
inline TViewOptionsRec ScanViewDefaults;

/// Writes the defaults' five bytes.
void StoreScanViewDefaults(TStream& stream);

/// Takes stored defaults, unless the stream fails. A flag is true unless it is 0, and a sort key
/// that there is no order for is by name.
void LoadScanViewDefaults(TStream& stream);

} // namespace tavrolin
