/*
 * Tries the file calls of the DOS layer, mostly on drive C: of a sandbox, and checks both the
 * error returned and what is left in the host folder. The first tests cover names, sharing,
 * read-only files and directories. The later ones make host calls fail through TFaultInjector and
 * follow the failure to a handler, whose answer decides between another try and an error. They
 * call InitSysError before they expect to be asked.
 */
#include "dos_fixture.h"

#include "platform/base/code_page.h"
#include "platform/dos/path.h"

#include <sys/wait.h>
#include <unistd.h>

namespace tavrolin {
namespace {

using Files = TDosTest;

TEST_F(Files, PathsAreExpandedWithoutTouchingTheDrive) {
    Box.MakeDirectory("C/dos/bin");
    ASSERT_EQ(ChDir("dos\\bin\\"), errNone);
    // Z: becomes the current drive, but C: keeps its own directory \DOS\BIN, which the paths that
    // start with "c:" and no backslash build on.
    ASSERT_EQ(ChDir("z:"), errNone);
    const std::pair<const char*, const char*> cases[] = {
        {"", "Z:\\"},
        {"a.txt", "Z:\\A.TXT"},
        {"c:", "C:\\DOS\\BIN\\"},
        {"c:.", "C:\\DOS\\BIN"},
        {"c:..\\*.kvu", "C:\\DOS\\*.KVU"},
        {"c:\\a\\.\\b\\..\\\\c\\", "C:\\A\\C\\"},
        {"c:..\\..\\..\\..", "C:\\"},
        {"q:x", "Q:\\X"},
    };
    for (const auto& [path, full] : cases) {
        EXPECT_EQ(FExpand(path), full);
    }
    // Q: can be expanded but not entered, and a failed ChDir leaves the current directory as it
    // was.
    EXPECT_EQ(ChDir("Q:\\"), errInvalidDrive);
    EXPECT_EQ(ChDir("C:\\NONE"), errPathNotFound);
    EXPECT_EQ(GetDir(), "Z:\\");
    ASSERT_EQ(ChDir("C:"), errNone);
    EXPECT_EQ(GetDir() + " " + GetCurDir(), "C:\\DOS\\BIN C:\\DOS\\BIN\\");

    const TSplitPath split = FSplit("C:\\A.B\\NAME.EXT");
    EXPECT_THAT((TNames{split.Dir, split.Name, split.Ext}),
                ElementsAre("C:\\A.B\\", "NAME", ".EXT"));
}

TEST_F(Files, ANewFileKeepsItsSpellingAndAnOldOneIsReused) {
    Box.Write("C/readme.txt", "old text");
    TFile file;
    // README.TXT finds the old readme.txt and empties it, while comparison.kvu1 is cut to eight
    // and three characters and becomes comparis.kvu.
    for (const std::string& name :
         {"Scan0000.kvt"_cp, "README.TXT"_cp, "café"_cp, "comparison.kvu1"_cp}) {
        ASSERT_EQ(file.Open(name, stCreate), errNone) << name;
        ASSERT_EQ(file.Write(0, AsBytes("new")), errNone);
    }
    EXPECT_EQ(file.Close(), errNone);
    EXPECT_THAT(Box.List("C"), ElementsAre("Scan0000.kvt", "café", "comparis.kvu", "readme.txt"));
    EXPECT_EQ(Contents("c:\\ReadMe.Txt"), "new");
    EXPECT_EQ(Contents("C:\\NONE"), "error 2");
    EXPECT_EQ(Contents("C:\\NONE\\NONE"), "error 3");
    EXPECT_EQ(Erase("comparison.kvu"), errFileNotFound) << "erasing never guesses";
}

TEST_F(Files, ManyMayReadOrOneMayWrite) {
    for (const TOpenMode first : {stOpenRead, stOpen}) {
        Box.Write("C/shared", "data");
        Box.Write("C/other");
        TFile holder;
        ASSERT_EQ(holder.Open("SHARED", first), errNone);
        for (const TOpenMode second : {stOpenRead, stOpen, stCreate}) {
            // Only reading beside reading is let in. A writer on either side shuts the other out.
            const int expected = first == stOpenRead && second == first ? errNone : errAccessDenied;
            EXPECT_EQ(TFile().Open("SHARED", second), expected);

            const pid_t child = fork();
            if (child == 0) {
                // _exit ends the child without running the rest of the test or its destructors.
                // The error travels as the exit status, which has room for 0 to 255.
                _exit(TFile().Open("SHARED", second));
            }
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_EQ(WEXITSTATUS(status), expected) << "in another process";
        }
        EXPECT_EQ(RenameOver("OTHER", "SHARED"), errAccessDenied);
        EXPECT_EQ(Box.Read("C/shared"), "data");
        EXPECT_EQ(Erase("SHARED"), first == stOpenRead ? errNone : errAccessDenied);
    }
}

TEST_F(Files, AReadOnlyFileIsSafeEvenFromRoot) {
    Box.Write("C/keep", "data");
    Box.Write("C/other");
    Box.SetReadOnly("C/keep");
    // Permission bits do not hold root back, so the refusals have to come from the DOS layer
    // itself.
    EXPECT_EQ(TFile().Open("KEEP", stOpen), errAccessDenied);
    EXPECT_EQ(TFile().Open("KEEP", stCreate), errAccessDenied);
    EXPECT_EQ(Erase("KEEP"), errAccessDenied);
    EXPECT_EQ(RenameOver("OTHER", "KEEP"), errAccessDenied);
    EXPECT_EQ(Contents("KEEP"), "data");
}

TEST_F(Files, DirectoriesAreMadeRenamedInAndRemoved) {
    Box.Write("C/one", "1");
    Box.Write("C/two", "2");
    EXPECT_EQ(MkDir("C:\\Data"), errNone);
    EXPECT_EQ(MkDir("C:\\DATA"), errAccessDenied);
    EXPECT_EQ(MkDir("C:\\NONE\\DATA"), errPathNotFound);
    EXPECT_EQ(Rename("ONE", "TWO"), errAccessDenied);
    EXPECT_EQ(Rename("ONE", "Z:\\ONE"), errNotSameDevice);
    EXPECT_EQ(Rename("NONE", "THREE"), errFileNotFound);
    EXPECT_EQ(RenameOver("ONE", "TWO"), errNone);
    EXPECT_EQ(Rename("TWO", "DATA\\Three.x"), errNone);
    EXPECT_EQ(Box.Read("C/Data/Three.x"), "1");

    EXPECT_EQ(RmDir("DATA"), errAccessDenied);
    EXPECT_EQ(Erase("DATA"), errAccessDenied);
    EXPECT_EQ(RmDir("DATA\\THREE.X"), errPathNotFound);
    EXPECT_EQ(Erase("DATA\\THREE.X"), errNone);
    EXPECT_EQ(Erase("DATA\\THREE.X"), errFileNotFound);
    ASSERT_EQ(ChDir("DATA"), errNone);
    // The current directory cannot be removed, hence the step up before the same folder is removed
    // below.
    EXPECT_EQ(RmDir("\\DATA"), errCurrentDirectory);
    ASSERT_EQ(ChDir(".."), errNone);
    EXPECT_EQ(RmDir("DATA\\"), errNone);
    EXPECT_EQ(RmDir("C:\\"), errPathNotFound);
    EXPECT_THAT(Box.List("C"), IsEmpty());
}

TEST_F(Files, OnlyFailuresThatAPersonCanMendAreAskedAbout) {
    struct TCase {
        int HostError;
        std::vector<int> Asked;
        int Error;
    };
    // The empty list for ENOSPC means that a full disk gives its error at once, without a
    // question.
    const TCase cases[] = {{EROFS, {0}, errWriteProtected},
                           {ENOMEDIUM, {2}, errDriveNotReady},
                           {EIO, {10}, errWriteFault},
                           {ENOSPC, {}, errDiskFull}};
    TFile file;
    ASSERT_EQ(file.Open("C:\\FILE", stCreate), errNone);
    InitSysError();
    for (const TCase& each : cases) {
        std::vector<int> asked;
        SysErrorFunc = [&](int code, int drive) {
            // The handler counts drives from 0 and FailedDrive from 1, so C: is 2 here and 3
            // below.
            EXPECT_EQ(drive, 2);
            asked.push_back(code);
            return TSysErrorAnswer::Cancel;
        };
        TFaultInjector faults;
        faults.Fail(1, each.HostError);
        EXPECT_EQ(file.Write(0, AsBytes("x")), each.Error);
        EXPECT_EQ(asked, each.Asked);
        EXPECT_EQ(FailedDrive, 3);
    }
}

TEST_F(Files, ADiskCanBeInsertedAndTheCallRetriedButALostSyncCannot) {
    Box.AddDrive('A', "floppy");
    Box.Remove("A");
    EXPECT_EQ(Contents("A:\\FILE"), "error 21");
    InitSysError();
    SysErrorFunc = [&](int, int) {
        Box.Write("A/file", "inserted");
        return TSysErrorAnswer::Retry;
    };
    // The first try finds no disk, the handler writes the file and answers Retry, and the second
    // try reads it.
    EXPECT_EQ(Contents("A:\\FILE"), "inserted");

    TFile file;
    ASSERT_EQ(file.Open("C:\\NEW", stCreate), errNone);
    TFaultInjector faults;
    // Only the first sync fails, so a retry would end in errNone. That errWriteFault comes back
    // shows there was none, although the handler answers Retry to whatever it is asked.
    faults.Fail(1, EIO, THostCall::Sync);
    EXPECT_EQ(file.Sync(), errWriteFault);
    faults.Fail(1, EIO, THostCall::Sync);
    EXPECT_EQ(Rename("A:\\FILE", "A:\\MOVED"), errWriteFault);
    EXPECT_THAT(Box.List("A"), ElementsAre("file"));
}

TEST_F(Files, ARawHandlerSeesTheRegistersAndFailsWith83) {
    // The handler captures nothing and can reach this only because it is static. Clearing it
    // matters when the test is repeated in one process.
    static std::vector<Registers> seen;
    seen.clear();
    InitSysError();
    const TInterruptHandler previous = GetCriticalErrorVector();
    SetCriticalErrorVector([](Registers& registers) {
        seen.push_back(registers);
        registers.AX = seen.size() == 1 ? caRetry : caFail;
    });
    TFaultInjector faults;
    // Each try fails, so the Retry given to the first call leads to a second, which is answered
    // with caFail.
    faults.FailFrom(1, EIO, THostCall::MakeDirectory);
    EXPECT_EQ(MkDir("C:\\NEW"), errFailOnInt24);
    SetCriticalErrorVector(previous);
    EXPECT_EQ(MkDir("C:\\NEW"), errWriteFault);

    ASSERT_EQ(seen.size(), 2U);
    // seen[0] was stored before the handler changed AX, so it shows the call as it came in. Drive
    // 2 is C:, counted from 0.
    EXPECT_EQ(seen[0].AX, MakeWord(ceWrite | ceAreaMask | ceFailAllowed | ceRetryAllowed, 2));
    EXPECT_EQ(seen[0].DI, 10);
    EXPECT_EQ(DeviceAttributes(seen[0].BP, seen[0].SI) & daCharacterDevice, 0);
}

} // namespace
} // namespace tavrolin
