/*
 * Times a recursive walk through FindFirst and FindNext against BareWalk over the same generated
 * tree, which the bench machine serves as drive C. Both sides have to count exactly the entries of
 * the tree, so a walk that skips something fails instead of looking fast.
 */
#include "platform/dos/errors.h"
#include "platform/dos/search.h"
#include "support/ratio.h"
#include "support/tree.h"

namespace tavrolin {
namespace {

namespace fs = std::filesystem;

constexpr int TreeEntries = 500'000;
constexpr int TreeDirectories = 20'000;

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
        // Ordinary files match this search too, so IsDirectory has to pick out the directories.
        // Without the test for a leading dot, "." and ".." would make the walk recurse without
        // end.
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

} // namespace
} // namespace tavrolin
