/*
 * Writes the program's last text to the plain terminal. An exit procedure chooses between a
 * farewell and a boxed error report by the exit code, and the same box, built in advance with
 * marks for the code and address, is handed over for crashes.
 */
#include "shell/exit_report.h"

#include "platform/base/code_page.h"
#include "platform/base/halt.h"
#include "platform/terminal/plain_terminal.h"

#include <string>

namespace tavrolin {
namespace {

constexpr std::size_t InnerWidth = 47;

std::string BoxRow(std::string_view glyphs, std::string text = "") {
    // Longer text is cut and shorter text is filled with the middle glyph, so with its two sides a
    // row is 49 characters wide.
    text.resize(InnerWidth, glyphs[1]);
    return glyphs[0] + text + glyphs[2] + "\r\n";
}

/// `address` is empty when the error has none.
std::string ErrorReport(std::string_view code, std::string_view address) {
    const std::string sides = "║ ║"_cp;
    return BoxRow("╔═╗"_cp, "══════════╣ TAVROLIN PROGRAM ERROR ╠"_cp) + BoxRow(sides) +
           BoxRow(sides, " Runtime error: " + std::string(code)) + BoxRow(sides) +
           BoxRow(sides, address.empty() ? "" : " Error address: " + std::string(address)) +
           BoxRow(sides) + BoxRow(sides, " Please report errors to the author as") +
           BoxRow(sides, " detailed in the README.TXT file.") + BoxRow("╚═╝"_cp) +
           "\r\nPress any key to return to DOS...\r\n";
}

void ShowExitReport(int exitCode) {
    if (exitCode == 0) {
        PrintStr("Thank you for using Tavrolin.\r\n\n");
        return;
    }
    ClearTerminal();
    PrintStr(ErrorReport(std::to_string(exitCode), ""));
    WaitForKey();
}

} // namespace

void InstallExitReport() {
    AddExitProc(ShowExitReport);
    // Formatted at installation, so the box already exists when a crash comes.
    SetCrashReport(ErrorReport(CrashCodeMark, CrashAddressMark));
}

} // namespace tavrolin
