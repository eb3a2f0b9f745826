#pragma once

#include "platform/dpmi/call_structure.h"
#include "platform/dpmi/conventional_memory.h"

namespace tavrolin {

// What a protected-mode task runs on. Behind it stand the interrupts of real mode.

/// Gives the task its conventional memory and real mode its vectors. Comes before all else here.
void InitTask();

/// Real mode's interrupt vectors. Only those of the interrupts that exist are not nil.
inline std::array<TFarPointer, 256> RealModeVectors;

/// A DOS call that passes everything in registers.
void DOS3Call(Registers& registers);

// The functions of interrupt 31h, in AX. Both take the number of a real-mode interrupt in BL.

/// Leaves the vector in CX:DX.
inline constexpr Word dpmiGetRealModeVector = 0x0200;
/// Makes the interrupt with the registers of the call structure, and leaves its answer there.
inline constexpr Word dpmiSimulateInterrupt = 0x0300;

/// Interrupt 31h; `call` is what ES:DI points at. The carry flag is set when the host refuses: any
/// other function, or an interrupt whose vector is nil.
void DpmiIntr(Registers& registers, TCallStructure* call = nullptr);

} // namespace tavrolin
