/*
 * Checks the stored form of the file header, the settings record and the difference list by
 * writing them to a memory stream, comparing exact bytes and reading them back. Stored and Loaded
 * carry a list through Put and Get, and TwoDifferences supplies the list that is then cut and
 * forged. A list that ends early gives a read error, while bytes that contradict each other give
 * the corrupt-file result.
 */
#include "platform/base/code_page.h"
#include "platform/base/memory.h"
#include "platform/base/scope.h"
#include "platform/dos/search.h"
#include "platform/streams/memory_stream.h"
#include "platform/streams/objects.h"
#include "scanstore/difference_list.h"
#include "scanstore/file_header.h"
#include "scanstore/settings.h"

#include <gmock/gmock.h>

#include <numeric>

namespace tavrolin {
namespace {

using namespace std::string_literals;
using testing::EndsWith;
using testing::StartsWith;

constexpr TStreamResult Corrupt{stCorrupt, errCorruptFile};
constexpr TChangeRec Added{.Kind = dfAdded, .NewSize = 5, .NewAttr = faArchive};
constexpr TChangeRec Grown{dfSize, 0, 0, 1000, 1200, faArchive, faArchive};

std::string Stored(TDifferenceList& list) {
    TMemoryStream stream;
    Put(stream, list);
    return std::string(AsText(stream.Bytes()));
}

std::unique_ptr<TDifferenceList> Loaded(std::string_view bytes) {
    TMemoryStream stream(AsBytes(bytes));
    return Get<TDifferenceList>(stream);
}

TDifferenceList TwoDifferences() {
    TDifferenceList list;
    list.Insert(3, R"(C:\DOS\)", "EDIT.COM", Grown);
    list.Insert(3, R"(C:\DOS\)", "NEW.TXT", Added);
    list.First.Description = "Before";
    list.Second.FileName = "BOTHDATA.DAT";
    return list;
}

TEST(FileHeader, AcceptsOnlyTheWholeHeaderOfTheRightKind) {
    // Besides the verdict, each call checks the stream: acceptance leaves it just behind the
    // header, and a refusal, even of a header cut short, leaves the corrupt-file result.
    const auto read = [](std::string_view bytes, Word version, std::string_view signature) {
        TMemoryStream stream(AsBytes(bytes));
        const bool accepted = ReadFileHeader(stream, version, signature);
        EXPECT_EQ(stream.Result(), accepted ? TStreamResult{} : Corrupt);
        EXPECT_TRUE(!accepted || stream.GetPos() == FileHeaderSize);
        return accepted;
    };
    TMemoryStream written;
    WriteFileHeader(written, 100, "Tavrolin comparison");
    const std::string good(AsText(written.Bytes()));
    // Two bytes of version (0x64 is 100), a length of 0x13 for the 19 characters, padding to 32
    // and two closing bytes: 2 + 1 + 32 + 2 = 37.
    EXPECT_EQ(good, "\x64\0\x13Tavrolin comparison"s + std::string(13, '\0') + "\x97\xF2");

    EXPECT_TRUE(read(good + "data", 100, "Tavrolin comparison"));
    EXPECT_FALSE(read(good, 101, "Tavrolin comparison"));
    EXPECT_FALSE(read(good, 100, "Tavrolin Comparison"));
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string changed = good;
        changed[at] ^= 1;
        EXPECT_FALSE(read(changed, 100, "Tavrolin comparison")) << at;
        EXPECT_FALSE(read(good.substr(0, at), 100, "Tavrolin comparison")) << at;
    }

