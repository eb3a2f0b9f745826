/*
 * Drives the whole program by keys and clicks to check the window that undoes additions: its
 * summary, its questions, its progress box, changes to its list and the printed report. The
 * fixture builds a comparison in List, AddFiles puts the same files on the sandbox drive, and Open
 * writes the list to Z:\setup.kvu, starts the program and loads it. Entries therefore have to be
 * inserted before Open. Results are read from the screen, from the files left in the sandbox and
 * from the bytes sent to the printer or a file.
 */
#include "platform/dos/errors.h"
#include "platform/dos/packed_time.h"
#include "platform/dos/path.h"
#include "platform/dos/search.h"
#include "scanstore/drives.h"
#include "scanstore/file_checks.h"
#include "support/app/program_test.h"
#include "windows/compare/comparison_file.h"

namespace tavrolin {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Byte DriveC = 3;

class UndoWindow : public TProgramTest {
protected:
    UndoWindow() {
        Box.AddPrinter(1);
        // Serial and label agree with the scan header below. If they differed, the warning about
        // another disk would come before the usual question in these tests.
        Box.Configure("C.serial = 1A2B-3C4D\nC.label = WORK");
        List.First = {.Drive = DriveC,
                      .DriveType = dtHardDisk,
                      .ScanTime = PackTime({2024, 3, 1, 9, 5, 0}),
                      .Serial = 0x1A2B3C4D,
                      .Label = "WORK",
                      .Description = "Before",
                      .FileName = "Scan0000.kvt"};
        List.Second = List.First;
        List.Second.Description = "After";
        // This entry is in the list even when a test adds nothing, which is why the summary counts
        // one deletion.
        List.Insert(DriveC, "C:\\", "GONE", {.Kind = dfDeleted});
    }

    /// Puts files into the root of a drive, and into the comparison as added, as they are now.
    void AddFiles(const std::vector<std::string>& names, Byte drive = DriveC) {
        const std::string letter(1, DriveLetter(drive));
        for (const std::string& name : names) {
            WriteAdded(letter + "/" + name);
            // Time and size are read back from the disk, because the run deletes a file only if it
            // still matches its entry.
            TSearchRec found;
            EXPECT_TRUE(FindFirst(letter + ":\\" + name, faAnyFile, found));
            List.Insert(drive, letter + ":\\", name,
                        {.Kind = dfAdded,
                         .NewTime = found.Time,
                         .NewSize = found.Size,
                         .NewAttr = faArchive});
        }
    }

    /// Writes a file as the comparison saw it, however often it is written again.
    void WriteAdded(const std::string& file) const {
        Box.Write(file);
        // The fixed time lets a file that a run has deleted be written again and still match the
        // entry made earlier.
        Box.SetTime(file, {2024, 3, 1, 10, 0, 0});
    }

    /// Starts the program and loads the comparison into the Undo Additions window.
    TAppDriver& Open() {
        EXPECT_TRUE(WriteComparisonFile("Z:\\setup.kvu", List));
        Start();
        return Menu("Comparisons", "Undo").Type("setup.kvu").Press(kbEnter);
    }

    // The second key answers the question whether to proceed. Where Alt+T has not turned it off,
    // the first item's own question follows.
    TAppDriver& Undo() { return App().Press(AltKey('U')).Press(AltKey('Y')); }

    TDifferenceList List;
};

TEST_F(UndoWindow, SummarisesItsFileAndHoldsIt) {
    AddFiles({"A", "B"});
    // Two differences on one entry still count as one modified file in the summary.
    List.Insert(DriveC, "C:\\", "GROWN", {.Kind = dfSize | dfDateTime});
    Open();
    EXPECT_THAT(Screen(), AllOf(Shows("Undo file   SETUP.KVU"),
                                Shows("Deleted: 1          Added: 2            Modified: 1"),
                                Shows("First Scan  : C:[Hard disk]  WORK 03/01/24 09:05 Before")));
    EXPECT_EQ(CanOpenFile("Z:\\SETUP.KVU"), errAccessDenied);

    Box.Write("Z/bad.kvu", std::string(100, 'x'));
    App().Click("SETUP.KVU").Type("bad.kvu").Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("is not an undo file"));
    // The failed load has to leave SETUP.KVU in the window, so its second scan is still described
    // as After. Alt+N declines the deletion, and both files stay.
    App().Press(kbEnter).Press(AltKey('U')).Press(AltKey('N')).Press(AltKey('I'));
    EXPECT_THAT(Screen(), Shows("Description  : After"));
    EXPECT_THAT(Box.List("C"), ElementsAre("A", "B"));

    App().Press(kbEsc).Press(AltKey('C'));
    EXPECT_EQ(CanOpenFile("Z:\\SETUP.KVU"), errNone);
}

