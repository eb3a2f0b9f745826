/*
 * Builds a temporary folder that serves as the host's side of the machine, with a subfolder for
 * each drive and the configuration in Z/devices.conf. AddDrive and AddPrinter append lines through
 * Configure, which restarts the machine so that it reads them; the constructor ends that way too,
 * with drive C in place. The file helpers work on the host's files directly, with paths relative
 * to Root, and the destructor removes the tree.
 */
#include "support/host/sandbox.h"

#include "platform/dos/machine.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrolin {
namespace {

namespace fs = std::filesystem;

// Throws with the current errno, so it must directly follow the call that it checks.
void Require(bool done, const fs::path& path) {
    if (!done) {
        throw fs::filesystem_error("sandbox", path, {errno, std::generic_category()});
    }
}

/// Removes a tree whatever its permissions and its depth, by lifting each folder's contents to the
/// top before removing it.
void RemoveTree(const fs::path& top) {
    std::error_code error;
    std::vector<fs::path> pending(fs::directory_iterator(top, error), {});
    for (int lifted = 0; !pending.empty();) {
        const fs::path path = std::move(pending.back());
        pending.pop_back();
        // A link to a folder counts as a file here, so what it points to is left alone.
        if (fs::is_directory(fs::symlink_status(path, error))) {
            chmod(path.c_str(), S_IRWXU);
            for (const fs::path& child :
                 std::vector<fs::path>(fs::directory_iterator(path, error), {})) {
                if (!fs::remove(child, error)) {
                    chmod(child.c_str(), S_IRWXU);
                    // Moving a full folder up keeps paths short however deep the tree is: from
                    // a/b/c, b becomes "lifted 0" and then c "lifted 1". The counter keeps the
                    // names apart.
                    pending.push_back(top / ("lifted " + std::to_string(lifted++)));
                    fs::rename(child, pending.back(), error);
                }
            }
        }
        fs::remove(path, error);
    }
    fs::remove(top, error);
}

} // namespace

TSandbox::TSandbox() {
    std::string pattern = fs::canonical(fs::temp_directory_path()) / "tavrolin-XXXXXX";
    Require(mkdtemp(pattern.data()) != nullptr, pattern);
    Root = pattern;
    // This comes before AddDrive because it also makes the folder Z, without which Configure could
    // not open the file.
    Write("Z/devices.conf", "discover = no\n");
    AddDrive('C');
}

TSandbox::~TSandbox() {
    RemoveTree(Root);
}

void TSandbox::AddDrive(char letter, std::string_view type) {
    const std::string name(1, letter);
    MakeDirectory(name);
    Configure(name + " = " + Path(name).string() + "\n" + name + ".type = " + std::string(type));
}

void TSandbox::AddPrinter(int port) {
    const std::string name = "LPT" + std::to_string(port);
    Configure(name + " = " + Path(name).string());
}

void TSandbox::Configure(std::string_view lines) {
    // The temporary stream closes at the end of the statement, so the lines are in the file before
    // the restart.
    std::ofstream(Path("Z/devices.conf"), std::ios::app) << lines << '\n';
    Restart();
}

void TSandbox::Restart() {
    if (const auto error = StartMachine({Path("Z")})) {
        throw std::runtime_error(*error);
    }
}

fs::path TSandbox::Path(std::string_view relative) const {
    // Joining an empty path would add a slash at the end.
    return relative.empty() ? Root : Root / relative;
}

void TSandbox::Write(std::string_view relative, std::string_view contents) const {
    const fs::path path = Path(relative);
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushed inside the check, since an error on closing would go unnoticed.
    Require(static_cast<bool>(file << contents << std::flush), path);
}

void TSandbox::MakeDirectory(std::string_view relative) const {
    fs::create_directories(Path(relative));
}

// Names the files 0 to count - 1. One in 500 is a file of its own and the rest of its group are
// hard links to it: 1234 links to 1000. A group therefore shares contents, times and permissions.
void TSandbox::WriteEmptyFiles(std::string_view folder, int count) const {
    constexpr int linksEach = 500; // far below what any file system allows
    const fs::path dir = Path(folder);
    fs::create_directories(dir);
    for (int number = 0; number < count; ++number) {
        const fs::path path = dir / std::to_string(number);
        if (number % linksEach == 0) {
            Require(std::ofstream(path).is_open(), path);
        } else {
            fs::create_hard_link(dir / std::to_string(number - number % linksEach), path);
        }
    }
}

std::string TSandbox::Read(std::string_view relative) const {
    const std::ifstream file(Path(relative), std::ios::binary);
    Require(file.is_open(), Path(relative));
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

bool TSandbox::Exists(std::string_view relative) const {
    // A link whose target is missing still counts as existing.
    return fs::exists(fs::symlink_status(Path(relative)));
}

std::vector<std::string> TSandbox::List(std::string_view relative) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Path(relative))) {
        names.push_back(entry.path().filename());
    }
    // A directory is read in no particular order.
    std::ranges::sort(names);
    return names;
}

void TSandbox::Remove(std::string_view relative) const {
    fs::remove_all(Path(relative));
}

void TSandbox::SetTime(std::string_view relative, const DateTime& time) const {
    // The months of tm count from 0 and its years from 1900, so December 1995 is 11 and 95. The -1
    // leaves it to mktime to find out whether summer time applies.
    std::tm local = {.tm_sec = time.Sec,
                     .tm_min = time.Min,
                     .tm_hour = time.Hour,
                     .tm_mday = time.Day,
                     .tm_mon = time.Month - 1,
                     .tm_year = time.Year - 1900,
                     .tm_isdst = -1};
    const timespec moment = {std::mktime(&local), 0};
    const timespec both[] = {moment, moment};
    const fs::path path = Path(relative);
    // Sets the access and modification times, and those of a link itself rather than of its
    // target.
    Require(utimensat(AT_FDCWD, path.c_str(), both, AT_SYMLINK_NOFOLLOW) == 0, path);
}

void TSandbox::SetReadOnly(std::string_view relative, bool readOnly) const {
    // Only the owner's write bit changes: 0644 becomes 0444, and 0644 again.
    fs::permissions(Path(relative), fs::perms::owner_write,
                    readOnly ? fs::perm_options::remove : fs::perm_options::add);
}

} // namespace tavrolin
