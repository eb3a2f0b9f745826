/*
 * Exercises the window that lists the differences of a comparison, and the file dialog through
 * which such lists are opened. Most tests write Z:\ONE.KVU directly with WriteComparisonFile,
 * start the program, open the file from the menu and then mark, delete, save or print. What they
 * check is the screen, the bytes on the host, and whether the window holds its file against
 * others. The last two tests stay in the file dialog and need no comparison that can be loaded.
 */
#include "support/app/program_test.h"

#include "platform/dos/packed_time.h"
#include "platform/dos/search.h"
#include "scanstore/drives.h"
#include "scanstore/file_checks.h"
#include "support/app/printing.h"
#include "support/host/fault_injector.h"
#include "windows/compare/comparison_file.h"
#include "windows/compare/comparison_window.h"

namespace tavrolin {
namespace {

constexpr TAttr DisabledButton = 0x78;
constexpr TAttr Marked = 0x2F;

class Comparison : public TProgramTest {
protected:
    // Lists F0, F1 and so on in C:\DIR\, all of them added, so that a line can be told by its
    // number. Drive 3 is C:.
    static TDifferenceList AddedFiles(int count) {
        TDifferenceList list;
        for (int i = 0; i < count; ++i) {
            list.Insert(3, "C:\\DIR\\", "F" + std::to_string(i),
                        {.Kind = dfAdded, .NewAttr = faArchive});
        }
        return list;
    }

    // ASSERT_TRUE needs a function that returns void. When it fails it ends this helper and not
    // the test that called it.
    static void Write(TDifferenceList list) {
        ASSERT_TRUE(WriteComparisonFile("Z:\\ONE.KVU", list));
    }

    // The name is typed without its extension, which the dialog supplies.
    TAppDriver& Open(const char* name = "one") {
        return Menu("Comparisons", "View/Edit...").Type(name).Press(kbEnter);
    }

    /// The digits of the marked lines.
    std::string Marks() const {
        std::string marks;
        for (char digit = '0'; digit <= '9'; ++digit) {
            // The two blanks at the end keep F1 from matching F10. A line that is out of view is
            // not found and so counts as unmarked.
            const auto line = Screen().Find(std::string("DIR\\F") + digit + "  ");
            marks += line && Screen().Attr(*line) == Marked ? std::string(1, digit) : "";
        }
        return marks;
    }
};

TEST_F(Comparison, ShiftMarksABlockCtrlAddsAndDeleteTakesTheMarksOut) {
    Write(AddedFiles(10));
    Start();
    Open().Click("F2 ").Press(kbDown, kbShift).Press(kbDown, kbShift).Press(kbDown, kbShift);
    EXPECT_EQ(Marks(), "2345");
    // Turning round starts a new block at the focused line instead of shrinking the old one: the
    // focus goes from 5 to 4, which marks 4 and 5 and drops 2 and 3.
    App().Press(kbUp, kbShift);
    EXPECT_EQ(Marks(), "45");
    // With Ctrl the marks 4 and 5 stay, and 0, 7 and 8 join them.
    App().Click("F0 ", kbCtrlShift).Drag("F7 ", "F8 ", kbCtrlShift);
    EXPECT_EQ(Marks(), "04578");

    App().Press(kbDel);
    // Of the ten, 1, 2, 3, 6 and 9 are left. The focus stood on F8 and passes to F9, the next line
    // that remains.
    EXPECT_THAT(Screen(), AllOf(Shows("Differences: (5 in list)"), Shows("║ C:\\DIR\\F9")));
    EXPECT_EQ(Marks(), "9");
    // Shift+Home marks from F9 up to the first line, so the button empties the list. The key after
    // it finds nothing to delete and must do no harm.
    App().Press(kbHome, kbShift).Click("Delete").Press(kbDel);
    EXPECT_THAT(Screen(), AllOf(Shows("Differences: (0 in list)"), Not(Shows("C:\\DIR"))));
    EXPECT_EQ(Screen().AttrOf("Print"), DisabledButton);
    // An emptied list is still a change that can be saved.
    EXPECT_NE(Screen().AttrOf("Save"), DisabledButton);
}

TEST_F(Comparison, TheScrollBarMovesTheViewAndNotTheFocus) {
    Write(AddedFiles(30));
    Start();
    Open().Wheel("F5 ", 4).Click("▼");
    // Four turns of the wheel and one click on the arrow bring F13 to the top, 4 × 3 + 1 lines.
    // The text beside the frame names the focused entry, which is still F0.
    EXPECT_THAT(Screen(), AllOf(Shows("F13 "), Not(Shows("F12 ")), Shows("║ C:\\DIR\\F0 ")));
}

TEST_F(Comparison, SavingHoldsTheNewFileAndAsksBeforeReplacingOne) {
    Write(AddedFiles(3));
    Box.Write("Z/other.kvu", "precious");
    Start();
    Open().Press(kbDel).Click("Save").Type("other").Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("File OTHER.KVU already exits"));
    App().Press(kbEsc);
    EXPECT_EQ(Box.Read("Z/other.kvu"), "precious");
    // The window keeps its file open, so nobody else can open it while the save is undecided.
    EXPECT_EQ(CanOpenFile("Z:\\ONE.KVU"), errAccessDenied);