TEST_F(UndoWindow, WithoutAdditionsThereIsNothingToUndoOrModify) {
    Open().Press(AltKey('U')).Press(AltKey('M'));
    EXPECT_THAT(Screen(), AllOf(Shows("Added: 0"), Not(Shows("Proceed")), Not(Shows("Results"))));
}

TEST_F(UndoWindow, AsksAboutEachItemAndEachFailure) {
    AddFiles({"A", "B", "C", "D", "E", "F", "G"});
    for (const char* file : {"C/C", "C/E", "C/F"}) {
        Box.SetReadOnly(file);
    }
    Open();
    Undo();
    EXPECT_THAT(Screen(), AllOf(Shows("Do you want to delete:"), Shows("C:\\A")));
    App().Click("Yes").Click("No").Press(AltKey('Y'));
    EXPECT_THAT(Screen(), AllOf(Shows("Unable to erase: (Access Denied)"), Shows("C:\\C")));
    App().Click("Skip");
    EXPECT_THAT(Screen(), AllOf(Shows("Do you want to delete:"), Shows("C:\\D")));
    // D is deleted and E, which is read-only, fails. Skip (all) then passes over F without a box,
    // and G is deleted, so the bar fills up to the frame.
    App().Click("Yes (all)").Click("Skip (all)");
    EXPECT_THAT(Screen(), AllOf(Shows("Deleting: (finished)"), Shows("▓│")));
    EXPECT_THAT(Box.List("C"), ElementsAre("B", "C", "E", "F"));
    App().Press(kbEnter);
    EXPECT_THAT(Screen(), Not(Shows("Undo Progress")));

    // A is gone by now. Cancel ends the run in either box.
    Undo().Press(kbEsc);
    EXPECT_THAT(Screen(), AllOf(Not(Shows("Undo Progress")), Not(Shows("Confirmation"))));
    // Yes (all) starts with A, which no longer exists, so the failure box comes up at once and
    // Cancel is pressed in that one.
    Undo().Click("Yes (all)").Click("Cancel");
    EXPECT_THAT(Screen(), Not(Shows("Undo Progress")));
    Undo().Click("No (all)");
    EXPECT_THAT(Screen(), Shows("(finished)"));
    EXPECT_THAT(Box.List("C"), ElementsAre("B", "C", "E", "F"));
}

TEST_F(UndoWindow, APathCutInItsFileStaysApartFromItsName) {
    std::string path = "C:\\";
    while (path.size() < MaxStoredString) {
        path += "ABCDEFGH\\";
    }
    // The path has 255 characters plus NEW\, and the last four are lost in the file. The name set
    // right after the rest would read as a file of the directory above, so both boxes must show it
    // apart.
    List.Insert(DriveC, path + "NEW\\", "NAME", {.Kind = dfAdded, .NewAttr = faArchive});
    Open().Press(AltKey('U')).Press(AltKey('Y'));
    EXPECT_THAT(Screen(),
                AllOf(Shows("Do you want to delete:"), Shows(".\\NAME "), Not(Shows("HNAME"))));
    App().Press(AltKey('Y'));
    EXPECT_THAT(Screen(), AllOf(Shows("Unable to erase: (Access Denied)"), Shows(".\\NAME "),
                                Not(Shows("HNAME"))));
}

TEST_F(UndoWindow, NothingIsDeletedUnderTheStopQuestionOrTheHelp) {
    std::vector<std::string> names;
    for (int number = 0; number < 100; ++number) {
        names.push_back(std::to_string(number));
    }
    AddFiles(names);
    Open()
        .Press(AltKey('T'))
        .Press(AltKey('P'))
        .Press(AltKey('U'))
        .PauseAfter(5)
        .Press(AltKey('Y'));

    // The run stands still after five steps when the key is pressed. Five seconds under the open
    // box must delete nothing, and the count must fall again once help is closed with Esc or the
    // question is answered with No.
    for (const KeyCode key : {kbF1, AltKey('S'), kbEsc}) {
        const std::size_t left = Box.List("C").size();
        App().Press(key).Wait(std::chrono::seconds(5));
        EXPECT_THAT(Screen(), key == kbF1 ? Shows("═ Help") : Shows("Abandon deleting ?"));
        EXPECT_EQ(Box.List("C").size(), left);
        App().PauseAfter(5).Press(key == kbF1 ? kbEsc : AltKey('N'));
        EXPECT_LT(Box.List("C").size(), left);
    }
    EXPECT_THAT(Screen(), Shows("▓░"));

    const std::size_t left = Box.List("C").size();
    // The close icon asks the same question. Yes leaves the remaining files alone and prints no
    // report, although printing was switched on with Alt+P.
    App().Click("■").Press(AltKey('Y'));
    EXPECT_THAT(Screen(), AllOf(Not(Shows("Undo Progress")), Not(Shows("Print to"))));
    EXPECT_EQ(Box.List("C").size(), left);
}

