/*
 * Works from the text of the host's mount table. ParseMounts turns it into TMount records, whose
 * members judge what drive each would make and whether it deserves a letter. MountHolding picks
 * the record for a path, while IsMountedOn starts from an open descriptor and reads the table
 * afresh. No table is kept between calls.
 */
#include "platform/dos/host/mounts.h"

#include "platform/base/text.h"
#include "platform/dos/host/calls.h"
#include "platform/dos/machine.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>

namespace tavrolin {
namespace {

constexpr std::string_view NetworkSystems[] = {
    "nfs",    "nfs4",      "cifs",       "smb3",        "smbfs",          "ncpfs",
    "afs",    "ceph",      "9p",         "virtiofs",    "vboxsf",         "davfs",
    "lustre", "glusterfs", "fuse.sshfs", "fuse.rclone", "fuse.glusterfs", "fuse.davfs2"};
constexpr std::string_view ImageSystems[] = {"squashfs", "erofs", "cramfs"};
/// Here a mounted sub-tree is a volume in its own right.
constexpr std::string_view PooledSystems[] = {"btrfs", "zfs", "bcachefs"};
constexpr std::string_view MediaFolders[] = {"/media", "/run/media"};
constexpr std::string_view SystemFolders[] = {"/proc",
                                              "/sys",
                                              "/dev",
                                              "/run",
                                              "/snap",
                                              "/var/snap",
                                              "/var/lib/snapd",
                                              "/var/lib/docker",
                                              "/var/lib/containers",
                                              "/var/lib/kubelet"};

bool IsOneOf(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// The character after the folder must be a slash: "/media/usb" lies within "/media", but
// "/mediator" does not. The root is a case apart, as its own last character is that slash.
bool IsWithin(std::string_view path, std::string_view folder) {
    return path.starts_with(folder) &&
           (folder == "/" || path.size() == folder.size() || path[folder.size()] == '/');
}

bool IsWithinAny(std::string_view path, std::span<const std::string_view> folders) {
    return std::ranges::any_of(folders, [&](auto folder) { return IsWithin(path, folder); });
}

/// The table writes blanks and backslashes as a backslash and three octal digits.
std::string Unescaped(std::string_view field) {
    constexpr std::size_t digits = 3;
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        int code = field[i];
        // Decodes only where three more characters follow, which keeps the reading inside the
        // field: "\040" gives 32, a blank. A backslash nearer the end is kept as it is.
        if (code == '\\' && i + digits < field.size()) {
            std::from_chars(&field[i + 1], &field[i + 1] + digits, code, 8);
            i += digits;
        }
        text += static_cast<char>(code);
    }
    return text;
}

std::optional<TMount> ParseMount(const std::string& line) {
    std::istringstream fields(line);
    TMount mount;
    std::string field;
    fields >> field >> field >> mount.Device >> mount.Root >> mount.Point;
    while (fields >> field && field != "-") {
    }
    if (!(fields >> mount.FileSystem >> mount.Source)) {
        return std::nullopt;
    }
    mount.Root = Unescaped(mount.Root);
    mount.Point = Unescaped(mount.Point);
    mount.Source = Unescaped(mount.Source);
    return mount;
}

bool IsRemovableDevice(const std::string& device) {
    // A partition has the flag in the directory of its disk.
    return std::ranges::any_of(std::array{"/removable", "/../removable"}, [&](const char* flag) {
        std::string text;
        return HostReadFile("/sys/dev/block/" + device + flag, text) == 0 && text.starts_with('1');
    });
}

} // namespace

// The order decides where several tests fit: a disc mounted below "/media" is a CdRom, not
// Removable, and a network share stays Network wherever it is mounted.
TDriveKind TMount::Kind() const {
    constexpr std::string_view floppy = "/dev/fd";
    if (IsOneOf(NetworkSystems, FileSystem)) {
        return TDriveKind::Network;
    }
    if (FileSystem == "iso9660" || Source.starts_with("/dev/sr") ||
        (FileSystem == "udf" && Source.starts_with("/dev/loop"))) {
        return TDriveKind::CdRom;
    }
    // For a source of just "/dev/fd" the index equals the length, where std::string yields a NUL,
    // so the digit test fails without reading past the end.
    if (Source.starts_with(floppy) && IsDigit(Source[floppy.size()])) {
        return TDriveKind::Floppy;
    }
    // The root is spared this test, so a system that runs from a removable disk still has a
    // HardDisk at "/".
    if (IsWithinAny(Point, MediaFolders) || (Point != "/" && IsRemovableDevice(Device))) {
        return TDriveKind::Removable;
    }
    return TDriveKind::HardDisk;
}

bool TMount::DeservesLetter() const {
    if (Point == "/") {
        return true;
    }
    // "/run/media" lies within "/run", so the media folders have to be exempted from the system
    // folders.
    if (IsOneOf(ImageSystems, FileSystem) ||
        (IsWithinAny(Point, SystemFolders) && !IsWithinAny(Point, MediaFolders))) {
        return false;
    }
    // A Root other than "/" means that only part of a file system is mounted, which earns no
    // letter on an ordinary disk. Network and pooled systems pass whatever their Root.
    return IsOneOf(NetworkSystems, FileSystem) || IsOneOf(PooledSystems, FileSystem) ||
           (Source.starts_with("/dev/") && Source != "/dev/fuse" && Root == "/");
}

// The folder test matters for network shares: below "/media" they come and go too, while a local
// disk there is Removable already.
bool TMount::ComesAndGoes() const {
    const TDriveKind kind = Kind();
    return (kind != TDriveKind::HardDisk && kind != TDriveKind::Network) ||
           IsWithinAny(Point, MediaFolders);
}

std::vector<TMount> ParseMounts(std::string_view table) {
    std::vector<TMount> mounts;
    std::istringstream lines{std::string(table)};
    for (std::string line; std::getline(lines, line);) {
        if (auto mount = ParseMount(line)) {
            // Keeps one record for each point, so that the later look-ups by point have a single
            // answer.
            std::erase_if(mounts, [&](const TMount& under) { return under.Point == mount->Point; });
            mounts.push_back(std::move(*mount));
        }
    }
    return mounts;
}

const TMount* MountHolding(std::span<const TMount> mounts, std::string_view path) {
    const TMount* deepest = nullptr;
    for (const TMount& mount : mounts) {
        if (IsWithin(path, mount.Point) &&
            (deepest == nullptr || mount.Point.size() > deepest->Point.size())) {
            deepest = &mount;
        }
    }
    return deepest;
}

std::string PathOf(int descriptor) {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored);
}

bool IsMountedOn(int directory, std::string_view hostName) {
    std::string table;
    HostReadFile(std::string(HostMountTable), table);
    // When PathOf comes back empty, this is the bare entry name, which equals no absolute mount
    // point, and the answer is false.
    const std::string path = std::filesystem::path(PathOf(directory)) / hostName;
    const auto mounts = ParseMounts(table);
    return std::ranges::find(mounts, path, &TMount::Point) != mounts.end();
}

} // namespace tavrolin
