/*
 * Tests searches of directories: which entries a pattern and an attribute mask select, what sizes
 * and times they show, and how a walk over the drive bears changes, faults, depth, missing rights
 * and mounts. The trees are built on the host through Box and read back through FindFirst and
 * FindNext, mostly by way of Walk. DosError is shared by all DOS calls and tells how the latest
 * one ended, so it has to be read before the next call. Tests that change user or mount something
 * do so in a forked child, which leaves the test program as it was.
 */
#include "dos_fixture.h"

#include "platform/base/scope.h"
#include "platform/dos/packed_time.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrolin {
namespace {

namespace fs = std::filesystem;

// Lacks only the directory bit, so a volume label can still turn up; Walk skips it.
constexpr Byte FileSearch = faAnyFile & ~faDirectory;
// Plain files come back from such a search too, so Walk tests each entry. The system bit is needed
// because unreadable and mounted folders carry it.
constexpr Byte DirectorySearch = faHidden | faSystem | faDirectory;

class Search : public TDosTest {
protected:
    /// Walks as a scan does. Returns the DOS error that ended it early.
    static int Walk(const std::string& path, const std::function<void(const TDosEntry&)>& visit) {
        TSearchRec search;
        // Files come first and folders in a second search, so a folder's files are visited before
        // its subfolders: FILE comes before BOUND in the test of mounts.
        for (FindFirst(path + "\\*.*", FileSearch, search); DosError == errNone; FindNext(search)) {
            if (search.Attr != faVolumeLabel) {
                visit(search);
            }
        }
        // Any other error skips the second search and its loop and is returned at the end.
        if (DosError == errNoMoreFiles) {
            FindFirst(path + "\\*.*", DirectorySearch, search);
        }
        for (; DosError == errNone; FindNext(search)) {
            // Without the test for a dot, "." and ".." would be entered again and again. Host
            // names that begin with a dot are not lost, as their aliases do not.
            if (search.IsDirectory() && search.Name[0] != '.') {
                visit(search);
                // The inner walk leaves its own result in DosError, which FindNext sets anew
                // before the loop looks at it. Each level has its own search record, so the outer
                // search can go on.
                if (const int error = Walk(path + '\\' + search.Name, visit)) {
                    return error;
                }
            }
        }
        // Running out of entries is the normal end and counts as success.
        return DosError == errNoMoreFiles ? errNone : DosError;
    }

    static TNames Walked() {
        TNames names;
        EXPECT_EQ(Walk("C:", [&](const TDosEntry& entry) { names.push_back(entry.Name); }),
                  errNone);
        return names;
    }

    /// Runs checks in a process of their own, if `prepare` succeeds there; else skips the test.
    static void InChild(const std::function<bool()>& prepare, const std::function<void()>& check) {
        constexpr int skipped = 77;
        // Output still in the buffer would be copied into the child and printed twice.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            if (!prepare()) {
                _exit(skipped);
            }
            check();
            // _exit runs no destructors or exit handlers that belong to the parent, but neither
            // does it flush, so this has to be done by hand.
            std::fflush(stdout);
            // Failures noted in the child stay in its own memory; the exit code is what carries
            // them to the parent.
            _exit(HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == skipped) {
            // This returns from InChild only, and the caller goes on with the checks after it.
            GTEST_SKIP() << "not possible here";
        }
        // A child killed by a signal has a status other than zero too, so a crash fails the test.
        EXPECT_EQ(status, 0);
    }
};

