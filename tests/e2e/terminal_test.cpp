/*
 * Checks the terminal layer through the demonstration program: drawing at various sizes, keys,
 * mouse, colours, and giving the terminal back however the program ends or pauses. TDemo starts
 * the program and returns once its status line is up, so a test can send keys or signals at once.
 * Most tests chain driver calls, each wait holding back the next input, and finish with the exit
 * status and a check that the terminal is as it was found.
 */
#include "platform/base/text.h"
#include "support/drivers/tmux_driver.h"

#include <csignal>

namespace tavrolin {
namespace {

using testing::Not;

// Shells report a process ended or stopped by a signal as 128 plus its number: SIGTERM, 15, gives
// 143.
constexpr int BySignal = 128;

/// The demonstration program, up and showing its screen.
class TDemo : public TTmuxDriver {
public:
    explicit TDemo(const TTmuxOptions& options = {}) : TTmuxDriver({DEMO_PROGRAM}, options) {
        WaitFor("Alt+X Exit");
    }
};

// Compares the place of the first occurrence; a text that is not on the screen matches no place.
MATCHER_P2(ShowsAt, text, where, "") {
    return arg.Find(text) == where;
}

// The status line belongs in the last row, one column in: at 80 by 24 that is 1,23. Waiting for it
// there shows that a new size has been taken up.
auto HasStatusLineOfSize(TPoint size) {
    return ShowsAt("Alt+X Exit", TPoint{1, size.Y - 1});
}

TEST(Terminal, TheScreenFillsATerminalOfAnySize) {
    for (const TPoint size : {TPoint{80, 24}, {80, 25}, {132, 50}, {300, 80}, {20, 5}}) {
        TDemo demo({.Size = size});
        const TScreenShot screen = demo.WaitFor(HasStatusLineOfSize(size)).Screen();
        EXPECT_EQ(screen.Find("Demo"), (TPoint{2, 0})) << screen;
        EXPECT_EQ(screen.Attr({0, 1}), 0x71);
        // The status line may be visible before the rest has been drawn, so the bottom right cell,
        // 79,23 at 80 by 24, is waited for and not read once.
        demo.WaitUntil("the last cell", [&] {
            return demo.Screen().Attr(size - TPoint{1, 1}) == 0x70;
        });
        EXPECT_EQ(demo.Press(kbAltX).WaitForStatus(), 0);
        demo.ExpectTerminalAsFound();
    }
}

TEST(Terminal, AnOpenDialogLivesThroughResizing) {
    TDemo demo;
    demo.Press(kbF2).Type("Grüße").WaitFor("Grü");
    // The dialog has to survive 20 by 5, which is too small for the places checked below, and come
    // back whole at 300 by 80.
    for (const TPoint size : {TPoint{132, 50}, {20, 5}, {300, 80}}) {
        demo.Resize(size).WaitFor(HasStatusLineOfSize(size));
    }
    demo.WaitFor(ShowsAt("Grüße", TPoint{139, 36}));
    // The cursor stands after the five characters, 139 + 5 = 144. Counting the seven UTF-8 bytes
    // of "Grüße" would put it at 146.
    demo.WaitUntil("the cursor", [&] { return demo.Screen().Cursor() == TPoint{144, 36}; });
    demo.Click("Cancel").WaitFor(Not(Shows("Options")));
}

TEST(Terminal, KeysArriveWithTheirModifiers) {
    struct TCase {
        const char* Name;
        KeyCode Key;
        Byte ShiftState = 0;
    };
    // The names are those of tmux. Some keys have no code of their own with a modifier: S-Down
    // arrives as kbDown, and S-F10 has the same code as M-F10, so only the shift state tells them
    // apart.
    const std::vector<TCase> cases = {
        {"F1", kbF1},
        {"F2", kbF2},
        {"F3", kbF3},
        {"F5", kbF5},
        {"F6", kbF6},
        {"F7", kbF7},
        {"F8", kbF8},
        {"F10", kbF10},
        {"S-F1", kbShiftF1, kbShift},
        {"S-F6", kbShiftF6, kbShift},
        {"S-F10", kbAltF10, kbShift},
        {"C-F5", kbCtrlF5, kbCtrlShift},
        {"M-F1", kbAltF1, kbAltShift},
        {"M-F3", kbAltF3, kbAltShift},
        {"M-F10", kbAltF10, kbAltShift},
        {"M-x", kbAltX, kbAltShift},
        {"Up", kbUp},
        {"S-Down", kbDown, kbShift},
        {"C-Left", kbLeft, kbCtrlShift},
        {"Home", kbHome},
        {"End", kbEnd},
        {"PgUp", kbPgUp},
        {"PgDn", kbPgDn},
        {"C-PgUp", kbCtrlPgUp, kbCtrlShift},
        {"C-PgDn", kbCtrlPgDn, kbCtrlShift},
        {"IC", kbIns},
        {"DC", kbDel},
        {"Space", kbSpace},
        {"Enter", kbEnter},
        {"Escape", kbEsc},
        {"Tab", kbTab},
        {"BTab", kbShiftTab, kbShift},
        {"BSpace", kbBack},
        // These would be a signal or flow control, were the terminal not raw.
        {"C-c", CtrlKey('C'), kbCtrlShift},
        {"C-z", CtrlKey('Z'), kbCtrlShift},
        {"C-s", CtrlKey('S'), kbCtrlShift},
        {"C-v", CtrlKey('V'), kbCtrlShift},
    };
    TDemo demo;
    demo.Press(kbF7);
    // The number goes up before it is used, so the first key of the table is expected as "Key 2".
    // As the number differs each time, a wait cannot be satisfied by the line of an earlier key.
    int count = 1;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        demo.PressNamed(c.Name).WaitFor(
            FormatStr("Key %d: %04x shift %d.", {++count, c.Key, c.ShiftState}));
    }
}

TEST(Terminal, TheMouseClicksDragsAndScrolls) {
    TDemo demo;
    // Button events and SGR coordinates are on, reports of all movement are off. SGR matters
    // because the older encoding cannot express columns beyond 223.
    EXPECT_EQ(demo.Query("#{mouse_button_flag} #{mouse_sgr_flag} #{mouse_all_flag}"), "1 1 0");
    demo.Click({50, 20}).WaitFor("Left click at 50,20");
    demo.RightClick({51, 20}).WaitFor("Right click at 51,20");
    demo.DoubleClick({52, 20}).WaitFor("Left double click at 52,20");
    demo.Drag({53, 20}, {60, 21}).WaitFor("Drag to 60,21");
    demo.Wheel("Item 003", 10).WaitFor("Item 031");
    demo.Drag("List", {20, 6}).WaitFor(ShowsAt("List", TPoint{20, 6}));
}

TEST(Terminal, NoColorGivesMonochrome) {
    const TScreenShot screen = TDemo({.Environment = {"NO_COLOR=1"}}).Screen();
    // In these attributes the high digit is the background and the low one the foreground. "emo"
    // begins one cell after "Demo", so the pair tests normal grey text and the bright letter D
    // apart, and 0x70 is black on grey.
    EXPECT_EQ(screen.AttrOf("emo"), 0x07);
    EXPECT_EQ(screen.AttrOf("Demo"), 0x0F);
    EXPECT_EQ(screen.Attr({0, 1}), 0x70);
}

TEST(Terminal, ASignalEndsTheProgramAndLeavesTheTerminalAsItWas) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGSEGV, SIGABRT}) {
        SCOPED_TRACE(strsignal(signal));
        // In a build with AddressSanitizer this leaves SIGSEGV to the program. Otherwise the
        // sanitizer would take it and end the process with a status of its own.
        TDemo demo({.Environment = {"ASAN_OPTIONS=handle_segv=0"}});
        EXPECT_EQ(demo.Signal(signal).WaitForStatus(), BySignal + signal);
        demo.ExpectTerminalAsFound();
    }
}

