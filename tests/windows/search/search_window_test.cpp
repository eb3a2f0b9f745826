/*
 * Tests the search from the criteria window to the results window and its printouts, as a user
 * would work with them. Scans are added to the catalogue directly, then Seek or the keys fill in
 * the criteria and start a search. The search runs in the background, so PauseAfter catches it
 * half-way while other windows are used, and Continue lets it finish. Buttons sums up the state of
 * the front results window: S while it runs, G when it can go on, V and P when there are matches
 * to view and print.
 */
#include "windows/search/search_fixture.h"

#include "platform/base/code_page.h"
#include "platform/ui/application.h"
#include "shell/controls/command_button.h"
#include "shell/controls/commands.h"
#include "shell/printing/printer_set.h"
#include "support/app/printing.h"

namespace tavrolin {
namespace {

class Search : public TSearchTest {
protected:
    // The printer set is global, so a printer that one test adds would otherwise show up in the
    // next.
    ~Search() override { PrinterSet = {}; }

    // Three entries on each drive, directories included, so a full search checks 6. Four of them
    // match *.txt.
    void AddTwoScans() {
        AddScan(
            'C',
            {{"A.TXT", 1200, Noon()}, {"DOS\\", 0, Noon()}, {"DOS\\B.TXT", 5, Noon(), faHidden}});
        AddScan('D', {{"C.TXT"}, {"D.TXT"}, {"E.COM"}}, dtCdRom);
    }

    // A new directory begins after each 100 files and counts as an entry too, so 1000 files make
    // 1010 entries.
    static TTree ManyFiles(int count) {
        TTree tree;
        for (int i = 0; i < count; ++i) {
            tree.push_back({"D" + std::to_string(i / 100) + "\\F" + std::to_string(i)});
        }
        return tree;
    }

    /// Starts again with a catalogue that lists the only scan so many times.
    void RepeatScan(int count) {
        // Needs a stored scan, and reads its record before the catalogue file is replaced. The
        // copies all name the same scan file.
        TScanHeaderRec record = *Catalogue->LoadRecord(0);
        std::string records;
        for (int i = 0; i < count; ++i) {
            ++record.ScanTime;
            // Comes after the change of time and before the encoding, so that the stored checksum
            // fits the record.
            record.UpdateChecksum();
            const TScanHeaderBytes bytes = EncodeScanHeader(record);
            records.append(bytes.begin(), bytes.end());
        }
        Box.Write("Z/Quenmora.cat", records);
        // The running program still has the old catalogue, so it is started again to read the new
        // file.
        Start();
        ASSERT_EQ(Catalogue->Count(), count);
    }

    /// The first letters of the front window's buttons that work: View, Stop, Go on, Print, Close.
    static std::string Buttons() {
        // The order here is the order of the letters in the result, so "VPC" means that Stop and
        // Continue are disabled.
        const std::pair<char, Word> buttons[] = {{'V', cmViewFoundScan},
                                                 {'S', cmStopSearch},
                                                 {'G', cmContinueSearch},
                                                 {'P', cmPrintResults},
                                                 {'C', cmCloseResults}};
        std::string enabled;
        for (const auto& [letter, command] : buttons) {
            if (IsCommandButtonEnabled(*Desktop->Current(), command)) {
                enabled += letter;
            }
        }
        return enabled;
    }

