/*
 * Reads and writes the serial number, label and file system name of the medium in a drive. Encode
 * and Decode translate between the record and the byte block that DOS exchanges through Request.
 * After a read, TakeLabelFromRoot looks for a label entry in the root directory, which overrides
 * the label from the block. Drives are tested with DriveReady before they are accessed for any of
 * this.
 */
#include "scanstore/media_id.h"

#include "platform/base/text.h"
#include "platform/dos/errors.h"
#include "platform/dos/function_numbers.h"
#include "platform/dos/path.h"
#include "platform/dos/processor_mode.h"
#include "platform/dos/search.h"
#include "scanstore/drives.h"
#include "scanstore/file_names.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tavrolin {
namespace {

constexpr int NameLength = 8;
constexpr int ExtLength = 3;
constexpr int LabelLength = NameLength + ExtLength;
constexpr int FileSystemLength = 8;

// The block begins with a word, the information level, that is always 0.
constexpr std::size_t SerialAt = 2;
constexpr std::size_t LabelAt = 6;
// The label's 11 bytes start at 6, so this is 17, and the whole block has 25 bytes.
constexpr std::size_t FileSystemAt = LabelAt + LabelLength;
using TMediaIdBlock = std::array<Byte, FileSystemAt + FileSystemLength>;

TMediaIdBlock Encode(const TMediaIdRec& id) {
    TMediaIdBlock block{};
    PutLongint(block, SerialAt, id.Serial);
    std::ranges::copy(PadRight(id.VolumeLabel, ' ', LabelLength), &block[LabelAt]);
    std::ranges::copy(PadRight(id.FileSystem, ' ', FileSystemLength), &block[FileSystemAt]);
    return block;
}

TMediaIdRec Decode(const TMediaIdBlock& block) {
    return {GetLongint(block, SerialAt), Copy(AsText(block), LabelAt, LabelLength),
            Copy(AsText(block), FileSystemAt, FileSystemLength)};
}

/// The DOS result of the request, or nothing when the call could not be made.
std::optional<int> Request(Word request, int drive, TMediaIdBlock& block) {
    Registers registers{.AX = DeviceRequestCall, .BX = static_cast<Word>(drive), .CX = request};
    if (!CallDos(registers, {.DsDx = block})) {
        return std::nullopt;
    }
    // AX holds an error code only when the carry flag is set; otherwise its content says nothing
    // about failure.
    return registers.Carry() ? registers.AX : errNone;
}

void TakeLabelFromRoot(TMediaIdRec& id, int drive) {
    TSearchRec search;
    bool found = FindFirst(DriveLetter(drive) + std::string(":\\*.*"), faVolumeLabel, search);
    // The search can also return ordinary entries, so those without the label attribute are passed
    // over.
    while (found && (search.Attr & faVolumeLabel) == 0) {
        found = FindNext(search);
    }
    if (found) {
        const auto [name, ext] = SplitNameExt(search.Name);
        // A label is stored like a file name, with a dot after the eighth character. Padding both
        // halves puts it together again at 11 characters: "BACKUP_1.995" becomes "BACKUP_1995".
        id.VolumeLabel = PadRight(name, ' ', NameLength) + PadRight(ext, ' ', ExtLength);
    } else if (DosError != errNoMoreFiles) {
        // A root without a label is no failure and leaves the label as it was; other errors are
        // handed on in InOutRes.
        InOutRes = DosError;
    }
    DosError = errNone;
}

} // namespace

void ReadMediaId(TMediaIdRec& id, int drive) {
    if (!DriveReady(drive)) {
        return;
    }
    TMediaIdBlock block = Encode(id);
    // An empty result is not equal to errNone either, so a call that could not be made leaves the
    // record alone, and the root is searched all the same.
    if (Request(GetMediaIdRequest, drive, block) == errNone) {
        id = Decode(block);
    }
    TakeLabelFromRoot(id, drive);
}

void ReadVolumeLabel(TMediaIdRec& id, int drive) {
    id = {.FileSystem = "  N/A   "};
    if (DriveReady(drive)) {
        TakeLabelFromRoot(id, drive);
    }
}

TMediaIdRec ReadScanIdentity(int drive, Byte driveType) {
    TMediaIdRec id;
    if (driveType == dtFloppy) {
        SetLogicalDrive(drive);
    }
    if (driveType == dtFloppy || driveType == dtHardDisk) {
        ReadMediaId(id, drive);
    } else if (driveType == dtCdRom) {
        ReadVolumeLabel(id, drive);
    }
    return id;
}

void SetMediaId(const TMediaIdRec& id, int drive) {
    if (DriveReady(drive)) {
        TMediaIdBlock block = Encode(id);
        // When the call could not be made there is no DOS result, and InOutRes keeps the value it
        // has.
        InOutRes = Request(SetMediaIdRequest, drive, block).value_or(InOutRes);
    }
}

} // namespace tavrolin
