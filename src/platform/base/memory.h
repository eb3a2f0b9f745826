#pragma once

#include <cstdint>

namespace tavrolin {

// The program lives within a heap allowance: what the host had available when it was first asked,
// at most 900 MiB. The figures are advice, cheap to ask; an allocation beyond them still succeeds.

/// Bytes of the allowance that are not in use.
std::int64_t MemAvail();

/// The largest block to be had. The host's heap is not fragmented, so it is all that is free.
inline std::int64_t MaxAvail() {
    return MemAvail();
}

/// Moves the allowance so that `bytes` are free now.
void SetMemAvail(std::int64_t bytes);

/// The safety pool, in paragraphs of 16 bytes: what is kept back for reporting a shortage.
inline int LowMemSize = 256;

inline std::int64_t SafetyPoolSize() {
    return std::int64_t{LowMemSize} * 16;
}

/// True once the safety pool is being used.
inline bool LowMemory() {
    return MemAvail() < SafetyPoolSize();
}

/// True when a block of `bytes` would leave the safety pool untouched.
inline bool CanAllocate(std::int64_t bytes) {
    return bytes + SafetyPoolSize() < MaxAvail();
}

} // namespace tavrolin
