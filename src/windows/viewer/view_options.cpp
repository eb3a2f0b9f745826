#include "windows/viewer/view_options.h"

namespace tavrolin {

void StoreScanViewDefaults(TStream& stream) {
    stream.WriteByte(ScanViewDefaults.SortKey);
    stream.WriteByte(ScanViewDefaults.Ascending);
    stream.WriteByte(ScanViewDefaults.ShownFields);
    stream.WriteByte(ScanViewDefaults.FilesUpperCase);
    stream.WriteByte(ScanViewDefaults.DirsUpperCase);
}

void LoadScanViewDefaults(TStream& stream) {
    const auto readUpTo = [&](Byte highest) {
        const Byte value = stream.ReadByte();
        if (value > highest) {
            stream.MarkCorrupt();
        }
        return value;
    };
    const TViewOptionsRec options = {.SortKey = readUpTo(fkAttr),
                                     .Ascending = readUpTo(1) != 0,
                                     .ShownFields = readUpTo(ffAll),
                                     .FilesUpperCase = readUpTo(1) != 0,
                                     .DirsUpperCase = readUpTo(1) != 0};
    if (stream.Ok()) {
        ScanViewDefaults = options;
    }
}

} // namespace tavrolin
