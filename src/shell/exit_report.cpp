#include "shell/exit_report.h"

#include "platform/base/code_page.h"
#include "platform/terminal/plain_terminal.h"

#include <string>

namespace tavrolin {
namespace {

constexpr TPoint BoxSize = {49, 9};

void PrintAt(TPoint at, std::string_view text) {
    MoveTerminalCursor(at);
    PrintStr(text);
}

void PrintBoxRow(int row, std::string_view glyphs) {
    PrintAt({0, row}, glyphs[0] + std::string(BoxSize.X - 2, glyphs[1]) + glyphs[2]);
}

} // namespace

void ShowExitReport(int exitCode) {
    if (exitCode == 0) {
        PrintStr("Thank you for using Tavrolin.\r\n\n");
        return;
    }
    ClearTerminal();
    for (int row = 0; row < BoxSize.Y; ++row) {
        PrintBoxRow(row, row == 0 ? "╔═╗"_cp : row == BoxSize.Y - 1 ? "╚═╝"_cp : "║ ║"_cp);
    }
    PrintAt({11, 0}, "╣ TAVROLIN PROGRAM ERROR ╠\r\n"_cp);
    PrintAt({2, 2}, "Runtime error: " + std::to_string(exitCode));
    PrintAt({2, 6}, "Please report errors to the author as\r\n");
    PrintAt({2, 7}, "detailed in the README.TXT file.\r\n");
    PrintAt({0, 10}, "Press any key to return to DOS...\r\n");
    WaitForKey();
}

} // namespace tavrolin
