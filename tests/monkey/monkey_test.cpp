// Random keys and clicks through the whole program. MONKEY_SEED and MONKEY_EVENTS choose the run.

#include "support/app/program_test.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"

#include <random>

namespace tavrolin {
namespace {

using namespace std::chrono_literals;

// A key listed more than once is drawn more often: Enter fills 4 of the 44 places, so AnyOf gives
// it about once in 11 draws.
constexpr KeyCode Keys[] = {
    kbEnter,  kbEnter, kbEnter, kbEnter, kbTab,    kbTab,  kbTab,      kbSpace,    kbSpace,
    kbEsc,    kbEsc,   kbUp,    kbDown,  kbDown,   kbLeft, kbRight,    kbShiftTab, kbHome,
    kbEnd,    kbPgUp,  kbPgDn,  kbDel,   kbBack,   kbIns,  kbCtrlPgUp, kbCtrlPgDn, kbF1,
    kbF2,     kbF3,    kbF5,    kbF6,    kbF7,     kbF8,   kbF10,      kbShiftF1,  kbShiftF6,
    kbCtrlF5, kbAltF1, kbAltF3, kbAltF3, kbAltF10, '+',    '-',        '*'};

constexpr const char* Texts[] = {
    "1",    "84",     "out.txt", "undo",
    "*.*",  "*.kvu",  "C:\\",    "A:",
    "Z:\\", "..",     "1/2/24",  "10:30:00",
    "%s~é", "27,#1b", "F*",      "a name that is much too long to fit anywhere"};

constexpr TPoint Sizes[] = {{80, 25},  {80, 25}, {80, 25}, {80, 24},
                            {132, 50}, {60, 15}, {20, 5},  {1, 1}};

/// One run of the program lasts no longer, so that windows do not pile up for ever.
constexpr int LongestRun = 1500;

// A value in which atoi finds no number gives 0, which for MONKEY_EVENTS means no random events at
// all.
int Setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : otherwise;
}

class Monkey : public TProgramTest {
protected:
    // Gives 0 to limit - 1, and needs a limit above 0. All draws come from one generator, so
    // adding or removing a call shifts the later choices of the same seed.
    int Below(int limit) { return static_cast<int>(Random() % static_cast<unsigned>(limit)); }

    template <typename T, std::size_t Count>
    const T& AnyOf(const T (&choices)[Count]) {
        return choices[Below(Count)];
    }

    TPoint AnyCell() { return {Below(Screen().Size().X), Below(Screen().Size().Y)}; }

    /// Most of the screen is blank. Buttons and menu items are what leads somewhere.
    TPoint AnyTarget() {
        const TScreenShot screen = Screen();
        std::vector<TPoint> targets[2];
        for (int y = 0; y < screen.Size().Y; ++y) {
            // FromUtf8 makes one byte of each character, so that x is a column on the screen. In
            // UTF-8 a frame character would push the rest of the row aside.
            const std::string row = FromUtf8(screen.Row(y));
            for (int x = 0; x < Length(row); ++x) {
                if (std::isalnum(static_cast<Byte>(row[x])) != 0) {
                    // The shift binds before the comparison: attributes 0x20 to 0x2F count as
                    // buttons.
                    const bool onButton = screen.Attr({x, y}) >> 4 == 2;
                    targets[onButton ? 1 : 0].push_back({x, y});
                }
            }
        }
        // Two draws in three go to a button if there is one, the rest to other text. Without such
        // text AnyCell steps in, since Below cannot take a size of 0.
        const auto& cells = targets[!targets[1].empty() && Below(3) > 0 ? 1 : 0];
        return cells.empty() ? AnyCell() : cells[Below(static_cast<int>(cells.size()))];
    }

    // Four folders, two kinds of name and 30 numbers make only 240 paths, so files also get
    // overwritten and removed, not just added.
    void ChangeTheDrive() {
        const std::string path = "C/dir" + std::to_string(Below(4)) + "/" +
                                 (Below(2) == 0 ? "f" : "a long name ") + std::to_string(Below(30));
        if (Below(4) == 0) {
            Box.Remove(path);
        } else {
            Box.Write(path, std::string(Below(100), 'x'));
        }
    }

    // The bounds add up, so a branch's share is the distance from the bound before it: keys have
    // 38 in 100, clicks on targets 66 - 38 = 28.
    void Act() {
        if (Below(10) == 0) {
            App().PauseAfter(1 + Below(30));
        }
        const int dice = Below(100);
        const Byte shiftState = Below(8) > 0 ? 0 : Below(2) == 0 ? kbShift : kbCtrlShift;
        if (dice < 38) {
            const KeyCode key = AnyOf(Keys);
            App().Press(key, key == kbUp || key == kbDown ? shiftState : 0);
        } else if (dice < 66) {
            App().Click(AnyTarget(), shiftState);
        } else if (dice < 72) {
            App().DoubleClick(AnyTarget());
        } else if (dice < 80) {
            // S and C stand three times each to come up more often. Below must be given the number
            // of letters, 16.
            App().Press(AltKey("FSSSCCCOWHUVPMDA"[Below(16)]));
        } else if (dice < 86) {
            App().Type(std::string(1, static_cast<char>('a' + Below(26))));
        } else if (dice < 90) {
            App().Type(AnyOf(Texts));
        } else if (dice < 92) {
            App().Click(AnyCell());
        } else if (dice < 94) {
            App().MouseDown(AnyCell());
            // The press alone may end the program, and then there is nothing left to drag in.
            if (!App().Ended()) {
                App().MouseMove(AnyCell()).Wait(Below(600) * 1ms).MouseUp();
            }
        } else if (dice < 96) {
            App().Wheel(AnyCell(), Below(2) * 2 - 1);
        } else if (dice < 97) {
            App().RightClick(AnyCell());
        } else if (dice < 98) {
            App().Resize(AnyOf(Sizes));
        } else if (dice < 99) {
            App().Wait(Below(20) == 0 ? 125s : 6s);
        } else {
            ChangeTheDrive();
        }
    }

    std::mt19937 Random{static_cast<unsigned>(Setting("MONKEY_SEED", 1))};
};

TEST_F(Monkey, NeverCrashesHangsOrStopsTheProgram) {
    // Keys that run a command then find no interpreter, so no real shell starts.
    setenv("COMSPEC", Box.Path("no such interpreter").c_str(), 1);
    Box.AddDrive('A', "floppy");
    Box.Remove("A");
    Box.AddPrinter(1);
    for (int i = 0; i < 40; ++i) {
        ChangeTheDrive();
    }
    Start();
    TakeScan("Before");
    for (int i = 0; i < 40; ++i) {
        ChangeTheDrive();
    }
    TakeScan("After");

    const int events = Setting("MONKEY_EVENTS", 3000);
    // An ASSERT inside a called method only leaves that method, so HasFailure has to end the loop.
    for (int event = 1; event <= events && !HasFailure(); ++event) {
        // Event 1500 starts afresh even if the program still runs. ExitStatus may then have no
        // value, which counts as 0.
        if (App().Ended() || event % LongestRun == 0) {
            ASSERT_EQ(ExitStatus.value_or(0), 0);
            Start({.Monochrome = Below(8) == 0, .ObeysResize = Below(2) == 0});
        }
        Act();
        ASSERT_THAT(App().Printed(), Not(testing::HasSubstr("PROGRAM ERROR")))
            << "at event " << event << " on " << Screen() << App().PlainScreen();
    }
}

} // namespace
} // namespace tavrolin
