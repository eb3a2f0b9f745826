/*
 * Prints a scan from the viewer and compares the result byte for byte, or by its beginning and
 * end, for text file, coded file and printer. ViewWithPrinter opens the viewer and then puts in a
 * single printer with visible codes; Printed works through the dialogs and returns what arrived at
 * the destination. The tests vary what is printed and how far it is clipped, and also take away
 * memory or part of the scan file during the work.
 */
#include "windows/viewer/viewer_fixture.h"

#include "platform/base/code_page.h"
#include "platform/base/memory.h"
#include "shell/printing/printer_set.h"

namespace tavrolin {
namespace {

std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

const std::string Heading = "SCAN PRINTOUT:\n\r\r\n";

std::string Information(const std::string& scope) {
    return Lines({"Scan Information:\n\r", //
                  "     Scan of drive: C                 Drive type : Hard disk",
                  "     Volume label : WORK              Serial no. : 1A2B-3C4D",
                  "     Description  : Monday",
                  "     Scanned      : 10:30 03/15/24    File name  : Scan0000.kvt",
                  "\n\rPrintout of : " + scope, ""});
}

class ScanPrintout : public TViewerTest {
protected:
    /// One printer, whose codes are readable.
    void ViewWithPrinter() {
        Box.AddPrinter(1);
        StartWithScan();
        View();
        TPrinterRec printer = {.Name = "Plain"};
        // Text in inner quotes is sent as it stands, while a bare number is a character code: 12
        // comes out as the form feed that the tests expect as \f.
        printer.Codes[pcReset1] = "'R'";
        printer.Codes[pcAfterPrinting] = "'Z'";
        printer.Codes[pcExpandedOn] = "'<'";
        printer.Codes[pcExpandedOff] = "'>'";
        printer.Codes[pcFormFeed] = "12";
        PrinterSet.FreeAll();
        PrinterSet.Insert(printer);
        PrinterSet.Selected = 0;
    }

    // PrinterSet is global and outlives the test, so the printer put in above would still be there
    // for the next one.
    ~ScanPrintout() override { PrinterSet = {}; }

