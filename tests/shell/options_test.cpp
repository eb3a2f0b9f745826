/*
 * Works the Options menu, the screen saver, the window list and the DOS shell as a user would, and
 * checks the screen together with the globals that they set. Time is the driver's: Wait moves it
 * on by an exact amount, which lets the tests stand one millisecond before and right at a limit.
 * Video modes and fonts are read from the size of the screen, and Start can be told of a terminal
 * that is monochrome or ignores requests to resize. Whether a mode may be accepted is followed
 * through the state of the dialog's commands.
 */
#include "support/app/program_test.h"

#include "platform/base/scope.h"
#include "platform/terminal/mouse.h"
#include "platform/ui/window.h"
#include "scanstore/catalogue.h"
#include "scanstore/settings.h"
#include "shell/controls/commands.h"
#include "shell/options/screen_saver.h"

#include <set>

namespace tavrolin {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr const char* SaverText = "Tavrolin Screen Saver";

class Options : public TProgramTest {
protected:
    void SetUpWideMode(const char* number) {
        // A mode can be accepted only after a test: "y" starts it, Esc cuts its five seconds
        // short, and the second "y" confirms that the picture was seen.
        Menu("Options", "Setup 132").Type(number).Click("Test").Type("y").Press(kbEsc).Type("y");
        App().Click("Ok");
    }
};

TEST_F(Options, TheSaverCoversADialogMovesOnTimeAndTakesTheKeyThatEndsIt) {
    Start();
    // The saver's default delay is 120 seconds, so at 119 it must not show yet and one second
    // later it must.
    Menu("File", "Execute DOS").Wait(119s);
    EXPECT_THAT(Screen(), Not(Shows(SaverText)));
    App().Wait(1s);
    // The text has 21 characters, so it starts at (80 - 21) / 2 = 29, rounded down, on row 12, the
    // middle of 25.
    EXPECT_EQ(Screen().Find(SaverText), (TPoint{29, 12})) << Screen();
    // The first and last rows hold the menu bar and the status line; both must be blank, over an
    // open dialog as well.
    EXPECT_EQ(Screen().Row(0) + Screen().Row(24), std::string(160, ' '));
    EXPECT_EQ(Screen().Cursor(), std::nullopt);

    std::set<std::vector<std::string>> pictures;
    for (int move = 0; move < 5; ++move) {
        const std::size_t sent = App().BytesSent();
        // Nothing may be sent to the terminal between moves; the next millisecond completes the
        // two seconds after which the text moves.
        EXPECT_EQ(App().Wait(1999ms).BytesSent(), sent);
        EXPECT_THAT(App().Wait(1ms).Screen(), Shows(SaverText));
        pictures.insert(Screen().Rows());
    }
    // At least four of the five pictures must differ, which leaves room for one repeated position.
    EXPECT_GT(pictures.size(), 3U);

    // The "x" only ends the saver. The dialog beneath gets "y" and "z", and a key lost or passed
    // on too many would show in the field.
    EXPECT_THAT(App().Type("xyz").Screen(), AllOf(Shows("command  yz "), Not(Shows(SaverText))));
}

TEST_F(Options, TheKeyThatEndsTheSaverAnswersNoQuestionUnderIt) {
    Box.Write("C/readme.txt");
    Start();
    TakeScan();
    Menu("Scans", "Delete Scan...").Press(AltKey('d')).Wait(121s);
    EXPECT_THAT(Screen(), AllOf(Shows(SaverText), Not(Shows("Erase scan ?"))));

    // This Enter ends the saver. Had it gone on to the question, the scan would be erased, which
    // the second Enter then does.
    App().Press(kbEnter);
    EXPECT_THAT(Screen(), AllOf(Shows("Erase scan ?"), Not(Shows(SaverText))));
    EXPECT_EQ(Catalogue->Count(), 1);
    App().Press(kbEnter);
    EXPECT_THAT(Screen(), Not(Shows("Erase scan ?")));
    EXPECT_EQ(Catalogue->Count(), 0);
}

TEST_F(Options, NoClickThatEndsTheSaverReachesWhatIsUnderIt) {
    Box.Write("C/readme.txt");
    Start();
    TakeScan();
    Menu("Scans", "Delete Scan...").Press(AltKey('d'));
    // The position has to be noted now, as the saver will hide the button.
    const TPoint yes = *Screen().Find("Yes");
    // First a single click ends the saver, then a double click. The second half of the double
    // click must not press the button either.
    App().Wait(121s).Click(yes).Wait(121s).DoubleClick(yes);
    EXPECT_THAT(Screen(), AllOf(Shows("Erase scan ?"), Not(Shows(SaverText))));
    EXPECT_EQ(Catalogue->Count(), 1);
    // Closes the question and the dialog behind it, so that the menu can be opened.
    App().Press(kbEsc).Press(kbEsc);

    App().Click("Scans");
    const TPoint item = *Screen().Find("Delete Scan...");
    App().Wait(121s).Click(item);
    EXPECT_THAT(Screen(), AllOf(Shows("Delete Scan..."), Not(Shows("Delete scans"))));
    // The pause makes this a new click and not the second half of the one that ended the saver.
    App().Wait(1s).Click(item);
    EXPECT_THAT(Screen(), Shows("Delete scans"));
}

TEST_F(Options, TheSaverDialogRefusesZeroAndItsValuesHoldAtOnce) {
    Start();
    Menu("Options", "Screen Saver").Press(kbTab).Type("0").Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("Value not in the range 1 to 9999"));
    // Enters 3 seconds and an interval of 50. The field counts hundredths of a second, so 50
    // becomes 500 ms, and both hold without a restart.
    App().Press(kbEnter).Press(kbBack).Type("3").Press(kbTab).Type("50").Press(kbEnter).Wait(3s);
    EXPECT_THAT(Screen(), Shows(SaverText));
    EXPECT_EQ(ScreenSaver->Config.RedrawInterval, 500ms);

