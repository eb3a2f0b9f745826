/*
 * Prints the same 16,000 lines to a port and to a text file, where the port may take up to ten
 * times as long. Both contenders run the same print job, and the preparation before each run
 * chooses the route through PrinterSet.Destination.
 */
#include "platform/base/text.h"
#include "platform/dos/machine.h"
#include "platform/ui/application.h"
#include "shell/printing/printer_set.h"
#include "shell/printing/printout.h"
#include "support/pseudo_terminal.h"
#include "support/ratio.h"
#include "support/tree.h"
#include "windows/search/found_file_list.h"

#include <fstream>

namespace tavrolin {
namespace {

constexpr int Matches = 16'000;

void PrintMatches(TPrinter& printer) {
    constexpr Longint someTime = 0x586F'53C0;
    TFoundFile found;
    found.Path = "C:\\PROJECTS\\SOURCES\\";
    for (int match = 0; match < Matches; ++match) {
        found.Name = FormatStr("FILE%04x.TXT", {match});
        found.Size = match * 977;
        found.Time = someTime + match % 30;
        printer.WriteLn(FoundFileLine(found, "  "));
    }
}

void MatchesToAPortAgainstATextFile(benchmark::State& state) {
    const auto folder = StartBenchMachine(BenchDirectory());
    // StartBenchMachine has already written the drive lines, so this one is appended. The machine
    // is then started a second time, because the first start came before the port was configured.
    std::ofstream(folder / "devices.conf", std::ios::app)
        << "LPT1 = " << (folder / "PORT").string() << '\n';
    if (const auto error = StartMachine({folder})) {
        throw std::runtime_error(*error);
    }
    const TPseudoTerminal terminal;
    const TApplication app;
    PrinterSet.Selected = 0;

    const auto print = [] { Print("Search Results", PrintMatches); };
    const auto toPort = [&] {
        std::filesystem::remove(folder / "PORT");
        PrinterSet.Destination = dnPrinter;
    };
    const auto toTextFile = [&] {
        std::filesystem::remove(folder / "TEXT");
        PrinterSet.Destination = dnTextFile;
        // The file name and the closing Enter are put in as key events before the timed run, so
        // entering them costs the measurement nothing but their handling.
        for (const char key : std::string_view("Z:\\TEXT")) {
            PutEvent({.What = evKeyDown, .Key = static_cast<KeyCode>(key)});
        }
        PutEvent({.What = evKeyDown, .Key = kbEnter});
    };
    ReportRatio(state, 10, {print, toPort}, {print, toTextFile});
}
RATIO_BENCHMARK(MatchesToAPortAgainstATextFile);

} // namespace
} // namespace tavrolin