    // A wrong message fails the test but is still closed, so the steps that follow are not blocked
    // by it.
    void Dismiss(const char* message) {
        EXPECT_THAT(Screen(), Shows(message));
        App().Press(kbEnter);
    }
};

TEST_F(Search, FindAllListsTheMatchesAndLocksTheCatalogue) {
    AddTwoScans();
    Seek(" *.txt ").Press(kbEnter);
    EXPECT_THAT(Screen(),
                AllOf(Shows("Search Scans (*.txt)"), Shows("Files checked: 6, matches found: 4"),
                      Shows("A       .TXT       1,200 02/29/96 12:30 a··· c:\\a.txt"),
                      Shows("···h c:\\dos\\b.txt"), Shows("About D")));
    EXPECT_EQ(Buttons(), "VPC");
    // The focus starts on the last match, d.txt. Two lines up is b.txt, which belongs to the scan
    // of C.
    EXPECT_THAT(App().Press(kbUp).Press(kbUp).Screen(), Shows("About C"));
    // Erasing is refused while a results window is open, since its matches refer to the scans.
    // Enter closes the message.
    App().Run([] { EraseScan(0); }).Press(kbEnter);
    EXPECT_EQ(Catalogue->Count(), 2);

    App().Click("Close");
    Seek("none").Press(kbEnter);
    EXPECT_EQ(Buttons(), "C");
    // The first key closes the results and the second the criteria window behind them.
    App().Press(kbAltF3).Press(kbAltF3);
    EXPECT_EQ(Desktop->Current(), nullptr);
}

TEST_F(Search, TheCriteriaOpenOnTheNameToLookForAndAScopeMovesOnToItsField) {
    AddTwoScans();
    App().Press(kbF8).Type("*.com");
    EXPECT_THAT(Screen(),
                AllOf(Shows("For (filename/wild card):   *.com "),
                      Shows("Enter filename or mask (*, ? wildcard characters allowed)")));
    // Choosing this scope moves the focus to its field, so the letter can be typed at once, and it
    // appears in upper case.
    App().Click("drive letter").Type("d");
    EXPECT_THAT(Screen(), AllOf(Shows("Drive letter:  D "), Shows("Enter drive letter")));
    App().Press(kbEnter);
    EXPECT_THAT(Screen(), AllOf(Shows("Search Scans (*.com)"), Shows("matches found: 1")));
}

TEST_F(Search, FindFirstContinuesToTheEndOfTheLastScan) {
    AddTwoScans();
    Seek("*.txt").Click("Find First");
    // Continue is still offered after the fourth match, because the search has yet to reach the
    // end of the last scan. The last click finds nothing more and completes the count of 6.
    for (const char* count : {"1", "2", "3", "4"}) {
        EXPECT_THAT(Screen(), Shows(std::string("matches found: ") + count));
        EXPECT_EQ(Buttons(), "VGPC");
        App().Click("Continue");
    }
    EXPECT_THAT(Screen(), Shows("Files checked: 6, matches found: 4"));
    EXPECT_EQ(Buttons(), "VPC");
}

TEST_F(Search, EachScopeNeedsItsChoice) {
    AddTwoScans();
    App().Press(kbF8).Click("Specific scan").Click("Find All");
    Dismiss("A scan must be selected !");
    App().Click("Select»").Choose("About D").Click("Find All");
    EXPECT_THAT(Screen(), AllOf(Shows("matches found: 3"), Shows("d:\\e.com")));
    // Going to another scope and back drops the scan chosen before, so it has to be selected
    // again.
    App().Click("Close").Click("All scans").Click("Specific scan").Click("Find All");
    Dismiss("A scan must be selected !");

    App().Click("drive letter").Click("Find All");
    Dismiss("Invalid drive letter !");
    App().Type("c").Press(kbEnter);
    EXPECT_THAT(Screen(), AllOf(Shows("matches found: 3"), Shows("c:\\dos\\ ")));

    App().Click("Close").Click("type of drive").Click("Find All");
    Dismiss("A drive type must be selected !");
    App().Click("Select»").Choose(DriveTypeName(dtCdRom)).Click("Find All");
    EXPECT_THAT(Screen(), AllOf(Shows("matches found: 3"), Shows("d:\\e.com")));
}

TEST_F(Search, OnlyFieldsThatAreShownMustBeValid) {
    AddTwoScans();
    Seek("a;b").Press(kbEnter);
    Dismiss("Invalid file name !");
    // Up from "All dates" gives "On". The field ignores the x and, when left, rewrites 2/3/6 as
    // 02/03/06.
    Seek("*.*").Press(kbTab).Press(kbUp).Press(kbTab).Type("2/x3/6").Press(kbTab);
    EXPECT_THAT(Screen(), Shows("[   On   ]   02/03/06"));
    // This year keeps its four digits, because 75 alone would be read as 1975.
    App().Press(kbShiftTab).Type("1/2/2075").Press(kbTab);
    EXPECT_THAT(Screen(), Shows("1/2/2075"));
    App().Press(kbShiftTab).Type("2/30/96").Press(kbEnter);
    Dismiss("valid date in MM/DD/YY");
    // Going back to "All dates" hides the field with the impossible date, which then no longer
    // matters. The time condition now shows its field, and that is still empty.
    App().Press(kbShiftTab).Press(kbDown).Press(kbTab).Press(kbDown).Press(kbEnter);
    Dismiss("valid time in HH:MM:SS");
    // One click on an attribute asks for it to be unset. That drops the hidden b.txt and the
    // directory DOS, and the files of D have no time from noon on, so a.txt is left.
    App().Type("12:0:0").Click("Hidden").Click("Directory").Press(kbEnter);
    EXPECT_THAT(Screen(), AllOf(Shows("matches found: 1"), Shows("c:\\a.txt")));

    // A window with an invalid mask must still close without complaint.
    Seek(";").Press(kbAltF3);
    EXPECT_THAT(Screen(), Not(Shows("Search Criteria")));
}

TEST_F(Search, ViewScanLandsOnAMatchTwelveLevelsDown) {
    std::string path;
    // Twelve levels of 9 characters make a path of 108, too wide for the window, so the name comes
    // into view after scrolling right.
    for (char level = 'A'; level < 'M'; ++level) {
        path += std::string("LEVEL--") + level + '\\';
    }
    AddScan('C', {{path + "AAA"}, {path + "NEEDLE", 77}, {path + "ZZZ"}, {"OTHER\\X"}});
    AddScan('D', {{"X"}}, dtFloppy);
    Seek("needle").Press(kbEnter);
    for (int column = 0; column < 110; ++column) {
        App().Press(kbRight);
    }
    EXPECT_THAT(Screen(), Shows("level--l\\needle"));
    // Changes the order of the catalogue after the search, and View Scan must still open the scan
    // of C. The 77 bytes are those of NEEDLE, next to AAA and ZZZ in its directory.
    Catalogue->SetSort(skDriveType);
    App().Click("View Scan");
    EXPECT_THAT(Screen(), AllOf(Shows("Scan of Drive"), Shows("77 bytes in 3 files")));
}

TEST_F(Search, DamagedScansAreReportedAndSkipped) {
    for (const char letter : {'A', 'B', 'C', 'D', 'E'}) {
        AddScan(letter, {{"DIR\\ONE"}, {"DIR\\TWO"}});
    }
    // Taken while the file is whole, so that D can be cut short by just its last two bytes.
    const std::string sound = Box.Read("Z/D.kvt");
    Box.Remove("Z/A.kvt");
    Box.Write("Z/B.kvt", std::string(200, 'x'));
    Box.Write("Z/C.kvt", "");
    Box.Write("Z/D.kvt", sound.substr(0, sound.size() - 2));
    Seek("two").Press(kbEnter);
    // The messages come in the order of the drives: A is missing, B is junk, C is empty and D ends
    // too early. The search goes on after each and still finds the file on E.
    Dismiss("Cannot find scan : A.kvt");
    Dismiss("Corrupt scan record");
    Dismiss("Corrupt scan record");
    Dismiss("Error accessing scan !");
    EXPECT_THAT(Screen(), AllOf(Shows("matches found: 1"), Shows(" e:\\dir\\two")));
    EXPECT_EQ(Buttons(), "VPC");
}

TEST_F(Search, AnUnreadableCatalogueIsReportedOnce) {
    AddScan('C', {{"ONE"}});
    RepeatScan(1000); // more than the catalogue keeps in memory
    // Empties the file under the running program, so records that are not in memory can no longer
    // be read.
    Box.Write("Z/Quenmora.cat", "");
    Seek("one").Press(kbEnter);
    Dismiss("Error accessing catalogue");
    // The search gives up at the first failure; going on would bring the same message for one scan
    // after another.
    EXPECT_THAT(Screen(), Not(Shows("Error accessing")));
    EXPECT_THAT(Buttons(), testing::EndsWith("C"));
}

TEST_F(Search, StopsOnEscapeAndWhenTheListIsFull) {
    AddScan('C', ManyFiles(17'000));
    Seek("*.*").PauseAfter(2).Press(kbEnter);
    EXPECT_EQ(Buttons(), "S");
    // Neither key removes the window of a running search. After both it has stopped and can go on.
    App().PauseAfter(1).Press(kbAltF3).Press(kbEsc);
    EXPECT_EQ(Buttons(), "VGPC");
    App().Click("Continue");
    // 17,000 files and 170 directories are more than the list holds. A full list ends the search
    // for good, so Continue is no longer offered.
    Dismiss("The list of matching files is full");
    EXPECT_THAT(Screen(), Shows("matches found: 16380"));
    EXPECT_EQ(Buttons(), "VPC");
}

TEST_F(Search, CanBePrintedAfterEndingUnderADialog) {
    AddScan('C', ManyFiles(1000));
    RepeatScan(60);
    Seek("f7").PauseAfter(1).Press(kbEnter);
    App().PauseAfter(1).Press(kbF3);
    EXPECT_FALSE(CommandEnabled(cmPrint));
    // The search finishes while the dialog is in front. Print must become available once the
    // results window is at the front again, though its search ended without it.
    App().Continue().Press(kbEsc);
    EXPECT_TRUE(CommandEnabled(cmPrint));
}

TEST_F(Search, TwoRunAtOnceWhileAViewerIsUsed) {
    AddScan('C', ManyFiles(1000));
    RepeatScan(60);
    Seek("f7").PauseAfter(1).Press(kbEnter);
    // The mask of the first search is still there, so typing ? makes it f7?. This finds F7 and F70
    // to F79, 11 in each of the 60 scans, which gives the 660 below.
    App().PauseAfter(1).Press(kbF8).PauseAfter(1).Type("?").PauseAfter(1).Press(kbEnter);
    App().PauseAfter(1).Press(kbF3).PauseAfter(1).Press(kbEnter).PauseAfter(1).Type("+");
    EXPECT_THAT(Screen(), Shows("Scan of Drive"));
    App().PauseAfter(1).Press(kbAltF3);
    EXPECT_EQ(Buttons(), "S");
    EXPECT_THAT(App().Continue().Screen(), Shows("Files checked: 60600, matches found: 660"));
    App().Press(kbAltF3).Press(kbAltF3);
    // The space after 60 keeps a longer number from matching. Each search has kept its own count.
    EXPECT_THAT(Screen(), Shows("Files checked: 60600, matches found: 60 "));
}

TEST_F(Search, PrintsToEachDestination) {
    AddTwoScans();
    App().Press(kbF8).Click("drive letter").Type("c").Press(kbEnter);
    const std::string heading = "SEARCH RESULTS PRINTOUT:\n\r\r\n";
    const std::string criteria = "Search Criteria:\n\r\r\n"
                                 "     Scan(s) to check: Scans of drive - C\r\n"
                                 "     Dates to check: All dates\r\n"
                                 "     Times to check: All times\r\n"
                                 "     File mask :*.*\r\n"
                                 "     Attribute choice:\r\n"
                                 "          Hidden    - Don't care \r\n"
                                 "          Read only - Don't care \r\n"
                                 "          Archive   - Don't care \r\n"
                                 "          System    - Don't care \r\n"
                                 "          Directory - Don't care \r\n"
                                 "\r\nFiles checked: 3    Matches found: 3\r\n\r\n";
    // The suffix applies to the whole joined literal and turns the dots into the code page in
    // which the printout is written.
    const std::string matches =
        "A       .TXT        1,200  02/29/96 12:30  a···  c:\\a.txt\r\n"
        "DOS                     0  02/29/96 12:30  ····  c:\\dos\\\r\n"
        "B       .TXT            5  02/29/96 12:30  ···h  c:\\dos\\b.txt\r\n"_cp;
    EXPECT_EQ(PrintToTextFile(App().Click("Print list"), Box), heading + criteria + matches);

    TPrinterRec printer = {.Name = "Plain"};
    printer.Codes[pcReset1] = "'R'";
    printer.Codes[pcAfterPrinting] = "'Z'";
    printer.Codes[pcExpandedOn] = "'<'";
    printer.Codes[pcExpandedOff] = "'>'";
    printer.Codes[pcCondensedOn] = "15";
    printer.Codes[pcFormFeed] = "12";
    PrinterSet.Insert(printer);
    // The heading stands between the codes for expanded print, condensed print starts before the
    // matches, and a form feed ends the page. The codes 15 and 12 are decimal, so they come out as
    // \17 in octal and as \f.
    const std::string coded = "<" + heading + ">" + criteria + "\17" + matches + "\f";
    EXPECT_EQ(PrintToCodedFile(App().Click("Print list"), Box, "Plain"), coded);
    // At a port the job is also framed: the reset and expanded off go first and the closing code
    // last. The coded file has none of these.
    EXPECT_EQ(PrintToPort(Menu("File", "Print"), Box, "Plain"), "R>" + coded + "Z");
}

TEST_F(Search, PrintsEveryCriterion) {
    AddTwoScans();
    App().Press(kbF8).Click("Specific scan").Click("Select»").Choose("About C");
    // The criteria window is still open, so the scan chosen before stays. Down from "All dates"
    // gives "On or after", and two steps up from "All times" give "Before or on".
    Seek("b.*").Press(kbTab).Press(kbDown).Press(kbTab).Type("2/29/96").Press(kbTab);
    App().Press(kbUp).Press(kbUp).Press(kbTab).Type("12:30:10");
    // Two clicks ask for an attribute to be set and one for it to be unset. The hidden b.txt fits
    // all the criteria, which it must, because Print list is disabled when nothing is found.
    App().Click("Hidden").Click("Hidden").Click("Archive").Press(kbEnter).Click("Print list");
    EXPECT_THAT(
        PrintToTextFile(App(), Box),
        testing::HasSubstr("     Scan(s) to check: Specific scan - \r\n"
                           "          Scan of drive: C                 Drive type : Hard disk\r\n"
                           "          Volume label :                   Serial no. : 0000-0000\r\n"
                           "          Description  : About C\r\n"
                           "          Scanned      : 12:30 02/29/96    File name  : C.kvt\r\n"
                           "     Dates to check: On or after 02/29/96\r\n"
                           "     Times to check: Before or on 12:30:10\r\n"
                           "     File mask :b.*\r\n"
                           "     Attribute choice:\r\n"
                           "          Hidden    - Set\r\n"
                           "          Read only - Don't care \r\n"
                           "          Archive   - Unset\r\n"));
}

} // namespace
} // namespace tavrolin
