/*
 * Runs TUndoRun over lists of differences in a sandbox of real files and checks what is deleted,
 * what stays and which errors are reported. A test writes files, inserts entries for them into
 * List, stamps these where time and size matter, and calls Undo, which steps the run to its end.
 * The fixture is itself the TUndoUser that the run calls back: it answers questions and failures
 * from one queue and records paths and error codes. Outcomes are read from the entries in list
 * order, not in the order of deletion.
 */
#include "platform/dos/directory.h"
#include "platform/dos/errors.h"
#include "platform/dos/host/names.h"
#include "platform/dos/search.h"
#include "platform/streams/memory_stream.h"
#include "shell/controls/commands.h"
#include "support/host/sandbox.h"
#include "windows/undo/undo_run.h"

#include <gmock/gmock.h>

#include <deque>
#include <functional>

#include <sys/stat.h>

namespace tavrolin {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::Each;
using testing::ElementsAre;
using TOutcomes = std::vector<int>;

constexpr Byte DriveC = 3;
constexpr Byte Everything = udFiles | udDirectories;
constexpr TChangeRec NewFile = {.Kind = dfAdded, .NewAttr = faArchive};
constexpr TChangeRec NewDirectory = {.Kind = dfAdded, .NewAttr = faDirectory};

class UndoRun : public testing::Test, public TUndoUser {
protected:
    // The run refuses an entry whose drive is not that of the second scan with errNotSameDevice,
    // so the list has to name C: before entries there can be deleted.
    UndoRun() { List.Second.Drive = DriveC; }

    /// Gives each added file of the list the time, size and kind that it has now, as a scan would.
    void Stamp() {
        // Kind is compared for equality, so dfAdded | dfSize is passed over, as are directories
        // and names that are not found; they keep the values they were inserted with. A file
        // changed after this call no longer matches its entry.
        for (TDifference& item : List) {
            TSearchRec found;
            if (item.Change.Kind == dfAdded && (item.Change.NewAttr & faDirectory) == 0 &&
                FindFirst(item.DirPath() + item.Name, faAnyFile, found)) {
                item.Change.NewTime = found.Time;
                item.Change.NewSize = found.Size;
                item.Change.NewAttr = found.Attr;
            }
        }
    }

    /// Gives the answers in turn, and after them skips each failure.
    TOutcomes Undo(Byte options = Everything, std::deque<Word> answers = {}) {
        Answers = std::move(answers);
        TUndoRun run(List, options, *this);
        while (run.HasMore()) {
            run.NextStep();
        }
        EXPECT_THAT(Answers, testing::IsEmpty());
        // The outcomes are copied while the run still exists. Its destructor sets the marks back
        // to zero, so a caller that read the list after this method would find none.
        return Outcomes();
    }

    TOutcomes Outcomes() const {
        TOutcomes outcomes;
        for (const TDifference& item : List) {
            outcomes.push_back(item.Marked);
        }
        return outcomes;
    }

    void ShowItem(const std::string& path) override { Shown.push_back(path); }
    Word ConfirmDeletion(const std::string&) override { return Answer(); }
    Word ReportFailure(const TDifference&, int error) override {
        Errors.push_back(error);
        return Answer();
    }

