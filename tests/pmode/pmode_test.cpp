/*
 * Checks the DOS services used from protected mode on a sandbox machine with four kinds of drive.
 * The fixture sets up the drives, the processor mode and the system error handling, and its
 * destructor undoes what tests installed. The tests cover buffers seen from both modes, drive
 * queries with and without conventional memory, and the critical error handler, which asks
 * SysErrorFunc for its answer.
 */
#include "platform/base/halt.h"
#include "platform/dos/critical_error.h"
#include "platform/dos/directory.h"
#include "platform/dos/errors.h"
#include "platform/dos/processor_mode.h"
#include "platform/dpmi/host.h"
#include "pmode/crit_handler.h"
#include "pmode/dpmi_services.h"
#include "scanstore/drives.h"
#include "scanstore/media_id.h"
#include "support/host/sandbox.h"

#include <gmock/gmock.h>

namespace tavrolin {
namespace {

// Drive numbers count from 1 for A, while the error function gets them from 0, hence Disk - 1
// below.
constexpr int Disk = 3, Disc = 4, Share = 5, Stick = 6;

class ProtectedMode : public testing::Test {
protected:
    ProtectedMode() {
        Box.AddDrive('D', "cdrom");
        Box.AddDrive('E', "network");
        Box.AddDrive('F', "removable");
        Box.Configure("C.label = WORK\nC.serial = 1A2B-3C4D");
        InitProcessorMode();
        InitSysError();
    }

    ~ProtectedMode() override {
        // The exit procedures give back the critical error vector if a test took it. SysErrorFunc
        // is cleared because it may hold a lambda that refers to variables of the finished test.
        RunExitProcs(0);
        DoneSysError();
        SysErrorFunc = nullptr;
    }

    /// Takes all of conventional memory, and says how many bytes that were.
    static int TakeAllMemory() {
        int taken = 0;
        // Halving the size fills the gaps that larger blocks leave, down to one paragraph of 16
        // bytes. The blocks are not freed, so a second call finds only what was released in
        // between.
        for (Word size = 0x8000; size >= 16; size /= 2) {
            while (DosMemAlloc(size)) {
                taken += size;
            }
        }
        return taken;
    }