    App().Press(kbEsc);
    // The first field switches the saver on and off; 200 seconds are far beyond the 3 set before.
    Menu("Options", "Screen Saver").Press(kbSpace).Press(kbEnter).Wait(200s);
    EXPECT_THAT(Screen(), Not(Shows(SaverText)));
}

TEST_F(Options, ColoursChangeOnlyWithOkAndTheDialogOpensWhereItWasLeft) {
    Start();
    Menu("Options", "Colors").Click("Menus").Click("Item hot key").Click("Foreground");
    App().Press(kbRight);
    // Right raises the foreground from 4 to 5 in the sample alone. Esc drops it, so the menu bar
    // keeps 0x74.
    EXPECT_EQ(Screen().AttrOf("It looks like this"), 0x75);
    App().Press(kbEsc);
    EXPECT_EQ(Screen().AttrOf("File"), 0x74);

    // No group or item is chosen this time, because the dialog opens at the ones left before. Down
    // goes a row of 8 colours further, 4 to C, and the click picks background 1: 0x74 becomes
    // 0x1C.
    Menu("Options", "Colors").Click("Foreground").Press(kbDown);
    App().Click(*Screen().Find("Background") + TPoint{4, 1}).Press(kbEnter);
    EXPECT_EQ(Screen().AttrOf("File"), 0x1C);
}

TEST_F(Options, AMonochromeDisplayHasEmphasisForColoursAndNoSmallerFont) {
    Start({.Monochrome = true});
    Menu("Options", "Colors").Click("Emphasis").Press(kbUp).Press(kbUp).Press(kbEnter);
    EXPECT_EQ(Screen().Attr({5, 5}), 0x0F);
    EXPECT_EQ(Menu("Options", "Use 8x14").Screen().Size(), (TPoint{80, 25}));
}

TEST_F(Options, TheMouseDialogSetsSpeedAndButtonsUnlessCancelled) {
    Start();
    Menu("Options", "Mouse").Press(kbHome).Type("r").Press(kbEsc);
    // Esc must leave both values at what they were, although the dialog had changed them.
    EXPECT_EQ(std::pair(int{DoubleDelay}, MouseReverse), std::pair(8, false));
    // End goes to the upper end of the range, and one step left of it gives 17.
    Menu("Options", "Mouse").Press(kbEnd).Press(kbLeft).Type("r").Press(kbEnter);
    EXPECT_EQ(std::pair(int{DoubleDelay}, MouseReverse), std::pair(17, true));
}

TEST_F(Options, OnlyAModeThatWasSeenToWorkCanBeAccepted) {
    const auto enabled = [] {
        return std::pair(CommandEnabled(cmTestMode), CommandEnabled(cmAcceptMode));
    };
    Start();
    Menu("Options", "Setup 132").Type("0");
    EXPECT_EQ(enabled(), std::pair(false, false));
    // The second "y" falls into the running test and must neither end it nor answer the question
    // that follows. The picture stands until exactly 5000 ms.
    App().Press(kbBack).Type("84").Click("Test").Type("y").Type("y").Wait(4999ms);
    EXPECT_EQ(Screen().Size(), (TPoint{132, 25}));
    EXPECT_THAT(Screen(), Shows("Testing video mode..."));
    EXPECT_EQ(App().Wait(1ms).Screen().Size(), (TPoint{80, 25}));
    // Answering "n" says that nothing was seen, so the mode can be tested again but not accepted.
    App().Type("n");
    EXPECT_EQ(enabled(), std::pair(true, false));

    // Mode 84 passes, but the approval holds for that number only: with 85 in the field it is
    // withdrawn, and changing the last digit back to 4 restores it.
    App().Click("Test").Type("y").Press(kbEsc).Type("y").Click({"Mode Number"}).Type("85");
    EXPECT_EQ(enabled(), std::pair(true, false));
    App().Press(kbBack).Type("4");
    EXPECT_FALSE(CommandEnabled(cmToggleWideMode));
    App().Press(kbEnter);
    EXPECT_EQ(Settings.WideMode, 84);
    EXPECT_TRUE(CommandEnabled(cmToggleWideMode));
}

