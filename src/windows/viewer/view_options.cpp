/*
 * Saves and restores the options that new viewers start with, one byte each, so both functions
 * have to keep the same order of fields.
 */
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
    const Byte sortKey = stream.ReadByte();
    // The initialisers of a braced list run from left to right, so the other four bytes are read
    // in the order they were written. A stored sort key of 7 becomes fkName.
    const TViewOptionsRec options = {.SortKey = sortKey <= fkAttr ? sortKey : Byte{fkName},
                                     .Ascending = stream.ReadByte() != 0,
                                     .ShownFields = stream.ReadByte(),
                                     .FilesUpperCase = stream.ReadByte() != 0,
                                     .DirsUpperCase = stream.ReadByte() != 0};
    if (stream.Ok()) {
        ScanViewDefaults = options;
    }
}

} // namespace tavrolin
