/*
 * Drives the Directories dialog through the whole program and checks what changing the data
 * directory does to the setting, the current directory, the catalogue and open windows. Box holds
 * the disk: a path such as C/scans on the host appears as C:\SCANS in the program. The tests
 * prepare that disk first, then start the program, then send keys and clicks and read back the
 * screen, the files and the globals Settings and Catalogue. A small window stands in for other
 * users of the catalogue, able to veto a change and to count the broadcasts that follow one.
 */
#include "support/app/program_test.h"

#include "platform/base/text.h"
#include "platform/dos/directory.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"
#include "scanstore/catalogue.h"
#include "scanstore/commands.h"
#include "scanstore/settings.h"

namespace tavrolin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A window that holds on to the catalogue, and counts the changes that it hears of.
struct TCatalogueUser : TWindow {
    TCatalogueUser() : TWindow({0, 0, 20, 6}, "User") {}

    void HandleEvent(TEvent& event) override {
        TWindow::HandleEvent(event);
        // Counting comes after the base class has handled the event, and does not clear it, so
        // other windows still hear of the change.
        Changes += event.IsBroadcast(cmCatalogueChanged) ? 1 : 0;
        // A cleared cmLocksCatalogue broadcast is the veto: whoever asked finds it claimed and
        // leaves the directory alone.
        if (Locks && event.IsBroadcast(cmLocksCatalogue)) {
            ClearEvent(event);
        }
    }

    // Refusing cmQuit keeps the program from ending while this window is open, which the test of
    // the missing catalogue relies on.
    bool Valid(Word command) override { return command != cmQuit; }

    bool Locks = false;
    int Changes = 0;
};

class Directories : public TProgramTest {
protected:
    TAppDriver& Enter(const std::string& dir) {
        // Typing replaces the field's old text, but an empty dir types nothing, so Backspace has
        // to clear the field first.
        return Menu("Options", "Directories").Press(kbBack).Type(dir).Press(kbEnter);
    }

    TCatalogueUser& OpenUser() {
        App().Run([] { InsertWindow(std::make_unique<TCatalogueUser>()); });
        // Relies on a newly inserted window becoming the current one. The desktop owns it, so the
        // reference holds only while the window stays open.
        return dynamic_cast<TCatalogueUser&>(*Desktop->Current());
    }

    /// The first lines of the Set Directory dialog's tree.
    std::vector<std::string> Tree(int lines) {
        // The tree begins one column right of and one row below its label. value() throws if the
        // dialog is not on the screen.
        const TPoint first = Screen().Find("Directory tree").value() + TPoint{1, 1};
        auto rows = Screen().Rows(TRect::At(first, {26, lines}));
        for (std::string& row : rows) {
            // Rows come back padded to 26 columns; without the trim each expected line would need
            // the same padding.
            row = TrimRight(row);
        }
        return rows;
    }
};

TEST_F(Directories, WhatIsTypedBecomesAFullPathOrIsRefused) {
    // Builds a path of 2 + 7 * 9 = 65 characters, which is still accepted. The directory x below
    // it exists too, so its refusal at 67 characters can only be due to length.
    std::string deep = "C:";
    for (int level = 0; level < 7; ++level) {
        deep += "\\DIRECTOR";
    }
    // Dropping the colon and turning the backslashes round gives the host's name for the same
    // directory.
    std::string onHost = "C" + deep.substr(2);
    std::ranges::replace(onHost, '\\', '/');
    Box.Write(onHost + "/Quenmora.cat");
    Box.MakeDirectory(onHost + "/x");
    Box.Write("C/scans/Quenmora.cat");
    Box.Write("C/scans/old/Quenmora.cat");
    Start();

    // The cases build on each other: "old" is resolved against C:\SCANS from the case before, and
    // an empty entry keeps the directory reached by then. Blanks and a closing backslash are
    // dropped, letters are raised, and a bare drive becomes its root.
    const std::pair<std::string, std::string> accepted[] = {{" c:\\scans\\ ", "C:\\SCANS"},
                                                            {"old", "C:\\SCANS\\OLD"},
                                                            {"", "C:\\SCANS\\OLD"},
                                                            {"z:", "Z:\\"},
                                                            {deep, deep}};
    for (const auto& [typed, stored] : accepted) {
        Enter(typed);
        EXPECT_EQ(Settings.DataDir, stored) << Screen();
        EXPECT_EQ(GetDir(), stored);
    }
    // These run with the deep directory current, so the relative "x" means a child of it.
    const std::pair<const char*, const char*> refused[] = {{"c:\\none", "Path does not exist !"},
                                                           {"c:\\sc*", "Path does not exist !"},
                                                           {"q:\\", "Path does not exist !"},
                                                           {"x", "Path is too long !"}};
    for (const auto& [typed, message] : refused) {
        EXPECT_THAT(Enter(typed).Screen(), Shows(message));
        // Enter closes the message and Esc the dialog, so that the next round starts from the menu
        // again. The setting must still be the last accepted path.
        App().Press(kbEnter).Press(kbEsc);
        EXPECT_EQ(Settings.DataDir, deep);
    }
}