TEST_F(UndoWindow, AsksFirstWhenTheDiskIsNotTheOneScanned) {
    // In the drives now: C: 1A2B-3C4D WORK and D: 5E6F-7A8B DATA.
    Box.AddDrive('D');
    Box.Configure("D.serial = 5E6F-7A8B\nD.label = DATA");
    struct TDisk {
        Byte Drive;
        Longint Serial;
        const char* Label;
    };
    const TDisk work = {DriveC, 0x1A2B3C4D, "WORK"};
    // What Scan to Disk records of the drive, and what a scan of a network drive does.
    const TDisk unknown = {DriveC, 0, ""};
    const TDisk none = {DriveC, 0, "    N/A    "};
    const char* const unasked = nullptr;
    const char* const otherScans = "The two scans are of different disks:";
    const char* const otherDisk = "The disk in C: is not the one scanned:";
    // A serial of 0 and an empty or N/A label count as unknown and are not compared. Known values
    // that differ between the scans give the first heading, as with serials 1A2B-3C4D and
    // 5E6F-7A8B. If one scan knows nothing, the other is held against the disk now in the drive,
    // so label OTHER against WORK gives the second heading even with equal serials. Trailing
    // spaces in a label make no difference.
    const struct {
        TDisk First;
        TDisk Second;
        const char* Heading;
        const char* Disks;
    } cases[] = {
        {work, {4, 0x5E6F7A8B, "DATA"}, otherScans, "In D: now   : D: 5E6F-7A8B DATA"},
        {work, {DriveC, 0x5E6F7A8B, "WORK"}, otherScans, "Second scan : C: 5E6F-7A8B WORK"},
        {{DriveC, 0x33334444, "WORK"}, unknown, otherDisk, "First scan  : C: 3333-4444 WORK"},
        {{DriveC, 0x1A2B3C4D, "OTHER"}, unknown, otherDisk, "In C: now   : C: 1A2B-3C4D WORK"},
        {{DriveC, 0, "OTHER"}, unknown, otherDisk, "First scan  : C: OTHER"},
        {none, {DriveC, 0x33334444, ""}, otherDisk, "Second scan : C: 3333-4444"},
        {work, unknown, unasked, nullptr},
        {{DriveC, 0x1A2B3C4D, "WORK       "}, unknown, unasked, nullptr},
        {{DriveC, 0, "WORK"}, work, unasked, nullptr},
        {none, unknown, unasked, nullptr},
    };
    const TScanHeaderRec header = List.First;
    const auto scanOf = [&](const TDisk& disk) {
        TScanHeaderRec scan = header;
        scan.Drive = disk.Drive;
        scan.Serial = disk.Serial;
        scan.Label = disk.Label;
        return scan;
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        List = TDifferenceList();
        List.First = scanOf(each.First);
        List.Second = scanOf(each.Second);
        const std::string file = std::string(1, DriveLetter(each.Second.Drive)) + "/NEW";
        AddFiles({"NEW"}, each.Second.Drive);

        Open().Press(AltKey('T')).Press(AltKey('U'));
        if (each.Heading != unasked) {
            EXPECT_THAT(Screen(), AllOf(Shows(each.Heading), Shows(each.Disks),
                                        Shows("will be deleted. Proceed all the same ?")));
            // Enter takes the default button of the warning, which must be the one that deletes
            // nothing.
            App().Press(kbEnter);
            EXPECT_THAT(Screen(), AllOf(Not(Shows("Warning")), Not(Shows("Proceed"))));
            EXPECT_TRUE(Box.Exists(file));
            App().Press(AltKey('U')).Press(AltKey('Y'));
        }
        EXPECT_THAT(Screen(),
                    AllOf(Shows("Proceed with deleting new files ?"), Not(Shows("Warning"))));
        App().Press(AltKey('Y'));
        EXPECT_THAT(Screen(), Shows("(finished)"));
        EXPECT_FALSE(Box.Exists(file));
        // The next turn writes setup.kvu anew and starts the program again, so this one must have
        // ended and let go of the file.
        Stop();
    }
}

