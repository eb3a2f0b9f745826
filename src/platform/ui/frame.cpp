/*
 * Draws a window's frame and the lines around its panes, choosing each character by the directions
 * in which lines leave its cell, so that lines which meet are joined.
 */
#include "platform/ui/frame.h"

#include "platform/base/code_page.h"

namespace tavrolin {
namespace {

// The directions in which lines leave a cell.
constexpr unsigned Up = 1;
constexpr unsigned Right = 2;
constexpr unsigned Down = 4;
constexpr unsigned Left = 8;

// Indexed by the sum of the directions: Up and Right make 3, the lower left corner. Double edges
// still have single branches leading inwards.
const std::string SingleLines = "   └ │┌├ ┘─┴┐┤┬┼"_cp;
const std::string DoubleEdges = "   ╚ ║╔╟ ╝═╧╗╢╤┼"_cp;

unsigned Directions(const TRect& box, TPoint cell) {
    if (!box.Contains(cell)) {
        return 0;
    }
    unsigned directions = 0;
    if (cell.Y == box.Top || cell.Y == box.Bottom - 1) {
        directions |= (cell.X > box.Left ? Left : 0) | (cell.X < box.Right - 1 ? Right : 0);
    }
    // A corner passes both tests: the top left one gets Right and Down, which make 6.
    if (cell.X == box.Left || cell.X == box.Right - 1) {
        directions |= (cell.Y > box.Top ? Up : 0) | (cell.Y < box.Bottom - 1 ? Down : 0);
    }
    return directions;
}

} // namespace

void DrawFrame(TCanvas& canvas, const TRect& extent, bool doubleLine, TAttr attr,
               std::span<const TRect> panes) {
    const auto drawCell = [&](TPoint cell) {
        const unsigned edge = Directions(extent, cell);
        unsigned directions = edge;
        for (const TRect& pane : panes) {
            // A pane's border lies one cell outside it. Where that border meets the frame's left
            // side, Up and Down (5) combine with Right to make 7, a branch.
            directions |= Directions(pane.Grown({1, 1}), cell);
        }
        canvas.WriteChar(cell, (doubleLine && edge != 0 ? DoubleEdges : SingleLines)[directions],
                         attr);
    };
    const auto drawBox = [&](const TRect& box) {
        for (int x = box.Left; x < box.Right; ++x) {
            drawCell({x, box.Top});
            drawCell({x, box.Bottom - 1});
        }
        for (int y = box.Top; y < box.Bottom; ++y) {
            drawCell({box.Left, y});
            drawCell({box.Right - 1, y});
        }
    };

    canvas.Fill(extent, ' ', attr);
    // Cells shared by several boxes are drawn more than once, with the same result, as drawCell
    // looks at all boxes each time.
    drawBox(extent);
    for (const TRect& pane : panes) {
        drawBox(pane.Grown({1, 1}));
    }
}

} // namespace tavrolin
