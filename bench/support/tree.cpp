/*
 * Builds directory trees on the host, walks them with bare system calls as a peer for the scans,
 * and starts a machine that has such a tree as drive C. A tree is made once for each combination
 * of kind and counts and reused by later runs. Names come from running numbers and the random
 * generator keeps its default seed, so a tree built anew has the same names and sizes. Everything
 * is kept below BenchDirectory.
 */
#include "support/tree.h"

#include "platform/dos/machine.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrolin {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t Branching = 8;

// The factor and the modulus have no common divisor, so numbers below 9,999,991 give different
// digits. Number 1 gives 7919, 2 gives 15838, and 1263 wraps round to 1706.
std::string NameOf(std::size_t number, bool isLong, const char* extension) {
    // Scrambled, so that the order of names is not the order of creation.
    const std::string digits = std::to_string(number * 7919 % 9'999'991);
    return (isLong ? "holiday photo " : "f") + digits + extension;
}

/// Gives a new file an extension, a size, a time and attributes that do not follow its name.
void Vary(const fs::path& file, std::mt19937& random) {
    constexpr const char* extensions[] = {"", ".c", ".doc", ".exe", ".h", ".jpg", ".txt", ".zip"};
    // The order matters: resizing would set a new modification time, so the time comes after it,
    // and a file that is read-only could no longer be resized by an ordinary user. The times reach
    // back up to 5,000,000 minutes, about nine and a half years.
    fs::resize_file(file, random() % 100'000);
    fs::last_write_time(file,
                        fs::last_write_time(file) - std::chrono::minutes(random() % 5'000'000));
    if (random() % 2 == 0) {
        fs::permissions(file, fs::perms::owner_read);
    }
    fs::rename(file,
               fs::path(file).replace_extension(extensions[random() % std::size(extensions)]));
}

void Generate(const fs::path& root, std::size_t files, std::size_t directories, TFiles kind) {
    std::mt19937 random;
    std::vector<fs::path> folders = {root};
    for (std::size_t i = 0; i < directories; ++i) {
        // The root is folder 0 and directory i becomes folder i + 1. Directories 0 to 7 go into
        // the root and 8 to 15 into folder 1, so a parent always stands before its children in the
        // list and is created first.
        folders.push_back(folders[i / Branching] / NameOf(i, i % 2 == 0, ""));
    }
    std::size_t made = 0;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        fs::create_directory(folders[i]);
        // Spreads the files evenly without losing any to rounding. With 480,000 files in 20,001
        // folders, 23 are made after the first folder and 47 after the second, and the last folder
        // brings the total to exactly 480,000.
        for (; made < files * (i + 1) / folders.size(); ++made) {
            const fs::path file = folders[i] / NameOf(made, made % 2 == 0, ".jpg");
            if (!std::ofstream(file)) {
                throw fs::filesystem_error("cannot create", file, {errno, std::generic_category()});
            }
            if (kind == TFiles::Varied) {
                Vary(file, random);
            }
        }
    }
}

int WalkHost(int parent, const char* name) {
    // If the directory cannot be opened, openat gives -1 and fdopendir then gives null, so one
    // test covers both calls. On success the stream owns the descriptor, and closedir closes it.
    DIR* directory = fdopendir(openat(parent, name, O_RDONLY | O_DIRECTORY));
    if (directory == nullptr) {
        throw std::runtime_error("cannot read the tree");
    }
    int entries = 0;
    while (const dirent* entry = readdir(directory)) {
        struct stat status;
        // Leaves out "." and "..", which would recurse without end; generated names never begin
        // with a dot. Links are not followed, and an entry whose status cannot be read is not
        // counted.
        if (entry->d_name[0] != '.' &&
            fstatat(dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
            entries +=
                1 + (S_ISDIR(status.st_mode) ? WalkHost(dirfd(directory), entry->d_name) : 0);
        }
    }
    closedir(directory);
    return entries;
}

} // namespace

int BareWalk(const fs::path& tree) {
    return WalkHost(AT_FDCWD, tree.c_str());
}

fs::path BenchDirectory() {
    const char* given = std::getenv("TAVROLIN_BENCH_DIR");
    // The environment variable can move the trees to another disk. The default carries the user's
    // number, so users who share a temporary directory do not meet.
    const fs::path directory =
        given != nullptr
            ? fs::absolute(given)
            : fs::temp_directory_path() / ("tavrolin-bench-" + std::to_string(getuid()));
    fs::create_directories(directory);
    return directory;
}

fs::path GeneratedTree(int entries, int directories, TFiles files) {
    const std::string prefix = files == TFiles::Varied ? "varied-" : "tree-";
    const fs::path tree =
        BenchDirectory() / (prefix + std::to_string(entries) + "-" + std::to_string(directories));
    if (!fs::exists(tree)) {
        // Only a finished tree gets the name; another run may get there first.
        const fs::path draft = tree.string() + "." + std::to_string(getpid());
        Generate(draft, static_cast<std::size_t>(entries - directories),
                 static_cast<std::size_t>(directories), files);
        std::error_code beaten;
        // The rename fails if another run has already put a filled tree there, and then that tree
        // is used. The draft is removed in either case; after a successful rename there is nothing
        // left under its name.
        fs::rename(draft, tree, beaten);
        fs::remove_all(draft);
    }
    return tree;
}

fs::path StartBenchMachine(const fs::path& drive) {
    const fs::path folder = BenchDirectory() / (program_invocation_short_name + std::string(".z"));
    // Each start empties the folder of this executable, so whatever a benchmark needs in it has to
    // be written after this call.
    fs::remove_all(folder);
    fs::create_directory(folder);
    std::ofstream(folder / "devices.conf") << "discover = no\nC = " << drive.string() << '\n';
    if (const auto error = StartMachine({folder})) {
        throw std::runtime_error(*error);
    }
    return folder;
}

} // namespace tavrolin
