/*
 * Compares and shortens paths and file names as plain text. Wildcards go through SplitNameExt, so
 * that both halves of a name are matched apart, while the functions for whole paths take them to
 * pieces with FSplit. Results meant for comparison come out in upper case; ShortenPath keeps the
 * case it is given.
 */
#include "scanstore/file_names.h"

#include "platform/base/text.h"
#include "platform/dos/path.h"

#include <algorithm>

namespace tavrolin {
namespace {

bool MatchNamePart(std::string_view mask, std::string_view part) {
    const auto [inMask, inPart] = std::ranges::mismatch(mask, part, [](char wanted, char found) {
        return wanted == '?' || UpCase(wanted) == UpCase(found);
    });
    // Characters are left over in the name, so the mask must have stopped at a star: "AB*" stops
    // at "C" in "ABCD" and fits, "AB" does not.
    if (inPart != part.end()) {
        return inMask != mask.end() && *inMask == '*';
    }
    return std::all_of(inMask, mask.end(), [](char left) { return left == '*' || left == '?'; });
}

} // namespace

TNameExt SplitNameExt(std::string_view fileName) {
    const auto dot = fileName.find('.');
    if (dot == std::string_view::npos) {
        return {fileName, {}};
    }
    return {fileName.substr(0, dot), fileName.substr(dot + 1)};
}

bool MatchWildcard(std::string_view mask, std::string_view fileName) {
    const TNameExt wanted = SplitNameExt(mask);
    const TNameExt found = SplitNameExt(fileName);
    return MatchNamePart(wanted.Name, found.Name) && MatchNamePart(wanted.Ext, found.Ext);
}

std::string FileNameOf(std::string_view path) {
    const TSplitPath parts = FSplit(path);
    return UpperCase(parts.Name + parts.Ext);
}

std::string RelativeFileName(std::string_view path, std::string_view dir) {
    return SameText(FSplit(path).Dir, FSplit(dir).Dir) ? FileNameOf(path) : UpperCase(path);
}

char PathDriveLetter(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' ? UpCase(path[0]) : DriveLetter(0);
}

std::string ShortenPath(std::string_view path, int width) {
    if (Length(path) <= width) {
        return std::string(path);
    }
    const TSplitPath parts = FSplit(path);
    const std::string tail = '\\' + parts.Name + parts.Ext;
    const int room = width - Length(tail);
    const int kept = room - 1; // at least one dot shows that something is missing
    if (kept < Length("C:\\")) {
        return "TOO SHORT";
    }
    // "C:\AAAA\BBBB\FILE.TXT" in 20 columns: the tail takes 9, so room is 11 and kept 10. The head
    // "C:\AAAA\BB" is cut back to "C:\AAAA\" and filled up with three dots.
    const std::string_view head = path.substr(0, kept);
    return PadRight(head.substr(0, head.rfind('\\') + 1), '.', room) + tail;
}

} // namespace tavrolin
