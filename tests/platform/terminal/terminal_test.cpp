/*
 * Runs a small program against a scripted terminal and checks the input it receives and the
 * picture it leaves. TRecorder's loop presents ScreenBuffer, waits up to a second for input and
 * logs it as text. A test feeds the terminal through App and takes the log with Seen, which
 * empties it, so an expectation covers just what came since the last one. The random TScreenWriter
 * test and the pausing TAppDriver test do without TRecorder.
 */
#include "platform/base/code_page.h"
#include "platform/base/halt.h"
#include "platform/base/text.h"
#include "platform/terminal/host_console.h"
#include "platform/terminal/input.h"
#include "platform/terminal/mouse.h"
#include "platform/terminal/plain_terminal.h"
#include "platform/terminal/screen_writer.h"
#include "platform/terminal/video.h"
#include "support/drivers/app_driver.h"
#include "support/drivers/terminal_model.h"

#include <random>

namespace tavrolin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Word WideMode = 0x54;
constexpr int AnyMotionMode = 1003;

// The shift state comes from GetShiftState at the time of the call, not from the input, so this
// must run straight after WaitInput. The order of kinds has to match the values of TKind; at()
// throws for a value past the list.
std::string Describe(const TInput& input) {
    constexpr std::array kinds = {"key", "down", "up", "move", "auto", "wheel", "resize"};
    std::string text = input.Double ? "double" : kinds.at(static_cast<int>(input.Kind));
    if (input.Kind == TInput::TKind::Key) {
        text += FormatStr(" %04x", {input.Key});
    } else if (input.Kind != TInput::TKind::Resize) {
        text += FormatStr(" %d at %d,%d",
                          {input.Buttons + input.WheelSteps, input.Where.X, input.Where.Y});
    }
    return GetShiftState() == 0 ? text : text + FormatStr(" shift %d", {GetShiftState()});
}

void Put(TPoint where, std::string_view text) {
    for (const char c : text) {
        ScreenBuffer.At(where).Char = c;
        ++where.X;
    }
}

/// A program that shows ScreenBuffer and notes its input.
class TRecorder {
public:
    explicit TRecorder(const TAppOptions& options = {}) : App([this] { Main(); }, options) {}

    std::vector<std::string> Seen() { return std::exchange(Inputs, {}); }

private:
    void Main() {
        InitVideo();
        InitEvents();
        while (true) {
            PresentScreen();
            if (const auto input = WaitInput(Now() + 1s)) {
                Inputs.push_back(Describe(*input));
            }
        }
    }

    // Declared before App, so it exists before the program can append to it and is destroyed after
    // the driver.
    std::vector<std::string> Inputs;

public:
    TAppDriver App;
};

TEST(Input, DeliversKeysWithTheirModifiers) {
    TRecorder program;
    program.App.Press(kbDown, kbShift).Type("é").Press(kbAltX).Press(kbCtrlF5).Press(kbEsc);
    EXPECT_THAT(program.Seen(), ElementsAre("key 5000 shift 3", "key 0082", "key 2D00 shift 8",
                                            "key 6200 shift 4", "key 011B"));

    // A lone escape byte may begin a longer sequence, so it is held back for 50 ms: nothing after
    // 49, the Esc key one millisecond later.
    program.App.Send("\x1B").Wait(49ms);
    EXPECT_THAT(program.Seen(), IsEmpty());
    program.App.Wait(1ms);
    EXPECT_THAT(program.Seen(), ElementsAre("key 011B"));
}

TEST(Input, ADoubleClickIsTwoQuickPressesOfOneButtonOnOneCell) {
    TRecorder program;
    const auto click = [&](TPoint where) {
        program.App.MouseDown(where).MouseUp();
        return program.Seen().at(0);
    };
    EXPECT_EQ(click({3, 4}), "down 1 at 3,4");
    program.App.Wait(400ms);
    EXPECT_EQ(click({3, 4}), "double 1 at 3,4");
    // The double click used up the first two presses, so this third quick one starts a new pair.
    EXPECT_EQ(click({3, 4}), "down 1 at 3,4");
    EXPECT_EQ(click({4, 4}), "down 1 at 4,4");
    DoubleDelay = 3;
    program.App.Wait(200ms);
    EXPECT_EQ(click({4, 4}), "down 1 at 4,4");

    // Swapped, the left button counts as 2 and the right as 1. The presses are quick and on one
    // cell, yet none is double, because the swapped number differs from that of the press before:
    // 1, 2, 1.
    MouseReverse = true;
    program.App.Click({4, 4}).RightClick({4, 4});
    EXPECT_THAT(program.Seen(),
                ElementsAre("down 2 at 4,4", "up 0 at 4,4", "down 1 at 4,4", "up 0 at 4,4"));
}

