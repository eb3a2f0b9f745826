/*
 * Goes through the waiting scans one at a time and collects the entries that match the criteria.
 * Without a walker, a step opens the next waiting scan; with one, it looks at a batch of entries.
 * Each step returns its news, and the caller goes on until Finished().
 */
#include "windows/search/search_run.h"

#include "scanstore/catalogue.h"
#include "scanstore/settings.h"

namespace tavrolin {
namespace {

constexpr int FirstMatchLimit = 1000;
constexpr int MatchLimitDelta = 10;

/// Enough to make the cost of an idle pass vanish, and still a small part of a frame.
constexpr int EntriesPerStep = 4096;

} // namespace

TSearchRun::TSearchRun(TSearchCriteriaRec criteria, bool findAll)
    : Criteria(std::move(criteria)), Matches(FirstMatchLimit, MatchLimitDelta), FindAll(findAll) {
    for (int index = 0; index < Catalogue->Count(); ++index) {
        const auto scan = Catalogue->IdAt(index);
        // With one scan asked for, an id that the catalogue lacks leaves nothing waiting, and the
        // run is finished from the start.
        if (scan && (Criteria.Scope != TSearchScope::OneScan || scan == Criteria.Scan)) {
            Waiting.push_back(*scan);
        }
    }
}

TSearchNews TSearchRun::Step() {
    return Walk ? SearchStep() : OpenNextScan();
}

TSearchNews TSearchRun::OpenNextScan() {
    Scan = Waiting.front();
    Waiting.pop_front();
    const auto record = Catalogue->LoadRecord(Scan);
    if (!record) {
        return GiveUp(TSearchNews::CatalogueUnreadable);
    }
    if (!ScanInScope(Criteria, *record)) {
        return TSearchNews::None;
    }
    Reader.emplace(std::make_unique<TBufStream>(DataDirPath() + record->FileName, stOpenRead));
    Reader->Header.FileName = record->FileName;
    if (Reader->Ok() && Reader->Path.empty()) {
        Reader->Stream->MarkCorrupt(); // An empty file has not even a root.
    }
    // Walk stays empty, so the next step turns to another scan, while Reader is kept for
    // FailedFileName() and FailedStream().
    if (!Reader->Ok()) {
        return TSearchNews::ScanNotOpened;
    }
    Header = Reader->Header;
    Walk.emplace(Reader->Walk());
    Walk->Next(); // The root is no candidate.
    return TSearchNews::None;
}

TSearchNews TSearchRun::SearchStep() {
    // With Find All, a scan of 10,000 entries takes three steps: 4096, 4096, then the last 1808
    // and the close.
    for (int entries = 0; entries < EntriesPerStep; ++entries) {
        if (!Walk->Next()) {
            // Has to be read before CloseScan(), which destroys the reader.
            const bool whole = Reader->Ok();
            CloseScan();
            return whole ? TSearchNews::None : TSearchNews::ScanUnreadable;
        }
        ++FilesChecked;
        if (!EntryMatches(Criteria, Walk->Entry())) {
            continue;
        }
        if (!Matches.Insert({Walk->Entry(), Scan, Walk->Path()})) {
            return GiveUp(TSearchNews::Truncated);
        }
        if (!FindAll) {
            return TSearchNews::Match;
        }
    }
    return TSearchNews::None;
}

void TSearchRun::CloseScan() {
    Walk.reset();
    Reader.reset();
}

TSearchNews TSearchRun::GiveUp(TSearchNews reason) {
    CloseScan();
    // With no walker and nothing waiting, Finished() is true from here on.
    Waiting.clear();
    return reason;
}

} // namespace tavrolin
