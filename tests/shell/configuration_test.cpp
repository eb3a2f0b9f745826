/*
 * Tests saving and loading of the configuration file, mostly by patching bytes of a file the
 * program itself wrote. The file runs header, printer set, recent list, scan view, screen saver,
 * settings; the last three have fixed sizes and are reached from the end. Save and Reload go
 * through the menu, while Launch makes a fresh start with the file in Box. An odd value falls back
 * alone and without a message, whereas a broken structure brings an error and ends the loading
 * there.
 */
#include "support/app/program_test.h"

#include "platform/terminal/mouse.h"
#include "scanstore/catalogue.h"
#include "scanstore/commands.h"
#include "scanstore/settings.h"
#include "shell/configuration.h"
#include "shell/controls/commands.h"
#include "shell/options/screen_saver.h"
#include "shell/printing/printer_set.h"
#include "support/host/fault_injector.h"
#include "windows/compare/recent_comparison.h"
#include "windows/viewer/view_options.h"

namespace tavrolin {
namespace {

using namespace std::literals;

constexpr const char* File = "Z/Tavrolin.cfg";
constexpr const char* LoadError = "Error loading configuration file !";

// Where the last parts begin, counted from the end of the file.
constexpr int SettingsAt = -1024;
// The saver takes one byte for active and two four-byte counts of hundredths of a second; the view
// options before it take five single bytes.
constexpr int SaverAt = SettingsAt - 9;
constexpr int ViewAt = SaverAt - 5;

class Configuration : public TProgramTest {
protected:
    // Reads the disk whatever became of the save, so after a failed one the caller gets the old
    // contents.
    std::string Save() {
        Menu("Options", "Save options");
        return Box.Read(File);
    }

    TAppDriver& Reload(const std::string& contents) {
        Box.Write(File, contents);
        return Menu("Options", "Re-load options");
    }

