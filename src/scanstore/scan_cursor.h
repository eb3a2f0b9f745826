#pragma once

#include "scanstore/scan_records.h"

namespace tavrolin {

/// Where a directory lies in its scan file. Keep one to come back with GotoDir.
struct TDirPos {
    Longint Record = 0;
    Longint ParentEnd = 0; ///< where its parent's subtree ends: no link may lead further

    friend bool operator==(const TDirPos&, const TDirPos&) = default;
};

/// One directory of a scan file, and a place among its files. A cursor does not rely on the
/// stream's position, so any number of them (copies, too) take turns on one stream.
///
/// Each directory is confined to a stretch of the file that it shares with no other, so however a
/// file was forged, following its links meets no record twice. A record that breaks out is
/// stCorrupt. Once the stream has failed every move is false, and Dir is empty after the move that
/// failed.
class TScanCursor {
public:
    /// Stands nowhere. The stream must outlive the cursor.
    explicit TScanCursor(TStream& stream) : Source(&stream) {}

    TDirPos DirPos;
    TScanDirRec Dir;
    /// The file that was read last.
    TScanFileRec CurFile;

    bool Ok() const { return Source->Ok(); }

    bool GotoDir(TDirPos position);
    /// Where the first sub-directory and the next sibling lie; Record is 0 when there is none.
    TDirPos ChildPos() const { return {Dir.FirstChild, SubtreeEnd()}; }
    TDirPos SiblingPos() const { return {Dir.NextSibling, DirPos.ParentEnd}; }

    /// How many of the directory's files have not been read since the move to it.
    int FilesLeft() const { return Dir.FileCount - FilesRead; }
    /// Reads the directory's next file into CurFile. False when none is left.
    bool ReadFile();

private:
    Longint SubtreeEnd() const { return Dir.NextSibling != 0 ? Dir.NextSibling : DirPos.ParentEnd; }
    Longint FilesEnd() const { return Dir.FirstChild != 0 ? Dir.FirstChild : SubtreeEnd(); }
    bool LinksAreSound(std::int64_t recordEnd) const;
    void RewindFiles();

    TStream* Source;
    int FilesRead = 0;
    std::int64_t NextFilePos = 0;
};

inline bool TScanCursor::ReadFile() {
    if (FilesLeft() == 0) {
        return false;
    }
    Source->Seek(NextFilePos);
    ReadFileRec(*Source, CurFile);
    NextFilePos = Source->GetPos();
    ++FilesRead;
    if (NextFilePos > FilesEnd()) {
        Source->MarkCorrupt();
    }
    return Ok();
}

} // namespace tavrolin
