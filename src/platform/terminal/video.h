#pragma once

#include "platform/base/bytes.h"
#include "platform/base/geometry.h"

#include <optional>
#include <vector>

namespace tavrolin {

/// A colour: the background in the high four bits, the foreground in the low four.
using TAttr = Byte;

struct TCell {
    char Char = ' ';
    TAttr Attr = 0x07;

    friend bool operator==(TCell, TCell) = default;
};

/// A picture of the screen.
struct TScreenImage {
    TPoint Size;
    std::vector<TCell> Cells; ///< row by row
    std::optional<TPoint> Cursor;
    bool BlockCursor = false;

    TCell& At(TPoint point) { return Cells[point.Y * Size.X + point.X]; }
    const TCell& At(TPoint point) const { return Cells[point.Y * Size.X + point.X]; }
};

// Screen modes: the BIOS mode number in the low byte, the font in the high one.
inline constexpr Word smBW80 = 0x0002;
inline constexpr Word smCO80 = 0x0003;
inline constexpr Word smMono = 0x0007;
inline constexpr Word smFont8x8 = 0x0100;
inline constexpr Word smFont8x14 = 0x0200;

inline Word ScreenMode = smCO80;

/// What the screen is to show. Its size is the screen's, at least one cell, and changes only with
/// the mode or when a Resize input is delivered.
inline TScreenImage ScreenBuffer;

/// True for the modes of 132 columns: every mode number but 0 to 3 and 7.
constexpr bool IsWideMode(Word mode) {
    return LowByte(mode) > smCO80 && LowByte(mode) != smMono;
}

/// Takes the screen, in the start-up mode the first time and in ScreenMode afterwards.
void InitVideo();

/// Gives the screen back as it was found. Harmless when it is not taken.
void DoneVideo();

/// Asks the terminal for the columns and rows of a mode and font, and makes it the ScreenMode.
/// The screen must be drawn afresh. A terminal that obeys does so later, with a Resize input.
void SetVideoMode(Word mode);

/// Sends the terminal the cells of ScreenBuffer that it does not show yet, as one frame.
void PresentScreen();

/// True when the display is of VGA class and so has the 8x14 font.
bool IsVga();

} // namespace tavrolin