TEST(Input, AHeldButtonDragsAndRepeats) {
    TRecorder program;
    program.App.MouseMove({0, 1}).MouseDown({1, 1}, kbCtrlShift).MouseMove({2, 1}).Wait(500ms);
    program.App.MouseUp().Wait(1s).Wheel({5, 6}, -1);
    EXPECT_THAT(program.Seen(), ElementsAre("down 1 at 1,1 shift 4", "move 1 at 2,1 shift 4",
                                            "auto 1 at 2,1 shift 4", "auto 1 at 2,1 shift 4",
                                            "up 0 at 2,1 shift 4", "wheel -1 at 5,6"));

    // A release that the terminal never reported.
    program.App.MouseDown({1, 1}).MouseDown({9, 9});
    EXPECT_THAT(program.Seen(), ElementsAre("down 1 at 1,1", "up 0 at 1,1", "down 1 at 9,9"));
}

TEST(SoftPointer, FollowsTheMouseWhileItIsShown) {
    TRecorder program({.Size = {132, 25}});
    TAppDriver& app = program.App;
    EXPECT_FALSE(app.TerminalMode(AnyMotionMode));
    app.Run(SoftMouseCursorOn).Run(HideMouse); // no mouse yet, so this hides nothing
    EXPECT_TRUE(app.TerminalMode(AnyMotionMode));
    EXPECT_EQ(app.Screen().Attr({0, 0}), 0x07);
    EXPECT_EQ(app.MouseMove({130, 20}).Screen().Attr({130, 20}), 0x70);

    // Hides are counted: two hides and one show leave one hide, so the pointer stays away until
    // the next show. A show while it is visible is not saved up, which is why one hide is enough
    // after it.
    app.Run(HideMouse).Run(HideMouse).Run(ShowMouse).MouseMove({5, 5});
    EXPECT_EQ(app.Screen().Attr({130, 20}), 0x07);
    EXPECT_EQ(app.Screen().Attr({5, 5}), 0x07);
    EXPECT_EQ(app.Run(ShowMouse).Screen().Attr({5, 5}), 0x70);
    EXPECT_EQ(app.Run(ShowMouse).Run(HideMouse).Screen().Attr({5, 5}), 0x07);

    EXPECT_EQ(app.Run(ShowMouse).Run(SoftMouseCursorOff).Screen().Attr({5, 5}), 0x07);
    EXPECT_FALSE(app.TerminalMode(AnyMotionMode));
}

TEST(Video, AModeGetsTheSmallerOfWhatItAsksAndWhatTheTerminalGives) {
    struct TCase {
        Word Mode;
        TPoint Obeyed;
        TPoint Refused;
    };
    for (const bool obeys : {true, false}) {
        TRecorder program({.ObeysResize = obeys});
        // The modes start from this size, not from what the case before left: WideMode alone
        // follows a screen of 28 rows and still gets 40. If the terminal refuses to grow, the
        // smaller number wins, so 50 rows asked of 40 give 40.
        program.App.Resize({100, 40});
        for (const TCase& c : {TCase{smCO80 | smFont8x14, {100, 28}, {100, 28}},
                               {smCO80 | smFont8x8, {100, 50}, {100, 40}},
                               {WideMode | smFont8x14, {132, 28}, {100, 28}},
                               {WideMode, {132, 40}, {100, 40}},
                               {smCO80, {100, 40}, {100, 40}}}) {
            program.App.Run([&] { SetVideoMode(c.Mode); });
            EXPECT_EQ(ScreenMode, c.Mode);
            EXPECT_EQ(ScreenBuffer.Size, obeys ? c.Obeyed : c.Refused) << c.Mode;
        }
    }
}

TEST(Video, TheScreenIsGivenBackForACommandAndTakenAgainInItsMode) {
    TRecorder program;
    TAppDriver& app = program.App;
    app.Run([] { SetVideoMode(WideMode); }).Run([] {
        DoneEvents();
        DoneVideo();
        ClearTerminal();
        PrintStr("╔\x1B[m\r\n"_cp);
        WaitForKey();
        InitVideo();
        InitEvents();
    });
    EXPECT_EQ(app.Printed(), "╔←[m\r\n");
    EXPECT_EQ(app.PlainScreen().Find("╔"), (TPoint{0, 0}));
    EXPECT_EQ(app.PlainScreen().Size(), (TPoint{80, 25}));

    // Column 128 exists only if InitVideo went back to WideMode by itself. WaitForKey takes the
    // F1, so the log has no key in it.
    app.Press(kbF1).Run([] { Put({128, 24}, "back"); });
    EXPECT_THAT(app.Screen(), Shows("back"));
    EXPECT_THAT(program.Seen(), testing::Each("resize"));
}