    /// `keys` are typed into the options dialog.
    std::string Printed(std::string_view keys, TDestination destination = dnTextFile) {
        // Both destinations are cleared first, so that what is read back comes from this printout
        // alone and no file of that name is in the way.
        Box.Write("LPT1");
        Box.Remove("Z/OUT.TXT");
        PrinterSet.Destination = destination;
        App().Press(kbAltF10).Type("p").Type(keys).Press(kbEnter).Press(kbEnter);
        if (destination == dnPrinter) {
            return Box.Read("LPT1");
        }
        App().Type("Z:\\OUT.TXT").Press(kbEnter);
        return Box.Read("Z/OUT.TXT");
    }
};

TEST_F(ScanPrintout, TheTreeWithItsFilesGoesToEachDestinationInItsOwnCharacters) {
    ViewWithPrinter();
    App().Type("*");
    const std::string information = Information("Files and directories");
    const std::string boxes =
        Lines({" C:", //
               " │                          a       .zip           5 04/03/50 09:05 ar··"_cp,
               " │                          b       .txt       1,200 04/03/95 09:05 a···"_cp,
               " │                          c                      5 04/03/01 09:05 a···"_cp,
               " ├──DOCS"_cp,
               " │  │                       note    .txt           7 04/03/01 09:05 a···"_cp,
               " │  └──PROGRAMS.OLD"_cp,
               " │                          x       .exe           1 04/03/01 09:05 a···"_cp,
               " │                          y       .exe           2 04/03/01 09:05 a···"_cp,
               " └──T~MP"_cp});
    std::string ascii = boxes;
    // In the code page a box character is a single byte, so byte 0 is the one to replace and byte
    // 1 its plain substitute. In UTF-8 these indexes would pick parts of one character.
    for (const std::string& boxAndPlain : {"│|"_cp, "├|"_cp, "└\\"_cp, "─-"_cp}) {
        std::ranges::replace(ascii, boxAndPlain[0], boxAndPlain[1]);
    }
    EXPECT_EQ(Printed("b"), Heading + information + boxes);
    EXPECT_EQ(Printed("b", dnCodedFile), "<" + Heading + ">" + information + boxes + "\f");
    // R is the reset and the first > switches expanded print off before the heading switches it
    // on. Z follows the last form feed.
    EXPECT_EQ(Printed("b", dnPrinter), "R><" + Heading + ">" + information + ascii + "\fZ");
}

TEST_F(ScanPrintout, FilesArePrintedAsListedOrOnlyAsFarAsTheyShow) {
    AddMany(20);
    ViewWithPrinter();
    App().Press(kbAltF10).Type("d").Press(kbAltF10).Type("osda").Press(kbEnter);
    EXPECT_EQ(Printed(""),
              Heading + Information("Files only") +
                  Lines({"C:", "     c           ", "     b       .txt", "     a       .zip"}));
    App().Type("+").Press(kbCtrlPgDn);
    EXPECT_THAT(Printed(""), testing::EndsWith(Lines({"", "C:\\T~MP", "     No files..."})));

    App().Press(kbUp).Press(kbAltF10).Type("od").Press(kbEnter).Press(kbTab).Press(kbPgDn);
    App().Press(kbDown);
    std::string visible;
    // Counts from f119 down to f111, the nine files that fit in the list when it is clipped.
    for (int number = 119; number > 110; --number) {
        visible += "     f" + std::to_string(number) + "         04/03/01 09:05\r\n";
    }
    EXPECT_EQ(Printed("o"), Heading + Information("Files only (Clipped to visible on screen)") +
                                "C:\\DOCS\r\n" + visible);
}

TEST_F(ScanPrintout, DirectoriesArePrintedAsExpandedToAnyDepth) {
    constexpr int depth = 100;
    std::string path = "C/docs";
    for (int level = 2; level <= depth; ++level) {
        path += "/d";
    }
    Box.MakeDirectory(path);
    ViewWithPrinter();
    EXPECT_EQ(Printed("d"), Heading + Information("Directories only") + "+C:\r\n");

    App().Type("*").Press(kbCtrlPgDn);
    // DOCS is level 1 and its branch stands in column 1; each level adds 3, so level 100 stands in
    // column 298. The prefix takes 5 columns, which leaves 3 * 100 - 7 = 293 spaces.
    const std::string end = Lines({" │  │"_cp + std::string(3 * depth - 7, ' ') + "└──D"_cp,
                                   " │  └──PROGRAMS.OLD"_cp, " └──T~MP"_cp});
    EXPECT_THAT(Printed("d"), testing::EndsWith(end));

    const std::string head =
        Heading + Information("Directories only (Clipped to visible on screen)");
    const std::string clipped = Printed("d "); // A new scope passes the focus on to its box.
    EXPECT_THAT(clipped, AllOf(testing::StartsWith(head), testing::EndsWith(end)));
    EXPECT_EQ(std::ranges::count(clipped.substr(head.size()), '\n'), 11);
}

TEST_F(ScanPrintout, ADirectoryThatMemoryCannotHoldIsPrintedAsFarAsItGoes) {
    AddMany(400);
    ViewWithPrinter();
    App().Type("*").Press(kbAltF10).Type("pb").Press(kbEnter).Click("File (ASCII").Press(kbEnter);
    App().Type("Z:\\OUT.TXT");
    const std::int64_t available = MemAvail();
    // Memory is taken away only after the dialogs are filled in, so the shortage meets the
    // printing itself. It is given back before the screen is checked.
    SetMemAvail(0);
    App().Press(kbEnter);
    SetMemAvail(available);
    EXPECT_THAT(Screen(), AllOf(Shows("The files list has been truncated"),
                                Shows("due to insufficient memory !")));
    App().Press(kbEnter);
    // The message does not end the printout: files up to f499 are there, and so are the
    // directories after them.
    EXPECT_THAT(Box.Read("Z/OUT.TXT"),
                AllOf(testing::HasSubstr("f499"), testing::EndsWith("T~MP\r\n")));
    EXPECT_THAT(Screen(), Shows("Scan of Drive"));
}

TEST_F(ScanPrintout, AScanThatCannotBeReadEndsThePrintoutAndTheViewer) {
    AddMany(300);
    ViewWithPrinter();
    App().Type("+");
    std::filesystem::resize_file(Box.Path("Z/Scan0000.kvt"), 3000);
    Printed("b", dnPrinter);
    EXPECT_THAT(Screen(), Shows("Error accessing scan !"));
    App().Press(kbEnter);
    // Even when reading fails after the line of DOCS, the form feed and the closing code are still
    // sent, so the printer is not left in the middle of a page.
    EXPECT_THAT(Box.Read("LPT1"), testing::EndsWith("DOCS\r\n\fZ"));
    EXPECT_THAT(Screen(), Not(Shows("Scan of Drive")));
}

} // namespace
} // namespace tavrolin
