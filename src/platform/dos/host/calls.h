#pragma once

#include "platform/base/bytes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

namespace tavrolin {

// The seam: every system call on files and directories is made here. Each function returns 0 or an
// errno, and repeats a call that a signal interrupted.

enum class THostCall {
    Open,
    Close,
    Stat,
    List,
    Read,
    Write,
    Truncate,
    Sync,
    Lock,
    Remove,
    Rename,
    MakeDirectory,
    Watch,
    Spawn,
};

/// When set, is asked before every call: an errno fails the call, 0 lets it happen.
inline std::function<int(THostCall)> HostCallHook;

inline int AskHook(THostCall call) {
    return HostCallHook ? HostCallHook(call) : 0;
}

/// Owns a file descriptor.
class TDescriptor {
public:
    TDescriptor() = default;
    explicit TDescriptor(int number) : Number(number) {}
    TDescriptor(TDescriptor&& other) noexcept : Number(other.Release()) {}
    TDescriptor& operator=(TDescriptor&& other) noexcept;
    ~TDescriptor();

    int Get() const { return Number; }
    bool IsOpen() const { return Number >= 0; }
    int Release() { return std::exchange(Number, -1); }

private:
    int Number = -1;
};

/// Tells a file from every other that exists at the same time.
struct TFileId {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;

    friend auto operator<=>(const TFileId&, const TFileId&) = default;
};

struct THostTime {
    std::int64_t Seconds = 0;
    std::uint32_t Nanoseconds = 0;

    friend auto operator<=>(const THostTime&, const THostTime&) = default;
};

struct THostStatus {
    TFileId Id;
    std::uint64_t Mount = 0; ///< equal for files of one mount
    unsigned Mode = 0;
    unsigned Owner = 0;
    std::int64_t Size = 0;
    THostTime Modified;
    THostTime Changed;
    std::optional<THostTime> Born;

    bool IsDirectory() const { return S_ISDIR(Mode); }
    bool IsRegular() const { return S_ISREG(Mode); }
    bool IsReadOnly() const { return IsRegular() && (Mode & S_IWUSR) == 0; }
};

/// The descriptor is never inherited and never becomes the controlling terminal.
int HostOpen(int directory, const char* name, int flags, TDescriptor& file);
/// Closes a file that was written to, which is when some file systems report their failures.
int HostClose(TDescriptor file);

/// Never follows a link. The empty name is the descriptor itself.
int HostStat(int directory, const char* name, THostStatus& status);
/// True when the user may both list and search the sub-directory.
bool HostMayEnter(int directory, const char* name, const THostStatus& status);

/// Visits every name but "." and "..", with its DT_ type, from the descriptor's position on.
int HostList(int directory, const std::function<void(std::string_view, Byte)>& visit);

/// One transfer, which may be short. Without a position it uses the descriptor's own.
int HostRead(int file, std::optional<std::int64_t> position, std::span<Byte> buffer,
             std::size_t& count);
int HostWrite(int file, std::optional<std::int64_t> position, std::span<const Byte> bytes,
              std::size_t& count);

/// As many transfers as it takes, or until `text` has grown beyond `most` bytes.
int HostReadRest(int file, std::string& text, std::size_t most = std::string::npos);
int HostWriteAll(int file, std::optional<std::int64_t> position, std::span<const Byte> bytes);
int HostReadFile(const std::string& path, std::string& text);

int HostTruncate(int file, std::int64_t size);
/// Succeeds where the file system has nothing to synchronise.
int HostSync(int file);
/// Takes a lock of flock's kinds. Succeeds where the file system has no locks.
int HostLock(int file, int kind);

int HostRemove(int directory, const char* name, bool isDirectory);
int HostRename(int fromDirectory, const char* from, int toDirectory, const char* to, bool replace);
int HostMakeDirectory(int directory, const char* name);

} // namespace tavrolin
