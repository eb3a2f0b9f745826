#pragma once

#include "platform/terminal/video.h"

#include <string_view>

namespace tavrolin {

/// Set by whatever changes how the screen should look; the event loop then paints a new frame.
inline bool ScreenStale = true;

/// The colours of a text and of its marked stretches.
struct TColorPair {
    TAttr Normal;
    TAttr Marked;
};

/// Switches colours in a text that shows names or the user's words, in which "~" is just a letter.
inline constexpr char ColorMark = '\1';

/// The part of a picture that one view may draw on, in that view's own coordinates. Whatever falls
/// outside is clipped.
class TCanvas {
public:
    explicit TCanvas(TScreenImage& image);

    /// The canvas of a subview with these bounds.
    TCanvas Part(const TRect& bounds) const;

    void Fill(const TRect& area, char character, TAttr attr);
    void Recolor(const TRect& area, TAttr attr);
    void WriteChar(TPoint at, char character, TAttr attr);
    void WriteStr(TPoint at, std::string_view text, TAttr attr);

    /// Writes a text in which each `marker` switches between the two colours and takes no cell.
    void MoveCStr(TPoint at, std::string_view text, TColorPair colors, char marker = '~');

    /// Shows the text cursor there, unless something is drawn over it later.
    void PlaceCursor(TPoint at, bool block = false);

private:
    template <typename Change>
    void ForEachCell(const TRect& area, Change change);

    TScreenImage* Image;
    TPoint Origin;
    TRect Clip; ///< on the image
};

/// The columns that a text with "~" marks takes.
int CStrLen(std::string_view text);

/// The upper-case letter after a text's first "~", or 0.
char HotKey(std::string_view text);

} // namespace tavrolin
