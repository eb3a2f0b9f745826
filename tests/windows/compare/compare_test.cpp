/*
 * Drives the dialog that compares two scans, by keys and clicks, and checks the screen and the
 * files left on Z:. The fixture stores two scans of C: with changes made in between and leaves the
 * dialog open. A test then picks something for each side, where the second may also be a drive
 * that is scanned on the spot, and starts a run. Picks and ticks outlast a run, so later steps in
 * a test build on the earlier ones.
 */
#include "support/app/program_test.h"

#include "support/host/fault_injector.h"
#include "support/scans/scan_tree.h"

namespace tavrolin {
namespace {

constexpr TAttr DisabledButton = 0x78;

class Compare : public TProgramTest {
protected:
    /// Two stored scans, with one difference of each kind, and the dialog open.
    Compare() {
        Box.Write("C/gone.txt");
        Box.Write("C/docs/grows.txt", "a");
        Box.SetTime("C/docs", {2020, 1, 1});
        Start();
        TakeScan("Before");
        Box.Remove("C/gone.txt");
        Box.Write("C/docs/grows.txt", "abc");
        // This file now differs in both time and size, 1 byte against 3, so it stays listed as
        // long as either kind is ticked.
        Box.SetTime("C/docs/grows.txt", {2021, 1, 1});
        Box.Write("C/new/file.txt");
        // Puts more than a minute between the scans, so that their times differ even when told to
        // the minute.
        App().Wait(std::chrono::seconds(62));
        TakeScan("After").Press(kbF7);
    }

    // `side` is 0 for the first "Select»" button on the screen and 1 for the second.
    TAppDriver& Pick(int side, const char* line) {
        return App().Click({"Select»", side}).Choose(line);
    }
    TAppDriver& PickBothScans() {
        Pick(0, "Before");
        return Pick(1, "After");
    }

    // The stored scan is picked first. "Scan to Disk" must be clicked before the second pick,
    // which then offers drives instead of scans.
    TAppDriver& PickScanAndDrive(const char* drive = "C: [Hard") {
        Pick(0, "Before").Click("Scan to Disk");
        return Pick(1, drive);
    }

