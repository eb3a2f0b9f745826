#pragma once

#include <string>
#include <string_view>

namespace tavrolin {

// Drives are numbered from 1 (A) to 26 (Z). Paths have no length limit and are never cut.

inline constexpr int LastDrive = 26;

constexpr char DriveLetter(int drive) {
    return static_cast<char>('@' + drive);
}

/// The drive that a letter of either case names, or 0.
int DriveNumber(char letter);

/// Together the three pieces are the path that was split.
struct TSplitPath {
    std::string Dir;  ///< drive and directories, with the last backslash
    std::string Name; ///< without its extension
    std::string Ext;  ///< with its dot
};

TSplitPath FSplit(std::string_view path);

/// The full path in upper case: current drive and directory filled in, "." and ".." resolved.
/// A trailing backslash is kept. The drive is not touched.
std::string FExpand(std::string_view path);

/// Like FExpand, but only a root ends in a backslash.
std::string ExpandDir(std::string_view path);

/// Like FExpand, but the names keep the case they were given in.
std::string FullPath(std::string_view path);

/// True when the text holds "*" or "?".
bool IsWild(std::string_view path);

/// True for one plain 8.3 name of either case: no separator, wildcard, "." or "..".
bool IsDosName(std::string_view name);

} // namespace tavrolin
