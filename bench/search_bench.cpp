// Find All, on the real executable in a terminal. The peers look for the same name in the live
// tree and in a text listing of it.

#include "support/ratio.h"
#include "support/running_program.h"
#include "support/tree.h"

#include "scanstore/catalogue.h"

#include <fstream>

namespace tavrolin {
namespace {

namespace fs = std::filesystem;

constexpr int TreeEntries = 500'000;
// This is the plain tree's file number 1: odd numbers get the short prefix "f", and 1 * 7919 gives
// the digits. It occurs once in the tree, and FindAll relies on that for its count of matches.
const std::string Wanted = "f7919.jpg";

fs::path Tree() {
    return GeneratedTree(TreeEntries, 20'000);
}

/// A program whose catalogue lists a scan of the tree so many times.
fs::path InstallWithScans(int count) {
    const fs::path executable = InstallProgram(Tree());
    {
        // The inner block ends the program before the catalogue is opened here, so the two do not
        // work on the file at the same time.
        TRunningProgram program(executable);
        TakeScan(program.WaitFor("Press any key").Press(kbEnter));
    }
    TBufStream stream("Z:\\" + CatalogueFileName, stOpen);
    TScanCatalogue catalogue(stream);
    TScanHeaderRec record = catalogue.LoadRecord(0).value();
    while (catalogue.Count() < count) {
        // Each copy gets a later time than the one before, so no two records are equal, though all
        // of them stand for the one scan taken above. For a count of 40 the loop adds 39 records;
        // for 1 it adds none.
        ++record.ScanTime;
        Require(catalogue.Insert(record), "cannot add to the catalogue");
    }
    return executable;
}

void EnterMask(TRunningProgram& program) {
    program.WaitFor("Press any key").Press(kbEnter).Press(kbF8).WaitFor("Search Criteria");
    // Waits until the mask is visible, so the Enter that comes next meets a dialog that has taken
    // in the whole name.
    program.Type(Wanted).WaitFor(Wanted);
}

void FindAll(TRunningProgram& program, int scans) {
    // Waiting for the exact totals also checks the result. Forty scans have to show 20,000,000
    // files checked and 40 matches, or the wait ends in an exception.
    program.Press(kbEnter).WaitFor("Files checked: " + std::to_string(scans * TreeEntries) +
                                   ", matches found: " + std::to_string(scans));
}

void ReportFindAll(benchmark::State& state, double target, const TContender& peer) {
    TRunningProgram program(InstallWithScans(1));
    EnterMask(program);
    // Leaves a result window open, because the preparation before each timed search begins by
    // closing one.
    FindAll(program, 1);
    ReportRatio(
        state, target,
        {[&] { FindAll(program, 1); }, [&] { program.Press(kbAltF3).WaitForNo("Files checked"); }},
        peer);
}

void FindAllAgainstFind(benchmark::State& state) {
    ReportFindAll(state, 0.25, {[] { RunCommand({"find", Tree(), "-name", Wanted}); }});
}
RATIO_BENCHMARK(FindAllAgainstFind);

void FindAllAgainstGrep(benchmark::State& state) {
    const fs::path listing = BenchDirectory() / "search_listing.txt";
    std::ofstream lines(listing);
    for (const auto& entry : fs::recursive_directory_iterator(Tree())) {
        // Paths are written relative to the tree, so the listing does not repeat the location of
        // the bench directory in each line.
        lines << entry.path().lexically_relative(Tree()).string() << '\n';
    }
    // Without this, the last lines could still be in the stream's buffer when grep reads the
    // listing.
    lines.close();
    // With its output thrown away, grep would stop at the first match.
    ReportFindAll(
        state, 3, {[&] {
            // grep succeeds only if at least one line matches, so a listing without the wanted
            // name fails the benchmark.
            RunCommand({"sh", "-c", R"(exec grep -c -F "$0" "$1" > "$1.count")", Wanted, listing});
        }});
}
RATIO_BENCHMARK(FindAllAgainstGrep);

void MemoryGrowthFrom1To40Scans(benchmark::State& state) {
    const auto peak = [](int scans) {
        // Each measurement needs a new process, because the peak of a process never falls. It is
        // read while the program is still running, as its status is gone from /proc afterwards.
        TRunningProgram program(InstallWithScans(scans));
        EnterMask(program);
        FindAll(program, scans);
        return program.PeakMegabytes();
    };
    for ([[maybe_unused]] const auto round : state) {
        ReportBudget(state, "growth_MB", peak(40) - peak(1), 0.5);
    }
}
BENCHMARK(MemoryGrowthFrom1To40Scans)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavrolin
