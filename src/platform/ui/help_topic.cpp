/*
 * Wraps a topic's text to a width and finds where its cross references fall. Each entry of Lines
 * is only a range of Text with an indent, so the offsets of the references hold for every layout.
 * SetWidth has to run before CrossRefArea, which needs a line to look in.
 */
#include "platform/ui/help_topic.h"

#include "platform/base/code_page.h"

#include <algorithm>

namespace tavrolin {
namespace {

constexpr char Bullet = Glyph(U'•');
constexpr int BulletIndent = 2;

} // namespace

THelpTopic::THelpTopic(std::string text, std::vector<TCrossRef> references)
    : Text(std::move(text)), References(std::move(references)) {}

THelpTopic::THelpTopic(TStream& stream) {
    std::vector<Byte> text(stream.ReadWord());
    stream.Read(text);
    Text = AsText(text);

    std::size_t earliest = 0;
    for (int left = stream.ReadWord(); left > 0 && stream.Ok(); --left) {
        // Braces evaluate from left to right, so the three words are read in the order in which
        // Store writes them.
        const TCrossRef reference = {stream.ReadWord(), stream.ReadWord(), stream.ReadWord()};
        const std::size_t end = std::size_t{reference.Offset} + reference.Length;
        // Keeps the references non-empty, ascending, without overlap and inside the text, as
        // SetWidth needs when it replaces them by offset.
        if (reference.Length == 0 || reference.Offset < earliest || end > Text.size()) {
            stream.MarkCorrupt();
        } else {
            References.push_back(reference);
            earliest = end;
        }
    }
}

void THelpTopic::Store(TStream& stream) const {
    stream.WriteWord(static_cast<Word>(Text.size()));
    stream.Write(AsBytes(Text));
    stream.WriteWord(static_cast<Word>(References.size()));
    for (const TCrossRef& reference : References) {
        stream.WriteWord(reference.Offset);
        stream.WriteWord(reference.Length);
        stream.WriteWord(reference.Reference);
    }
}

void THelpTopic::SetWidth(int width) {
    // A copy of equal length in which each reference is a run of underscores. Its blanks thus
    // offer no place to break, and positions found in it hold for Text.
    std::string unbroken = Text;
    for (const TCrossRef& reference : References) {
        unbroken.replace(reference.Offset, reference.Length, reference.Length, '_');
    }
    Lines.clear();
    for (std::size_t start = 0; start < Text.size();) {
        const std::size_t end = std::min(unbroken.find('\n', start), Text.size());
        // An empty paragraph or one that begins with a blank becomes a single line, however long
        // it is.
        if (start == end || Text[start] == ' ') {
            Lines.push_back({start, end, 0});
        } else {
            Wrap(start, end, width, unbroken);
        }
        start = end + 1;
    }
}

void THelpTopic::Wrap(std::size_t start, std::size_t end, int width, const std::string& unbroken) {
    const std::string_view paragraph = std::string_view(unbroken).substr(0, end);
    const int hanging = Text[start] == Bullet ? BulletIndent : 0;
    for (int indent = 0; start < end; indent = hanging) {
        // A blank exactly at the limit still counts: at width 10, "alpha beta gamma" breaks at 10
        // and the first line is the full "alpha beta".
        const std::size_t limit = start + std::max(width - indent, 1);
        std::size_t stop = limit >= end ? end : paragraph.rfind(' ', limit);
        // The backward search may run past `start` to a blank of an earlier line, which means that
        // this line has no break within the width.
        if (stop == std::string_view::npos || stop <= start) {
            stop = std::min(paragraph.find(' ', limit), end); // a word wider than the view
        }
        Lines.push_back({start, stop, indent});
        // Blanks at the break are dropped. After the last word this gives npos, which ends the
        // loop.
        start = paragraph.find_first_not_of(' ', stop);
    }
}

std::string THelpTopic::GetLine(int line) const {
    if (line >= NumLines()) {
        return {};
    }
    const auto [start, end, indent] = Lines[line];
    return std::string(indent, ' ') + Text.substr(start, end - start);
}

TRect THelpTopic::CrossRefArea(int index) const {
    const TCrossRef& reference = References[index];
    const auto line = std::ranges::upper_bound(Lines, reference.Offset, {}, &TLine::Start) - 1;
    return TRect::At({line->Indent + static_cast<int>(reference.Offset - line->Start),
                      static_cast<int>(line - Lines.begin())},
                     {reference.Length, 1});
}

} // namespace tavrolin
