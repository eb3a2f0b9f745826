/*
 * Checks streams, file replacement, objects read from a stream, and collections, above all at
 * their limits and when something fails. The streams are compared with a plain string that
 * undergoes the same random steps. The file tests run in a sandbox whose directory C is drive C,
 * and TFaultInjector makes chosen host calls fail there. A stream keeps its first error until
 * Reset, so the tests look at the status before they clear it.
 */
#include "platform/base/scope.h"
#include "platform/streams/buf_stream.h"
#include "platform/streams/collection.h"
#include "platform/streams/memory_stream.h"
#include "platform/streams/objects.h"
#include "platform/streams/replace_file.h"
#include "support/host/fault_injector.h"
#include "support/host/sandbox.h"

#include <gmock/gmock.h>

#include <random>

namespace tavrolin {
namespace {

using testing::ElementsAre;

/// Does the same to a stream and to a string, and returns the string.
std::string Exercise(TStream& stream) {
    // The fixed seed gives each stream the same steps, so their results can be compared with one
    // model.
    std::mt19937 random(3);
    std::string model;
    for (int step = 0; step < 4000 && !testing::Test::HasFailure(); ++step) {
        // Half the steps go on from the current position; the others pick any place up to 49 bytes
        // past the end.
        const std::size_t at = random() % 2 != 0 ? stream.GetPos() : random() % (model.size() + 50);
        // Every ninth step may use up to 5000 bytes, more than the 4096 given to the file stream.
        const std::string text(1 + random() % (step % 9 == 0 ? 5000 : 40), static_cast<char>(step));
        const auto action = random() % 50;
        if (action < 25) {
            if (action < 15) {
                stream.Seek(static_cast<std::int64_t>(at));
                stream.Write(AsBytes(text));
            } else {
                stream.WriteAt(static_cast<std::int64_t>(at), AsBytes(text));
            }
            // Writing past the end fills the gap with zeros, as resize does here.
            model.resize(std::max(model.size(), at + text.size()));
            model.replace(at, text.size(), text);
            continue;
        }
        stream.Seek(static_cast<std::int64_t>(at));
        if (action == 25) {
            stream.Truncate();
            model.resize(at);
        } else {
            // A read that crosses the end gives no part of the data. With 10 bytes in the stream,
            // 5 bytes from position 8 come back as five zeros. The buffer starts with ones to make
            // that visible.
            const bool inside = at + text.size() <= model.size();
            std::vector<Byte> bytes(text.size(), 1);
            stream.Read(bytes);
            EXPECT_EQ(AsText(bytes),
                      inside ? model.substr(at, text.size()) : std::string(text.size(), 0));
            EXPECT_EQ(stream.Status, inside ? stOk : stReadError);
            // Otherwise the error would stick and spoil the steps that follow.
            stream.Reset();
        }
        EXPECT_EQ(stream.GetSize(), std::ssize(model)) << step;
    }
    return model;
}

TEST(Streams, BehaveLikeAStringOfBytes) {
    const TSandbox box;
    TBufStream file("C:\\F", stCreate, 4096);
    const std::string model = Exercise(file);
    file.Close();
    EXPECT_TRUE(file.Ok() && box.Read("C/F") == model);

    TMemoryStream memory;
    TEmsStream expanded;
    EXPECT_TRUE(Exercise(memory) == model && Exercise(expanded) == model);
}

TEST(Streams, TheFirstFailureSticksAndLostBytesStayLost) {
    const TSandbox box;
    EXPECT_EQ(TBufStream("C:\\F", stOpen).Result(), (TStreamResult{stInitError, errFileNotFound}));

    box.Write("C/F", "abc");
    TBufStream file("C:\\F", stOpen);
    TFaultInjector faults;
    faults.Fail(1, ENOSPC, THostCall::Write);
    file.WriteStr("lost");
    file.Flush();
    file.MarkCorrupt();
    file.Seek(0);
    file.Truncate();
    EXPECT_EQ(file.ReadByte(), 0);
    EXPECT_EQ(file.Result(), (TStreamResult{stWriteError, errDiskFull}));
    // Reset clears the error but does not bring the lost bytes back, so Close leaves the file as
    // it was.
    file.Reset();
    file.Close();
    EXPECT_EQ(box.Read("C/F"), "abc");
}

TEST(ReplaceFile, LeavesOneWholeFileWhicheverCallFails) {
    const TSandbox box;
    // Round n fails host call n. The loop ends with the first round that has no such call left.
    for (int n = 1;; ++n) {
        box.Write("C/Kept.cfg", "old");
        TFaultInjector faults;
        faults.Fail(n, ENOSPC);
        const bool ok =
            ReplaceFile("C:\\Kept.cfg", [](TStream& s) { s.Write(AsBytes("new")); }).Ok();
        // A failure may come after the new file has taken its place, so both contents are allowed
        // then. Success allows only the new one.
        EXPECT_THAT(box.Read("C/Kept.cfg"), testing::AnyOf("new", ok ? "new" : "old")) << n;
        ASSERT_THAT(box.List("C"), ElementsAre("Kept.cfg")) << n;
        if (!faults.Fired()) {
            EXPECT_TRUE(ok);
            break;
        }
    }
}

struct TNumber {
    static constexpr Word StreamType = 7;
    explicit TNumber(TStream& stream) : Value(stream.ReadByte()) {}
    Byte Value;
};

TEST(Objects, OnlyTheExpectedTypeIsRead) {
    // The type is a word with its low byte first: 7 and then the value 42, 0 for no object, and 8
    // for a type that is not expected.
    TMemoryStream stream(std::vector<Byte>{7, 0, 42, 0, 0, 8, 0, 42});
    EXPECT_EQ(Get<TNumber>(stream)->Value, 42);
    EXPECT_TRUE(Get<TNumber>(stream) == nullptr && stream.Ok());
    EXPECT_TRUE(Get<TNumber>(stream) == nullptr && stream.Status == stGetError);
}

TEST(Collections, StopGrowingWhenFullOrShortOfMemory) {
    TTruncating<TCollection<int>> full(500, 200);
    while (full.Insert(0)) {
    }
    EXPECT_EQ(full.Count(), MaxCollectionSize);

    TTruncating<TCollection<int>> starved(500, 200);
    {
        // The amount is noted before it is set to zero, and put back at the end of the block.
        const TScopeExit restore([free = MemAvail()] { SetMemAvail(free); });
        SetMemAvail(0);
        EXPECT_FALSE(starved.Insert(0));
    }
    // Once an insertion has failed, later ones are refused even though there is memory again.
    EXPECT_TRUE(starved.Truncated && !starved.Insert(0));
}

} // namespace
} // namespace tavrolin
