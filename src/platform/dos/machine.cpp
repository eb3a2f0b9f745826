#include "platform/dos/machine.h"

#include "platform/dos/errors.h"
#include "platform/dos/host/calls.h"
#include "platform/dos/host/drives.h"
#include "platform/dos/host/file_time.h"
#include "platform/dos/host/name_cache.h"
#include "platform/dos/host/printer_port.h"
#include "platform/dos/host/search_state.h"
#include "platform/dos/path.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <pwd.h>
#include <unistd.h>

namespace tavrolin {
namespace {

TDosName ProgramName;

std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : "";
}

/// The file appears whole or not at all, and never in place of another.
void WriteNewFile(const std::string& path, std::string_view text) {
    const std::string draft = path + "." + std::to_string(getpid());
    TDescriptor file;
    if (HostOpen(AT_FDCWD, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL, file) != 0) {
        return;
    }
    if (HostWriteAll(file.Get(), 0, AsBytes(text)) != 0 || HostSync(file.Get()) != 0 ||
        HostRename(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), false) != 0) {
        HostRemove(AT_FDCWD, draft.c_str(), false);
    }
}

/// Gives the reason why devices.conf cannot be read. Only a name that does not exist at all leaves
/// `text` without a value: a link that leads nowhere is no reason to make up another C:.
std::optional<std::string> ReadDevicesFile(const std::string& path,
                                           std::optional<std::string>& text) {
    THostStatus status;
    if (const int error = HostStat(AT_FDCWD, path.c_str(), status)) {
        return error == ENOENT ? std::nullopt : std::optional<std::string>(std::strerror(error));
    }
    // Without blocking, as a named pipe would wait for a writer.
    TDescriptor file;
    if (const int error = HostOpen(AT_FDCWD, path.c_str(), O_RDONLY | O_NONBLOCK, file)) {
        return error == ENOENT ? "a link that leads nowhere" : std::strerror(error);
    }
    return ReadDevicesText(file.Get(), text.emplace());
}

} // namespace

std::optional<std::string> StartMachine() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return "cannot find the program's folder: " + error.message();
    }
    return StartMachine({program.parent_path(), program.filename(), HomeDirectory()});
}

std::optional<std::string> StartMachine(const TMachineSetup& setup) {
    const std::string path = setup.DevicesFile();
    std::optional<std::string> text;
    if (const auto reason = ReadDevicesFile(path, text)) {
        return path + ": " + *reason;
    }
    if (!text) {
        text = FirstDevicesText(setup.Home);
        WriteNewFile(path, *text);
    }
    TDevices devices;
    if (const auto error = ParseDevices(*text, devices)) {
        return path + ":" + std::to_string(error->Line) + ": " + error->Reason;
    }

    ForgetFinishedSearch();
    ForgetNames();
    ReloadTimeZone();
    SetUpDrives(devices, setup);
    SetUpPorts(devices);
    ProgramName = DosNameOf(setup.ProgramName);
    DosError = InOutRes = errNone;
    FailedDrive = 0;
    return std::nullopt;
}

std::string ProgramPath() {
    return DriveLetter(ProgramDrive) + (":\\" + std::string(ProgramName.Text()));
}

} // namespace tavrolin
