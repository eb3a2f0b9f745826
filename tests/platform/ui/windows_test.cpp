/*
 * Checks windows, event delivery and menus in the bare application of TUiTest; the three suite
 * names are aliases of that one fixture. Tests open windows or run the dialog, act through App and
 * compare bounds, screen rows or the commands collected in Unhandled. Window bounds count from the
 * desktop, which starts below the menu bar, so a mouse row is one more than the window's row.
 */
#include "platform/ui/ui_test.h"

#include "platform/ui/message_box.h"
#include "platform/ui/system_error.h"

namespace tavrolin {
namespace {

using Windows = TUiTest;
using Events = TUiTest;
using Menus = TUiTest;

TEST_F(Windows, HaveFramesShadowsAndJoinedPanes) {
    Open({0, 0, 20, 6}, "Back");
    TWindow& front = Open({4, 2, 28, 8}, "Front");
    App.Run([&] { front.Add<TView>({1, 1, 8, 3}).WithOptions(ofFramed); }).Press(kbF8);
    EXPECT_THAT(Screen().Rows({0, 1, 30, 9}),
                ElementsAre("┌────── Back ──────┐░░░░░░░░░░", "│                  │░░░░░░░░░░",
                            "│   ╔═[■]═══ Front ════[↑]═╗░░", "│   ║       │              ║░░",
                            "│   ║       │              ║░░", "└───╟───────┘              ║░░",
                            "░░░░║                      ║░░", "░░░░╚═════════════════════─┘░░"));
    // The shadow starts one row below the window's top and is two columns wide, so the cell beside
    // the top row keeps the desktop's colours.
    EXPECT_EQ(Screen().Attr({28, 3}), 0x71);
    EXPECT_EQ(Screen().Attr({29, 4}), 0x08);
}

TEST_F(Windows, MoveGrowAndZoomByMouseAndByKeys) {
    TWindow& window = Open({0, 0, 30, 10}, "Title");
    // The first drag takes the title by 5 and 3, giving {5, 3, 35, 13}. The second takes the lower
    // right corner, now at 34,13 on the screen, by 10 and 2.
    App.Drag({10, 1}, {15, 4}).Drag({34, 13}, {44, 15});
    EXPECT_EQ(window.GetBounds(), (TRect{5, 3, 45, 15}));

    App.Press(kbCtrlF5).Press(kbLeft).Press(kbUp, kbShift).Press(kbEnter);
    App.Press(kbCtrlF5).Press(kbDown).Press(kbEsc);
    EXPECT_EQ(window.GetBounds(), (TRect{4, 3, 44, 14}));

    App.Press(kbF5);
    EXPECT_EQ(window.GetBounds(), Desktop->GetExtent());
    // Dragging the corner to the far side stops at the smallest size, 16 by 6.
    App.Click("↕").Drag({43, 14}, {0, 0});
    EXPECT_EQ(window.GetBounds(), (TRect{4, 3, 20, 9}));
    App.Click("■");
    EXPECT_TRUE(Desktop->Subviews().empty());
}

TEST_F(Windows, TakeTurnsAndShareTheDesktop) {
    std::vector<TWindow*> windows;
    for (const char* title : {"A", "B", "C"}) {
        windows.push_back(&Open({0, 0, 30, 10}, title));
        windows.back()->Options |= ofTileable;
    }
    App.Press(kbF6);
    EXPECT_THAT(Desktop->Subviews(), ElementsAre(windows[2], windows[0], windows[1]));
    App.Press(kbShiftF6).Run([] { Desktop->Tile(); });
    // The 23 rows of the desktop do not divide by three, so the first window gets 7 and the last
    // gets 8.
    EXPECT_EQ(windows[0]->GetBounds(), (TRect{0, 0, 80, 7}));
    EXPECT_EQ(windows[2]->GetBounds(), (TRect{0, 15, 80, 23}));

    // The cascade moves each window one cell right and down from the one behind it, so in column 0
    // the click can meet only the first.
    App.Run([] { Desktop->Cascade(); }).Click({0, 5});
    EXPECT_EQ(windows[2]->GetBounds(), (TRect{2, 2, 80, 23}));
    EXPECT_EQ(Desktop->Current(), windows[0]);
    App.Press(kbAltF3);
    EXPECT_EQ(Desktop->Current(), windows[2]);
}

TEST_F(Windows, ComeThroughATinyTerminalWhole) {
    Dialog.Add<TButton>({28, 9, 38, 11}, "Done", cmOK);
    TWindow& window = Open({7, 3, 50, 14}, "Behind");
    Execute(Dialog).Resize({20, 5}).Resize({1, 1}).Resize({80, 25});
    EXPECT_EQ(window.GetBounds(), (TRect{7, 3, 50, 14}));
    App.Resize({300, 80});
    // The dialog is centred again in the desktop of 300 by 78: (300 - 40) / 2 = 130 and (78 - 12)
    // / 2 = 33. The window keeps its bounds.
    EXPECT_EQ(Dialog.GetBounds(), TRect::At({130, 33}, {40, 12}));
    EXPECT_EQ(Screen().Find("F3 Third"), (TPoint{1, 79}));
    App.Click("Done");
    EXPECT_EQ(Result, cmOK);
}

TEST_F(Events, APostedCommandWaitsForItsViewAndReachesNoOther) {
    TWindow& back = Open({0, 0, 30, 10}, "Back");
    Open({35, 0, 65, 10}, "Front");
    // While the dialog runs, the command stays queued: it neither closes the window behind nor
    // goes to the dialog, which would also understand it.
    Execute(Dialog).Run([&] { PostEvent(back, evCommand, cmClose); });
    EXPECT_THAT(Screen(), AllOf(Shows("Back"), Shows("Test")));

    // The second one finds its view gone.
    App.Run([&] { PostEvent(back, evCommand, cmClose); }).Press(kbEsc);
    EXPECT_THAT(Screen(), AllOf(Not(Shows("Back")), Shows("Front")));
}

TEST_F(Events, AViewThatClosesItselfOutlivesItsHandler) {
    // Static, because the member functions of a local class cannot use the test's ordinary
    // variables.
    static std::vector<std::string> story;
    struct TClosing : TWindow {
        using TWindow::TWindow;
        ~TClosing() override { story.emplace_back("destroyed"); }
        void HandleEvent(TEvent& event) override {
            if (event.IsKey('q')) {
                // Close takes the window off the screen, but the object has to last until this
                // handler returns: the message box runs a whole event loop before Title is read.
                Close();
                MessageBox("Closed", mfInformation | mfOKButton);
                story.push_back(Title);
            }
        }
    };
    Open<TClosing>({0, 0, 30, 6}, "Doomed");
    App.Type("q");
    EXPECT_THAT(Screen(), AllOf(Shows("Closed"), Not(Shows("Doomed"))));
    App.Press(kbEnter);
    EXPECT_THAT(story, ElementsAre("Doomed", "destroyed"));
}

TEST_F(Events, AModalRunRestoresTheCommandsAndTheFocus) {
    TWindow& window = Open({0, 0, 30, 6}, "Window");
    // While the dialog is modal the click outside it does nothing, and F2 is disabled. Its end
    // brings the command back, so just the second F2 is counted.
    Execute(Dialog).Run([] { DisableCommands({cmFirst}); }).Click("Window").Press(kbF2);
    EXPECT_FALSE(window.GetState(sfActive));
    App.Press(kbEsc).Press(kbF2);
    EXPECT_TRUE(window.GetState(sfActive | sfFocused));
    EXPECT_THAT(Unhandled, ElementsAre(cmFirst));
}

TEST_F(Events, IdleWorkRunsToItsEndWithoutInputAndFramesStayFew) {
    struct TCounter : TWindow {
        using TWindow::TWindow;
        void HandleEvent(TEvent& event) override {
            if (event.What == evIdle && Steps < 5000) {
                Title = std::to_string(++Steps);
                DrawView();
                // Asks for another idle event; without it the count would stand still until some
                // input came.
                KeepIdling();
            }
        }
        int Steps = 0;
    };
    const auto before = App.BytesSent();
    Open<TCounter>({0, 0, 30, 6}, "");
    EXPECT_THAT(Screen(), Shows(" 5000 "));
    // This allows fewer than six bytes a step, too few to send a frame for each of the 5000
    // redraws.
    EXPECT_LT(App.BytesSent() - before, 30'000U);
}

TEST_F(Events, ACriticalErrorAsksOnTheBottomLineAndPutsItBack) {
    std::optional<TSysErrorAnswer> answer;
    App.Resize({132, 25}).Run([&] { answer = SystemError(2, 0); }).Type("x");
    EXPECT_EQ(Screen().Find("Disk is not ready in drive A"), (TPoint{1, 24}));
    // The text is 23 characters long, so it ends one column short of the right edge: 108 + 23 =
    // 131.
    EXPECT_EQ(Screen().Find("Enter Retry  Esc Cancel"), (TPoint{108, 24}));
    App.Press(kbEnter);
    EXPECT_EQ(answer, TSysErrorAnswer::Retry);

    App.Run([&] { answer = SystemError(20, 0); }).Resize({60, 20});
    EXPECT_EQ(Screen().Find("Error 20"), (TPoint{1, 19}));
    App.Press(kbEsc);
    EXPECT_EQ(answer, TSysErrorAnswer::Cancel);
    EXPECT_EQ(Screen().Find("F3 Third"), (TPoint{1, 19}));
}

TEST_F(Menus, GiveTheirCommandsByKeyAndByMouse) {
    App.Press(AltKey('o'));
    EXPECT_THAT(Screen().Rows({0, 0, 16, 7}),
                ElementsAre("  One  Two      ", " ┌───────────┐ ░", " │ First  F2 │ ░",
                            " ├───────────┤ ░", " │ Second    │ ░", " │ More    ► │ ░",
                            " └───────────┘ ░"));
    App.Press(kbDown).Press(kbEnter);
    App.Press(kbF10).Press(kbDown).Type("mt");
    App.Press(AltKey('o')).Press(kbRight).Press(kbEnter);
    App.Click("One").Click("First");
    // The button goes down on the menu title and comes up on Second, so one drag both opens the
    // menu and chooses.
    App.Drag("One", {4, 4});
    App.Click("One").Click("More").Click({8, 7});
    App.Click("F3 Third");
    EXPECT_THAT(Unhandled,
                ElementsAre(cmSecond, cmThird, cmThird, cmFirst, cmSecond, cmThird, cmThird));
}

TEST_F(Menus, GiveNothingWhenLeftOrDisabled) {
    App.Run([] { DisableCommands({cmFirst, cmThird}); });
    App.Press(kbF2).Press(kbF3).Click("F3 Third").Click("One").Click("First").Type("f");
    EXPECT_EQ(Screen().AttrOf("First"), 0x28);
    // A click on the title of an open menu closes it, and a click elsewhere leaves the menu
    // without a command.
    App.Press(kbEsc).Click("One").Click("One").Click("One").Click({50, 15});
    EXPECT_THAT(Screen(), Not(Shows("Second")));
    EXPECT_THAT(Unhandled, ElementsAre());
}

} // namespace
} // namespace tavrolin
