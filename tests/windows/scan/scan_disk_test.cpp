/*
 * Drives the whole program by key presses and clicks to scan a drive and store the result, then
 * checks the screen, the catalogue and the files in Box. C is the drive being scanned, and the
 * catalogue and scan files land in Z. Host files and settings are put in Box before the program
 * starts, or between steps when a test needs the disk to change under a running program. In the
 * dialog the first Enter scans and the second stores.
 */
#include "support/app/program_test.h"

#include "platform/base/text.h"
#include "scanstore/catalogue.h"
#include "scanstore/drives.h"
#include "support/host/fault_injector.h"

namespace tavrolin {
namespace {

using testing::Contains;

constexpr TAttr DisabledButton = 0x78;

class ScanDisk : public TProgramTest {
protected:
    // Gives three files in two directories, docs and docs/old. The root is not counted as a
    // directory, so a full scan of C shows 2 and 3.
    ScanDisk() {
        Box.Write("C/readme.txt", "hello");
        Box.Write("C/docs/a long name.text");
        Box.Write("C/docs/old/b.txt");
    }

    void AddFiles(int count) {
        for (int i = 0; i < count; ++i) {
            Box.Write("C/many/" + std::to_string(i));
        }
    }

    // This starts the program, so a test calls Box.Configure and writes its files on C first.
    TAppDriver& Open() { return Start().Press(kbF2).Choose("C: [Hard disk]"); }
};

TEST_F(ScanDisk, CountsDescribesAndStoresAScan) {
    Box.Configure("C.label = WORK\nC.serial = 1A2B-3C4D");
    Open();
    EXPECT_THAT(Screen(),
                AllOf(Shows("Selected drive    : C"), Shows("Serial Number     : 1A2B-3C4D"),
                      Shows("Volume Label      : WORK"), Not(Shows("User Description"))));
    EXPECT_EQ(Screen().AttrOf("Store Scan"), DisabledButton);

    App().Click("Scan Disk");
    EXPECT_THAT(Screen(), AllOf(Shows("Directories found : 2"), Shows("Files found       : 3"),
                                Shows("Current Directory : C:\\DOCS\\OLD")));
    // The text is typed without a click, so the finished scan must leave the focus in the
    // description field. Storing disables both buttons, which keeps the same scan from being
    // stored twice.
    App().Type("Before").Click("Store Scan");
    EXPECT_EQ(Screen().AttrOf("Store Scan"), DisabledButton);
    EXPECT_EQ(Screen().AttrOf("Scan Disk"), DisabledButton);

    const auto record = Catalogue->LoadRecord(0);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->FileName, "Scan0000.kvt");
    EXPECT_EQ(record->Description, "Before");
    // The label is padded with spaces to the 11 characters of a DOS volume label.
    EXPECT_EQ(record->Label, "WORK       ");
    EXPECT_EQ(record->Serial, 0x1A2B3C4D);
    EXPECT_EQ(record->DriveType, dtHardDisk);
    // The scan file opens with the same header bytes as its catalogue record. This is the first
    // record, so it begins at offset 0 of the catalogue.
    EXPECT_EQ(Box.Read("Z/Scan0000.kvt").substr(0, 110), Box.Read("Z/Quenmora.cat").substr(0, 110));

