#pragma once

#include "platform/base/bytes.h"
#include "platform/streams/stream.h"

#include <array>
#include <string>

namespace tavrolin {

inline constexpr int ScanHeaderSize = 128;
inline constexpr Word ScanFileVersion = 100;
inline constexpr std::string_view ScanFileSignature = "Scanfile";

// What the header's texts can hold; longer ones are cut when it is encoded.
inline constexpr int MaxLabelLength = 11;
inline constexpr int MaxDescriptionLength = 64;
inline constexpr int MaxFileNameLength = 12;

/// The start of a scan file and, with FileName filled in, a record of the catalogue.
struct TScanHeaderRec {
    Longint RootPos = ScanHeaderSize;
    Word Version = ScanFileVersion;
    std::string Signature{ScanFileSignature};
    Byte Drive = 0; ///< 1 = A
    Byte DriveType = 0;
    Longint FileCount = 0;
    Longint DirCount = 0; ///< without the root
    Longint ScanTime = 0; ///< packed
    Longint Serial = 0;
    std::string Label;
    std::string Description;
    std::string FileName;
    Word Checksum = 0; ///< as stored; stale once a field has changed, until UpdateChecksum

    /// True when version and signature are those of a scan file.
    bool IsScanFile() const { return Version == ScanFileVersion && Signature == ScanFileSignature; }
    void UpdateChecksum();
    /// Equal but for the case of FileName, which a rebuild of the catalogue does not keep.
    bool IsSameScan(TScanHeaderRec other) const;

    friend bool operator==(const TScanHeaderRec&, const TScanHeaderRec&) = default;
};

/// The header of a scan that holds nothing yet. Its checksum is not valid.
inline const TScanHeaderRec ScanHeaderTemplate;

using TScanHeaderBytes = std::array<Byte, ScanHeaderSize>;

/// Every field as it is, Checksum included; bytes that no field fills are 0.
TScanHeaderBytes EncodeScanHeader(const TScanHeaderRec& header);

/// False when a text is longer than its field (it is cut to fit) or the drive lies beyond Z.
/// Checksum, version and signature are not judged.
[[nodiscard]] bool DecodeScanHeader(const TScanHeaderBytes& bytes, TScanHeaderRec& header);

enum class TChecksumTest { Skip, Verify };

/// Reads a header at the stream's position. One that does not decode, or fails a checksum test that
/// was asked for, is stCorrupt; a read that ran out keeps its read error.
TScanHeaderRec ReadScanHeader(TStream& stream, TChecksumTest test);

/// Reads and verifies the header at the start of a file. Too short a file is stCorrupt too.
TScanHeaderRec CheckScanHeader(TStream& stream);

} // namespace tavrolin