TEST_F(Search, FollowsTheRulesForMasksAndWildcards) {
    for (const char* name : {"C/a", "C/ab.txt", "C/abc.t", "C/.rc", "C/sub/x.txt"}) {
        Box.Write(name);
    }
    mkfifo(Box.Path("C/pipe").c_str(), 0600);
    Box.Configure("C.label = My backups");
    struct TCase {
        const char* Pattern;
        Byte Mask;
        TNames Names;
        int Error = errNoMoreFiles;
    };
    // "*" without a dot finds only names without an extension. In "a?.*" the question mark may
    // stand for nothing, which lets A in, while ABC is too long. In "a*z.t*" what follows the star
    // is ignored up to the dot. The label is put in upper case and split after eight characters. A
    // missing file just ends the search, but a missing directory is errPathNotFound.
    const TCase cases[] = {
        {"*.*", 0, {"A", "AB.TXT", "ABC.T"}},
        {"*", faAnyFile, {"A", "PIPE", Alias(".rc"), "SUB"}},
        {"*.", faDirectory, {"A", "SUB"}},
        {"a?.*", 0, {"A", "AB.TXT"}},
        {"a*z.t*", 0, {"AB.TXT", "ABC.T"}},
        {"*.*", faVolumeLabel, {"MY BACKU.PS"}},
        {"sub\\*.*", faAnyFile, {".", "..", "X.TXT"}},
        {"sub\\*.txt", faAnyFile, {"X.TXT"}},
        {"sub\\..\\ab.txt", 0, {"AB.TXT"}},
        {"sub", 0, {}},
        {"sub", faDirectory, {"SUB"}},
        {"none", faAnyFile, {}},
        {"none\\*.*", faAnyFile, {}, errPathNotFound},
        {"s*\\*.*", faAnyFile, {}, errPathNotFound},
        {"Q:\\*.*", faAnyFile, {}, errPathNotFound},
    };
    for (const TCase& each : cases) {
        EXPECT_EQ(Found(each.Pattern, each.Mask), each.Names) << each.Pattern;
        EXPECT_EQ(DosError, each.Error) << each.Pattern;
    }
    // Opening a pipe to read would wait for a writer on the host; here it is refused with an
    // error.
    EXPECT_EQ(Contents("PIPE"), "error 5");
}

TEST_F(Search, AnEmptyDirectoryGivesItsDriveNoLabel) {
    EXPECT_THAT(Found("C:\\*.*", faAnyFile), IsEmpty());
    EXPECT_THAT(Found("C:\\C", faAnyFile), IsEmpty());
    // With no label configured the drive goes by its letter. It shows even that only once the root
    // holds something, and then ahead of the file.
    Box.Write("C/file");
    EXPECT_THAT(Found("C:\\*.*", faAnyFile), ElementsAre("C", "FILE"));
}