TEST_F(Options, FontsKeepTheModeAndTheToggleDropsTheFont) {
    // The rows follow from a picture of 400 lines: 400 / 16 = 25, 400 / 14 = 28 and 400 / 8 = 50.
    // Fonts keep the width, while the toggle changes the width and returns to 25 rows.
    const std::pair<const char*, TPoint> steps[] = {
        {"Use 8x14", {80, 28}},  {"Toggle", {132, 25}},   {"Use 8x8", {132, 50}},
        {"Use 8x16", {132, 25}}, {"Use 8x14", {132, 28}}, {"Toggle", {80, 25}}};
    for (const bool obeys : {true, false}) {
        Start({.ObeysResize = obeys});
        SetUpWideMode("84");
        for (const auto& [item, asked] : steps) {
            // A terminal that ignores the request stays at 80 by 25, and the program has to draw
            // for that size.
            const TPoint size = obeys ? asked : TPoint{80, 25};
            EXPECT_EQ(Menu("Options", item).Screen().Size(), size) << item;
            // The status line on the last row proves that the layout follows the real size and not
            // the one asked for.
            EXPECT_THAT(Screen().Row(size.Y - 1), HasSubstr("F1 Help")) << item;
            // The cursor is the program's own in a wide mode, even where the terminal did not
            // follow.
            EXPECT_EQ(SoftCursor, asked.X == 132) << item;
        }
    }
}

TEST_F(Options, TheModeSetUpLeavesAWideModeFirstButDoesNotTakeAFontForOne) {
    Start();
    // The 50 rows of the small font must not pass for a wide mode: the setup that follows opens
    // without the warning.
    Menu("Options", "Use 8x8");
    SetUpWideMode("84");
    Menu("Options", "Toggle");
    EXPECT_THAT(Menu("Options", "Setup 132").Screen(), Shows("already in hi-res mode"));
    // Agreeing leaves the wide mode before the dialog opens.
    EXPECT_THAT(App().Type("y").Screen(), Shows("Mode Number"));
    EXPECT_EQ(ScreenMode, smCO80);

    // A number that is no wide mode at all must not be a one-way street.
    App().Press(kbEsc);
    SetUpWideMode("7");
    Menu("Options", "Toggle");
    Menu("Options", "Toggle");
    EXPECT_EQ(ScreenMode, smCO80);
}

TEST_F(Options, TheWindowListIsSortedAndSelectsOnlyWithOk) {
    const auto front = [] { return dynamic_cast<TWindow&>(*Desktop->Current()).Title; };
    Start();
    // The list is first opened with no window to choose, and Enter must do no harm there.
    Menu("Window", "List").Press(kbEnter).Run([] {
        for (const char* title : {"apple", "Pear", "Fig", "Pear"}) {
            InsertWindow(std::make_unique<TWindow>(TRect{0, 0, 20, 6}, title));
        }
    });
    Menu("Window", "List").Press(kbSpace);
    // Capitals sort before small letters, so "apple" comes last, and windows with equal titles are
    // both listed.
    EXPECT_THAT(Screen().Rows(TRect::At(*Screen().Find("Windows:") + TPoint{1, 1}, {5, 4})),
                testing::ElementsAre("Fig  ", "Pear ", "Pear ", "apple"));
    App().Press(kbEsc);
    // Space moved nothing to the front: the last window inserted is still current after Esc.
    EXPECT_EQ(front(), "Pear");
    Menu("Window", "List").Choose("apple");
    EXPECT_EQ(front(), "apple");
}

TEST_F(Options, AnInterpreterThatCannotBeStartedIsReported) {
    // Set before the start and removed by the guard however the test ends, or later tests in the
    // same process would inherit it.
    setenv("COMSPEC", Box.Path("missing").c_str(), 1);
    const TScopeExit restore([] { unsetenv("COMSPEC"); });
    Start();
    // A command of blanks runs nothing, so the interpreter is not even tried and no pause is asked
    // for.
    Menu("File", "Execute DOS").Type("  ").Press(kbEnter);
    EXPECT_THAT(App().Printed(), Not(HasSubstr("Press any key")));

    Menu("File", "Execute DOS").Type("true").Press(kbEnter);
    EXPECT_THAT(Screen(), Shows(" missing "));
    App().Press(kbEnter);
    EXPECT_THAT(Menu("File", "DOS shell").Screen(), Shows(" missing "));
}

} // namespace
} // namespace tavrolin
