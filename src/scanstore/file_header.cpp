/*
 * Writes and checks a fixed-size header holding a version, a signature and a checksum, so that a
 * file of another kind is refused before its contents are read.
 */
#include "scanstore/file_header.h"

#include "scanstore/checksum.h"
#include "scanstore/text_field.h"

#include <array>

namespace tavrolin {
namespace {

using TFileHeaderRec = std::array<Byte, FileHeaderSize>;

constexpr std::size_t VersionAt = 0;
constexpr TTextField SignatureField{2, 32};

} // namespace

void WriteFileHeader(TStream& stream, Word version, std::string_view signature) {
    TFileHeaderRec header{};
    PutWord(header, VersionAt, version);
    PutText(header, SignatureField, signature);
    // Comes last because it has to cover the fields filled in above.
    SetHeaderChecksum(header);
    stream.Write(header);
}

bool ReadFileHeader(TStream& stream, Word version, std::string_view signature) {
    if (!stream.Ok()) {
        return false;
    }
    TFileHeaderRec header{};
    stream.Seek(0);
    stream.Read(header);
    if (stream.Ok() && GetWord(header, VersionAt) == version && TextFits(header, SignatureField) &&
        GetText(header, SignatureField) == signature && CheckHeaderChecksum(header)) {
        return true;
    }
    // Clears a failed read first, so that a file too short for a header also ends up as stCorrupt.
    stream.Reset();
    stream.MarkCorrupt();
    return false;
}

} // namespace tavrolin