TEST(Video, MonochromeIsNormalBoldAndReverse) {
    const TRecorder program({.Monochrome = true});
    EXPECT_EQ(ScreenMode, smMono);

    // The last cell has the attribute of the one before it, so no new attribute sequence is sent,
    // and its NUL goes out as a space.
    const TScreenImage image = {{4, 1}, {{'a', 0x07}, {'b', 0x0F}, {'c', 0x70}, {'\0', 0x70}}};
    EXPECT_THAT(TScreenWriter(TColorDepth::None).Frame(image),
                testing::HasSubstr("\x1B[0ma\x1B[0;1mb\x1B[0;7mc \x1B"));
}

TEST(Video, TheEnvironmentDecidesOnColour) {
    struct TCase {
        const char* Term;
        const char* ColorTerm;
        const char* NoColor;
        TColorDepth Colors;
    };
    for (const TCase& c : {TCase{"xterm-256color", "", "", TColorDepth::Palette},
                           {"xterm", "truecolor", "", TColorDepth::Palette},
                           {"linux", "", "", TColorDepth::Sixteen},
                           {"vt220", "", "", TColorDepth::None},
                           {"xterm-256color", "truecolor", "1", TColorDepth::None}}) {
        setenv("TERM", c.Term, 1);
        setenv("COLORTERM", c.ColorTerm, 1);
        setenv("NO_COLOR", c.NoColor, 1);
        EXPECT_EQ(TerminalTypeFromEnvironment().Colors, c.Colors) << c.Term;
    }
}

TEST(ScreenWriter, AnyRunOfChangesLeavesTheTerminalShowingThePicture) {
    for (const TColorDepth colors : {TColorDepth::Palette, TColorDepth::Sixteen}) {
        std::mt19937 random(1);
        const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
        TScreenImage image = {{12, 5}, std::vector<TCell>(60)};
        TScreenWriter writer(colors);
        TTerminalModel terminal(image.Size);
        terminal.Receive("\x1B[?1049h");
        for (int frame = 0; frame < 300; ++frame) {
            for (int count = below(30); count > 0; --count) {
                // Characters run from 1 to 255. NUL is left out because the writer sends it as a
                // space, which would not compare equal.
                image.Cells[below(60)] = {static_cast<char>(1 + below(255)),
                                          static_cast<TAttr>(below(256))};
            }
            image.Cursor =
                below(3) == 0 ? std::nullopt : std::optional(TPoint{below(12), below(5)});
            image.BlockCursor = below(2) == 0;

            terminal.Receive(writer.Frame(image));
            ASSERT_EQ(terminal.LastFrame().Cells, image.Cells);
            ASSERT_EQ(terminal.LastFrame().Cursor, image.Cursor);
            ASSERT_TRUE(!image.Cursor || terminal.LastFrame().BlockCursor == image.BlockCursor);
            // The writer remembers what it sent, so the same picture again costs no bytes.
            ASSERT_EQ(writer.Frame(image), "");
        }
    }
}

TEST(AppDriver, PausesRunningWorkAndTellsHowTheProgramEnded) {
    int steps = 0;
    TAppDriver app([&] {
        InitEvents();
        // The first key ends this wait and starts a loop that polls without waiting. PauseAfter
        // has to take control back in the middle of it, here with nine steps done.
        while (!WaitInput(TInstant::max())) {
        }
        while (!PollInput()) {
            ++steps;
        }
        Halt(1001);
    });
    app.PauseAfter(10).Press(kbEnter);
    EXPECT_EQ(steps, 9);
    EXPECT_FALSE(app.Ended());
    EXPECT_EQ(app.Press(kbEsc).HaltCode(), 1001);
}

TEST(AppDriver, PointsAtAButtonBeforeATitleOrAPartOfAWord) {
    TRecorder program;
    program.App.Run([] { Put({0, 0}, "Scans ══ Scan ══  Scan"_cp); });
    const TScreenShot screen = program.App.Screen();
    // The word stands at 0 inside Scans, at 9 between double lines like a title, and at 18 on its
    // own. Find ranks by these surroundings, not by position, so its indexes 0, 1 and 2 give 18, 9
    // and 0.
    EXPECT_EQ(screen.Find("Scan"), (TPoint{18, 0}));
    EXPECT_EQ(screen.Find("Scan", 1), (TPoint{9, 0}));
    EXPECT_EQ(screen.Find("Scan", 2), (TPoint{0, 0}));
}

} // namespace
} // namespace tavrolin
