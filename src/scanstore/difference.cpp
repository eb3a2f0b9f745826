/*
 * Holds one entry that differs between two scans, writes it to a stream, reads it back and turns
 * it into a line for a list. Neighbours in the same directory share one path string, which works
 * as long as entries are built in order and each is given its predecessor. A stored path may have
 * been cut, and the missing backslash at its end is the sign of that from then on.
 */
#include "scanstore/difference.h"

#include "platform/base/text.h"
#include "platform/dos/path.h"
#include "platform/dos/search.h"
#include "scanstore/file_names.h"
#include "scanstore/format.h"

namespace tavrolin {
namespace {

constexpr int PathWidth = 34;
constexpr int PathColumnWidth = 36;

void WriteChange(TStream& stream, const TChangeRec& change) {
    stream.WriteByte(change.Kind);
    stream.WriteLongint(change.OldTime);
    stream.WriteLongint(change.NewTime);
    stream.WriteLongint(change.OldSize);
    stream.WriteLongint(change.NewSize);
    stream.WriteByte(change.OldAttr);
    stream.WriteByte(change.NewAttr);
}

TChangeRec ReadChange(TStream& stream) {
    // A braced list is evaluated from left to right, so the reads follow the order in which
    // WriteChange wrote the fields. Change both together.
    return {.Kind = stream.ReadByte(),
            .OldTime = stream.ReadLongint(),
            .NewTime = stream.ReadLongint(),
            .OldSize = stream.ReadLongint(),
            .NewSize = stream.ReadLongint(),
            .OldAttr = stream.ReadByte(),
            .NewAttr = stream.ReadByte()};
}

// A cut path that ended in a backslash would pass for the whole path of another directory.
std::string_view StorablePath(std::string_view path) {
    if (path.size() <= MaxStoredString) {
        return path;
    }
    // Cuts to the limit and then drops any backslashes at the new end. If the cut falls just
    // behind "C:\A\B\", the result ends in "B", so ShownPath and other readers can tell that it
    // was cut.
    return path.substr(0, path.find_last_not_of('\\', MaxStoredString - 1) + 1);
}

std::string ChangeText(const TChangeRec& change) {
    switch (change.Kind) {
    case 0:
        return "NO CHANGE - ERROR";
    case dfAdded:
        return " Added";
    case dfDeleted:
        return " Deleted";
    // The three kinds of change are bits that may occur together, so they can't be cases. Kind
    // 0x0C, for instance, is dfDateTime with dfSize and gets both the time and the size text.
    default:
        break;
    }
    std::string text;
    if ((change.Kind & dfAttr) != 0) {
        text += " Attribs were:" + AttrLetters(change.OldAttr);
        text += " Now:" + AttrLetters(change.NewAttr);
    }
    if ((change.Kind & dfDateTime) != 0) {
        text += " Time was:" + FormatPackedDateTime(change.OldTime, fdAll);
        text += " Now:" + FormatPackedDateTime(change.NewTime, fdAll);
    }
    if ((change.Kind & dfSize) != 0) {
        text += " Size was:" + FormatNumber(change.OldSize);
        text += " Now:" + FormatNumber(change.NewSize);
    }
    return text;
}

} // namespace

TDifference::TDifference(const TDifference* previous, Byte drive, std::string_view dirPath,
                         std::string_view name, const TChangeRec& change)
    : Drive(drive), Name(name), Change(change) {
    SetPath(previous, dirPath);
}

TDifference::TDifference(TStream& stream, const TDifference* previous) {
    Drive = stream.ReadByte();
    Name = stream.ReadStr();
    Change = ReadChange(stream);
    // The path comes last because Store writes it last. SetPath then drops the newly read text if
    // the previous item already holds the same one.
    SetPath(previous, stream.ReadStr());
    if (Drive > LastDrive || Name.empty()) {
        stream.MarkCorrupt();
    }
}

void TDifference::Store(TStream& stream) const {
    stream.WriteByte(Drive);
    stream.WriteStr(Name);
    WriteChange(stream, Change);
    stream.WriteStr(StorablePath(DirPath()));
}

bool TDifference::IsDirectory() const {
    // An added entry has 0 as its old attributes and a deleted one 0 as its new, so both have to
    // be looked at.
    return ((Change.OldAttr | Change.NewAttr) & faDirectory) != 0;
}

std::string TDifference::ShownPath() const {
    const bool pathWasCut = !DirPath().empty() && !DirPath().ends_with('\\');
    return DirPath() + (pathWasCut ? "\\" : "") + Name;
}

std::string TDifference::LineText() const {
    const std::string path = ShortenPath(ShownPath(), PathWidth);
    // A path of 34 characters and the backslash of a directory make 35, which leaves a blank
    // before the change text in a column of 36.
    return PadRight(IsDirectory() ? path + '\\' : path, ' ', PathColumnWidth) + ChangeText(Change);
}

void TDifference::SetPath(const TDifference* previous, std::string_view dirPath) {
    // Looks no further back than one item. A run of entries from one directory still ends up with
    // a single string, because each passes on the reference it got.
    const bool shared = previous != nullptr && previous->DirPath() == dirPath;
    PathRef = shared ? previous->PathRef : std::make_shared<const std::string>(dirPath);
}

} // namespace tavrolin
