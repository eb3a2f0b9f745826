/*
 * Checks saved options across a restart, the ways out to a shell, and the screen sizes. Menu items
 * are picked by hot key through Menu, and the tests wait for a text or a whole screen after a step
 * that takes time. Restarts reuse the sandbox, so the second run finds the files that the first
 * one wrote.
 */
#include "e2e/program_e2e.h"

namespace tavrolin {
namespace {

class Options : public TProgramE2e {
protected:
    /// Opens a menu and picks an item, by their hot keys; the first goes with Alt.
    static TTmuxDriver& Menu(TTmuxDriver& app, const std::string& keys) {
        // A terminal sends Alt with a key as an escape character before it: "o1" becomes Alt+O,
        // then a plain 1.
        return app.Type("\x1B" + keys);
    }

    static void SetUpWideMode(TTmuxDriver& app) {
        // The mode has to be tried out before it is accepted. Esc ends the test picture, and the
        // question after it is answered with yes before Ok closes the dialog.
        Menu(app, "o1").Type("84").Click("Test").WaitFor("Okay to proceed ?").Type("y");
        app.WaitFor("Testing video mode...").Press(kbEsc).WaitFor("display correctly ?").Type("y");
        app.Click("Ok").WaitFor(Not(Shows("Mode Number")));
    }
};

INSTANTIATE_TEST_SUITE_P(, Options, EveryExecutable);

TEST_P(Options, WhatWasSavedIsThereAfterARestart) {
    Box.Write("C/readme.txt");
    auto app = Launch();
    app->WaitFor("Missing Catalogue Warning").Press(kbEnter).WaitFor("F2 New");
    TakeScan(*app, "The first");
    // Viewing the scan puts it among the recent entries of the File menu, where "f1" opens it
    // again after the restart.
    app->Press(kbF3).Choose("The first").WaitFor("readme").Press(kbAltF3);
    Menu(*app, "ov").Press(kbTab).Type("777\r");
    Menu(*app, "fr").WaitFor("Epson").Click("Remove").WaitFor(Not(Shows("Epson")));
    app->Click("Ok").WaitFor("F2 New");
    EXPECT_EQ(Menu(*app, "os").Press(kbAltX).WaitForStatus(), 0);

    app = Launch();
    Menu(*app, "ov").WaitFor("777").Click("Cancel");
    EXPECT_THAT(Menu(*app, "fr").WaitFor("HP Laser").Screen(), Not(Shows("Epson")));
    Menu(app->Click("Cancel"), "f1").WaitFor("readme");
}

TEST_P(Options, AShellRunsInTheDataDirectoryAndTheScreenComesBack) {
    Box.Write("C/readme.txt");
    const auto app = Start({.Environment = {"COMSPEC=/bin/sh"}});
    app->Press(kbF2).Choose("C: [Hard disk]").WaitFor("Files found");
    constexpr TRect desktop = {0, 1, 80, 24};
    // The picture is taken only once the dialog has gone; otherwise the comparison after the shell
    // would be with a screen that was still changing.
    const auto before = app->WaitFor(Not(Shows("Select Drive"))).Screen().Rows(desktop);

    Menu(*app, "fd").WaitFor("Type EXIT to return to Tavrolin...").WaitFor(TTmuxDriver::ShellLine);
    // The pattern has no folder, so the catalogue is listed only if the shell was started in the
    // data directory.
    app->Type("ls *.cat\r").WaitFor("Quenmora.cat").Type("exit\r");
    app->WaitUntil("the screen", [&] { return app->Screen().Rows(desktop) == before; });

    EXPECT_EQ(app->Click("File").Click("Exit").WaitForStatus(), 0);
    app->ExpectTerminalAsFound();
}

TEST_P(Options, ACommandsOutputStaysUntilAKeyIsPressed) {
    const auto app = Start({.Environment = {"COMSPEC=/bin/sh"}});
    // The typed line holds 111 and 6 but not 666, so finding 666 proves that the shell has run the
    // command.
    Menu(*app, "fe").Type("echo $((111 * 6))\r").WaitFor("Press any key to return to Tavrolin..");
    EXPECT_THAT(app->Screen(), Shows("666"));
    // A key that comes before the wait has begun is dropped as typed ahead.
    app->WaitUntil("the screen",
                   [&] { return app->Press(kbSpace).Screen().Find("F2 New").has_value(); });
}

TEST_P(Options, FontsAndTheWideModeTakeWhatTheTerminalGives) {
    const auto app = Start();
    // The size is told by two landmarks: at 132 by 28, "F2 New" must be in row 27 and the first
    // colon at column 129 of row 0. A text that is not found counts as 0,0, which matches neither,
    // so the wait goes on.
    const auto waitForScreen = [&](TPoint size) {
        app->WaitUntil("the screen's new size", [&] {
            const TScreenShot screen = app->Screen();
            return screen.Find("F2 New").value_or(TPoint{}).Y == size.Y - 1 &&
                   screen.Find(":").value_or(TPoint{}) == TPoint{size.X - 3, 0};
        });
    };
    SetUpWideMode(*app);

    // tmux refuses every request; resizing it afterwards plays a terminal that obeys.
    Menu(*app, "ot");
    // Opening and closing a dialog shows that the program still works after a refused request.
    Menu(*app, "o4").Press(kbF2).WaitFor("Select Drive").Click("Cancel");
    waitForScreen({80, 25});
    // The terminal is now larger than any mode asked for, so the program uses 132 by 28 and then
    // 132 by 50 of it. Only the last choice, "ot", takes the full 150 by 60.
    app->Resize({150, 60});
    waitForScreen({132, 28});
    Menu(*app, "o8");
    waitForScreen({132, 50});
    Menu(*app, "ot");
    waitForScreen({150, 60});

    EXPECT_EQ(app->Resize({80, 25}).Press(kbAltX).WaitForStatus(), 0);
    app->ExpectTerminalAsFound();
}

} // namespace
} // namespace tavrolin
