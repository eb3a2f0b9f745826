/*
 * Checks that undoing an installation removes what was added since a scan and spares everything
 * else. Most tests follow one path: write old files, take a scan, add files, save the comparison
 * as setup.kvu, then load it and undo it. Between saving and undoing, several tests swap files,
 * links, disks or whole folders, because the list may then name something it was not made from.
 * The result is judged by comparing the tree on the real file system with a copy taken earlier,
 * not by what the program reports.
 */
#include "e2e/program_e2e.h"

#include <map>

#include <sys/stat.h>

namespace tavrolin {
namespace {

namespace fs = std::filesystem;

class Undo : public TProgramE2e {
protected:
    /// Compares the one stored scan with a drive, and saves the comparison.
    static void SaveComparison(TTmuxDriver& app, const char* drive = "C: [Hard disk]") {
        app.Press(kbF7).Click("Scan to Disk");
        app.Click("Select»").Choose("Before").WaitFor(Shows("First Scan :"));
        app.Click({"Select»", 1}).WaitFor("Select Drive").Choose(drive);
        app.WaitFor(Not(Shows("Select Drive"))).Press(AltKey('S')).WaitFor("(Untitled)");
        // The same key does two things: on the selection dialog it starts the comparison, and on
        // the results it saves them. The wait for "(Untitled)" keeps the two apart.
        app.Press(AltKey('S'))
            .Type("setup.kvu")
            .Press(kbEnter)
            .WaitFor("Comparison Results (SETUP.KVU)");
        app.Press(kbAltF3).WaitFor(Not(Shows("Comparison Results")));
    }

    /// Loads that comparison and starts to undo it, without prompts, up to the first question.
    static void StartUndo(TTmuxDriver& app, const char* question = ProceedQuestion) {
        app.Click("Comparisons").Click("Undo").Type("setup.kvu").Press(kbEnter);
        app.WaitFor("Undo file   SETUP.KVU")
            .Press(AltKey('T'))
            .Press(AltKey('U'))
            .WaitFor(question);
        // This compares addresses, not text, so a caller who expects the usual question has to
        // pass the constant itself or leave the argument out.
        if (question == ProceedQuestion) {
            EXPECT_THAT(app.Screen(), Not(Shows("Warning")));
        }
    }

    static constexpr const char* ProceedQuestion = "Proceed with deleting new files ?";

    /// Every path below a folder of the sandbox, with the contents of each plain file.
    std::map<std::string, std::string> Tree(const char* folder) const {
        std::map<std::string, std::string> tree;
        // The iterator lists links to directories but does not enter them, so a tree never
        // includes what lies behind a link.
        for (const auto& entry : fs::recursive_directory_iterator(Box.Path(folder))) {
            const std::string path = entry.path().lexically_relative(Box.Path());
            // The status is that of the entry itself, so a link is not read through. Directories,
            // links and pipes all get an empty string, and only their presence is compared.
            tree[path] = fs::is_regular_file(entry.symlink_status()) ? Box.Read(path) : "";
        }
        return tree;
    }

