/*
 * Checks how a drive's tree becomes a scan file and how such files are read and compared.
 * ScanDrive fills a builder's two temporary streams, SortScan orders them and WriteScanFile stores
 * the result; readers then walk the linked records, and CompareScans lists the differences between
 * two scans. ScanFileOf and TreeOf convert between trees and file bytes, which lets most tests
 * forge or damage files without a drive. Damage has to end in an error on the stream, not in a
 * wrong tree or an endless walk.
 */
#include "platform/base/memory.h"
#include "platform/base/scope.h"
#include "platform/streams/memory_stream.h"
#include "scanstore/checksum.h"
#include "scanstore/drive_walk.h"
#include "scanstore/scan_compare.h"
#include "scanstore/scan_sort.h"
#include "scanstore/scan_writer.h"
#include "scanstore/temp_records.h"
#include "support/host/fault_injector.h"
#include "support/host/sandbox.h"
#include "support/scans/scan_tree.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

namespace tavrolin {
namespace {

using testing::ElementsAre;

constexpr TStreamResult Corrupt{stCorrupt, errCorruptFile};

// Each entry is a path and a size. A trailing backslash marks a directory, and parents such as D
// are implied by the paths.
const TTree Sample = {{"A", 1}, {"AB", 2}, {"D\\E\\F", 3}, {"D\\G", 4}, {"D\\H\\"}, {"K\\L", 5}};

/// Few names, so that two such trees have much in common; a file and a directory may share one.
TTree RandomTree(std::mt19937& random, int entries) {
    // The LONGNAME pair differs only in the extension, and \x8E lies beyond ASCII, so the order of
    // names is tested on both. Taking the engine's output with % yields the same trees for a seed
    // everywhere, which the standard distributions do not promise.
    const std::array names{"A", "AB", "B", "LONGNAME.A", "LONGNAME.B", "\x8E"};
    TTree tree;
    while (std::ssize(tree) < entries) {
        std::string path;
        for (auto depth = random() % 4; depth > 0; --depth) {
            path += std::string(names[random() % names.size()]) + '\\';
        }
        // An empty path would stand for the root, so it always gets a file name; otherwise one
        // entry in four is a directory.
        const bool file = path.empty() || random() % 4 != 0;
        const auto bit = [&] { return static_cast<Byte>(random() % 2); };
        tree.push_back({file ? path + names[random() % names.size()] : path, bit(), bit(),
                        static_cast<Byte>((file ? faArchive : faDirectory) | bit())});
    }
    return tree;
}

TEST(ScanFile, HasTheDocumentedBytes) {
    // Byte weights double from 1 to 128 and start over. The header skips its last two bytes: 97*1
    // + 98*2 + 99*4 = 689. A record skips its first two: eight ones give 255, and the ninth has
    // weight 1 again, giving 256.
    EXPECT_EQ(HeaderChecksum(AsBytes("abc..")), 689);
    EXPECT_EQ(RecordChecksum(AsBytes("..\1\1\1\1\1\1\1\1\1")), 256);

    const Longint time = 0x326770A4;
    const std::string file =
        ScanFileOf({{"A.TXT", 5, time}, {"DOS\\", 0, time}, {"TMP\\", 0, time}});
    std::string hex;
    for (const Byte byte : AsBytes(file).subspan(ScanHeaderSize)) {
        hex += {"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 15]};
    }
    // Numbers are little-endian. The root links to its file at 9C and its first child at AB, 15
    // bytes on, the size of the A.TXT record; DOS links to its sibling at C8, 29 bytes further.
    // The root's checksum 6C2F is 0x2F6C: 9C*1 + 01*16 + AB*64 + 10*64, or 156 + 16 + 10944 + 1024
    // = 12140. The name and its length are not part of the sum.
    EXPECT_EQ(hex, "6C2F9C0000000100AB0000000000000010000000000000000002433A"
                   "20A47067320500000005412E545854"
                   "265B00000000000000000000C800000010A47067320000000003444F53"
                   "0658000000000000000000000000000010A47067320000000003544D50");
}

TEST(ScanReader, CursorsTakeTurnsOnOneStream) {
    TScanReader reader = ReaderOf(ScanFileOf(Sample));
    // Copies only the reader's position. Both go on reading the same stream, so each must find its
    // own place again after the other has moved it.
    TScanCursor files = reader;
    ASSERT_TRUE(files.ReadFile() && reader.FirstChild());
    const TDirPos d = reader.DirPos;
    ASSERT_TRUE(reader.FirstChild() && reader.NextDir() && files.ReadFile());
    // Failed moves must leave path and current file as they were, which the next two lines check.
    EXPECT_FALSE(reader.NextDir() || reader.FirstChild() || files.ReadFile());
    EXPECT_EQ(reader.Path, "C:\\D\\H");
    EXPECT_EQ(files.CurFile.Name, "AB");
    // Going to the directory where the cursor already is starts its files again from the first.
    files.GotoDir(files.DirPos);
    EXPECT_TRUE(files.ReadFile());
    EXPECT_EQ(files.CurFile.Name, "A");

    // The walk covers D and what lies below it but not its sibling K, and gives a directory's
    // files before its subdirectories.
    reader.GotoDir(d, "C:\\");
    std::vector<std::string> seen;
    for (TScanWalker walk = reader.Walk(); walk.Next();) {
        seen.push_back(walk.Path() + walk.Entry().Name);
    }
    EXPECT_THAT(seen, ElementsAre("C:\\D", "C:\\D\\G", "C:\\D\\E", "C:\\D\\E\\F", "C:\\D\\H"));
}

TEST(ScanReader, EveryCutFailsTheWalkAndEitherSideOfAComparison) {
    const std::string file = ScanFileOf(Sample);
    for (std::size_t length = 0; length < file.size(); ++length) {
        // The cut file is tried on either side, because the comparison reads both. A failure must
        // also leave no differences behind, as they would come from half a tree.
        for (const bool firstIsCut : {true, false}) {
            TScanReader whole = ReaderOf(file);
            TScanReader cut = ReaderOf(file.substr(0, length));
            TDifferenceList list;
            EXPECT_FALSE(
                CompareScans(nullptr, list, firstIsCut ? cut : whole, firstIsCut ? whole : cut));
            EXPECT_FALSE(cut.Ok()) << length;
            EXPECT_EQ(list.Count(), 0) << length;
        }
    }
}

TEST(ScanReader, RefusesLinksThatLeaveTheirPlace) {
    const std::string file = ScanFileOf(Sample);
    TScanReader sound = ReaderOf(file);
    // These copies stay at the root, D and E while the reader moves on, and supply the genuine
    // records to forge.
    const TScanCursor root = sound;
    sound.FirstChild();
    const TScanCursor d = sound;
    sound.FirstChild();
    const TScanCursor e = sound;
    const Longint k = d.Dir.NextSibling;
    // Each case replaces one link in a fresh file. D and E hold one file each, so when D is
    // pointed at E's files the count still fits and cannot give the forgery away.
    const struct {
        const char* What;
        const TScanCursor& At;
        Longint TDirLinks::*Link;
        Longint Value;
    } cases[] = {
        {"its own child", d, &TDirLinks::FirstChild, d.DirPos.Record},
        {"backwards", e, &TDirLinks::NextSibling, d.DirPos.Record},
        {"negative", e, &TDirLinks::FirstFile, -1},
        {"behind the end", d, &TDirLinks::NextSibling, static_cast<Longint>(file.size())},
        {"child and sibling at once", d, &TDirLinks::FirstChild, k},
        {"its uncle as a sibling", e, &TDirLinks::NextSibling, k},
        {"another's files", d, &TDirLinks::FirstFile, e.Dir.FirstFile},
        {"files that are nowhere", d, &TDirLinks::FirstFile, 0},
        {"a second root", root, &TDirLinks::NextSibling, k},
    };
    for (const auto& forgery : cases) {
        TScanReader reader = ReaderOf(file);
        TScanDirRec dir = forgery.At.Dir;
        dir.*forgery.Link = forgery.Value;
        PatchDirRec(*reader.Stream, forgery.At.DirPos.Record, dir);
        TreeOf(reader);
        EXPECT_EQ(reader.Stream->Result(), Corrupt) << forgery.What;
    }
}

TEST(ScanReader, NoticesAChangeToAnyCheckedByte) {
    const std::string file = ScanFileOf(Sample);
    for (std::size_t at = 0; at < file.size(); ++at) {
        std::string damaged = file;
        // XOR with a nonzero value is sure to change the byte.
        damaged[at] ^= 0x41;
        TScanReader reader = ReaderOf(damaged);
        reader.CheckHeader();
        TreeOf(reader);
        // The header and the first 25 bytes of the root's record are covered by checksums. Changes
        // further on may go unnoticed here, but the walk still has to come to an end.
        if (at < ScanHeaderSize + 25) {
            EXPECT_EQ(reader.Stream->Result(), Corrupt) << at;
        }
    }
}

TEST(ScanReader, WalksAndComparesAnyDepth) {
    constexpr int Depth = 50'000;
    TMemoryStream stream;
    stream.Write(EncodeScanHeader({.Drive = 3}));
    TScanDirRec dir = RootDirRec(3);
    // Each record takes 28 bytes, 26 and a two-letter name, so the child's link is known before
    // the child is written. The root keeps its own name; the step of the loop names the rest DD.
    for (int level = 0; level <= Depth; ++level, dir.Name = "DD") {
        dir.FirstChild = level < Depth ? LinkToHere(stream) + 28 : 0;
        WriteDirRec(stream, dir);
    }
    TScanReader first = ReaderOf(AsText(stream.Bytes()));
    // Turns the deepest name from DD into DX. Names are outside the checksum, so the file stays
    // valid and the two scans differ by one deletion and one addition.
    stream.WriteAt(stream.GetPos() - 1, AsBytes("X"));
    TScanReader second = ReaderOf(AsText(stream.Bytes()));
    TDifferenceList list;
    ASSERT_TRUE(CompareScans(nullptr, list, first, second));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(1).DirPath().size(), Depth * 3U);
}

TEST(CompareScans, ANameOutOfOrderIsDamage) {
    const std::string sound = ScanFileOf({{"F1"}, {"F2"}, {"F3"}, {"SUB1\\"}, {"SUB2\\"}});
    for (const char* name : {"F1", "SUB1"}) {
        std::string damaged = sound;
        // F1 becomes Z1, now ahead of F2, and SUB1 becomes ZUB1, ahead of SUB2. No checksum covers
        // names, so only their order betrays the damage.
        damaged[damaged.find(name)] = 'Z';
        TScanReader first = ReaderOf(damaged);
        TScanReader second = ReaderOf(sound);
        TDifferenceList list;
        EXPECT_FALSE(CompareScans(nullptr, list, first, second));
        EXPECT_EQ(first.Stream->Status, stCorrupt);
    }
}

TEST(CompareScans, EqualsTheDifferenceOfTwoSets) {
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        const TTree oldTree = RandomTree(random, round % 30);
        TTree newTree = RandomTree(random, round % 7);
        // Keeps about four in five of the old entries, so that the trees share paths; entries
        // drawn anew may repeat one with other values.
        std::ranges::copy_if(oldTree, std::back_inserter(newTree),
                             [&](auto&) { return random() % 5 != 0; });
        TScanReader first = ReaderOf(ScanFileOf(oldTree));
        TScanReader second = ReaderOf(ScanFileOf(newTree, {.Drive = 4}));

        std::map<std::string, TChangeRec> both;
        for (const TTreeEntry& entry : TreeOf(first)) {
            // Every old entry counts as deleted until the second scan turns out to have it.
            both[entry.Path] = {dfDeleted, entry.Time, 0, entry.Size, 0, entry.Attr, 0};
        }
        for (const TTreeEntry& entry : TreeOf(second)) {
            TChangeRec& c = both[entry.Path];
            std::tie(c.NewTime, c.NewSize, c.NewAttr) =
                std::tie(entry.Time, entry.Size, entry.Attr);
            // Kind is 0 only for an entry that the map has just created, that is, one missing from
            // the first scan. Otherwise the kinds of change add up, and 0 means that nothing
            // changed.
            c.Kind = c.Kind == 0 ? dfAdded
                                 : dfDateTime * (c.OldTime != c.NewTime) +
                                       dfSize * (c.OldSize != c.NewSize) +
                                       dfAttr * (c.OldAttr != c.NewAttr);
        }
        std::erase_if(both, [](const auto& item) { return item.second.Kind == 0; });

        TDifferenceList list;
        ASSERT_TRUE(CompareScans(nullptr, list, first, second));
        std::map<std::string, TChangeRec> found;
        for (const TDifference& item : list) {
            EXPECT_EQ(item.Drive, item.Change.Kind == dfAdded ? 4 : 3);
            EXPECT_EQ(item.DirPath()[0], '@' + item.Drive);
            // Cuts off the drive and root, such as C:\, as the scans are of different drives. The
            // backslash keeps a directory apart from a file of the same name.
            found[item.DirPath().substr(3) + item.Name + (item.IsDirectory() ? "\\" : "")] =
                item.Change;
        }
        ASSERT_EQ(found, both) << round;
        // The map would swallow a difference listed twice; the count does not.
        ASSERT_EQ(list.Count(), std::ssize(both));
    }
}

class TakingAScan : public testing::Test {
protected:
    // The temporary files lie on Z, away from the drives being scanned, so they do not turn up in
    // the results. Builders made here share the same two names.
    static TScanBuilder NewBuilder() { return {"Z:\\DataOnly.dat", "Z:\\NameOnly.dat"}; }

