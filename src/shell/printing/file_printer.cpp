/*
 * Sends a print job to a file chosen by the user. StartJob must come first, as it asks for the
 * name and opens the stream that WriteStr and EndJob use.
 */
#include "shell/printing/file_printer.h"

#include "platform/dos/path.h"
#include "platform/ui/application.h"
#include "platform/ui/file_dialog.h"
#include "scanstore/file_checks.h"
#include "shell/controls/common_dialogs.h"

namespace tavrolin {
namespace {

std::optional<std::string> AskFileName() {
    TFileDialog dialog("*.*", "Print to file", "File Name");
    dialog.SetData("");
    return ExecuteDialog(dialog) != cmCancel ? std::optional(dialog.GetData()) : std::nullopt;
}

} // namespace

// WriteStr and EndJob use Stream unless the job is stopped, so a path that leaves it empty has to
// end with the job stopped.
void TFilePrinter::StartJob() {
    const auto path = AskFileName();
    if (!path) {
        ErrorCode = peCancelled;
        return;
    }
    // Kept for error messages, without drive and directory: C:\OUT\LIST.TXT gives LIST.TXT.
    const TSplitPath parts = FSplit(*path);
    FileName = parts.Name + parts.Ext;

    // A file that cannot be read may be there all the same, and must not be emptied unasked.
    const int found = TFile().Open(*path, stOpenRead);
    const bool exists = found == errNone || found == errAccessDenied;
    // An error other than a missing file or denied access leaves unknown what is there, so nothing
    // is created.
    if (!exists && !IsMissingFile(found)) {
        ReportWriteError(FileName);
    } else if (exists && !ConfirmOverwrite(*path)) {
        ErrorCode = peCancelled;
    } else {
        Stream.emplace(*path, stCreate);
        CheckReady();
    }
}

std::unique_ptr<TView> TFilePrinter::OpenPrintWindow(const std::string& /*title*/) {
    return nullptr;
}

void TFilePrinter::WriteStr(std::string_view text) {
    if (!Stopped()) {
        Stream->Write(AsBytes(text));
        CheckReady();
    }
}

void TFilePrinter::EndJob() {
    if (!Stopped()) {
        Stream->Close();
        CheckReady();
    }
}

void TFilePrinter::CheckReady() {
    if (!Stream->Ok()) {
        ReportWriteError(FileName);
    }
}

} // namespace tavrolin