    App().Click("Save").Type("a long name").Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Invalid file name."));
    // The refused name leaves the dialog open, and Ctrl+Y clears it before the next is typed.
    App().Press(kbEnter).Press(CtrlKey('Y')).Type("two").Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Comparison Results (TWO.KVU)"));
    EXPECT_EQ(Screen().AttrOf("Save"), DisabledButton);
    // Saving under another name moves the hold: ONE.KVU is free again and TWO.KVU is taken, which
    // is why opening it a second time fails below until the window is closed.
    EXPECT_EQ(CanOpenFile("Z:\\ONE.KVU"), errNone);

    Open("two");
    EXPECT_THAT(Screen(), Shows("File TWO.KVU cannot be opened - sharing violation !"));
    App().Press(kbEnter).Press(kbAltF3);
    Open("two");
    // Three entries less the deleted one, read back from the new file.
    EXPECT_THAT(Screen(), Shows("Differences: (2 in list)"));
}

TEST_F(Comparison, ARecentFileThatIsHeldOrGoneSaysWhichAndLeavesTheMenu) {
    Write(AddedFiles(3));
    Start();
    Open();
    Menu("File", "1. Z:\\ONE.KVU");
    EXPECT_THAT(Screen(), Shows("File ONE.KVU cannot be opened - sharing violation !"));
    // The failed opening has taken the file off the menu, although closing the window frees it.
    App().Press(kbEnter).Press(kbAltF3).Click("File");
    EXPECT_THAT(Screen(), Not(Shows("Z:\\ONE.KVU")));

    App().Press(kbEsc);
    // Opening the file once more puts it back on the menu. It is closed before the rename so that
    // the second failure can only mean a missing file.
    Open().Press(kbAltF3);
    std::filesystem::rename(Box.Path("Z/ONE.KVU"), Box.Path("Z/ONE.OLD"));
    Menu("File", "1. Z:\\ONE.KVU");
    EXPECT_THAT(Screen(), AllOf(Shows("File not found : ONE.KVU"), Not(Shows("sharing"))));
    App().Press(kbEnter).Click("File");
    EXPECT_THAT(Screen(), Not(Shows("Z:\\ONE.KVU")));
}

TEST_F(Comparison, AFailedSaveKeepsTheOldFileAndTheProgramRunning) {
    Write(AddedFiles(3));
    const std::string before = Box.Read("Z/ONE.KVU");
    Start();
    Open().Press(kbDel).Press(kbAltX);
    EXPECT_THAT(Screen(), Shows("Do you want to save changes to ONE.KVU ?"));
    TFaultInjector faults;
    faults.Fail(1, ENOSPC, THostCall::Write);
    // "Yes" leads to the save dialog, where the two Enters accept the name and the replacement of
    // the existing file.
    App().Click("Yes").Press(kbEnter).Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Error saving file !"));
    // The program must still be running with the change unsaved, so leaving asks again. "Cancel"
    // stays and "No" leaves without saving.
    App().Press(kbEnter).Press(kbAltX).Click("Cancel");
    EXPECT_EQ(Box.Read("Z/ONE.KVU"), before);
    App().Press(kbAltX).Click("No");
    EXPECT_EQ(ExitStatus, 0);
}

TEST_F(Comparison, ADamagedFileOfAnyLengthGivesItsMessageAndNoWindow) {
    Write(AddedFiles(1));
    const std::string whole = Box.Read("Z/ONE.KVU");
    Start();
    // Tries each length from an empty file up, and in the last round the whole file with one byte
    // too many. Files cut below 37 bytes and the overlong one are refused as corrupt, while the
    // other cut ones fail in loading.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        const bool cut = length < whole.size();
        Box.Write("Z/ONE.KVU", cut ? whole.substr(0, length) : whole + "x");
        Open();
        ASSERT_THAT(Screen(),
                    Shows(cut && length >= 37 ? "Error loading file !"
                                              : "File ONE.KVU is not an undo file or is corrupt !"))
            << length;
        ASSERT_THAT(App().Press(kbEnter).Screen(), Not(Shows("Results")));
    }
}

