/*
 * Stores the builder's file and directory records as fixed-size byte images. A directory record is
 * its links followed by a complete file record, so the directory functions handle the links and
 * leave the rest to the file functions.
 */
#include "scanstore/temp_records.h"

#include <array>

namespace tavrolin {
namespace {

std::array<Byte, LinksSize> EncodeLinks(const TDirLinks& links) {
    std::array<Byte, LinksSize> bytes;
    PutLinks(bytes, links);
    return bytes;
}

} // namespace

void WriteTempRec(TStream& stream, const TTempFileRec& file) {
    std::array<Byte, TempFileRecSize> bytes;
    PutDetails(bytes, file);
    PutLongint(bytes, DetailsSize, file.NamePos);
    stream.Write(bytes);
}

void ReadTempRec(TStream& stream, TTempFileRec& file) {
    const auto bytes = stream.ReadView(TempFileRecSize);
    GetDetails(bytes, file);
    file.NamePos = GetLongint(bytes, DetailsSize);
}

void WriteTempRec(TStream& stream, const TTempDirRec& dir) {
    // The links come first, so a record's own position is also where PatchTempLinks overwrites
    // them.
    stream.Write(EncodeLinks(dir));
    // The cast selects the overload for files; without it this function would call itself without
    // end.
    WriteTempRec(stream, static_cast<const TTempFileRec&>(dir));
}

void ReadTempRec(TStream& stream, TTempDirRec& dir) {
    GetLinks(stream.ReadView(LinksSize), dir);
    ReadTempRec(stream, static_cast<TTempFileRec&>(dir));
}

void PatchTempLinks(TStream& stream, Longint position, const TDirLinks& links) {
    stream.WriteAt(position, EncodeLinks(links));
}

} // namespace tavrolin
