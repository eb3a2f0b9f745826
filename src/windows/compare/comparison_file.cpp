/*
 * Reads and writes difference lists as files, and tells the user why a load failed. A load tests
 * the path, reads header and list from one stream, checks the stream's status and then judges how
 * complete the list is; each step relies on the one before. Writing puts down the same header and
 * list in the same order, so the reading and writing sides have to change together.
 */
#include "windows/compare/comparison_file.h"

#include "platform/dos/path.h"
#include "platform/streams/buf_stream.h"
#include "platform/streams/objects.h"
#include "platform/streams/replace_file.h"
#include "platform/ui/application.h"
#include "scanstore/file_checks.h"
#include "scanstore/file_header.h"
#include "scanstore/file_names.h"
#include "scanstore/messages.h"
#include "shell/controls/file_select_dialog.h"
#include "shell/controls/help_contexts.h"
#include "windows/compare/recent_comparison.h"

namespace tavrolin {
namespace {

constexpr std::string_view Signature = "Tavrolin comparison";
constexpr Word ErrorBox = mfError | mfOKButton;

// Marks the stream corrupt when the header is not accepted, no list comes out or bytes are left
// over after it. A truncated list stopped early, so leftover bytes are no sign of damage there.
// The caller can therefore judge the result by the stream's status.
std::unique_ptr<TDifferenceList> ReadComparison(TStream& stream) {
    auto list =
        ReadFileHeader(stream, ScanFileVersion, Signature) ? Get<TDifferenceList>(stream) : nullptr;
    if (list == nullptr || (!list->Truncated && stream.GetPos() != stream.GetSize())) {
        stream.MarkCorrupt();
    }
    return list;
}

/// Another program, or another window, has the file open.
bool IsHeldElsewhere(int error) {
    return error == errAccessDenied || error == errSharingViolation || error == errLockViolation;
}

void ShowLoadError(const TStream& stream, const std::string& path) {
    if (stream.Status == stInitError) {
        ShowErrorDialog(stream.ErrorInfo, FileNameOf(path));
    } else if (stream.Status == stCorrupt) {
        MessageBoxSized(
            60, 9, "\3File " + FileNameOf(path) + " is not an undo file or is corrupt !", ErrorBox);
    } else {
        MessageBoxSized(50, 9, "\3Error loading file !", ErrorBox);
    }
}

} // namespace

std::optional<std::string> SelectComparisonFile() {
    TFileSelectDialog dialog(ComparisonWildCard, " Select Comparison File", "File Name");
    dialog.HelpCtx = hcSelectComparisonFile;
    return ExecuteDialog(dialog) == cmOK ? std::optional(dialog.GetData()) : std::nullopt;
}

std::shared_ptr<TDifferenceList> LoadComparisonFile(const std::string& path) {
    if (!ValidView()) {
        return nullptr;
    }
    const int error = CanOpenFile(path);
    if (IsHeldElsewhere(error)) {
        MessageBoxSized(62, 9,
                        "\3File " + FileNameOf(path) + " cannot be opened - sharing violation !",
                        ErrorBox);
        return nullptr;
    }
    if (error != errNone) {
        ShowErrorDialog(error, FileNameOf(path));
        return nullptr;
    }
    TBufStream stream(path, stOpenRead);
    auto list = ReadComparison(stream);
    // A null list has marked the stream corrupt, so past this check the list can be used without a
    // null test.
    if (!stream.Ok()) {
        ShowLoadError(stream, path);
        return nullptr;
    }
    // Truncated means that this load ran short, and the partial list is released before the
    // message appears. A list with Complete unset was cut short earlier, when it was made, and is
    // still loaded.
    if (list->Truncated) {
        list.reset();
        MessageBoxSized(45, 9, "\3Insufficient RAM to load file !", ErrorBox);
        return nullptr;
    }
    if (!list->Complete) {
        // Differences may have been deleted since, but the limit still tells how far the list grew.
        ShowTruncationMessage(list->Limit() == MaxCollectionSize);
    }
    if (list->Count() > 0) {
        RecentList.Add(std::make_unique<TRecentComparison>(path));
    }
    return list;
}

bool WriteComparisonFile(const std::string& path, TDifferenceList& list) {
    const auto write = [&](TStream& stream) {
        WriteFileHeader(stream, ScanFileVersion, Signature);
        Put(stream, list);
    };
    return ReplaceFile(path, write).Ok();
}

void ShowTruncationMessage(bool wasFull) {
    const std::string reason = wasFull ? "as it has exceeded the maximum number allowed !"
                                       : "due to insufficient memory !";
    MessageBoxSized(52, 9, "The list of differences has been truncated " + reason,
                    mfInformation | mfOKButton);
}

} // namespace tavrolin
