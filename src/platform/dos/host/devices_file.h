#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tavrolin {

inline constexpr int PrinterPortCount = 3;

enum class TDriveKind { Floppy, HardDisk, Network, CdRom, Removable };

/// A host directory with a letter. What is not given comes from its file system.
struct TDrive {
    std::string Directory;
    std::optional<TDriveKind> Kind;
    std::optional<std::string> Label;
    std::optional<std::uint32_t> Serial;
};

/// What devices.conf says.
struct TDevices {
    bool Discover = true;
    std::map<int, TDrive> Drives;
    std::array<std::string, PrinterPortCount> Ports;
};

struct TDevicesError {
    int Line;
    std::string Reason;
};

std::optional<TDevicesError> ParseDevices(std::string_view text, TDevices& devices);

/// The most of devices.conf that is read: a file of any more is refused.
inline constexpr std::size_t MostDevicesText = std::size_t{1} << 20;

/// Reads all of devices.conf through a descriptor that was opened without blocking. When it cannot
/// (the file is not a regular one, is larger than MostDevicesText, or fails), gives the reason.
std::optional<std::string> ReadDevicesText(int file, std::string& text);

/// "1A2B-3C4D" as a number.
std::optional<std::uint32_t> ParseSerial(std::string_view text);

/// The line that gives a directory its letter, or nothing for a path that no line can hold.
std::optional<std::string> DriveLine(int drive, std::string_view directory);

/// The file that a first start writes.
std::string FirstDevicesText(std::string_view home);

} // namespace tavrolin
