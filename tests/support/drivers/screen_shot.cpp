/*
 * Turns the cells of a captured screen into text and looks up texts and colours in it. Searching
 * goes through CodePageRow, where one byte stands for one cell, so that an index into a row is a
 * column; callers get UTF-8. Find gathers the matches of all rows and orders them by Rank, and
 * AttrOf and the Shows matcher build on its first choice.
 */
#include "support/drivers/screen_shot.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace tavrolin {
namespace {

// The order counts: Find sorts by these values, the smallest first.
enum class TRank { WholeWord, Title, PartOfWord };

// Judges a match by the cells around it; `end` is one past its last cell, and cells beyond the row
// count as blanks. In "═ Open ═" the word has start 2 and end 6: cell 1 is blank and cell 0 a
// frame, so it is a title.
TRank Rank(std::string_view row, int start, int end) {
    const auto at = [row](int x) { return x >= 0 && x < Length(row) ? row[x] : ' '; };
    const auto inWord = [&](int x) { return std::isalnum(static_cast<Byte>(at(x))) != 0; };
    const auto inFrame = [&](int x) { return at(x) == Glyph(U'═') || at(x) == Glyph(U'─'); };
    // An edge cuts a word only when the cells on both sides of it are alphanumeric.
    if ((inWord(start - 1) && inWord(start)) || (inWord(end - 1) && inWord(end))) {
        return TRank::PartOfWord;
    }
    const bool title = (at(start - 1) == ' ' && inFrame(start - 2)) || //
                       (at(end) == ' ' && inFrame(end + 1));
    return title ? TRank::Title : TRank::WholeWord;
}

class TShowsMatcher {
public:
    using is_gtest_matcher = void;

    explicit TShowsMatcher(std::string text) : Text(std::move(text)) {}

    bool MatchAndExplain(const TScreenShot& screen, std::ostream* /*out*/) const {
        return screen.Find(Text).has_value();
    }
    void DescribeTo(std::ostream* out) const { *out << "shows \"" << Text << '"'; }
    void DescribeNegationTo(std::ostream* out) const { *out << "does not show \"" << Text << '"'; }

private:
    std::string Text;
};

} // namespace

std::string TScreenShot::Row(int y) const {
    return ToUtf8(CodePageRow(y));
}

std::vector<std::string> TScreenShot::Rows(const TRect& area) const {
    std::vector<std::string> rows;
    for (int y = area.Top; y < area.Bottom; ++y) {
        // Cut before the conversion, as one cell can take several bytes in UTF-8.
        rows.push_back(ToUtf8(Copy(CodePageRow(y), area.Left, area.Width())));
    }
    return rows;
}

TAttr TScreenShot::Attr(TPoint where) const {
    if (!TRect::At({}, Size()).Contains(where)) {
        ADD_FAILURE() << testing::PrintToString(where) << " is not on " << *this;
        return 0;
    }
    return Image.At(where).Attr;
}

TAttr TScreenShot::AttrOf(std::string_view text) const {
    const auto where = Find(text);
    EXPECT_TRUE(where) << '"' << text << "\" is not on " << *this;
    return where ? Attr(*where) : 0;
}

std::optional<TPoint> TScreenShot::Find(std::string_view text, int occurrence) const {
    const std::string wanted = FromUtf8(text);
    // Equal keys keep the order of insertion, which is row by row and left to right.
    std::multimap<TRank, TPoint> found;
    for (int y = 0; y < Size().Y; ++y) {
        const std::string row = CodePageRow(y);
        for (auto at = row.find(wanted); at != row.npos; at = row.find(wanted, at + 1)) {
            const int x = static_cast<int>(at);
            found.emplace(Rank(row, x, x + Length(wanted)), TPoint{x, y});
        }
    }
    if (occurrence >= std::ssize(found)) {
        return std::nullopt;
    }
    return std::next(found.begin(), occurrence)->second;
}

std::string TScreenShot::CodePageRow(int y) const {
    std::string row;
    for (int x = 0; y >= 0 && y < Size().Y && x < Size().X; ++x) {
        row += Image.At({x, y}).Char;
    }
    return row;
}

std::ostream& operator<<(std::ostream& out, const TScreenShot& screen) {
    out << "the screen\n";
    for (const std::string& row : screen.Rows()) {
        out << '|' << row << "|\n";
    }
    return out;
}

testing::Matcher<const TScreenShot&> Shows(std::string text) {
    return TShowsMatcher(std::move(text));
}

void PrintTo(TPoint point, std::ostream* out) {
    *out << '(' << point.X << ", " << point.Y << ')';
}

} // namespace tavrolin