    // An error already on the stream must survive; replacing it with the corrupt-file result would
    // hide the first cause.
    written.Error(stWriteError, 39);
    EXPECT_FALSE(ReadFileHeader(written, 100, "Tavrolin comparison"));
    EXPECT_EQ(written.Status, stWriteError);
}

TEST(SettingsRecord, ComesBackWholeWithItsReservedBytes) {
    TSettingsRec settings{R"(Z:\DATA)", {0x71, 0x70, 0}, true, 8, 0x109};
    std::iota(settings.Reserved.begin(), settings.Reserved.end(), 1);
    TMemoryStream stream;
    WriteSettings(stream, settings);

    const std::string bytes(AsText(stream.Bytes()));
    ASSERT_EQ(bytes.size(), 1024U);
    EXPECT_THAT(bytes, StartsWith("\7Z:\\DATA\0"s));
    // The directory takes 68 bytes and the palette 256, each led by its length, so the fixed
    // fields start at 324. The wide mode 0x109 is at 327, low byte first, and the reserved bytes
    // follow from 329.
    EXPECT_EQ(bytes.substr(68, 4), "\3\x71\x70\0"s);
    EXPECT_EQ(bytes.substr(324, 7), "\1\x08\0\x09\1\1\2"s);
    stream.Seek(0);
    EXPECT_EQ(ReadSettings(stream), settings);
    EXPECT_TRUE(stream.Ok());
}

TEST(SettingsRecord, ADataDirectoryIsNeverCut) {
    // Three characters and 65 more make 68, one above the 67 that fit, so writing fails instead of
    // storing a different directory.
    const auto settings = ScopedValue(Settings, {.DataDir = "C:\\" + std::string(65, 'D')});
    EXPECT_EQ(DataDirPath(), Settings.DataDir + '\\');
    TMemoryStream written;
    WriteSettings(written, Settings);
    EXPECT_EQ(written.Status, stWriteError);

    TMemoryStream overrun(AsBytes(std::string(1024, MaxDataDirLength + 1)));
    EXPECT_EQ(ReadSettings(overrun).DataDir, "");
    EXPECT_TRUE(overrun.Ok());

    Settings.DataDir = "Z:\\";
    EXPECT_EQ(DataDirPath(), "Z:\\");
}

TEST(Differences, LinesSayWhatChanged) {
    // In the fourth case the path has 37 characters and gets 34, so STRINGS gives way to four
    // dots. In the last case the literal suffix applies to both joined pieces, not just the
    // second.
    const struct {
        const char* Dir;
        TChangeRec Change;
        std::string Line;
    } cases[] = {
        {R"(C:\DOS\)", Grown, R"(C:\DOS\NAME                          Size was:1,000 Now:1,200)"},
        {R"(C:\)", {}, R"(C:\NAME                             NO CHANGE - ERROR)"},
        {R"(C:\)",
         {.Kind = dfDeleted, .OldAttr = faDirectory},
         R"(C:\NAME\                             Deleted)"},
        {R"(C:\PROJECTS\SOURCE\UTILS\STRINGS\)", Added,
         R"(C:\PROJECTS\SOURCE\UTILS\....\NAME   Added)"},
        {R"(C:\)",
         {dfAttr | dfDateTime | dfSize, 0x00210000, 0x326770A4, 1, 2, faArchive, faHidden},
         R"(C:\NAME                              Attribs were:A··· Now:···H)"
         " Time was:01/01/80 00:00:00 Now:03/07/05 14:05:08 Size was:1 Now:2"_cp},
    };
    for (const auto& [dir, change, line] : cases) {
        EXPECT_EQ(TDifference(nullptr, 3, dir, "NAME", change).LineText(), line);
    }
}

TEST(Differences, AListKeepsOnlyTheKindsInItsMask) {
    // Kinds outside the mask are cut from an entry, here leaving dfSize, and an entry with none
    // left is refused. Such a refusal does not mean a full list, hence Truncated stays false.
    TDifferenceList list(dfAdded | dfSize);
    EXPECT_FALSE(list.Insert(3, "C:\\", "GONE", {.Kind = dfDeleted}));
    EXPECT_TRUE(list.Insert(3, "C:\\", "BOTH", {.Kind = dfSize | dfDateTime}));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.At(0).Change.Kind, dfSize);
    EXPECT_FALSE(list.Truncated);
}

TEST(Differences, AListIsStoredToTheByteAndComesBack) {
    TDifferenceList list = TwoDifferences();
    const std::string bytes = Stored(list);
    // The first entry follows four words of the list: its type, drive 3, the name after its length
    // (\010 is octal for 8), the change and the path after its length. 0x03E8 is 1,000 and 0x04B0
    // is 1,200.
    EXPECT_THAT(bytes, StartsWith("\x4D\4\2\0\xF4\1\xC8\0"
                                  "\x4C\4\3\010EDIT.COM"
                                  "\x08\0\0\0\0\0\0\0\0\xE8\3\0\0\xB0\4\0\0\x20\x20"
                                  "\7C:\\DOS\\\x4C\4"s));
    EXPECT_EQ(bytes.substr(bytes.size() - 258, 3), "\1\x1F\x80");

    const auto loaded = Loaded(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Stored(*loaded), bytes);
    EXPECT_EQ(loaded->First, list.First);
    EXPECT_EQ(loaded->Second, list.Second);
    EXPECT_EQ(&loaded->At(0).DirPath(), &loaded->At(1).DirPath()) << "the path is shared";
}