    // fromEnd is negative; added to the unsigned size it wraps round to the right place. The
    // length stays the same unless the bytes run past the end: at -1, two bytes replace one and
    // the file grows.
    static std::string Patched(std::string file, int fromEnd, std::string_view bytes) {
        return file.replace(file.size() + fromEnd, bytes.size(), bytes);
    }
};

TEST_F(Configuration, SetupDefaultWritesItsPartsInOrderAndTheNextStartFindsThem) {
    Launch().Press(kbEnter).Press(kbEnter);
    const std::string file = Box.Read(File);
    EXPECT_EQ(file.substr(0, 35), "\x64\0\x1BTavrolin configuration file\0\0\0\0\0"s);
    // The printer set starts behind the 37-byte header: its type 0x03E9, a selection of -1 for
    // none, the destination, and the type of the printer for files.
    EXPECT_EQ(file.substr(37, 7), "\xE9\3\xFF\xFF\0\xEA\3"s);

    const TAppPalette palette = DefaultPalettes()[0];
    // In the saver, 0xC8 is 200 hundredths or 2 seconds between moves, and 0x2EE0 is 12,000, a
    // delay of 120 seconds. The directory fills 1 + 7 + 60 = 68 bytes and the palette 1 + 163 + 92
    // = 256; five more bytes leave 695 reserved out of 1,024.
    const std::string tail = "\x6E\0\x32\0\0\0\5\0\0\0\5\x13\1\0\x86\x10"s + "\0\1\7\0\1"s +
                             "\1\xC8\0\0\0\xE0\x2E\0\0"s + "\7Z:\\DATA" + std::string(60, '\0') +
                             "\xA3" + std::string(palette.begin(), palette.end()) +
                             std::string(92, '\0') + "\0\x08\0\0\0"s + std::string(695, '\0');
    EXPECT_EQ(file.substr(file.size() - tail.size()), tail);

    EXPECT_THAT(Launch().Press(kbEnter).Screen(), Not(Shows("Missing Catalogue")));
    EXPECT_EQ(Save(), file);
}

TEST_F(Configuration, EveryStoredValueComesIntoForceAndIsWrittenBack) {
    Start();
    // One patch covers view and saver, as their 5 and 9 bytes adjoin: sort key 4, then an inactive
    // saver with 0x270F or 99.99 seconds between moves and 0x64 or 1 second of delay.
    std::string file = Patched(Save(), ViewAt, "\4\0\2\1\0"s + "\0\x0F\x27\0\0\x64\0\0\0"s);
    file = Patched(file, SettingsAt + 69, "\x4E");
    file = Patched(file, SettingsAt + 324, "\0\x12\0\x63\0reserved"s);
    Box.Write(File, file);

    EXPECT_EQ(Start().Screen().Attr({5, 5}), 0x4E);
    EXPECT_EQ(ScanViewDefaults.SortKey, fkAttr);
    EXPECT_FALSE(ScreenSaver->Config.Active);
    EXPECT_EQ(ScreenSaver->Config.Delay, 1s);
    EXPECT_EQ(DoubleDelay, 18);
    EXPECT_TRUE(CommandEnabled(cmToggleWideMode));
    Menu("File", "Execute DOS").Press(kbEsc);
    // With the file gone, the saved bytes can only come from memory, the reserved ones included.
    Box.Remove(File);
    EXPECT_EQ(Save(), file);
}

TEST_F(Configuration, AFirstStartWithoutColourDoesNotLeaveTheProgramGrey) {
    // Set-up writes the file during the monochrome start, so the colours of that screen must not
    // go into it.
    Launch({.Monochrome = true}).Press(kbEnter).Press(kbEnter);
    EXPECT_EQ(Launch().Press(kbEnter).Screen().Attr({5, 5}), 0x71);
}

TEST_F(Configuration, AnOddValueFallsBackAloneAndTheRestOfTheFileIsTaken) {
    Box.Write("C/SCANS/Quenmora.cat");
    // The values set here differ from the defaults, so a fallback can be told from the stored
    // value.
    Start().Run([] {
        Settings.DataDir = "C:\\SCANS";
        Application->AppPalette()[0] = 0x4E;
        DoubleDelay = 5;
        PrinterSet.At(0).Port = 2;
        PrinterSet.Selected = 1;
        PrinterSet.Destination = dnTextFile;
        ScanViewDefaults = {.SortKey = fkSize, .Ascending = false};
        ScreenSaver->Config.Active = false;
        RecentList.Add(std::make_unique<TRecentComparison>("C:\\SETUP.KVU"));
        RecentList.Add(std::make_unique<TRecentComparison>("C:\\OTHER.KVU"));
    });
    const std::string file = Save();

    // The printer set follows the header, and the recent list the printer set. A printer is its
    // type, its name, its port and its time-out, and so on.
    constexpr std::size_t selected = 39, destination = 41, filePrinter = 42, printers = 68;
    // A two-byte type, the length byte and a name of 0x13 or 19 characters put the port at 22.
    // Epson is a literal of its own because \x13E would be read as one hex number.
    const std::size_t epson = file.find("\xE8\3\x13"s + "Epson"),
                      hp = file.find("\xE8\3\x13"s + "HP"), port = epson + 22, timeOut = port + 1;
    // The entries begin after ten bytes, with the count of the list at 4 and its limit at 6.
    const std::size_t recent = file.find("\x6E\0\x32\0"s), entries = recent + 10;
    // Six bytes stand between the last entry and the view options; the first limits the number of
    // entries, the second the length of their texts.
    const std::size_t tail = file.size() + ViewAt - 6;
    const std::string epsonObject = file.substr(epson, hp - epson);
    // A scan of drive 30.
    const std::string badScan = "\x78\0"s + std::string(15, '\0') + "\x1E" + std::string(112, '\0');

    using TForge = std::function<void(std::string&)>;
    // Overwrites in place. A negative offset counts from the end of the string as it is when the
    // forgery runs, so an earlier insertion does not upset it.
    const auto at = [](std::ptrdiff_t offset, std::string bytes) -> TForge {
        return [=](std::string& forged) {
            forged.replace(offset < 0 ? forged.size() + offset : offset, bytes.size(), bytes);
        };
    };
    const auto cut = [](std::size_t from, std::size_t to, std::string bytes) -> TForge {
        return [=](std::string& forged) { forged.replace(from, to - from, bytes); };
    };
    // Takes the row from the entry to the right edge of the screen. The menu's frame must still be
    // in it, or the text has pushed it off.
    const auto menuFits = [this] {
        const TScreenShot menu = App().Click("File").Screen();
        App().Press(kbEsc);
        const auto entry = menu.Find("1. ");
        return entry && menu.Rows({entry->X, entry->Y, menu.Size().X, entry->Y + 1})[0].find("│") !=
                            std::string::npos;
    };
    const auto menuShows = [this](std::initializer_list<const char*> shown, const char* hidden) {
        const TScreenShot menu = App().Click("File").Screen();
        App().Press(kbEsc);
        return !menu.Find(hidden) && std::ranges::all_of(shown, [&](const char* text) {
            return menu.Find(text).has_value();
        });
    };
    // Forge alters a copy of the saved file, and Holds runs in the program started with it. What
    // counts as odd depends on the field: a time-out of 0x1388 or 5,000 is taken as it is, while
    // port 4 becomes 1.
    const struct {
        const char* What;
        TForge Forge;
        std::function<bool()> Holds;
        const char* DataDir = "C:\\SCANS";
    } cases[] = {
        {"as written", [](std::string&) {},
         [&] {
             return DoubleDelay == 5 && PrinterSet.At(0).Port == 2 && PrinterSet.Selected == 1 &&
                    PrinterSet.Destination == dnTextFile && ScanViewDefaults.SortKey == fkSize &&
                    !ScreenSaver->Config.Active &&
                    menuShows({"1. C:\\OTHER.KVU", "2. C:\\SETUP.KVU"}, "3.") && Save() == file;
         }},
        {"a time-out above 999", at(timeOut, "\x88\x13"),
         [] { return PrinterSet.At(0).TimeOut == 5000; }},
        {"a time-out of 0", at(timeOut, "\0\0"s), [] { return PrinterSet.At(0).TimeOut == 0; }},
        {"port 4", at(port, "\4"), [] { return PrinterSet.At(0).Port == 1; }},
        {"a selection past the printers", at(selected, "\2\0"s),
         [] { return PrinterSet.Selected == NoPrinter; }},
        {"a selection below none", at(selected, "\xFE\xFF"),
         [] { return PrinterSet.Selected == NoPrinter; }},
        {"destination 3", at(destination, "\3"),
         [] { return PrinterSet.Destination == dnPrinter; }},
        {"a limit below the count", at(printers + 2, "\0\0"s),
         [] { return PrinterSet.Count() == 2 && !PrinterSet.HasRoom(); }},
        {"no printers and no room for one", cut(printers, recent - 1, "\0\0\0\0\0\0"s),
         [] { return PrinterSet.Count() == 0 && PrinterSet.HasRoom(); }},
        {"printers alike refused", at(recent - 1, "\0"s), [] { return PrinterSet.Duplicates; }},
        {"six printers",
         [&](std::string& forged) {
             // Inserting first does no harm, as the counts lie before that place and keep their
             // offset. Four printers more make six, of which the sixth is dropped.
             forged.insert(recent - 1, epsonObject + epsonObject + epsonObject + epsonObject);
             at(printers, "\6\0\6\0"s)(forged);
         },
         [] { return PrinterSet.Count() == 5 && PrinterSet.At(1).Name == "HP Laser compatible"; }},
        {"an absent printer", cut(epson, hp, "\0\0"s),
         [] { return PrinterSet.Count() == 1 && PrinterSet.Selected == 0; }},
        {"no printer for files", cut(filePrinter, printers, "\0\0"s),
         [] { return PrinterSet.FilePrinter == TPrinterRec{.BoxChars = true}; }},
        {"room for one entry", at(tail, "\1"),
         [&] { return menuShows({"1. C:\\OTHER.KVU"}, "2."); }},
        {"room for none", at(tail, "\0"s),
         [&] {
             return menuShows({"1. C:\\OTHER.KVU", "2. C:\\SETUP.KVU"}, "3.");
         }},
        {"texts of 9 characters", at(tail + 1, "\x09"),
         [&] { return menuShows({"1. TOO SHORT"}, "OTHER.KVU"); }},
        {"texts of 255 characters",
         [&](std::string& forged) {
             // The length is patched before the cut, which moves everything behind it. 14 levels
             // of 5 and the drive make 73 characters; with the 9 of the file name the text would
             // exceed 80 columns, so it has to be shortened.
             at(tail + 1, "\xFF")(forged);
             std::string dir = "C:\\";
             for (int level = 0; level < 14; ++level) {
                 dir += "LONG\\";
             }
             cut(entries + 2, entries + 6, static_cast<char>(dir.size()) + dir)(forged);
         },
         [&] { return menuShows({"OTHER.KVU"}, "3.") && menuFits(); }},
        {"entries after another item", at(tail + 2, "\2\0"s),
         [&] { return menuShows({"1. C:\\OTHER.KVU"}, "3.") && Save() == file; }},
        {"entries on other commands", at(tail + 4, "\x0F\x27"), [&] { return Save() == file; }},
        {"a list limit of 1", at(recent + 6, "\1"),
         [&] { return menuShows({"2. C:\\SETUP.KVU"}, "3."); }},
        {"an absent entry", cut(entries, entries + 16, "\0\0"s),
         [&] { return menuShows({"1. C:\\SETUP.KVU"}, "2."); }},
        {"an entry that does not hold together",
         [&](std::string& forged) {
             // The scan of drive 30 becomes a third entry, hence the count of 3 below. It alone is
             // dropped, so saving gives the file without it.
             forged.insert(tail, badScan);
             at(recent + 4, "\3")(forged);
         },
         [&] { return Save() == file; }},
        {"no list", cut(recent, tail + 6, "\0\0"s), [&] { return menuShows({"Exit"}, "1."); }},
        {"sort key 5", at(ViewAt, "\5"), [] { return ScanViewDefaults.SortKey == fkName; }},
        {"ascending 2", at(ViewAt + 1, "\2"), [] { return ScanViewDefaults.Ascending; }},
        {"all the fields there could be", at(ViewAt + 2, "\xFF"),
         [] { return ScanViewDefaults.ShownFields == 0xFF; }},
        {"files in upper case 2", at(ViewAt + 3, "\2"),
         [] { return ScanViewDefaults.FilesUpperCase; }},
        {"active 2", at(SaverAt, "\2"), [&] { return ScreenSaver->Config.Active; }},
        {"no pause between moves", at(SaverAt + 1, "\0\0\0\0"s),
         [&] { return ScreenSaver->Config.RedrawInterval == 2s; }},
        {"moves 100 s apart", at(SaverAt + 1, "\x10\x27\0\0"s),
         [&] { return ScreenSaver->Config.RedrawInterval == 100s; }},
        {"a delay of 1 hundredth", at(SaverAt, "\1\xC8\0\0\0\1\0\0\0"s),
         [&] {
             // With a stored delay of 10 ms, Alt+X must still quit half a second after Esc.
             App().Wait(1s).Press(kbEsc).Wait(500ms).Press(kbAltX);
             return ExitStatus == 0;
         }},
        {"a delay of 120.5 s", at(SaverAt + 5, "\x12\x2F\0\0"s),
         [&] { return ScreenSaver->Config.Delay == THundredths(12050); }},
        {"a delay of 1,000,000 s", at(SaverAt + 5, "\0\xE1\xF5\5"s),
         [&] { return ScreenSaver->Config.Delay == 1'000'000s; }},
        {"no delay", at(SaverAt + 5, "\0\0\0\0"s),
         [&] { return ScreenSaver->Config.Delay == 120s; }},
        {"a negative delay", at(SaverAt + 8, "\x80"),
         [&] { return ScreenSaver->Config.Delay == 120s; }},
        {"no data directory", at(SettingsAt, "\0"s), [] { return true; }, "Z:\\"},
        {"a relative one", at(SettingsAt, "\5SCANS"), [] { return true; }, "Z:\\"},
        {"a pattern", at(SettingsAt, "\5C:\\S*"), [] { return true; }, "Z:\\"},
        {"one that overruns its field", at(SettingsAt, "\x44"), [] { return true; }, "Z:\\"},
        {"buttons 2", at(SettingsAt + 324, "\2"), [] { return MouseReverse; }},
        {"double click 2", at(SettingsAt + 325, "\2\0"s), [] { return DoubleDelay == 8; }},
        {"a double click of an hour", at(SettingsAt + 325, "\xFF\xFF"),
         [] { return DoubleDelay == 8; }},
        {"mode 300", at(SettingsAt + 327, "\x2C\1"),
         [&] {
             return Menu("Options", "Toggle").Screen().Size().X == 80 && Settings.WideMode == 0;
         }},
        {"mode 150", at(SettingsAt + 327, "\x96"), [] { return Settings.WideMode == 0; }},
    };
    for (const auto& odd : cases) {
        std::string forged = file;
        odd.Forge(forged);
        Box.Write(File, forged);
        EXPECT_THAT(Launch().Screen(), AllOf(Not(Shows(LoadError)), Not(Shows("TAVROLIN.CFG"))))
            << odd.What;
        App().Press(kbEnter);
        EXPECT_THAT(Screen(), Not(Shows("Missing Catalogue"))) << odd.What;
        // The palette is in the last part, so this colour shows that the reading got past the odd
        // value and stayed in step.
        EXPECT_EQ(Screen().Attr({5, 5}), 0x4E) << odd.What;
        EXPECT_EQ(Settings.DataDir, odd.DataDir) << odd.What;
        EXPECT_TRUE(odd.Holds()) << odd.What << Screen();
    }
}

TEST_F(Configuration, DamageIsRefusedAndChangesNothing) {
    Start();
    const std::string file = Save();
    // Cancels the size that Patched adds, so these offsets count from the start. 74 is 68, where
    // the printers begin, plus six bytes ahead of the first printer's type.
    const int fromStart = -static_cast<int>(file.size());
    const std::pair<int, std::string> faults[] = {
        {-1, "\0\0"s},               // a byte too many
        {fromStart + 37, "\xEA\3"s}, // the printer set's type
        {fromStart + 74, "\xEA\3"s}, // a printer for files among the printers
    };
    for (const auto& [at, bytes] : faults) {
        EXPECT_THAT(Reload(Patched(file, at, bytes)).Screen(), Shows(LoadError)) << at;
        App().Press(kbEnter);
        EXPECT_EQ(Save(), file) << at;
    }
    Reload(Patched(file, SettingsAt + 68, "\xA4"));
    EXPECT_THAT(Screen(), Shows("Configuration file TAVROLIN.CFG is corrupt !"));
}

TEST_F(Configuration, ThePartsBeforeTheDamageAreInForceAndTheOthersStay) {
    Start();
    // Both patches are made before the x is added, while offsets from the end still hold. The
    // extra byte spoils only the last part: sort key 2 comes into force, but the double click of 3
    // does not, which leaves 8.
    const std::string file = Patched(Patched(Save(), ViewAt, "\2"), SettingsAt + 325, "\3");
    Box.Write(File, file + "x");
    EXPECT_THAT(Launch().Screen(), Shows(LoadError));
    App().Press(kbEnter).Press(kbEnter);
    EXPECT_EQ(ScanViewDefaults.SortKey, fkSize);
    EXPECT_EQ(DoubleDelay, 8);

    PrinterSet.Selected = 1;
    EXPECT_THAT(Reload("nonsense").Screen(), Shows(LoadError));
    EXPECT_EQ(PrinterSet.Selected, 1);
}

TEST_F(Configuration, NoCutAndNoChangedByteKeepsTheProgramFromStarting) {
    Box.Write("C/readme.txt");
    Start();
    TakeScan("First").Press(kbF3).Choose("First").Press(kbAltF3);
    RecentList.Add(std::make_unique<TRecentComparison>("C:\\SETUP.KVU"));
    const std::string file = Save();

    // On a screen this small the error boxes cost next to nothing.
    App().Resize({10, 4});
    // Tells a refusal by the error box left on top, and closes it so that the next load starts
    // without one.
    const auto load = [&](const std::string& contents) {
        Box.Write(File, contents);
        App().Run(LoadConfiguration);
        const bool refused = &Application->TopView() != Application;
        if (refused) {
            App().Press(kbEnter);
        }
        return refused;
    };
    // Every shorter file must be refused. With one byte inverted the file may be taken or refused,
    // as long as the program goes on running.
    for (std::size_t at = 0; at < file.size(); ++at) {
        ASSERT_TRUE(load(file.substr(0, at))) << at;
        std::string changed = file;
        changed[at] = static_cast<char>(~file[at]);
        load(changed);
        ASSERT_FALSE(App().Ended()) << at;
    }
    EXPECT_FALSE(load(file));
    App().Resize({80, 25});
    EXPECT_THAT(Start().Click("File").Screen(), AllOf(Shows("1. C:\\SETUP.KVU"), Shows("2. C: ")));
}

TEST_F(Configuration, AFailedSaveIsReportedAndLeavesTheOldFile) {
    Start();
    const std::string file = Save();
    const auto folder = Box.List("Z");
    // Makes a new save differ from the old file, so a replacement that went through would be
    // noticed.
    DoubleDelay = 3;
    for (const THostCall call : {THostCall::Write, THostCall::Sync}) {
        TFaultInjector faults;
        // Every such call from the first one on fails as if the disk were full. The unchanged
        // listing of Z shows that no partly written file is left behind.
        faults.FailFrom(1, ENOSPC, call);
        EXPECT_EQ(Save(), file);
        EXPECT_THAT(Screen(), Shows("Error saving configuration file !"));
        App().Press(kbEnter);
        EXPECT_EQ(Box.List("Z"), folder);
    }
}

TEST_F(Configuration, ReloadingMovesToTheStoredDirectoryOnlyWithTheWindowsConsent) {
    // Clearing the broadcast counts as an objection to leaving the current catalogue. The lock
    // lives only in the inner block, so the second reload meets none.
    struct TLock : TView {
        TLock() : TView({}) { EventMask = evBroadcast; }

        void HandleEvent(TEvent& event) override {
            if (event.IsBroadcast(cmLocksCatalogue)) {
                ClearEvent(event);
            }
        }
    };
    Box.Write("C/Quenmora.cat");
    Start();
    TakeScan();
    const std::string here = Save();
    const std::string there = Patched(here, SettingsAt + 1, "C");
    {
        TLock lock;
        Desktop->Attach(lock);
        EXPECT_THAT(Reload(there).Screen(), Shows("Another window is preventing"));
        App().Press(kbEnter);
        EXPECT_EQ(Save(), here);
    }
    Reload(there);
    // The catalogue on C is empty. Going back to Z through the dialog finds the scan again and
    // also saves the file, which Reload had replaced.
    EXPECT_EQ(Catalogue->Count(), 0);
    Menu("Options", "Directories").Type("z:\\").Press(kbEnter);
    EXPECT_EQ(Catalogue->Count(), 1);
    EXPECT_EQ(Box.Read(File), here);
}

TEST_F(Configuration, TheToggleFollowsTheReloadedMode) {
    Start();
    const std::string file = Save();
    // Mode 0x54 gives 132 columns here. Reloading mode 0 has to leave the wide screen and disable
    // the toggle, since no wide mode is set any more.
    Reload(Patched(file, SettingsAt + 327, "\x54"));
    EXPECT_EQ(Menu("Options", "Toggle").Screen().Size().X, 132);
    EXPECT_EQ(Reload(file).Screen().Size().X, 80);
    EXPECT_FALSE(CommandEnabled(cmToggleWideMode));
}

} // namespace
} // namespace tavrolin
