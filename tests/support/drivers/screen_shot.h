#pragma once

#include "platform/terminal/video.h"

#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tavrolin {

/// What a terminal showed at one moment. Texts are UTF-8.
class TScreenShot {
public:
    explicit TScreenShot(TScreenImage image) : Image(std::move(image)) {}

    TPoint Size() const { return Image.Size; }
    std::optional<TPoint> Cursor() const { return Image.Cursor; }
    bool BlockCursor() const { return Image.BlockCursor; }

    /// One whole row, trailing blanks included.
    std::string Row(int y) const;

    /// The rows of a rectangle, or of the screen.
    std::vector<std::string> Rows(const TRect& area) const;
    std::vector<std::string> Rows() const { return Rows(TRect::At({}, Size())); }

    /// A cell's colours. In monochrome only 07, 0F, 70, 7F and 08 (dim) can be told apart.
    TAttr Attr(TPoint where) const;

    /// The colours of a text's first character. Fails the test when the text is not there.
    TAttr AttrOf(std::string_view text) const;

    /// Where a text begins. Whole words come before parts of words, and the titles in frames after
    /// other whole words; among equals the order is that of reading. `occurrence` counts from 0.
    std::optional<TPoint> Find(std::string_view text, int occurrence = 0) const;

private:
    std::string CodePageRow(int y) const;

    TScreenImage Image;
};

std::ostream& operator<<(std::ostream& out, const TScreenShot& screen);

/// Matches a screen that has `text` within one row.
testing::Matcher<const TScreenShot&> Shows(std::string text);

void PrintTo(TPoint point, std::ostream* out);

} // namespace tavrolin