    static bool Store(TScanBuilder& builder) {
        return SortScan(builder) && WriteScanFile("Z:\\BOTHDATA.DAT", builder).Ok;
    }

    void Create(const TTree& tree) {
        for (const TTreeEntry& entry : tree) {
            std::string path = "C/" + entry.Path;
            std::ranges::replace(path, '\\', '/');
            if (path.ends_with('/')) {
                Box.MakeDirectory(path);
            } else {
                Box.Write(path, std::string(entry.Size, 'x'));
            }
        }
    }

    /// The stored file is, to the byte, the scan of `tree` with the times that the host gave it.
    void ExpectStored(const TTree& tree) {
        const std::string file = Box.Read("Z/BOTHDATA.DAT");
        TScanReader reader = ReaderOf(file);
        TTree stored = TreeOf(reader);
        // Times come from the host and cannot be predicted. The file is first compared with an
        // encoding of its own contents, times included, and then both trees are compared with the
        // times set to zero.
        EXPECT_TRUE(file == ScanFileOf(stored, reader.Header));
        for (TTreeEntry& entry : stored) {
            entry.Time = 0;
        }
        EXPECT_TRUE(ScanFileOf(stored) == ScanFileOf(tree));
    }

    TSandbox Box;
};

TEST_F(TakingAScan, ReadsBackAsTheTreeWithAndWithoutMemory) {
    std::mt19937 random(2);
    TTree tree;
    const TScopeExit restore([free = MemAvail()] { SetMemAvail(free); });
    for (const int entries : {0, 6000}) { // the second outgrows the streams' buffers
        while (std::ssize(tree) < entries) {
            const std::string dir = "D" + std::to_string(random() % 40) + "\\";
            tree.push_back({(random() % 2 != 0 ? dir : dir + dir) + "SAMENAME." +
                                std::to_string(random() % 1000),
                            0});
        }
        Create(tree);
        // The same tree must give the same file whether memory is plentiful or absent.
        for (const std::int64_t memory : {100'000'000, 0}) {
            TScanBuilder builder = NewBuilder();
            SetMemAvail(memory);
            ASSERT_TRUE(ScanDrive(nullptr, 3, builder) && Store(builder));
            ExpectStored(tree);
        }
    }
}

TEST_F(TakingAScan, ASecondBuilderLeavesTheFirstAlone) {
    Create(Sample);
    Box.AddDrive('D');
    Box.Write("D/OTHER");
    TScanBuilder first = NewBuilder();
    ASSERT_TRUE(ScanDrive(nullptr, 3, first));
    TScanBuilder second = NewBuilder();
    // The second scan runs before the first is sorted and stored, so state shared between them
    // would show up in the first file.
    ASSERT_TRUE(ScanDrive(nullptr, 4, second) && Store(first));
    ExpectStored(Sample);
}

TEST_F(TakingAScan, AnyFailingHostCallGivesAReasonOrTheRightFile) {
    Create(Sample);
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        // Without this, the file of the previous round could pass for this one's result.
        Box.Remove("Z/BOTHDATA.DAT");
        Box.Restart();
        TFaultInjector faults;
        faults.Fail(n, ENOSPC);
        TScanBuilder builder = NewBuilder();
        TScanWriteResult written;
        if (ScanDrive(nullptr, 3, builder) && SortScan(builder)) {
            written = WriteScanFile("Z:\\BOTHDATA.DAT", builder);
        }
        // A failure must leave its reason in one of the streams or in DosError, and success must
        // leave none. If the scan or the sort failed, written keeps its initial state.
        EXPECT_EQ(written.Ok, builder.StreamsOk() && written.Output.Ok() && DosError == errNone);
        if (written.Ok) {
            ExpectStored(Sample);
        }
        // Checked last, so the round that no fault reached is verified too before the loop ends.
        if (!faults.Fired()) {
            break;
        }
    }
}

