/*
 * Prints a viewer's scan as text, once the options and the destination are chosen and the file
 * list has finished loading. The job writes a heading and the scan's details, then either the rows
 * of the file pane or the rows of the tree, each of which can be followed by its directory's
 * files. The file list is printed from what the pane holds, while files below tree rows are read
 * from the scan for each directory. A failed read ends the printout and closes the viewer.
 */
#include "windows/viewer/scan_printout.h"

#include "platform/base/text.h"
#include "platform/dos/path.h"
#include "scanstore/messages.h"
#include "shell/printing/printout.h"
#include "windows/viewer/print_options_dialog.h"
#include "windows/viewer/viewer_failure.h"
#include "windows/viewer/viewer_window.h"

namespace tavrolin {
namespace {

constexpr TGraphChars AsciiGraphChars = {'|', '|', '\\', '-'};
/// The columns before a file's line in a tree.
constexpr int FileGraphWidth = 28;
const std::string Indent(5, ' ');

/// By TPrintScope.
constexpr const char* ScopeTexts[] = {"Files only", "Directories only", "Files and directories"};

class TScanPrintout {
public:
    TScanPrintout(TPrinter& printer, TScanViewWindow& window, TPrintScanOptions options)
        : Printer(printer), Window(window), Options(options) {}

    void Run() {
        PrintScanHeader();
        if (Options.Scope == TPrintScope::Files) {
            PrintFileList();
        } else {
            PrintTree();
        }
    }

private:
    struct TRows {
        int First;
        int End;
    };

    /// Which of a pane's `count` rows are printed, when it shows `shown` of them from `top` on.
    TRows RowsToPrint(int count, int top, int shown) const {
        // End is exclusive. With 15 rows, top 10 and 9 shown, clipping gives rows 10 to 14, as
        // min(19, 15) stops at the count; unclipped it gives 0 to 14.
        return Options.Clipped ? TRows{top, std::min(top + shown, count)} : TRows{0, count};
    }

    void PrintScanHeader();
    void PrintFileList();
    void PrintTree();
    bool PrintDirFiles(int row);

    TPrinter& Printer;
    TScanViewWindow& Window;
    const TPrintScanOptions Options;
    // Set from Printer, so it has to stay declared after it: members are initialised in the order
    // of declaration.
    const TGraphChars Chars = Printer.Setup.BoxChars ? BoxGraphChars : AsciiGraphChars;
};

void TScanPrintout::PrintScanHeader() {
    PrintHeading(Printer, "SCAN PRINTOUT:");
    Printer.WriteLn("Scan Information:" + EmptyLine);
    PrintScanInfo(Printer, Window.Reader.Header);
    Printer.WriteLn(EmptyLine + "Printout of : " + ScopeTexts[static_cast<int>(Options.Scope)] +
                    (Options.Clipped ? " (Clipped to visible on screen)" : ""));
    Printer.WriteLn();
}

void TScanPrintout::PrintFileList() {
    const TScanFileList& list = *Window.FileList;
    Printer.WriteLn(Window.Tree->FocusedPath());
    if (list.Range == 0) {
        Printer.WriteLn(Indent + "No files...");
    }
    // For an empty list the range is empty too, so nothing follows the line above.
    const auto [first, end] = RowsToPrint(list.Range, list.TopItem, list.ItemsShown());
    for (int item = first; item < end; ++item) {
        Printer.WriteLn(Indent + list.GetText(item));
    }
}

void TScanPrintout::PrintTree() {
    const TScanTree& tree = *Window.Tree;
    const auto [first, end] = RowsToPrint(tree.Count(), tree.Delta().Y, tree.Size.Y);
    // Asked before each row, so a stopped job starts no further directory.
    for (int row = first; row < end && !Printer.Stopped(); ++row) {
        const TOutlineNode& node = tree.GetNode(row);
        const bool bareRoot = row == 0 && !node.HidesChildren();
        Printer.WriteLn((bareRoot ? " " : CreateGraph(node, Chars)) + tree.GetText(node));
        // On false the viewer has already been told to close, so the rest of the tree is given up.
        if (Options.Scope == TPrintScope::Both && !PrintDirFiles(row)) {
            return;
        }
    }
}

/// False when the scan cannot be read.
bool TScanPrintout::PrintDirFiles(int row) {
    // A cursor of its own walks the directory, so the window's reader is not the one being moved.
    TScanCursor cursor = Window.Reader;
    TScanFileCollection files(Window.ViewOptions);
    cursor.GotoDir(Window.Tree->DirPosAt(row));
    // Ends at the last file, on a failed read or when the collection takes no more. The two checks
    // below tell these apart: a failed read prints none of the files, a truncated list prints
    // those that were collected.
    while (cursor.ReadFile() && files.Insert(cursor.CurFile)) {
    }
    if (!cursor.Ok()) {
        FailViewer(Window, cursor);
        return false;
    }
    if (files.Truncated) {
        MessageBoxSized(45, 9, "The files list has been truncated\rdue to insufficient memory !",
                        mfInformation | mfOKButton);
    }
    // Padding to a fixed width lines up the files of shallow and deep directories: a graph of 9
    // columns gets 19 spaces.
    const std::string graph =
        PadRight(GraphBelow(Window.Tree->GetNode(row), Chars), ' ', FileGraphWidth);
    for (const TScanFileRec& file : files.InOrder()) {
        Printer.WriteLn(graph + FormatFileLine(file, Window.ViewOptions));
    }
    return true;
}

} // namespace

void PrintScan(TScanViewWindow& window) {
    const auto options = AskPrintScanOptions();
    // Each step runs only if the one before it succeeded. Loading has to be finished before
    // printing, because PrintFileList takes the list's Range as the number of files.
    if (!options || !SelectOutputDestination() || !window.FileList->FinishLoading()) {
        return;
    }
    Print(std::string("Scan of drive:") + DriveLetter(window.Reader.Header.Drive),
          [&](TPrinter& printer) { TScanPrintout(printer, window, *options).Run(); });
}

} // namespace tavrolin