    TSandbox Box;
};

TEST_F(ProtectedMode, BothModesSeeTheSameBytesOfABuffer) {
    const TDosBuffer first = DosMemAlloc(25).value();
    const TDosBuffer second = DosMemAlloc(25).value();
    std::ranges::fill(ProtectedModeBytes(first.ProtPtr), 1);
    std::ranges::fill(ProtectedModeBytes(second.ProtPtr), 2);
    EXPECT_EQ(AsText(RealModeBytes(first.RealPtr)), std::string(25, 1));
    EXPECT_EQ(AsText(RealModeBytes(second.RealPtr)), std::string(25, 2));
    EXPECT_TRUE(RealModeBytes(first.ProtPtr).empty());

    EXPECT_TRUE(DosMemFree(first.ProtPtr));
    EXPECT_FALSE(DosMemFree(first.ProtPtr));
    // The freed block of 25 bytes took two paragraphs, 32 bytes. A request for 33 needs three and
    // goes behind the second block, while 32 fits the gap exactly.
    EXPECT_GT(DosMemAlloc(33).value().RealPtr.Segment, second.RealPtr.Segment);
    EXPECT_EQ(DosMemAlloc(32).value().RealPtr, first.RealPtr);
}

TEST_F(ProtectedMode, AFailedInterruptIsNotARefusedOne) {
    Registers registers{.AX = 0x440D, .BX = 20};
    // False means that no handler ran, and the registers are untouched. True only says that the
    // interrupt ran; the refusal by DOS is in the carry flag and AX.
    EXPECT_FALSE(RealModeIntr(0x60, registers));
    EXPECT_EQ(registers.AX, 0x440D);
    EXPECT_TRUE(RealModeIntr(intDos, registers));
    EXPECT_TRUE(registers.Carry());
    EXPECT_EQ(registers.AX, errInvalidDrive);
}

TEST_F(ProtectedMode, TheDriveServicesAnswerAndLeaveNoBlockBehind) {
    const int room = TakeAllMemory();
    // Starts over with free memory, since the measurement took all of it. The last line measures
    // again, so a block that a service kept would show as a smaller sum.
    InitProcessorMode();

    EXPECT_EQ(GetDriveType(Disk), dtHardDisk);
    EXPECT_EQ(GetDriveType(Disc), dtCdRom);
    EXPECT_EQ(GetDriveType(Stick), dtRemovable);
    EXPECT_THAT(FindRedirection(Share), testing::Optional(testing::EndsWith("\\E")));
    TMediaIdRec id;
    ReadMediaId(id, Disk);
    EXPECT_EQ(id.Serial, 0x1A2B3C4D);
    SetMediaId(id, Disk);
    EXPECT_EQ(IOResult(), errAccessDenied);

    RealModeVectors[intMultiplex] = {};
    EXPECT_EQ(GetDriveType(Disc), dtNetwork);
    EXPECT_EQ(TakeAllMemory(), room);
}

TEST_F(ProtectedMode, WithoutConventionalMemoryTheDriveServicesFallBack) {
    const TDosBuffer spare = DosMemAlloc(16).value();
    TakeAllMemory();
    DosMemFree(spare.ProtPtr); // Room for the first of a redirection's two buffers.

    EXPECT_EQ(GetDriveType(Stick), dtFloppy);
    EXPECT_EQ(GetDriveType(Disc), dtCdRom);
    EXPECT_EQ(GetDriveType(Share), dtNetwork);
    // The first buffer is granted and the second is not. The first must be freed on that path, or
    // the 16 bytes would be missing at the end.
    EXPECT_EQ(FindRedirection(Share), std::nullopt);
    TMediaIdRec id{.Serial = 7};
    ReadMediaId(id, Disk);
    EXPECT_EQ(id.Serial, 7);
    EXPECT_EQ(id.VolumeLabel, "WORK       ");
    // An error that is already pending must survive the call.
    InOutRes = errDiskFull;
    SetMediaId(id, Disk);
    EXPECT_EQ(IOResult(), errDiskFull);
    EXPECT_EQ(TakeAllMemory(), 16);
}

TEST_F(ProtectedMode, ADriveThatIsNotReadyCanBeRetriedOrFailsTheCall) {
    InstallCritErr();
    Box.Remove("C");
    SysErrorFunc = [](int, int) { return TSysErrorAnswer::Cancel; };
    EXPECT_EQ(MkDir("C:\\NEW"), errFailOnInt24);

    SysErrorFunc = [&](int code, int drive) {
        EXPECT_EQ(code, errDriveNotReady - errWriteProtected);
        EXPECT_EQ(drive, Disk - 1);
        // The drive comes back before Retry is answered, since a repeat without it would raise the
        // same error.
        Box.MakeDirectory("C");
        return TSysErrorAnswer::Retry;
    };
    EXPECT_EQ(MkDir("C:\\NEW"), errNone);
}

TEST_F(ProtectedMode, TheHandlerNamesTheErrorAndAnswersOnlyWhatIsAllowed) {
    using enum TSysErrorAnswer;
    constexpr Byte any = ceFailAllowed | ceRetryAllowed | ceIgnoreAllowed;
    constexpr Word diskHeader = 0, deviceHeader = 1;
    // A choice that the flags forbid is replaced: Cancel without ceFailAllowed becomes a retry, or
    // an ignore if that is all there is, and a forbidden Retry becomes a fail. Code 10 is shown as
    // 14 for a device that is not a disk.
    const struct {
        Byte Flags;
        Word Header;
        Word Code;
        TSysErrorAnswer Choice;
        int Shown;
        Word Answer;
    } cases[] = {
        {any, deviceHeader, 2, Retry, 2, caRetry},
        {any | ceNotDisk, diskHeader, 12, Cancel, 12, caFail},
        {any | ceNotDisk, deviceHeader, 9, Cancel, 9, caFail},
        {any | ceNotDisk, deviceHeader, 10, Cancel, 14, caFail},
        {ceRetryAllowed | ceIgnoreAllowed, diskHeader, 2, Cancel, 2, caRetry},
        {ceIgnoreAllowed, diskHeader, 2, Cancel, 2, caIgnore},
        {ceFailAllowed | ceIgnoreAllowed, diskHeader, 2, Retry, 2, caFail},
    };
    InstallCritErr();
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        int shown = -1;
        SysErrorFunc = [&](int code, int) {
            shown = code;
            return each.Choice;
        };
        Registers registers{.AX = MakeWord(each.Flags, 0), .SI = each.Header, .DI = each.Code};
        GetCriticalErrorVector()(registers);
        EXPECT_EQ(shown, each.Shown);
        EXPECT_EQ(registers.AX, each.Answer);
    }
}

TEST_F(ProtectedMode, TheVectorIsGivenBackHoweverOftenItWasTaken) {
    const TInterruptHandler before = GetCriticalErrorVector();
    EXPECT_FALSE(InstallCritHandler(nullptr));
    InstallCritErr();
    // The second call must not save the program's own handler as the earlier one, or a single
    // removal would not restore the vector.
    InstallCritErr();
    EXPECT_NE(GetCriticalErrorVector(), before);
    RemoveCritErr();
    EXPECT_EQ(GetCriticalErrorVector(), before);
    InstallCritErr();
    RunExitProcs(1);
    EXPECT_EQ(GetCriticalErrorVector(), before);
}

} // namespace
} // namespace tavrolin
