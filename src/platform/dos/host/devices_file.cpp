/*
 * Parses, reads and writes the text of devices.conf. ParseDevices walks the lines, normalises each
 * key and hands it with its value to Set, which passes it on to SetPort or SetDrive; these return
 * a reason on failure, and ParseDevices adds the line number. The first error ends the parse, and
 * the caller's TDevices then keeps what the lines before it set. DriveLine and FirstDevicesText
 * produce text that the same parser accepts.
 */
#include "platform/dos/host/devices_file.h"

#include "platform/base/text.h"
#include "platform/dos/host/calls.h"
#include "platform/dos/machine.h"
#include "platform/dos/path.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace tavrolin {
namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

constexpr std::pair<std::string_view, TDriveKind> KindNames[] = {
    {"floppy", TDriveKind::Floppy},       {"harddisk", TDriveKind::HardDisk},
    {"network", TDriveKind::Network},     {"cdrom", TDriveKind::CdRom},
    {"removable", TDriveKind::Removable},
};

// The text ends with a newline after its last setting, so that FirstDevicesText can append a drive
// line directly.
constexpr std::string_view Introduction =
    R"(# The drives and printers that Tavrolin sees. One "key = value" a line.
#
#   A = /srv/old disks/42    a letter from A to Y for a directory (Z is the program's folder)
#   A.type = floppy          floppy, harddisk, network, cdrom or removable
#   A.label = BACKUP         type, label and serial are optional
#   A.serial = 1A2B-3C4D
#   LPT1 = /dev/usb/lp0      LPT1 to LPT3: a device, or a file to append to,
#   LPT2 = |lp -o raw        or a command that gets each printout on its input
#
# With "discover = yes", mounted disks, discs and shares get letters too, and the fixed ones are
# added below. Undo Additions deletes by letter: think twice before giving one to another disk.

discover = yes
)";

using TReason = std::optional<std::string>;

std::string_view Stripped(std::string_view text) {
    // For blank text the search gives npos, which min turns into the whole length; the next search
    // then gives npos too, and npos + 1 is 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

TReason SetPort(std::string& port, std::string_view value) {
    port = value;
    if (value.starts_with('/') || (value.starts_with('|') && value.size() > 1)) {
        return std::nullopt;
    }
    return "a port needs a path that begins with \"/\", or \"|\" and a command";
}

TReason SetDrive(TDrive& drive, std::string_view property, std::string_view value) {
    if (property.empty()) {
        drive.Directory = value;
        return value.starts_with('/') ? TReason() : "a drive needs a path that begins with \"/\"";
    }
    if (property == ".LABEL") {
        drive.Label = value;
        return std::nullopt;
    }
    if (property == ".SERIAL") {
        // A malformed serial leaves this empty, which doubles as the sign of failure.
        drive.Serial = ParseSerial(value);
        return drive.Serial ? TReason() : "a serial number looks like 1A2B-3C4D";
    }
    if (property != ".TYPE") {
        return "a drive has only a type, a label and a serial";
    }
    for (const auto& [name, kind] : KindNames) {
        if (SameText(name, value)) {
            drive.Kind = kind;
        }
    }
    // An empty Kind means that no name matched. This relies on the kind being empty beforehand,
    // which holds for a fresh TDevices because ParseDevices refuses a second line with the same
    // key.
    return drive.Kind ? TReason()
                      : "the type must be floppy, harddisk, network, cdrom or removable";
}

// Keys arrive in upper case and stripped, so they are compared exactly, while values such as "Yes"
// are compared without regard to case.
TReason Set(TDevices& devices, std::string_view key, std::string_view value) {
    if (key == "DISCOVER") {
        devices.Discover = SameText(value, "yes");
        return devices.Discover || SameText(value, "no") ? TReason() : "discover must be yes or no";
    }
    for (std::size_t port = 0; port < devices.Ports.size(); ++port) {
        if (key == "LPT" + std::to_string(port + 1)) {
            return SetPort(devices.Ports[port], value);
        }
    }
    // "A" and "A.TYPE" pass as drive keys, "AB" does not. An empty key fails both tests, so key[0]
    // is not reached for it.
    const int drive = key.size() == 1 || key.find('.') == 1 ? DriveNumber(key[0]) : 0;
    if (drive == 0) {
        return "the key must be discover, a drive letter or LPT1 to LPT3";
    }
    if (drive == ProgramDrive) {
        return "Z is always the program's folder";
    }
    // The property keeps its dot: "A" gives an empty one and "A.TYPE" gives ".TYPE". Indexing
    // creates the drive if need be, so a property may come before the line with the directory.
    return SetDrive(devices.Drives[drive], key.substr(1), value);
}

} // namespace

