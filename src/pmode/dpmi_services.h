#pragma once

#include "platform/dos/interrupts.h"
#include "platform/dpmi/conventional_memory.h"

#include <optional>

namespace tavrolin {

// How the protected-mode program reaches what runs in real mode.

/// A buffer in conventional memory, as each mode points at it.
struct TDosBuffer {
    TFarPointer RealPtr;
    TFarPointer ProtPtr;
};

/// Nothing when conventional memory is used up.
std::optional<TDosBuffer> DosMemAlloc(Word size);
bool DosMemFree(TFarPointer protPtr);

/// Makes an interrupt in real mode, so DS and ES are real-mode segments. False, with the registers
/// unchanged, when the host refuses; a failure of the interrupt itself is in their carry flag.
[[nodiscard]] bool RealModeIntr(Byte number, Registers& registers);

TFarPointer GetRealModeVec(Byte number);

} // namespace tavrolin
