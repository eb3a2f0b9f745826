#pragma once

#include "platform/terminal/console.h"
#include "platform/terminal/video.h"

#include <array>
#include <optional>
#include <string>

namespace tavrolin {

/// The entries of the 256-colour palette that are nearest to the PC's sixteen colours.
inline constexpr std::array<int, 16> PaletteEntries = {16,  19, 34, 37, 124, 127, 130, 248,
                                                       240, 63, 83, 87, 203, 207, 227, 231};

/// Remembers what the terminal shows, and says what to send so that it shows something else.
/// It does no I/O. The terminal must not wrap at the end of a row.
class TScreenWriter {
public:
    /// Assumes nothing of the terminal: the first frame clears it and draws every cell.
    explicit TScreenWriter(TColorDepth colors = TColorDepth::Palette) : Colors(colors) {}

    /// The bytes that bring `image` to the terminal, with the colours of the cell at `pointer`
    /// inverted. Empty when nothing differs.
    std::string Frame(const TScreenImage& image, std::optional<TPoint> pointer = std::nullopt);

private:
    void WriteRow(const TScreenImage& image, int y, std::optional<TPoint> pointer, bool whole);
    void WriteCell(TPoint where, TCell cell);
    void WriteCursor(const TScreenImage& image);
    void MoveTo(TPoint where);
    void SetAttr(TAttr attr);

    TColorDepth Colors;
    TScreenImage Shown;
    std::optional<TPoint> Position; ///< where the terminal will write next, if known
    std::optional<TAttr> Attr;      ///< and in which colours
    std::string Output;
};

} // namespace tavrolin
