/*
 * Drives each executable in tmux through whole sessions, from the first scan to an undone
 * installation, and through starts that must be refused. A test prepares files in the sandbox,
 * launches the program, and waits for text on the screen between inputs, so that a key or click
 * does not reach a dialog that is not up yet. Outcomes are read from the screen, the sandbox and
 * the exit status.
 */
#include "e2e/program_e2e.h"

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace tavrolin {
namespace {

using MainRoad = TProgramE2e;
INSTANTIATE_TEST_SUITE_P(, MainRoad, EveryExecutable);

TEST_P(MainRoad, FromAnEmptyFolderToTheFilesOfAScan) {
    Box.Write("C/readme.txt", "hello");
    Box.Write("C/photos/holiday photo.jpeg", std::string(1234, 'x'));
    Box.Remove("Z/devices.conf");

    const auto app = Launch({.Environment = {"HOME=" + Box.Path("C").string()}});
    app->WaitFor("Missing Catalogue Warning").Press(kbEnter).WaitFor("F2 New");
    TakeScan(*app, "The first");
    EXPECT_TRUE(Box.Exists("Z/DATA/Scan0000.kvt"));

    // Names are shown cut to eight and three characters, so .jpeg appears as .jpe. "hello" makes
    // the 5 bytes, and the 1,234 bytes are the string of that many x.
    const auto rootFiles = AllOf(Shows("readme  .txt           5"), Shows(" 5 bytes in 1 files"));
    const auto photos = AllOf(Shows(".jpe       1,234"), Shows(" 1,234 bytes in 1 files"));
    app->Press(kbF3).WaitFor("Select scan to view").Press(kbEnter).WaitFor(rootFiles);
    app->WaitFor("Description : The first").Type("+").WaitFor("└──PHOTOS");
    app->Press(kbDown).WaitFor(photos).Press(kbUp).WaitFor(rootFiles);
    app->Press(kbAltF3).WaitFor(Not(Shows("Scan of Drive")));

    app->Click("F3 View").Choose("The first").WaitFor(rootFiles);
    app->Click("+C:").Click("PHOTOS").WaitFor(photos);
    app->Click("■").WaitFor(Not(Shows("Scan of Drive")));

    app->Press(kbAltX);
    EXPECT_EQ(app->WaitForStatus(), 0);
    app->WaitFor("Thank you for using Tavrolin.").ExpectTerminalAsFound();
}

TEST_P(MainRoad, AnInstallationUndoneAsTheReadmeTellsIt) {
    Box.Write("C/readme.txt", "hello");
    Box.Remove("Z/devices.conf");
    const auto app = Launch({.Environment = {"HOME=" + Box.Path("C").string()}});
    app->WaitFor("Missing Catalogue Warning").Press(kbEnter).WaitFor("F2 New");
    TakeScan(*app, "Before");

    Box.Write("C/app/bin/tool", "installed");
    Box.Write("C/app/share/manual.txt", "installed");
    Box.Write("C/mine.txt", "to keep");
    // The stored scan is the first side of the comparison and the drive as it is now the second,
    // so what was written since then counts as new.
    app->Press(kbF7).Click("Scan to Disk");
    app->Click("Select»").Choose("Before").WaitFor(Shows("First Scan :"));
    // The index counts from zero: 1 is the second "Select»" on the screen.
    app->Click({"Select»", 1}).WaitFor("Select Drive").Choose("C: [Hard disk]");
    app->WaitFor(Not(Shows("Select Drive"))).Press(AltKey('S')).WaitFor("(Untitled)");
    // Taking the entry off the list before saving is what keeps mine.txt: the undo works from the
    // saved list, and the final listing expects the file to be there still.
    app->Click("C:\\MINE.TXT").Press(kbDel).WaitFor(Not(Shows("C:\\MINE.TXT")));
    app->Press(AltKey('S')).Type("setup.kvu").Press(kbEnter).WaitFor("(SETUP.KVU)");
    app->Press(kbAltF3).WaitFor(Not(Shows("Comparison Results")));

    app->Click("Comparisons").Click("Undo").Type("setup.kvu").Press(kbEnter);
    app->WaitFor("Undo file   SETUP.KVU").Press(AltKey('U'));
    app->WaitFor("Proceed with deleting new files ?");
    EXPECT_THAT(app->Screen(), Not(Shows("Warning")));
    app->Press(AltKey('Y')).WaitFor("Do you want to delete:").Click("Yes (all)");
    app->WaitFor("(finished)");
    EXPECT_THAT(Box.List("C"), testing::ElementsAre("mine.txt", "readme.txt"));
}

TEST_P(MainRoad, ASecondCopyIsRefusedTheCatalogue) {
    const auto first = Start();
    // An open dialog shows that the first copy is past its start and has the catalogue. It stays
    // alive until the end of the test.
    first->Press(kbF2).WaitFor("Select Drive");
    const auto second = Start();
    second->WaitFor("The catalogue file is in use by another program !").Press(kbEnter);
    EXPECT_EQ(second->WaitForStatus(), 0);
}

TEST_P(MainRoad, ALineOfDevicesConfThatMakesNoSenseStopsTheStart) {
    // This start is only for its side effects: it puts the executable in the program folder.
    // Launch cannot be used for the start under test, since it waits for an introduction that
    // never comes.
    Start()->HangUp();
    // The first line is valid and the second is not, hence the 2 in the message expected below.
    Box.Write("Z/devices.conf", "discover = no\nnonsense\n");
    TTmuxDriver app({Box.Path("Z") / GetParam()}, {.Size = {200, 25}});
    EXPECT_EQ(app.WaitForStatus(), 2);
    app.WaitFor("devices.conf:2: ");
}

TEST_P(MainRoad, ADevicesConfThatCannotBeReadStopsTheStart) {
    namespace fs = std::filesystem;
    Start()->HangUp();
    const fs::path path = Box.Path("Z/devices.conf");
    // Each entry makes the same path in another unusable form, so they are functions to be run one
    // at a time. The oversized file has 1,048,576 characters and a line feed, one byte more than 1
    // MiB.
    std::vector<std::pair<std::function<void()>, const char*>> cases = {
        {[&] { fs::create_symlink(Box.Path("gone"), path); }, "a link that leads nowhere"},
        {[&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "not a regular file"},
        {[&] { fs::create_symlink("/dev/zero", path); }, "not a regular file"},
        {[&] { fs::create_directory(path); }, "not a regular file"},
        {[&] { Box.Write("Z/devices.conf", std::string(1 << 20, '#') + "\n"); },
         "larger than 1 MiB"},
    };
    if (geteuid() != 0) { // nothing is unreadable for root
        cases.emplace_back(
            [&] {
                Box.Write("Z/devices.conf", "discover = no\n");
                fs::permissions(path, fs::perms::none);
            },
            "Permission denied");
    }
    for (const auto& [make, reason] : cases) {
        SCOPED_TRACE(reason);
        // Making a link, pipe or directory fails where the name is taken, so what the previous
        // case left has to go first.
        Box.Remove("Z/devices.conf");
        make();
        TTmuxDriver app({Box.Path("Z") / GetParam()}, {.Size = {200, 25}});
        EXPECT_EQ(app.WaitForStatus(), 2);
        app.WaitFor("devices.conf: " + std::string(reason));
    }
}

} // namespace
} // namespace tavrolin
