/*
 * Opens a scan file and moves between its directories, keeping Path in step with the cursor. Each
 * move appends the name just read to a parent path, which has to be worked out before the old
 * record is replaced.
 */
#include "scanstore/scan_reader.h"

#include "platform/dos/path.h"

namespace tavrolin {
namespace {

bool IsRoot(const TScanDirRec& dir) {
    return dir.NextSibling == 0 && dir.Name.size() == 2 && DriveNumber(dir.Name[0]) != 0 &&
           dir.Name[1] == ':';
}

} // namespace

// The base is initialised before the members, so it gets the stream's address before the pointer
// is moved away.
TScanReader::TScanReader(std::unique_ptr<TStream> stream)
    : TScanCursor(*stream), Stream(std::move(stream)) {
    const std::int64_t size = Stream->GetSize();
    if (size <= 0) {
        return;
    }
    if (size < ScanHeaderSize) {
        Stream->MarkCorrupt();
        return;
    }
    Stream->Seek(0);
    Header = ReadScanHeader(*Stream, TChecksumTest::Skip);
    if (!Header.IsScanFile() || Header.RootPos < ScanHeaderSize || Header.RootPos > size) {
        Stream->MarkCorrupt();
    }
    GotoRoot();
}

void TScanReader::CheckHeader() {
    Header = CheckScanHeader(*Stream);
}

bool TScanReader::GotoRoot() {
    // Limited before the cast, as a Longint could not hold a larger size.
    const auto end = std::min<std::int64_t>(Stream->GetSize(), std::numeric_limits<Longint>::max());
    if (GotoDir({Header.RootPos, static_cast<Longint>(end)}) && !IsRoot(Dir)) {
        Stream->MarkCorrupt();
        GotoDir(DirPos); // Like any move that fails, this leaves no directory.
    }
    return Ok();
}

bool TScanReader::GotoDir(TDirPos position, std::string parentPath) {
    TScanCursor::GotoDir(position);
    Path = std::move(parentPath.append(Dir.Name));
    return Ok();
}

bool TScanReader::FirstChild() {
    return Dir.FirstChild != 0 && GotoDir(ChildPos(), std::move(Path) + '\\');
}

// From "C:\DOS", ParentPath cuts off the three letters of the name and leaves "C:\" for the
// sibling's name.
bool TScanReader::NextDir() {
    return Dir.NextSibling != 0 && GotoDir(SiblingPos(), ParentPath());
}

} // namespace tavrolin
