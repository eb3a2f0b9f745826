/*
 * Builds the lines of a directory tree, each with its branch drawing and the path it stands for.
 * The first entry always leads to the drives. Below it come either the existing drives or the
 * chain from the root to the given directory, followed by its direct subdirectories. Cur is set to
 * the entry for the current drive or the given directory.
 */
#include "shell/options/directory_tree.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/dos/directory.h"
#include "platform/dos/path.h"
#include "platform/dos/search.h"
#include "scanstore/drives.h"

namespace tavrolin {
namespace {

constexpr std::size_t RootLength = Length("C:\\");
constexpr const char* IndentStep = "  ";

std::string Branch(bool first, bool last) {
    if (first) {
        return last ? "└──"_cp : "└┬─"_cp;
    }
    return last ? " └─"_cp : " ├─"_cp;
}

std::vector<std::string> SubDirectories(const std::string& path) {
    std::vector<std::string> names;
    TSearchRec search;
    for (bool found = FindFirst(path + "*.*", faDirectory, search); found;
         found = FindNext(search)) {
        // A DOS search with faDirectory finds ordinary files too, so they are filtered out here,
        // along with the "." and ".." entries.
        if (search.IsDirectory() && !search.Name.starts_with('.')) {
            names.push_back(search.Name);
        }
    }
    return names;
}

void AddDrives(TDirectoryTree& tree) {
    std::string letters;
    for (int drive = 1; drive <= LastDrive; ++drive) {
        if (DriveExists(drive)) {
            letters += DriveLetter(drive);
        }
    }
    for (const char letter : letters) {
        if (letter == DriveLetter(CurrentDrive())) {
            tree.Cur = static_cast<int>(tree.Entries.size());
        }
        // A single drive counts as last but not as first, so it gets the plain corner.
        const bool last = letter == letters.back();
        tree.Entries.push_back({Branch(letter == letters.front() && !last, last) + letter,
                                letter + std::string(":\\")});
    }
}

void AddDirectories(TDirectoryTree& tree, const std::string& dir) {
    // The closing backslash is essential: without it the search in the loop below would fail at
    // the last part, set start back to 0 and never end.
    const std::string path = dir.ends_with('\\') ? dir : dir + '\\';
    const std::vector<std::string> children = SubDirectories(path);

    std::string indent;
    for (std::size_t start = 0; start < path.size(); indent += IndentStep) {
        const std::size_t next = path.find('\\', start) + 1;
        const std::string reached = path.substr(0, std::max(next - 1, RootLength));
        const bool leaf = next == path.size() && children.empty();
        // Overwritten on each round, so it ends at the given directory itself.
        tree.Cur = static_cast<int>(tree.Entries.size());
        tree.Entries.push_back(
            {indent + (leaf ? "└──"_cp : "└─┬"_cp) + reached.substr(start), reached});
        start = next;
    }
    // First and last are recognised by address, so name has to stay a reference; a copy would
    // match neither.
    for (const std::string& name : children) {
        tree.Entries.push_back(
            {indent + Branch(&name == &children.front(), &name == &children.back()) + name,
             path + name});
    }
}

} // namespace

TDirectoryTree ReadDirectoryTree(const std::string& dir) {
    TDirectoryTree tree{{{DrivesEntry, DrivesEntry}}};
    if (dir == DrivesEntry) {
        AddDrives(tree);
    } else {
        AddDirectories(tree, dir);
    }
    return tree;
}

} // namespace tavrolin
