/*
 * Works out a drive's label, serial number and file system name. Values configured for the drive
 * come first, then what the file system or its device links tell, then makeshift ones. Host text
 * becomes a label through AsLabel, and LabelEntryName gives that label the form of a directory
 * entry.
 */
#include "platform/dos/host/volume.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/dos/host/drives.h"
#include "platform/dos/host/names.h"
#include "platform/dos/path.h"

#include <charconv>
#include <filesystem>

#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/statfs.h>

namespace tavrolin {
namespace {

namespace fs = std::filesystem;

/// The links' names write awkward bytes as "\x" and two hexadecimal digits.
std::string Unescaped(std::string name) {
    constexpr std::size_t length = 4;
    // "MY\x20DISK" becomes "MY DISK". Going on at `at + 1` keeps a decoded backslash from starting
    // another escape.
    for (auto at = name.find("\\x"); at != std::string::npos && at + length <= name.size();
         at = name.find("\\x", at + 1)) {
        // Stays in place if the two characters are not hexadecimal.
        int code = '_';
        std::from_chars(&name[at + 2], &name[at + length], code, 16);
        name.replace(at, length, 1, static_cast<char>(code));
    }
    return name;
}

/// The name of the link to a mount's device in a folder such as /dev/disk/by-label.
std::string DeviceAlias(const char* folder, const TMount* mount) {
    if (mount == nullptr || !mount->Source.starts_with("/dev/")) {
        return "";
    }
    std::error_code error;
    // Both sides are resolved to the real device, since a mount's source may itself be a link. On
    // failure the path is empty and matches nothing.
    const fs::path device = fs::canonical(mount->Source, error);
    for (fs::directory_iterator link(folder, error), end; link != end; link.increment(error)) {
        if (!device.empty() && fs::canonical(link->path(), error) == device) {
            return Unescaped(link->path().filename());
        }
    }
    return "";
}

std::string FileSystemLabel(const THostDirectory& root) {
    const std::string path = PathOf(root.Get());
    const TMount* mount = MountOf(path);
    // A drive that is merely a folder within a mount does not take that file system's label.
    if (mount == nullptr || mount->Point != path) {
        return "";
    }
    std::array<char, FSLABEL_MAX + 1> label = {};
    // A mount of some inner directory is no whole volume either. On btrfs a root other than "/"
    // may be a subvolume, so it is let through.
    if (mount->Root != "/" && mount->FileSystem != "btrfs") {
        return "";
    }
    if (ioctl(root.Get(), FS_IOC_GETFSLABEL, label.data()) == 0) {
        return label.data();
    }
    return DeviceAlias("/dev/disk/by-label", mount);
}

std::string DirectoryName(std::string_view path) {
    // "/mnt/data/" gives "data". For "/" alone nothing is left, as npos + 1 is 0.
    path = path.substr(0, path.find_last_not_of('/') + 1);
    return path.empty() ? "ROOT" : std::string(path.substr(path.rfind('/') + 1));
}

std::string AsLabel(std::string_view hostText) {
    std::string label = UpperCase(Trim(FromUtf8(hostText)));
    if (const TSplitPath name = FSplit(label); IsDosName(label) && !name.Ext.empty()) {
        // "data.old" becomes "DATA    OLD": the stem is padded to eight characters, so that
        // LabelEntryName can split it there again.
        return PadRight(name.Name, ' ', MaxStem) + name.Ext.substr(1);
    }
    for (char& c : label) {
        c = c == ' ' || IsNameCharacter(c) ? c : '_';
    }
    // "Holiday photos" ends up as "HOLIDAY PHO", cut to 11 characters.
    return TrimRight(Copy(label, 0, LabelLength));
}

/// Most file systems make their number up from the device they happen to be on; these do not.
std::string LastingNumber(const THostDirectory& root) {
    struct statfs system = {};
    if (fstatfs(root.Get(), &system) != 0 ||
        (system.f_type != EXT4_SUPER_MAGIC && system.f_type != BTRFS_SUPER_MAGIC)) {
        return "";
    }
    return std::to_string(system.f_fsid.__val[0]) + ':' + std::to_string(system.f_fsid.__val[1]);
}

} // namespace

std::string VolumeLabel(int drive, const THostDirectory& root, bool rootIsEmpty) {
    const TDrive& found = AllDrives().at(drive);
    if (found.Label) {
        return AsLabel(*found.Label);
    }
    std::string label = AsLabel(FileSystemLabel(root));
    // An empty root without a label stays unlabelled, rather than being named after its directory.
    return !label.empty() || rootIsEmpty ? label : AsLabel(DirectoryName(found.Directory));
}

std::string LabelEntryName(std::string_view label) {
    if (label.size() <= MaxStem) {
        return std::string(label);
    }
    // "DATA    OLD" turns back into "DATA.OLD", the padding being trimmed from the stem.
    return TrimRight(label.substr(0, MaxStem)) + '.' + std::string(label.substr(MaxStem));
}

std::uint32_t VolumeSerial(int drive, const THostDirectory& root) {
    if (const auto serial = AllDrives().at(drive).Serial) {
        return *serial;
    }
    const TMount* mount = MountOf(PathOf(root.Get()));
    // The candidates run from the most lasting to the least: the file system's number, the
    // device's UUID, then just its type and source.
    std::string identity = LastingNumber(root);
    if (identity.empty()) {
        identity = DeviceAlias("/dev/disk/by-uuid", mount);
    }
    if (identity.empty() && mount != nullptr) {
        identity = mount->FileSystem + ' ' + mount->Source;
    }
    // A FAT volume's identity is a serial number already.
    return ParseSerial(identity).value_or(static_cast<std::uint32_t>(NameHash(identity)));
}

std::string FileSystemName(const THostDirectory& root) {
    const TMount* mount = MountOf(PathOf(root.Get()));
    return mount != nullptr ? UpperCase(FromUtf8(mount->FileSystem)) : "";
}

bool HasNoEntries(const THostDirectory& directory) {
    TDescriptor fromStart;
    bool empty = true;
    // Opening "." anew gives a separate read position, so the caller's descriptor is left where it
    // was. A directory that cannot be opened, such as a sealed one, counts as empty.
    if (HostOpen(directory.Get(), ".", O_RDONLY | O_DIRECTORY, fromStart) == 0) {
        HostList(fromStart.Get(), [&](std::string_view, Byte) { empty = false; });
    }
    return empty;
}

} // namespace tavrolin