TEST_F(TakingAScan, DamagedTemporaryFilesEndInAnError) {
    Create(Sample);
    for (const auto file : {&TScanBuilder::DataStream, &TScanBuilder::NameStream}) {
        for (int length = 0;; ++length) {
            TScanBuilder builder = NewBuilder();
            ASSERT_TRUE(ScanDrive(nullptr, 3, builder));
            TStream& stream = builder.*file;
            if (length < stream.GetSize()) {
                stream.Seek(length);
                stream.Truncate();
                EXPECT_FALSE(Store(builder) || builder.StreamsOk()) << length;
            } else {
                // Once the length reaches the full size there is nothing left to cut. Instead the
                // first record is made its own child, a circle that the sort must report and not
                // follow.
                PatchTempLinks(builder.DataStream, ScanHeaderSize, {.FirstChild = ScanHeaderSize});
                EXPECT_FALSE(SortScan(builder));
                EXPECT_EQ(builder.DataStream.Result(), Corrupt);
                break;
            }
        }
    }
}

TEST_F(TakingAScan, ADirectoryHoldsAsManyFilesAsItsCountCanTell) {
    for (int number = 0; number < MaxFilesInDirectory; ++number) {
        // Links are much quicker to make than files, but one file cannot have so many.
        const std::string name = "C/" + std::to_string(number);
        if (number % 500 == 0) {
            Box.Write(name);
        } else {
            // Number 1234 becomes a link to file 1000, which exists by then, so no file gets more
            // than 500 names.
            std::filesystem::create_hard_link(Box.Path("C/" + std::to_string(number / 500 * 500)),
                                              Box.Path(name));
        }
    }
    TScanBuilder full = NewBuilder();
    ASSERT_TRUE(ScanDrive(nullptr, 3, full) && Store(full));
    TScanReader reader = ReaderOf(Box.Read("Z/BOTHDATA.DAT"));
    int filesRead = 0;
    while (reader.ReadFile()) {
        ++filesRead;
    }
    EXPECT_EQ(filesRead, MaxFilesInDirectory);
    // Names are sorted as text, so 9999 comes after longer numbers such as 10000.
    EXPECT_EQ(reader.CurFile.Name, "9999");

    Box.Write("C/MORE");
    TScanBuilder overfull = NewBuilder();
    // One file more than the count can hold must stop the scan and name the directory, not wrap
    // around.
    EXPECT_FALSE(ScanDrive(nullptr, 3, overfull));
    EXPECT_EQ(DosError, errTooManyOpenFiles);
    EXPECT_EQ(overfull.OverfullDir, "C:\\");
}

} // namespace
} // namespace tavrolin
