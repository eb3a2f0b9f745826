/*
 * Checks the DOS machine around the files: the drives a start finds, what the interrupts say of
 * them, country settings, printer ports and the command interpreter. A start reads devices.conf
 * and a list of mounts from the sandbox, so tests write these first and may start again to see
 * what was remembered. Drives and ports are then mostly asked through Intr with register values,
 * as a DOS program would. What is printed belongs to one job until EndPrintJob closes it.
 */
#include "dos_fixture.h"

#include "platform/base/scope.h"
#include "platform/dos/host/country.h"
#include "platform/dos/host/drives.h"
#include "platform/dos/interpreter.h"
#include "platform/dos/path.h"
#include "platform/dos/printer.h"

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace tavrolin {
namespace {

class Machine : public TDosTest {
protected:
    // Gives no value when the machine starts, or else the message that stopped it. A test may call
    // it again to read changed files afresh.
    std::optional<std::string> Start() {
        return StartMachine({Box.Path("Z"), "tavrolin", Box.Path("C"), Box.Path("mounts")});
    }

    // Adds one line in the form of Linux's mountinfo and writes the whole list again, so mounts
    // add up until a test clears Mounts.
    void Mount(const std::string& point, const std::string& system, const std::string& source,
               const std::string& root = "/") {
        // The number comes from the source alone, so two mounts of /dev/sda1 share a device
        // number, as they would in Linux.
        const std::string device = "4000:" + std::to_string(NameHash(source) % 100'000);
        Mounts += "1 0 " + device + " " + root + " " + point + " rw shared:1 - " + system + " " +
                  source + " rw\n";
        Box.Write("mounts", Mounts);
    }

    static Registers Call(Byte number, Registers registers, const TCallBuffers& buffers = {}) {
        Intr(number, registers, buffers);
        return registers;
    }

    /// Lists the drives by selecting each, and shows what they stand for.
    static TNames Drives() {
        TNames drives;
        for (Word index = 0; index + 1 < ProgramDrive; ++index) {
            // Whether the selection took is read from the current drive afterwards. The interrupt
            // counts from 0 and AllDrives from 1, so C: is 2 here and 3 there.
            Call(intDos, {.AX = 0x0E00, .DX = index});
            if (LowByte(Call(intDos, {.AX = 0x1900}).AX) == index) {
                drives.push_back(DriveLetter(index + 1) + AllDrives().at(index + 1).Directory);
            }
        }
        return drives;
    }

    static Byte PortStatus(int port) {
        return HighByte(Call(intPrinter, {.AX = 0x0200, .DX = static_cast<Word>(port - 1)}).AX);
    }

    static void Print(int port, std::string_view text) {
        for (const Byte character : AsBytes(text)) {
            PortStatus(port);
            // A plain character leaves the high byte of AX at 0, which is the function that
            // prints.
            Call(intPrinter, {.AX = character, .DX = static_cast<Word>(port - 1)});
        }
    }

    std::string Mounts;
};

constexpr Byte Ready = psNotBusy | psSelected;

TEST_F(Machine, TheFirstStartWritesAFileThatTheSecondUnderstands) {
    Box.Remove("Z/devices.conf");
    Box.Write("C/file", "home");
    {
        // A full disk must not stop the start: the drive works, and no half-written file stays
        // behind.
        TFaultInjector faults;
        faults.FailFrom(1, ENOSPC, THostCall::Write);
        ASSERT_EQ(Start(), std::nullopt);
        EXPECT_EQ(Contents("FILE"), "home");
        EXPECT_THAT(Box.List("Z"), IsEmpty());
    }
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_THAT(Box.Read("Z/devices.conf"), HasSubstr("\ndiscover = yes\nC = /"));
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_EQ(Contents("FILE"), "home");
    EXPECT_EQ(ProgramPath(), "Z:\\TAVROLIN");
}

TEST_F(Machine, ABadLineStopsTheStartAndIsLeftAlone) {
    const std::pair<std::string, std::string> cases[] = {
        {"nonsense", "expected \"key = value\""},
        {"= /x", "the key must be"},
        {"LPT4 = /x", "the key must be"},
        {"LPT1 = |", "a port needs"},
        {"discover = maybe", "discover must be yes or no"},
        {"D = relative", "a drive needs a path"},
        {"Z = /x", "Z is always"},
        {"c = /y", "already set in line 2"},
        {"C.type = tape", "the type must be"},
        {"C.serial = 12-345678", "a serial number looks like"},
        {"C.colour = red", "a drive has only"},
        {"E.label = X", "drive E has no directory"},
    };
    // A start that went through would add this disk to the file, so the unchanged text also shows
    // that the start stopped before writing.
    Mount("/mnt/disk", "ext4", "/dev/sdb1");
    for (const auto& [line, reason] : cases) {
        const std::string text = "# comment\r\n  C = /x \r\n\n" + line;
        Box.Write("Z/devices.conf", text);
        EXPECT_THAT(Start().value_or(""), HasSubstr("/Z/devices.conf:4: " + reason));
        EXPECT_EQ(Box.Read("Z/devices.conf"), text);
    }
}

TEST_F(Machine, ADevicesFileThatCannotBeReadStopsTheStartAndIsLeftAlone) {
    namespace fs = std::filesystem;
    const fs::path path = Box.Path("Z/devices.conf");
    // A plain read of the pipe or of /dev/zero might never end: one waits for a writer, the other
    // has no end. The last case is one byte over 1 MiB.
    const struct {
        const char* what;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"dangling link", [&] { fs::create_symlink(Box.Path("outside/gone"), path); },
         "a link that leads nowhere"},
        {"named pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "not a regular file"},
        {"link to a device", [&] { fs::create_symlink("/dev/zero", path); }, "not a regular file"},
        {"directory", [&] { fs::create_directory(path); }, "not a regular file"},
        {"unreadable",
         [&] {
             Box.Write("Z/devices.conf", "C = /");
             ASSERT_EQ(chmod(path.c_str(), 0), 0);
         },
         "Permission denied"},
        {"too large", [&] { Box.Write("Z/devices.conf", std::string(1 << 20, '#') + "\n"); },
         "larger than 1 MiB"},
    };
    Mount("/mnt/disk", "ext4", "/dev/sdb1");
    for (const auto& [what, make, reason] : cases) {
        SCOPED_TRACE(what);
        Box.Remove("Z/devices.conf");
        make();
        const fs::file_status before = fs::symlink_status(path);
        std::optional<TFaultInjector> faults;
        // Root can read a file whose mode is 0, so as root the open is made to fail with EACCES
        // instead.
        if (geteuid() == 0 && std::string_view(what) == "unreadable") {
            faults.emplace().FailFrom(1, EACCES, THostCall::Open);
        }
        EXPECT_EQ(Start(), path.string() + ": " + reason);
        EXPECT_EQ(fs::symlink_status(path).type(), before.type());
        EXPECT_THAT(Box.List("Z"), ElementsAre("devices.conf"));
    }

    Box.Remove("Z/devices.conf");
    Box.Write("outside/devices.conf", "C = " + Box.Path("C").string() + "\n");
    fs::create_symlink(Box.Path("outside/devices.conf"), path);
    Box.Write("C/file", "through the link");
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_EQ(Contents("C:\\FILE"), "through the link");
    EXPECT_THAT(Box.Read("outside/devices.conf"), HasSubstr("\nD = /mnt/disk\n"));

    // Made a pipe while the program runs, it keeps a new disk's letter from being written down.
    Box.Remove("Z/devices.conf");
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    Mount("/mnt/new", "ext4", "/dev/sdc1");
    EXPECT_THAT(Drives(), ElementsAre(HasSubstr("C/"), "D/mnt/disk", "E/mnt/new"));
}

TEST_F(Machine, FixedDisksKeepTheirLettersAndMediaComeAndGo) {
    Box.Write("Z/devices.conf", "E = /mnt/known/");
    Mount("/media/me/STICK", "vfat", "/dev/sdc1");
    Mount("/", "ext4", "/dev/sda1");
    Mount("/proc", "proc", "proc");
    Mount("/tmp", "tmpfs", "tmpfs");
    Mount("/opt/package", "squashfs", "/dev/loop1");
    // The root is /home and not /, so this is a folder of a disk already listed, and it gets no
    // letter.
    Mount("/srv/bound", "ext4", "/dev/sda1", "/home");
    Mount("/mnt/known", "xfs", "/dev/sdb1");
    Mount("/mnt/old\\040share", "nfs4", "server:/x");
    Mount("/mnt/floppy", "vfat", "/dev/fd0");
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_EQ(GetDir(), "Z:\\");
    Mount("/mnt/disc", "iso9660", "/dev/sr0");
    EXPECT_THAT(Drives(), ElementsAre("A/mnt/floppy", "D/", "E/mnt/known/", "F/mnt/old share",
                                      "G/media/me/STICK", "H/mnt/disc"));
    // Only fixed disks are written down. E was set beforehand, so / gets D and the share gets F,
    // while the floppy, the stick and the disc have letters that the file does not hold.
    EXPECT_EQ(Box.Read("Z/devices.conf"), "E = /mnt/known/\nD = /\nF = /mnt/old share\n");

    // With the old mounts gone, D, E and F keep their places, while G, which the stick gave up,
    // goes to the new disk.
    Mounts.clear();
    Mount("/mnt/new", "ext4", "/dev/sdd1");
    const TNames later = {"D/", "E/mnt/known/", "F/mnt/old share", "G/mnt/new"};
    EXPECT_EQ(Drives(), later);
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_EQ(Drives(), later);
    EXPECT_EQ(Contents("G:\\FILE"), "error 21");
}

TEST_F(Machine, DrivesDescribeThemselves) {
    Box.AddDrive('B', "floppy");
    Box.AddDrive('D', "cdrom");
    Box.AddDrive('N', "network");
    Box.Configure("B.label = backup.001\nB.serial = 1A2B-3C4D");
    // BX counts drives from 1 and CX further down from 0: B: is 2 in BX, while in CX 3 is D: and
    // 13 is N:.
    EXPECT_EQ(Call(intDos, {.AX = 0x440E, .BX = 1}).AX, 0x4400) << "B: is not the twin of A:";
    EXPECT_EQ(Call(intDos, {.AX = 0x4408, .BX = 2}).AX, 0);
    EXPECT_EQ(Call(intDos, {.AX = 0x4408, .BX = 3}).AX, 1);
    EXPECT_EQ(Call(intDos, {.AX = 0x4409, .BX = 4}).DX, 0x1000);
    EXPECT_EQ(Call(intMultiplex, {.AX = 0x150B, .CX = 3}).AX, 1);
    EXPECT_EQ(Call(intMultiplex, {.AX = 0x150B, .CX = 13}).AX, 0);
    EXPECT_TRUE(Call(intDos, {.AX = 0x440D, .BX = 17, .CX = 0x0866}).Carry());

    std::array<Byte, 25> id = {};
    ASSERT_FALSE(Call(intDos, {.AX = 0x440D, .BX = 2, .CX = 0x0866}, {id}).Carry());
    EXPECT_EQ(GetLongint(id, 2), 0x1A2B3C4D);
    // The label fills eight and three places without its dot, so "backup" gets two spaces before
    // "001". The search below gives the dot back.
    EXPECT_EQ(AsText(id).substr(6, 11), "BACKUP  001");
    EXPECT_THAT(Found("B:\\*.*", faVolumeLabel), ElementsAre("BACKUP.001"));

    std::array<Byte, 16> local = {};
    std::array<Byte, 128> network = {};
    ASSERT_FALSE(Call(intDos, {.AX = 0x5F02, .BX = 0}, {{}, local, network}).Carry());
    EXPECT_EQ(AsText(local).substr(0, 2), "N:");
    EXPECT_TRUE(Call(intDos, {.AX = 0x5F02, .BX = 1}, {{}, local, network}).Carry());
}

TEST_F(Machine, CountrySettingsFollowTheLocaleWhereTheyCan) {
    using enum TDateOrder;
    EXPECT_EQ(HostCountry(), THostCountry{});
    EXPECT_EQ(CountryOf("%d.%m.%Y", "%T", "."), (THostCountry{DayFirst, '.', '.', ':'}));
    EXPECT_EQ(CountryOf("%-e-%m-%y", "%H.%M.%S", "\u202F"),
              (THostCountry{DayFirst, ',', '-', '.'}));
    // The words between these fields are not taken as separators, so only the order comes from the
    // locale and the rest falls back to defaults.
    EXPECT_EQ(CountryOf("%Y年%m月%d日", "%H時%M分", ""), (THostCountry{YearFirst, ',', '/', ':'}));
    EXPECT_EQ(CountryOf("%F", "%p %I:%M", "'"), (THostCountry{YearFirst, '\'', '-', ':'}));
}

TEST_F(Machine, APortAppendsToItsFileInLargePieces) {
    Box.Write("LPT1", "before ");
    Box.AddPrinter(1);
    const std::string text(20'000, 'x');
    TFaultInjector faults;
    EXPECT_EQ(PortStatus(1), Ready);
    Print(1, text);
    EXPECT_EQ(EndPrintJob(1), errNone);
    EXPECT_EQ(Box.Read("LPT1"), "before " + text);
    // Fewer than 20 calls for 20,000 characters means more than 1,000 at a time on average.
    EXPECT_LT(faults.Count(), 20);

    faults.FailFrom(1, ENOSPC, THostCall::Write);
    Print(1, "lost");
    EXPECT_EQ(EndPrintJob(1), errDiskFull);

    Box.Remove("LPT1");
    Print(1, text.substr(0, 5000));
    EXPECT_EQ(PortStatus(1), psNotBusy | psIoError);
    // Once writing works again, the held 5000 characters go out. The size below also shows that
    // "lost" was dropped with its failed job, or there would be 5004.
    faults.Reset();
    EXPECT_EQ(PortStatus(1), Ready);
    EXPECT_EQ(EndPrintJob(1), errNone);
    EXPECT_EQ(Box.Read("LPT1").size(), 5000U) << "a retry loses nothing";
}

TEST_F(Machine, APortSaysWhatIsWrongWithIt) {
    mkfifo(Box.Path("LPT3").c_str(), 0600);
    Box.AddPrinter(3);
    Box.Configure("LPT2 = /dev/no-such-printer");
    EXPECT_EQ(PortStatus(1), psNotBusy | psTimedOut);
    EXPECT_EQ(PortStatus(2), psNotBusy | psIoError);

    TDescriptor reader(open(Box.Path("LPT3").c_str(), O_RDONLY | O_NONBLOCK));
    // The reader takes nothing out, so the pipe fills until the port is no longer ready, which
    // ends the loop.
    while (PortStatus(3) == Ready) {
        Print(3, "x");
    }
    EXPECT_EQ(PortStatus(3), psSelected) << "busy";
    EXPECT_EQ(EndPrintJob(3, true), errDriveNotReady) << "cancelled, it does not wait";
    Print(3, std::string(5000, 'x'));
    // Assigning an empty descriptor closes the reader, and a pipe without one cannot be written
    // to.
    reader = {};
    EXPECT_EQ(PortStatus(3), psNotBusy | psIoError);
    EXPECT_EQ(EndPrintJob(3), errDriveNotReady);
}

TEST_F(Machine, ASpoolCommandGetsOneJobPerPrintout) {
    // cat ends when its job is closed, and only then does " end" follow, so each " end" marks one
    // command. The empty printout adds none.
    Box.Configure("LPT1 = |(cat; echo ' end') >> '" + Box.Path("jobs").string() + "'");
    Box.Configure("LPT2 = |exec <&-; exit 1");
    for (const char* printout : {"one", "", "two"}) {
        Print(1, printout);
        EXPECT_EQ(EndPrintJob(1), errNone);
    }
    EXPECT_EQ(Box.Read("jobs"), "one end\ntwo end\n");
    // This is more than a Linux pipe holds by default, so writing has to meet the closed end. The
    // SIGPIPE that this raises must not end the process.
    Print(2, std::string(100'000, 'x'));
    EXPECT_EQ(EndPrintJob(2), errWriteFault);
}

TEST_F(Machine, ACommandRunsInTheCurrentDirectoryAndInheritsNothing) {
    const TScopeExit restore([] { unsetenv("COMSPEC"); });
    setenv("COMSPEC", "/bin/sh", 1);
    Box.MakeDirectory("C/long folder");
    ASSERT_EQ(ChDir(Alias("long folder")), errNone);
    TFile held;
    // Held open on purpose: if the command inherited it, its name would show in the listing of
    // /proc/$$/fd.
    ASSERT_EQ(held.Open("C:\\Held.dat", stCreate), errNone);

    // The signal goes to this process and to the shell. The process has to live on and get
    // errNone, while the shell dies before it can write "survived".
    EXPECT_EQ(RunInterpreter("/Cls -l /proc/$$/fd > files; kill -INT $PPID $$; echo > survived"),
              errNone);
    EXPECT_THAT(Box.List("C/long folder"), ElementsAre("files"));
    EXPECT_THAT(Box.Read("C/long folder/files"), testing::Not(HasSubstr("Held.dat")));

    setenv("COMSPEC", "/no/such/shell", 1);
    EXPECT_EQ(RunInterpreter(""), errFileNotFound);
    Box.Remove("C/long folder");
    // COMSPEC still names no shell, so errPathNotFound shows that the lost folder is noticed
    // first.
    EXPECT_EQ(RunInterpreter("/Ctrue"), errPathNotFound);
}

} // namespace
} // namespace tavrolin