TEST_F(Search, HoldsSizesAndLocalTimesWithinWhatDosCanSay) {
    // The time zone belongs to the whole process, so it is put back however the test ends.
    const TScopeExit restoreZone([] {
        setenv("TZ", "UTC", 1);
        tzset();
    });
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    Box.Restart();
    Box.Write("C/file");
    // The size exceeds 32 bits. It has to stop at 2^31 - 1 and not wrap round to 705,032,704.
    fs::resize_file(Box.Path("C/file"), 5'000'000'000);
    Box.SetReadOnly("C/file");
    EXPECT_EQ(Entry("FILE").Size, 2'147'483'647);
    EXPECT_EQ(Entry("FILE").Attr, faArchive | faReadOnly);

    // DOS counts seconds in twos, so 59 becomes 58, and begins with 1980. On 31 March 2024 this
    // zone skips from 2:00 to 3:00, so the two middle cases lie on either side of the change.
    const std::pair<DateTime, DateTime> cases[] = {
        {{2024, 2, 29, 23, 59, 59}, {2024, 2, 29, 23, 59, 58}},
        {{2024, 3, 31, 1, 30, 0}, {2024, 3, 31, 1, 30, 0}},
        {{2024, 3, 31, 3, 30, 0}, {2024, 3, 31, 3, 30, 0}},
        {{1960, 6, 1, 12, 0, 0}, {1980, 1, 1, 0, 0, 0}},
    };
    for (const auto& [set, reported] : cases) {
        Box.SetTime("C/file", set);
        EXPECT_EQ(UnpackTime(Entry("FILE").Time), reported);
    }
    // The year has seven bits, and 1980 + 127 = 2107 is the last that fits.
    EXPECT_EQ(UnpackTime(PackTime({2200, 6, 1, 0, 0, 0})), (DateTime{2107, 12, 31, 23, 59, 58}));
}

TEST_F(Search, AWalkReadsEachDirectoryAndExaminesEachEntryOnce) {
    for (const char* name : {"C/a", "C/long name", "C/d1/b", "C/d1/long folder/c", "C/d2/e"}) {
        Box.Write(name);
    }
    TFaultInjector calls;
    EXPECT_EQ(Walked().size(), 8U);
    // C, d1, long folder and d2 are listed once each, although Walk begins two searches in each of
    // them.
    EXPECT_EQ(calls.Count(THostCall::List), 4);
    EXPECT_EQ(calls.Count(THostCall::Open), 4);
    EXPECT_EQ(calls.Count(THostCall::Stat), 8 + 4) << "the entries, and each opened directory";
}

TEST_F(Search, ALaterSearchSeesAFileRewrittenInPlace) {
    std::string contents;
    const auto expectFresh = [&](Byte mask) {
        // Each call makes the file one byte longer, so a remembered size would be wrong.
        Box.Write("C/file", contents += 'x');
        TSearchRec search;
        ASSERT_TRUE(FindFirst("C:\\F*.*", mask, search));
        EXPECT_EQ(search.Size, std::ssize(contents));
    };
    for (const Byte earlier : {faAnyFile, FileSearch, faVolumeLabel, DirectorySearch}) {
        for (const Byte later : {faAnyFile, FileSearch}) {
            Found("C:\\*.*", earlier);
            expectFresh(later);
        }
    }
    // The second search of a walk may use what the first one read. Once the walk is over, the same
    // kind of search has to look again.
    Walked();
    expectFresh(DirectorySearch);
}

TEST_F(Search, WhatVanishesIsLeftOutUnlessItIsTheWholeDrive) {
    for (const char* name : {"C/a", "C/b", "C/d1/x", "C/d2/y", "C/d3/z"}) {
        Box.Write(name);
    }
    TNames names;
    EXPECT_EQ(Walk("C:",
                   [&](const TDosEntry& entry) {
                       names.push_back(entry.Name);
                       Box.Remove(entry.Name == "D1" ? "C/d1" : "C/b");
                       Box.Remove("C/d2");
                   }),
              errNone);
    // The visit to A removes b and d2 before they are reached. D1 is reported and then removed, so
    // X is never seen, yet the walk goes on to D3.
    EXPECT_THAT(names, ElementsAre("A", "D1", "D3", "Z"));
    EXPECT_EQ(Walk("C:", [&](const TDosEntry&) { Box.Remove("C"); }), errDriveNotReady);
}

TEST_F(Search, ADirectoryReplacedBeforeItIsEnteredIsEmpty) {
    for (const char* name : {"C/file/x", "C/link/x", "C/rest/z", "outside/secret"}) {
        Box.Write(name);
    }
    TNames names;
    const auto replace = [&](const TDosEntry& entry) {
        names.push_back(entry.Name);
        if (entry.Name == "FILE") {
            Box.Remove("C/file");
            Box.Write("C/file");
        } else if (entry.Name == "LINK") {
            Box.Remove("C/link");
            std::filesystem::create_symlink(Box.Path("outside"), Box.Path("C/link"));
        }
    };
    EXPECT_EQ(Walk("C:", replace), errNone);
    // Walk calls replace before it enters the folder. Neither X nor SECRET may appear, and the
    // walk must not fail.
    EXPECT_THAT(names, ElementsAre("FILE", "LINK", "REST", "Z"));
}

TEST_F(Search, AnIoErrorAnywhereFailsTheWalkOrIsRetried) {
    for (const char* name : {"C/a", "C/d1/x", "C/d1/d2/y", "C/d3/z"}) {
        Box.Write(name);
    }
    TFaultInjector faults;
    const TNames all = Walked();
    // A clean walk gives the number of host calls; each of them is then made to fail once without
    // a handler and once with one that answers Retry.
    const int calls = faults.Count();
    SysErrorFunc = [](int, int) { return TSysErrorAnswer::Retry; };
    for (int call = 1; call <= calls; ++call) {
        DoneSysError();
        faults.Fail(call, EIO);
        EXPECT_EQ(Walk("C:", [](const TDosEntry&) {}), errReadFault) << call;
        InitSysError();
        faults.Fail(call, EIO);
        EXPECT_EQ(Walked(), all) << call;
    }
}

TEST_F(Search, ADeepTreeNeedsFewDescriptors) {
    constexpr int depth = 2000;
    // A second folder on each level is still to be visited on the way back up.
    TDescriptor level(open(Box.Path("C").c_str(), O_RDONLY));
    std::string path = "C:";
    for (int i = 0; i < depth; ++i) {
        // Going down by descriptor keeps each host path short, however deep the tree gets.
        mkdirat(level.Get(), "d", 0700);
        mkdirat(level.Get(), "e", 0700);
        level = TDescriptor(openat(level.Get(), "d", O_RDONLY));
        path += "\\D";
    }
    rlimit limit = {};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Captured by value before the limit is lowered; a reference would restore 64.
    const TScopeExit restore([limit] { setrlimit(RLIMIT_NOFILE, &limit); });
    limit.rlim_cur = 64;
    setrlimit(RLIMIT_NOFILE, &limit);

    // Two folders on each of 2000 levels make 4000 names. Holding one descriptor open for each
    // level would run out long before that.
    EXPECT_EQ(std::ssize(Walked()), 2 * depth);
    EXPECT_EQ(RmDir(path), errNone);
    EXPECT_FALSE(IsDir(path));
}

TEST_F(Search, DirectoriesThatTheUserMayNotReadAreEmpty) {
    // The modes allow nothing, listing without entering, and entering without listing. All three
    // must look like empty system folders, and what is not listed cannot be erased.
    const std::pair<std::string, mode_t> folders[] = {{"none", 0}, {"r", 0444}, {"wx", 0333}};
    for (const auto& [name, mode] : folders) {
        Box.Write("C/" + name + "/secret");
        chmod(Box.Path("C/" + name).c_str(), mode);
    }
    chmod(Box.Path().c_str(), 0755);
    chmod(Box.Path("C").c_str(), 0755);
    constexpr uid_t nobody = 65534;
    // Root is not bound by these modes, so the child gives up its rights first. It then makes sure
    // that it can still reach the drive.
    InChild([&] { return (geteuid() != 0 || setuid(nobody) == 0) && IsDir("C:\\"); },
            [&] {
                EXPECT_THAT(Walked(), ElementsAre("NONE", "R", "WX"));
                for (const auto& [name, mode] : folders) {
                    EXPECT_EQ(Entry(name).Attr, faDirectory | faSystem);
                    EXPECT_THAT(Found(name + "\\*.*"), ElementsAre(".", ".."));
                    EXPECT_EQ(Erase(name + "\\SECRET"), errFileNotFound);
                }
            });
}

TEST_F(Search, MountsAreSealedAndTheirTroublesAreDosErrors) {
    Box.Write("outside/victim", "safe");
    Box.MakeDirectory("C/bound");
    Box.Write("C/file");
    Box.AddDrive('D');
    Box.AddDrive('E');
    const auto mountOn = [&](const char* point, const std::string& source, unsigned long flags) {
        return mount(source.c_str(), Box.Path(point).c_str(), "tmpfs", flags, "size=4k") == 0;
    };
    InChild(
        [&] {
            // The child gets mounts of its own, made private so that none spreads to the parent.
            // This needs rights that the user may lack, and then the test is skipped.
            return unshare(CLONE_NEWNS) == 0 &&
                   mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mountOn("C/bound", Box.Path("outside"), MS_BIND) &&
                   mountOn("C/file", Box.Path("outside/victim"), MS_BIND) &&
                   mountOn("D", "none", MS_RDONLY) && mountOn("E", "none", 0);
        },
        [&] {
            EXPECT_THAT(Walked(), ElementsAre("FILE", "BOUND"));
            EXPECT_EQ(Entry("BOUND").Attr, faDirectory | faSystem);
            EXPECT_EQ(Erase("BOUND\\VICTIM"), errFileNotFound);
            EXPECT_EQ(RmDir("BOUND"), errAccessDenied);
            TFile file;
            EXPECT_EQ(file.Open("BOUND\\NEW", stCreate), errAccessDenied);
            EXPECT_EQ(file.Open("FILE", stCreate), errAccessDenied);
            EXPECT_EQ(file.Open("D:\\NEW", stCreate), errWriteProtected);
            EXPECT_EQ(file.Open("E:\\NEW", stCreate), errNone);
            // The drive holds 4 kB, so 200,000 bytes cannot fit.
            EXPECT_EQ(file.Write(0, std::vector<Byte>(200'000)), errDiskFull);
        });
    // Bind mounts show the same file under another path, so a change made through either of them
    // would be seen here.
    EXPECT_EQ(Box.Read("outside/victim"), "safe");
}

} // namespace
} // namespace tavrolin
