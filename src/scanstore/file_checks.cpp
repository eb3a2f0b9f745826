/*
 * Answers questions about a path by expanding it, searching for it or opening it, and leaves the
 * reporting to the caller.
 */
#include "scanstore/file_checks.h"

#include "platform/base/text.h"
#include "platform/dos/file.h"
#include "platform/dos/path.h"
#include "platform/dos/search.h"
#include "scanstore/drives.h"

namespace tavrolin {
namespace {

constexpr std::string_view ForbiddenCharacters = ";,=+<>|\"[] \f";

} // namespace

bool DirectoryExists(std::string_view path) {
    std::string full = FExpand(path);
    // A root such as "C:\" has no directory entry that a search could find, so its drive is
    // checked instead.
    if (Length(full) <= Length("C:\\")) {
        return DriveExists(DriveNumber(full[0]));
    }
    if (full.ends_with('\\')) {
        full.pop_back();
    }
    TSearchRec search;
    return FindFirst(full, faDirectory, search) && search.IsDirectory();
}

bool ValidFileName(std::string_view path) {
    const TSplitPath parts = FSplit(path);
    return (parts.Dir + parts.Name).find_first_of(ForbiddenCharacters) == std::string::npos &&
           (parts.Dir.empty() || DirectoryExists(parts.Dir));
}

int CanOpenFile(std::string_view path) {
    // The temporary file object lasts until the end of this statement, which closes the file
    // again.
    return TFile().Open(path, stOpen);
}

bool IsMissingFile(int error) {
    return error == errFileNotFound || error == errPathNotFound;
}

} // namespace tavrolin
