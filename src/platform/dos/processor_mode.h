#pragma once

#include "platform/dos/interrupts.h"

namespace tavrolin {

// All that differs between the two executables. Each links one definition of these functions:
// realmode/ for tavrolin, pmode/ for tavrolin-pm.

/// The first thing that the main body does.
void InitProcessorMode();

/// Makes a DOS call. False, with registers and buffers untouched, when it could not be made.
[[nodiscard]] bool CallDos(Registers& registers, const TCallBuffers& buffers = {});

/// True when some handler stands behind the multiplex interrupt.
bool MultiplexHooked();
[[nodiscard]] bool CallMultiplex(Registers& registers);

/// Put the program's own critical-error handler, where it has one, in and out of service.
void InstallCritErr();
void RemoveCritErr();

/// True when the program shares conventional memory with the commands that it runs.
bool SharesMemoryWithDos();

} // namespace tavrolin