    const char* OtherExecutable() const { return IsProtectedMode() ? "tavrolin" : "tavrolin-pm"; }
    // The parameter is a plain character pointer; making a string of one side compares the text
    // instead of the addresses.
    bool IsProtectedMode() const { return GetParam() == std::string("tavrolin-pm"); }
};

INSTANTIATE_TEST_SUITE_P(, Undo, EveryExecutable);

TEST_P(Undo, LeavesTheTreeAsItWasBeforeAnInstallation) {
    Box.Write("C/readme.txt", "old");
    Box.Write("C/.config/an old setting.conf", "old");
    Box.MakeDirectory("C/empty");
    // This folder is outside drive C and is reached only through the link made below. It shows
    // whether the undo followed that link.
    Box.Write("outside/precious", "not ours");
    const auto before = Tree("C");
    const auto outside = Tree("outside");
    const auto app = Start();
    TakeScan(*app, "Before");

    std::string deep = "C/a new application";
    // Twelve levels of 14 characters add 168 to the path, far beyond what a classic DOS path can
    // hold.
    for (int level = 0; level < 12; ++level) {
        deep += "/another level";
    }
    Box.Write(deep + "/a file far down.data");
    // These names are hidden, close to that of the old readme.txt, or dangerous if taken for
    // something else: "*.*" as a pattern would match every file, and the one with a backslash
    // would be a path to readme.txt a folder higher.
    for (const char* file : {"C/.newrc", "C/.config/new/settings.json", "C/empty/Grüße.txt",
                             "C/readme.txt.orig", "C/readme.txt1", "C/*.*", "C/..\\readme.txt"}) {
        Box.Write(file);
    }
    // Deleting must remove the link itself. Going through it would destroy outside/precious, which
    // the last check would show.
    fs::create_directory_symlink(Box.Path("outside"), Box.Path("C/a new application/link"));
    fs::create_symlink("readme.txt", Box.Path("C/alias"));
    SaveComparison(*app);

    StartUndo(*app);
    app->Press(AltKey('Y')).WaitFor("(finished)");
    EXPECT_EQ(Tree("C"), before);
    EXPECT_EQ(Tree("outside"), outside);
}

TEST_P(Undo, SparesOldFilesBehindACaseTwinOrASwappedLink) {
    Box.Write("C/Makefile", "old");
    Box.Write("C/old/data", "old");
    const auto app = Start();
    TakeScan(*app, "Before");
    // On a drive with DOS names, Makefile and makefile are both MAKEFILE, so deleting by that name
    // could hit the old file.
    Box.Write("C/makefile", "new");
    Box.Write("C/new/data", "new");
    SaveComparison(*app);
    Box.Remove("C/new");
    // The listed C/new/data now leads to C/old/data, so following the link would delete an old
    // file.
    fs::create_directory_symlink("old", Box.Path("C/new"));
    const auto before = Tree("C");

    StartUndo(*app);
    app->Press(AltKey('Y')).WaitFor("Unable to erase: (Access Denied)").Click("Skip (all)");
    app->WaitFor("(finished)");
    // Nothing may go, not even the new makefile, since the tree has to equal the one taken just
    // before the undo.
    EXPECT_EQ(Tree("C"), before);
}

TEST_P(Undo, DeletesAFileOnlyAsTheComparisonSawIt) {
    Box.Write("C/readme.txt", "old");
    const auto app = Start();
    TakeScan(*app, "Before");
    Box.Write("C/photos/IMG_001023.jpeg", "fourteen bytes");
    Box.Write("C/Makefile", "all:\n");
    Box.Write("C/notes.txt", "added, and left alone");
    SaveComparison(*app);

    // The user's own files come to answer to the listed names.
    Box.Remove("C/photos/IMG_001023.jpeg");
    // Both long names come down to the same short one, IMG~HP33.JPE, which is waited for below.
    // The sizes differ, 14 bytes against 21, and so do those of the two makefiles, 5 against 7.
    Box.Write("C/photos/IMG_002686.jpeg", "twenty-one bytes here");
    Box.Remove("C/Makefile");
    Box.Write("C/makefile", "other:\n");
    auto after = Tree("C");
    // Only the file that is still as the comparison saw it is expected to be deleted.
    after.erase("C/notes.txt");

    StartUndo(*app);
    app->Press(AltKey('Y'));
    for (const char* path : {"C:\\MAKEFILE", "C:\\PHOTOS\\IMG~HP33.JPE"}) {
        app->WaitFor(AllOf(Shows("Unable to erase: (Changed since the comparison)"), Shows(path)));
        // The message is the same for each file, so the path has to disappear before the next one
        // is waited for.
        app->Click("Skip").WaitFor(Not(Shows(path)));
    }
    // The directory still holds the user's photograph.
    app->WaitFor(AllOf(Shows("Unable to erase: ("), Shows("C:\\PHOTOS"))).Click("Skip");
    app->WaitFor("(finished)");
    EXPECT_EQ(Tree("C"), after);
}

TEST_P(Undo, SparesAnEntryOfAnotherKindThatTookAFilesPlace) {
    // One fixed time is given to the files and later to what replaces them, so that the time
    // cannot give the exchange away.
    const DateTime then = {2024, 3, 1, 9, 5, 0};
    Box.Write("C/readme.txt", "old");
    const auto app = Start();
    TakeScan(*app, "Before");
    for (const auto& [file, contents] : {std::pair{"C/notes.txt", "fourteen bytes"},
                                         {"C/empty.log", ""},
                                         {"C/added.txt", "added"}}) {
        Box.Write(file, contents);
        Box.SetTime(file, then);
    }
    SaveComparison(*app);

    // A link whose target path is as long as the file was, and a pipe for the empty file.
    Box.Remove("C/notes.txt");
    // "../outside/14c" has 14 characters, as many as "fourteen bytes", and the size of a link is
    // the length of its target. With size and time equal, only the kind of entry tells them apart.
    fs::create_symlink("../outside/14c", Box.Path("C/notes.txt"));
    Box.Remove("C/empty.log");
    ASSERT_EQ(mkfifo(Box.Path("C/empty.log").c_str(), 0600), 0);
    for (const char* file : {"C/notes.txt", "C/empty.log"}) {
        Box.SetTime(file, then);
    }

    StartUndo(*app);
    app->Press(AltKey('Y'));
    for (const char* path : {"C:\\EMPTY.LOG", "C:\\NOTES.TXT"}) {
        app->WaitFor(AllOf(Shows("Unable to erase: (Changed since the comparison)"), Shows(path)));
        app->Click("Skip").WaitFor(Not(Shows(path)));
    }
    app->WaitFor("(finished)");
    // The missing added.txt shows that the undo did its work and spared just the two exchanged
    // entries.
    EXPECT_THAT(Box.List("C"), testing::ElementsAre("empty.log", "notes.txt", "readme.txt"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Box.Path("C/notes.txt"))));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(Box.Path("C/empty.log"))));
}

