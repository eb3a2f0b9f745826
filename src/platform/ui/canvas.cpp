/*
 * Lets views draw into one shared screen image without leaving their own area. Part derives a
 * subview's canvas by shifting the origin and narrowing the clip, and every change to a cell
 * passes through ForEachCell, which applies both. The canvases hold only a pointer to the image,
 * so it must outlive them.
 */
#include "platform/ui/canvas.h"

#include "platform/base/text.h"

#include <algorithm>

namespace tavrolin {

TCanvas::TCanvas(TScreenImage& image) : Image(&image), Clip(TRect::At({}, image.Size)) {}

TCanvas TCanvas::Part(const TRect& bounds) const {
    TCanvas part = *this;
    part.Origin = Origin + bounds.Origin();
    // The clip can only shrink, so a subview never draws outside its parent.
    part.Clip = Clip.Intersection(bounds.Moved(Origin));
    return part;
}

template <typename Change>
void TCanvas::ForEachCell(const TRect& area, Change change) {
    const TRect cells = area.Moved(Origin).Intersection(Clip);
    for (int y = cells.Top; y < cells.Bottom; ++y) {
        for (int x = cells.Left; x < cells.Right; ++x) {
            // The column counts from the unclipped left edge, so a text that starts at -2 shows
            // its third letter in column 0.
            change(Image->At({x, y}), x - Origin.X - area.Left);
        }
    }
    // Drawing over the cursor removes it, so a view places its cursor after its cells.
    if (Image->Cursor && cells.Contains(*Image->Cursor)) {
        Image->Cursor.reset();
    }
}

void TCanvas::Fill(const TRect& area, char character, TAttr attr) {
    ForEachCell(area, [&](TCell& cell, int) { cell = {character, attr}; });
}

void TCanvas::Recolor(const TRect& area, TAttr attr) {
    ForEachCell(area, [&](TCell& cell, int) { cell.Attr = attr; });
}

void TCanvas::WriteChar(TPoint at, char character, TAttr attr) {
    Fill(TRect::At(at, {1, 1}), character, attr);
}

void TCanvas::WriteStr(TPoint at, std::string_view text, TAttr attr) {
    ForEachCell(TRect::At(at, {Length(text), 1}), [&](TCell& cell, int column) {
        cell = {text[column], attr};
    });
}

void TCanvas::MoveCStr(TPoint at, std::string_view text, TColorPair colors, char marker) {
    while (!text.empty()) {
        const std::string_view stretch = text.substr(0, text.find(marker));
        WriteStr(at, stretch, colors.Normal);
        at.X += Length(stretch);
        // The last stretch has no marker behind it, hence the limit. "O~k~" gives "O" in the
        // normal colour and "k" in the marked one.
        text.remove_prefix(std::min(stretch.size() + 1, text.size()));
        std::swap(colors.Normal, colors.Marked);
    }
}

void TCanvas::PlaceCursor(TPoint at, bool block) {
    if (Clip.Contains(at + Origin)) {
        Image->Cursor = at + Origin;
        Image->BlockCursor = block;
    }
}

int CStrLen(std::string_view text) {
    return Length(text) - static_cast<int>(std::ranges::count(text, '~'));
}

char HotKey(std::string_view text) {
    const auto mark = text.find('~');
    return mark != std::string_view::npos && mark + 1 < text.size() ? UpCase(text[mark + 1]) : '\0';
}

} // namespace tavrolin