TEST_F(Comparison, AnIncompleteListSaysSoEachTimeAndIsRememberedAcrossARestart) {
    // One entry more than a list can hold. The list stops at 16,380, and the file keeps the fact
    // that it is incomplete, so the message comes back at the second opening.
    Write(AddedFiles(MaxCollectionSize + 1));
    Start();
    Open();
    EXPECT_THAT(Screen(), Shows("it has exceeded the maximum number allowed !"));
    App().Press(kbEnter);
    // Saves the list of recent files too, from which the restarted program opens the comparison.
    Menu("Options", "Save options");
    Start();
    Menu("File", "1. Z:\\ONE.KVU").Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Differences: (16,380 in list)"));
}

TEST_F(Comparison, PrintsToTheByte) {
    const Longint then = PackTime({1995, 4, 3, 9, 5, 2});
    const Longint now = PackTime({2024, 3, 15, 10, 30, 0});
    TDifferenceList list = AddedFiles(1);
    // Differs in three ways at once, to get all three columns. 0x20 is the archive bit alone,
    // printed as A, and 0x21 adds read-only, printed as AR.
    list.Insert(3, "C:\\", "B.TXT", {dfDateTime | dfSize | dfAttr, then, now, 5, 1200, 0x20, 0x21});
    list.First = {.Drive = 3,
                  .DriveType = dtHardDisk,
                  .ScanTime = then,
                  .Serial = 0x1A2B3C4D,
                  .Label = "WORK",
                  .Description = "Before",
                  .FileName = "Scan0000.kvt"};
    // Type, label, serial number and description are left out to show what is printed for empty
    // ones: "None", blanks and 0000-0000.
    list.Second = {.Drive = 3, .ScanTime = now, .FileName = "BOTHDATA.DAT"};
    Write(list);
    Box.AddPrinter(1);
    Start();
    Open();

    const std::string heading = "COMPARISON PRINTOUT:\n\r\r\n";
    const std::string scans = "First Scan:\r\n"
                              "     Scan of drive: C                 Drive type : Hard disk\r\n"
                              "     Volume label : WORK              Serial no. : 1A2B-3C4D\r\n"
                              "     Description  : Before\r\n"
                              "     Scanned      : 09:05 04/03/95    File name  : Scan0000.kvt\r\n"
                              "\n\rSecond Scan:\r\n"
                              "     Scan of drive: C                 Drive type : None\r\n"
                              "     Volume label :                   Serial no. : 0000-0000\r\n"
                              "     Description  : \r\n"
                              "     Scanned      : 10:30 03/15/24    File name  : BOTHDATA.DAT\r\n"
                              "\n\r\r\n";
    const std::string lines = "     1  C:\\DIR\\F0\r\n         Added\r\n     2  C:\\B.TXT\r\n"
                              "        Attribs were:A\xFA\xFA\xFA Now:AR\xFA\xFA   "
                              "Time was:04/03/95 09:05:02 Now:03/15/24 10:30:00   "
                              "Size was:          5 Now:      1,200\r\n";
    const std::string coded =
        "\33W\1" + heading + std::string("\33W\0", 3) + scans + "\17" + lines + "\f";
    // The same page three ways: text without any codes or form feed, a file with them, and a
    // printer port, which gets EpsonStart in front as well.
    EXPECT_EQ(PrintToTextFile(App().Click("Print"), Box), heading + scans + lines);
    EXPECT_EQ(PrintToCodedFile(Menu("File", "Print"), Box), coded);
    EXPECT_EQ(PrintToPort(App().Click("Print"), Box), EpsonStart + coded);
}

