/*
 * Chooses the console in use, and resets the state of the layer whenever another is set.
 */
#include "platform/terminal/console.h"

#include "platform/terminal/host_console.h"
#include "platform/terminal/internal.h"

namespace tavrolin {
namespace {

TConsole* Replacement = nullptr;

} // namespace

TConsole& Console() {
    return Replacement != nullptr ? *Replacement : HostConsole();
}

void SetConsole(TConsole* console) {
    // Only the pointer is kept, so the console must outlive its use here.
    Replacement = console;
    ResetChanges();
    ResetVideo();
    ResetInput();
    ResetMouse();
}

} // namespace tavrolin
