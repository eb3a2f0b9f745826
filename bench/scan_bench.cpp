/*
 * Times whole scans against find, a bare walk, ncdu and scans of differently shaped trees, and a
 * comparison of two stored scans against diff. ScanOf starts the machine on its own tree before
 * each run and outside the timing, so two scans can take turns although both read drive C. The
 * peers work on the host's path to the tree instead.
 */
#include "scanstore/drive_walk.h"
#include "scanstore/scan_compare.h"
#include "scanstore/scan_sort.h"
#include "scanstore/scan_writer.h"
#include "support/ratio.h"
#include "support/tree.h"

#include <sys/resource.h>

namespace tavrolin {
namespace {

constexpr int TreeEntries = 500'000;
constexpr int TreeDirectories = 20'000;
constexpr int Siblings = 50'000;
constexpr const char* ListingFormat = "%p %s %T@ %m\\n";

// The three stages share one builder and have to run in this order. The first that fails stops the
// chain and throws, which ReportRatio reports as a failed benchmark when the scan is a contender.
void TakeScan(std::string_view fileName = "Z:\\BOTHDATA.DAT") {
    TScanBuilder builder("Z:\\DataOnly.dat", "Z:\\NameOnly.dat");
    if (!ScanDrive(nullptr, 3, builder) || !SortScan(builder) ||
        !WriteScanFile(fileName, builder).Ok) {
        throw std::runtime_error("the scan failed");
    }
}

// The tree is captured by value, so the contender does not depend on how long the caller's path
// lives.
TContender ScanOf(const std::filesystem::path& tree) {
    return {[] { TakeScan(); }, [tree] { StartBenchMachine(tree); }};
}

// Comes first, because the peak is the whole process's.
void ScanAgainstFind(benchmark::State& state) {
    const auto tree = GeneratedTree(TreeEntries, TreeDirectories);
    ReportRatio(state, 1, ScanOf(tree), {[&] {
                    RunCommand({"find", tree, "-printf", ListingFormat});
                }},
                3);
    // RUSAGE_SELF leaves out child processes, so the memory of find does not count. Linux gives
    // ru_maxrss in kilobytes, hence the division by 1024.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    ReportBudget(state, "peak_MB", static_cast<double>(usage.ru_maxrss) / 1024, 40);
}
RATIO_BENCHMARK(ScanAgainstFind);

void ScanAgainstReaddirAndStat(benchmark::State& state) {
    const auto tree = GeneratedTree(TreeEntries, TreeDirectories);
    ReportRatio(state, 1.4, ScanOf(tree), {[&] { BareWalk(tree); }}, 3);
}
RATIO_BENCHMARK(ScanAgainstReaddirAndStat);

void ScanAgainstNcdu(benchmark::State& state) {
    const auto tree = GeneratedTree(TreeEntries, TreeDirectories);
    const auto ncdu = [&] {
        // With -o, ncdu exports its result to a file, so it has to write out what it found just as
        // the scan does.
        RunCommand({"ncdu", "-0", "-e", "-o", BenchDirectory() / "ncdu.json", tree});
    };
    ReportRatio(state, 1, ScanOf(tree), {ncdu}, 3);
}
RATIO_BENCHMARK(ScanAgainstNcdu);

// The two listings differ in every thousandth line, and the scans in as many sizes.
void CompareAgainstDiff(benchmark::State& state) {
    const auto tree = GeneratedTree(TreeEntries, TreeDirectories);
    const auto folder = StartBenchMachine(tree);
    // The shell receives the folder as $0, the tree as $1 and the format as $2. awk appends a 0 to
    // the chosen lines, so one that ends in mode 644 ends in 6440 in the new listing.
    RunCommand(
        {"sh", "-c",
         R"(find "$1" -printf "$2" | sort >"$0/old"; awk 'NR % 1000 == 0 { $0 = $0 0 } 1' "$0/old" >"$0/new")",
         folder, tree, ListingFormat});
    TakeScan("Z:\\OLD.KVT");
    TakeScan("Z:\\NEW.KVT");
    {
        TScanReader edited(std::make_unique<TBufStream>("Z:\\NEW.KVT", stOpen));
        int files = 0;
        for (TScanWalker walk = edited.Walk(); walk.Next();) {
            if (!walk.AtDirectory() && ++files % 1000 == 0) {
                // After Next, the stream stands just behind the name of the entry. Going back over
                // the name and one more byte gives the end of the size: at position 100 with a
                // name of 9 characters that is 90, and the byte written is number 89, the last one
                // of the size.
                const auto sizeEnd = edited.Stream->GetPos() - std::ssize(walk.Entry().Name) - 1;
                edited.Stream->WriteAt(sizeEnd - 1, std::array<Byte, 1>{1});
            }
        }
    }
    const auto compare = [] {
        TScanReader first(std::make_unique<TBufStream>("Z:\\OLD.KVT", stOpenRead));
        TScanReader second(std::make_unique<TBufStream>("Z:\\NEW.KVT", stOpenRead));
        TDifferenceList list;
        // Only files are edited, so directories are taken off first: (500,000 - 20,000) / 1000
        // makes 480 differences. Any other count means that the comparison missed or invented
        // some.
        if (!CompareScans(nullptr, list, first, second) ||
            list.Count() != (TreeEntries - TreeDirectories) / 1000) {
            throw std::runtime_error("the comparison failed");
        }
    };
    ReportRatio(state, 0.25, {compare}, {[&] {
                    // diff exits with 1 when the files differ and with a higher status on trouble.
                    // The test turns exactly that 1 into the success that RunCommand demands.
                    RunCommand({"sh", "-c", R"(diff "$0/old" "$0/new"; [ $? = 1 ])", folder});
                }});
}
RATIO_BENCHMARK(CompareAgainstDiff);

// Ten times the entries may cost half as much again for each.
void LargeScanAgainstATenthOfIt(benchmark::State& state) {
    ReportRatio(state, 15, ScanOf(GeneratedTree(TreeEntries, TreeDirectories)),
                ScanOf(GeneratedTree(TreeEntries / 10, TreeDirectories / 10)), 3);
}
RATIO_BENCHMARK(LargeScanAgainstATenthOfIt);

// A directory costs the host more than a file, so the peer has as many, eight to a parent.
void SiblingsAgainstNestedDirectories(benchmark::State& state) {
    const auto wide = BenchDirectory() / "siblings";
    for (int number = 0; number < Siblings; ++number) {
        const std::string prefix = number % 2 == 0 ? "d" : "long directory ";
        // Directories left by an earlier run are accepted as they are. The number keeps the names
        // distinct, while the prefix alternates between short and long ones.
        std::filesystem::create_directories(wide / (prefix + std::to_string(number)));
    }
    // With as many directories as entries, the generated tree has 50,000 - 50,000 = 0 files, so
    // both sides consist of directories alone.
    ReportRatio(state, 1.5, ScanOf(wide), ScanOf(GeneratedTree(Siblings, Siblings)), 3);
}
RATIO_BENCHMARK(SiblingsAgainstNestedDirectories);

} // namespace
} // namespace tavrolin
