/*
 * Checks the helpers for bytes, text, memory figures and exit procedures by calling them directly
 * with small values. Those for bytes and text are judged by their results alone. Memory figures
 * and exit procedures belong to the whole process, so the Memory test puts the old figure back at
 * its end.
 */
#include "platform/base/bytes.h"
#include "platform/base/code_page.h"
#include "platform/base/halt.h"
#include "platform/base/memory.h"
#include "platform/base/text.h"

#include <gmock/gmock.h>

#include <array>
#include <vector>

namespace tavrolin {
namespace {

using testing::ElementsAre;

TEST(Bytes, FieldsAreLittleEndianAndSigned) {
    std::array<Byte, 6> bytes{};
    PutWord(bytes, 0, 0x1234);
    // -2 is 0xFFFFFFFE, so its lowest byte FE comes first, at offset 2.
    PutLongint(bytes, 2, -2);
    EXPECT_THAT(bytes, ElementsAre(0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF));
    EXPECT_EQ(GetWord(bytes, 0), 0x1234);
    EXPECT_EQ(GetLongint(bytes, 2), -2);
}

TEST(CodePage, EveryByteHasAPrintablePictureOfItsOwn) {
    for (int code = 1; code < 256; ++code) {
        const std::string text(1, static_cast<char>(code));
        const std::string picture = ToUtf8(text);
        // A UTF-8 lead byte is negative where char is signed, and without the cast it would seem
        // to be below the space.
        EXPECT_GE(static_cast<Byte>(picture[0]), ' ') << code;
        EXPECT_EQ(FromUtf8(picture), text) << code;
    }
    EXPECT_EQ("Select»"_cp, "Select\xAF");
    EXPECT_EQ(ToCodePage(U'é'), '\x82');
    EXPECT_EQ(ToCodePage(U'☺'), std::nullopt);
}

TEST(CodePage, BadUtf8LosesOneByteAtATime) {
    // In turn: a lone continuation byte, a cut sequence, an overlong slash, a broken sequence, a
    // surrogate and a byte that UTF-8 never uses.
    for (std::string_view bad : {"\x80", "\xC3", "\xC0\xAF", "\xE2\x94(", "\xED\xA0\x80", "\xFF"}) {
        const auto size = bad.size();
        EXPECT_EQ(TakeUtf8(bad), std::nullopt);
        EXPECT_EQ(bad.size(), size - 1);
    }
}

TEST(Text, PadsTrimsAndCuts) {
    EXPECT_EQ(PadRight("ABCDEF", ' ', 4), "ABCD");
    EXPECT_EQ(PadLeft("ABCDEF", ' ', 4), "ABCDEF");
    EXPECT_EQ(Trim("  a b "), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Copy("abc", 5, 2), "");
    EXPECT_EQ(UpperCase("az\x82"), "AZ\x82");
}

TEST(Text, FormatsParametersButNeverReadsThemAsFormats) {
    EXPECT_EQ(FormatStr("%-8s%-4s|", {"EDIT", ".COM"}), "EDIT    .COM|");
    EXPECT_EQ(FormatStr("%2d:%02d%cm %04x%%", {9, 5, 'p', 0xAB}), " 9:05pm 00AB%");
    EXPECT_EQ(FormatStr("%-2s %s", {"long%s", "%d"}), "long%s %d");
    EXPECT_EQ(FormatStr("100%s", {}), "100%s");
}

TEST(Memory, FiguresFollowTheHeap) {
    const auto before = MemAvail();
    SetMemAvail(100'000);
    {
        const std::vector<char> block(98'000);
        EXPECT_TRUE(LowMemory());
    }
    EXPECT_EQ(MemAvail(), 100'000);
    EXPECT_TRUE(CanAllocate(90'000));
    // A reserve is kept back: by number alone, 98,000 would fit into 100,000.
    EXPECT_FALSE(CanAllocate(98'000));
    SetMemAvail(before);
}

TEST(ExitProcs, RunLatestFirstAndOnce) {
    std::vector<int> seen;
    AddExitProc([&](int code) { seen.push_back(code); });
    AddExitProc([&](int code) { seen.push_back(-code); });
    // The procedure added last runs first and gives -7. The second run finds none left, so no 8
    // turns up.
    RunExitProcs(7);
    RunExitProcs(8);
    EXPECT_THAT(seen, ElementsAre(-7, 7));
}

} // namespace
} // namespace tavrolin