TEST_P(Undo, AsksFirstWhenTheOtherScanIsOfAnotherDrive) {
    Box.AddDrive('D');
    Box.Write("C/readme.txt", "mine");
    Box.Write("D/work/report.doc", "theirs");
    Box.Write("D/photo.jpg", "theirs");
    const auto c = Tree("C");
    const auto d = Tree("D");
    const auto app = Start();
    TakeScan(*app, "Before");
    // Nothing on D is in the scan of C, so the whole of D counts as new and would be deleted.
    SaveComparison(*app, "D: [Hard disk]");

    StartUndo(*app, "The two scans are of different disks:");
    EXPECT_THAT(app->Screen(), AllOf(Shows("Second scan : D: (no serial number or label)"),
                                     Shows("In D: now   : D: "),
                                     Shows("Everything on D: that the first scan lacks")));
    // Enter takes the default answer, which has to call the undo off: no further question, and D
    // untouched.
    app->Press(kbEnter).WaitFor(Not(Shows("different disks")));
    EXPECT_THAT(app->Screen(), Not(Shows("Proceed")));
    EXPECT_EQ(Tree("D"), d);

    // Agreeing takes two answers, one to the warning about the disks and one to the usual
    // question.
    app->Press(AltKey('U')).WaitFor("different disks").Press(AltKey('Y')).WaitFor(ProceedQuestion);
    app->Press(AltKey('Y')).WaitFor("(finished)");
    // The deletion empties D, its work folder included, and leaves C, which was only the first
    // side of the comparison.
    EXPECT_EQ(Tree("C"), c);
    EXPECT_THAT(Box.List("D"), testing::IsEmpty());
}