TEST_F(Directories, WindowsAreAskedBeforeAChangeAndToldAfterIt) {
    Box.Write("C/scans/Quenmora.cat");
    Start();
    TakeScan();
    TCatalogueUser& user = OpenUser();
    user.Locks = true;
    EXPECT_THAT(Enter("z:\\").Screen(), Not(Shows("Another window is preventing")));
    EXPECT_THAT(Enter("c:\\scans").Screen(), Shows("Another window is preventing"));
    App().Press(kbEnter);
    // Both the setting and the current directory must have stayed, hence the same path twice.
    EXPECT_EQ(Settings.DataDir + GetDir(), "Z:\\Z:\\");
    EXPECT_EQ(Catalogue->Count(), 1);
    EXPECT_EQ(user.Changes, 0);

    user.Locks = false;
    Enter("c:\\scans");
    // The one scan belonged to the catalogue on Z:; the one in C:\SCANS is empty, so a count of 0
    // shows that it has been loaded.
    EXPECT_EQ(Catalogue->Count(), 0);
    EXPECT_EQ(user.Changes, 1);
}

TEST_F(Directories, TheProgramNeverRunsOnWithoutACatalogue) {
    Box.Write("C/readme.txt");
    Start();
    TakeScan("First").Press(kbF3).Choose("First");
    const TCatalogueUser& user = OpenUser();
    Enter("c:\\").Type("n").Click("Exit program");
    EXPECT_THAT(Screen(), Shows("Missing Catalogue Warning"));
    // The same directory is confirmed, and this time "y" lets the catalogue be created. Only now
    // do the windows hear of a change, once.
    App().Click("Set data path").Press(kbEnter).Type("y");
    EXPECT_TRUE(Box.Exists("C/Quenmora.cat"));
    EXPECT_EQ(user.Changes, 1);
}

TEST_F(Directories, SetDataPathRefusesADamagedCatalogueAndAsksAgain) {
    Box.Write("C/Quenmora.cat", std::string(200, 'x'));
    Launch().Press(kbEnter).Click("Set data path").Type("c:\\").Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Error accessing catalogue file !"));
    EXPECT_THAT(App().Press(kbEnter).Screen(), Shows("Missing Catalogue Warning"));
    // A refused file must leave no half-loaded catalogue, no configuration naming its directory,
    // and its own bytes untouched.
    EXPECT_EQ(Catalogue, nullptr);
    EXPECT_FALSE(Box.Exists("Z/Tavrolin.cfg"));
    EXPECT_EQ(Box.Read("C/Quenmora.cat"), std::string(200, 'x'));

    App().Click({"Setup default", 1});
    EXPECT_THAT(Box.Read("Z/Tavrolin.cfg"), AllOf(HasSubstr("Z:\\DATA"), Not(HasSubstr("C:\\"))));
}

TEST_F(Directories, AScanTakenBeforeTheChangeIsStoredInTheNewDirectory) {
    Box.Write("C/scans/Quenmora.cat");
    Start().Press(kbF2).Choose("C: [").Press(kbEnter);
    // The scan is taken but not yet stored when the directory changes, so storing must use the
    // directory of that moment and not the one the scan began with.
    Enter("c:\\scans").Click("Store Scan");
    EXPECT_TRUE(Box.Exists("C/scans/Scan0000.kvt")) << Screen();
    EXPECT_EQ(Catalogue->Count(), 1);
}

TEST_F(Directories, BrowsingWalksTheTreeAndHandsBackItsDirectory) {
    Box.AddDrive('A', "floppy");
    Box.MakeDirectory("C/data/one/only");
    Box.MakeDirectory("C/data/two");
    Box.Write("C/data/file");
    Start();
    Menu("Options", "Directories").Type("c:\\data\\").Click("Browse");
    // ONE and TWO may come in either order, so only the branches are compared. The empty sixth row
    // shows that the plain file is not listed.
    EXPECT_THAT(Tree(6),
                ElementsAre("Drives", "└─┬C:\\", "  └─┬DATA", testing::StartsWith("    └┬─"),
                            testing::StartsWith("     └─"), ""));
    App().Choose("ONE");
    // Choosing ONE hides its sibling and opens the level below it.
    EXPECT_THAT(Tree(5),
                ElementsAre("Drives", "└─┬C:\\", "  └─┬DATA", "    └─┬ONE", "      └──ONLY"));
    // ONLY has no subdirectories, so choosing it leaves the tree as it is.
    App().Press(kbDown).Press(kbEnter);
    EXPECT_EQ(Tree(5).back(), "      └──ONLY");
    App().Click("OK");
    EXPECT_THAT(Screen(), AllOf(Shows("C:\\DATA\\ONE\\ONLY"), Not(Shows("Directory tree"))));
    // Browsing only fills in the field; the current directory waits until the outer dialog is
    // accepted.
    EXPECT_EQ(GetDir(), "Z:\\");

    App().Click("Directory for scans").Type("c:\\none").Click("Browse");
    // A path that does not exist gives the tree no place to open at, so it falls back to the list
    // of drives.
    EXPECT_THAT(Tree(4), ElementsAre("Drives", "└┬─A", " ├─C", " └─Z"));
    EXPECT_THAT(App().Press(kbEnter).Screen(), Shows("Invalid directory."));
    EXPECT_THAT(App().Press(kbEnter).Press(kbEsc).Screen(), Shows("c:\\none"));
    EXPECT_THAT(App().Click("Browse").Press(kbDown).Screen(), Shows("C:\\DATA\\ONE\\ONLY"));
}

} // namespace
} // namespace tavrolin