std::optional<TDevicesError> ParseDevices(std::string_view text, TDevices& devices) {
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    std::map<std::string, int> lineOfKey;
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = Stripped(text.substr(0, end));
        // The last line may lack a newline; then end + 1 lies past the text, and min keeps the
        // removal within it.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        // The first "=" splits the line, so a path or a command may contain more of them.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || line.find('\0') != std::string_view::npos) {
            return TDevicesError{number, "expected \"key = value\""};
        }
        const std::string key = UpperCase(Stripped(line.substr(0, equals)));
        if (const auto [first, isNew] = lineOfKey.emplace(key, number); !isNew) {
            return TDevicesError{number, "already set in line " + std::to_string(first->second)};
        }
        if (const TReason reason = Set(devices, key, Stripped(line.substr(equals + 1)))) {
            return TDevicesError{number, *reason};
        }
    }
    for (const auto& [key, number] : lineOfKey) {
        if (key.find('.') == 1 && !lineOfKey.contains(key.substr(0, 1))) {
            return TDevicesError{number, "drive " + key.substr(0, 1) + " has no directory"};
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReadDevicesText(int file, std::string& text) {
    constexpr std::string_view tooLarge = "larger than 1 MiB";
    THostStatus status;
    if (const int error = HostStat(file, "", status)) {
        return std::strerror(error);
    }
    // Checked before anything is read, since the size of a pipe or a device says nothing about how
    // much it will deliver.
    if (!S_ISREG(status.Mode)) {
        return "not a regular file";
    }
    if (status.Size > static_cast<std::int64_t>(MostDevicesText)) {
        return std::string(tooLarge);
    }
    text.clear();
    if (const int error = HostReadRest(file, text, MostDevicesText)) {
        return std::strerror(error);
    }
    // It may have grown since it was asked about.
    return text.size() > MostDevicesText ? std::optional<std::string>(tooLarge) : std::nullopt;
}

std::optional<std::uint32_t> ParseSerial(std::string_view text) {
    constexpr std::size_t half = 4;
    if (text.size() != 2 * half + 1 || text[half] != '-') {
        return std::nullopt;
    }
    const std::string digits = std::string(text).erase(half, 1);
    const char* const end = digits.data() + digits.size();
    std::uint32_t serial = 0;
    // Parsing must reach the end: "1A2B-3C4D" becomes 0x1A2B3C4D, but "1A2G-3C4D" stops at the G
    // and gives nothing. Eight hexadecimal digits fit 32 bits, so overflow cannot occur.
    return std::from_chars(digits.data(), end, serial, 16).ptr == end ? std::optional(serial)
                                                                      : std::nullopt;
}

std::optional<std::string> DriveLine(int drive, std::string_view directory) {
    // Blanks at either end would be stripped when the line is read back, and a newline would split
    // it in two, so such a path would come back as another one.
    if (!directory.starts_with('/') || Stripped(directory) != directory ||
        directory.find('\n') != std::string_view::npos) {
        return std::nullopt;
    }
    return DriveLetter(drive) + (" = " + std::string(directory)) + '\n';
}

std::string FirstDevicesText(std::string_view home) {
    // A home that no line can hold is left out, and the file then has the introduction alone.
    return std::string(Introduction) + DriveLine(DriveNumber('C'), home).value_or("");
}

} // namespace tavrolin
