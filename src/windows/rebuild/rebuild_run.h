#pragma once

#include "platform/dos/search.h"
#include "scanstore/scan_catalogue.h"
#include "windows/rebuild/scan_check.h"

namespace tavrolin {

inline const std::string ScanFileMask = "*.kvt";

struct TRebuildOptions {
    bool DeleteCorrupt = true;
    bool DetailedCheck = false;
    bool Prompt = true;
};

struct TRebuildCounters {
    int Original = 0; ///< scans in the catalogue at the start
    int Checked = 0;
    int Deleted = 0;
    int Catalogued = 0;
};

/// Whoever answers the questions of a rebuild.
class TRebuildUser {
public:
    /// cmYes, cmNo, or cmCancel to abandon the rebuild.
    virtual Word ConfirmDeletion(const std::string& fileName, TScanVerdict verdict) = 0;
    virtual void ReportEraseFailure(const std::string& fileName) = 0;

protected:
    ~TRebuildUser() = default;
};

enum class TRebuildState {
    Running,
    Complete, ///< the only state in which the new catalogue may be installed
    Cancelled,
    CreateFailed,
    SearchFailed,
    WriteFailed,
};

/// Gathers the good scan files of the data directory in a new catalogue beside the one in use, a
/// step at a time. Without asking it erases only a file that was read and failed a check.
class TRebuildRun {
public:
    TRebuildRun(const TRebuildOptions& options, TRebuildUser& user);

    TRebuildState State() const { return Current; }
    const TRebuildCounters& Counters() const { return Counts; }
    /// The DOS error behind SearchFailed.
    int SearchError() const { return SearchResult; }

    /// Only while it is Running.
    void NextStep();

    /// Closes the program's catalogue, keeps its file as "Quenmora.old" and puts the new one in its
    /// place. When that fails the old file has its name again, if the disk allows. Either way the
    /// caller opens the catalogue afterwards.
    [[nodiscard]] bool Install();

private:
    void CreateTempCatalogue();
    void NextScanFile();
    void EndSearch(int error);
    void FinishScanFile();
    void DealWithBadFile(TScanVerdict verdict);

    TRebuildOptions Options;
    TRebuildUser& User;
    TRebuildState Current = TRebuildState::Running;
    TRebuildCounters Counts;
    TSearchRec Search;
    int SearchResult = errNone;
    std::optional<TScanCheck> Check;
    std::optional<TBufStream> NewStream;
    std::optional<TScanCatalogue> NewCatalogue;
};

} // namespace tavrolin
