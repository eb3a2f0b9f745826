#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrolin {

/// The program's folder is always this drive, Z.
inline constexpr int ProgramDrive = 26;

inline constexpr std::string_view HostMountTable = "/proc/self/mountinfo";

/// The host paths that a machine is built from.
struct TMachineSetup {
    std::string ProgramFolder;
    std::string ProgramName = "tavrolin";
    std::string Home = {}; ///< becomes drive C when there is no devices.conf yet
    std::string MountTable = std::string(HostMountTable);

    std::string DevicesFile() const { return ProgramFolder + "/devices.conf"; }
};

/// Sets up drives and ports from the devices.conf beside the running executable, writing that file
/// if no such name exists. Comes before any other DOS call. When the machine cannot start, returns
/// a line for standard error: "FILE:LINE: reason", or "FILE: reason" for a file that cannot be read
/// as a regular file of at most 1 MiB; in the host's encoding and without a line end.
[[nodiscard]] std::optional<std::string> StartMachine();

/// The same from given paths. Each start forgets all that the machine before it knew.
[[nodiscard]] std::optional<std::string> StartMachine(const TMachineSetup& setup);

/// The program's own DOS path, such as "Z:\TAVROLIN".
std::string ProgramPath();

} // namespace tavrolin
