/*
 * Drives the scan viewer by keys, mouse and menus and checks it by the text and colours on the
 * screen. Most tests take a scan of the fixture's drive, open a viewer and compare it with the
 * known sizes, dates and attributes. A few go below the screen: to the window's panes for drag
 * distances, to the stored bytes of defaults and recent entries, and to the scan file, which is
 * damaged on purpose.
 */
#include "windows/viewer/viewer_fixture.h"

#include "platform/base/memory.h"
#include "platform/streams/memory_stream.h"
#include "platform/streams/objects.h"
#include "platform/ui/application.h"
#include "scanstore/catalogue.h"
#include "scanstore/found_file.h"
#include "shell/controls/commands.h"
#include "windows/viewer/open_scan.h"
#include "windows/viewer/recent_scan.h"
#include "windows/viewer/viewer_window.h"

namespace tavrolin {
namespace {

using testing::ElementsAre;

constexpr TAttr FocusedRow = 0x71;

std::vector<Byte> StoredDefaults() {
    TMemoryStream stream;
    StoreScanViewDefaults(stream);
    return {stream.Bytes().begin(), stream.Bytes().end()};
}

class Viewer : public TViewerTest {
protected:
    /// The first letter of each of the root's files.
    std::string FileOrder() const {
        std::string order;
        // The rectangle is one column wide, just past the blank that starts a file's row. Its end
        // row is excluded, so rows 3 to 5 give the root's three files.
        for (const std::string& row : Screen().Rows({28, 3, 29, 6})) {
            order += row;
        }
        return order;
    }