TEST_F(UndoWindow, WhatModifyTakesOffTheListIsKept) {
    AddFiles({"KEEP1", "KEEP2", "KEEP3", "DROP"});
    Open().Press(AltKey('M')).Click("C:\\KEEP1").Press(kbDel).Click("Close").Click("No");
    // Closing without saving keeps the change in the window: KEEP1 is off the list, and three of
    // the four additions remain.
    EXPECT_THAT(Screen(), AllOf(Shows("SETUP.KVU (Modified, not saved)"), Shows("Added: 3")));

    App().Press(AltKey('M')).Click("C:\\KEEP2").Press(kbDel);
    App().Press(AltKey('S')).Type("other.kvu").Press(kbEnter).Click("Close");
    // Saving under another name makes that file the window's own. It is held from now on, and
    // SETUP.KVU is released.
    EXPECT_THAT(Screen(), AllOf(Shows("OTHER.KVU   "), Shows("Added: 2")));
    EXPECT_EQ(CanOpenFile("Z:\\SETUP.KVU"), errNone);
    EXPECT_EQ(CanOpenFile("Z:\\OTHER.KVU"), errAccessDenied);

    App().Press(AltKey('M')).Click("C:\\KEEP3").Press(kbDel);
    App().Click("C:\\GONE").Press(kbEsc);
    EXPECT_THAT(Screen(), Shows("OTHER.KVU (Modified, not saved)"));

    App().Press(AltKey('T')).Press(AltKey('P'));
    Undo().Choose("Epson").Press(kbEnter);
    EXPECT_THAT(Box.List("C"), ElementsAre("KEEP1", "KEEP2", "KEEP3"));
    EXPECT_THAT(Box.Read("LPT1"), AllOf(HasSubstr("Z:\\OTHER.KVU (modified)\n"),
                                        HasSubstr("C:\\DROP"), Not(HasSubstr("GONE"))));
}

TEST_F(UndoWindow, TheReportIsExactAtEveryDestinationAndKnowsNothingOfAnAbandonedRun) {
    // The three arguments are the printer codes that differ between destinations; they are empty
    // for plain text. The rest of the report, with its unusual line ends, must be the same byte
    // for byte.
    const auto report = [](const std::string& wide, const std::string& narrow,
                           const char* condensed) {
        const auto scan = [](const std::string& description) {
            return "     Scan of drive: C                 Drive type : Hard disk\r\n"
                   "     Volume label : WORK              Serial no. : 1A2B-3C4D\r\n"
                   "     Description  : " +
                   description +
                   "\r\n"
                   "     Scanned      : 09:05 03/01/24    File name  : Scan0000.kvt\r\n";
        };
        // C:\A has 4 characters, so 76 spaces fill 80 columns before the result.
        const std::string gap(76, ' ');
        return wide + "UNDO COMPLETION REPORT:\n\r\r\n"s + narrow +
               "Undo file name Z:\\SETUP.KVU\n\r\r\nOriginal compared scans:\n\r\r\n" +
               "First Scan:\r\n" + scan("Before") + "\n\rSecond Scan:\r\n" + scan("After") +
               "\n\r\r\nResults:\n\r\r\n" + condensed +        //
               "C:\\A" + gap + " Deleted successfully\r\n" +   //
               "C:\\B" + gap + " Not deleted by request\r\n" + //
               "C:\\C" + gap + " Unable to delete\r\n";
    };
    const auto run = [&]() -> TAppDriver& {
        // Each run deletes A, so it is written again. The answers then delete A, decline B, and
        // confirm C, which is read-only and has to be skipped.
        WriteAdded("C/A");
        return Undo().Press(AltKey('Y')).Press(AltKey('N')).Press(AltKey('Y')).Press(AltKey('S'));
    };
    List.Insert(DriveC, "C:\\", "DIR", {.Kind = dfAdded, .NewAttr = faDirectory});
    List.Insert(DriveC, "C:\\", "DIR2", {.Kind = dfAdded, .NewAttr = faDirectory});
    AddFiles({"A", "B", "C"});
    Box.SetReadOnly("C/C");
    Open().Press(AltKey('P')).Press(AltKey('F'));
    // With files switched off, this run asks about the directories: one is declined and Esc ends
    // it at the other. The reports that follow must not show that refusal. Afterwards files are
    // switched on again and directories off.
    Undo().Press(AltKey('N')).Press(kbEsc);
    App().Press(AltKey('F')).Press(AltKey('R'));

    run().Choose("Epson").Press(kbEnter).Press(AltKey('C'));
    run().Click("File (with printer codes)").Press(kbEnter).Type("coded.prn").Press(kbEnter);
    App().Press(AltKey('C'));
    run().Click("File (ASCII text)").Press(kbEnter).Type("plain.txt").Press(kbEnter);

    EXPECT_EQ(Box.Read("Z/PLAIN.TXT"), report("", "", ""));
    const std::string coded = report("\x1BW\1"s, "\x1BW\0"s, "\x0F") + '\f';
    EXPECT_EQ(Box.Read("Z/CODED.PRN"), coded);
    // The s suffix keeps the NUL bytes inside the literal. An octal escape takes at most three
    // digits, so \0335 is ESC followed by the character 5.
    EXPECT_EQ(Box.Read("LPT1"), "\33@\33T\22\33W\0\33F\33-\0\0335"s + coded);
}

} // namespace
} // namespace tavrolin
