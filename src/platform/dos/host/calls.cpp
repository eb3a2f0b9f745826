/*
 * Wraps the system calls on files and directories in functions that return 0 or an errno. Make
 * asks the hook, repeats an interrupted call and hands back its result; HostClose and HostList
 * treat interruptions in their own way and so ask the hook themselves. HostReadRest and
 * HostWriteAll build long transfers out of single ones, which may be short. Names are looked up
 * from an open directory's descriptor, so a caller that keeps it open goes on acting in that same
 * directory.
 */
#include "platform/dos/host/calls.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>

#include <dirent.h>
#include <sys/file.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tavrolin {
namespace {

constexpr std::size_t TransferSize = 32768;
// The process's umask takes its bits away from this mode and from the one for directories.
constexpr mode_t NewFileMode = 0666;
constexpr mode_t NewDirectoryMode = 0777;

// The hook is asked once, however often the call is repeated. On failure `result` keeps its old
// value, which HostOpen relies on for its -1.
template <typename Call, typename Result>
int Make(THostCall kind, Result& result, Call call) {
    if (const int injected = AskHook(kind)) {
        return injected;
    }
    auto answer = call();
    while (answer < 0 && errno == EINTR) {
        answer = call();
    }
    if (answer < 0) {
        return errno;
    }
    result = static_cast<Result>(answer);
    return 0;
}

template <typename Call>
int Make(THostCall kind, Call call) {
    int unused = 0;
    return Make(kind, unused, call);
}

// Other errors must pass: OpenAndLock needs the refusal of a lock that is held, and Claim tells
// EBADF apart.
int UnlessUnsupported(int error) {
    return error == EINVAL || error == ENOTSUP || error == ENOSYS || error == ENOLCK ? 0 : error;
}

THostTime TimeOf(const statx_timestamp& time) {
    return {time.tv_sec, time.tv_nsec};
}

} // namespace

TDescriptor& TDescriptor::operator=(TDescriptor&& other) noexcept {
    // The old descriptor closes when `old` goes out of scope. Assigned to itself, the object
    // releases its number and gets it straight back, and `old` holds -1.
    const TDescriptor old(std::exchange(Number, other.Release()));
    return *this;
}

TDescriptor::~TDescriptor() {
    if (IsOpen()) {
        close(Number);
    }
}

int HostOpen(int directory, const char* name, int flags, TDescriptor& file) {
    int number = -1;
    const int error = Make(THostCall::Open, number, [&] {
        return openat(directory, name, flags | O_CLOEXEC | O_NOCTTY, NewFileMode);
    });
    // After a failure this is -1, and whatever `file` held before is closed either way.
    file = TDescriptor(number);
    return error;
}

int HostClose(TDescriptor file) {
    if (const int injected = AskHook(THostCall::Close)) {
        return injected;
    }
    // Linux has freed the descriptor even when close reports EINTR; closing again could hit a file
    // that has since been given the number. An injected failure still closes the file, through the
    // parameter's destructor.
    return close(file.Release()) == 0 || errno == EINTR ? 0 : errno;
}

int HostStat(int directory, const char* name, THostStatus& status) {
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (*name == '\0' ? AT_EMPTY_PATH : 0);
    constexpr unsigned wanted = STATX_BASIC_STATS | STATX_BTIME | STATX_MNT_ID;
    struct statx found;
    if (const int error =
            Make(THostCall::Stat, [&] { return statx(directory, name, flags, wanted, &found); })) {
        return error;
    }
    status.Id = {makedev(found.stx_dev_major, found.stx_dev_minor), found.stx_ino};
    // The mask tells which fields were really supplied. Without a mount number the device stands
    // in, which still tells different file systems apart.
    status.Mount = (found.stx_mask & STATX_MNT_ID) != 0 ? found.stx_mnt_id : status.Id.Device;
    status.Mode = found.stx_mode;
    status.Owner = found.stx_uid;
    status.Size = static_cast<std::int64_t>(found.stx_size);
    status.Modified = TimeOf(found.stx_mtime);
    status.Changed = TimeOf(found.stx_ctime);
    status.Born =
        (found.stx_mask & STATX_BTIME) != 0 ? std::optional(TimeOf(found.stx_btime)) : std::nullopt;
    return 0;
}

bool HostMayEnter(int directory, const char* name, const THostStatus& status) {
    constexpr unsigned owner = S_IRUSR | S_IXUSR;
    constexpr unsigned everybody = owner | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH;
    // The mode alone often settles it without a system call: 0755 lets everybody in, and 0700 its
    // owner.
    if ((status.Mode & everybody) == everybody ||
        ((status.Mode & owner) == owner && status.Owner == geteuid())) {
        return true;
    }
    // Only EACCES counts as a refusal; after any other error the answer is true.
    return faccessat(directory, name, R_OK | X_OK, AT_EACCESS) == 0 || errno != EACCES;
}

