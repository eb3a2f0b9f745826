/*
 * Checks the scan catalogue on two levels: the record file with its sorted view of the scans, and
 * the dialogs that open it and erase from it. Load writes encoded records to a sandboxed file and
 * points the globals CatalogueStream and Catalogue at it, so a test can compare the bytes on disk
 * with what Listed reads back. The two orders differ: the file keeps records where changes left
 * them, while indexes follow the sort key. The dialog fixture runs an application on the same
 * globals. Fault loops repeat one operation, failing a later host call each time, until no fault
 * fires.
 */
#include "platform/base/memory.h"
#include "platform/base/scope.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "scanstore/catalogue.h"
#include "scanstore/commands.h"
#include "scanstore/drives.h"
#include "scanstore/format.h"
#include "scanstore/messages.h"
#include "scanstore/settings.h"
#include "support/drivers/app_driver.h"
#include "support/host/fault_injector.h"
#include "support/host/sandbox.h"

#include <gmock/gmock.h>

#include <numeric>

namespace tavrolin {
namespace {

using testing::ElementsAre;

// The same file that CataloguePath() names once DataDir is Z:\, in the sandbox's own notation.
// Load writes through this name and opens through the other, so the two have to stay in step.
constexpr const char* HostFile = "Z/Quenmora.cat";

// The number goes into both the time and the name: Scan(2) is Scan0002.kvt with ScanTime 2. Listed
// relies on the four letters in front of the digits.
TScanHeaderRec Scan(int number) {
    return {.Drive = 3, .ScanTime = number, .FileName = FormatStr("Scan%04d.kvt", {number})};
}

// Works on a copy of the header, because the checksum has to be set before encoding. Bytes changed
// in the result afterwards no longer fit that checksum.
std::string Record(TScanHeaderRec header) {
    header.UpdateChecksum();
    return std::string(AsText(EncodeScanHeader(header)));
}

std::string Records(const std::vector<int>& numbers) {
    std::string bytes;
    for (const int number : numbers) {
        bytes += Record(Scan(number));
    }
    return bytes;
}

/// The numbers of the scans, in the catalogue's order.
std::vector<int> Listed() {
    std::vector<int> numbers;
    for (int index = 0; index < Catalogue->Count(); ++index) {
        // Dropping four letters from Scan0002.kvt leaves 0002.kvt, and stoi stops at the dot,
        // giving 2. value() throws if an index below Count() has no record, which fails the test.
        numbers.push_back(std::stoi(Catalogue->LoadRecord(index).value().FileName.substr(4)));
    }
    return numbers;
}

// Holds the sandbox in which the global catalogue lives. The destructor body runs before Machine
// is destroyed, so the catalogue is closed while its file is still there.
class CatalogueFile : public testing::Test {
protected:
    CatalogueFile() { Settings.DataDir = "Z:\\"; }
    ~CatalogueFile() override {
        CloseCatalogue();
        Settings = {};
    }

    void Load(std::string_view bytes) {
        // The old catalogue was built on the old stream, and the file is about to be rewritten, so
        // it is closed first. The new stream must exist before the catalogue that is constructed
        // from it.
        CloseCatalogue();
        Machine.Write(HostFile, bytes);
        CatalogueStream = std::make_unique<TBufStream>(CataloguePath(), stOpen);
        Catalogue = std::make_unique<TScanCatalogue>(*CatalogueStream);
    }

