#pragma once

#include "platform/base/bytes.h"

#include <span>

namespace tavrolin {

inline constexpr Byte intPrinter = 0x17;
inline constexpr Byte intDos = 0x21;
inline constexpr Byte intMultiplex = 0x2F;

inline constexpr Word CarryFlag = 0x0001;

struct Registers {
    Word AX = 0, BX = 0, CX = 0, DX = 0, BP = 0, SI = 0, DI = 0, DS = 0, ES = 0, Flags = 0;

    /// Set by a call that failed; AX then holds the DOS error.
    bool Carry() const { return (Flags & CarryFlag) != 0; }
};

/// The memory that a call's register pairs point at.
struct TCallBuffers {
    std::span<Byte> DsDx = {};
    std::span<Byte> DsSi = {};
    std::span<Byte> EsDi = {};
};

/// Serves an interrupt as the machine does in real mode. Only the calls that the program makes
/// exist; any other fails with errInvalidFunction.
void Intr(Byte number, Registers& registers, const TCallBuffers& buffers = {});

} // namespace tavrolin