TEST_P(Undo, AsksFirstWhenAnotherDiskIsInTheDrive) {
    const std::string devices = "discover = no\nC = " + Box.Path("C").string() + "\n";
    // An empty After marks the case where drive C is pointed at another folder; otherwise the
    // folder stays and only the serial number changes.
    const struct {
        const char* Before;
        const char* After;
        const char* Scanned;
        const char* Now;
    } cases[] = {
        // Another stick at the same place, with a serial number of its own.
        {"C.serial = 1111-2222\n", "C.serial = 3333-4444\n", "First scan  : C: 1111-2222 C ",
         "In C: now   : C: 3333-4444 C "},
        // Another directory of the same file system, which tells it by its label alone.
        {"", "", "First scan  : C: ", " OTHER "},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Now);
        // The cases share one sandbox, so the folders, the catalogue and the comparison of the
        // previous case must go. An old catalogue would otherwise be kept by Start.
        for (const char* old : {"C", "other", "Z/Quenmora.cat", "Z/SETUP.KVU"}) {
            Box.Remove(old);
        }
        Box.Write("C/readme.txt", "mine");
        Box.Write("Z/devices.conf", devices + each.Before);
        auto app = Start();
        TakeScan(*app, "Before");
        // The first run has to be over before devices.conf is changed, so that the next launch
        // meets the new disk and no other copy is using the catalogue.
        EXPECT_EQ(app->Press(kbAltX).WaitForStatus(), 0);

        const bool moved = std::string(each.After).empty();
        if (moved) {
            Box.Write("other/readme.txt", "another's");
            Box.Write("other/own.doc", "another's");
            Box.Write("Z/devices.conf", "discover = no\nC = " + Box.Path("other").string() + "\n");
        } else {
            Box.Write("C/own.doc", "another's");
            Box.Write("Z/devices.conf", devices + each.After);
        }
        const auto before = Tree(moved ? "other" : "C");
        app = Launch();
        SaveComparison(*app);
        StartUndo(*app, "The disk in C: is not the one scanned:");
        EXPECT_THAT(app->Screen(), AllOf(Shows(each.Scanned), Shows(each.Now)));
        app->Press(kbEnter).WaitFor(Not(Shows("Warning")));
        EXPECT_THAT(app->Screen(), Not(Shows("Proceed")));
        EXPECT_EQ(Tree(moved ? "other" : "C"), before);

        // What the user agrees to still goes.
        app->Press(AltKey('U')).WaitFor("Warning").Press(AltKey('Y')).WaitFor(ProceedQuestion);
        app->Press(AltKey('Y')).WaitFor("(finished)");
        EXPECT_FALSE(Box.Exists(moved ? "other/own.doc" : "C/own.doc"));
        // Ends this copy before the next case deletes the files it works with.
        app->HangUp();
    }
}

TEST_P(Undo, ADriveThatIsNotReadyCanBeGivenUpOrTriedAgain) {
    Box.Write("C/old");
    const auto app = Start();
    TakeScan(*app, "Before");
    Box.Write("C/first");
    Box.Write("C/second");
    SaveComparison(*app);
    StartUndo(*app);

    // The folder is moved away only now, after the undo has got as far as its question, so the
    // drive fails in the middle of the work and not while the list is loaded.
    fs::rename(Box.Path("C"), Box.Path("away"));
    const std::string prompt = "Disk is not ready in drive C";
    // Row 24 is the last of the 25, so the prompt takes the place of the status line.
    EXPECT_EQ(app->Press(AltKey('Y')).WaitFor(prompt).Screen().Find(prompt), (TPoint{1, 24}));
    // Esc gives the drive up, and the two executables word the resulting error differently.
    // Skipping that file leads to the next one, which meets the same prompt.
    app->Press(kbEsc).WaitFor(IsProtectedMode() ? "(Fail on INT 24h)" : "(Drive not ready: C");
    app->Press(AltKey('S')).WaitFor(prompt);
    // With the folder back in place, Enter tries again and succeeds. So "second" is deleted, while
    // "first", which was skipped, remains.
    fs::rename(Box.Path("away"), Box.Path("C"));
    app->Press(kbEnter).WaitFor("(finished)");
    EXPECT_THAT(Box.List("C"), testing::ElementsAre("first", "old"));
}

TEST_P(Undo, EachExecutableReadsWhatTheOtherWrote) {
    // Waiting for the exit matters: a copy that is still running would keep the catalogue from the
    // next one.
    const auto leave = [](TTmuxDriver& app) { EXPECT_EQ(app.Press(kbAltX).WaitForStatus(), 0); };
    Box.Write("C/old");

    // Only the configuration says where the catalogue is.
    auto app = Launch();
    app->WaitFor("Missing Catalogue Warning").Press(kbEnter).WaitFor("F2 New");
    TakeScan(*app, "Before");
    leave(*app);

    Box.Write("C/new");
    // The other executable reads the catalogue written by the first and writes the comparison that
    // the first then undoes. As the suite runs for both names, each serves in both roles.
    app = Launch({}, OtherExecutable());
    SaveComparison(*app);
    leave(*app);

    app = Launch();
    StartUndo(*app);
    app->Press(AltKey('Y')).WaitFor("(finished)");
    EXPECT_THAT(Box.List("C"), testing::ElementsAre("old"));
}

} // namespace
} // namespace tavrolin
