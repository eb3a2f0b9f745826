/*
 * Opens two scan files, compares them into a difference list and turns the outcome into a window
 * or a message. The list receives both headers before the comparison starts. It is held by a
 * shared pointer, which is passed on to the window that shows it.
 */
#include "windows/compare/run_comparison.h"

#include "platform/ui/application.h"
#include "scanstore/catalogue.h"
#include "scanstore/messages.h"
#include "scanstore/scan_compare.h"
#include "scanstore/settings.h"
#include "shell/controls/busy_box.h"
#include "windows/compare/comparison_file.h"
#include "windows/compare/comparison_window.h"

namespace tavrolin {
namespace {

/// Comparing more files than this shows the busy box.
constexpr std::int64_t QuickComparisonFiles = 5000;

/// Nothing, after telling the user, when the file cannot be opened.
std::optional<TScanReader> OpenScan(const std::string& name) {
    auto stream = std::make_unique<TBufStream>(DataDirPath() + name, stOpenRead);
    if (!stream->Ok()) {
        ShowScanOpenError(*stream, name);
        return std::nullopt;
    }
    std::optional<TScanReader> reader(std::move(stream));
    reader->Header.FileName = name;
    return reader;
}

// A truncated list gets its message first and is still shown if it holds anything. An empty list
// opens no window.
void ShowOutcome(std::shared_ptr<TDifferenceList> list) {
    if (list->Truncated) {
        ShowTruncationMessage(list->Count() == MaxCollectionSize);
    } else if (list->Count() == 0) {
        MessageBoxSized(40, 8, "\3No differences found", mfInformation | mfOKButton);
    }
    if (list->Count() > 0) {
        ShowComparison("", std::move(list));
    }
}

} // namespace

void CompareScanFiles(TView& progress, const std::string& firstName, const std::string& secondName,
                      Byte mask) {
    auto first = OpenScan(firstName);
    auto second = OpenScan(secondName);
    // Both files have been tried by now, so two bad ones give two messages.
    if (!first || !second) {
        return;
    }
    const auto list = std::make_shared<TDifferenceList>(mask);
    // A limit of zero leaves no room for even one difference.
    if (list->Limit() == 0) {
        Application->OutOfMemory();
        return;
    }
    list->First = first->Header;
    list->Second = second->Header;

    std::optional<TBusyBox> busy;
    // Adding in 64 bits keeps two large counts from overflowing. 3000 and 2000 files stay without
    // the box; one more file brings it up.
    if (std::int64_t{list->First.FileCount} + list->Second.FileCount > QuickComparisonFiles) {
        busy.emplace("Comparing scans... Please Wait");
    }
    // When this is false and both readers are still Ok, as after a stop, nothing is shown.
    if (CompareScans(&progress, *list, *first, *second)) {
        ShowOutcome(list);
    } else if (!first->Ok() || !second->Ok()) {
        MessageBoxSized(40, 8, "\3Error comparing scans !", mfError | mfOKButton);
    }
}

} // namespace tavrolin
