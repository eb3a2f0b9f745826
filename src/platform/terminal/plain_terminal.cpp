/*
 * Writes code page text to the console as UTF-8 and waits for single keys, keeping no state of its
 * own. The crash report takes the same conversion, done when it is set and not when a crash comes.
 */
#include "platform/terminal/plain_terminal.h"

#include "platform/base/code_page.h"
#include "platform/base/scope.h"
#include "platform/terminal/console.h"
#include "platform/terminal/screen_writer.h"
#include "platform/terminal/terminal_guard.h"

namespace tavrolin {
namespace {

// Erasing does not move the cursor, so it is sent home as well.
constexpr const char* Clear = "\x1B[H\x1B[2J";

std::string TerminalText(std::string_view text) {
    std::string utf8;
    for (const char byte : text) {
        if (byte == '\r' || byte == '\n') {
            utf8 += byte;
        } else {
            AppendGlyph(utf8, byte);
        }
    }
    return utf8;
}

} // namespace

bool HasTerminal() {
    return Console().IsTerminal();
}

void PrintStr(std::string_view text) {
    Console().Write(TerminalText(text));
}

void ClearTerminal() {
    Console().Write(Clear);
}

void SetCrashReport(std::string_view report) {
    GuardCrashReport(Clear + TerminalText(report));
}

void WaitForKey() {
    TConsole& console = Console();
    console.SetRaw(true);
    // Raw mode ends on every way out of this function, an exception included.
    const TScopeExit restore([&console] { console.SetRaw(false); });
    console.DiscardInput();
    TArrival arrival;
    // Wait may come back with nothing, after a disturbance for one, so only bytes or a lost
    // terminal end the loop.
    while (arrival.Bytes.empty() && !arrival.Gone) {
        arrival = console.Wait(TInstant::max());
    }
}

} // namespace tavrolin
