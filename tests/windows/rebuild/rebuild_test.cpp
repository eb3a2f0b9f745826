/*
 * Checks how the catalogue is rebuilt from the scan files on Z:, which files may be deleted on the
 * way, and what remains when the disk fails. StartRebuild opens the dialog, clicks the given boxes
 * and runs; "Save" or "Cancel" then settles the outcome. The new catalogue grows in CatTemp.cat
 * and on saving takes the place of Quenmora.cat, which is kept as Quenmora.old. One test drives
 * TRebuildRun itself, step by step, to fail its host calls one after another.
 */
#include "platform/base/text.h"
#include "platform/dos/critical_error.h"
#include "scanstore/catalogue.h"
#include "shell/controls/commands.h"
#include "shell/controls/recent_list.h"
#include "support/app/program_test.h"
#include "support/host/fault_injector.h"
#include "support/scans/scan_tree.h"
#include "windows/compare/comparison_file.h"
#include "windows/rebuild/rebuild_run.h"

#include <set>

namespace tavrolin {
namespace {

using TNames = std::set<std::string>;

// Beginnings of the captions of the boxes. A click toggles a box, and each dialog opens with
// deletion and prompting on and the detailed check off, so naming Delete or Prompt switches it off
// while naming Detailed switches it on.
constexpr const char* Delete = "Delete corrupt";
constexpr const char* Detailed = "Perform detailed";
constexpr const char* Prompt = "Prompt before";
constexpr const char* Progress = "Rebuild Catalogue (Progress)";

const TTree Tree = {{"A\\ONE.TXT", 1}, {"B\\DEEP\\TWO.TXT", 2}, {"B\\DEEP\\ZED.TXT", 3}};

/// Every record is sound, but the second directory names the first as its next sibling.
std::string LoopingScan() {
    std::string bytes = ScanFileOf(Tree);
    TScanReader reader = ReaderOf(bytes);
    reader.FirstChild();
    const Longint first = reader.DirPos.Record;
    reader.NextDir();
    TScanDirRec dir = reader.Dir;
    dir.NextSibling = first;
    // DirPos still points at the second directory, B, so the same record is written over itself
    // with only the link changed. The header stays as it was, and so does the length.
    reader.Stream->Seek(reader.DirPos.Record);
    WriteDirRec(*reader.Stream, dir);
    // The reader works on a copy, so the changed bytes have to be read back into the string.
    reader.Stream->Seek(0);
    std::ranges::generate(bytes, [&] { return static_cast<char>(reader.Stream->ReadByte()); });
    return bytes;
}

class Rebuild : public TProgramTest {
protected:
    // "good" and "bare" pass either check. "cut" and "loop" have sound headers and fail only the
    // detailed check. "header", with one bit flipped, and "empty" fail both.
    void WriteMixedScans() const {
        const std::string good = ScanFileOf(Tree);
        std::string badHeader = good;
        badHeader[50] ^= 1;
        Box.Write("Z/good.kvt", good);
        Box.Write("Z/bare.kvt", ScanFileOf({}));
        Box.Write("Z/cut.kvt", good.substr(0, good.size() - 3));
        Box.Write("Z/loop.kvt", LoopingScan());
        Box.Write("Z/header.kvt", badHeader);
        Box.Write("Z/empty.kvt");
    }

    TNames OnDisk() const {
        TNames names;
        for (const std::string& name : Box.List("Z")) {
            if (name.ends_with(".kvt")) {
                names.insert(name);
            }
        }
        return names;
    }

