/*
 * Times undoing one added folder of 16,000 files against `rm -r` on the same files. One map of
 * aliases and long names feeds both the files on disk and the difference list, so the two agree.
 * Either contender leaves the folder gone, which is why each is paired with a step that fills it
 * again. The undo's step also copies the new times and sizes into the list, which lives through
 * all rounds.
 */
#include "platform/dos/host/names.h"
#include "platform/dos/search.h"
#include "platform/ui/application.h"
#include "support/pseudo_terminal.h"
#include "support/ratio.h"
#include "support/tree.h"
#include "windows/undo/undo_progress_dialog.h"
#include "windows/undo/undo_run.h"

#include <fstream>
#include <map>

namespace tavrolin {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t AddedFiles = 16'000;
constexpr Byte DriveC = 3;
constexpr int Rounds = 3;

/// Long names by their aliases. Those that clash cannot be erased, so they are left out.
std::map<TDosName, std::string> AddedNames() {
    std::map<TDosName, std::string> names;
    // Counts names kept, not names tried: a clashing alias adds nothing to the map, so `number`
    // may run past 16,000.
    for (int number = 0; names.size() < AddedFiles; ++number) {
        const std::string name = "holiday photo " + std::to_string(number) + ".jpeg";
        names.emplace(DosNameOf(name), name);
    }
    return names;
}

/// The whole run, in its dialog on a terminal.
void UndoAgainstRm(benchmark::State& state) {
    const fs::path drive = BenchDirectory() / "undo";
    const fs::path folder = drive / "added";
    const auto names = AddedNames();
    const auto fill = [&] {
        fs::create_directories(folder);
        for (const auto& [alias, name] : names) {
            Require(std::ofstream(folder / name).is_open(), "cannot create the files");
        }
    };

    TDifferenceList list;
    list.First.Drive = list.Second.Drive = DriveC;
    list.Insert(DriveC, "C:\\", "ADDED", {.Kind = dfAdded, .NewAttr = faDirectory});
    for (const auto& [alias, name] : names) {
        list.Insert(DriveC, "C:\\ADDED\\", alias.Text(), {.Kind = dfAdded});
    }

    // Undo takes a file only as the comparison saw it, and the files are made anew each round.
    const auto fillAndStamp = [&] {
        fill();
        for (TDifference& item : list) {
            TSearchRec found;
            // The files were created by long name but are looked up by alias. ADDED is the folder
            // itself and needs no stamp.
            if (item.Name != "ADDED" && FindFirst(item.DirPath() + item.Name, faAnyFile, found)) {
                item.Change.NewTime = found.Time;
                item.Change.NewSize = found.Size;
            }
        }
    };

    // Must come before ReportRatio, since the fill step looks its files up on drive C.
    StartBenchMachine(drive);
    TPseudoTerminal terminal;
    TApplication application;
    const auto undo = [&] {
        const long frames = terminal.Frames;
        RunUndo(list, udFiles | udDirectories, [&] { application.TopView().EndModal(cmCancel); });
        // A partial undo would give a time that cannot be compared with that of `rm`.
        Require(!fs::exists(folder), "files are left");
        state.counters["frames"] = static_cast<double>(terminal.Frames - frames);
    };
    ReportRatio(state, 3, {undo, fillAndStamp},
                {[&] {
                     RunCommand({"rm", "-r", folder});
                 },
                 fill},
                Rounds);
}
RATIO_BENCHMARK(UndoAgainstRm);

} // namespace
} // namespace tavrolin
