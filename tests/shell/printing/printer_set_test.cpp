/*
 * Checks the text form of printer codes and the stored form of the printer set, byte by byte and
 * without the program. Codes go through the validator and the parser side by side, since the
 * parser still gives a result for text that the validator refuses. The stored set is written out
 * as literal bytes, then loaded, stored and damaged. Loading fills the global PrinterSet, so the
 * loader helper resets it first and the tests read the outcome there.
 */
#include "shell/printing/printer_set.h"

#include "platform/streams/memory_stream.h"

#include <gtest/gtest.h>

namespace tavrolin {
namespace {

using namespace std::string_literals;

// An empty entry ends the list, even before nonsense. Refused text still yields bytes: "1234"
// stops after three digits at 123, "321" keeps the low byte 65, and the G in "#G" counts as 16.
TEST(PrinterCodes, AreCheckedAndTurnedIntoBytes) {
    const struct {
        const char* Text;
        bool Valid;
        std::string Bytes;
    } cases[] = {
        {"", true, ""},
        {" 27, 64 ,0,+9,255", true, "\33@\0\t\xFF"s},
        {"#1b,#F,$1B", true, "\33\17\33"},
        {R"(',',",",''',' ',"x")", true, ",,' x"},
        {"27,,nonsense", true, "\33"},
        {",27", true, ""},
        {"1234", false, "{"},
        {"321", false, "A"},
        {"-1", false, "\xFF"},
        {"'ab'", false, "a"},
        {"'a\"", false, "a"},
        {"'", false, "\0"s},
        {"#", false, "\0"s},
        {"#G", false, "\20"},
        {"65,x", false, "A\0"s},
    };
    for (const auto& [text, valid, bytes] : cases) {
        EXPECT_EQ(TPrinterCodeValidator().IsValid(text), valid) << text;
        EXPECT_EQ(ParsePrinterCodes(text), bytes) << text;
    }
}

// An octal escape takes at most three digits, so \002 is the length and "12" stays text.
const std::string StoredHp = "\xE8\3\2HP\2\17\0\0\0\0\0\0\0\00212"s + std::string(12, '\0');
const std::string StoredSet =
    "\xE9\3\0\0\1\xEA\3\0\0\1\1\0\1"s + std::string(18, '\0') + "\1\0\5\0\0\0"s + StoredHp + "\1";

bool Load(const std::string& bytes) {
    // Starts from the defaults, so nothing from an earlier load can pass for a result of this one.
    PrinterSet = {};
    TMemoryStream stream(AsBytes(bytes));
    LoadPrinterSet(stream);
    return stream.Ok();
}

TEST(StoredPrinterSet, IsReadAndWrittenToTheByte) {
    ASSERT_TRUE(Load(StoredSet));
    TPrinterRec expected = {"HP", 2, 15, false};
    expected.Codes[pcFormFeed] = "12";
    EXPECT_EQ(PrinterSet.At(PrinterSet.Selected), expected);
    EXPECT_EQ(PrinterSet.Destination, dnTextFile);

    TMemoryStream stream;
    StorePrinterSet(stream);
    EXPECT_EQ(std::string(stream.Bytes().begin(), stream.Bytes().end()), StoredSet);
}

TEST(StoredPrinterSet, IsRefusedWhenDamaged) {
    const auto with = [](std::size_t offset, const std::string& bytes) {
        return std::string(StoredSet).replace(offset, bytes.size(), bytes);
    };
    // The last offset is where StoredHp begins: 13 + 18 + 6 = 37.
    std::vector<std::string> damaged = {
        with(0, "\xE8"),  // the set's type
        with(5, "\xE8"),  // the file printer's type
        with(37, "\xEA"), // a file printer in the list
    };
    // Cuts the data at every length short of the whole, down to nothing.
    for (std::size_t length = 0; length < StoredSet.size(); ++length) {
        damaged.push_back(StoredSet.substr(0, length));
    }
    for (const std::string& bytes : damaged) {
        EXPECT_FALSE(Load(bytes)) << testing::PrintToString(bytes);
        // A failed load must leave the two default printers and not a partly read set.
        EXPECT_EQ(PrinterSet.Count(), 2);
    }
}

} // namespace
} // namespace tavrolin