    static TNames Catalogued() {
        TNames names;
        for (int index = 0; index < Catalogue->Count(); ++index) {
            // In lower case the names can be compared with those that OnDisk returns. value()
            // throws for a record that cannot be loaded, which fails the test.
            names.insert(LowerCase(Catalogue->LoadRecord(index).value().FileName));
        }
        return names;
    }
};

TEST_F(Rebuild, KeepsWhatPassesTheChosenCheck) {
    const TNames good = {"bare.kvt", "good.kvt"};
    const TNames soundHeaders = {"bare.kvt", "cut.kvt", "good.kvt", "loop.kvt"};
    WriteMixedScans();
    const TNames all = OnDisk();
    Start();

    // Detailed check without deletion: the catalogue takes two scans, and all six files stay.
    StartRebuild({Delete, Detailed}).Click("Save");
    EXPECT_EQ(Catalogued(), good);
    EXPECT_EQ(OnDisk(), all);
    const std::string previous = Box.Read("Z/Quenmora.cat");

    StartRebuild({Prompt});
    // Headers only, deleting unasked. The original catalogue has the 2 scans saved above, and of 6
    // files "header" and "empty" go, which leaves 4.
    EXPECT_THAT(Screen(), AllOf(Shows("Scans in original catalogue...: 2"),
                                Shows("Files checked.................: 6"),
                                Shows("Files deleted.................: 2"),
                                Shows("Scans in new catalogue........: 4")));
    App().Click("Save");
    EXPECT_EQ(Catalogued(), soundHeaders);
    EXPECT_EQ(OnDisk(), soundHeaders);
    EXPECT_EQ(Box.Read("Z/Quenmora.old"), previous);
    EXPECT_FALSE(Box.Exists("Z/CatTemp.cat"));

    // The detailed check now rejects "cut" and "loop" too, and they are deleted.
    StartRebuild({Detailed, Prompt}).Click("Save");
    EXPECT_EQ(Catalogued(), good);
    EXPECT_EQ(OnDisk(), good);
}

TEST_F(Rebuild, AsksBeforeEachDeletion) {
    Box.Write("Z/bad.kvt", "rubbish");
    Start();
    StartRebuild();
    EXPECT_THAT(Screen(), Shows("The file BAD.KVT is not a disk scan or is corrupt !"));
    // Esc at the question gives up the whole rebuild, while "n" below spares the file and lets the
    // run go on.
    App().Press(kbEsc);
    EXPECT_THAT(Screen(), Not(Shows(Progress)));
    StartRebuild().Type("n").Click("Cancel");
    EXPECT_TRUE(Box.Exists("Z/bad.kvt"));

    Box.SetReadOnly("Z/bad.kvt");
    StartRebuild().Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Error erasing file BAD.KVT"));
    App().Press(kbEnter);
    // A file that could not be erased must not be counted as deleted.
    EXPECT_THAT(Screen(), Shows("Files deleted.................: 0"));

    Box.SetReadOnly("Z/bad.kvt", false);
    App().Press(kbEsc);
    StartRebuild().Press(kbEnter).Press(kbEsc);
    EXPECT_FALSE(Box.Exists("Z/bad.kvt"));

    // A folder passes the search by its name but cannot be opened, which has a message of its own.
    Box.MakeDirectory("Z/folder.kvt");
    StartRebuild();
    EXPECT_THAT(Screen(), Shows("The file FOLDER.KVT could not be opened !"));
}

TEST_F(Rebuild, ErasesUnaskedNothingThatItCouldNotReadOrThatIsNotNamedAsAScan) {
    // Its extension only begins like that of a scan, so the search must not pick it up.
    Box.Write("Z/notes.kvtx", "somebody's notes");
    Box.Write("Z/held.kvt", ScanFileOf(Tree));
    Box.MakeDirectory("Z/folder.kvt");
    std::filesystem::create_symlink("held.kvt", Box.Path("Z/link.kvt"));
    Start();
    // Keeps the scan open until the test ends, so that the rebuild cannot read it, by its own name
    // or through the link.
    const TBufStream held("Z:\\HELD.KVT", stOpen);
    StartRebuild({Prompt}).Click("Save");
    EXPECT_EQ(OnDisk(), (TNames{"folder.kvt", "held.kvt", "link.kvt"}));
    EXPECT_TRUE(Box.Exists("Z/notes.kvtx"));
    EXPECT_THAT(Screen(), Not(Shows("Error")));
}

TEST_F(Rebuild, NoFailureOfTheDiskCostsAScanOrPassesForTheEndOfTheSearch) {
    struct : TRebuildUser {
        // Says yes to any deletion, so a scan wrongly taken for corrupt would really be lost and
        // show in the count below.
        Word ConfirmDeletion(const std::string&, TScanVerdict) override { return cmYes; }
        void ReportEraseFailure(const std::string& name) override { ADD_FAILURE() << name; }
    } user;
    TTree large;
    for (int number = 0; number < 400; ++number) {
        large.push_back({std::to_string(number), number});
    }
    Box.Write("Z/large.kvt", ScanFileOf(large));
    Box.Write("Z/small.kvt", ScanFileOf(Tree));
    Start();
    // Answers critical errors at once, as there is no user here to do it.
    SysErrorFunc = [](int, int) { return TSysErrorAnswer::Cancel; };
    std::set<TRebuildState> outcomes;
    // Fails the first host call of a run, then the second in a fresh run, and so on. The loop ends
    // with the first run that finishes before reaching the call that was to fail.
    for (int call = 1, fired = 1; fired != 0; ++call) {
        SCOPED_TRACE(call);
        TFaultInjector faults;
        faults.Fail(call, EIO);
        TRebuildRun run({.DetailedCheck = true, .Prompt = false}, user);
        while (run.State() == TRebuildState::Running) {
            run.NextStep();
        }
        fired = faults.Fired() ? 1 : 0;
        outcomes.insert(run.State());
        ASSERT_EQ(OnDisk().size(), 2U);
        // A run that calls itself complete must have looked at both files, even if it could not
        // read them, and have written one header for each scan it took in.
        if (run.State() == TRebuildState::Complete) {
            EXPECT_EQ(run.Counters().Checked, 2);
            EXPECT_EQ(std::ssize(Box.Read("Z/CatTemp.cat")),
                      run.Counters().Catalogued * ScanHeaderSize);
        }
    }
    // Over all rounds each of these endings must occur at least once, and no other.
    EXPECT_EQ(outcomes, (std::set{TRebuildState::Complete, TRebuildState::CreateFailed,
                                  TRebuildState::SearchFailed, TRebuildState::WriteFailed}));
}

TEST_F(Rebuild, OffersNoSaveAfterAFailure) {
    Box.Write("Z/good.kvt", ScanFileOf(Tree));
    // A folder of that name keeps the temporary catalogue from being created.
    Box.MakeDirectory("Z/CatTemp.cat");
    Start();
    StartRebuild();
    EXPECT_THAT(Screen(), Shows("Unable to create temporary"));
    App().Press(kbEnter);
    EXPECT_THAT(Screen(), AllOf(Not(Shows("Unable")), Not(Shows(Progress))));

    Box.Remove("Z/CatTemp.cat");
    TFaultInjector faults;
    faults.Fail(1, ENOSPC, THostCall::Write);
    StartRebuild();
    EXPECT_THAT(Screen(), Shows("Error accessing catalogue file !"));
    // The click on "Save" must do nothing after the failure: the dialog stays, and the old
    // catalogue has not been renamed.
    App().Press(kbEnter).Click("Save");
    EXPECT_THAT(Screen(), Shows(Progress));
    App().Click("Cancel");
    EXPECT_FALSE(Box.Exists("Z/Quenmora.old"));
}

TEST_F(Rebuild, StopsOnlyWhenToldTwice) {
    for (int number = 0; number < 20; ++number) {
        Box.Write("Z/" + std::to_string(number) + ".kvt", ScanFileOf(Tree));
    }
    Start();
    // Alt+S starts the run, which pauses partway. Saving must be disabled until it is complete.
    Menu("Scans", "Rebuild catalogue...").Press(kbEnter).PauseAfter(4).Press(AltKey('S'));
    EXPECT_FALSE(CommandEnabled(cmSaveRebuild));
    App().Press(kbEsc);
    EXPECT_THAT(Screen(), Shows("Abandon re-building ?"));
    // Fewer than 20 headers in the file prove that the question came in the middle of the run.
    // After "n" the run goes on to all 20.
    EXPECT_LT(std::ssize(Box.Read("Z/CatTemp.cat")), 20 * ScanHeaderSize);
    App().Type("n");
    EXPECT_THAT(Screen(), Shows("Scans in new catalogue........: 20"));
    App().Click("Cancel");

    Menu("Scans", "Rebuild catalogue...").Press(kbEnter).PauseAfter(4).Press(AltKey('S'));
    // Pressed during the run, Alt+S asks the same question as Esc.
    App().Press(AltKey('S')).Type("y");
    EXPECT_THAT(Screen(), Not(Shows(Progress)));
    EXPECT_EQ(Catalogue->Count(), 0);
}

TEST_F(Rebuild, AFailedSaveLeavesTheOldCatalogueOrTheNew) {
    Box.Write("Z/good.kvt", ScanFileOf(Tree));
    int quits = 0;
    // Fails a later host call of the save in each round, until a save gets by without reaching it.
    // The old catalogue is empty and the new one holds one scan, so the file's size tells which of
    // them is in place.
    for (int call = 1, fired = 1; fired != 0; ++call) {
        SCOPED_TRACE(call);
        Box.Write("Z/Quenmora.cat");
        Box.Write("Z/Quenmora.old");
        Start();
        StartRebuild();
        TFaultInjector faults;
        faults.Fail(call, ENOSPC);
        App().Click("Save");
        fired = faults.Fired() ? 1 : 0;
        const bool renamed = !Screen().Find("Could not rename");
        ASSERT_EQ(std::ssize(Box.Read("Z/Quenmora.cat")), renamed ? ScanHeaderSize : 0);
        const bool closed = Screen().Find("Could not re-open new catalogue !").has_value();
        App().Press(kbEnter);
        // The program may end only if the new catalogue could not be opened again.
        EXPECT_EQ(App().Ended(), closed) << Screen();
        quits += closed ? 1 : 0;
    }
    // Makes sure that some round did reach that case.
    EXPECT_GT(quits, 0);
}

TEST_F(Rebuild, DoesNotRunOnWithoutACatalogueWhenTheQuitIsRefused) {
    Start();
    TDifferenceList list;
    list.Insert(3, "C:\\", "NEW", {.Kind = dfAdded});
    ASSERT_TRUE(WriteComparisonFile("Z:\\ONE.KVU", list));
    // The deletion leaves an unsaved change, so the program cannot quit without asking.
    Menu("Comparisons", "View/Edit...").Type("one").Press(kbEnter).Press(kbDel);
    StartRebuild();
    // The rename carries the read-only mark over to the new catalogue, which then cannot be opened
    // again. The program wants to quit, Esc refuses, and it must warn that it has no catalogue.
    Box.SetReadOnly("Z/CatTemp.cat");
    App().Type("v");
    EXPECT_THAT(Screen(), Shows("Could not re-open new catalogue !"));
    App().Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Do you want to save"));
    App().Press(kbEsc);
    EXPECT_THAT(Screen(), Shows("Missing Catalogue Warning"));
}

TEST_F(Rebuild, WaitsForViewersAndLeavesRecentScansWithinReach) {
    Box.Write("C/hello.txt");
    Start();
    TakeScan("First").Press(kbF3).Press(kbEnter);
    Menu("Scans", "Rebuild catalogue...");
    EXPECT_THAT(Screen(), Shows("This function requires"));
    // Alt+F3 closes the viewer that stood in the way.
    App().Press(kbEnter).Press(kbAltF3);

    StartRebuild().Click("Save");
    // The recent scan must still open after the catalogue has been replaced.
    App().Run([] { RecentList.OpenItem(cmReopenRecent); });
    EXPECT_THAT(Screen(), Shows("Description : First"));
}

} // namespace
} // namespace tavrolin