    TSandbox Machine;
};

TEST_F(CatalogueFile, TheLastRecordFillsTheHoleAndIdentitiesHold) {
    Load(Records({0, 1}));
    ASSERT_TRUE(Catalogue->Insert(Scan(2)));
    EXPECT_EQ(Machine.Read(HostFile), Records({0, 1, 2}));
    // Identities are taken while all three scans exist, since the indexes shift as soon as one is
    // removed.
    const TScanId first = *Catalogue->IdAt(0);
    const TScanId last = *Catalogue->IdAt(2);

    // Scan 2, the last record, moves into the first slot of the file, giving 2, 1. The sorted
    // order becomes 1, 2, so scan 2 has index 1 although it is the first record on disk.
    ASSERT_TRUE(Catalogue->Remove(0));
    EXPECT_EQ(Machine.Read(HostFile), Records({2, 1}));
    EXPECT_FALSE(Catalogue->LoadRecord(first));
    EXPECT_FALSE(Catalogue->IdAt(2));
    EXPECT_EQ(Catalogue->IndexOf(last), 1);
    EXPECT_EQ(Catalogue->FindRecord(*Catalogue->LoadRecord(last)), last);
    EXPECT_TRUE(Catalogue->HasFileName("SCAN0002.KVT"));
    EXPECT_FALSE(Catalogue->HasFileName("Scan0000.kvt"));

    // Index 1 is scan 2, in the first slot; scan 1 takes over that slot and the file shrinks to
    // one record.
    ASSERT_TRUE(Catalogue->Remove(1));
    EXPECT_EQ(Machine.Read(HostFile), Records({1}));
    Load(Records({0, 1, 2}));
    EXPECT_FALSE(Catalogue->IndexOf(first)) << "another catalogue has identities of its own";
}

TEST_F(CatalogueFile, SortsByEachKeyAndBreaksTiesByAll) {
    const struct {
        Byte Drive;
        Byte Type;
        const char* Label;
        const char* Description;
    } scans[] = {{3, dtHardDisk, "B", "b"},
                 {3, dtCdRom, "B", "c"},
                 {1, dtRemovable, "B", "a"},
                 {4, dtFloppy, "A", "B"}};
    Load("");
    for (const auto& [drive, type, label, description] : scans) {
        // Count() is read before the insertion, so the scans are numbered 0 to 3 in the order of
        // the table.
        TScanHeaderRec scan = Scan(Catalogue->Count());
        scan.Drive = drive;
        scan.DriveType = type;
        scan.Label = label;
        scan.Description = description;
        ASSERT_TRUE(Catalogue->Insert(scan));
    }
    // This is scan 2, which comes first in the default order. Its identity must go on naming it
    // while its index changes, for example to 3 under skDriveType.
    const auto held = Catalogue->IdAt(0);
    // Under skLabel scan 3 leads with label A. Among those labelled B, scan 2 comes next for its
    // drive 1, and scans 1 and 0, both on drive 3, are parted by type, CD-ROM before hard disk,
    // and not by time. Descriptions compare by case: capital B (0x42) sorts before a (0x61), so
    // scan 3 leads there too.
    const std::pair<Byte, std::vector<int>> orders[] = {{skDriveType, {1, 3, 0, 2}},
                                                        {skLabel, {3, 2, 1, 0}},
                                                        {skScanTime, {0, 1, 2, 3}},
                                                        {skDescription, {3, 2, 0, 1}},
                                                        {skDrive, {2, 1, 0, 3}}};
    for (const auto& [key, order] : orders) {
        Catalogue->SetSort(key);
        EXPECT_EQ(Listed(), order) << int{key};
        // As a packed DOS time, 2 means four seconds past midnight with month and day zero in
        // 1980, hence 00/00/80 00:00. The type name is cut to eleven characters.
        EXPECT_EQ(CatalogueEntryText(*Catalogue->LoadRecord(*held)),
                  "A:[Removable m B 00/00/80 00:00 a");
    }
}

TEST_F(CatalogueFile, TheCacheStaysSmallAndGivesWayWhenMemoryIsShort) {
    std::vector<int> numbers(150);
    // Filling from the back gives 149 down to 0, so the file runs against the sorted order and
    // merely echoing it would fail.
    std::iota(numbers.rbegin(), numbers.rend(), 0);
    Load(Records(numbers));
    std::ranges::sort(numbers);
    // All 150 scans are listed, but no more than 100 stay cached, even after Listed has loaded
    // each of them.
    EXPECT_EQ(Catalogue->CachedCount(), 100);
    Catalogue->SetSort(skDescription);
    EXPECT_EQ(Listed(), numbers);
    EXPECT_EQ(Catalogue->CachedCount(), 100);

    // The capture reads MemAvail() here, before it is set to zero, and the value is put back even
    // if an exception ends the test early.
    const TScopeExit restore([before = MemAvail()] { SetMemAvail(before); });
    SetMemAvail(0);
    Catalogue->SetSort(skLabel);
    EXPECT_EQ(Listed(), numbers);
    EXPECT_LT(Catalogue->CachedCount(), 100);

    SetMemAvail(0);
    // The catalogue above keeps working with a smaller cache, but one that cannot be built for
    // lack of memory ends up empty and counts as damaged as well.
    const TScanCatalogue starved(*CatalogueStream);
    EXPECT_TRUE(starved.RanOutOfMemory() && starved.IsDamaged());
    EXPECT_EQ(starved.Count(), 0);
}

TEST_F(CatalogueFile, CutAtAnyLengthItKeepsTheWholeRecords) {
    const std::string whole = Records({0, 1, 2});
    for (int length = 0; length <= Length(whole); ++length) {
        Load(whole.substr(0, length));
        // Encoding the listed scans again gives the length rounded down to whole records. A cut
        // exactly between two records therefore counts as a sound, shorter catalogue, and length 0
        // as an empty one.
        EXPECT_EQ(Length(Records(Listed())), length - length % ScanHeaderSize);
        EXPECT_EQ(Catalogue->IsDamaged(), length % ScanHeaderSize != 0) << length;
    }
}

TEST_F(CatalogueFile, ABadRecordEndsTheLoadAndAllChanges) {
    // One record is altered at byte 50 after its checksum was set; another names drive 27, one
    // past Z, which is 26.
    std::vector<std::string> bad = {std::string(ScanHeaderSize, '\0'),
                                    Record(Scan(1)).replace(50, 1, "x"),
                                    Record({.Drive = 27, .FileName = "A.kvt"})};
    for (const char* name : {"..\\A.kvt", "C:A.kvt", "*.kvt", ".kvt", "Tavrolin.cfg", ""}) {
        // Record supplies a fitting checksum, so that is not why these records are refused. Insert
        // has to turn down the same names, and it is tried on an empty catalogue where no damage
        // could explain the refusal.
        bad.push_back(Record({.FileName = name}));
        Load("");
        EXPECT_FALSE(Catalogue->Insert({.FileName = name})) << name;
    }
    for (const std::string& record : bad) {
        // The bad record stands between two good ones. Scan 2 behind it is not picked up, and a
        // catalogue that knows only part of its file must refuse changes and leave the bytes
        // alone.
        const std::string file = Records({0}) + record + Records({2});
        Load(file);
        EXPECT_THAT(Listed(), ElementsAre(0));
        EXPECT_FALSE(Catalogue->Insert(Scan(3)));
        EXPECT_FALSE(Catalogue->Remove(0));
        EXPECT_EQ(Machine.Read(HostFile), file);
    }
}

TEST_F(CatalogueFile, AChangeThatFailsAtAnyHostCallLosesNoOtherScan) {
    // After is in file order: removing scan 0 brings scan 2 into its slot, while removing scan 2,
    // the last, moves nothing.
    const struct {
        std::function<bool()> Make;
        std::vector<int> After;
    } changes[] = {{[] { return Catalogue->Insert(Scan(3)); }, {0, 1, 2, 3}},
                   {[] { return Catalogue->Remove(0); }, {2, 1}},
                   {[] { return Catalogue->Remove(2); }, {0, 1}}};
    for (const auto& [make, after] : changes) {
        for (const bool lasting : {false, true}) {
            // n is the host call that fails. fired starts at 1 to enter the loop; the first n
            // beyond the calls that the change makes leaves it 0, so the last round checks the
            // undisturbed change.
            for (int n = 1, fired = 1; fired != 0; ++n) {
                SCOPED_TRACE(FormatStr("call %d, lasting %d", {n, lasting ? 1 : 0}));
                Load(Records({0, 1, 2}));
                TFaultInjector faults;
                // A single fault lets later calls repair what was begun, while a lasting one makes
                // those fail too.
                lasting ? faults.FailFrom(n, EIO) : faults.Fail(n, ENOSPC);
                const bool done = make();
                fired = faults.Fired() ? 1 : 0;
                faults.Reset();

                EXPECT_EQ(done, fired == 0);
                const std::vector<int> expected = done ? after : std::vector{0, 1, 2};
                EXPECT_THAT(Listed(), testing::UnorderedElementsAreArray(expected));
                const std::string file = Machine.Read(HostFile);
                // After a single fault the file must hold exactly the old records. Only a lasting
                // one may leave it otherwise, and then IsDamaged has to say so.
                EXPECT_TRUE(Catalogue->IsDamaged() ? lasting : file == Records(expected));
                // Even a damaged file must still contain the scans that the change was not about.
                // Scan 3 is exempt, as it is the one being inserted.
                for (const int kept : after) {
                    EXPECT_TRUE(kept == 3 || file.find(Records({kept})) != std::string::npos);
                }
            }
        }
    }
}

// App.Run returns even while a dialog opened by the action is still waiting, so a test can read
// the screen first and then press a key.
class CatalogueDialogs : public CatalogueFile {
protected:
    /// Answers one broadcast, as an open window would, and counts the announced changes.
    class TListener : public TView {
    public:
        explicit TListener(const TRect& bounds) : TView(bounds) { EventMask = evBroadcast; }

