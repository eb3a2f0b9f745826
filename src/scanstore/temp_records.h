#pragma once

#include "scanstore/record_fields.h"

namespace tavrolin {

// The records of a builder's data file. Their sizes are fixed, so they can be sorted in place; the
// names are kept in the name file.

struct TTempFileRec {
    Byte Attr = 0;
    Longint Time = 0;
    Longint Size = 0;
    Longint NamePos = 0;
};

struct TTempDirRec : TTempFileRec, TDirLinks {};

inline constexpr std::size_t TempFileRecSize = DetailsSize + sizeof(Longint);
inline constexpr std::size_t TempDirRecSize = LinksSize + TempFileRecSize;

void WriteTempRec(TStream& stream, const TTempFileRec& file);
void ReadTempRec(TStream& stream, TTempFileRec& file);

void WriteTempRec(TStream& stream, const TTempDirRec& dir);
void ReadTempRec(TStream& stream, TTempDirRec& dir);

/// Replaces the links of the directory record at `position`, and does not move the stream.
void PatchTempLinks(TStream& stream, Longint position, const TDirLinks& links);

} // namespace tavrolin