    // Each file gets a directory of its own, because the length of a run in polls depends on the
    // number of directories.
    void AddFiles(int count) {
        for (int i = 0; i < count; ++i) {
            Box.Write("C/d" + std::to_string(i) + "/f");
        }
    }
};

TEST_F(Compare, ListsTheKindsOfDifferenceThatAreTicked) {
    PickBothScans().Click("Start");
    EXPECT_THAT(Screen(),
                AllOf(Shows("Comparison Results (Untitled)"), Shows("Differences: (4 in list)"),
                      Shows("C:\\GONE.TXT                          Deleted"),
                      Shows("C:\\DOCS\\GROWS.TXT                    Time was:"),
                      Shows("C:\\NEW\\                              Added"),
                      Shows("C:\\NEW\\FILE.TXT                      Added")));

    App().Press(kbF7).Click("New Files").Click("Changed Date/Time").Click("Start");
    EXPECT_THAT(Screen(), AllOf(Shows("Differences: (2 in list)"), Shows("Size was:1 Now:3")));

    // The earlier ticks stay off, so only attributes are still compared, and none differ.
    // Unticking that last kind leaves nothing to look for, which disables Start.
    App().Press(kbF7).Click("Deleted Files").Click("Changed Size").Click("Start");
    EXPECT_THAT(Screen(), Shows("No differences found"));
    App().Press(kbEnter).Click("Changed Attributes");
    EXPECT_EQ(Screen().AttrOf("Start"), DisabledButton);
}

TEST_F(Compare, HoldsTwoDifferentScansWhileTheCatalogueIsSorted) {
    Pick(0, "After");
    Pick(1, "After");
    EXPECT_THAT(Screen(), Shows("Same scan for both entries !"));
    App().Press(kbEnter);
    EXPECT_EQ(Screen().AttrOf("Start"), DisabledButton);

    // "After" is second by time and first by description.
    App().Click({"Select»", 1}).Click("Desc.").Choose("Before").Click("Start");
    // "After" is the first scan here, so a file that only "Before" holds counts as added. A first
    // pick remembered by its place in the list would have turned into "Before" when the sorting
    // changed.
    EXPECT_THAT(Screen(), Shows("C:\\GONE.TXT                          Added"));
}

TEST_F(Compare, CannotBeStartedOnceAScanHasBeenErased) {
    PickBothScans();
    Menu("Scans", "Delete").Press(kbDel).Type("y");
    EXPECT_THAT(Screen(), Shows("Another window has scans selected !"));
    App().Press(kbEnter).Click("Done");
    EXPECT_THAT(Screen(), Not(Shows("Before")));
    ASSERT_EQ(Screen().AttrOf("Start"), DisabledButton);
    // Enter must not get round the disabled button and start a run on the erased scan.
    EXPECT_THAT(App().Press(kbEnter).Screen(), Not(Shows("Error")));
}

TEST_F(Compare, ADriveIsScannedWithoutHarmToAScanThatWaitsToBeStored) {
    Box.Write("C/newest.txt");
    // Scans Z: and leaves the result unstored while the dialog is opened again.
    App().Press(kbF2).Choose("Z: [").Press(kbEnter).Press(kbF7);
    PickScanAndDrive().Click("Start");
    // The four differences of the fixture and NEWEST.TXT, which was written after both stored
    // scans.
    EXPECT_THAT(Screen(), AllOf(Shows("Differences: (5 in list)"), Shows("C:\\NEWEST.TXT")));

    App().Press(kbF2).Click("Store Scan");
    EXPECT_THAT(Screen(), Shows("Another window has scans selected !"));
    App().Press(kbEnter).Press(kbF7);
    EXPECT_EQ(Screen().AttrOf("Start"), DisabledButton);
    // The third scan stored, after 0000 and 0001. The catalogue's own file lies on Z:, so finding
    // it shows that the waiting scan was not replaced by the one of C: made for the comparison.
    TScanReader stored = ReaderOf(Box.Read("Z/Scan0002.kvt"));
    EXPECT_THAT(TreeOf(stored),
                testing::Contains(testing::Field(&TTreeEntry::Path, "QUENMORA.CAT")));
}

TEST_F(Compare, EveryWayOfStoppingARunLeavesTheDialogAndNoWindow) {
    AddFiles(200);
    PickScanAndDrive();
    const std::function<void()> aborts[] = {[&] { App().Click("Abort"); },
                                            [&] { App().Press(kbEsc); },
                                            [&] {
                                                App().Click({18, 9});
                                            }};
    // Nothing is picked anew between the rounds, so a stopped run must also leave both picks in
    // place.
    for (const auto& abort : aborts) {
        App().PauseAfter(20).Click("Start");
        EXPECT_THAT(Screen(), Shows("Creating temporary scan...  scanning"));
        abort();
        EXPECT_THAT(Screen(),
                    AllOf(Shows("Compare Scans"), Not(Shows("Abort")), Not(Shows("Results"))));
    }

    // The walk polls twice for each directory, and then the comparison once.
    for (const char* closer : {"■", "Close"}) {
        // There are about 203 directories: 200 from AddFiles, the root, DOCS and NEW. The walk
        // thus takes some 406 polls and the comparison some 203 more, so poll 500 falls after the
        // walk and before the results. The pause after 5 falls early in the walk.
        App().PauseAfter(500).Click("Start");
        ASSERT_THAT(Screen(), AllOf(Not(Shows("Abort")), Not(Shows("Results"))));
        App().PauseAfter(5).Click("Start").Click(closer);
        EXPECT_THAT(Screen(), AllOf(Shows("Compare Scans"), Not(Shows("Results"))));
    }
}

TEST_F(Compare, ADirectoryOfMoreFilesThanAScanCanRecordIsNamedAndNothingIsCompared) {
    // One file more than the 65,535 that the Word in a directory's record can count.
    Box.WriteEmptyFiles("C/many", 65'536);
    PickScanAndDrive().Click("Start");
    EXPECT_THAT(Screen(), AllOf(Shows("Cannot scan the directory"), Shows(" C:\\MANY "),
                                Shows("It holds more files than a scan can record !")));
    App().Press(kbEnter);
    EXPECT_THAT(Screen(),
                AllOf(Shows("Compare Scans"), Not(Shows("Abort")), Not(Shows("Results"))));
    // A run that fails during the walk leaves these two files on Z: but no BOTHDATA.DAT.
    EXPECT_THAT(Box.List("Z"),
                AllOf(testing::Contains("DataOnly.dat"), testing::Contains("NameOnly.dat"),
                      Not(testing::Contains("BOTHDATA.DAT"))));
}

TEST_F(Compare, WhatCannotBeReadOrWrittenIsReported) {
    PickBothScans();
    // The catalogue still lists the scan, so it can be picked and fails only when the run reads
    // past byte 190. Once the file is removed, the same picks give a different message.
    Box.Write("Z/Scan0001.kvt", Box.Read("Z/Scan0001.kvt").substr(0, 190));
    App().Click("Start");
    EXPECT_THAT(Screen(), Shows("Error comparing scans !"));
    Box.Remove("Z/Scan0001.kvt");
    App().Press(kbEnter).Click("Start");
    EXPECT_THAT(Screen(), Shows("Cannot find scan : Scan0001.kvt"));

    App().Press(kbEnter).Click("Scan to Disk");
    Pick(1, "C: [Hard");
    TFaultInjector faults;
    // The first sync of the run reports a full disk. The run must then end without results, as an
    // aborted one does.
    faults.Fail(1, ENOSPC, THostCall::Sync);
    App().Click("Start");
    EXPECT_THAT(Screen(), Shows("Insufficient disk space"));
    App().Press(kbEnter);
    EXPECT_THAT(Screen(), AllOf(Not(Shows("Abort")), Not(Shows("Results"))));
}

} // namespace
} // namespace tavrolin
