/*
 * Translates scan headers between TScanHeaderRec and their 128-byte form, using one table of
 * offsets for both directions. Reading decodes the bytes first and then, if asked, tests the
 * checksum on those same raw bytes; a failure of either marks the stream corrupt. The record is
 * returned even then, so a caller must look at the stream's status before relying on it.
 */
#include "scanstore/scan_header.h"

#include "platform/base/text.h"
#include "platform/dos/errors.h"
#include "platform/dos/path.h"
#include "scanstore/checksum.h"
#include "scanstore/text_field.h"

namespace tavrolin {
namespace {

constexpr std::size_t RootPosAt = 0;
constexpr std::size_t VersionAt = 4;
constexpr TTextField SignatureField{6, ScanFileSignature.size()};
constexpr std::size_t DriveAt = 15;
constexpr std::size_t DriveTypeAt = 16;
constexpr std::size_t FileCountAt = 17;
constexpr std::size_t DirCountAt = 21;
constexpr std::size_t ScanTimeAt = 25;
constexpr std::size_t SerialAt = 29;
// A text field takes one byte more than its longest text: 33 + 1 + 11 = 45, where the description
// starts. The file name ends before 123 in the same way, and no field covers bytes 123 to 125.
constexpr TTextField LabelField{33, MaxLabelLength};
constexpr TTextField DescriptionField{45, MaxDescriptionLength};
constexpr TTextField FileNameField{110, MaxFileNameLength};
constexpr std::size_t ChecksumAt = 126;

} // namespace

// Computes the checksum on the encoded form, so a text too long for its field counts as it will be
// stored, cut to fit.
void TScanHeaderRec::UpdateChecksum() {
    TScanHeaderBytes bytes = EncodeScanHeader(*this);
    SetHeaderChecksum(bytes);
    Checksum = GetWord(bytes, ChecksumAt);
}

bool TScanHeaderRec::IsSameScan(TScanHeaderRec other) const {
    // A name in another case can bring another checksum with it, so both are levelled in the copy
    // before the comparison. When the names are identical, a differing checksum still makes the
    // scans differ.
    if (other.FileName != FileName && SameText(other.FileName, FileName)) {
        other.FileName = FileName;
        other.Checksum = Checksum;
    }
    return other == *this;
}

TScanHeaderBytes EncodeScanHeader(const TScanHeaderRec& header) {
    TScanHeaderBytes bytes{};
    PutLongint(bytes, RootPosAt, header.RootPos);
    PutWord(bytes, VersionAt, header.Version);
    PutText(bytes, SignatureField, header.Signature);
    bytes[DriveAt] = header.Drive;
    bytes[DriveTypeAt] = header.DriveType;
    PutLongint(bytes, FileCountAt, header.FileCount);
    PutLongint(bytes, DirCountAt, header.DirCount);
    PutLongint(bytes, ScanTimeAt, header.ScanTime);
    PutLongint(bytes, SerialAt, header.Serial);
    PutText(bytes, LabelField, header.Label);
    PutText(bytes, DescriptionField, header.Description);
    PutText(bytes, FileNameField, header.FileName);
    PutWord(bytes, ChecksumAt, header.Checksum);
    return bytes;
}

bool DecodeScanHeader(const TScanHeaderBytes& bytes, TScanHeaderRec& header) {
    header.RootPos = GetLongint(bytes, RootPosAt);
    header.Version = GetWord(bytes, VersionAt);
    header.Signature = GetText(bytes, SignatureField);
    header.Drive = bytes[DriveAt];
    header.DriveType = bytes[DriveTypeAt];
    header.FileCount = GetLongint(bytes, FileCountAt);
    header.DirCount = GetLongint(bytes, DirCountAt);
    header.ScanTime = GetLongint(bytes, ScanTimeAt);
    header.Serial = GetLongint(bytes, SerialAt);
    header.Label = GetText(bytes, LabelField);
    header.Description = GetText(bytes, DescriptionField);
    header.FileName = GetText(bytes, FileNameField);
    header.Checksum = GetWord(bytes, ChecksumAt);

    const auto fits = [&](TTextField field) { return TextFits(bytes, field); };
    // Drive 0, which the template has, passes; only numbers above LastDrive fail.
    return header.Drive <= LastDrive && fits(SignatureField) && fits(LabelField) &&
           fits(DescriptionField) && fits(FileNameField);
}

TScanHeaderRec ReadScanHeader(TStream& stream, TChecksumTest test) {
    TScanHeaderBytes bytes;
    stream.Read(bytes);
    TScanHeaderRec header;
    if (!DecodeScanHeader(bytes, header) ||
        (test == TChecksumTest::Verify && !CheckHeaderChecksum(bytes))) {
        stream.MarkCorrupt();
    }
    return header;
}

TScanHeaderRec CheckScanHeader(TStream& stream) {
    stream.Seek(0);
    TScanHeaderRec header = ReadScanHeader(stream, TChecksumTest::Verify);
    // MarkCorrupt does not replace an error that the stream already has, so a read that ran out
    // must be cleared by Reset first. Read errors with a code other than errNone are kept.
    if (stream.Result() == TStreamResult{stReadError, errNone}) {
        stream.Reset();
        stream.MarkCorrupt();
    }
    return header;
}

} // namespace tavrolin
