#pragma once

#include "platform/dos/search.h"
#include "scanstore/record_fields.h"

namespace tavrolin {

/// A file of a scan, and the shape in which a directory is shown, searched and compared too.
using TScanFileRec = TDosEntry;

/// A directory of a scan. The root is named for its drive: "C:".
struct TScanDirRec : TScanFileRec, TDirLinks {};

/// The record of a drive's root, without its links.
TScanDirRec RootDirRec(int drive);

// Records are written and read at the stream's position. An empty name or a wrong checksum is
// stCorrupt; whether the links make sense is for the reader of the whole tree to judge.

void WriteFileRec(TStream& stream, const TScanFileRec& file);

inline void ReadFileRec(TStream& stream, TScanFileRec& file) {
    const auto bytes = stream.ReadView(DetailsSize + 1);
    GetDetails(bytes, file);
    ReadName(stream, bytes[DetailsSize], file.Name);
}

void WriteDirRec(TStream& stream, const TScanDirRec& dir);
void ReadDirRec(TStream& stream, TScanDirRec& dir);

/// Writes everything but the name over the record at `position`, and does not move the stream.
void PatchDirRec(TStream& stream, Longint position, const TScanDirRec& dir);

} // namespace tavrolin