    // Confirmations and failures share one queue, so answers must stand in the order in which the
    // questions arise. With cmYes and cmSkip for a read-only file, the first permits the deletion
    // and the second answers its failure.
    Word Answer() {
        if (Answers.empty()) {
            return cmSkip;
        }
        const Word answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    TSandbox Box;
    TDifferenceList List;
    std::deque<Word> Answers;
    std::vector<std::string> Shown;
    std::vector<int> Errors;
};

TEST_F(UndoRun, DeletesOnlyAdditionsFilesFirstAndDirectoriesFromTheInsideOut) {
    for (const char* file : {"C/app/lib/a.so", "C/app/run", "C/changed", "C/back", "C/odd"}) {
        Box.Write(file);
    }
    List.Insert(DriveC, "C:\\", "BACK", {.Kind = dfDeleted});
    List.Insert(DriveC, "C:\\", "CHANGED", {.Kind = dfSize});
    // An addition combined with another difference does not count as an addition, so this file
    // stays and its outcome remains 0.
    List.Insert(DriveC, "C:\\", "ODD", {.Kind = dfAdded | dfSize});
    List.Insert(DriveC, "C:\\", "APP", NewDirectory);
    List.Insert(DriveC, "C:\\APP\\", "RUN", NewFile);
    List.Insert(DriveC, "C:\\APP\\", "LIB", NewDirectory);
    List.Insert(DriveC, "C:\\APP\\LIB\\", "A.SO", NewFile);
    Stamp();

    EXPECT_THAT(Undo(), ElementsAre(0, 0, 0, uoDeleted, uoDeleted, uoDeleted, uoDeleted));
    // Files go first, in list order. LIB then goes before APP, although it is listed after it,
    // because APP cannot be removed while LIB is inside.
    EXPECT_THAT(Shown,
                ElementsAre("C:\\APP\\RUN", "C:\\APP\\LIB\\A.SO", "C:\\APP\\LIB", "C:\\APP"));
    EXPECT_THAT(Box.List("C"), ElementsAre("back", "changed", "odd"));
}

TEST_F(UndoRun, FollowsItsOptionsAndEveryAnswerAndLeavesNoOutcomesBehind) {
    // The second and the third file are read-only.
    const char* const files[] = {"C/a", "C/b", "C/c", "C/dir/d"};
    List.Insert(DriveC, "C:\\", "A", NewFile);
    List.Insert(DriveC, "C:\\", "B", NewFile);
    List.Insert(DriveC, "C:\\", "C", NewFile);
    List.Insert(DriveC, "C:\\DIR\\", "D", NewFile);
    List.Insert(DriveC, "C:\\", "DIR", NewDirectory);

    constexpr Byte asking = Everything | udPrompt;
    constexpr int gone = uoDeleted, failed = uoFailed, kept = uoDeclined;
    // Outcomes stand in list order: A, B, C, D, DIR. In the fifth case A is declined, B is
    // confirmed, fails as read-only and is skipped, C is declined, D deleted and DIR declined: six
    // answers, one failure. After cmSkipAll for B, C fails without being reported. With
    // udDirectories alone DIR fails because D is still in it. cmOK answers no confirmation and
    // ends the run as cmCancel does.
    const struct {
        Byte Options;
        std::deque<Word> Answers;
        TOutcomes Outcomes;
        std::size_t Failures;
    } cases[] = {
        {udPrompt, {}, {0, 0, 0, 0, 0}, 0},
        {udFiles, {cmSkipAll}, {gone, failed, failed, gone, 0}, 1},
        {udDirectories, {}, {0, 0, 0, 0, failed}, 1},
        {Everything, {cmCancel}, {gone, failed, 0, 0, 0}, 1},
        {asking, {cmNo, cmYes, cmSkip, cmNo, cmYes, cmNo}, {kept, failed, kept, gone, kept}, 1},
        {asking, {cmNo, cmYesAll}, {kept, failed, failed, gone, gone}, 2},
        {asking, {cmYes, cmNoAll}, {gone, kept, kept, kept, kept}, 0},
        {asking, {cmYes, cmCancel}, {gone, 0, 0, 0, 0}, 0},
        {asking, {cmOK}, {0, 0, 0, 0, 0}, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        for (const char* file : files) {
            // Removing first gives a new file without the read-only attribute from the case
            // before. Writing C/dir/d also brings back DIR where a case has deleted it.
            Box.Remove(file);
            Box.Write(file);
        }
        Box.SetReadOnly("C/b");
        Box.SetReadOnly("C/c");
        Stamp();
        Errors.clear();

        EXPECT_EQ(Undo(each.Options, each.Answers), each.Outcomes);
        EXPECT_EQ(Errors.size(), each.Failures);
        for (std::size_t i = 0; i < std::size(files); ++i) {
            EXPECT_EQ(Box.Exists(files[i]), each.Outcomes[i] != gone) << files[i];
        }
        EXPECT_THAT(Outcomes(), Each(0));
    }
}

TEST_F(UndoRun, RefusesEveryPathThatIsNotPlain) {
    const char* const files[] = {
        "C/old.txt",          "C/old",     "C/dir/old.txt",  "C/longname.txt",
        "C/longname/old.txt", "Z/old.txt", "outside/old.txt"};
    for (const char* file : files) {
        Box.Write(file);
    }
    Box.MakeDirectory("C/empty");
    ASSERT_EQ(ChDir("C:\\DIR"), errNone);

    // Path and name must each be well formed, not just their sum: C:\OL and D.TXT join to the
    // existing C:\OLD.TXT. LONGNAME1.TXT would hit LONGNAME.TXT if cut to eight characters. OLD\0X
    // needs its s suffix, since a plain literal would end at the NUL. The Z: path is listed under
    // drive C, so letter and number disagree.
    const std::pair<std::string, std::string> forged[] = {
        {"", "OLD.TXT"},          {"C:", "OLD.TXT"},         {"\\", "OLD.TXT"},
        {"C:..\\", "OLD.TXT"},    {"", "C:\\OLD.TXT"},       {"C:\\", "DIR\\OLD.TXT"},
        {"C:\\OL", "D.TXT"},      {"C:\\DIR\\..\\", "OLD"},  {"C:\\DIR\\", "..\\OLD"},
        {"C:\\.\\", "OLD.TXT"},   {"C:\\\\", "OLD.TXT"},     {"C:\\", "../outside/old.txt"},
        {"C:/", "OLD.TXT"},       {"C:\\", "*.*"},           {"C:\\", "OLD.TX?"},
        {"C:\\D*\\", "OLD.TXT"},  {"C:\\", "LONGNAME1.TXT"}, {"C:\\LONGNAME1\\", "OLD.TXT"},
        {"C:\\", "OLD.TXT1"},     {"C:\\", "OLD."},          {"C:\\", "OLD "},
        {"C:\\", "OLD\0X"s},      {"C:\\EMPTY\\", "."},      {"C:\\EMPTY\\", ""},
        {"C:\\EMPTY\\X\\", ".."}, {"C:\\", "EMPTY\\"},       {"Z:\\", "OLD.TXT"},
    };
    for (const auto& [path, name] : forged) {
        List.Insert(DriveC, path, name, NewFile);
        List.Insert(DriveC, path, name, NewDirectory);
    }

    EXPECT_THAT(Undo(), Each(uoFailed));
    EXPECT_THAT(Errors, Each(errAccessDenied));
    for (const char* file : files) {
        EXPECT_TRUE(Box.Exists(file)) << file;
    }
    EXPECT_TRUE(Box.Exists("C/empty"));
}

TEST_F(UndoRun, ActsOnlyOnTheDriveOfTheSecondScan) {
    Box.AddDrive('D');
    Box.Write("C/old.txt");
    Box.Write("D/old.txt");
    List.Insert(3, "C:\\", "OLD.TXT", NewFile);
    List.Insert(4, "D:\\", "OLD.TXT", NewFile);
    List.Insert(0, "?:\\", "OLD.TXT", NewFile);
    Stamp();
    List.Second.Drive = 4;

    EXPECT_THAT(Undo(), ElementsAre(uoFailed, uoDeleted, uoFailed));
    EXPECT_THAT(Errors, Each(errNotSameDevice));
    EXPECT_TRUE(Box.Exists("C/old.txt"));
    EXPECT_FALSE(Box.Exists("D/old.txt"));
}

TEST_F(UndoRun, ErasesAFileOnlyAsTheComparisonSawIt) {
    const DateTime then = {2024, 3, 1, 9, 5, 0};
    const auto write = [&](const std::string& file, std::string_view contents = "") {
        Box.Write(file, contents);
        Box.SetTime(file, then);
    };
    const auto link = [&](const std::string& file, const std::string& target) {
        fs::create_symlink(target, Box.Path(file));
        Box.SetTime(file, then);
    };
    const auto replace = [&](const std::string& file, const std::function<void()>& make) {
        // The parameters file and make are copied because the returned function runs after they
        // are gone. Setting the time again hides the replacement from a comparison of times.
        return [&, file, make] {
            Box.Remove(file);
            make();
            Box.SetTime(file, then);
        };
    };
    // Four digits of the hash give these two long names one alias.
    ASSERT_EQ(DosNameOf("IMG_001023.jpeg"), DosNameOf("IMG_002686.jpeg"));
    const std::function<void()> nothing = [] {};
    // The size of a symbolic link is the length of its target, so in tolink the 14 characters of
    // the target equal the 14 bytes of the file replaced, and in wasalink both sizes are 3. A pipe
    // and an empty file both have size 0. With equal times as well, the kind has to tell them
    // apart.
    const struct {
        const char* Name;
        std::function<void()> Before;
        std::function<void()> After;
        int Outcome;
    } cases[] = {
        {"same", [&] { write("C/same", "kept as it was"); }, nothing, uoDeleted},
        {"odd",
         [&] {
             write("C/odd");
             // DOS times count in steps of two seconds, so the odd second is lost when packed. The
             // file must still match its own entry.
             Box.SetTime("C/odd", {2024, 3, 1, 9, 5, 1});
         },
         nothing, uoDeleted},
        {"sparse",
         [&] {
             Box.Write("C/sparse");
             fs::resize_file(Box.Path("C/sparse"), std::uintmax_t{5} << 30);
         },
         nothing, uoDeleted},
        {"link", [&] { link("C/link", "elsewhere"); }, nothing, uoDeleted},
        {"grown", [&] { write("C/grown", "short"); }, [&] { write("C/grown", "longer"); },
         uoFailed},
        {"touched", [&] { write("C/touched", "contents"); },
         [&] {
             Box.SetTime("C/touched", {2024, 3, 1, 9, 5, 2});
         },
         uoFailed},
        {"nowdir", [&] { write("C/nowdir"); },
         replace("C/nowdir", [&] { Box.MakeDirectory("C/nowdir"); }), uoFailed},
        {"Makefile", [&] { write("C/Makefile", "all:"); },
         [&] {
             Box.Remove("C/Makefile");
             write("C/makefile", "all:");
             Box.SetTime("C/makefile", {2024, 3, 1, 9, 5, 4});
         },
         uoFailed},
        {"IMG_001023.jpeg", [&] { write("C/IMG_001023.jpeg", "fourteen bytes"); },
         [&] {
             Box.Remove("C/IMG_001023.jpeg");
             // Alias and time equal those of the listed file, so the size must give this one away:
             // 21 bytes instead of 14.
             write("C/IMG_002686.jpeg", "twenty-one bytes here");
         },
         uoFailed},
        // Entries of another kind, with the listed size and time.
        {"tolink", [&] { write("C/tolink", "fourteen bytes"); },
         replace("C/tolink", [&] { fs::create_symlink("fourteen bytes", Box.Path("C/tolink")); }),
         uoFailed},
        {"topipe", [&] { write("C/topipe"); },
         replace("C/topipe", [&] { ASSERT_EQ(mkfifo(Box.Path("C/topipe").c_str(), 0600), 0); }),
         uoFailed},
        {"wasalink", [&] { link("C/wasalink", "abc"); },
         replace("C/wasalink", [&] { Box.Write("C/wasalink", "abc"); }), uoFailed},
    };
    // One run serves the whole table: the files are made and listed, then stamped together, and
    // changed only after that.
    for (const auto& each : cases) {
        each.Before();
        List.Insert(DriveC, "C:\\", DosNameOf(each.Name).Text(), NewFile);
    }
    Stamp();
    TOutcomes outcomes;
    for (const auto& each : cases) {
        each.After();
        outcomes.push_back(each.Outcome);
    }

    EXPECT_EQ(Undo(), outcomes);
    EXPECT_THAT(Errors, Each(errFileChanged));
    EXPECT_THAT(Box.List("C"), ElementsAre("IMG_002686.jpeg", "grown", "makefile", "nowdir",
                                           "tolink", "topipe", "touched", "wasalink"));
}

TEST_F(UndoRun, APathThatWasCutInItsFileDoesNotPassForAShorterOne) {
    // The first 255 characters are the whole path of the directory above.
    std::string path = "C:\\";
    std::string host = "C/";
    while (path.size() < MaxStoredString) {
        path += "ABCDEFGH\\";
        host += "abcdefgh/";
    }
    ASSERT_EQ(path.size(), MaxStoredString);
    Box.Write(host + "name");
    Box.Write(host + "new/name");
    TDifferenceList found;
    found.Insert(DriveC, path + "NEW\\", "NAME", NewFile);
    TMemoryStream file;
    found.Store(file);
    file.Seek(0);
    List = TDifferenceList(file);

    EXPECT_THAT(Undo(), ElementsAre(uoFailed));
    EXPECT_TRUE(Box.Exists(host + "name"));
}

TEST_F(UndoRun, LeavesWhatHasTakenAnAdditionsPlaceOrSharesItsName) {
    Box.Write("outside/file");
    Box.MakeDirectory("C/wasfile");
    Box.Write("C/wasdir");
    Box.Write("C/filled/later");
    Box.Write("C/Makefile");
    Box.Write("C/makefile");
    fs::create_symlink(Box.Path("outside"), Box.Path("C/swapped"));
    // Without faDirectory in NewAttr the entry is a file, whatever OldAttr says. Taken for a
    // directory, it would cost the empty one now in its place.
    List.Insert(DriveC, "C:\\", "WASFILE", {.Kind = dfAdded, .OldAttr = faDirectory});
    List.Insert(DriveC, "C:\\", "WASDIR", NewDirectory);
    List.Insert(DriveC, "C:\\", "FILLED", NewDirectory);
    // Makefile and makefile are the same name to DOS, so neither entry tells for certain which
    // file was added, and both files stay.
    List.Insert(DriveC, "C:\\", "MAKEFILE", NewFile);
    List.Insert(DriveC, "C:\\", AliasOf("makefile", 1).Text(), NewFile);
    List.Insert(DriveC, "C:\\", "SWAPPED", NewDirectory);
    // SWAPPED is now a link that leads out of the drive. Following it would delete outside/file
    // through an entry that looks like one on C:.
    List.Insert(DriveC, "C:\\SWAPPED\\", "FILE", NewFile);

    EXPECT_THAT(Undo(), Each(uoFailed));
    EXPECT_THAT(Box.List("C"),
                ElementsAre("Makefile", "filled", "makefile", "swapped", "wasdir", "wasfile"));
    EXPECT_TRUE(Box.Exists("outside/file"));
}

} // namespace
} // namespace tavrolin
