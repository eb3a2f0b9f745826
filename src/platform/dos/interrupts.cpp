/*
 * Answers the program's DOS, multiplex and printer interrupts from the host's drives, printer
 * ports and country settings. Intr clears the carry flag, passes the registers to the server for
 * the interrupt number, and turns a nonzero result into the DOS convention of an error in AX with
 * carry set. The servers write results straight into the registers and the caller's buffers, and
 * check a buffer's size before they fill it. SelectedDrive is shared by the calls and counts from
 * 1, while several calls count drives from 0 and are converted on the way.
 */
#include "platform/dos/interrupts.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/dos/function_numbers.h"
#include "platform/dos/host/country.h"
#include "platform/dos/host/drives.h"
#include "platform/dos/host/failure.h"
#include "platform/dos/host/printer_port.h"
#include "platform/dos/host/volume.h"
#include "platform/dos/path.h"
#include "platform/dos/printer.h"

#include <algorithm>

namespace tavrolin {
namespace {

// Functions that AH alone selects.
constexpr Byte SelectDisk = HighByte(SelectDriveCall);
constexpr Byte GetCurrentDisk = HighByte(CurrentDriveCall);
constexpr Byte DeviceControl = HighByte(DeviceRequestCall);

constexpr std::size_t DeviceFlagsAt = 2;
constexpr Byte FixedDiskDevice = 5;
constexpr Byte FloppyDevice = 7;
constexpr Byte OpticalDevice = 8;

// The media ID block starts with a word of 0. The label has the 11 bytes from 6 up to 17, and the
// whole block takes 17 + 8 = 25 bytes.
constexpr std::size_t SerialAt = 2;
constexpr std::size_t LabelAt = 6;
constexpr std::size_t FileSystemAt = 17;
constexpr int FileSystemLength = 8;

constexpr std::size_t LocalNameSize = 16;
constexpr std::size_t NetworkNameSize = 128;
constexpr Word RedirectedDisk = 4;

// The caller must have checked that the text fits, since the copy does not look at the buffer's
// end.
void PutText(std::span<Byte> buffer, std::size_t offset, std::string_view text) {
    std::ranges::copy(AsBytes(text), buffer.subspan(offset).begin());
}

// Writes only the device type and the flags word, and leaves the rest of the block as the caller
// passed it.
int GetParameters(TDriveKind kind, std::span<Byte> block) {
    if (block.size() < DeviceFlagsAt + sizeof(Word)) {
        return errInvalidFunction;
    }
    const bool fixed = kind == TDriveKind::HardDisk;
    block[DeviceTypeAt] = fixed                        ? FixedDiskDevice
                          : kind == TDriveKind::Floppy ? FloppyDevice
                                                       : OpticalDevice;
    // Bit 0 set means that the medium cannot be removed.
    PutWord(block, DeviceFlagsAt, fixed ? 1 : 0);
    return errNone;
}

int GetMediaId(int drive, std::span<Byte> block) {
    if (block.size() < FileSystemAt + FileSystemLength) {
        return errInvalidFunction;
    }
    RefreshDrives();
    THostDirectory root;
    // Nothing is written to the block until the root has been opened, so a failed call leaves it
    // as it was.
    if (const int error =
            WithRetries(drive, TAccess::Read, [&] { return OpenRoot(drive, root); })) {
        return error;
    }
    PutWord(block, 0, 0);
    PutLongint(block, SerialAt, static_cast<Longint>(VolumeSerial(drive, root)));
    // The label and the file system name are fields of fixed width, filled up with blanks and
    // without a closing zero.
    PutText(block, LabelAt,
            PadRight(VolumeLabel(drive, root, HasNoEntries(root)), ' ', LabelLength));
    PutText(block, FileSystemAt, PadRight(FileSystemName(root), ' ', FileSystemLength));
    return errNone;
}

// Reached only for drives that are not remote, as ServeDeviceControl turns network and CD-ROM
// drives away first.
int ServeBlockDevice(Word request, int drive, TDriveKind kind, std::span<Byte> block) {
    switch (request) {
    case DeviceParamsRequest:
        return GetParameters(kind, block);
    case GetMediaIdRequest:
        return GetMediaId(drive, block);
    case SetMediaIdRequest:
        return errAccessDenied; // A host's file systems are not ours to relabel.
    default:
        return errInvalidFunction;
    }
}

int ServeDeviceControl(Registers& registers, std::span<Byte> block) {
    // BL counts from 1 for A:, and 0 stands for the current drive.
    const int drive = LowByte(registers.BX) == 0 ? SelectedDrive : LowByte(registers.BX);
    const TDrive* found = FindDrive(drive);
    if (registers.AX == GetDriveMapCall || registers.AX == SetDriveMapCall) {
        // No drive has two letters. A: answers even when absent, or B: would pass for its twin.
        registers.AX = MakeWord(DeviceControl, 0);
        // The 0 in AL says that the drive has a single letter. On an error Intr replaces this AX
        // with the error code.
        return found != nullptr || drive == 1 ? errNone : errInvalidDrive;
    }
    if (found == nullptr) {
        return errInvalidDrive;
    }
    const TDriveKind kind = KindOf(*found);
    // A CD-ROM counts as remote, as it does under DOS, where its extension presents it like a
    // network drive. The removable and device request calls therefore fail for it with
    // errInvalidFunction.
    const bool remote = kind == TDriveKind::Network || kind == TDriveKind::CdRom;
    if (registers.AX == IsRemoteCall) {
        registers.DX = remote ? RemoteBit : 0;
        return errNone;
    }
    if (registers.AX == IsRemovableCall && !remote) {
        registers.AX = kind == TDriveKind::HardDisk ? 1 : 0;
        return errNone;
    }
    if (registers.AX == DeviceRequestCall && !remote) {
        return ServeBlockDevice(registers.CX, drive, kind, block);
    }
    return errInvalidFunction;
}

// Prefers the share's own name, so that a source of "//server/share" becomes "\\server\share"; any
// other drive gives its host directory. The cut comes last and leaves the last of the 128 bytes
// for the closing zero.
std::string NetworkName(const TDrive& drive) {
    const TMount* mount = MountOf(drive.Directory);
    const bool share = mount != nullptr && mount->Kind() == TDriveKind::Network;
    std::string name = FromUtf8(share ? mount->Source : drive.Directory);
    std::ranges::replace(name, '/', '\\');
    return Copy(name, 0, NetworkNameSize - 1);
}

// BX picks an entry from the list of network drives. A caller counts it up from 0 until
// errNoMoreFiles ends the list.
int GetRedirection(Registers& registers, const TCallBuffers& buffers) {
    if (buffers.DsSi.size() < LocalNameSize || buffers.EsDi.size() < NetworkNameSize) {
        return errInvalidFunction;
    }
    int index = 0;
    for (const auto& [number, drive] : AllDrives()) {
        // The index moves on only for network drives, because && skips the increment for others.
        // With C: local and D: and F: on the network, BX = 1 gives F:.
        if (KindOf(drive) == TDriveKind::Network && index++ == registers.BX) {
            PutText(buffers.DsSi, 0, std::string{DriveLetter(number), ':', '\0'});
            PutText(buffers.EsDi, 0, NetworkName(drive) + '\0');
            registers.BX = RedirectedDisk;
            registers.CX = 0;
            return errNone;
        }
    }
    return errNoMoreFiles;
}

// Functions that AH alone selects are settled first. For the others AL is part of the function
// number, so the whole of AX is compared.
int ServeDos(Registers& registers, const TCallBuffers& buffers) {
    switch (HighByte(registers.AX)) {
    case SelectDisk:
        // Drives are listed by trying to select each letter.
        RefreshDrives();
        // DL counts from 0, so 2 selects drive 3, C:. A letter without a drive leaves the
        // selection alone and reports no error; the caller notices by asking for the current disk
        // afterwards.
        if (const int drive = LowByte(registers.DX) + 1; AllDrives().contains(drive)) {
            SelectedDrive = drive;
        }
        registers.AX = MakeWord(SelectDisk, LastDrive);
        return errNone;
    case GetCurrentDisk:
        registers.AX = MakeWord(GetCurrentDisk, static_cast<Byte>(SelectedDrive - 1));
        return errNone;
    case DeviceControl:
        return ServeDeviceControl(registers, buffers.DsDx);
    default:
        break;
    }
    // A buffer that is too small for the country block ends in the error below instead of being
    // partly filled.
    if (registers.AX == GetCountryCall && buffers.DsDx.size() >= CountryBlockSize) {
        PutCountry(buffers.DsDx, HostCountry());
        return errNone;
    }
    return registers.AX == RedirectionCall ? GetRedirection(registers, buffers)
                                           : errInvalidFunction;
}

int ServeMultiplex(Registers& registers) {
    if (registers.AX != CdRomCheckCall) {
        return errInvalidFunction;
    }
    // CX counts drives from 0. The sum is an int, so even FFFFh does not wrap round to drive 0.
    const TDrive* drive = FindDrive(registers.CX + 1);
    registers.AX = drive != nullptr && KindOf(*drive) == TDriveKind::CdRom ? 1 : 0;
    // Set even when the drive is no CD-ROM, so the caller can tell a missing extension from a
    // drive of another kind.
    registers.BX = CdRomExtensionPresent;
    return errNone;
}

int ServePrinter(Registers& registers) {
    const Byte function = HighByte(registers.AX);
    if (function != PrintCharacter && function != GetPrinterStatus) {
        return errInvalidFunction;
    }
    TPrinterPort& port = PrinterPort(registers.DX);
    if (function == PrintCharacter) {
        port.Print(static_cast<char>(LowByte(registers.AX)));
    }
    // Trouble with the printer shows only in the status in AH, not in the carry flag. AL keeps
    // what the caller put there.
    registers.AX = MakeWord(port.Status(), LowByte(registers.AX));
    return errNone;
}

int Serve(Byte number, Registers& registers, const TCallBuffers& buffers) {
    switch (number) {
    case intPrinter:
        return ServePrinter(registers);
    case intDos:
        return ServeDos(registers, buffers);
    case intMultiplex:
        return ServeMultiplex(registers);
    default:
        return errInvalidFunction;
    }
}

} // namespace

void Intr(Byte number, Registers& registers, const TCallBuffers& buffers) {
    // Callers may reuse the registers, and a carry left by an earlier failure must not make this
    // call look failed.
    registers.Flags &= static_cast<Word>(~CarryFlag);
    if (const int error = Serve(number, registers, buffers)) {
        registers.AX = static_cast<Word>(error);
        registers.Flags |= CarryFlag;
    }
}

} // namespace tavrolin
