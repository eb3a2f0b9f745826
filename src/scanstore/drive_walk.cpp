/*
 * Walks a drive's directory tree depth first, with a stack of levels instead of recursion, and
 * writes temporary records for what it finds. Names go to one stream and records to another, where
 * a record refers to its name by position. On entering a directory its files are recorded first,
 * then its sub-directories are entered one at a time. Links that are not yet known when a
 * directory's record is written are patched in later. A stop, a DOS error or a failed stream ends
 * the loop through Going.
 */
#include "scanstore/drive_walk.h"

#include "platform/dos/packed_time.h"
#include "platform/ui/application.h"
#include "scanstore/commands.h"
#include "scanstore/poll_stop.h"
#include "scanstore/record_stack.h"
#include "scanstore/scan_records.h"
#include "scanstore/temp_records.h"

namespace tavrolin {
namespace {

// Volume labels still come through this mask; IsRecordedFile drops them.
constexpr Byte FileSearchMask = faAnyFile & ~faDirectory;
constexpr Byte DirSearchMask = faHidden | faSystem | faDirectory;

bool IsRecordedFile(const TDosEntry& entry) {
    return (entry.Attr & (faDirectory | faVolumeLabel)) == 0 && !entry.Name.starts_with('.');
}

bool IsRecordedDir(const TDosEntry& entry) {
    return entry.IsDirectory() && !entry.Name.starts_with('.');
}

void Announce(Word command) {
    if (Desktop != nullptr) {
        Message(*Desktop, evBroadcast, command);
    }
}

class TDriveWalk {
public:
    TDriveWalk(TView* progress, TScanBuilder& builder) : Progress(progress), Builder(builder) {}

    /// True when the whole tree was recorded.
    bool Run(const TDosEntry& root) {
        Enter(root.Name, AddTempDir(root));
        while (!Levels.empty() && Going()) {
            if (FindSubdir(Levels.top())) {
                EnterSubdir(Levels.top());
            } else if (Going()) {
                Leave();
            }
        }
        return Going();
    }

    /// Kept here because the views that get events during the walk may search directories too.
    int Error = errNone;

private:
    /// A directory whose sub-directories are being walked.
    struct TLevel {
        Longint Pos;
        // The length of Path before this directory's name was appended, to which Leave cuts it
        // back.
        std::size_t ParentPathLength;
        TDirLinks Links;
        TSearchRec Search;
        // The sub-directory that was finished last; it waits to be told of its next sibling.
        Longint LastChildPos = 0;
        TDirLinks LastChildLinks;
    };

    bool Going() const { return !Stopped && Error == errNone && Builder.StreamsOk(); }

    bool Poll() {
        Stopped = PollStop(Progress);
        return Going();
    }

    /// Notes why a search has ended.
    bool Found(bool found) {
        // Running out of entries is the normal end of a search and is not kept as an error.
        if (!found && DosError != errNoMoreFiles) {
            Error = DosError;
        }
        return found;
    }

    void Enter(std::string_view name, Longint position) {
        Levels.push({position, Path.size()});
        Path.append(name).push_back('\\');
        if (Poll()) {
            AddFiles(Levels.top().Links);
        }
    }

    void AddFiles(TDirLinks& links) {
        TSearchRec search;
        for (bool more = Found(FindFirst(Path + "*.*", FileSearchMask, search)); more && Poll();
             more = Found(FindNext(search))) {
            if (!IsRecordedFile(search)) {
                continue;
            }
            // Tested before the file is added, so a directory with exactly MaxFilesInDirectory
            // files still passes and the next one ends the walk.
            if (links.FileCount == MaxFilesInDirectory) {
                Error = errTooManyOpenFiles;
                // A root keeps its backslash, as in "C:\", while a deeper directory is named
                // without it, as in "C:\DOS".
                Builder.OverfullDir = Levels.size() == 1 ? Path : Path.substr(0, Path.size() - 1);
                return;
            }
            const Longint position = AddTempFile(search);
            // The position of the first file and the count are enough to find the rest, since the
            // directory's file records are written one after another before any sub-directory's
            // record.
            if (links.FileCount++ == 0) {
                links.FirstFile = position;
            }
            ++Builder.Header.FileCount;
            Announce(cmFileFound);
        }
    }

