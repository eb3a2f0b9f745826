/*
 * Moves a cursor to a directory record and accepts it only if its links run forward and stay
 * within the parent's stretch.
 */
#include "scanstore/scan_cursor.h"

namespace tavrolin {

bool TScanCursor::GotoDir(TDirPos position) {
    DirPos = position;
    Source->Seek(position.Record);
    ReadDirRec(*Source, Dir);
    if (!LinksAreSound(Source->GetPos())) {
        Source->MarkCorrupt();
    }
    if (!Ok()) {
        Dir = {};
    }
    RewindFiles();
    return Ok();
}

// The record, its files, its sub-directories and its sibling follow each other in this order.
bool TScanCursor::LinksAreSound(std::int64_t recordEnd) const {
    std::int64_t earliest = recordEnd;
    for (const Longint link : {Dir.FirstFile, Dir.FirstChild, Dir.NextSibling}) {
        if (link == 0) {
            continue;
        }
        if (link < earliest) {
            return false;
        }
        // A record fills at least one byte, so the next link must lie beyond this one: after a
        // FirstFile of 500, a FirstChild of 500 is refused.
        earliest = std::int64_t{link} + 1;
    }
    return earliest <= DirPos.ParentEnd && (Dir.FileCount == 0 || Dir.FirstFile != 0);
}

void TScanCursor::RewindFiles() {
    FilesRead = 0;
    NextFilePos = Dir.FirstFile;
}

} // namespace tavrolin
