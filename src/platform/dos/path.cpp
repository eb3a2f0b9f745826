/*
 * Splits DOS paths and resolves them to full ones. FullPath does the resolving, and FExpand and
 * ExpandDir build on it. A relative path depends on SelectedDrive and on the drive's current
 * directory, so its result can change between calls.
 */
#include "platform/dos/path.h"

#include "platform/base/text.h"
#include "platform/dos/host/drives.h"
#include "platform/dos/host/names.h"

#include <algorithm>

namespace tavrolin {

int DriveNumber(char letter) {
    const int drive = UpCase(letter) - '@';
    return drive >= 1 && drive <= LastDrive ? drive : 0;
}

TSplitPath FSplit(std::string_view path) {
    // Without a separator, npos + 1 wraps to 0 and the whole path is the name.
    const std::size_t nameStart = path.find_last_of("\\:") + 1;
    const std::string_view name = path.substr(nameStart);
    // The dots of "." and ".." start no extension. A name without a dot gets an empty one.
    const std::size_t dot =
        name == "." || name == ".." ? name.size() : std::min(name.rfind('.'), name.size());
    return {std::string(path.substr(0, nameStart)), std::string(name.substr(0, dot)),
            std::string(name.substr(dot))};
}

std::string FullPath(std::string_view path) {
    char letter = DriveLetter(SelectedDrive);
    if (path.size() >= 2 && path[1] == ':') {
        letter = UpCase(path[0]);
        path.remove_prefix(2);
    }
    const std::string root = {letter, ':'};
    std::string full = path.starts_with('\\') ? root : root + DirectoryOn(DriveNumber(letter));
    // An empty rest counts as open too, so "C:" gives the current directory with a backslash after
    // it.
    const bool endsOpen = path.empty() || path.ends_with('\\');
    while (!path.empty()) {
        const std::string_view component = path.substr(0, path.find('\\'));
        path.remove_prefix(std::min(component.size() + 1, path.size()));
        if (component == "..") {
            // Takes "C:\A\B" back to "C:\A", and stays put at the root.
            full.resize(full.size() == root.size() ? root.size() : full.rfind('\\'));
        } else if (!component.empty() && component != ".") {
            full += '\\';
            full += component;
        }
    }
    return endsOpen || full.size() == root.size() ? full + '\\' : full;
}

std::string FExpand(std::string_view path) {
    return UpperCase(FullPath(path));
}

std::string ExpandDir(std::string_view path) {
    // The added "." keeps the path from ending in a backslash: "C:\A\" gives "C:\A", while a root
    // still gets its own.
    return FExpand(FullPath(path) + "\\.");
}

bool IsWild(std::string_view path) {
    return path.find_first_of("*?") != std::string_view::npos;
}

bool IsDosName(std::string_view name) {
    return CutToDosName(name) == name;
}

} // namespace tavrolin