    bool FindSubdir(TLevel& level) {
        // FirstChild is 0 until a sub-directory has been entered, so the first call starts the
        // search and later calls carry on with the one kept in the level.
        bool found = level.Links.FirstChild == 0
                         ? FindFirst(Path + "*.*", DirSearchMask, level.Search)
                         : FindNext(level.Search);
        while (found && !IsRecordedDir(level.Search)) {
            found = FindNext(level.Search);
        }
        return Found(found);
    }

    void EnterSubdir(TLevel& parent) {
        const std::string name = parent.Search.Name;
        const Longint position = AddTempDir(parent.Search);
        if (parent.Links.FirstChild == 0) {
            parent.Links.FirstChild = position;
        } else {
            // A directory learns of its next sibling only when that one is found, long after its
            // own record was written. With sub-directories A and B, A's links are patched once
            // when A is left and again here, now with B's position. B, being the last, keeps the
            // NextSibling it had.
            parent.LastChildLinks.NextSibling = position;
            PatchTempLinks(Builder.DataStream, parent.LastChildPos, parent.LastChildLinks);
        }
        Builder.CurDir.assign(Path).append(name);
        ++Builder.Header.DirCount;
        Announce(cmDirFound);
        Enter(name, position);
    }

    void Leave() {
        const TLevel done = std::move(Levels.top());
        Levels.pop();
        Path.resize(done.ParentPathLength);
        // By now the whole subtree has been walked, so FirstFile, FileCount and FirstChild are
        // final. NextSibling is still open, which is why the parent keeps a copy of the links.
        PatchTempLinks(Builder.DataStream, done.Pos, done.Links);
        if (!Levels.empty()) {
            Levels.top().LastChildPos = done.Pos;
            Levels.top().LastChildLinks = done.Links;
        }
    }

    // Each of these two returns the position of the new record.
    Longint AddTempFile(const TDosEntry& entry) { return Add(AddName(entry)); }
    Longint AddTempDir(const TDosEntry& entry) { return Add(TTempDirRec{AddName(entry)}); }

    TTempFileRec AddName(const TDosEntry& entry) {
        // The name's position is taken before the name is written, and the name is written before
        // the record that refers to it.
        const Longint position = LinkToHere(Builder.NameStream);
        Builder.NameStream.WriteStr(entry.Name);
        return {entry.Attr, entry.Time, entry.Size, position};
    }

    Longint Add(const auto& record) {
        const Longint position = LinkToHere(Builder.DataStream);
        WriteTempRec(Builder.DataStream, record);
        return position;
    }

    TView* Progress;
    TScanBuilder& Builder;
    TRecordStack<TLevel> Levels;
    std::string Path; ///< of the directory on top of Levels, with its last backslash
    bool Stopped = false;
};

} // namespace

bool ScanDrive(TView* progress, int drive, TScanBuilder& builder) {
    builder.Header = ScanHeaderTemplate;
    builder.OverfullDir.clear();
    // Takes up the header's place at the start of the stream, ahead of the root's record. The
    // counts are not known until the walk is over, when WriteScanHeader is called.
    builder.DataStream.Write(EncodeScanHeader(builder.Header));

    TDriveWalk walk(progress, builder);
    const bool whole = walk.Run(RootDirRec(drive));

    builder.Header.ScanTime = PackTime(LocalDateTime());
    builder.Header.Drive = static_cast<Byte>(drive);
    WriteScanHeader(builder);
    builder.NameStream.Flush();
    // Set last, from the walk's own copy, because the calls since the failed search may have
    // changed DosError.
    DosError = walk.Error;
    // Asked again because writing the header and flushing the names can fail after a complete
    // walk.
    return whole && builder.StreamsOk();
}

} // namespace tavrolin