TEST(Terminal, ACrashIsReportedOnATerminalThatIsLeftAsItWas) {
    // One report is dismissed with a key and ends with status 1; the other is ended by SIGTERM
    // while it waits, which gives 128 + 15 = 143.
    const struct {
        const char* MenuKey;
        const char* Report;
        int Signal; ///< ends the wait, in place of a key
    } cases[] = {{"k", "Error 216 at 00", 0}, {"a", "Error 217 at ", SIGTERM}};
    for (const auto& [key, report, signal] : cases) {
        TDemo demo({.Environment = {"ASAN_OPTIONS=handle_segv=0"}});
        demo.Press(AltKey('d')).Type(key).WaitFor(report);
        // Checked while the report is still waiting: the alternate screen must be left already, or
        // the report would vanish with it.
        EXPECT_EQ(demo.Query("#{alternate_on} #{mouse_button_flag}"), "0 0");
        signal != 0 ? demo.Signal(signal) : demo.Press(kbSpace);
        EXPECT_EQ(demo.WaitForStatus(), signal != 0 ? BySignal + signal : 1);
        demo.ExpectTerminalAsFound(report);
    }
}

TEST(Terminal, AStopThatCannotBeCaughtIsRecoveredFrom) {
    TDemo demo;
    // The program gets no chance to restore anything before SIGSTOP, so the terminal is not
    // checked here, only after the regular exit.
    EXPECT_EQ(demo.Signal(SIGSTOP).WaitForStatus(), BySignal + SIGSTOP);
    demo.Resize({90, 30}).Foreground().WaitFor(HasStatusLineOfSize({90, 30}));
    EXPECT_EQ(demo.Press(kbAltX).WaitForStatus(), 0);
    demo.ExpectTerminalAsFound();
}

