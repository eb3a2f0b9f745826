#pragma once

#include <string>
#include <vector>

namespace tavrolin {

/// Stands for the list of drives, where a directory is expected.
inline const std::string DrivesEntry = "Drives";

struct TDirEntry {
    std::string DisplayText;
    std::string Directory;
};

/// The way from the drives down to one directory, and its sub-directories, as lines of a tree.
struct TDirectoryTree {
    std::vector<TDirEntry> Entries;
    int Cur = 0; ///< the entry of that directory; among the drives, of the current one
};

/// `dir` is DrivesEntry, or a full path that ends in a backslash only when it is a root.
TDirectoryTree ReadDirectoryTree(const std::string& dir);

} // namespace tavrolin
