#pragma once

#include "platform/base/bytes.h"

#include <cstdint>
#include <span>

namespace tavrolin {

// The 640 KB that real mode can reach. A block of it is known by a segment there and by a selector
// in protected mode.

/// A segment or a selector, and an offset.
struct TFarPointer {
    Word Segment = 0;
    Word Offset = 0;

    friend bool operator==(const TFarPointer&, const TFarPointer&) = default;
};

/// Frees every block. Until it has been called there is nothing to allocate.
void ResetConventionalMemory();

/// A new block: its segment in the high word and its selector in the low one. 0 when there is no
/// room.
std::uint32_t GlobalDOSAlloc(std::uint32_t size);

/// 0 when the block was freed, else the selector.
Word GlobalDOSFree(Word selector);

// The bytes from an address to the end of its block; empty when it lies in none.

std::span<Byte> RealModeBytes(TFarPointer address);
std::span<Byte> ProtectedModeBytes(TFarPointer address);

} // namespace tavrolin
