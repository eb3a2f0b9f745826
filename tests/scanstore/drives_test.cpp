/*
 * Checks what is learned about drives and files before they are used, against a sandbox whose
 * drives and media the tests set up. Drives are addressed by number, with A as 1, and failures are
 * reported through IOResult or a returned error code.
 */
#include "platform/dos/directory.h"
#include "platform/dos/file.h"
#include "platform/dos/path.h"
#include "scanstore/drives.h"
#include "scanstore/file_checks.h"
#include "scanstore/media_id.h"
#include "support/host/sandbox.h"

#include <gmock/gmock.h>

namespace tavrolin {
namespace {

TEST(Drives, EachKindIsToldApartAndTheCurrentDriveStays) {
    const struct {
        char Letter;
        const char* Kind;
        const char* Name;
    } drives[] = {{'B', "floppy", "Floppy"},
                  {'D', "harddisk", "Hard disk"},
                  {'E', "network", "Network"},
                  {'F', "cdrom", "CD-ROM"},
                  {'G', "removable", "Removable media"}};
    TSandbox machine;
    for (const auto& [letter, kind, name] : drives) {
        EXPECT_EQ(GetDriveType(DriveNumber(letter)), dtNone);
        machine.AddDrive(letter, kind);
        EXPECT_EQ(DriveTypeName(GetDriveType(DriveNumber(letter))), name);
        // Asking about another drive must not switch to it. 3 is C, which is current from the
        // start and so missing from the table.
        EXPECT_EQ(CurrentDrive(), 3);
    }
}

TEST(Drives, TheMediumIsIdentifiedOnlyWhenItIsThere) {
    TSandbox machine;
    machine.AddDrive('A', "floppy");
    machine.Configure("A.label = BACKUP\nA.serial = 1A2B-3C4D");
    TMediaIdRec id;
    ReadMediaId(id, 1);
    EXPECT_EQ(id.Serial, 0x1A2B3C4D);
    EXPECT_EQ(id.VolumeLabel, "BACKUP     ");
    ReadVolumeLabel(id, 1);
    // Reading only the label overwrites the serial with 0 and the last field with N/A. BACKUP is
    // padded from six to eleven characters.
    EXPECT_EQ(id, (TMediaIdRec{0, "BACKUP     ", "  N/A   "}));

    machine.Remove("A");
    // Cleared so that anything written by the failing read would show. The drive itself still
    // exists without its medium.
    id = {};
    ReadMediaId(id, 1);
    EXPECT_EQ(IOResult(), errDriveNotReady);
    EXPECT_EQ(id, TMediaIdRec{});
    EXPECT_TRUE(DriveExists(1));
}

TEST(FileChecks, NamesAndFilesAreJudgedBeforeUse) {
    TSandbox machine;
    machine.Write("C/data/scan.txt");
    // The file need not exist, but its drive and directory must. A plus sign passes in an
    // extension, as in NEW.T+T, but not in the base name A+B.
    const std::pair<const char*, bool> names[] = {{R"(C:\DATA\NEW.TXT)", true},
                                                  {R"(C:\NEW.T+T)", true},
                                                  {"NEW.TXT", true},
                                                  {R"(C:\NONE\NEW.TXT)", false},
                                                  {R"(Q:\NEW.TXT)", false},
                                                  {R"(C:\DATA\SCAN.TXT\A)", false},
                                                  {"MY FILE.TXT", false},
                                                  {R"(C:\DATA\A+B.TXT)", false}};
    for (const auto& [name, valid] : names) {
        EXPECT_EQ(ValidFileName(name), valid) << name;
    }

    EXPECT_EQ(CanOpenFile(R"(C:\DATA\SCAN.TXT)"), errNone);
    EXPECT_EQ(CanOpenFile(R"(C:\DATA\NEW.TXT)"), errFileNotFound);
    // While reader holds the file, even for reading only, it counts as denied.
    TFile reader;
    ASSERT_EQ(reader.Open(R"(C:\DATA\SCAN.TXT)", stOpenRead), errNone);
    EXPECT_EQ(CanOpenFile(R"(C:\DATA\SCAN.TXT)"), errAccessDenied);
}

} // namespace
} // namespace tavrolin
