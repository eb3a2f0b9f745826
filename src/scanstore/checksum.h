#pragma once

#include "platform/base/bytes.h"

#include <span>

namespace tavrolin {

// Both checksums are the 16-bit sum of the covered bytes, shifted left by 0, 1, ... 7, 0, 1, ...
// in turn. Each function is given the whole record, with the word that holds the sum.

/// The sum of everything before the last word.
Word HeaderChecksum(std::span<const Byte> header);
void SetHeaderChecksum(std::span<Byte> header);
bool CheckHeaderChecksum(std::span<const Byte> header);

/// The sum of everything behind the first word.
Word RecordChecksum(std::span<const Byte> record);
void SetRecordChecksum(std::span<Byte> record);
bool CheckRecordChecksum(std::span<const Byte> record);

} // namespace tavrolin
