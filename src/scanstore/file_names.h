#pragma once

#include <string>
#include <string_view>

namespace tavrolin {

// File names and paths as text. Nothing here touches a drive.

/// Views into the name that was split.
struct TNameExt {
    std::string_view Name;
    std::string_view Ext; ///< without its dot
};

/// Splits a file name at its first dot.
TNameExt SplitNameExt(std::string_view fileName);

/// Matches name against name and extension against extension, in either case. "?" stands for one
/// character or the end, "*" for all the rest of its half. So "*" alone fits no name that has an
/// extension.
bool MatchWildcard(std::string_view mask, std::string_view fileName);

/// The name and extension of a path, in upper case.
std::string FileNameOf(std::string_view path);

/// The path in upper case, without its directory when that is `dir`, which ends in a backslash.
std::string RelativeFileName(std::string_view path, std::string_view dir);

/// The path's drive letter in upper case, or "@" when it names no drive.
char PathDriveLetter(std::string_view path);

/// A path for display in `width` columns, with dots for the directories that had to go:
/// "C:\AAAA\...\FILE.TXT". "TOO SHORT" when not even the drive and the file name fit.
std::string ShortenPath(std::string_view path, int width);

} // namespace tavrolin