TEST(Differences, APathTooLongToStoreNeverComesBackLookingWhole) {
    // Lengths 250 to 261 give paths of 251 to 262 characters. A path of 256 cut to 255 loses its
    // backslash and so shows the cut. One of 257 has backslashes at the odd places, so a plain cut
    // at 255 would end in one and pass for a whole directory; it has to lose more.
    for (std::size_t length = 250; length < 262; ++length) {
        std::string dir = "C:\\" + std::string(length % 2 + 1, 'A') + '\\';
        while (dir.size() < length) {
            dir += "B\\";
        }
        TDifferenceList list;
        list.Insert(3, dir, "REAL.TXT", Added);
        EXPECT_EQ(list.At(0).DirPath(), dir);

        const auto loaded = Loaded(Stored(list));
        const TDifference& item = loaded->At(0);
        EXPECT_EQ(item.DirPath().ends_with('\\'), dir.size() <= 255) << dir.size();
        EXPECT_THAT(dir, StartsWith(item.DirPath()));
        EXPECT_THAT(item.LineText(), EndsWith("\\REAL.TXT   Added"));
    }
}

TEST(Differences, ACutOrForgedListIsRefused) {
    TDifferenceList list = TwoDifferences();
    const std::string good = Stored(list);
    const auto failure = [](std::string_view bytes) {
        TMemoryStream stream(AsBytes(bytes));
        EXPECT_FALSE(Get<TDifferenceList>(stream));
        return stream.Result();
    };
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_EQ(failure(good.substr(0, length)).Status, stReadError) << length;
    }

    // Each forgery keeps the length of the list, so the refusal comes from the value and not from
    // a short file. Drive 0x1B is 27 where Z is 26, and label length 0x0C is 12 where DOS allows
    // 11. The s suffix keeps zero bytes that would end a plain literal.
    const struct {
        const char* What;
        std::size_t At;
        std::string Bytes;
    } forgeries[] = {
        {"count above limit", 4, "\1\0"s},
        {"limit above the largest", 4, "\xFD\x3F"},
        {"a list inside the list", 8, "\x4D\4"},
        {"no object", 8, "\0\0"s},
        {"drive beyond Z", 10, "\x1B"},
        {"empty name", 11, "\0"s},
        {"label beyond its field", good.size() - 128 + 33, "\x0C"},
    };
    for (const auto& [what, at, bytes] : forgeries) {
        EXPECT_EQ(failure(std::string(good).replace(at, bytes.size(), bytes)), Corrupt) << what;
    }
}

TEST(Differences, AFullListIsTruncatedAndStoredAsIncomplete) {
    TDifferenceList list;
    while (list.Insert(3, "C:\\", "A", Added)) {
    }
    EXPECT_EQ(list.Count(), MaxCollectionSize);
    EXPECT_TRUE(list.Truncated);

    const std::string bytes = Stored(list);
    const auto loaded = Loaded(bytes);
    EXPECT_EQ(loaded->Count(), MaxCollectionSize);
    // Complete is stored with the list; Truncated is not, and is false again after loading.
    EXPECT_FALSE(loaded->Complete);
    EXPECT_FALSE(loaded->Truncated);

    TMemoryStream stream(AsBytes(bytes));
    // The guard notes the amount before the next line lowers it. With 20,000 bytes the list still
    // comes back, empty and marked truncated, rather than as null.
    const TScopeExit restore([before = MemAvail()] { SetMemAvail(before); });
    SetMemAvail(20'000);
    const auto starved = Get<TDifferenceList>(stream);
    EXPECT_TRUE(starved->Truncated);
    EXPECT_EQ(starved->Count(), 0);
}

} // namespace
} // namespace tavrolin
