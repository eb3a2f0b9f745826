/*
 * Checks the help system from both ends: the program tests press F1 wherever a user might and read
 * the topic on the screen, while the plain tests exercise the topic's line wrapping and the help
 * file's reading on their own. The program tests share the fixture's Box and its copy of
 * wimbrelo.hlp, which one of them damages on purpose. The long tour is a single session in which
 * windows, scans and saved files made by one step are used by later ones, so its steps cannot be
 * reordered freely.
 */
#include "support/app/program_test.h"

#include "platform/base/code_page.h"
#include "platform/streams/memory_stream.h"
#include "platform/ui/help_file.h"

namespace tavrolin {
namespace {

using Help = TProgramTest;

// The attribute that a reference takes when a single click has selected it but not yet followed
// it.
constexpr TAttr SelectedReference = 0x1E;

/// A topic's first line, which nothing but the help window shows like this.
auto ShowsTopic(const std::string& title) {
    // The two blanks after the title keep a topic from matching a longer title: "Printing" must
    // not be satisfied by "Printing a scan".
    return AllOf(Shows("═ Help ═"), Shows("║ " + title + "  "));
}

TEST_F(Help, F1OpensTheOwnTopicOfEveryWindowAndDialog) {
    // The explicit return types matter here and below: without them the lambdas would return the
    // driver by value instead of a reference to it.
    const auto alt = [&](char letter) -> TAppDriver& { return App().Press(AltKey(letter)); };
    const auto back = [&]() -> TAppDriver& { return App().Press(kbEsc); };
    const auto next = [&](const char* menu, const char* item) -> TAppDriver& {
        // Closes what the previous step left open, as the menu could not be reached from inside a
        // dialog.
        back();
        return Menu(menu, item);
    };
    // One tour: each step starts where the one before it ended.
    const std::pair<const char*, std::function<void()>> tour[] = {
        {"No catalogue", [&] { Launch().Press(kbEnter); }},
        {"Tavrolin: contents", [&] { App().Press(kbEnter); }},
        {"Drives", [&] { App().Press(kbF2); }},
        {"Scan Disk", [&] { App().Choose("C: ["); }},
        {"Scan Disk", [&] { App().Press(kbEnter).Type("Before"); }},
        {"Choosing a scan", [&] { App().Press(kbEnter).Press(kbAltF3).Press(kbF3); }},
        {"The scan viewer", [&] { App().Press(kbEnter); }},
        {"File Display Options", [&] { App().Press(kbAltF10).Type("o"); }},
        {"Printing a scan", [&] { next("File", "Print"); }},
        {"Printing", [&] { App().Press(kbEnter); }},
        {"The file dialog", [&] { App().Click("ASCII").Press(kbEnter); }},
        {"Search Criteria", [&] { back().Press(kbEsc).Press(kbAltF3).Press(kbF8); }},
        {"Type of drive", [&] { alt('t').Click("Select»"); }},
        {"Search results",
         [&] { back().Click("All scans").Click("For (filename").Type("*.*").Click("Find All"); }},
        {"Compare Scans",
         [&] {
             // The comparison sets the stored scan "Before", made earlier in the tour, against the
             // disk as it is now.
             Menu("Window", "Close all").Press(kbF7).Click("Scan to Disk");
             App().Click("Select»").Choose("Before").Click({"Select»", 1}).Choose("C: [");
             // Adds a file that "Before" does not know, so that the comparison has an addition to
             // show and the later undo has something to remove.
             Box.Write("C/added");
         }},
        {"Comparison Results", [&] { alt('s'); }},
        {"The compared scans", [&] { alt('i'); }},
        {"Saving a comparison", [&] { back().Click("Save"); }},
        {"Choosing a comparison file",
         [&] {
             // Saves the comparison under the name that the undo steps open again.
             App().Type("new.kvu").Press(kbEnter);
             Menu("Window", "Close all");
             Menu("Comparisons", "Undo");
         }},
        {"Undo Additions", [&] { App().Type("new.kvu").Press(kbEnter); }},
        {"Undo progress", [&] { alt('t').Press(AltKey('u')).Type("y"); }},
        {"Rebuild catalogue",
         [&] {
             next("Window", "Close all");
             Menu("Scans", "Rebuild");
         }},
        {"Rebuild options", [&] { App().Click("Continue"); }},
        {"Rebuild progress", [&] { App().Click("Start Rebuild"); }},
        {"Delete scans", [&] { next("Scans", "Delete"); }},
        {"Configure Printers", [&] { next("File", "Printer setup"); }},
        {"Tavrolin: contents", [&] { alt('a'); }}, // a box without a topic
        {"A printer's definition", [&] { back().Click("Modify"); }},
        {"Printer codes", [&] { alt('s'); }},
        {"Printer Error", [&] { back().Press(kbEsc).Click("Test").Type("y"); }},
        {"Setting up 132 columns",
         [&] {
             // Leaves the printer error first; the Esc inside next then closes the setup dialog
             // beneath it.
             alt('c');
             next("Options", "Setup 132");
         }},
        {"The screen saver", [&] { next("Options", "Screen Saver"); }},
        {"Mouse Options", [&] { next("Options", "Mouse"); }},
        {"Colors", [&] { next("Options", "Colors"); }},
        {"Options for new scan views", [&] { next("Options", "Scan views"); }},
        {"Window List", [&] { next("Window", "List"); }},
        {"About Tavrolin", [&] { next("Help", "About"); }},
        {"Tavrolin: contents", [&] { next("File", "Execute DOS"); }},
        {"The data directory", [&] { next("Options", "Directories"); }},
        {"Set Directory", [&] { alt('b'); }},
    };
    // The steps run only in the loop below, so this file is on the disk before the program is
    // launched.
    Box.Write("C/file");
    for (const auto& [topic, step] : tour) {
        step();
        // Taken before F1, because on a failure the help window would hide the place it was called
        // from.
        const TScreenShot before = Screen();
        // Stops the tour at the first mismatch, since every later step would start from the wrong
        // place.
        ASSERT_THAT(App().Press(kbF1).Screen(), ShowsTopic(topic)) << "after F1 on " << before;
        // Esc closes the help only, which leaves the step's own window open for the next step.
        back();
    }
}

TEST_F(Help, OpensFromAMenuItemTheStatusLineAndTheHelpMenuButNeverTwice) {
    Box.Write("C/file");
    // F1 inside the help must not open a second help window: one Esc is enough to get back to
    // where Alt+S opens the Scans menu.
    Start().Press(kbF1).Press(kbF1).Press(kbEsc).Press(AltKey('s')).Press(kbUp).Press(kbF1);
    EXPECT_THAT(Screen(), ShowsTopic("Delete scans"));

    App().Press(kbEsc).Press(kbF2).Click("F1 Help");
    EXPECT_THAT(Screen(), ShowsTopic("Drives"));
    // Help is closed through its own entry in the status line, after which the two Enters go to
    // the dialogs again and not to the help.
    App().Click("Esc Close help").Press(kbEnter).Press(kbEnter);
    Menu("Help", "Context sensitive");
    EXPECT_THAT(Screen(), ShowsTopic("Scan Disk"));
    // The cell is fixed, so this depends on where the help window stands. The dialog under it must
    // be visible again afterwards.
    App().Click({13, 3});
    EXPECT_THAT(Screen(), Shows("User Description"));
}

TEST_F(Help, CrossReferencesLeadOnAndAltF1LeadsBack) {
    // With no earlier topic to go back to, Alt+F1 stays at the contents. Shift+Tab from there
    // steps backwards to the last reference.
    Start().Press(kbF1).Press(kbAltF1).Press(kbShiftTab);
    EXPECT_THAT(Screen(), Shows("Window, Help"));
    App().Press(kbEnter);
    EXPECT_THAT(Screen(), ShowsTopic("The Help menu"));

    // One click only selects the reference, which the attribute shows; the double click follows
    // it.
    App().Click("About");
    EXPECT_EQ(Screen().AttrOf("About"), SelectedReference);
    App().DoubleClick("About").Press(kbAltF1);
    EXPECT_THAT(Screen(), ShowsTopic("The Help menu"));
    // Going back remembers the topic just left: from "About Tavrolin" the first Alt+F1 returns to
    // "The Help menu", the second to "About Tavrolin" again and not on to the contents.
    App().Press(kbAltF1);
    EXPECT_THAT(Screen(), ShowsTopic("About Tavrolin"));
    App().Press(kbShiftF1);
    EXPECT_THAT(Screen(), ShowsTopic("Tavrolin: contents"));
}

TEST_F(Help, AMissingOrDamagedFileIsRefused) {
    const std::string whole = Box.Read("Z/wimbrelo.hlp");
    std::string changed = whole;
    // Flips one bit in the middle, so the length stays right and only a check of the content can
    // notice.
    changed[whole.size() / 2] ^= 1;
    Start();
    // An empty file, one that lacks just its last byte, and one of full length with a changed bit
    // must all be refused.
    for (const std::string& damaged : {std::string(), whole.substr(0, whole.size() - 1), changed}) {
        Box.Write("Z/wimbrelo.hlp", damaged);
        // The file is replaced while the program runs, so it must be looked at when help is called
        // for and not only at the start.
        App().Press(kbF1);
        EXPECT_THAT(Screen(), Shows("Could not open help file."));
        // The message has to be closed before the next round can press F1.
        App().Press(kbEnter);
    }
    Box.Remove("Z/wimbrelo.hlp");
    App().Press(kbF1);
    EXPECT_THAT(Screen(), Shows("Could not open help file."));
}

TEST(HelpTopic, WrapsAtAnyWidthWithoutSplittingAReference) {
    // The reference starts at offset 6 and is 9 long, which is "two words" only if the bullet
    // counts as one character; _cp converts it to a single byte.
    THelpTopic topic("• one two words end\n  kept as it is\n"_cp, {{6, 9, 1}});
    topic.SetWidth(12);
    EXPECT_EQ(topic.GetLine(1), "  two words");
    // A line that begins with a blank is not wrapped, though its 15 characters exceed the width.
    EXPECT_EQ(topic.GetLine(3), "  kept as it is");

    // Includes negative and zero widths and those narrower than the reference's 9 characters: it
    // must come out whole even where it cannot fit.
    for (int width = -1; width < 25; ++width) {
        topic.SetWidth(width);
        const TRect area = topic.CrossRefArea(0);
        // The area counts in lines and columns of the wrapped text, so its top picks the line and
        // its left edge the start within it.
        EXPECT_EQ(topic.GetLine(area.Top).substr(area.Left, area.Width()), "two words") << width;
    }
}

TEST(HelpFile, RefusesAReferenceOutsideItsTextAndStandsInForAMissingTopic) {
    THelpFile forged;
    // The text has 6 characters, while the reference starts at 4 and runs for 9, to 13.
    forged.AddTopic({0}, THelpTopic("short\n", {{4, 9, 0}}));
    TMemoryStream stream;
    forged.Store(stream);
    // Storing leaves the position at the end; reading has to begin at the first byte.
    stream.Seek(0);
    // No topic 7 was added. The result is kept by value, as the help file itself is gone after
    // this line.
    THelpTopic substitute = THelpFile(stream).GetTopic(7);
    EXPECT_EQ(stream.Status, stCorrupt);
    // Wide enough to keep the sentence on one line, so that it can be compared whole.
    substitute.SetWidth(56);
    EXPECT_EQ(substitute.GetLine(1), "The help file has nothing on this.");
}

} // namespace
} // namespace tavrolin
