/*
 * Builds a new catalogue in a temporary file, in steps short enough for an idle loop. The first
 * step creates the file; each later one looks for the next scan file or continues the check of the
 * current one. A check that is done is settled in the same step, by an entry in the catalogue or
 * by the handling of a bad file. The run ends when Current leaves Running, and Install then swaps
 * the files by renaming.
 */
#include "windows/rebuild/rebuild_run.h"

#include "platform/dos/directory.h"
#include "scanstore/catalogue.h"
#include "scanstore/settings.h"
#include "shell/controls/commands.h"

namespace tavrolin {
namespace {

std::string TempCataloguePath() {
    return DataDirPath() + "CatTemp.cat";
}

std::string OldCataloguePath() {
    return DataDirPath() + "Quenmora.old";
}

/// A long name such as "notes.kvtx" matches the mask by its alias, and was never a scan.
bool MayBeAlias(const std::string& fileName) {
    return fileName.find('~') != std::string::npos;
}

} // namespace

// Reads the count from the program's catalogue, which therefore has to be open.
TRebuildRun::TRebuildRun(const TRebuildOptions& options, TRebuildUser& user)
    : Options(options), User(user), Counts{.Original = Catalogue->Count()} {}

void TRebuildRun::NextStep() {
    if (!NewCatalogue) {
        CreateTempCatalogue();
    } else if (Check) {
        Check->Continue();
    } else {
        NextScanFile();
    }
    // This also covers a check begun in this very step. Without the detailed check there is
    // nothing more to read, so a file is found, checked and settled at once.
    if (Check && !Check->HasMore()) {
        FinishScanFile();
    }
}

void TRebuildRun::CreateTempCatalogue() {
    NewStream.emplace(TempCataloguePath(), stCreate);
    // The catalogue is set up only on a sound stream.
    if (!NewStream->Ok() || NewCatalogue.emplace(*NewStream).IsDamaged()) {
        Current = TRebuildState::CreateFailed;
    }
}

void TRebuildRun::NextScanFile() {
    // The counter doubles as a marker: while it is zero, no search has been started.
    const bool found = Counts.Checked == 0
                           ? FindFirst(DataDirPath() + ScanFileMask, faAnyFile, Search)
                           : FindNext(Search);
    if (!found) {
        // The error is taken out of DosError, so that the normal end of a search is not mistaken
        // for a failure later.
        EndSearch(std::exchange(DosError, errNone));
        return;
    }
    ++Counts.Checked;
    Check.emplace(DataDirPath() + Search.Name, Options.DetailedCheck);
}

void TRebuildRun::EndSearch(int error) {
    if (error != errNoMoreFiles) {
        SearchResult = error;
        Current = TRebuildState::SearchFailed;
        return;
    }
    // Closing is the last chance for the disk to object, so it comes before Save is offered.
    NewCatalogue.reset();
    NewStream->Close();
    Current = NewStream->Ok() ? TRebuildState::Complete : TRebuildState::WriteFailed;
}

void TRebuildRun::FinishScanFile() {
    const TScanVerdict verdict = Check->Verdict();
    TScanHeaderRec header = Check->Header();
    header.FileName = Search.Name;
    // Closes the scan file, which may be about to be erased. Verdict and header had to be copied
    // before this.
    Check.reset();
    if (verdict != TScanVerdict::Good) {
        DealWithBadFile(verdict);
    } else if (NewCatalogue->Insert(header)) {
        ++Counts.Catalogued;
    } else {
        Current = TRebuildState::WriteFailed;
    }
}

void TRebuildRun::DealWithBadFile(TScanVerdict verdict) {
    // With Prompt off, a corrupt "A.KVT" is erased without a question, but an unreadable file or
    // one named "NOTES~1.KVT" is left alone.
    const bool needsAsking = verdict != TScanVerdict::Corrupt || MayBeAlias(Search.Name);
    if (!Options.DeleteCorrupt || (needsAsking && !Options.Prompt)) {
        return;
    }
    const Word answer = Options.Prompt ? User.ConfirmDeletion(Search.Name, verdict) : cmYes;
    if (answer == cmCancel) {
        Current = TRebuildState::Cancelled;
    }
    if (answer != cmYes) {
        return;
    }
    if (Erase(DataDirPath() + Search.Name) == errNone) {
        ++Counts.Deleted;
    } else {
        User.ReportEraseFailure(Search.Name);
    }
}

bool TRebuildRun::Install() {
    CloseCatalogue();
    // The rename below needs this name to be free. It does not matter if there was no such file.
    std::ignore = Erase(OldCataloguePath());
    const int error = Rename(CataloguePath(), OldCataloguePath());
    // A catalogue that somebody has removed meanwhile is not in the way.
    if (error != errNone && error != errFileNotFound) {
        return false;
    }
    if (Rename(TempCataloguePath(), CataloguePath()) == errNone) {
        return true;
    }
    // Only a catalogue that was moved aside above can be put back.
    if (error == errNone) {
        std::ignore = Rename(OldCataloguePath(), CataloguePath());
    }
    return false;
}

} // namespace tavrolin
