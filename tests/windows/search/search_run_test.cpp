/*
 * Runs searches step by step without their window and compares the matches with those of a plain
 * filter over the same trees. The trees come from a formula, so the filters can tell from an
 * entry's path, size, time and attributes whether it should match. Found changes the catalogue's
 * order during a run to show that matches stay tied to their scans. The remaining tests check
 * which dates, times and file masks the input fields accept.
 */
#include "windows/search/search_fixture.h"

#include "platform/base/scope.h"
#include "scanstore/country.h"
#include "shell/controls/validators.h"
#include "windows/search/search_run.h"

#include <map>

namespace tavrolin {
namespace {

using TPaths = std::vector<std::string>;
using SearchRun = TSearchTest;

// The remainders by 2, 3, 4, 5 and 7 mix directories, extensions, times and attributes. For i = 65
// this gives F65 in the root, 65 bytes, hidden, dated 1997-02-03 13:01:04.
TTree MixedTree(int seed) {
    constexpr Byte attrs[] = {faArchive, faHidden, faReadOnly | faSystem, faArchive | faHidden};
    constexpr const char* dirs[] = {"", "A\\", "A\\B\\", "A\\B\\C\\", "FX\\"};
    constexpr const char* exts[] = {".TXT", ".BAK", ""};
    TTree tree = {{"EMPTY\\"}};
    for (int i = seed; i < seed + 120; ++i) {
        tree.push_back(
            {dirs[i % 5] + ("F" + std::to_string(i)) + exts[i % 3], i,
             PackTime({1995 + i % 3, 1 + i % 2, 1 + i % 7, 11 + i % 3, i % 2, i % 7 * 2}),
             attrs[i % 4]});
    }
    return tree;
}

/// The catalogue is sorted anew after every step, which must not disturb the run.
TPaths Found(const TSearchCriteriaRec& criteria, bool findAll) {
    Catalogue->SetSort(skDrive);
    TSearchRun run(criteria, findAll);
    int pauses = 0;
    while (!run.Finished()) {
        pauses += run.Step() == TSearchNews::Match ? 1 : 0;
        // Swaps between two orders, so the positions of the scans can change between any two
        // steps.
        Catalogue->SetSort(Catalogue->SortKey() == skDrive ? skDriveType : skDrive);
    }
    // A search for all matches never pauses, and a search for the first pauses once for each
    // match.
    EXPECT_EQ(pauses, findAll ? 0 : run.Matches.Count());
    TPaths paths;
    for (const TFoundFile& found : run.Matches) {
        // The scan file is named after its drive letter and the path starts with it, so equal
        // letters show that the match still leads to its own scan after all the sorting.
        EXPECT_EQ(Catalogue->LoadRecord(found.Scan)->FileName[0], found.Path[0]);
        paths.push_back(found.Path + found.Name + (found.IsDirectory() ? "\\" : ""));
    }
    return paths;
}

TEST_F(SearchRun, FindsWhatAPlainFilterFinds) {
    std::map<char, TTree> trees;
    for (const char letter : {'A', 'C', 'D'}) {
        AddScan(letter, MixedTree(letter), letter == 'C' ? dtHardDisk : dtNetwork);
        // The tree is read back from a scan file, so it holds the directories as entries and has
        // the order in which a search meets them.
        TScanReader reader = ReaderOf(ScanFileOf(MixedTree(letter)));
        trees[letter] = TreeOf(reader);
    }
    using enum TCondition;
    using TEntry = const TTreeEntry&;
    // F79 has exactly this stamp on each drive: 79 % 3 = 1 gives 1996 and hour 12, 79 % 2 = 1
    // gives February and minute 1, 79 % 7 = 2 gives day 3 and second 4. So the On cases have
    // something to find.
    const DateTime when = {1996, 2, 3, 12, 1, 4};
    // The upper 16 bits of a packed time are the date and the lower 16 the time of day. Without
    // the unsigned cast a set top bit would make the day negative and spoil the comparisons.
    static const auto day = [](Longint time) { return static_cast<std::uint32_t>(time) >> 16; };
    static const auto clock = [](Longint time) { return time & 0xFFFF; };
    const Longint packed = PackTime(when);
    const auto any = [](TEntry) { return true; };
    // Drives lists the letters whose scans are in scope, in the order of the expected matches. A
    // file's size equals the number in its name, so Size / 10 == 7 picks F70 to F79, just what
    // F7?.* should find.
    const struct {
        TSearchCriteriaRec Criteria;
        std::function<bool(TEntry)> Filter;
        std::string Drives = "ACD";
    } cases[] = {
        {{}, any},
        {{.Scope = TSearchScope::OneScan, .Scan = Catalogue->IdAt(1)}, any, "C"},
        {{.Scope = TSearchScope::Drive, .Drive = 4}, any, "D"},
        {{.Scope = TSearchScope::DriveType, .DriveType = dtNetwork}, any, "AD"},
        {{.Mask = "*.bak"}, [](TEntry e) { return e.Path.ends_with(".BAK"); }},
        {{.Mask = "*"}, [](TEntry e) { return e.Path.find('.') == std::string::npos; }},
        {{.Mask = "F7?.*"}, [](TEntry e) { return e.Size / 10 == 7; }},
        {{.DateCond = On, .Date = when}, [&](TEntry e) { return day(e.Time) == day(packed); }},
        {{.DateCond = UpTo, .Date = when}, [&](TEntry e) { return day(e.Time) <= day(packed); }},
        {{.DateCond = OnOrAfter, .Date = when},
         [&](TEntry e) { return day(e.Time) >= day(packed); }},
        {{.TimeCond = On, .Time = when}, [&](TEntry e) { return clock(e.Time) == clock(packed); }},
        {{.TimeCond = UpTo, .Time = when},
         [&](TEntry e) { return clock(e.Time) <= clock(packed); }},
        {{.TimeCond = OnOrAfter, .Time = when},
         [&](TEntry e) { return clock(e.Time) >= clock(packed); }},
        {{.AttrChoice = {.Set = faDirectory}}, [](TEntry e) { return e.Path.ends_with('\\'); }},
        {{.AttrChoice = {faHidden, faArchive}}, [](TEntry e) { return e.Attr == faHidden; }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        TPaths expected;
        for (const char letter : test.Drives) {
            for (TEntry entry : trees[letter]) {
                if (test.Filter(entry)) {
                    // The parentheses make the right side a string first; a char plus a literal
                    // would move a pointer instead.
                    expected.push_back(letter + (":\\" + entry.Path));
                }
            }
        }
        // Guards against a case that passes because neither side finds anything.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(Found(test.Criteria, true), expected);
        EXPECT_EQ(Found(test.Criteria, false), expected);
    }
}

TEST(SearchFields, DatesAndTimesMustExist) {
    // The old country settings come back when the test ends, which also undoes the assignment
    // further down.
    const auto order = ScopedValue(CountryInfo, {.DateOrder = doDayMonthYear});
    EXPECT_EQ(ParseDate("29/2/96"), (DateTime{1996, 2, 29}));
    EXPECT_EQ(ParseDate("1/2/49"), (DateTime{2049, 2, 1}));
    EXPECT_EQ(ParseDate("1/2/50"), (DateTime{1950, 2, 1}));
    EXPECT_EQ(ParseDate("1/2/1996"), (DateTime{1996, 2, 1}));
    // Besides missing and surplus parts these are days and months that do not exist. 257 would
    // pass as day 1 if it were cut to a byte.
    for (const char* text :
         {"", "29/2/97", "31/4/96", "0/1/96", "1/13/96", "257/1/96", "1/2", "1//3", "1/2/3/4"}) {
        EXPECT_FALSE(ParseDate(text)) << text;
    }
    CountryInfo = {.DateOrder = doYearMonthDay, .DateSep = '-', .TimeSep = '.'};
    EXPECT_EQ(ParseDate("96-2-3"), (DateTime{1996, 2, 3}));
    EXPECT_EQ(ParseTime("23.59.1"), (DateTime{0, 0, 0, 23, 59, 1}));
    // Here 256 would turn into hour 0 in a byte, and the colons are wrong because the separator is
    // now a dot.
    for (const char* text : {"", "12.30", "24.0.0", "0.60.0", "0.0.60", "256.0.0", "1:2:3"}) {
        EXPECT_FALSE(ParseTime(text)) << text;
    }
}

TEST(SearchFields, MasksAreShortNames) {
    // Spaces around the mask are allowed, and a name may have up to 8 characters and an extension
    // up to 3.
    for (const char* text : {"READ.ME", "*.BAK", " a?c ", "12345678.123"}) {
        EXPECT_TRUE(TFileNameValidator().IsValid(text)) << text;
    }
    for (const char* text : {"", " ", "123456789", "A.TEXT", ".TXT", "A;B", "A.B;", "A B", "C:X"}) {
        EXPECT_FALSE(TFileNameValidator().IsValid(text)) << text;
    }
}

} // namespace
} // namespace tavrolin