        void HandleEvent(TEvent& event) override {
            // Counted before the event may be cleared, so that answering does not hide an
            // announcement.
            Changes += event.Command == cmCatalogueChanged ? 1 : 0;
            if (event.Command == Answers) {
                ClearEvent(event);
            }
        }

        Word Answers = cmNone;
        int Changes = 0;
    };

    CatalogueDialogs() {
        App.Run([this] {
            TListener& listener = Desktop->Add<TListener>({});
            Listener = &listener;
        });
    }

    // The default leaves three whole records. Any short text behind them makes the length uneven
    // and the catalogue damaged. The scan files are written too, since erasing concerns both
    // record and file.
    void StoreScans(const std::string& damage = "") {
        Load(Records({0, 1, 2}) + damage);
        for (const int number : {0, 1, 2}) {
            Machine.Write("Z/" + Scan(number).FileName);
        }
    }

    TAppDriver& EraseFirst() {
        return App.Run([] { EraseScan(0); });
    }

    TAppDriver& Open() {
        return App.Run([this] { Opened = OpenCatalogue(); });
    }

    TListener* Listener = nullptr;
    bool Opened = false;
    // Declared last and so destroyed first: the application ends before the members that its
    // actions write to, and before the base class closes the catalogue.
    TAppDriver App{[] { TApplication().Run(); }};
};

TEST_F(CatalogueDialogs, OnlyAMissingCatalogueIsOfferedForCreation) {
    EXPECT_THAT(Open().Screen(), Shows("Cannot find a catalogue file in:"));
    App.Press(kbEsc);
    EXPECT_FALSE(Opened || Machine.Exists(HostFile));
    Open().Click("Yes");
    EXPECT_TRUE(Opened && Machine.Exists(HostFile));

    StoreScans();
    CloseCatalogue();
    {
        // Keeps the file open for this block only, so that the next case fails for its own reason.
        const TBufStream holder(CataloguePath(), stOpen);
        EXPECT_THAT(Open().Screen(), Shows("in use by another program !"));
        App.Press(kbEnter);
    }
    TFaultInjector faults;
    faults.FailFrom(1, EMFILE, THostCall::Open);
    EXPECT_THAT(Open().Screen(), Shows("Too many files open"));
    App.Press(kbEnter);
    EXPECT_FALSE(Opened);
    // Neither message may lead on to creating a new file, which would have cost these three
    // records.
    EXPECT_EQ(Machine.Read(HostFile), Records({0, 1, 2}));
}

TEST_F(CatalogueDialogs, ErasingNeedsTheConsentOfOtherWindows) {
    StoreScans();
    // This answer forbids the change outright, whereas cmHasSelectedScans leaves the choice to the
    // user: Cancel keeps the scan and Enter goes ahead.
    Listener->Answers = cmLocksCatalogue;
    EXPECT_THAT(EraseFirst().Screen(), Shows("Another window is preventing any changes"));
    App.Press(kbEnter);
    Listener->Answers = cmHasSelectedScans;
    EraseFirst().Click("Cancel");
    EXPECT_THAT(Listed(), ElementsAre(0, 1, 2));

    EraseFirst().Press(kbEnter);
    EXPECT_THAT(Listed(), ElementsAre(1, 2));
    EXPECT_FALSE(Machine.Exists("Z/Scan0000.kvt"));
    // Only the erase that went through is announced, not the refused or the cancelled one.
    EXPECT_EQ(Listener->Changes, 1);
}

TEST_F(CatalogueDialogs, ErasingSaysWhatStandsInItsWay) {
    StoreScans("damage");
    EXPECT_THAT(EraseFirst().Screen(), Shows("Error accessing catalogue file !"));
    App.Press(kbEnter);
    EXPECT_TRUE(Machine.Exists("Z/Scan0000.kvt"));

    StoreScans();
    Machine.SetReadOnly("Z/Scan0000.kvt");
    EXPECT_THAT(EraseFirst().Screen(), Shows("File in use - cannot erase !"));
    App.Press(kbEnter);
    EXPECT_THAT(Listed(), ElementsAre(0, 1, 2));

    // With its file already gone, the scan must still leave the catalogue, or its record could not
    // be got rid of.
    Machine.Remove("Z/Scan0000.kvt");
    EXPECT_THAT(EraseFirst().Screen(), Shows("Now removed from catalogue"));
    App.Press(kbEnter);
    EXPECT_THAT(Listed(), ElementsAre(1, 2));
}

TEST_F(CatalogueDialogs, AnEraseThatFailsAtAnyHostCallIsReportedAndSparesTheRest) {
    for (int n = 1, fired = 1; fired != 0; ++n) {
        SCOPED_TRACE(n);
        StoreScans();
        TFaultInjector faults;
        faults.Fail(n, EIO);
        // Taken before Enter closes the box, as the message is part of what is checked.
        const TScreenShot screen = EraseFirst().Screen();
        fired = faults.Fired() ? 1 : 0;
        faults.Reset();
        App.Press(kbEnter);

        // Two outcomes are allowed: record and file are both gone, or an error was shown and the
        // catalogue is byte for byte the old one. The file order 2, 1 again comes from the last
        // record filling the gap.
        const bool erased = Catalogue->Count() == 2;
        EXPECT_TRUE(erased ? !Machine.Exists("Z/Scan0000.kvt") : screen.Find("Error").has_value())
            << screen;
        EXPECT_EQ(Machine.Read(HostFile), erased ? Records({2, 1}) : Records({0, 1, 2}));
        EXPECT_TRUE(Machine.Exists("Z/Scan0001.kvt") && Machine.Exists("Z/Scan0002.kvt"));
    }
}

TEST_F(CatalogueDialogs, TheErrorBoxNamesTheDriveThatFailed) {
    // An older error is planted so that a box relying on it would name A. The failed DriveReady(3)
    // has to replace it, and drive 3 is C.
    LastSysError = {2, 0}; // of drive A, and never reported
    ASSERT_FALSE(DriveReady(3)) << "an empty root without a label";
    App.Run([] { ShowErrorDialog(InOutRes, ""); });
    EXPECT_THAT(App.Screen(), Shows("Drive not ready: C"));
    EXPECT_EQ(IOResult(), errNone);
}

} // namespace
} // namespace tavrolin
