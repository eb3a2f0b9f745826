/*
 * Writes and reads the records of a scan's directories and files. A directory's record starts with
 * a part of constant size, holding its links and details, and ends with the name, so PatchDirRec
 * can replace the links later without shifting what follows.
 */
#include "scanstore/scan_records.h"

#include "platform/dos/path.h"
#include "scanstore/checksum.h"

#include <array>

namespace tavrolin {
namespace {

constexpr std::size_t LinksAt = sizeof(Word);
constexpr std::size_t DetailsAt = LinksAt + LinksSize;
constexpr std::size_t FixedDirSize = DetailsAt + DetailsSize;

std::array<Byte, FixedDirSize> EncodeFixedPart(const TScanDirRec& dir) {
    std::array<Byte, FixedDirSize> bytes;
    PutLinks(std::span(bytes).subspan(LinksAt), dir);
    PutDetails(std::span(bytes).subspan(DetailsAt), dir);
    // Must come last, because the checksum depends on the links and details already being in
    // place.
    SetRecordChecksum(bytes);
    return bytes;
}

} // namespace

TScanDirRec RootDirRec(int drive) {
    return {{.Attr = faDirectory, .Name = {DriveLetter(drive), ':'}}};
}

void WriteFileRec(TStream& stream, const TScanFileRec& file) {
    std::array<Byte, DetailsSize> bytes;
    PutDetails(bytes, file);
    stream.Write(bytes);
    stream.WriteStr(file.Name);
}

void WriteDirRec(TStream& stream, const TScanDirRec& dir) {
    stream.Write(EncodeFixedPart(dir));
    stream.WriteStr(dir.Name);
}

void ReadDirRec(TStream& stream, TScanDirRec& dir) {
    const auto bytes = stream.ReadView(FixedDirSize);
    GetLinks(bytes.subspan(LinksAt), dir);
    GetDetails(bytes.subspan(DetailsAt), dir);
    // The checksum covers the fixed part alone, so damage to the name goes unnoticed here unless
    // the name is empty.
    if (!CheckRecordChecksum(bytes)) {
        stream.MarkCorrupt();
    }
    ReadName(stream, stream.ReadByte(), dir.Name);
}

void PatchDirRec(TStream& stream, Longint position, const TScanDirRec& dir) {
    stream.WriteAt(position, EncodeFixedPart(dir));
}

} // namespace tavrolin
