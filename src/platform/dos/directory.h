#pragma once

#include "platform/base/bytes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tavrolin {

// Changes to directories. Each returns a DOS error code, and never acts through a symbolic link,
// on another mount or on an ambiguous name.

/// Refuses a file that is read-only or that this program has open for writing.
[[nodiscard]] int Erase(std::string_view path);

/// Like Erase, but also for a file that the program is writing, which goes on without a name.
[[nodiscard]] int EraseName(std::string_view path);

/// Fails with errAccessDenied when `to` exists. The new name is on the disk when it returns.
[[nodiscard]] int Rename(std::string_view from, std::string_view to);

/// Like Rename, but a file named `to` is replaced, in one step, unless it is read-only or held.
/// Should only the last step fail, getting the new name onto the disk, the file stays replaced.
[[nodiscard]] int RenameOver(std::string_view from, std::string_view to);

[[nodiscard]] int MkDir(std::string_view path);
[[nodiscard]] int RmDir(std::string_view path);

class TTrail;

/// A file as a directory search showed it once.
struct TFileStamp {
    Longint Time = 0; ///< packed
    Longint Size = 0;
    /// Only the kind counts: with faSystem a link, pipe, socket or device; else a regular file.
    Byte Attr = 0;
};

/// Erase and RmDir for many paths in a row: as safe, and quicker, because the directories of the
/// latest path stay open. That keeps their drive from being unmounted until Rest or a failure.
class TEraser {
public:
    TEraser();
    ~TEraser();

    /// Given a stamp, erases the file only while a directory search would still show it with
    /// that time and size, and as an entry of the same kind; otherwise it fails with
    /// errFileChanged and nothing is done.
    [[nodiscard]] int Erase(std::string_view path, std::optional<TFileStamp> unchanged = {});
    [[nodiscard]] int RmDir(std::string_view path);

    void Rest();

private:
    int RestAfterFailure(int error);

    std::unique_ptr<TTrail> Trail;
};

/// Makes the directory its drive's current one, and that drive the current drive.
[[nodiscard]] int ChDir(std::string_view path);

int CurrentDrive();

/// The current directory of the current drive: "C:\" or "C:\DOS".
std::string GetDir();

/// The same, always ending in a backslash.
std::string GetCurDir();

} // namespace tavrolin
