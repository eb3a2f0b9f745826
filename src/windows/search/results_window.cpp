/*
 * Drives a search from the idle events of a window, one step at a time, so the user can work
 * elsewhere meanwhile. Each step updates the counts, the scan details and the list, reports any
 * trouble, and then goes on, pauses or ends. Running says whether idle events advance the search,
 * and Stepping keeps one step from starting inside another. The buttons follow Running: Resume and
 * StopRunning change both together.
 */
#include "windows/search/results_window.h"

#include "platform/base/scope.h"
#include "platform/ui/application.h"
#include "platform/ui/static_text.h"
#include "scanstore/catalogue.h"
#include "scanstore/messages.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "shell/controls/scan_info_view.h"
#include "windows/search/search_printout.h"
#include "windows/viewer/open_scan.h"

namespace tavrolin {
namespace {

constexpr TPoint SmallestSize = {64, 21};
constexpr int CatalogueChangedStop = 1008;

void ShowTruncation(bool listIsFull) {
    MessageBoxSized(
        52, 9,
        listIsFull
            ? "The list of matching files is full, and has been truncated at the maximum number of items !"
            : "The list of matching files has been truncated due to insufficient memory !",
        mfInformation | mfOKButton);
}

} // namespace

TSearchResultsWindow::TSearchResultsWindow(const TSearchCriteriaRec& criteria, bool findAll)
    : TDialog(TRect::At({}, SmallestSize), "Search Scans (" + criteria.Mask + ")", hcSearchResults),
      Run(criteria, findAll),
      Running(!Run.Finished()),
      Header(Run.Header) {
    Flags |= wfGrow | wfZoom;
    GrowMode = gfGrowAll | gfGrowRel;
    // The text is computed from the run by this function, so redrawing the window in Step is
    // enough to update the counts.
    Add<TParamText>({2, 2, 62, 3}, "Files checked: %d, matches found: %d", [this] {
        return TParamText::TParams{Run.FilesChecked, Run.Matches.Count()};
    });
    Add<TScanInfoView>({1, 4, 62, 9}, Header);
    auto& vertical = Add<TScrollBar>({61, 10, 62, 16});
    auto& horizontal = Add<TScrollBar>({2, 16, 61, 17}).WithOptions(ofPreProcess);
    Add<THeaderLine>({3, 9, 61, 10}, "Filename     Size        Date/Time      Atts Path ",
                     horizontal);
    List = &Add<TFoundFileList>({2, 10, 61, 16}, horizontal, vertical, Run.Matches)
                .WithHelp(hcFoundList)
                .WithGrowMode(gfGrowHiX | gfGrowHiY);

    constexpr Byte AtBottom = gfGrowLoY | gfGrowHiY;
    Add<TCommandButton>({2, 18, 16, 20}, "~V~iew Scan", cmViewFoundScan)
        .WithHelp(hcViewFoundScan)
        .WithGrowMode(AtBottom);
    StopButton = &Add<TVarButton>({17, 18, 31, 20}, "~S~top", cmStopSearch)
                      .WithHelp(hcStopSearch)
                      .WithGrowMode(AtBottom);
    Add<TCommandButton>({32, 18, 46, 20}, "~P~rint list", cmPrintResults)
        .WithHelp(hcPrintButton)
        .WithGrowMode(AtBottom);
    Add<TCommandButton>({47, 18, 61, 20}, "~C~lose", cmCloseResults)
        .WithHelp(hcCloseButton)
        .WithGrowMode(gfGrowAll);
    // These are of no use until the search first stops, when StopRunning enables them.
    for (const Word command : {cmViewFoundScan, cmPrintResults, cmCloseResults}) {
        DisableCommandButton(*this, command);
    }
}

TSizeLimits TSearchResultsWindow::SizeLimits() const {
    return {SmallestSize, TDialog::SizeLimits().Max};
}

// The list and header are brought up to date before Report, so that a message box appears over the
// current state.
void TSearchResultsWindow::Step() {
    // Idle passes go on under the boxes that a step opens.
    const auto stepping = ScopedValue(Stepping, true);
    const TSearchNews news = Run.Finished() ? TSearchNews::None : Run.Step();
    Header = Run.Header;
    List->FocusLastMatch();
    DrawView();
    Report(news);
    // Tested before the match, so a match that also ends the run disables the button and does not
    // offer to continue.
    if (Run.Finished()) {
        StopRunning();
        StopButton->SetState(sfDisabled, true);
    } else if (news == TSearchNews::Match) {
        Pause();
    } else {
        KeepIdling();
    }
}

void TSearchResultsWindow::Report(TSearchNews news) {
    switch (news) {
    case TSearchNews::ScanNotOpened:
        ShowScanOpenError(Run.FailedStream(), Run.FailedFileName());
        break;
    case TSearchNews::ScanUnreadable:
        ShowScanAccessError();
        break;
    case TSearchNews::CatalogueUnreadable:
        ShowCatalogueError();
        break;
    case TSearchNews::Truncated:
        // A list at its maximum size was cut off for being full; a shorter one ran out of memory.
        ShowTruncation(Run.Matches.Count() == MaxCollectionSize);
        break;
    case TSearchNews::None:
    case TSearchNews::Match:
        break;
    }
}

// Only allows stepping again; the next idle event does the work. Viewing and printing stay as they
// were, so earlier matches remain usable during the search.
void TSearchResultsWindow::Resume() {
    Running = true;
    StopButton->SetTitle("~S~top", cmStopSearch, hcStopSearch);
    DisableCommandButton(*this, cmCloseResults);
}

void TSearchResultsWindow::Pause() {
    StopButton->SetTitle("Con~t~inue", cmContinueSearch, hcContinueSearch);
    StopRunning();
}

// Serves both a pause and the end of a run. Closing is possible from here on, but viewing and
// printing need at least one match.
void TSearchResultsWindow::StopRunning() {
    Running = false;
    const bool anyMatch = Run.Matches.Count() > 0;
    EnableCommandButton(*this, cmCloseResults);
    EnableCommandButton(*this, cmViewFoundScan, anyMatch);
    EnableCommandButton(*this, cmPrintResults, anyMatch);
    OfferPrint(anyMatch);
}

void TSearchResultsWindow::ViewFocusedMatch() {
    // A copy, because the run may add to the list while the viewer shows a message.
    const TFoundFile found = Run.Matches.At(List->Focused);
    // Without a viewer there is nothing to point at the match, so the command ends quietly.
    if (TView* viewer = OpenScanView(found.Scan, false)) {
        Message(*viewer, evBroadcast, cmShowFoundItem, TEventInfo::Of<TFoundFile>(found));
    }
}

// If the record cannot be loaded, the details shown before stay.
void TSearchResultsWindow::ShowScanOfFocusedMatch() {
    if (const auto record = Catalogue->LoadRecord(Run.Matches.At(List->Focused).Scan)) {
        Header = *record;
    }
}

bool TSearchResultsWindow::HandleCommand(Word command) {
    switch (command) {
    case cmStopSearch:
        Pause();
        return true;
    case cmContinueSearch:
        Resume();
        return true;
    case cmPrintResults:
    case cmPrint:
        PrintResults(Run);
        return true;
    case cmViewFoundScan:
        ViewFocusedMatch();
        return true;
    case cmCloseResults:
        Close();
        return true;
    // Claiming the command during a search stops the window from closing. Once the search is
    // stopped, the base class gets it.
    case cmClose:
        return Running;
    // The first cancel pauses a running search, and a later one goes to the base class.
    case cmCancel:
        if (!Running) {
            return false;
        }
        Pause();
        return true;
    default:
        return false;
    }
}

void TSearchResultsWindow::HandleBroadcast(TEvent& event) {
    switch (event.Command) {
    case cmListFocusChanged:
        // During a run Header follows the scan being searched, and FocusLastMatch also causes this
        // broadcast, so the focused match must not replace it then.
        if (!Running) {
            ShowScanOfFocusedMatch();
        }
        break;
    case cmHasSelectedScans:
    // By clearing this the window answers that it holds the catalogue, since its matches refer to
    // scans there. A change that comes all the same ends in Halt.
    case cmLocksCatalogue:
        ClearEvent(event);
        break;
    case cmCatalogueChanged:
        Halt(CatalogueChangedStop);
    default:
        break;
    }
}

void TSearchResultsWindow::HandleEvent(TEvent& event) {
    if (event.What == evCommand && HandleCommand(event.Command)) {
        ClearEvent(event);
    } else if (event.What == evBroadcast) {
        HandleBroadcast(event);
    } else if (event.What == evIdle && Running && !Stepping) {
        Step();
    }
    TDialog::HandleEvent(event);
}

} // namespace tavrolin
