#pragma once

#include <filesystem>

namespace tavrolin {

/// Where benchmarks keep their files: TAVROLIN_BENCH_DIR, else a folder of the temporary directory.
std::filesystem::path BenchDirectory();

/// Files that are all empty and of one kind, or that differ in extension, size, time and
/// attributes.
enum class TFiles { Alike, Varied };

/// A tree of `entries` entries, of which `directories` are directories, eight to a parent, and the
/// rest files spread evenly. Half of all names are long. It is made once and then reused by
/// every run, so it must not be changed.
std::filesystem::path GeneratedTree(int entries, int directories, TFiles files = TFiles::Alike);

/// The least that any scan costs: reads each directory and stats each entry. Gives their number.
int BareWalk(const std::filesystem::path& tree);

/// Starts a machine with `drive` as C: and an empty program folder, whose host path it returns.
std::filesystem::path StartBenchMachine(const std::filesystem::path& drive);

} // namespace tavrolin
