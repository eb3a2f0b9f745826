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
constexpr int SaverAt = SettingsAt - 9;
constexpr int ViewAt = SaverAt - 5;

class Configuration : public TProgramTest {
protected:
    std::string Save() {
        Menu("Options", "Save options");
        return Box.Read(File);
    }

    TAppDriver& Reload(const std::string& contents) {
        Box.Write(File, contents);
        return Menu("Options", "Re-load options");
    }

    static std::string Patched(std::string file, int fromEnd, std::string_view bytes) {
        return file.replace(file.size() + fromEnd, bytes.size(), bytes);
    }
};

TEST_F(Configuration, SetupDefaultWritesItsPartsInOrderAndTheNextStartFindsThem) {
    Launch().Press(kbEnter).Press(kbEnter);
    const std::string file = Box.Read(File);
    EXPECT_EQ(file.substr(0, 35), "\x64\0\x1BTavrolin configuration file\0\0\0\0\0"s);
    EXPECT_EQ(file.substr(37, 7), "\xE9\3\xFF\xFF\0\xEA\3"s);

    const TAppPalette palette = DefaultPalettes()[0];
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
    Box.Remove(File);
    EXPECT_EQ(Save(), file);
}

TEST_F(Configuration, AFirstStartWithoutColourDoesNotLeaveTheProgramGrey) {
    Launch({.Monochrome = true}).Press(kbEnter).Press(kbEnter);
    EXPECT_EQ(Launch().Press(kbEnter).Screen().Attr({5, 5}), 0x71);
}

TEST_F(Configuration, AValueThatNoDialogGivesIsRefusedAndChangesNothing) {
    const std::pair<int, std::string> faults[] = {
        {ViewAt - 4, "\2"},         // the recent list's anchor
        {ViewAt, "\5"},             // sort key
        {SaverAt, "\2"},            // active
        {SaverAt + 1, "\0"s},       // interval 0
        {SaverAt + 5, "\0\0"s},     // delay 0
        {SaverAt + 5, "\xE1"},      // not whole seconds
        {SaverAt + 8, "\x80"},      // negative
        {SettingsAt, "\0"s},        // no directory
        {SettingsAt, "\4DATA"},     // a relative one
        {SettingsAt, "\5Z:\\A*"},   // a pattern
        {SettingsAt + 324, "\2"},   // buttons
        {SettingsAt + 325, "\2"},   // double click
        {SettingsAt + 327, "\x64"}, // mode 100
        {-1, "\0\0"s},              // a byte too many
    };
    Start();
    const std::string file = Save();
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
    const auto load = [&](const std::string& contents) {
        Box.Write(File, contents);
        App().Run(LoadConfiguration);
        const bool refused = &Application->TopView() != Application;
        if (refused) {
            App().Press(kbEnter);
        }
        return refused;
    };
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
    DoubleDelay = 3;
    for (const THostCall call : {THostCall::Write, THostCall::Sync}) {
        TFaultInjector faults;
        faults.FailFrom(1, ENOSPC, call);
        EXPECT_EQ(Save(), file);
        EXPECT_THAT(Screen(), Shows("Error saving configuration file !"));
        App().Press(kbEnter);
        EXPECT_EQ(Box.List("Z"), folder);
    }
}

TEST_F(Configuration, ReloadingMovesToTheStoredDirectoryOnlyWithTheWindowsConsent) {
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
    EXPECT_EQ(Catalogue->Count(), 0);
    Menu("Options", "Directories").Type("z:\\").Press(kbEnter);
    EXPECT_EQ(Catalogue->Count(), 1);
    EXPECT_EQ(Box.Read(File), here);
}

TEST_F(Configuration, TheToggleFollowsTheReloadedMode) {
    Start();
    const std::string file = Save();
    Reload(Patched(file, SettingsAt + 327, "\x54"));
    EXPECT_EQ(Menu("Options", "Toggle").Screen().Size().X, 132);
    EXPECT_EQ(Reload(file).Screen().Size().X, 80);
    EXPECT_FALSE(CommandEnabled(cmToggleWideMode));
}

} // namespace
} // namespace tavrolin
