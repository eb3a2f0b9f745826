/*
 * Draws wrapped text, and captions that pass the focus on to a linked control. Draw cuts the text
 * into paragraphs, and TakeLine cuts each of these into rows. A label replaces both the drawing
 * and the event handling, and without a link it is only a caption.
 */
#include "platform/ui/static_text.h"

#include "platform/ui/markers.h"

#include <utility>

namespace tavrolin {
namespace {

/// Takes what fits in `width` columns off a paragraph, breaking at a blank where there is one.
std::string TakeLine(std::string_view& paragraph, std::size_t width) {
    std::size_t end = paragraph.size();
    if (end > width) {
        // The search includes the column just past the width, so a word that fits exactly stays
        // whole: "hello world" in 5 columns gives "hello", then "world". With no blank, or only a
        // leading one, the word is cut at the width; a break at 0 would take nothing and never
        // finish.
        const auto blank = paragraph.rfind(' ', width);
        end = blank == std::string_view::npos || blank == 0 ? width : blank;
    }
    const std::string_view line = paragraph.substr(0, end);
    paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', end), paragraph.size()));
    return TrimRight(line);
}

} // namespace

void TStaticText::Draw(TCanvas& canvas) const {
    const TAttr attr = GetColor(clStaticText);
    canvas.Fill(GetExtent(), ' ', attr);

    const std::string text = GetText();
    std::string_view rest = text;
    for (int row = 0; row < Size.Y && Size.X > 0 && !rest.empty();) {
        std::string_view paragraph = rest.substr(0, rest.find('\r'));
        rest.remove_prefix(paragraph.size());
        // "\r\n" counts as one break, and at the end of the text there is none to remove.
        rest.remove_prefix(rest.starts_with("\r\n") ? 2 : rest.empty() ? 0 : 1);

        const bool centered = paragraph.starts_with('\3');
        paragraph.remove_prefix(centered ? 1 : 0);
        // The body runs at least once, so an empty paragraph still takes up a row.
        do {
            // A lone row has nowhere to wrap to, and shows as much as it can.
            const std::string line = Size.Y == 1 && !centered
                                         ? std::string(std::exchange(paragraph, {}))
                                         : TakeLine(paragraph, Size.X);
            canvas.WriteStr({centered ? (Size.X - Length(line)) / 2 : 0, row++}, line, attr);
        } while (!paragraph.empty());
    }
}

TLabel::TLabel(const TRect& bounds, std::string text) : TStaticText(bounds, std::move(text)) {}

TLabel::TLabel(const TRect& bounds, std::string text, TView& link)
    : TStaticText(bounds, std::move(text)), Link(&link) {
    // The label gets keys after the focused view has had them, and in that phase IsHotKey also
    // accepts the letter without Alt.
    Options |= ofPostProcess;
}

void TLabel::Draw(TCanvas& canvas) const {
    const bool lit = Link != nullptr && Link->GetState(sfFocused);
    const TColorPair colors = GetColors(lit ? clLabelSelected : clLabel, clLabelShortcut);
    canvas.Fill(GetExtent(), ' ', colors.Normal);
    canvas.MoveCStr({1, 0}, Text, colors);
    if (lit && ShowMarkers) {
        canvas.WriteChar({0, 0}, FocusedMarkers.Left, colors.Normal);
    }
}

void TLabel::HandleEvent(TEvent& event) {
    // While the linked view cannot be selected, the event is left for others.
    if (Link != nullptr && Link->CanSelect() &&
        (event.What == evMouseDown || IsHotKey(event, Text))) {
        Link->Focus();
        ClearEvent(event);
    }
}

} // namespace tavrolin
