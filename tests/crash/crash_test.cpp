// Kills the program before each of the host calls of everything that writes, and starts it again.

#include "scanstore/catalogue.h"
#include "support/app/program_test.h"
#include "support/host/fault_injector.h"
#include "windows/compare/comparison_file.h"

#include <map>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

namespace tavrolin {
namespace {

using testing::AnyOf;

using TAction = std::function<void()>;
/// Contents by host name.
using TFiles = std::map<std::string, std::string>;
using TScans = std::multiset<std::string>;

// How a child process ends. A sanitizer that stops it uses neither.
constexpr int Killed = 40;
constexpr int Finished = 41;

class Crash : public TProgramTest {
protected:
    Crash() {
        Box.Write("C/docs/letter.txt", "Dear");
        Start();
        TakeScan("First");
        TakeScan("Second");
        TakeScan("Third");
    }

    /// Starts the program, does `prepare`, and is killed during `action`: once for each host call,
    /// always from the same files. `check` sees each state in which that leaves the disk.
    void KillAtEveryCall(const TAction& prepare, const TAction& action, const TAction& check) {
        Stop();
        Before = Files();
        ASSERT_EQ(RunChild(prepare, action, std::numeric_limits<int>::max()), Finished);
        After = Files();
        ASSERT_NE(After, Before);

        std::set<TFiles> seen;
        for (int call = 1, status = Killed; status == Killed && !HasFailure(); ++call) {
            SCOPED_TRACE("killed before call " + std::to_string(call));
            Restore();
            status = RunChild(prepare, action, call);
            ASSERT_THAT(status, AnyOf(Killed, Finished));
            if (seen.insert(Files()).second) {
                check();
                Stop();
            }
        }
        EXPECT_GT(seen.size(), 2U) << "No kill fell in the middle of the work";
    }

    /// Every file with this ending is as it was before the action, or as the whole action leaves
    /// it.
    void ExpectOldOrNew(std::string_view ending) const {
        const auto pick = [&](TFiles files) {
            std::erase_if(files, [&](const auto& file) { return !file.first.ends_with(ending); });
            return files;
        };
        EXPECT_THAT(pick(Files()), AnyOf(pick(Before), pick(After)));
    }

    /// Restarts. The catalogue lists each of `earlier` and nothing twice, unless it is missing;
    /// a rebuild then finds every scan file sound, and gives `earlier` with or without `other`.
    void ExpectScansWhole(const TScans& earlier, const std::string& other) {
        ExpectOldOrNew(".kvt");
        TScans all = earlier;
        all.insert(other);
        const bool missing = !Box.Exists("Z/Quenmora.cat");
        Launch().Press(kbEnter);
        if (missing) {
            App().Click("Set data path").Press(kbEnter).Click("Yes");
        } else {
            EXPECT_THAT(Catalogued(), AnyOf(earlier, all));
        }
        StartRebuild({"Perform detailed"});
        ASSERT_THAT(Screen(), Not(Shows("Error")));
        App().Click("Save");
        EXPECT_THAT(Catalogued(), AnyOf(earlier, all));
        ExpectOldOrNew(".kvt");
    }

    static TScans Catalogued() {
        TScans descriptions;
        for (int index = 0; Catalogue && index < Catalogue->Count(); ++index) {
            descriptions.insert(Catalogue->LoadRecord(index).value().Description);
        }
        return descriptions;
    }

private:
    int RunChild(const TAction& prepare, const TAction& action, int fatalCall) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            Start();
            prepare();
            TFaultInjector faults;
            faults.Before(fatalCall, [] { _exit(Killed); });
            action();
            std::fflush(stdout);
            _exit(HasFailure() ? EXIT_FAILURE : Finished);
        }
        int status = 0;
        const bool exited = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
        return exited ? WEXITSTATUS(status) : -1;
    }

    TFiles Files() const {
        TFiles files;
        for (const std::string& name : Box.List("Z")) {
            if (!name.ends_with(".hlp")) {
                files[name] = Box.Read("Z/" + name);
            }
        }
        return files;
    }

    void Restore() const {
        for (const auto& [name, contents] : Files()) {
            Box.Remove("Z/" + name);
        }
        for (const auto& [name, contents] : Before) {
            Box.Write("Z/" + name, contents);
        }
    }

    TFiles Before;
    TFiles After;
};

TEST_F(Crash, StoreScan) {
    KillAtEveryCall([&] { App().Press(kbF2).Choose("C: [").Press(kbEnter).Type("New"); },
                    [&] { App().Press(kbEnter); },
                    [&] {
                        ExpectScansWhole({"First", "Second", "Third"}, "New");
                    });
}

TEST_F(Crash, DeleteScan) {
    KillAtEveryCall([&] { Menu("Scans", "Delete Scan...").Press(kbDel); }, [&] { App().Type("y"); },
                    [&] {
                        ExpectScansWhole({"Second", "Third"}, "First");
                    });
}

TEST_F(Crash, SaveRebuiltCatalogue) {
    Box.Write("Z/Quenmora.old", "older");
    Box.Write("Z/Quenmora.cat", Box.Read("Z/Quenmora.cat").substr(0, 2 * ScanHeaderSize));
    KillAtEveryCall([&] { StartRebuild(); }, [&] { App().Click("Save"); },
                    [&] {
                        ExpectScansWhole({"First", "Second"}, "Third");
                        EXPECT_EQ(Catalogued().size(), 3U);
                    });
}

TEST_F(Crash, SaveOptions) {
    Menu("Options", "Save options");
    // A scan that was viewed joins the recent list, which is saved with the options.
    KillAtEveryCall([&] { App().Press(kbF3).Press(kbEnter).Press(kbAltF3); },
                    [&] { Menu("Options", "Save options"); },
                    [&] {
                        ExpectOldOrNew(".cfg");
                        Start();
                        EXPECT_THAT(Screen(), Not(Shows("Error")));
                        EXPECT_EQ(Catalogued().size(), 3U);
                    });
}

TEST_F(Crash, SaveComparisonOverItsFile) {
    TDifferenceList list;
    for (const char* name : {"ONE", "TWO", "THREE"}) {
        list.Insert(3, "C:\\", name, {.Kind = dfAdded});
    }
    ASSERT_TRUE(WriteComparisonFile("Z:\\kept.kvu", list));
    const auto open = [&] { Menu("Comparisons", "View/Edit...").Type("kept").Press(kbEnter); };
    KillAtEveryCall(
        [&] {
            open();
            App().Press(kbDel).Click("Save").Press(kbEnter);
        },
        [&] { App().Press(kbEnter); },
        [&] {
            ExpectOldOrNew(".kvu");
            Start();
            open();
            EXPECT_THAT(Screen(), AnyOf(Shows("(3 in list)"), Shows("(2 in list)")));
        });
}

} // namespace
} // namespace tavrolin
