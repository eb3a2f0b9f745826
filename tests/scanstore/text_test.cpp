/*
 * Checks how numbers, dates, attributes, paths, wildcards and DOS errors turn into text, mostly by
 * running a table of cases through one function. Number and date formats depend on the global
 * CountryInfo, so their tests install a record with ScopedValue, which puts the former one back at
 * the end of the scope.
 */
#include "platform/base/code_page.h"
#include "platform/base/scope.h"
#include "scanstore/country.h"
#include "scanstore/error_text.h"
#include "scanstore/file_names.h"
#include "scanstore/format.h"

#include <gmock/gmock.h>

namespace tavrolin {
namespace {

using testing::EndsWith;
using testing::StartsWith;

TEST(Format, NumbersAreGroupedInThrees) {
    const auto country = ScopedValue(CountryInfo, {.ThousandsSep = '.'});
    EXPECT_EQ(FormatNumber(0), "0");
    EXPECT_EQ(FormatNumber(999, 5), "  999");
    // The width is only a minimum, so 1.000 is not cut to two columns.
    EXPECT_EQ(FormatNumber(1000, 2), "1.000");
    EXPECT_EQ(FormatNumber(123456), "123.456");
    EXPECT_EQ(FormatNumber(-123456), "-123.456");
    EXPECT_EQ(FormatNumber(5'000'000'000), "5.000.000.000");
}

TEST(Format, DatesAndTimesFollowTheCountry) {
    // 0x3267 is 25 years after 1980, month 3, day 7; 0x70A4 is 14 hours, 5 minutes and 4 steps of
    // two seconds.
    constexpr Longint March7th2005 = 0x326770A4; // at 14:05:08
    // Seconds appear with fdAll but not with fdTime. A date order of 3 leaves out the date and the
    // space after it too.
    const struct {
        TCountryRec Country;
        Word Parts;
        const char* Text;
    } cases[] = {
        {{}, fdAll, "03/07/05 14:05:08"},
        {{doDayMonthYear, ',', '.', ':'}, fdDate | fdTime, "07.03.05 14:05"},
        {{doYearMonthDay, ',', '-', '.'}, fdAll, "05-03-07 14.05.08"},
        {{}, fdDate, "03/07/05"},
        {{}, fdTime, "14:05"},
        {{.DateOrder = 3}, fdAll, "14:05:08"},
    };
    for (const auto& [country, parts, text] : cases) {
        const auto scoped = ScopedValue(CountryInfo, country);
        EXPECT_EQ(FormatPackedDateTime(March7th2005, parts), text);
    }
}

TEST(Format, AttributesAndSerialNumbers) {
    EXPECT_EQ(AttrLetters(0x21), "AR··"_cp);
    // 0x16 is directory, system and hidden; the directory bit has no letter.
    EXPECT_EQ(AttrLetters(0x16), "··SH"_cp);
    EXPECT_EQ(FormatSerial(0x1A2B3C4D), "1A2B-3C4D");
    EXPECT_EQ(FormatSerial(static_cast<Longint>(0xF000000A)), "F000-000A");
}

TEST(FileNames, WildcardsMatchNameAndExtensionApart) {
    const struct {
        const char* Mask;
        const char* Name;
        bool Matches;
    } cases[] = {
        {"*.TXT", "readme.txt", true},    {"*.TXT", "README.TX", false},
        {"A*B.*", "AXYZ.DOC", true},      {"A*B.*", "A.DOC", false},
        {"FILE????.*", "FILE.DAT", true}, {"??.*", "ABC.X", false},
        {"*", "MAKEFILE", true},          {"*", "A.C", false},
        {"*.*", "MAKEFILE", true},        {"a.c", "A.CPP", false},
        {"A?C.?", "AXC.H", true},         {"", "A", false},
    };
    for (const auto& [mask, name, matches] : cases) {
        EXPECT_EQ(MatchWildcard(mask, name), matches) << mask << " against " << name;
    }
}

TEST(FileNames, ShortenedPathsKeepTheDriveAndTheFileName) {
    EXPECT_EQ(ShortenPath(R"(C:\DIR\FILE.TXT)", 15), R"(C:\DIR\FILE.TXT)");
    EXPECT_EQ(ShortenPath(R"(C:\DIR\FILE.TXT)", 13), R"(C:\.\FILE.TXT)");
    EXPECT_EQ(ShortenPath(R"(C:\DIR\FILE.TXT)", 12), "TOO SHORT");
    EXPECT_EQ(ShortenPath(R"(C:\AAAA\BBBB\CCCC\FILE.TXT)", 20), R"(C:\AAAA\...\FILE.TXT)");
    EXPECT_EQ(ShortenPath(R"(C:\PROJECTS\SOURCE\UTILS\README.TXT)", 34),
              R"(C:\PROJECTS\SOURCE\....\README.TXT)");

    // The loop ends at 405 characters and the file name makes 413, so every width below needs
    // dots. The least is 13: the drive's 3, one dot, and 9 for backslash and name.
    std::string deep = "C:\\";
    while (deep.size() < 400) {
        deep += "LEVEL\\";
    }
    for (int width = 13; width < 300; ++width) {
        const std::string shown = ShortenPath(deep + "REAL.TXT", width);
        EXPECT_EQ(std::ssize(shown), width);
        EXPECT_THAT(shown, testing::AllOf(StartsWith("C:\\"), EndsWith(".\\REAL.TXT")));
    }
}

TEST(FileNames, PiecesOfAPath) {
    EXPECT_EQ(FileNameOf(R"(c:\my.dir\old.kvu)"), "OLD.KVU");
    EXPECT_EQ(RelativeFileName(R"(z:\data\old.kvu)", R"(Z:\DATA\)"), "OLD.KVU");
    EXPECT_EQ(RelativeFileName(R"(z:\data\sub\old.kvu)", R"(Z:\DATA\)"), R"(Z:\DATA\SUB\OLD.KVU)");
    EXPECT_EQ(PathDriveLetter(R"(d:\x)"), 'D');
    EXPECT_EQ(PathDriveLetter(R"(\x)"), '@');
}

TEST(ErrorText, SomeTextsNameTheDriveOrTheFile) {
    // Drive 2 is C here, counted from 0 for A. Codes without a text give an empty string.
    const std::pair<int, const char*> cases[] = {
        {2, "File not found : A.TXT"},
        {21, "Drive not ready: C"},
        {30, "Read fault on drive C"},
        {29, "Write fault"},
        {45, "RESERVED ERROR CODE!!!"},
        {200, "Corrupt file or invalid file type"},
        {0, ""},
        {99, ""},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(DosErrorText(code, 2, "A.TXT"), text);
    }
}

} // namespace
} // namespace tavrolin
