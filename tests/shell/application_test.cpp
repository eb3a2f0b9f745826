/*
 * Plays whole sessions of the program with keys, clicks and waiting time: start-up, failures,
 * closing, menus, status line and recent entries. Launch stops at the introduction, while tests of
 * the running shell begin with Start. StartUp and Shell are two names for one fixture, so they
 * group the tests without different set-up. After each step the checks look at the screen, the
 * files in Box and ExitStatus.
 */
#include "support/app/program_test.h"

#include "platform/base/halt.h"
#include "platform/base/memory.h"
#include "platform/base/scope.h"
#include "platform/dos/file.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "scanstore/catalogue.h"
#include "scanstore/country.h"
#include "shell/controls/commands.h"
#include "shell/controls/help_contexts.h"
#include "shell/controls/recent_list.h"
#include "shell/hints.h"

namespace tavrolin {
namespace {

using namespace std::chrono_literals;
using StartUp = TProgramTest;
using Shell = TProgramTest;
using testing::HasSubstr;

/// A window that asks before it lets itself be closed.
struct TReluctantWindow : TWindow {
    TReluctantWindow() : TWindow({0, 0, 20, 6}, "Reluctant") {}

    // Asks whatever the command is, and takes every answer other than Yes as a refusal.
    bool Valid(Word /*command*/) override {
        return MessageBox("Really?", mfConfirmation | mfYesButton | mfNoButton) == cmYes;
    }
};

TEST_F(StartUp, AnyKeyOrClickEndsTheIntroductionAndNothingElseHappens) {
    // Once the program is running, these inputs open something or quit, so the one that ends the
    // introduction must not be passed on.
    const std::function<void()> ways[] = {
        [&] { App().Press(kbF2); }, [&] { App().Press(kbF1); }, [&] { App().Press(kbAltX); },
        [&] { App().Click("Scans"); }, [&] { App().Click("F2 New"); }};
    Box.Write("Z/Quenmora.cat");
    for (const auto& dismiss : ways) {
        Launch();
        EXPECT_THAT(Screen(), Shows("Press any key or click a mouse button to start"));
        dismiss();
        EXPECT_TRUE(Desktop->Subviews().empty()) << Screen();
        EXPECT_TRUE(CommandEnabled(cmNewScan));
    }
}

TEST_F(StartUp, SetupDefaultMakesTheDataDirectoryAndOnlyAButtonEndsTheWarning) {
    // The first Enter ends the introduction; Esc and Alt+F3 then go to the warning, which must
    // stay. The next Enter presses its default button.
    Launch().Press(kbEnter).Press(kbEsc).Press(kbAltF3);
    EXPECT_THAT(Screen(), Shows("Unable to find a current catalogue file !"));
    App().Press(kbEnter);
    EXPECT_TRUE(Box.Exists("Z/DATA/Quenmora.cat"));
    App().Press(kbAltX);
    EXPECT_EQ(ExitStatus, 0);
    EXPECT_THAT(App().Printed(), HasSubstr("Thank you for using Tavrolin."));
}

TEST_F(StartUp, SetupDefaultKeepsADamagedCatalogueWithinReachOfItsRepair) {
    // Set-up must report this unreadable file and leave its bytes alone, since a new catalogue in
    // its place would destroy what a repair could use.
    Box.Write("Z/DATA/Quenmora.cat", std::string(200, 'x'));
    Launch().Press(kbEnter).Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Error accessing catalogue file !"));
    App().Press(kbEnter);
    EXPECT_THAT(Screen(), Not(Shows("Missing Catalogue Warning")));
    EXPECT_EQ(Box.Read("Z/DATA/Quenmora.cat"), std::string(200, 'x'));
}

TEST_F(StartUp, SetupDefaultSaysWhenItCannotAndAsksAgain) {
    Box.Write("Z/DATA", "a file in the way");
    Launch().Press(kbEnter).Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Unable to create 'DATA'"));
    App().Press(kbEnter).Click("Exit program");
    EXPECT_EQ(ExitStatus, 0);
}

TEST_F(StartUp, ACatalogueInUseEndsTheProgram) {
    Box.Write("Z/Quenmora.cat");
    Launch();
    TFile other;
    // The second handle takes the file while the introduction still shows and holds it to the end
    // of the test, so the program meets it in use after Enter.
    ASSERT_EQ(other.Open("Z:\\Quenmora.cat", stOpen), errNone);
    App().Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("The catalogue file is in use by another program !"));
    App().Press(kbEnter);
    EXPECT_EQ(ExitStatus, 0);
}

TEST_F(StartUp, TooLittleMemoryIsSaidAndEndsTheProgram) {
    const TScopeExit restore([before = MemAvail()] { SetMemAvail(before); });
    // Has to come before Launch, or the program would start with enough memory.
    SetMemAvail(40'000);
    Launch();
    EXPECT_THAT(Screen(), Shows("There is insufficient RAM to run this program"));
    App().Press(kbEnter);
    EXPECT_EQ(ExitStatus, 0);
}

TEST_F(Shell, AStopOrAnExceptionEndsInTheErrorReportAndStatusOne) {
    // Halt keeps its own code in the report, while an exception shows as 255. The exit status is 1
    // for both and is set only once a key has closed the report.
    const std::pair<std::function<void()>, const char*> failures[] = {
        {[] { Halt(1008); }, "║ Runtime error: 1008"},
        {[] { throw std::runtime_error("unforeseen"); }, "║ Runtime error: 255"}};
    for (const auto& [fail, line] : failures) {
        Start().Press(kbF2).Run(fail);
        EXPECT_THAT(App().PlainScreen(), AllOf(Shows("╣ TAVROLIN PROGRAM ERROR ╠"), Shows(line)));
        EXPECT_EQ(ExitStatus, std::nullopt);
        App().Press(kbSpace);
        EXPECT_EQ(ExitStatus, 1);
    }
}

TEST_F(Shell, CloseAllStopsAtAWindowThatRefusesAndLetsItsQuestionBeSeen) {
    // The last window inserted is in front, so closing goes Front, the reluctant one, Behind. At n
    // the first is already gone and Behind is not reached. The rectangles do not overlap, so each
    // window can be seen on its own.
    Start().Run([] {
        InsertWindow(std::make_unique<TWindow>(TRect{0, 8, 20, 14}, "Behind"));
        InsertWindow(std::make_unique<TReluctantWindow>());
        InsertWindow(std::make_unique<TWindow>(TRect{0, 15, 20, 21}, "Front"));
    });
    Menu("Window", "Close all");
    EXPECT_THAT(Screen(), AllOf(Shows("Really?"), Not(Shows("Front"))));
    App().Type("n");
    EXPECT_THAT(Screen(), AllOf(Not(Shows("Really?")), Shows("Behind")));
    Menu("Window", "Close all").Type("y");
    EXPECT_TRUE(Desktop->Subviews().empty());
    EXPECT_FALSE(CommandEnabled(cmCloseAll));
}

TEST_F(Shell, ARefusedQuitLeadsBackToTheSetUpWhenThereIsNoCatalogue) {
    Start().Run([] {
        InsertWindow(std::make_unique<TReluctantWindow>());
        // Without a catalogue the set-up warning is up, and its exit button is clicked next. A
        // refused quit must return there, not to a shell that has no catalogue.
        CloseCatalogue();
    });
    App().Click("Exit program").Type("n");
    EXPECT_THAT(Screen(), Shows("Missing Catalogue Warning"));
    App().Click("Exit program").Type("y");
    EXPECT_EQ(ExitStatus, 0);
}

TEST_F(Shell, TheLocalMenuOpensWhereThereIsRoom) {
    Start().Press(kbAltF10);
    EXPECT_EQ(Screen().Find("Toggle low/hires modes"), (TPoint{3, 2}));
    // The text stands 25 columns left of and 12 rows above the click at 75, 20. On a screen of 40
    // by 16 it stands the same 25 and 12 from the right and bottom edges.
    App().Press(kbEsc).RightClick({75, 20});
    EXPECT_EQ(Screen().Find("Toggle low/hires modes"), (TPoint{50, 8}));
    EXPECT_EQ(App().Resize({40, 16}).Screen().Find("Toggle low/hires modes"), (TPoint{15, 4}));
}

TEST_F(Shell, TheStatusLineAndTheClockFollowWhatGoesOn) {
    Start();
    EXPECT_THAT(Screen(),
                Shows(" F1 Help  F2 New  F3 View  F7 Compare  F8 Search  Alt+F10 Local Menu"));
    App().Wait(61s).Press(AltKey('s'));
    EXPECT_THAT(Screen().Row(0), testing::EndsWith(" 10:31"));
    EXPECT_THAT(Screen(), Shows(" F1 Help │ Perform a new disk scan"));

    const auto country = ScopedValue(CountryInfo, {doDayMonthYear, ',', '.', ':'});
    EXPECT_EQ(HintFor(hcSearchDate), "Enter valid date in in DD.MM.YY format");
}

struct TNote : TRecentItem {
    explicit TNote(std::string text) : Text(std::move(text)) {}

    std::string GetText(int /*maxLength*/) const override { return Text; }
    bool Equals(const TRecentItem& other) const override { return other.GetText(0) == Text; }
    void Store(TStream& stream) const override { stream.WriteStr(Text); }
    // A false result makes the list drop the entry; before a true one, an equal entry has been
    // added again and so moved to the front.
    bool Open() const override {
        if (Text != "gone") {
            RecentList.Add(std::make_unique<TNote>(Text));
        }
        return Text != "gone";
    }

    std::string Text;
};

TEST_F(Shell, RecentEntriesAreNewestFirstAndFiveAtMost) {
    Start().Run([] {
        // After the loop the list is c, e, d, gone, b: e pushed out a, and the second c moved up.
        // The first 4 opens gone, which is dropped; the next 4 opens b, which moves to the front
        // and gives b, c, e, d.
        for (const char* text : {"a", "b", "gone", "c", "d", "e", "c"}) {
            RecentList.Add(std::make_unique<TNote>(text));
        }
    });
    App().Press(AltKey('f')).Type("4").Press(AltKey('f')).Type("4").Press(AltKey('f'));
    EXPECT_THAT(Screen().Rows({1, 8, 8, 15}),
                testing::ElementsAre("│ Exit ", "├──────", "│ 1. b ", "│ 2. c ", "│ 3. e ",
                                     "│ 4. d ", "└──────"));
}

} // namespace
} // namespace tavrolin
