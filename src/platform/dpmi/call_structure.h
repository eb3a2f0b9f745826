#pragma once

#include "platform/dos/interrupts.h"

#include <array>

namespace tavrolin {

/// The registers of a simulated real-mode interrupt, as they pass between a task and the host.
using TCallStructure = std::array<Byte, 50>;

/// What Registers does not hold is 0: the high halves, FS, GS, CS:IP, and SS:SP, which leaves the
/// stack to the host.
TCallStructure EncodeCallStructure(const Registers& registers);
Registers DecodeCallStructure(const TCallStructure& structure);

} // namespace tavrolin
