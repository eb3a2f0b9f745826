/*
 * Checks how host file names become DOS names and how DOS names lead back to host files, in a
 * sandbox whose directory C serves as drive C. The tests write host files through Box, act on them
 * through DOS calls such as Found, Erase and Rename, and then look at the host side again. The
 * table of aliases comes first, then clashes of two host names, which have to block every change.
 * The later tests alter the tree between or during DOS calls, with TFaultInjector choosing the
 * moment, to show that remembered directories and paths do not go stale.
 */
#include "dos_fixture.h"

#include "platform/base/code_page.h"
#include "platform/dos/path.h"

#include <cstdio>
#include <map>

namespace tavrolin {
namespace {

namespace fs = std::filesystem;

class Names : public TDosTest {
protected:
    /// Two long names with the same alias.
    static std::pair<std::string, std::string> ClashingPair() {
        // Maps each alias to the first name that produced it. The loop has no limit of its own; it
        // ends because names of eight and three characters are finite in number.
        std::map<std::string, std::string> byAlias;
        for (int number = 0;; ++number) {
            const std::string name = "photo " + std::to_string(number) + ".jpeg";
            // If the alias is already there, emplace leaves the old entry alone, so first->second
            // is the earlier name and name the later one.
            if (const auto [first, isNew] = byAlias.emplace(Alias(name), name); !isNew) {
                return {first->second, name};
            }
        }
    }
};

// Stored scans hold these names. If this test fails, mend the code, not the table.
TEST_F(Names, AreFixedForEver) {
    // A name that fits is only put in upper case. Any other keeps up to three usable characters,
    // then a tilde and four more characters, then up to three of the extension: "holiday
    // photo.jpeg" gives HOL~RY87.JPE. Dots inside the stem, control characters, wildcards and
    // broken UTF-8 drop out, so "a.tar.gz" starts with ATA, and "..." has nothing left before its
    // tilde.
    const std::pair<std::string, std::string> cases[] = {
        {"readme.txt", "README.TXT"},
        {"12345678.a~$", "12345678.A~$"},
        {"ééééééé.ü", "ééééééé.ü"_cp},
        {"holiday photo.jpeg", "HOL~RY87.JPE"},
        {"123456789", "123~0F8N"},
        {".bashrc", "BAS~LGU9"},
        {"a.tar.gz", "ATA~F5D5.GZ"},
        {"dot.", "DOT~OO5Y"},
        {"...", "~NAMM"},
        {"..\\..\\up", "~MCDL.UP"},
        {"a\033b*", "AB~DWBW"},
        {"日本.txt", "~6PHF.TXT"},
        {"x\202y", "XY~I27Q"},
    };
    for (const auto& [hostName, dosName] : cases) {
        EXPECT_TRUE(IsDosName(dosName)) << dosName;
        // The host name is also the contents, so reading through the DOS name proves that it leads
        // to this very file.
        Box.Write("C/" + hostName, hostName);
        EXPECT_THAT(Found("C:\\*.*"), ElementsAre(dosName));
        EXPECT_EQ(Contents(dosName), hostName);
        // Empties the drive for the next case, whose search must find one entry only.
        EXPECT_EQ(Erase(dosName), errNone) << dosName;
    }
}

TEST_F(Names, AnAliasOutlivesItsSiblings) {
    Box.Write("C/holiday photo 1.jpeg");
    Box.Write("C/holiday photo 2.jpeg");
    // An alias counted from the siblings, as in ~1 and ~2, would mean another file once number 1
    // is gone and number 0 has come. This one must still erase number 2 after both changes and a
    // restart.
    const std::string alias = Alias("holiday photo 2.jpeg");
    ASSERT_EQ(Entry(alias).Name, alias);
    Box.Remove("C/holiday photo 1.jpeg");
    Box.Write("C/holiday photo 0.jpeg");
    Box.Restart();
    EXPECT_EQ(Erase(alias), errNone);
    EXPECT_THAT(Box.List("C"), ElementsAre("holiday photo 0.jpeg"));
}

TEST_F(Names, ClashingEntriesAreAllReadableAndNoneCanBeDestroyed) {
    // Covers both kinds of clash: long names that share an alias, and short names that differ only
    // in case.
    for (const auto& [first, second] : {ClashingPair(), {"Makefile", "makefile"}}) {
        Box.Remove("C/dir");
        Box.Write("C/dir/" + first, first);
        Box.Write("C/dir/" + second, second);
        Box.Write("C/other");
        TNames contents;
        for (const std::string& name : Found("DIR\\*.*", 0)) {
            const std::string path = "DIR\\" + name;
            // Each file is read before anything is tried on it, so the second reading also shows
            // that the attempts on the first did no harm.
            contents.push_back(Contents(path));
            EXPECT_EQ(Erase(path), errAccessDenied);
            EXPECT_EQ(Rename(path, "NEW"), errAccessDenied);
            // Erasing, renaming, replacing and creating anew would each lose a file, so all four
            // are refused.
            EXPECT_EQ(RenameOver("OTHER", path), errAccessDenied);
            EXPECT_EQ(TFile().Open(path, stCreate), errAccessDenied);
        }
        // Holds only if the two entries are listed under two different DOS names, each opening its
        // own file.
        EXPECT_THAT(contents, UnorderedElementsAre(first, second));
    }
}

TEST_F(Names, NothingIsErasedBelowAnAmbiguousDirectory) {
    Box.Write("C/Docs/a/file");
    Box.Write("C/docs/a/file");
    for (const std::string& name : Found("*.*")) {
        EXPECT_THAT(Found(name + "\\A\\*.*", 0), ElementsAre("FILE"));
        // FILE is unique in its directory, but the DOS path could mean Docs or docs, so the
        // ambiguity above it is enough to refuse.
        EXPECT_EQ(Erase(name + "\\A\\FILE"), errAccessDenied);
    }
}

TEST_F(Names, AClashThatArisesBetweenTwoErasuresIsNoticed) {
    const auto [name, rival] = ClashingPair();
    for (const bool kernelReports : {true, false}) {
        Box.Write("C/first");
        Box.Write("C/" + name);
        Box.Restart();
        TFaultInjector faults;
        if (!kernelReports) {
            // The host answers ENOSPC when no more watches can be had. The clash must then be
            // found without reports of changes.
            faults.FailFrom(1, ENOSPC, THostCall::Watch);
        }
        // In the midst of our own change, where no time stamp could give it away.
        faults.Before(
            1, [&, path = "C/" + rival] { Box.Write(path); }, THostCall::Remove);
        ASSERT_EQ(Erase("FIRST"), errNone);
        EXPECT_EQ(Erase(Alias(name)), errAccessDenied);
        // Without its rival the alias is unique again. The last erasure then leaves the drive
        // empty for the second round.
        Box.Remove("C/" + rival);
        EXPECT_EQ(Erase(Alias(name)), errNone);
    }
}

TEST_F(Names, WorkingThroughADirectoryByNameDoesNotReadItEachTime) {
    constexpr int files = 300;
    const auto name = [](int number) { return "long name " + std::to_string(number); };
    for (int number = 0; number < files; ++number) {
        Box.Write("C/dir/" + name(number));
    }
    // No fault is set, so this one only counts. Three DOS calls for each of 300 files give 900
    // occasions to list the directory, and fewer than 30 listings are allowed.
    TFaultInjector calls;
    for (int number = 0; number < files; ++number) {
        const std::string path = "DIR\\" + Alias(name(number));
        ASSERT_EQ(Found(path).size(), 1U);
        ASSERT_EQ(Erase(path), errNone);
        // What is remembered of the directory has to follow our own erasures, or the file would
        // still be found here.
        ASSERT_THAT(Found(path), IsEmpty());
    }
    EXPECT_LT(calls.Count(THostCall::List), files / 10);
}

TEST_F(Names, NoPathClimbsOutOfItsDrive) {
    Box.Write("outside/victim", "safe");
    Box.MakeDirectory("C/dir");
    using namespace std::string_literals;
    // The s suffix keeps the whole string where a zero byte stands in the middle; a plain literal
    // would end there. A ".." that stays within the drive is allowed elsewhere, so it is the step
    // above the root that must fail here.
    for (const std::string& path :
         {"..\\outside\\victim"s, "DIR\\..\\..\\OUTSIDE\\VICTIM"s, "../outside/victim"s,
          "DIR/../../outside/victim"s, "..\0\\outside\\victim"s, ".. \\outside\\victim"s,
          "...\\outside\\victim"s, "DIR\\*.*"s, "C:" + Box.Path("outside/victim").string()}) {
        EXPECT_EQ(Erase(path), errPathNotFound) << path;
        EXPECT_EQ(TFile().Open(path, stCreate), errPathNotFound) << path;
        EXPECT_EQ(MkDir(path), errPathNotFound) << path;
    }
    EXPECT_EQ(Box.Read("outside/victim"), "safe");
}

TEST_F(Names, LinksAreNeverFollowed) {
    Box.Write("outside/victim", "safe");
    fs::create_symlink(Box.Path("outside"), Box.Path("C/dir"));
    fs::create_symlink(Box.Path("outside/victim"), Box.Path("C/file"));
    // Creating a file through this link would bring outside/new into being, which the listing at
    // the end would show.
    fs::create_symlink(Box.Path("outside/new"), Box.Path("C/dangling"));
    EXPECT_FALSE(IsDir("DIR"));
    EXPECT_THAT(Found("DIR\\*.*"), IsEmpty());
    EXPECT_EQ(Erase("DIR\\VICTIM"), errPathNotFound);
    for (const char* name : {"DIR", "FILE", "DANGLING"}) {
        EXPECT_EQ(Entry(name).Attr, faSystem);
        EXPECT_EQ(TFile().Open(name, stCreate), errAccessDenied);
        // Erasing takes away the link itself and leaves its target alone.
        EXPECT_EQ(Erase(name), errNone);
    }
    EXPECT_THAT(Box.List("outside"), ElementsAre("victim"));
    EXPECT_EQ(Box.Read("outside/victim"), "safe");
}

TEST_F(Names, ALinkSwappedInAtAnyMomentIsNotFollowed) {
    Box.Write("outside/file", "safe");
    Box.Write("outside/secret");
    // In round n the swap happens just before host call n. The first round with fewer than n calls
    // leaves the swap unfired and ends the loop, so by then each call has had its turn.
    for (int call = 1, swapped = 1; swapped != 0; ++call) {
        Box.Remove("C/dir");
        Box.Remove("C/moved");
        Box.Write("C/dir/file");
        TFaultInjector faults;
        faults.Before(call, [&] {
            fs::rename(Box.Path("C/dir"), Box.Path("C/moved"));
            fs::create_symlink(Box.Path("outside"), Box.Path("C/dir"));
        });
        TSearchRec parent;
        FindFirst("C:\\D*.*", faDirectory, parent);
        EXPECT_THAT(Found("C:\\DIR\\S*.*"), IsEmpty());
        // Success and failure are both right, depending on the moment of the swap. What counts is
        // that the file outside keeps its contents.
        std::ignore = TFile().Open("C:\\DIR\\FILE", stCreate);
        std::ignore = Erase("C:\\DIR\\FILE");
        ASSERT_EQ(Box.Read("outside/file"), "safe") << "swapped before call " << call;
        swapped = faults.Fired() ? 1 : 0;
    }
}

TEST_F(Names, AnEraserFindsEachPathAfresh) {
    for (const std::string moved : {"C", "C/dir", "C/dir/sub"}) {
        for (const bool link : {false, true}) {
            SCOPED_TRACE(moved + (link ? " became a link" : " was replaced"));
            Box.Write("C/dir/sub/first");
            Box.Write("C/dir/sub/second");
            TEraser eraser;
            ASSERT_EQ(eraser.Erase("C:\\DIR\\SUB\\FIRST"), errNone);

            fs::rename(Box.Path(moved), Box.Path("outside"));
            // The drive's own directory is never made a link, so for "C" both rounds take the
            // second branch.
            if (link && moved != "C") {
                fs::create_symlink(Box.Path("outside"), Box.Path(moved));
                EXPECT_EQ(eraser.Erase("C:\\DIR\\SUB\\SECOND"), errPathNotFound);
            } else {
                Box.Write("C/dir/sub/second");
                EXPECT_EQ(eraser.Erase("C:\\DIR\\SUB\\SECOND"), errNone);
                EXPECT_FALSE(Box.Exists("C/dir/sub/second"));
            }
            // The moved tree must keep its file. With moved as "C/dir", five characters are cut
            // off and the path is "outside/sub/second".
            EXPECT_TRUE(
                Box.Exists("outside" + std::string("C/dir/sub/second").substr(moved.size())));
            Box.Remove(moved);
            // The next round renames a directory to this path, which fails if a filled one is
            // still there.
            Box.Remove("outside");
        }
    }
}

TEST_F(Names, AClashStaysKnownWhenOneOfItsEntriesTradesPlacesWithAnother) {
    for (const char* name : {"C/first", "C/file", "C/File", "C/other"}) {
        Box.Write(name);
    }
    TEraser eraser;
    ASSERT_EQ(eraser.Erase("C:\\FIRST"), errNone);
    // The exchange is a single step that leaves the same names in the directory, so file and File
    // still clash. Noting only that a name moved away would lose the clash.
    if (renameat2(AT_FDCWD, Box.Path("C/other").c_str(), AT_FDCWD, Box.Path("C/file").c_str(),
                  RENAME_EXCHANGE) != 0) {
        GTEST_SKIP() << "this file system cannot exchange names";
    }
    EXPECT_EQ(eraser.Erase("C:\\FILE"), errAccessDenied);
}

TEST_F(Names, AnEraserSeesADirectoryOfItsPathBecomeAmbiguous) {
    Box.Write("C/dir/sub/a");
    Box.Write("C/dir/sub/b");
    TEraser eraser;
    ASSERT_EQ(eraser.Erase("C:\\DIR\\SUB\\A"), errNone);
    // The eraser has already used this path once; the new sibling Dir must still make it
    // ambiguous.
    Box.Write("C/Dir/sub/b");
    EXPECT_EQ(eraser.Erase("C:\\DIR\\SUB\\B"), errAccessDenied);
}

TEST_F(Names, AnEraserSeesANewClashAlsoWhereChangesAreNotReported) {
    for (const char* name : {"C/dir/a", "C/dir/b", "C/dir/file"}) {
        Box.Write(name);
    }
    TFaultInjector faults;
    faults.FailFrom(1, ENOSPC, THostCall::Watch);
    TEraser eraser;
    EXPECT_EQ(eraser.Erase("C:\\DIR\\A"), errNone);
    EXPECT_EQ(eraser.Erase("C:\\DIR\\B"), errNone);
    // Two open calls must do for both erasures, even though no changes are reported.
    EXPECT_EQ(faults.Count(THostCall::Open), 2);
    Box.Write("C/dir/File");
    EXPECT_EQ(eraser.Erase("C:\\DIR\\FILE"), errAccessDenied);
}

} // namespace
} // namespace tavrolin
