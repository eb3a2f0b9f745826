#pragma once

#include "platform/streams/collection.h"
#include "scanstore/found_file.h"
#include "scanstore/scan_reader.h"
#include "windows/search/criteria.h"

#include <deque>

namespace tavrolin {

using TFoundFileCollection = TTruncating<TCollection<TFoundFile>>;

/// What a step of a search has to tell.
enum class TSearchNews {
    None,
    Match,               ///< Find First only
    ScanNotOpened,       ///< the scan is skipped
    ScanUnreadable,      ///< the rest of the scan is skipped
    CatalogueUnreadable, ///< the run is over
    Truncated,           ///< the run is over
};

/// A search through the catalogue's scans, in short steps and with one scan open at a time. The
/// scans are taken in the order that they had at the start. Shows nothing.
class TSearchRun {
public:
    TSearchRun(TSearchCriteriaRec criteria, bool findAll);

    const TSearchCriteriaRec Criteria;

    // For reading; Step changes them.
    TFoundFileCollection Matches;
    std::int64_t FilesChecked = 0; ///< files and directories, without the roots
    /// Of the scan that was opened last, with its file name.
    TScanHeaderRec Header{.RootPos = 0};

    bool Finished() const { return !Walk && Waiting.empty(); }

    /// Opens the next scan or looks at some entries. Not to be called once the run has finished.
    TSearchNews Step();

    /// After ScanNotOpened, until the next step: the file's name, and its stream with the reason.
    const std::string& FailedFileName() const { return Reader->Header.FileName; }
    const TStream& FailedStream() const { return *Reader->Stream; }

private:
    TSearchNews OpenNextScan();
    TSearchNews SearchStep();
    void CloseScan();
    TSearchNews GiveUp(TSearchNews reason);

    bool FindAll;
    std::deque<TScanId> Waiting;
    TScanId Scan{};
    std::optional<TScanReader> Reader;
    std::optional<TScanWalker> Walk;
};

} // namespace tavrolin
