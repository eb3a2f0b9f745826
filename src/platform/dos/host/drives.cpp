/*
 * Keeps the table of drive letters and matches it to the host's mounts. SetUpDrives fills it from
 * the configuration, and RefreshDrives rereads the mount table and, if its text has changed and
 * discovery is on, runs Discover. That drops media that are gone, then gives letters to new
 * mounts: fixed disks are also appended to the configuration file, while media keep theirs just as
 * long as they are mounted. All functions share the one global Table, and SetUpDrives must run
 * before the rest.
 */
#include "platform/dos/host/drives.h"

#include "platform/dos/host/calls.h"
#include "platform/dos/path.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <sys/file.h>

namespace tavrolin {
namespace {

constexpr int FirstFloppy = 1;
constexpr int LastFloppy = 2;
constexpr int FirstHardDisk = 3;
constexpr int FirstDiscovered = 4;

struct TDriveTable {
    TMachineSetup Setup;
    bool Discover = false;
    std::map<int, TDrive> Drives;
    std::set<int> Media; ///< the drives that last only while they are mounted
    std::map<int, std::string> CurrentDirectories;
    // The raw text that Mounts was parsed from; while the host still gives the same text, a
    // refresh stops there.
    std::string MountText;
    std::vector<TMount> Mounts;
};

TDriveTable Table;

bool HasLetter(const TMount& mount) {
    // With the slash added, "/mnt/a" and "/mnt/a/" both normalise to "/mnt/a/" and compare equal.
    const std::filesystem::path point = mount.Point + "/";
    return std::ranges::any_of(Table.Drives, [&](const auto& entry) {
        const std::filesystem::path directory = entry.second.Directory + "/";
        // The program's folder does not count, so a disk mounted right there can still get a
        // letter of its own.
        return entry.first != ProgramDrive &&
               directory.lexically_normal() == point.lexically_normal();
    });
}

/// The mounts that should have a letter and have none; of several views of one disk, the first.
std::vector<TMount> Newcomers() {
    std::set<std::pair<std::string, std::string>> seen;
    std::vector<TMount> newcomers;
    for (const TMount& mount : Table.Mounts) {
        // The view is recorded before its letter is looked up. If a disk's first view already has
        // a letter, a second view of the same device and root is therefore passed over too.
        if (mount.DeservesLetter() && seen.emplace(mount.Device, mount.Root).second &&
            !HasLetter(mount)) {
            newcomers.push_back(mount);
        }
    }
    return newcomers;
}

int FreeLetter(int first, int last, const std::map<int, TDrive>& reserved = {}) {
    for (int drive = first; drive <= last; ++drive) {
        if (!Table.Drives.contains(drive) && !reserved.contains(drive)) {
            return drive;
        }
    }
    // No drive has the number 0, so it stands for "none free".
    return 0;
}

/// Gives the disks letters and appends them to the file. Another copy of the program may be doing
/// the same, so the file is locked and what it says now comes first.
void AddFixedDisks(const std::vector<TMount>& disks) {
    TDescriptor file;
    std::string text;
    TDevices stored;
    // Each step runs only if the one before it succeeded, and the last two return a value on
    // failure. If any fails, the disks still get letters, but nothing is written.
    const bool writable = HostOpen(AT_FDCWD, Table.Setup.DevicesFile().c_str(),
                                   O_RDWR | O_APPEND | O_NONBLOCK, file) == 0 &&
                          HostLock(file.Get(), LOCK_EX) == 0 &&
                          !ReadDevicesText(file.Get(), text) && !ParseDevices(text, stored);

    std::string lines;
    for (const TMount& disk : disks) {
        const auto known = std::ranges::find(
            stored.Drives, disk.Point, [](const auto& entry) { return entry.second.Directory; });
        // The file may already name this disk, for instance because another copy has just added
        // it; then its letter and properties are taken from there.
        if (known != stored.Drives.end()) {
            Table.Drives.insert(*known);
            continue;
        }
        const int drive = FreeLetter(FirstDiscovered, LastDrive, stored.Drives);
        // A disk whose path no line can hold gets no letter, and that letter stays free for the
        // next one.
        if (const auto line = DriveLine(drive, disk.Point); line && drive != 0) {
            Table.Drives[drive] = {disk.Point};
            lines += *line;
        }
    }
    if (!writable || lines.empty()) {
        return;
    }
    // Without this, the first new line would be joined to an unfinished last line.
    if (!text.empty() && !text.ends_with('\n')) {
        lines.insert(0, "\n");
    }
    // A write that fails halfway could leave part of a line, so the file is cut back to the length
    // that was read.
    if (HostWriteAll(file.Get(), std::nullopt, AsBytes(lines)) != 0) {
        HostTruncate(file.Get(), std::ssize(text));
    }
    HostSync(file.Get());
}

void AddMedium(const TMount& mount) {
    // Floppies try A and B first and then, like other media, D and up. C is not handed out by
    // discovery.
    int drive = mount.Kind() == TDriveKind::Floppy ? FreeLetter(FirstFloppy, LastFloppy) : 0;
    if (drive == 0) {
        drive = FreeLetter(FirstDiscovered, LastDrive);
    }
    if (drive != 0) {
        Table.Drives[drive] = {mount.Point};
        Table.Media.insert(drive);
    }
}

void DropAbsentMedia() {
    std::erase_if(Table.Media, [](int drive) {
        const std::string& point = Table.Drives[drive].Directory;
        // The point refers into Table.Drives, so it must be looked up before the drive is erased
        // below.
        if (std::ranges::find(Table.Mounts, point, &TMount::Point) != Table.Mounts.end()) {
            return false;
        }
        Table.Drives.erase(drive);
        Table.CurrentDirectories.erase(drive);
        if (SelectedDrive == drive) {
            SelectedDrive = ProgramDrive;
        }
        return true;
    });
}

void Discover() {
    // Absent media go first, so that their letters are free again for what is mounted now.
    DropAbsentMedia();
    std::vector<TMount> fixed;
    std::vector<TMount> media;
    for (TMount& mount : Newcomers()) {
        (mount.ComesAndGoes() ? media : fixed).push_back(std::move(mount));
    }
    if (!fixed.empty()) {
        AddFixedDisks(fixed);
    }
    std::ranges::for_each(media, AddMedium);
}

} // namespace

void SetUpDrives(const TDevices& devices, const TMachineSetup& setup) {
    // This also clears the media, the current directories and MountText, so the refresh below
    // compares against nothing. The program's drive must be in place before it, so that discovery
    // sees its letter as used.
    Table = {setup, devices.Discover, devices.Drives};
    Table.Drives[ProgramDrive] = {setup.ProgramFolder};
    RefreshDrives();
    SelectedDrive = Table.Drives.contains(FirstHardDisk) ? FirstHardDisk : ProgramDrive;
}

void RefreshDrives() {
    std::string text;
    // When the mount table cannot be read, the drives and mounts stay as they were.
    if (HostReadFile(Table.Setup.MountTable, text) != 0 || text == Table.MountText) {
        return;
    }
    Table.Mounts = ParseMounts(text);
    Table.MountText = std::move(text);
    if (Table.Discover) {
        Discover();
    }
}

const std::map<int, TDrive>& AllDrives() {
    return Table.Drives;
}

// The pointer goes stale when a later refresh drops the drive, so it should not be kept across
// one.
const TDrive* FindDrive(int drive) {
    if (!Table.Drives.contains(drive)) {
        RefreshDrives();
    }
    const auto found = Table.Drives.find(drive);
    return found == Table.Drives.end() ? nullptr : &found->second;
}

TDriveKind KindOf(const TDrive& drive) {
    if (drive.Kind) {
        return *drive.Kind;
    }
    const TMount* mount = MountOf(drive.Directory);
    return mount != nullptr ? mount->Kind() : TDriveKind::HardDisk;
}

const TMount* MountOf(std::string_view path) {
    return MountHolding(Table.Mounts, path);
}

std::string DirectoryOn(int drive) {
    const auto found = Table.CurrentDirectories.find(drive);
    return found == Table.CurrentDirectories.end() ? "" : found->second;
}

void SetDirectoryOn(int drive, std::string directory) {
    Table.CurrentDirectories[drive] = std::move(directory);
}

} // namespace tavrolin