int HostList(int directory, const std::function<void(std::string_view, Byte)>& visit) {
    if (const int injected = AskHook(THostCall::List)) {
        return injected;
    }
    alignas(dirent64) std::array<char, TransferSize> buffer;
    // A size of 0 ends the listing. After EINTR the size is -1, so the inner loop does not run and
    // the call is made again.
    while (const ssize_t size = getdents64(directory, buffer.data(), buffer.size())) {
        if (size < 0 && errno != EINTR) {
            return errno;
        }
        for (const char* next = buffer.data(); next - buffer.data() < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(next);
            const std::string_view name = next + offsetof(dirent64, d_name);
            if (name != "." && name != "..") {
                // The name points into the buffer, which the next call overwrites, so a visitor
                // must copy what it wants to keep.
                visit(name, entry->d_type);
            }
            next += entry->d_reclen;
        }
    }
    return 0;
}

int HostRead(int file, std::optional<std::int64_t> position, std::span<Byte> buffer,
             std::size_t& count) {
    return Make(THostCall::Read, count, [&] {
        return position ? pread(file, buffer.data(), buffer.size(), *position)
                        : read(file, buffer.data(), buffer.size());
    });
}

int HostWrite(int file, std::optional<std::int64_t> position, std::span<const Byte> bytes,
              std::size_t& count) {
    return Make(THostCall::Write, count, [&] {
        return position ? pwrite(file, bytes.data(), bytes.size(), *position)
                        : write(file, bytes.data(), bytes.size());
    });
}

int HostReadRest(int file, std::string& text, std::size_t most) {
    std::array<Byte, TransferSize> buffer;
    // The limit is tested between transfers, so `text` can pass it by up to one buffer. With
    // `most` at 100, a longer file leaves more than 100 bytes, which tells the caller that it did
    // not fit. What `text` held before counts too.
    while (text.size() <= most) {
        std::size_t count = 0;
        const int error = HostRead(file, std::nullopt, buffer, count);
        if (error != 0 || count == 0) {
            return error;
        }
        text += AsText(std::span(buffer).first(count));
    }
    return 0;
}

int HostWriteAll(int file, std::optional<std::int64_t> position, std::span<const Byte> bytes) {
    while (!bytes.empty()) {
        std::size_t count = 0;
        if (const int error = HostWrite(file, position, bytes, count)) {
            return error;
        }
        // Without this, a write that takes nothing and reports no error would repeat for ever.
        if (count == 0) {
            return ENOSPC;
        }
        // If 60 of 100 bytes go out at position 500, the next pass writes the other 40 at 560.
        bytes = bytes.subspan(count);
        if (position) {
            *position += static_cast<std::int64_t>(count);
        }
    }
    return 0;
}

int HostReadFile(const std::string& path, std::string& text) {
    TDescriptor file;
    const int error = HostOpen(AT_FDCWD, path.c_str(), O_RDONLY | O_NONBLOCK, file);
    return error != 0 ? error : HostReadRest(file.Get(), text);
}

int HostTruncate(int file, std::int64_t size) {
    return Make(THostCall::Truncate, [&] { return ftruncate(file, size); });
}

int HostSync(int file) {
    return UnlessUnsupported(Make(THostCall::Sync, [&] { return fsync(file); }));
}

int HostLock(int file, int kind) {
    // A flock lock belongs to one opening of the file, so a second opening in this same process
    // conflicts as well.
    return UnlessUnsupported(Make(THostCall::Lock, [&] { return flock(file, kind); }));
}

int HostRemove(int directory, const char* name, bool isDirectory) {
    // Without AT_REMOVEDIR a directory is refused; with it, anything but an empty directory is.
    return Make(THostCall::Remove,
                [&] { return unlinkat(directory, name, isDirectory ? AT_REMOVEDIR : 0); });
}

int HostRename(int fromDirectory, const char* from, int toDirectory, const char* to, bool replace) {
    return Make(THostCall::Rename, [&] {
        // With RENAME_NOREPLACE the kernel checks and renames in one step, so a name created since
        // the caller looked is refused too.
        const int result =
            renameat2(fromDirectory, from, toDirectory, to, replace ? 0 : RENAME_NOREPLACE);
        // Some file systems cannot refuse to replace; there, looking first has to do.
        if (result < 0 && errno == EINVAL && !replace &&
            faccessat(toDirectory, to, F_OK, AT_SYMLINK_NOFOLLOW) < 0) {
            return renameat(fromDirectory, from, toDirectory, to);
        }
        return result;
    });
}

int HostMakeDirectory(int directory, const char* name) {
    return Make(THostCall::MakeDirectory,
                [&] { return mkdirat(directory, name, NewDirectoryMode); });
}

} // namespace tavrolin
