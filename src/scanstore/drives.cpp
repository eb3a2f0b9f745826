/*
 * Finds out through DOS calls whether a drive exists, what type it has and where it is redirected.
 * Drives count from 1 = A here, while some of the calls count from 0, so the helpers convert.
 * GetDriveType combines the helpers by elimination, and the order of its tests matters. Only
 * DriveReady searches the disk itself; existence is tested by selecting the letter and asking
 * which drive is current.
 */
#include "scanstore/drives.h"

#include "platform/dos/errors.h"
#include "platform/dos/function_numbers.h"
#include "platform/dos/path.h"
#include "platform/dos/processor_mode.h"
#include "platform/dos/search.h"

#include <algorithm>
#include <array>

namespace tavrolin {
namespace {

constexpr std::array DriveTypeNames = {"None",    "Floppy", "Hard disk",
                                       "Network", "CD-ROM", "Removable media"};

constexpr int DriveA = 1;
constexpr int DriveB = 2;

constexpr std::size_t DeviceParamsSize = 32;
constexpr std::array<Byte, 7> FloppyDeviceTypes = {0, 1, 2, 3, 4, 7, 9};

constexpr Word MaxRedirections = 100;
constexpr std::size_t LocalNameSize = 16;
constexpr std::size_t NetworkNameSize = 128;

/// The registers after a DOS call, or nothing when it failed or could not be made.
std::optional<Registers> AskDos(Registers registers, const TCallBuffers& buffers = {}) {
    // DOS sets the carry flag when a call fails. Callers decide for themselves what a missing
    // answer means.
    if (!CallDos(registers, buffers) || registers.Carry()) {
        return std::nullopt;
    }
    return registers;
}

std::optional<Registers> AskAboutDrive(Word call, int drive) {
    return AskDos({.AX = call, .BX = static_cast<Word>(drive)});
}

int SelectedDrive() {
    const auto answer = AskDos({.AX = CurrentDriveCall});
    // DOS answers with 0 for A, so C comes as 2 and becomes 3. The 0 for a failed call matches no
    // drive.
    return answer ? LowByte(answer->AX) + 1 : 0;
}

void SelectDosDrive(int drive) {
    AskDos({.AX = SelectDriveCall, .DX = static_cast<Word>(drive - 1)});
}

bool CanSelectDrive(int drive) {
    const int previous = SelectedDrive();
    SelectDosDrive(drive);
    // Selecting reports no error for an unknown letter; DOS just stays on the drive it had. That
    // is why the current drive is asked for, and why nothing needs restoring when the test fails.
    if (SelectedDrive() != drive) {
        return false;
    }
    SelectDosDrive(previous);
    return true;
}

bool HasOwnDriveB() {
    const auto map = AskAboutDrive(GetDriveMapCall, DriveA);
    // DOS answers 0 when the drive has a single letter. Anything else for A means that it also
    // serves as B. A failed call counts as no separate B.
    return map && LowByte(map->AX) == 0;
}

bool DriveIsLocal(int drive) {
    const auto answer = AskAboutDrive(IsRemoteCall, drive);
    // A drive that DOS can't answer for counts as local, so GetDriveType goes on to the removable
    // test.
    return !answer || (answer->DX & RemoteBit) == 0;
}

bool DriveIsRemovable(int drive) {
    const auto answer = AskAboutDrive(IsRemovableCall, drive);
    // An AX of 0 means removable. After a failed call the drive counts as fixed, which
    // GetDriveType reports as a hard disk.
    return answer && answer->AX == 0;
}

bool IsFloppyDevice(int drive) {
    std::array<Byte, DeviceParamsSize> params{}; // a failed call leaves type 0, a floppy
    AskDos({.AX = DeviceRequestCall, .BX = static_cast<Word>(drive), .CX = DeviceParamsRequest},
           {.DsDx = params});
    return std::ranges::count(FloppyDeviceTypes, params[DeviceTypeAt]) > 0;
}

bool IsCdRomDrive(int drive) {
    Registers registers{.AX = CdRomCheckCall, .CX = static_cast<Word>(drive - 1)};
    // The multiplex interrupt is called only if something has hooked it. BX then shows that the
    // CD-ROM extension answered, and a non-zero AX that the drive is one of its own.
    return MultiplexHooked() && CallMultiplex(registers) && registers.BX == CdRomExtensionPresent &&
           registers.AX != 0;
}

struct TRedirection {
    std::string Local;
    std::string Network;
};

std::string TextUpToZero(std::span<const Byte> bytes) {
    // Takes the whole buffer when it holds no zero.
    return {bytes.begin(), std::ranges::find(bytes, 0)};
}

std::optional<TRedirection> GetRedirection(Word index) {
    std::array<Byte, LocalNameSize> local{};
    std::array<Byte, NetworkNameSize> network{};
    if (!AskDos({.AX = RedirectionCall, .BX = index}, {.DsSi = local, .EsDi = network})) {
        return std::nullopt;
    }
    return TRedirection{TextUpToZero(local), TextUpToZero(network)};
}

} // namespace

std::string DriveTypeName(Byte type) {
    return type < DriveTypeNames.size() ? DriveTypeNames[type] : "";
}

bool DriveExists(int drive) {
    // The range is tested before any DOS call, and B's special case before selecting, since DOS
    // would accept B as a second name for A.
    return drive >= DriveA && drive <= LastDrive && (drive != DriveB || HasOwnDriveB()) &&
           CanSelectDrive(drive);
}

bool DriveReady(int drive) {
    TSearchRec search;
    const bool ready = FindFirst(DriveLetter(drive) + std::string(":\\*.*"), faAnyFile, search);
    if (!ready) {
        InOutRes = errDriveNotReady;
        FailedDrive = drive;
    }
    // Cleared in both cases: a failure is reported through InOutRes and FailedDrive, not through
    // DosError.
    DosError = errNone;
    return ready;
}

Byte GetDriveType(int drive) {
    if (!DriveExists(drive)) {
        return dtNone;
    }
    if (FindRedirection(drive)) {
        return dtNetwork;
    }
    if (!DriveIsLocal(drive)) {
        // CD-ROM drives show up as remote to DOS, so they have to be told apart here and never
        // reach the tests for local drives.
        return IsCdRomDrive(drive) ? dtCdRom : dtNetwork;
    }
    if (DriveIsRemovable(drive)) {
        return IsFloppyDevice(drive) ? dtFloppy : dtRemovable;
    }
    return dtHardDisk;
}

std::optional<std::string> FindRedirection(int drive) {
    const std::string local{DriveLetter(drive), ':'};
    std::optional<std::string> network;
    // The list is read until DOS has no entry for an index, with a bound in case that never
    // happens. The search goes on after a match, so the last entry for a drive counts. Comparing
    // with "D:" passes over redirected devices such as printers.
    for (Word index = 0; index < MaxRedirections; ++index) {
        const auto entry = GetRedirection(index);
        if (!entry) {
            break;
        }
        if (entry->Local.starts_with(local)) {
            network = entry->Network;
        }
    }
    return network;
}

void SetLogicalDrive(int drive) {
    AskAboutDrive(SetDriveMapCall, drive);
}

} // namespace tavrolin
