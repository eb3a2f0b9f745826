#pragma once

#include "platform/streams/stream.h"

namespace tavrolin {

// The configuration file and comparison files begin with a header that says what they are.

inline constexpr int FileHeaderSize = 37;

/// Writes at the stream's position. The signature is cut to 32 characters.
void WriteFileHeader(TStream& stream, Word version, std::string_view signature);

/// Checks the header at the stream's start and stops behind it. Any other version or signature, a
/// bad checksum and a header that cannot be read are stCorrupt. A stream that had failed before is
/// left alone.
bool ReadFileHeader(TStream& stream, Word version, std::string_view signature);

} // namespace tavrolin
