#include "platform/dos/directory.h"
#include "platform/dos/errors.h"
#include "platform/dos/host/names.h"
#include "platform/dos/search.h"
#include "support/ratio.h"
#include "support/tree.h"

#include <fstream>
#include <set>

namespace tavrolin {
namespace {

namespace fs = std::filesystem;

constexpr int TreeEntries = 500'000;
constexpr int TreeDirectories = 20'000;
constexpr std::size_t ErasedFiles = 16'000;

void Require(bool condition, const char* failure) {
    if (!condition) {
        throw std::runtime_error(failure);
    }
}

/// Searches every directory twice, as a scan does.
int WalkDrive(const std::string& path) {
    const std::string pattern = path + "\\*.*";
    int entries = 0;
    TSearchRec search;
    for (FindFirst(pattern, faAnyFile & ~faDirectory, search); DosError == errNone;
         FindNext(search)) {
        entries += (search.Attr & faVolumeLabel) == 0 ? 1 : 0;
    }
    for (FindFirst(pattern, faHidden | faSystem | faDirectory, search); DosError == errNone;
         FindNext(search)) {
        if (search.IsDirectory() && search.Name[0] != '.') {
            entries += 1 + WalkDrive(path + '\\' + search.Name);
        }
    }
    return entries;
}

void WalkAgainstReaddirAndStat(benchmark::State& state) {
    const fs::path tree = GeneratedTree(TreeEntries, TreeDirectories);
    StartBenchMachine(tree);
    ReportRatio(state, 1.15, {[] { Require(WalkDrive("C:") == TreeEntries, "entries missed"); }},
                {[&] { Require(BareWalk(tree) == TreeEntries, "entries missed"); }});
}
RATIO_BENCHMARK(WalkAgainstReaddirAndStat);

void EraseAgainstRm(benchmark::State& state) {
    const fs::path drive = BenchDirectory() / "erase";
    const fs::path folder = drive / "added files";
    const std::string dosFolder = "C:\\" + std::string(DosNameOf("added files").Text()) + '\\';

    // Names that clash cannot be erased, so they are left out.
    std::vector<std::string> hostNames;
    std::set<TDosName> aliases;
    for (int number = 0; aliases.size() < ErasedFiles; ++number) {
        const std::string name = "holiday photo " + std::to_string(number) + ".jpeg";
        if (aliases.insert(DosNameOf(name)).second) {
            hostNames.push_back(name);
        }
    }
    const auto fill = [&] {
        fs::create_directories(folder);
        for (const std::string& name : hostNames) {
            Require(std::ofstream(folder / name).is_open(), "cannot create the files");
        }
    };
    const auto eraseAll = [&] {
        for (const TDosName& alias : aliases) {
            Require(Erase(dosFolder + std::string(alias.Text())) == errNone, "cannot erase");
        }
        Require(RmDir(dosFolder) == errNone, "files are left");
    };
    StartBenchMachine(drive);
    ReportRatio(state, 3, {eraseAll, fill}, {[&] { RunCommand({"rm", "-r", folder}); }, fill}, 3);
}
RATIO_BENCHMARK(EraseAgainstRm);

} // namespace
} // namespace tavrolin
