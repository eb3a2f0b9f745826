#include "platform/dos/processor_mode.h"

// In real mode DOS sees the program's own memory, and the platform's critical-error handler is
// all that is needed.

namespace tavrolin {

void InitProcessorMode() {}

bool CallDos(Registers& registers, const TCallBuffers& buffers) {
    Intr(intDos, registers, buffers);
    return true;
}

bool MultiplexHooked() {
    return true;
}

bool CallMultiplex(Registers& registers) {
    Intr(intMultiplex, registers);
    return true;
}

void InstallCritErr() {}

void RemoveCritErr() {}

bool SharesMemoryWithDos() {
    return true;
}

} // namespace tavrolin