TEST(Terminal, StoppingGivesTheTerminalBackAndContinuingTakesItAgain) {
    TDemo demo;
    // The second round shows that stopping works again after a continue, and not just once.
    for (const TPoint size : {TPoint{90, 30}, {100, 35}}) {
        EXPECT_EQ(demo.Signal(SIGTSTP).WaitForStatus(), BySignal + SIGTSTP);
        demo.ExpectTerminalAsFound();
        // The size changes while the program is stopped, so it has to find out the new one when it
        // continues.
        demo.Resize(size).Foreground().WaitFor(HasStatusLineOfSize(size));
        EXPECT_EQ(demo.Query("#{alternate_on} #{mouse_button_flag}"), "1 1");
    }
    EXPECT_EQ(demo.Press(kbAltX).WaitForStatus(), 0);
    demo.ExpectTerminalAsFound();
}

TEST(Terminal, TheProgramStepsOutAndComesBack) {
    TDemo demo;
    demo.Press(kbF8).WaitFor("Press any key.").WaitFor(TDemo::ShellLine);
    // A key that comes before the wait has begun is dropped as typed ahead.
    demo.WaitUntil("the screen",
                   [&] { return demo.Press(kbSpace).Screen().Find("Item 001").has_value(); });
    EXPECT_EQ(demo.Press(kbAltX).WaitForStatus(), 0);
    demo.ExpectTerminalAsFound();
}

TEST(Terminal, ClosingTheTerminalEndsTheProgramEvenWithoutTheSignal) {
    TDemo().Press(kbF2).WaitFor("Options").HangUp();

    // A signal ignored by the shell stays ignored across exec, so this program is never told of
    // the hang-up and has to notice that its terminal is gone. The argument after the script is
    // what the shell knows as $0.
    TTmuxDriver deaf({"sh", "-c", "trap '' HUP && exec \"$0\"", DEMO_PROGRAM});
    deaf.WaitFor("Alt+X Exit").Press(kbF2).WaitFor("Options").HangUp();
}

} // namespace
} // namespace tavrolin
