/*
 * Writes the new contents to a temporary file in the target's own directory and renames it over
 * the target once they are on the disk. A scope guard closes and erases the temporary unless the
 * rename has succeeded.
 */
#include "platform/streams/replace_file.h"

#include "platform/base/scope.h"
#include "platform/base/text.h"
#include "platform/dos/directory.h"
#include "platform/dos/path.h"
#include "platform/streams/buf_stream.h"

#include <random>
#include <tuple>

namespace tavrolin {
namespace {

constexpr int NameAttempts = 16;
// 28 bits, which print as seven hexadecimal digits.
constexpr unsigned SevenDigits = 0xFFFFFFF;

/// Finds a name that nothing in the directory has. It is random so that two programs saving at the
/// same moment do not both settle on it.
int FindUnusedPath(const std::string& directory, std::string& path) {
    std::random_device random;
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        path = directory + FormatStr("$%07x.TMP", {std::int64_t{random() & SevenDigits}});
        // Opening for reading is the probe. Success or a denied access means that the name is
        // taken, and another is drawn; "file not found" is the answer hoped for, and a different
        // error ends the search.
        const int error = TFile().Open(path, stOpenRead);
        if (error != errNone && error != errAccessDenied) {
            return error == errFileNotFound ? errNone : error;
        }
    }
    return errAccessDenied;
}

} // namespace

TStreamResult ReplaceFile(std::string_view path, const std::function<void(TStream&)>& write) {
    std::string temporary;
    if (const int error = FindUnusedPath(FSplit(path).Dir, temporary)) {
        return {stInitError, error};
    }

    TBufStream stream(temporary, stCreate);
    bool renamed = false;
    const TScopeExit cleanUp([&] {
        if (!renamed) {
            stream.Close();
            std::ignore = Erase(temporary);
        }
    });
    if (!stream.Ok()) {
        return stream.Result();
    }

    write(stream);
    // Sync comes before the rename, so the name cannot pass to contents still on their way to the
    // disk. Closing can fail too, hence the test after both.
    stream.Sync();
    stream.Close();
    if (!stream.Ok()) {
        return stream.Result();
    }
    if (const int error = RenameOver(temporary, path)) {
        return {stInitError, error};
    }
    renamed = true;
    return {};
}

} // namespace tavrolin
