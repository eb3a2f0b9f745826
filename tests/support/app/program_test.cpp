/*
 * Ties a sandbox to one run of the program at a time, and carries out the longer sequences of keys
 * and clicks that tests share. Launch makes the driver that the other helpers use through App, so
 * it or Start must come first.
 */
#include "support/app/program_test.h"

#include "shell/program.h"

namespace tavrolin {

TProgramTest::TProgramTest() {
    std::filesystem::copy_file(HELP_FILE, Box.Path("Z/wimbrelo.hlp"));
}

TAppDriver& TProgramTest::Launch(const TAppOptions& options) {
    // Must precede the reset, since the old run can still set ExitStatus while it unwinds.
    Stop();
    ExitStatus.reset();
    Box.Restart();
    return Driver.emplace([this] { ExitStatus = RunProgram(); }, options);
}

TAppDriver& TProgramTest::Start(const TAppOptions& options) {
    if (!Box.Exists("Z/Quenmora.cat")) {
        Box.Write("Z/Quenmora.cat");
    }
    return Launch(options).Press(kbEnter);
}

TAppDriver& TProgramTest::Menu(const char* menu, const char* item) {
    App().Click(menu);
    // The same words may stand in a window beside the menu, but there without its frame before
    // them.
    const std::string framed = std::string("│ ") + item;
    // The item begins two columns right of its frame: 10 gives 12. Without a match the click goes
    // to column -1, off the screen.
    return App().Click(Screen().Find(framed).value_or(TPoint{-3, 0}) + TPoint{2, 0});
}

TAppDriver& TProgramTest::TakeScan(std::string_view description, char drive) {
    App().Press(kbF2).Choose(drive + std::string(": [")).Press(kbEnter);
    EXPECT_THAT(Screen(), Shows("User Description"));
    App().Type(description).Press(kbEnter);
    EXPECT_THAT(Screen(), Not(Shows("User Description")));
    return App().Press(kbAltF3);
}

TAppDriver& TProgramTest::StartRebuild(std::initializer_list<const char*> boxes) {
    Menu("Scans", "Rebuild catalogue...").Click("Continue");
    for (const char* box : boxes) {
        App().Click(box);
    }
    return App().Click("Start Rebuild");
}

} // namespace tavrolin