TEST_F(Comparison, KeepsTheTildesAndTheWholeLengthOfItsPath) {
    std::string folder = "Z";
    std::string path = "Z:";
    // Each folder adds 9 characters to the 2 of "Z:", so nine of them give 83, the first length
    // that is not below 80. The file name makes it 93.
    while (path.size() < 80) {
        folder += "/FOLDER~1";
        path += "\\FOLDER~1";
    }
    Box.MakeDirectory(folder);
    path += "\\A~B~1.KVU";
    TDifferenceList list = AddedFiles(2);
    list.First.Description = "~/a and ~/b";
    ASSERT_TRUE(WriteComparisonFile(path, list));
    Start();
    // Opens the window directly inside the program, without typing the long path into a dialog.
    App().Run([=] { ShowComparison(path, LoadComparisonFile(path)); }).Click("Info");
    EXPECT_THAT(Screen(), Shows("Description  : ~/a and ~/b"));

    App().Press(kbEsc).Press(kbDel).Click("Save").Press(kbEnter).Press(kbEnter).Click("File");
    EXPECT_THAT(Screen(), Shows("\\A~B~1.KVU │"));
    EXPECT_THAT(App().Press(kbEsc).Screen(), Shows("Comparison Results (A~B~1.KVU)"));
    App().Click("Close");
    // One entry is left of two, so the menu item led to the very file that was saved, by its full
    // path.
    Menu("File", "1. Z:");
    EXPECT_THAT(Screen(), Shows("Differences: (1 in list)"));
}

using FileDialog = TProgramTest;

TEST_F(FileDialog, WalksDirectoriesSeeksByLettersAndRemembersWhatWasTyped) {
    for (const char* file :
         {"C/alpha.kvu", "C/beta.kvu", "C/bravo.kvu", "C/note.txt", "C/sub/deep.kvu"}) {
        Box.Write(file, "12345");
        Box.SetTime(file, {2024, 3, 5, 0, 7});
    }
    Start();
    Menu("Comparisons", "View/Edit...").Type("c:").Press(kbEnter).Type("br");
    // Letters typed in the list seek a name, here BRAVO. The time 0:07 must read 12:07am, and
    // NOTE.TXT is kept out by the pattern *.KVU.
    EXPECT_THAT(Screen(), AllOf(Shows(" C:\\*.KVU"), Shows(" SUB\\"), Not(Shows("NOTE.TXT")),
                                Shows(" BRAVO.KVU    5         Mar  5, 2024  12:07am")));
    App().Press(kbHome).Press(kbDown).Press(kbBack);
    EXPECT_THAT(Screen(), Shows(" BETA.KVU     5 "));
    App().Type("S").Press(kbEnter);
    EXPECT_THAT(Screen(), AllOf(Shows(" C:\\SUB\\*.KVU"), Shows("DEEP.KVU")));
    // The arrow offers what was typed before, so "c:" can be chosen again. The new pattern then
    // lets NOTE.TXT in.
    App().Choose("..\\").Click("↓").Choose("c:").Type("*.txt").Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("NOTE.TXT"));
}

TEST_F(FileDialog, RefusesWhatLeadsNowhereAndStaysOpen) {
    Start();
    Menu("Comparisons", "View/Edit...");
    // All are typed into the same dialog, which must outlive each refusal. The last name has 11
    // characters where a DOS name allows 8.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\", "Drive not ready."},
        {"Q:\\", "Invalid drive or directory."},
        {"nowhere\\*.*", "Invalid drive or directory."},
        {"a+b", "Invalid file name."},
        {"my comparison.kvu", "Invalid file name."},
        {"longerthan8", "Invalid file name."}};
    for (const auto& [typed, message] : cases) {
        App().Press(CtrlKey('Y')).Type(typed).Press(kbEnter);
        EXPECT_THAT(Screen(), Shows(message)) << typed;
        App().Press(kbEnter);
    }
    EXPECT_THAT(Screen(), Shows("Select Comparison File"));
}

} // namespace
} // namespace tavrolin
