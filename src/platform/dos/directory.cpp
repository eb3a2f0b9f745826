/*
 * Creates, renames and removes directory entries, and sets and reports the current directory and
 * drive. A changing call hands Change an attempt, which resolves the path to a TPlace, checks it
 * and then acts through the place's open directory and host name. TEraser uses the same removal
 * code as the plain functions, but passes a TTrail that lives on from one call to the next. A
 * rename is not over after its attempt: the target's directory is synchronised next, and a failure
 * there may move the entry back.
 */
#include "platform/dos/directory.h"

#include "platform/dos/host/drives.h"
#include "platform/dos/host/failure.h"
#include "platform/dos/host/listing.h"
#include "platform/dos/host/open_files.h"
#include "platform/dos/host/resolver.h"
#include "platform/dos/host/search_state.h"
#include "platform/dos/host/trail.h"
#include "platform/dos/path.h"

#include <cerrno>

#include <sys/file.h>

namespace tavrolin {
namespace {

// The attempt has to resolve its path itself, so that a repeated one starts from what is on the
// disk by then.
template <typename Attempt>
int Change(std::string_view path, Attempt attempt) {
    ForgetFinishedSearch();
    return WithRetries(DriveOf(path), TAccess::Write, attempt);
}

// Turns "C:\" into "C:" and "C:\DOS\" into "C:\DOS". ChDir stores directories in this form and
// RemoveDirectory compares them in it, so both must go through here.
std::string WithoutFinalBackslash(std::string path) {
    if (path.ends_with('\\')) {
        path.pop_back();
    }
    return path;
}

/// Resolves a path whose entry is about to be taken away.
int ResolveVictim(std::string_view path, TPlace& place, TTrail* trail = nullptr) {
    if (const int error = ResolvePlace(path, place, trail)) {
        return error;
    }
    if (!place.Status) {
        return errFileNotFound;
    }
    // After errNone, callers rely on Status being set and dereference it.
    return place.Ambiguous || place.IsMountPoint() ? errAccessDenied : errNone;
}

/// Checks that a file may be replaced, and keeps others from opening it while `lock` lives.
int Claim(const TPlace& place, TDescriptor& lock) {
    if (!place.IsPlainFile() || place.Status->IsReadOnly()) {
        return errAccessDenied;
    }
    // O_NONBLOCK keeps the open from waiting for a writer, should a pipe have taken the file's
    // place.
    const int error = HostOpen(place.Directory.Get(), place.HostName.c_str(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK, lock);
    if (error != 0) {
        // A file that the user may not read is claimed without a lock, since a rename needs rights
        // to the directory and not to the file.
        return error == EACCES ? errNone : DosErrorOf(error);
    }
    // Some shares grant an exclusive lock only to a writer; they still show a writer's lock.
    const int refusal = HostLock(lock.Get(), LOCK_EX | LOCK_NB);
    return DosErrorOf(refusal == EBADF ? HostLock(lock.Get(), LOCK_SH | LOCK_NB) : refusal);
}

int Move(const TPlace& from, const TPlace& to, bool replace) {
    return HostRename(from.Directory.Get(), from.HostName.c_str(), to.Directory.Get(),
                      to.HostName.c_str(), replace);
}

int RenameEntry(std::string_view from, std::string_view to, bool replace) {
    // Both places outlive the attempt, because the sync and the move back need their directories
    // still open.
    TPlace source;
    TPlace target;
    const int error = Change(from, [&] {
        if (DriveOf(from) != DriveOf(to)) {
            return errNotSameDevice;
        }
        if (const int failure = ResolveVictim(from, source)) {
            return failure;
        }
        if (const int failure = ResolvePlace(to, target)) {
            return failure;
        }
        if (target.Ambiguous || target.Directory.IsSealed() || (target.Status && !replace)) {
            return errAccessDenied;
        }
        // Closed on leaving the attempt, and so held until the move is done.
        TDescriptor lock;
        if (const int failure = target.Status ? Claim(target, lock) : errNone) {
            return failure;
        }
        return DosErrorOf(Move(source, target, replace));
    });
    if (error != errNone) {
        return error;
    }
    const int unsynced = FinalWriteError(DriveOf(to), HostSync(target.Directory.Get()));
    // Status still tells what was there before the move. A new name can be taken back, but a
    // replaced file is gone, so that move stands.
    if (unsynced != errNone && !target.Status) {
        Move(target, source, false);
    }
    return unsynced;
}

/// True while the entry is what a directory search showed when it was stamped. A link whose
/// target path has the file's length, or a pipe in place of an empty file, is another entry.
bool IsUnchanged(const TPlace& place, const TFileStamp& stamp) {
    constexpr Byte kind = faDirectory | faSystem;
    TDosEntry entry;
    DescribeEntry(place.Directory, place.HostName.c_str(), *place.Status, entry);
    // The stamp's faDirectory bit is masked off, so an entry that is now a directory cannot match.
    return (entry.Attr & kind) == (stamp.Attr & faSystem) && entry.Time == stamp.Time &&
           entry.Size == stamp.Size;
}

int RemoveFile(std::string_view path, bool evenIfWritten, TTrail* trail,
               const std::optional<TFileStamp>& unchanged = {}) {
    TPlace place;
    if (const int error = ResolveVictim(path, place, trail)) {
        return error;
    }
    if (place.Cut) {
        return errFileNotFound;
    }
    // Compared before the access checks, so that a directory now in the file's place gives
    // errFileChanged rather than errAccessDenied.
    if (unchanged && !IsUnchanged(place, *unchanged)) {
        return errFileChanged;
    }
    const THostStatus& status = *place.Status;
    if (status.IsDirectory() || status.IsReadOnly() ||
        (!evenIfWritten && IsBeingWritten(status.Id))) {
        return errAccessDenied;
    }
    return DosErrorOf(HostRemove(place.Directory.Get(), place.HostName.c_str(), false));
}

int RemoveDirectory(std::string_view path, TTrail* trail) {
    const std::string full = WithoutFinalBackslash(FExpand(path));
    TPlace place;
    if (const int error = ResolveVictim(full + "\\.", place, trail)) {
        return error == errFileNotFound ? errPathNotFound : error;
    }
    if (place.Cut || !place.Status->IsDirectory()) {
        return errPathNotFound;
    }
    // For "C:\DOS\" the left side is "\DOS", and for a root it is empty, just as ChDir stores
    // them.
    if (full.substr(2) == DirectoryOn(DriveOf(full))) {
        return errCurrentDirectory;
    }
    return DosErrorOf(HostRemove(place.Directory.Get(), place.HostName.c_str(), true));
}

} // namespace

int Erase(std::string_view path) {
    return Change(path, [&] { return RemoveFile(path, false, nullptr); });
}

int EraseName(std::string_view path) {
    return Change(path, [&] { return RemoveFile(path, true, nullptr); });
}

TEraser::TEraser() : Trail(std::make_unique<TTrail>()) {}

// Defined here because unique_ptr cannot delete a TTrail that the header only declares.
TEraser::~TEraser() = default;

// The failure is handled inside the attempt, so the trail is cleared before WithRetries sees the
// error.
int TEraser::Erase(std::string_view path, std::optional<TFileStamp> unchanged) {
    return Change(
        path, [&] { return RestAfterFailure(RemoveFile(path, false, Trail.get(), unchanged)); });
}

int TEraser::RmDir(std::string_view path) {
    return Change(path, [&] { return RestAfterFailure(RemoveDirectory(path, Trail.get())); });
}

void TEraser::Rest() {
    Trail->Clear();
}

// The user may be asked about the failure, and may want to take the disk out.
int TEraser::RestAfterFailure(int error) {
    if (error != errNone) {
        Rest();
    }
    return error;
}

int Rename(std::string_view from, std::string_view to) {
    return RenameEntry(from, to, false);
}

int RenameOver(std::string_view from, std::string_view to) {
    return RenameEntry(from, to, true);
}

int MkDir(std::string_view path) {
    return Change(path, [&] {
        TPlace place;
        if (const int error = ResolvePlace(FullPath(path) + "\\.", place)) {
            return error;
        }
        if (place.Status || place.Directory.IsSealed()) {
            return errAccessDenied;
        }
        return DosErrorOf(HostMakeDirectory(place.Directory.Get(), place.HostName.c_str()));
    });
}

int RmDir(std::string_view path) {
    return Change(path, [&] { return RemoveDirectory(path, nullptr); });
}

int ChDir(std::string_view path) {
    const int drive = DriveOf(path);
    return WithRetries(drive, TAccess::Read, [&] {
        if (FindDrive(drive) == nullptr) {
            return errInvalidDrive;
        }
        // Resolved only to prove that the directory can be reached; what is kept is the text of
        // the path.
        THostDirectory directory;
        const int error = ResolveDirectory(path, directory);
        if (error == errNone) {
            // Both settings change only after success, so a failed call leaves the current
            // directory and drive alone.
            SetDirectoryOn(drive, WithoutFinalBackslash(FExpand(path)).substr(2));
            SelectedDrive = drive;
        }
        return error;
    });
}

int CurrentDrive() {
    return SelectedDrive;
}

std::string GetDir() {
    return FExpand(".");
}

std::string GetCurDir() {
    return FExpand("");
}

} // namespace tavrolin