    // A second F2 only brings the dialog forward.
    App().Press(kbF2);
    EXPECT_THAT(Screen(), Not(Shows("Select Drive")));
}

TEST_F(ScanDisk, TakesANameThatNeitherTheDiskNorTheCatalogueHas) {
    Start();
    TakeScan();
    // Each number below 3 is blocked in its own way: the catalogue still lists 0000 though its
    // file is gone, a file in other letter case holds 0001, and a directory holds 0002.
    Box.Remove("Z/Scan0000.kvt");
    Box.Write("Z/SCAN0001.KVT", "somebody's");
    Box.MakeDirectory("Z/Scan0002.kvt");
    TakeScan();
    EXPECT_THAT(Box.List("Z"), Contains("Scan0003.kvt"));
    EXPECT_EQ(Box.Read("Z/SCAN0001.KVT"), "somebody's");
}

TEST_F(ScanDisk, RefusesWhenEveryNameIsTaken) {
    // Four digits allow Scan0000 to Scan9999, so 10000 files leave no number to try.
    for (int number = 0; number < 10000; ++number) {
        Box.Write(FormatStr("Z/Scan%04d.kvt", {number}));
    }
    Open().Press(kbEnter).Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Error saving scan !!"));
    EXPECT_EQ(Catalogue->Count(), 0);
}

TEST_F(ScanDisk, StopEscAndTheCloseIconEndTheWalkButNotTheDialog) {
    AddFiles(400);
    Open();
    const std::function<void()> ways[] = {[&] { App().Click("Stop"); }, [&] { App().Press(kbEsc); },
                                          [&] { App().Click("■"); }};
    for (const auto& stop : ways) {
        // The pause is set before Enter, so the walk is still under way when it is stopped. The
        // count above 0 proves that it had begun.
        App().PauseAfter(100).Press(kbEnter);
        EXPECT_THAT(Screen(), AllOf(Shows("Stop"), Not(Shows("Files found       : 0"))));
        EXPECT_EQ(Screen().AttrOf("New media"), DisabledButton);
        stop();
        // A stopped walk is thrown away: the count is back at 0 and no description can be given.
        // The next round presses Enter in the same dialog, so it must have stayed open.
        EXPECT_THAT(Screen(),
                    AllOf(Shows("Files found       : 0"), Not(Shows("User Description"))));
    }
}

TEST_F(ScanDisk, ADirectoryOfMoreFilesThanAScanCanRecordIsNamedAndNothingIsStored) {
    const std::string folder = "C/ARCHIVE/2024/PHOTOS/HOLIDAY/CAMERA/ORIGINAL/UNSORTED/MANY";
    // One file more than the 65,535 that a 16-bit count can hold.
    Box.WriteEmptyFiles(folder, 65'536);
    Open().Press(kbEnter);
    // The path is too long for the message, so one directory in the middle, UNSORTED, gives way to
    // "..".
    EXPECT_THAT(Screen(),
                AllOf(Shows("Cannot scan the directory"),
                      Shows("C:\\ARCHIVE\\2024\\PHOTOS\\HOLIDAY\\CAMERA\\ORIGINAL\\..\\MANY"),
                      Shows("It holds more files than a scan can record !")));
    App().Press(kbEnter);
    EXPECT_EQ(Screen().AttrOf("Store Scan"), DisabledButton);
    EXPECT_EQ(Catalogue->Count(), 0);
    EXPECT_THAT(Box.List("Z"), AllOf(Contains("DataOnly.dat"), Contains("NameOnly.dat"),
                                     Not(Contains(testing::StartsWith("Scan")))));

    Box.Remove(folder + "/0");
    App().Click("Scan Disk");
    // 65,535 files in the big directory and the 3 of the fixture make 65,538, so the limit holds
    // for a single directory and not for the whole scan.
    EXPECT_THAT(Screen(), Shows("Files found       : 65538"));
    App().Click("Store Scan");
    EXPECT_EQ(Catalogue->Count(), 1);
}

TEST_F(ScanDisk, ADriveThatIsNotReadyAsksAndIsNamed) {
    Box.AddDrive('F', "floppy");
    // The drive stays in the list while its directory is gone, which the program sees as a drive
    // without a disk.
    Box.Remove("F");
    Start().Press(kbF2).Choose("F: [Floppy]");
    EXPECT_THAT(Screen(), Shows("Disk is not ready in drive F"));
    App().Press(kbEsc);
    EXPECT_THAT(Screen(), Shows("Drive not ready: F"));
    App().Press(kbEnter);
    EXPECT_THAT(Screen(), Not(Shows("Scan Disk")));

    App().Press(kbF2).Choose("F: [Floppy]");
    // The file brings the directory back while the question is still open. The first Enter then
    // tries again and the second starts the scan.
    Box.Write("F/game.exe");
    App().Press(kbEnter).Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Files found       : 1"));
}

TEST_F(ScanDisk, ANetworkDriveHasNoSerialNumberOrLabel) {
    Box.AddDrive('N', "network");
    Box.Write("N/shared.txt");
    Start().Press(kbF2).Choose("[Network]");
    EXPECT_THAT(Screen(),
                AllOf(Shows("Serial Number     :     N/A"), Shows("Volume Label      :     N/A")));
}

TEST_F(ScanDisk, AFullDiskAtAnyCallIsReportedAndCostsNoEarlierScan) {
    Start();
    TakeScan("First");
    const std::string first = Box.Read("Z/Scan0000.kvt");

    // Each round lets a later call fail. The loop ends at the first save that finishes before the
    // chosen call is reached, so by then each call of a save has failed once.
    for (int call = 1;; ++call) {
        const int before = Catalogue->Count();
        App().Press(kbF2).Choose("C: [").Press(kbEnter);
        // Made after the scan and just before the Enter that stores, so the count covers the calls
        // of the save and not those of the walk.
        TFaultInjector faults;
        faults.Fail(call, ENOSPC);
        App().Press(kbEnter);
        if (Screen().Find("Insufficient disk space")) {
            App().Press(kbEnter);
        }
        const bool refused = Screen().Find("Error saving scan !!").has_value();
        // A fault may fire and the save still succeed, so the expected count follows from the
        // message on the screen and not from the fault.
        ASSERT_EQ(Catalogue->Count(), refused ? before : before + 1) << call << Screen();
        // Records are 128 bytes long, so a half-written one would show in the size.
        ASSERT_EQ(Box.Read("Z/Quenmora.cat").size(), 128U * Catalogue->Count()) << call;
        ASSERT_EQ(Box.Read("Z/Scan0000.kvt"), first) << call;
        if (!faults.Fired()) {
            break;
        }
        // Closing the dialog and the next scan must run without the fault.
        faults.Reset();
        App().Press(kbEsc).Press(kbAltF3);
    }
    for (int index = 0; index < Catalogue->Count(); ++index) {
        // Drive C has not changed, so a stored scan shorter than the first would have been cut
        // off.
        EXPECT_EQ(Box.Read("Z/" + Catalogue->LoadRecord(index)->FileName).size(), first.size());
    }
}

} // namespace
} // namespace tavrolin