    // Opens the catalogue's first scan and sends the item straight to its viewer, so no search is
    // run and the path need not exist on the drive.
    void ShowFound(Byte attr, const std::string& path, const std::string& name) {
        App().Run([=] {
            const TFoundFile found{{.Attr = attr, .Name = name}, *Catalogue->IdAt(0), path};
            Message(*OpenScanView(found.Scan, false), evBroadcast, cmShowFoundItem,
                    TEventInfo::Of(found));
        });
    }
};

TEST_F(Viewer, ShowsTheTreeAndTheFilesOfItsFocusedDirectory) {
    StartWithScan("~/work");
    View().Type("*");
    // The 6 counts the files of the whole drive, while the bottom line covers the focused root
    // alone: 1200 + 5 + 5 = 1,210 bytes.
    EXPECT_THAT(Screen(),
                AllOf(Shows(" Scan of Drive C 10:30 03/15/24 "), Shows(" Description : ~/work"),
                      Shows(" Volume Label: WORK          Serial #: 1A2B-3C4D   Files: 6"),
                      Shows(" 1,210 bytes in 3 files")));
    EXPECT_THAT(Screen().Rows({3, 3, 26, 7}), ElementsAre("─C:                    ", //
                                                          " ├──DOCS               ", //
                                                          " │  └──PROGRAMS.OLD    ", //
                                                          " └──T~MP               "));
    EXPECT_THAT(Screen().Rows({27, 3, 73, 6}),
                ElementsAre(" a       .zip           5 04/03/50 09:05 ar·· ",
                            " b       .txt       1,200 04/03/95 09:05 a··· ",
                            " c                      5 04/03/01 09:05 a··· "));
    App().Click("DOCS");
    EXPECT_THAT(Screen(), AllOf(Shows("note    .txt"), Shows(" 7 bytes in 1 files")));
    // Leads to the last directory of the tree, T~MP, the only one without files.
    App().Press(kbCtrlPgDn);
    EXPECT_THAT(Screen(), AllOf(Shows(" No Files.."), Shows(" 0 bytes in 0 files")));
}

TEST_F(Viewer, TheSameScanOpenedAgainBesideTheRightEdgeOpensInTheCorner) {
    StartWithScan();
    const TPoint corner = *View().Screen().Find("╔");
    // The window is gripped 6 columns from its corner and let go at 74, so it moves 74 - 6 = 68
    // columns.
    App().Drag(corner + TPoint{6, 0}, corner + TPoint{74, 0});
    EXPECT_EQ(Screen().Find("╔"), corner + TPoint(68, 0)) << Screen();
    EXPECT_EQ(View().Screen().Find("╔"), corner) << Screen();
}

TEST_F(Viewer, TheLocalMenuSortsAndChangesCase) {
    StartWithScan();
    View();
    // Each step builds on the one before. By size, a and c tie at 5 bytes and stand by name before
    // b; "d" turns that "acb" into "bca" and still holds for "st", which puts 2050 first. In "sb"
    // the read-only a.zip comes after the two plain files.
    const std::pair<const char*, const char*> steps[] = {
        {"se", "cba"}, {"ss", "acb"}, {"d", "bca"},  {"st", "acb"},
        {"a", "bca"},  {"sn", "abc"}, {"sb", "bca"}, {"u", "BCA"}};
    for (const auto& [keys, order] : steps) {
        App().Press(kbAltF10).Type(keys);
        EXPECT_EQ(FileOrder(), order) << keys;
    }
    App().RightClick("Monday").Click("Show dirs in lower case");
    EXPECT_THAT(Screen(), Shows("+c: "));
}

TEST_F(Viewer, NamesAloneStandInColumnsThatScrollBySingleFiles) {
    AddMany(40);
    StartWithScan();
    View().Type("+").Press(kbDown).Press(kbAltF10).Type("osda").Press(kbEnter);
    EXPECT_THAT(Screen(), Shows(" f100         │ f109         │ f118 "));
    // Three columns of nine hold f100 to f126. Each step right adds nine, so the focus reaches 100
    // + 27 = f127, one file beyond the view, and the list scrolls by just that one.
    App().Press(kbTab).Press(kbRight).Press(kbRight).Press(kbRight);
    EXPECT_THAT(Screen(), Shows(" f101         │ f110         │ f119 "));
    EXPECT_EQ(Screen().AttrOf("f127"), FocusedRow);
    App().Click("f119");
    EXPECT_EQ(Screen().AttrOf("f119"), FocusedRow);
}

TEST_F(Viewer, DraggingOutOfAPaneMovesByTheDistanceUpToALimit) {
    AddMany(40);
    for (int i = 0; i < 20; ++i) {
        // Twenty more directories give the tree enough rows for a focus that moves five at a time.
        Box.MakeDirectory("C/docs/d" + std::to_string(10 + i));
    }
    StartWithScan();
    TScanViewWindow* viewer = nullptr;
    View().Type("*").Run([&] { viewer = dynamic_cast<TScanViewWindow*>(Desktop->Current()); });

    // The first step of the focus while the button is held at `to`, in the pane's coordinates.
    const auto step = [&](const TView& pane, TPoint to, const std::function<int()>& focus) {
        // MakeLocal turns the screen's origin into the pane's coordinates, which is the pane's own
        // position negated; subtracting it from zero gives that position on the screen.
        const TPoint origin = TPoint{} - pane.MakeLocal({});
        App().MouseDown(origin + TPoint{12, 1}).MouseMove(origin + to);
        // Read after the press and the move, so the row focused by the click itself does not count
        // as part of the step.
        const int start = focus();
        for (int waits = 0; waits < 100 && focus() == start; ++waits) {
            App().Wait(std::chrono::milliseconds(10));
        }
        // The focus is read again only after this wait, so a pane that went on moving after the
        // release would fail the test.
        App().MouseUp().Wait(std::chrono::seconds(1));
        return focus() - start;
    };
    const auto directory = [&] { return viewer->Tree->FocusedRow(); };
    const auto file = [&] { return viewer->FileList->Focused; };
    // Row 13 gives a step of 3, and row 20, seven rows further out, gives only 5: that is the
    // limit. Leaving by the top moves backwards.
    EXPECT_EQ(step(*viewer->Tree, {12, 13}, directory), 3);
    EXPECT_EQ(step(*viewer->Tree, {12, 20}, directory), 5);
    EXPECT_EQ(step(*viewer->Tree, {12, -1}, directory), -1);

    App().Click("DOCS");
    EXPECT_EQ(step(*viewer->FileList, {12, 11}, file), 3);
    EXPECT_EQ(step(*viewer->FileList, {12, 20}, file), 5);
    App().Press(kbAltF10).Type("osda").Press(kbEnter);
    // With names alone the limit down a column is 2 files, while leaving sideways moves by a whole
    // column of 9.
    EXPECT_EQ(step(*viewer->FileList, {12, 20}, file), 2);
    EXPECT_EQ(step(*viewer->FileList, {48, 1}, file), 9);
}

TEST_F(Viewer, ALoadGoesOnInTheBackgroundWhateverTheTreeReads) {
    AddMany(200);
    StartWithScan();
    // The load of DOCS is held up part way: its first files are listed, but the total is still
    // that of the root's 3 files. Expanding DOCS then makes the tree read the scan too, and the
    // load must still reach all 200 + 1 files.
    View().Type("+").PauseAfter(5).Press(kbDown);
    EXPECT_THAT(Screen(), AllOf(Shows("f100"), Shows(" in 3 files")));
    App().Type("+");
    EXPECT_THAT(Screen(), AllOf(Shows("PROGRAMS.OLD"), Shows(" 7 bytes in 201 files")));

    // Here the focus moves on to PROGRAMS.OLD while DOCS is still loading; nothing of the
    // abandoned load may appear among its 1 + 2 bytes.
    App().Press(kbUp).PauseAfter(5).Press(kbDown).Press(kbDown);
    EXPECT_THAT(Screen(), AllOf(Shows(" 3 bytes in 2 files"), Not(Shows("f100"))));
}

TEST_F(Viewer, TotalsGoBeyondFourGigabytes) {
    for (const char* name : {"C/b.txt", "C/c", "C/d"}) {
        Box.Write(name);
        // Sets the length without writing the contents. Three such files and the 5 bytes of a.zip
        // exceed the 4,294,967,295 that 32 bits can hold.
        std::filesystem::resize_file(Box.Path(name), 2'000'000'000);
    }
    StartWithScan();
    View();
    EXPECT_THAT(Screen(), Shows(" 6,000,000,005 bytes in 4 files"));
}

TEST_F(Viewer, AFoundItemIsFocusedOrElseTheDeepestDirectoryOnItsWay) {
    const struct {
        Byte Attr;
        const char* Path;
        const char* Name;
        const char* Focused;
        const char* Listed;
    } cases[] = {
        {faArchive, "C:\\DOCS\\PROGRAMS.OLD\\", "Y.EXE", "y       .exe", "x       .exe"},
        {faArchive, "C:\\", "B.TXT", "b       .txt", "a       .zip"},
        {faDirectory, "C:\\docs", "PROGRAMS.OLD", "PROGRAMS.OLD", "x       .exe"},
        {faArchive, "C:\\DOCS\\GONE\\DEEPER\\", "NOTE.TXT", "DOCS", "note    .txt"},
        {faArchive, "D:\\DOCS\\", "B.TXT", "C:", "a       .zip"},
    };
    StartWithScan();
    for (const auto& found : cases) {
        ShowFound(found.Attr, found.Path, found.Name);
        EXPECT_EQ(Screen().AttrOf(found.Focused), FocusedRow) << Screen();
        EXPECT_THAT(Screen(), Shows(found.Listed));
        App().Press(kbAltF3);
    }
}

TEST_F(Viewer, ADamagedOrMissingScanIsReportedOnceAndLeavesNoWindow) {
    StartWithScan();
    const std::string sound = Box.Read("Z/Scan0000.kvt");
    std::string badDirectory = sound;
    // One flipped bit shortly before the name leaves the file's length as it was; the error is
    // expected once "*" expands the tree.
    badDirectory[sound.find("PROGRAMS.OLD") - 3] ^= 1;
    const struct {
        std::string Contents;
        const char* Keys;
        const char* Message;
    } cases[] = {
        {badDirectory, "*", "Error accessing scan !"},
        {sound.substr(0, sound.find("B.TXT")), "", "Corrupt scan record in"},
        {"", "", "Error accessing scan !"},
    };
    for (const auto& damage : cases) {
        Box.Write("Z/Scan0000.kvt", damage.Contents);
        View().Type(damage.Keys);
        EXPECT_THAT(Screen(), Shows(damage.Message));
        // A single Enter has to be enough: a second message or a window left open would still be
        // on the screen.
        App().Press(kbEnter);
        EXPECT_THAT(Screen(), AllOf(Not(Shows("Scan of Drive")), Not(Shows("Error"))));
    }
    Box.Remove("Z/Scan0000.kvt");
    View();
    EXPECT_THAT(Screen(), Shows("Cannot find scan : Scan0000.kvt"));
}

TEST_F(Viewer, ClosesWhenMemoryRunsShort) {
    StartWithScan();
    const std::int64_t available = MemAvail();
    for (const KeyCode key : {KeyCode{'*'}, kbDown}) {
        View().Type("+");
        // Memory is short for this one key only, "*" expanding the tree or Down changing the
        // directory, and is restored before the message is answered.
        SetMemAvail(0);
        App().Press(key);
        SetMemAvail(available);
        EXPECT_THAT(Screen(), Shows("memory"));
        App().Press(kbEnter);
        EXPECT_THAT(Screen(), Not(Shows("Scan of Drive")));
    }
}

TEST_F(Viewer, ARecentEntryReopensItsScanWhileThatIsInTheCatalogue) {
    const char* const entry = "1. C: 03/15/24 10:30";
    StartWithScan();
    View();
    const TPoint first = *Screen().Find("Scan of Drive");
    Menu("File", entry);
    // The second viewer opens one column and one row further on, so both titles can be seen.
    EXPECT_EQ(Screen().Find("Scan of Drive", 1), first + TPoint(1, 1));

    App().Press(kbF3).Press(kbDel).Type("y");
    EXPECT_THAT(Screen(), Shows("File in use - cannot erase !"));
    // Enter and Esc leave the message and the list, then both viewers are closed, as the scan
    // cannot be erased while in use.
    App().Press(kbEnter).Press(kbEsc).Press(kbAltF3).Press(kbAltF3);
    App().Press(kbF3).Press(kbDel).Type("y").Press(kbEsc);
    Menu("File", entry);
    EXPECT_THAT(Screen(), Shows("That scan is no longer in the catalogue !"));
    // Choosing the entry of an erased scan also takes it off the File menu.
    App().Press(kbEnter).Click("File");
    EXPECT_THAT(Screen(), Not(Shows(". C: ")));
}

TEST_F(Viewer, ARecentEntryIsStoredAsItsCatalogueRecord) {
    StartWithScan();
    const TRecentScan recent(*Catalogue->LoadRecord(0));
    TMemoryStream stream;
    recent.Store(stream);
    // Two leading bytes, 120 and 0, come before the record; the rest equals the whole catalogue
    // file, which holds just this one scan.
    EXPECT_EQ(std::string(stream.Bytes().begin(), stream.Bytes().end()),
              std::string({120, 0}) + Box.Read("Z/Quenmora.cat"));
    stream.Seek(0);
    EXPECT_TRUE(Get<TRecentScan>(stream)->Equals(recent));
}

TEST_F(Viewer, DefaultsHoldForNewViewersOnly) {
    StartWithScan();
    View();
    // Esc must drop the click; otherwise the second click on Descending below would switch it
    // back.
    Menu("Options", "Scan views...").Click("Descending").Press(kbEsc);
    EXPECT_THAT(StoredDefaults(), ElementsAre(0, 1, 7, 0, 1));
    // Two controls are called Size, so the mark in front tells the sort order from the shown
    // column.
    Menu("Options", "Scan views...").Click("( ) Size").Click("Descending").Click("[X] Size");
    App().Click("Lowercase").Press(kbEnter);
    EXPECT_THAT(StoredDefaults(), ElementsAre(2, 0, 6, 0, 0));
    // The viewer already open keeps its upper case; only the one opened after it takes the new
    // defaults.
    EXPECT_THAT(Screen(), Shows("+C: "));

    App().Press(kbAltF3);
    View();
    EXPECT_THAT(Screen(), Shows("+c: "));
    EXPECT_EQ(FileOrder(), "bca");
}

TEST_F(Viewer, StoredDefaultsAreTakenWholeOrNotAtAll) {
    const std::vector<Byte> sound = {4, 0, 5, 1, 0};
    // The order matters, as the defaults carry over from case to case. A first byte of 5 comes
    // back as 0, while flags of 2 become 1. Four bytes are too few: the stream fails and the
    // values of the case before, {4, 1, 8, 1, 1}, stay.
    const std::pair<std::vector<Byte>, std::vector<Byte>> cases[] = {
        {sound, sound},
        {{5, 1, 7, 0, 1}, {0, 1, 7, 0, 1}},
        {{4, 2, 8, 2, 2}, {4, 1, 8, 1, 1}},
        {{0, 1, 7, 0}, {4, 1, 8, 1, 1}},
    };
    for (const auto& [bytes, taken] : cases) {
        TMemoryStream stored(bytes);
        LoadScanViewDefaults(stored);
        EXPECT_EQ(stored.Ok(), bytes.size() == 5);
        EXPECT_EQ(StoredDefaults(), taken);
    }
}

} // namespace
} // namespace tavrolin
